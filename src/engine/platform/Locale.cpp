/*
 * Turns the environment's POSIX locale name into a language tag, and such a tag into one English
 * language name by way of a small table.
 */
#include "engine/platform/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace tessaline {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"de", "German"},     {"en", "English"},  {"es", "Spanish"},    {"fr", "French"},
    {"id", "Indonesian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"},
    {"ru", "Russian"},    {"th", "Thai"},     {"vi", "Vietnamese"}, {"zh", "Chinese"}};

bool UsesTraditionalCharacters(std::string_view chineseTag) {
    // A script subtag outranks the region: "zh-Hans-TW" is simplified, although "zh-TW" alone is
    // traditional.
    if (chineseTag.starts_with("zh-Han")) return chineseTag.starts_with("zh-Hant");
    return chineseTag == "zh-TW" || chineseTag == "zh-HK" || chineseTag == "zh-MO";
}

}  // namespace

std::string LanguageTag(std::string_view localeName) {
    std::string tag(localeName.substr(0, localeName.find_first_of(".@")));
    std::ranges::replace(tag, '_', '-');
    // Names that do not start with a lower-case letter, such as "C" or "POSIX", fall back, as does
    // an empty one.
    return tag.empty() || tag[0] < 'a' || tag[0] > 'z' ? "en-US" : tag;
}

std::string UserLanguageTag() {
    // The first variable that is set and not empty decides, in POSIX order of precedence.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* name = std::getenv(variable); name && *name) return LanguageTag(name);
    return LanguageTag("C");
}

std::string EnglishLanguageName(const std::string& code) {
    for (const auto& [candidate, name] : kLanguages)
        if (candidate == code) return std::string(name);
    return code;
}

std::string SystemLanguageName(const std::string& tag) {
    const std::string code = tag.substr(0, tag.find('-'));
    if (code == "zh") return UsesTraditionalCharacters(tag) ? "ChineseTraditional" : "ChineseSimplified";
    const std::string name = EnglishLanguageName(code);
    // An unknown code comes back unchanged, and no name in the table equals its code.
    return name == code ? "Unknown" : name;
}

}  // namespace tessaline
