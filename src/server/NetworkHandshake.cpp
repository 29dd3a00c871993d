#include <re2/re2.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/Config.h"
#include "server/Request.h"
#include "transport/HeldSecrets.h"

namespace tessaline::VorlanFW {
namespace {

// A report travels in the address, where each byte may take three and servers refuse more than 8 KiB.
constexpr std::size_t kLongestReport = 2400;

std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return text.substr(at, lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
}

/// Where the character before `end` begins.
std::size_t CharacterBefore(std::string_view text, std::size_t end) {
    std::size_t at = end - 1;
    while (at > 0 && (text[at] & 0xC0) == 0x80) --at;
    return at;
}

/// Ideographs and kana: those scripts put no spaces between words, so each is a word of its own.
bool IsOwnWord(std::string_view character) {
    static const RE2 ownWord("[\\p{Han}\\p{Hiragana}\\p{Katakana}]");
    return RE2::FullMatch(character, ownWord);
}

/// Whether the character that begins at `at` belongs in a word or a number with its neighbours, in any script.
bool IsWordCharacter(std::string_view text, std::size_t at) {
    static const RE2 wordCharacter("[\\pL\\pN\\pM_]");
    const std::string_view character = CharacterAt(text, at);
    return RE2::FullMatch(character, wordCharacter) && !IsOwnWord(character);
}

/// Whether `text[at, at + size)` has a word edge at both ends. An ideograph or kana at either end of it is an edge
/// there, whatever touches it.
bool StandsWhole(std::string_view text, std::size_t at, std::size_t size) {
    const std::size_t end = at + size;
    const bool openStart =
        at == 0 || IsOwnWord(CharacterAt(text, at)) || !IsWordCharacter(text, CharacterBefore(text, at));
    const bool openEnd =
        end == text.size() || IsOwnWord(CharacterAt(text, CharacterBefore(text, end))) || !IsWordCharacter(text, end);
    return openStart && openEnd;
}

/// `text` with every secret blanked where it stands whole, and secrets that overlap under one blank. Inside a longer
/// word or number a secret is left, since the blanks would spell it out.
std::string BlankOut(std::string_view text, const std::vector<std::string>& secrets) {
    std::vector<std::pair<std::size_t, std::size_t>> blanks;  // From where to where.
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        for (auto at = text.find(secret); at != std::string_view::npos; at = text.find(secret, at + 1))
            if (StandsWhole(text, at, secret.size())) blanks.emplace_back(at, at + secret.size());
    }
    std::ranges::sort(blanks);
    std::string blanked;
    std::size_t done = 0;
    for (const auto& [from, to] : blanks) {
        if (from >= done) blanked.append(text.substr(done, from - done)).append("***");
        done = std::max(done, to);
    }
    return blanked.append(text.substr(done));
}

/// Between two characters. A cut inside a word may leave its beginning standing as a secret, which goes too.
void Shorten(std::string& text, std::size_t length, const std::vector<std::string>& secrets) {
    if (text.size() <= length) return;
    while (length > 0 && (text[length] & 0xC0) == 0x80) --length;
    text.resize(length);
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string& secret : secrets) {
            if (secret.empty() || !text.ends_with(secret)) continue;
            if (!StandsWhole(text, text.size() - secret.size(), secret.size())) continue;
            text.resize(text.size() - secret.size());
            trimmed = true;
        }
    }
}

}  // namespace

void Network::GameInit() {
    const Form fields{{"pid", PlatformNumber()},
                      {"sdk", kSdkNumber},
                      {"ver", Application::Version()},
                      {"pkg", Application::Identifier()},
                      {"apkdir", GetApkInfo()},
                      {"locale", GetLocale()},
                      {"os", Application::OperatingSystem()},
                      {"device", Application::DeviceModel()}};
    Send(*this, {Config::sdkUrl(), 5, fields}, Success, [this](bool ok, const Document& reply) {
        if (ok) TakeHandshake(reply);
    });
}

void Network::TakeHandshake(const Document& reply) {
    const auto code = FindInt(reply, "code");
    if (code == -1) {
        Log::Error("GameInit Faile Quit");
        Application::Quit();
    }
    if (code != 1) return;

    GameInitState state{.options1 = FindInt(reply, "otpion1") == 1};
    if (FindInt(reply, "update") == 1) TakeUpdateNotice(reply, state);
    gameInitState = state;
    if (gameInitCallback) gameInitCallback(state);
}

void Network::TakeUpdateNotice(const Document& reply, GameInitState& state) {
    needUpdate = true;
    const auto store = FindText(reply, "storeid");
    if (!store) return;
    storeid = *store;
    const auto level = FindInt(reply, "level");
    if (!level) return;
    updatelevel = *level;
    state = {state.options1, needUpdate, storeid, updatelevel};
}

void Network::GetGameInitState(std::function<void(const GameInitState&)> callback) {
    if (!gameInitState) {
        gameInitCallback = std::move(callback);
    } else if (callback) {
        callback(*gameInitState);
    }
}

void Network::SendErrorLog(std::string log) {
    const std::vector<std::string> secrets = HeldSecrets();
    // The text as it is, before the form escapes it. Blanks first, so that the cut cannot leave part of a secret.
    log = BlankOut(log, secrets);
    Shorten(log, kLongestReport, secrets);
    const Form fields{{"pid", PlatformNumber()},          {"sdk", kSdkNumber},
                      {"ver", Application::Version()},    {"pname", Application::Identifier()},
                      {"pkgver", Application::Version()}, {"log", log},
                      {"scode", userdata.scode},          {"sid", userdata.uid},
                      {"adid", userdata.username}};
    // Nobody hears how it went: a line about its failure would be reported in turn.
    Send(*this, {Config::log(), 5, fields}, Success, nullptr);
}

}  // namespace tessaline::VorlanFW
