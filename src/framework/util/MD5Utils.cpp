/*
 * Computes digests of text, bytes or a stream through Md5Hex, and compares digests.
 */
#include "framework/util/MD5Utils.h"

#include <istream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Utf8.h"

namespace tessaline {

std::string MD5Utils::GetMD5(std::string_view content) {
    if (!content.empty()) return Md5Hex(content);
    Log::Error("文件内容为空");
    return {};
}

std::string MD5Utils::GetMD5(std::span<const std::uint8_t> data) {
    // Unlike the text overload, empty data is digested as well and not logged.
    return Md5Hex({reinterpret_cast<const char*>(data.data()), data.size()});
}

std::string MD5Utils::GetMD5(std::istream& stream) {
    // Stream buffer iterators take the bytes raw; formatted reading would skip white space and
    // change the digest.
    return Md5Hex(std::string(std::istreambuf_iterator<char>(stream), {}));
}

bool MD5Utils::HaveModify(std::string_view curMD5, std::string_view preMD5) {
    return LowerAscii(curMD5) != LowerAscii(preMD5);
}

}  // namespace tessaline
