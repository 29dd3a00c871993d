/*
 * Turns a record into compressed text for a cloud save and back. Packing runs ToJson, Gzip and
 * ToBase64 in that order, and unpacking undoes them in reverse. The decoding helpers report damage
 * as an empty string, in which no "gamedata_data" member is found, so UnpackPayload ends in false
 * without checking each step.
 */
#include "server/Payload.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>

#include "engine/scene/JsonMembers.h"
#include "server/Bytes.h"

namespace tessaline::VorlanFW {
namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer in place of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

std::string ToBase64(std::string_view bytes) {
    // Each group of up to three bytes takes four characters, so 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

/// Empty for anything but Base64. The fill characters come out as zeros at the end, which gzip never reads.
std::string FromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    // EVP_DecodeBlock returns -1 for bad input, which max turns into a length of 0.
    bytes.resize(std::max(EVP_DecodeBlock(RoomIn(bytes), BytesOf(text), static_cast<int>(text.size())), 0));
    return bytes;
}

std::string Gzip(std::string_view text) {
    z_stream stream{.next_in = BytesOf(text), .avail_in = static_cast<uInt>(text.size())};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // deflateBound gives room for the worst case, so the single call with Z_FINISH can complete
    // the stream.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_out = RoomIn(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// Empty when `packed` is damaged or holds too much.
std::string Gunzip(std::string_view packed) {
    constexpr uInt kStep = 64 << 10;
    z_stream stream{.next_in = BytesOf(packed), .avail_in = static_cast<uInt>(packed.size())};
    std::string text;
    int result = inflateInit2(&stream, kGzipWindow);
    // The size is checked between steps, so the buffer exceeds the limit by one step at most. 100
    // KiB of text takes two rounds, 64 and then 36 KiB. Input that breaks off gives Z_BUF_ERROR,
    // which also ends the loop.
    while (result == Z_OK && stream.total_out <= kLargestPayload) {
        text.resize(stream.total_out + kStep);
        stream.next_out = RoomIn(text) + stream.total_out;
        stream.avail_out = kStep;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    text.resize(result == Z_STREAM_END && stream.total_out <= kLargestPayload ? stream.total_out : 0);
    inflateEnd(&stream);
    return text;
}

}  // namespace

std::string PackPayload(const Fields& record) {
    const std::string json = fmt::format(R"({{"gamedata_data":{}}})", ToJson(record));
    if (json.size() > kLargestPayload) throw std::length_error("the record is too large for a cloud save");
    return ToBase64(Gzip(json));
}

bool UnpackPayload(std::string_view payload, const Fields& record) {
    // Read as a save is read: what another build wrote beside the record's fields costs nothing.
    const std::string file = Gunzip(FromBase64(payload));
    std::optional<std::string_view> data;
    MemberReader reader(file);
    while (const JsonMember* member = reader.Next())
        if (member->name == "gamedata_data") data = member->value;  // A name written twice: the last one stands.
    if (!reader.IsObject() || !data) return false;
    try {
        FromJson(*data, record, Match::Whole);
        return true;
    } catch (const FieldError&) {
        return false;
    }
}

}  // namespace tessaline::VorlanFW
