/*
 * Maps each language number to its code with a switch that has no default, so a compiler can warn
 * when a new member lacks a case.
 */
#include "localization/DomainAbbreviation.h"

namespace tessaline {

std::string ToString(DomainAbbreviation language) {
    using enum DomainAbbreviation;
    switch (language) {
        case CN: return "CN";
        case EN: return "EN";
        case TW: return "TW";
        case VN: return "VN";
        case RU: return "RU";
        case ES: return "ES";
        case KR: return "KR";
        case ID: return "ID";
        case DE: return "DE";
        case TH: return "TH";
        case JP: return "JP";
        case PT: return "PT";
        case FR: return "FR";
    }
    // Reached only by a number cast from outside the enum: 13 gives "13".
    return std::to_string(static_cast<std::int32_t>(language));
}

}  // namespace tessaline
