#pragma once

#include <cstdint>
#include <string>

namespace tessaline {

/// The language codes. Saved games hold these numbers as the player's language index, so they never change.
enum class DomainAbbreviation : std::int32_t {
    CN = 0,
    EN = 1,
    TW = 2,
    VN = 3,
    RU = 4,
    ES = 5,
    KR = 6,
    ID = 7,
    DE = 8,
    TH = 9,
    JP = 10,
    PT = 11,
    FR = 12,
};

/// The member's name, such as "EN"; for a value that is no member, its number in decimal.
std::string ToString(DomainAbbreviation language);

}  // namespace tessaline
