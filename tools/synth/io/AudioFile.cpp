/*
 * Turns audio buffers into MP3, Ogg Vorbis or WAV bytes in memory, and reads MP3 files back into
 * float stereo. The two compressing encoders hand the audio to their library in chunks, collect
 * whatever it emits so far, then flush what it still holds. Failure shows as an empty vector, an
 * empty optional or false, and the encoders print nothing, so their caller has to test the result
 * and report it. Encoding never touches the disk; Write does that as a separate step.
 */
#include "tools/synth/io/AudioFile.h"

#include <lame/lame.h>
#include <mpg123.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

#include <cstdio>

namespace cadence::synth {
namespace {

// Takes the signed sizes the codec libraries report; zero or less adds nothing.
void Append(std::vector<std::uint8_t>& out, const unsigned char* data, long size) {
    if (size <= 0) return;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(size));
    std::memcpy(out.data() + at, data, static_cast<std::size_t>(size));
}

// Writes the low byte first whatever the host's byte order: 44100 (0xAC44) in 4 bytes becomes 44
// AC 00 00. At most 4 bytes, since a shift by 32 or more is undefined for this type.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Compares the samples exactly, so a single differing sample keeps the file stereo.
bool Mono(const AudioBuffer& audio) {
    return audio.left == audio.right;
}

}  // namespace

std::vector<std::uint8_t> AudioFile::EncodeMp3(const AudioBuffer& audio, int kbps) {
    if (!audio.AllFinite()) return {};
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame) return {};
    lame_set_num_channels(lame.get(), 2);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    // Set equal to the input rate because LAME may otherwise choose a lower one to suit the bit
    // rate, and resample.
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kbps);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_quality(lame.get(), 5);
    // Makes LAME reserve the first frame for its tag. Without it there is no tag to fetch after
    // encoding and the function would return nothing.
    lame_set_bWriteVbrTag(lame.get(), 1);
    // Applies the settings above, so it has to follow them and come before the first encode call.
    if (lame_init_params(lame.get()) < 0) {
        return {};
    }
    std::vector<std::uint8_t> out;
    constexpr int kChunk = 8192;
    // LAME's documented worst case, 1.25 bytes per sample plus 7200: 10240 + 7200 = 17440 bytes
    // for a full chunk.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(kChunk * 5 / 4 + 7200));
    for (std::size_t start = 0; start < audio.Frames(); start += kChunk) {
        const int count = static_cast<int>(std::min<std::size_t>(kChunk, audio.Frames() - start));
        const int written = lame_encode_buffer_ieee_float(
            lame.get(), audio.left.data() + start, audio.right.data() + start, count, buffer.data(),
            static_cast<int>(buffer.size()));
        if (written < 0) {
            return {};
        }
        Append(out, buffer.data(), written);
    }
    // LAME holds samples back between calls; this pads and emits the last frames.
    const int flushed =
        lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) return {};
    Append(out, buffer.data(), flushed);

    // Without this the decoder cannot trim the encoder delay and everything starts late.
    std::vector<unsigned char> tag(8192);
    // Only valid after the flush, when the totals are known. LAME returns the size it needs if the
    // buffer is too small, hence the test against tag.size(); the test against out.size() keeps
    // the copy inside the encoded data.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > tag.size() || tagSize > out.size()) {
        return {};
    }
    // Overwrites the reserved frame in place, so the length and all later frames stay as they
    // were.
    std::memcpy(out.data(), tag.data(), tagSize);
    return out;
}

std::vector<std::uint8_t> AudioFile::EncodeOgg(const AudioBuffer& audio, float quality,
                                               const std::string& title, std::uint32_t serial) {
    // Tested before any library state exists, so this return has nothing to clear.
    if (!audio.AllFinite()) return {};
    const int channels = Mono(audio) ? 1 : 2;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Cadence Sound Lab");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial is written into each page, so the caller must pass the same one to get the same
    // bytes.
    ogg_stream_init(&stream, static_cast<int>(serial));

    std::vector<std::uint8_t> out;
    ogg_page page;
    ogg_packet packet;
    // Without flush only pages that libogg considers full come out; with flush the remaining
    // packets are forced into a page even if it is short.
    auto drainPages = [&](bool flush) {
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) !=
               0) {
            Append(out, page.header, page.header_len);
            Append(out, page.body, page.body_len);
        }
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis requires the audio to begin on a new page, so the three header packets are flushed
    // before any sound is added.
    drainPages(true);

    auto encodeBlocks = [&] {
        // One chunk may complete several blocks or none, so this runs until the encoder asks for
        // more samples. Each packet goes to the stream at once, because the next call reuses it.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                drainPages(false);
            }
        }
    };
    constexpr std::size_t kChunk = 4096;
    for (std::size_t start = 0; start < audio.Frames(); start += kChunk) {
        const std::size_t count = std::min(kChunk, audio.Frames() - start);
        // The encoder owns this memory, one array per channel. A mono stream has no input[1],
        // hence the test below.
        float** input = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        std::copy_n(audio.left.data() + start, count, input[0]);
        if (channels == 2) std::copy_n(audio.right.data() + start, count, input[1]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        encodeBlocks();
    }
    // Zero frames marks the end: the encoder flushes the last blocks and sets the final
    // granule position, which tells decoders the exact length.
    vorbis_analysis_wrote(&dsp, 0);
    encodeBlocks();
    drainPages(true);

    // Released in reverse order of setup, with info last because the encoder state refers to it.
    // Pages and packets point into memory owned by these structures and need no freeing.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Writes a 44-byte header and then 4 bytes per frame. One second at 44100 Hz has 176400 data bytes
// and a RIFF size of 176436, the file length less the first 8 bytes.
std::vector<std::uint8_t> AudioFile::EncodeWav(const AudioBuffer& audio) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.Frames() * 4);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    const auto text = [&](const char* s) {
        Append(out, reinterpret_cast<const unsigned char*>(s), 4);
    };
    text("RIFF");
    PutLe(out, 36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    // Two channels, followed by the rate, bytes per second (four per frame), bytes per frame and
    // bits per sample.
    PutLe(out, 2, 2);
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * 4, 4);
    PutLe(out, 4, 2);
    PutLe(out, 16, 2);
    text("data");
    PutLe(out, dataBytes, 4);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        for (float x : {audio.left[i], audio.right[i]}) {
            // Clamped before scaling so that a loud sample saturates instead of wrapping round:
            // 1.5 becomes 32767, and -1.0 becomes -32767.
            const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
            PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
        }
    }
    return out;
}

std::optional<AudioBuffer> AudioFile::DecodeMp3(const std::filesystem::path& file) {
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, &error),
                                                                    &mpg123_delete);
    if (!handle) return std::nullopt;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Clears the list of accepted formats, so the one set next is the only one mpg123 may deliver.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(handle.get(), file.c_str()) != MPG123_OK) {
        std::fprintf(stderr, "%s: cannot open as MP3\n", file.c_str());
        return std::nullopt;
    }
    AudioBuffer audio;
    // 65536 bytes hold 8192 whole stereo float frames, so a full read does not split a frame.
    std::vector<unsigned char> chunk(1 << 16);
    for (;;) {
        std::size_t done = 0;
        const int status = mpg123_read(handle.get(), chunk.data(), chunk.size(), &done);
        const float* samples = reinterpret_cast<const float*>(chunk.data());
        // The samples are taken before the status is looked at, because the read that reports the
        // end can still carry data.
        for (std::size_t i = 0; i + 1 < done / sizeof(float); i += 2) {
            audio.left.push_back(samples[i]);
            audio.right.push_back(samples[i + 1]);
        }
        if (status == MPG123_DONE) break;
        // A new-format status announces the output format and is no error, so reading goes on.
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            std::fprintf(stderr, "%s: MP3 decoding failed\n", file.c_str());
            mpg123_close(handle.get());
            return std::nullopt;
        }
    }
    mpg123_close(handle.get());
    // mpg123 skips what it cannot sync to, so a file of anything else reads as no audio.
    if (audio.Frames() == 0) {
        std::fprintf(stderr, "%s: no audio decoded (not an MP3 file?)\n", file.c_str());
        return std::nullopt;
    }
    return audio;
}

// The directory error is not examined here: if the directory is missing, the stream fails to open,
// later operations leave it failed, and the test at the end catches it.
bool AudioFile::Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so it comes before the test; a full disk may show only
    // now.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace cadence::synth
