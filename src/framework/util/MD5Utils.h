#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tessaline {

/// MD5 digests as 32 lower-case hexadecimal digits.
class MD5Utils {
public:
    /// An empty text is logged as an error and gives an empty text.
    static std::string GetMD5(std::string_view content);
    static std::string GetMD5(std::span<const std::uint8_t> data);

    /// Whether two digests differ in more than letter case.
    static bool HaveModify(std::string_view curMD5, std::string_view preMD5);

private:
    /// From where the stream stands to its end.
    static std::string GetMD5(std::istream& stream);
};

}  // namespace tessaline
