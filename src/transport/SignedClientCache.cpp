/*
 * Keeps signed replies as files in the data folder, named by cache key. Each access first passes
 * its key through InDataFolder, and a refused key reads as no cache, clears nothing and saves as
 * false. What SaveCache signs for time 0, GetCacheData checks for time 0 again.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "transport/ReservedFiles.h"
#include "transport/SignedClient.h"
#include "transport/Signing.h"

namespace tessaline {

std::optional<std::filesystem::path> SignedClient::InDataFolder(const std::string& name) {
    auto path = PathInside(Application::DataFolder(), name);
    if (path && !IsReservedFile(*path)) return path;
    Log::Error("\"" + name + (path ? "\" is one of the game's own files" : "\" is not a file in the data folder"));
    return std::nullopt;
}

int SignedClient::GetCacheTime(const std::string& cachekey) const {
    return FindInt(GetCacheData(cachekey), "updtime").value_or(0);
}

Document SignedClient::GetCacheData(const std::string& cachekey) const {
    const auto path = InDataFolder(cachekey);
    const std::string text = path ? ReadFile(*path).value_or("") : "";
    if (text.empty()) return nullptr;
    Document cached = CheckReply(text, 0, true);
    // A refused name and an empty or unreadable file have returned by now, so the hook hears just
    // of text that failed its check.
    if (cached.is_null()) OnDamagedCache(cachekey);
    return cached;
}

void SignedClient::ClearCache(const std::string& key) const {
    std::error_code ignored;
    if (const auto path = InDataFolder(key)) std::filesystem::remove(*path, ignored);
}

bool SignedClient::SaveCache(const std::string& key, const Document& o) const {
    return SaveCache(key, TextOfDocument(o), true);
}

// Escaping comes before signing because the reader checks the sign before it decodes: "a+b|" is
// signed and stored as "a%2bb%7c".
bool SignedClient::SaveCache(const std::string& key, const std::string& result, bool needEncode) const {
    const auto path = InDataFolder(key);
    if (!path) return false;
    try {
        // The reader splits the file at bars and URL-decodes the body.
        ReplaceFile(*path, needEncode ? SignedReply(EscapeOnly("%+|", result), 0, SigningKey()) : result);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace tessaline
