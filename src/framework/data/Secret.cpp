#include "framework/data/Secret.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "framework/data/DataPath.h"

// The sealed form is the nonce, the tag and the cipher text, in hexadecimal.

namespace tessaline {
namespace {

constexpr int kKeySize = 32, kNonceSize = 12, kTagSize = 16;

using Bytes = std::vector<unsigned char>;

enum class Direction { Unseal, Seal };

Bytes RandomBytes(int count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), count) != 1) throw std::runtime_error("there are no random bytes to seal with");
    return bytes;
}

/// None for a missing or damaged key. Throws std::system_error for one that cannot be read: a new key in its place
/// would leave every secret sealed under it sealed for good.
std::optional<Bytes> StoredKey() {
    const auto key = ReadFileIfThere(DataPath::SecretKeyFilePath());
    if (!key || key->size() != kKeySize) return std::nullopt;
    return Bytes(key->begin(), key->end());
}

Bytes StoredOrNewKey() {
    if (const auto key = StoredKey()) return *key;
    Bytes key = RandomBytes(kKeySize);
    ReplaceFile(DataPath::SecretKeyFilePath(), std::string(key.begin(), key.end()), Readers::OnlyUser);
    return key;
}

/// Works in place, on the text behind the nonce and the tag. Sealing fills the tag in; unsealing checks it.
bool Transform(Bytes& box, const Bytes& key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    unsigned char *nonce = box.data(), *tag = nonce + kNonceSize, *text = tag + kTagSize;
    int size = static_cast<int>(box.size()) - kNonceSize - kTagSize;
    const bool seals = direction == Direction::Seal;
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), nonce, seals) == 1 &&
           EVP_CipherUpdate(cipher, text, &size, text, size) == 1 &&
           (seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, text + size, &size) == 1 &&
           (!seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

std::string Seal(const std::string& text) {
    Bytes box = RandomBytes(kNonceSize + kTagSize);
    box.insert(box.end(), text.begin(), text.end());
    std::string hex(2 * box.size(), '\0');
    if (!Transform(box, StoredOrNewKey(), Direction::Seal) ||
        !OPENSSL_buf2hexstr_ex(hex.data(), hex.size() + 1, nullptr, box.data(), box.size(), '\0'))
        throw std::runtime_error("a secret could not be sealed");
    return hex;
}

std::optional<std::string> Unseal(const std::string& hex) {
    Bytes box(hex.size() / 2);
    if (box.size() <= kNonceSize + kTagSize) return std::nullopt;
    std::optional<Bytes> key;
    try {
        key = StoredKey();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    const bool opened = key && OPENSSL_hexstr2buf_ex(box.data(), box.size(), nullptr, hex.c_str(), '\0') &&
                        Transform(box, *key, Direction::Unseal);
    if (!opened) return std::nullopt;
    return std::string(box.begin() + kNonceSize + kTagSize, box.end());
}

}  // namespace

void FieldCodec<Secret>::Read(Secret& secret, const FieldReader& reader) {
    const std::string sealed = reader.Text();
    if (sealed.empty()) return secret.text.clear();
    // Read as empty, it would be written over the good copy that the backup may hold.
    const auto text = Unseal(sealed);
    if (!text) reader.Fail("cannot be unsealed");
    secret.text = *text;
    secret.sealed = std::make_shared<Secret::Sealed>(Secret::Sealed{*text, sealed});
}

void FieldCodec<Secret>::Write(const Secret& secret, FieldWriter writer) {
    if (secret.text.empty()) return writer.Put(std::string());
    Secret::Sealed& last = *secret.sealed;
    if (last.form.empty() || last.text != secret.text) {
        // Throws, failing the whole write: an empty value in its place would read back as good.
        last = {secret.text, Seal(secret.text)};
    }
    writer.Put(last.form);
}

}  // namespace tessaline
