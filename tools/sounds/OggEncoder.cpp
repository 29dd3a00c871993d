/*
 * Encodes a stereo Track into Ogg Vorbis bytes in memory, using libvorbis and libogg. Encode
 * writes the headers, passes the samples through Submit in chunks, marks the end and gathers the
 * pages in bytes_. The library's state runs on from call to call and is finished with the stream,
 * so an encoder serves one track, and EncodeOgg makes a new one each time.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace tessaline::sounds {
namespace {

constexpr float kQuality = 0.6f;
constexpr int kStreamSerial = 1;  // Usually random, which would make every run's files differ.
constexpr std::size_t kChunk = 4096;

class OggEncoder {
public:
    OggEncoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
    }

    // Undoes the constructor in reverse, since the block depends on the state and the state on
    // info_.
    ~OggEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // A copy would share the library's allocations, and both destructors would free them.
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    std::string Encode(const Track& track) {
        WriteHeaders();
        for (std::size_t first = 0; first < track.Length(); first += kChunk) {
            // The last chunk takes what is left: 10000 samples go in as 4096, 4096 and 1808.
            const int count = std::min(kChunk, track.Length() - first);
            float** buffer = vorbis_analysis_buffer(&state_, count);
            for (const Wave& channel : track.channels) std::copy_n(&channel[first], count, *buffer++);
            Submit(count);
        }
        Submit(0);  // Marks the end.
        FlushPages();
        return bytes_;
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        FlushPages();  // The audio must begin on a page of its own.
    }

    // Reports `count` samples written to the analysis buffer, then drains whatever blocks are
    // ready. One call may complete none or several, hence the loops.
    void Submit(int count) {
        vorbis_analysis_wrote(&state_, count);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);)
                ogg_stream_packetin(&stream_, &packet);
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
            // The page points into memory that stream_ owns, so its bytes are copied before the
            // next flush.
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Track& track) {
    return OggEncoder().Encode(track);
}

}  // namespace tessaline::sounds
