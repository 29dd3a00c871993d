#pragma once

#include <string>
#include <string_view>

namespace tessaline {

/// "zh-CN" for the locale name "zh_CN.UTF-8"; "en-US" for one that names no language, such as "C".
std::string LanguageTag(std::string_view localeName);
/// That of the user's environment.
std::string UserLanguageTag();

/// "Chinese" for "zh". A code that is not known stands for itself.
std::string EnglishLanguageName(const std::string& code);
/// The language of a tag as one English word: "German", "ChineseSimplified", "ChineseTraditional", or "Unknown".
std::string SystemLanguageName(const std::string& tag);

}  // namespace tessaline
