/*
 * Derives a language tag from the environment and an English name from a language code, with a
 * fallback where nothing fits.
 */
#include "standin/phone/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace tessaline::standin::phone {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"de", "German"},     {"en", "English"},  {"es", "Spanish"},    {"fr", "French"},
    {"id", "Indonesian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"},
    {"ru", "Russian"},    {"th", "Thai"},     {"vi", "Vietnamese"}, {"zh", "Chinese"}};

}  // namespace

// "de_DE.UTF-8" loses its encoding and becomes "de-DE". "C", "POSIX" and an empty name don't begin
// with a small letter, so they give "en-US".
std::string LanguageTag(std::string_view localeName) {
    std::string tag(localeName.substr(0, localeName.find_first_of(".@")));
    std::ranges::replace(tag, '_', '-');
    return tag.empty() || tag[0] < 'a' || tag[0] > 'z' ? "en-US" : tag;
}

std::string UserLanguageTag() {
    // The order is that of POSIX, where LC_ALL overrides the rest; an empty variable counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* name = std::getenv(variable); name && *name) return LanguageTag(name);
    return LanguageTag("C");
}

// Takes the bare code: "zh" gives "Chinese", but "zh-CN" matches nothing and comes back unchanged.
std::string EnglishLanguageName(const std::string& code) {
    for (const auto& [candidate, name] : kLanguages)
        if (candidate == code) return std::string(name);
    return code;
}

}  // namespace tessaline::standin::phone
