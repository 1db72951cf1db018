/*
 * Turns the bytes of a sound file into a stereo float clip at the rate the caller asks for.
 * DecodeAudio picks a decoder by the leading bytes, and that decoder returns interleaved samples
 * with the file's own rate and channel count. MakeClip then brings them to two channels and
 * resamples them if the rates differ. Failures travel back as a DecodeError whose text names the
 * format or step, and LoadAudioClip joins the two halves.
 */
#include "platform/AudioDecoder.h"

#include <SDL.h>
#include <mpg123.h>
#include <samplerate.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace cadence {
namespace {

// A read cursor over bytes in memory, for the decoders' callback interfaces.
struct MemoryReader {
    // A view, not a copy: the bytes must outlive the reader.
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    std::size_t Read(void* out, std::size_t size) {
        // Seek keeps at within the bytes, so the subtraction cannot wrap. At the end n is 0, which
        // the decoders take as the end of the file.
        const std::size_t n = std::min(size, bytes.size() - at);
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return n;
    }
    // lseek/fseek semantics; -1 for a position outside the bytes.
    long long Seek(long long offset, int whence) {
        // SEEK_SET keeps the base at 0. A target equal to the size is allowed, as decoders seek to
        // the end to learn the length; a refused seek leaves the position as it was.
        long long base = 0;
        if (whence == SEEK_CUR) base = static_cast<long long>(at);
        if (whence == SEEK_END) base = static_cast<long long>(bytes.size());
        const long long target = base + offset;
        if (target < 0 || target > static_cast<long long>(bytes.size())) return -1;
        at = static_cast<std::size_t>(target);
        return target;
    }
};

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic, std::size_t at = 0) {
    // The length is checked first, so short input gives false and memcmp does not read past the
    // end.
    return bytes.size() >= at + magic.size() &&
           std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

bool LooksLikeMp3(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "ID3")) return true;
    // Without an ID3 tag, an MPEG frame starts with eleven set bits: FF FB matches, because FB &
    // E0 is E0, while FF 1F does not.
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

std::variant<DecodedAudio, DecodeError> DecodeMp3(std::span<const std::uint8_t> bytes) {
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, &error),
                                                                    &mpg123_delete);
    if (!handle) return DecodeError{std::string("mp3: ") + mpg123_plain_strerror(error)};
    mpg123_handle* mh = handle.get();
    // Gapless: the encoder's delay and padding are trimmed, so beats sit where they were made.
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_FLOAT, 0.0);
    // Has to be set before mpg123_open_handle, whose second argument reaches these functions as
    // io.
    mpg123_replace_reader_handle(
        mh,
        [](void* io, void* out, size_t size) -> ssize_t {
            return static_cast<ssize_t>(static_cast<MemoryReader*>(io)->Read(out, size));
        },
        [](void* io, off_t offset, int whence) -> off_t {
            return static_cast<off_t>(static_cast<MemoryReader*>(io)->Seek(offset, whence));
        },
        nullptr);
    MemoryReader reader{bytes};
    if (mpg123_open_handle(mh, &reader) != MPG123_OK) {
        return DecodeError{std::string("mp3: ") + mpg123_strerror(mh)};
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // Makes mpg123 read as far as the first frame, so the file's rate and channel count are known
    // before the output format is fixed.
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK) {
        mpg123_close(mh);
        return DecodeError{std::string("mp3: ") + mpg123_strerror(mh)};
    }
    // Leaves a single output format allowed, so later frames cannot switch away from the rate and
    // channels recorded in audio.
    mpg123_format_none(mh);
    mpg123_format(mh, rate, channels, MPG123_ENC_FLOAT_32);

    DecodedAudio audio{static_cast<int>(rate), channels, {}};
    std::vector<float> chunk(16384);
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(mh, chunk.data(), chunk.size() * sizeof(float), &done);
        // The samples are kept before the status is looked at, since a call that ends the stream
        // can still deliver some. done counts bytes, hence the division.
        audio.samples.insert(audio.samples.end(), chunk.begin(),
                             chunk.begin() + static_cast<std::ptrdiff_t>(done / sizeof(float)));
        if (status == MPG123_DONE) break;
        // A new-format notice is not an error; reading simply goes on.
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            // The message is copied before the handle it comes from is closed.
            const std::string reason = mpg123_strerror(mh);
            mpg123_close(mh);
            return DecodeError{"mp3: " + reason};
        }
    }
    mpg123_close(mh);
    return audio;
}

std::variant<DecodedAudio, DecodeError> DecodeVorbis(std::span<const std::uint8_t> bytes) {
    MemoryReader reader{bytes};
    // The third entry, the close function, is null because the reader lives on this stack frame
    // and owns nothing.
    ov_callbacks callbacks{
        [](void* out, size_t size, size_t count, void* io) -> size_t {
            // fread semantics: the result counts items, not bytes, and max avoids a division by
            // zero for items of size 0.
            return static_cast<MemoryReader*>(io)->Read(out, size * count) /
                   std::max<size_t>(size, 1);
        },
        [](void* io, ogg_int64_t offset, int whence) -> int {
            // fseek reports 0 for success, unlike the reader, which returns the new position.
            return static_cast<MemoryReader*>(io)->Seek(offset, whence) < 0 ? -1 : 0;
        },
        nullptr,
        [](void* io) -> long { return static_cast<long>(static_cast<MemoryReader*>(io)->at); }};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        return DecodeError{"ogg: not an Ogg Vorbis stream"};
    }
    const vorbis_info* info = ov_info(&file, -1);
    DecodedAudio audio{static_cast<int>(info->rate), info->channels, {}};
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        // Negative results include gaps in the data. The whole file is refused, as skipping a gap
        // would move the sound after it earlier.
        if (frames < 0) {
            ov_clear(&file);
            return DecodeError{"ogg: damaged stream"};
        }
        // Vorbis delivers one array per channel; this interleaves them, so stereo becomes L0 R0 L1
        // R1.
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < audio.channels; ++c)
                audio.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return audio;
}

std::variant<DecodedAudio, DecodeError> DecodeWav(std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close rw itself, on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) {
        return DecodeError{std::string("wav: ") + SDL_GetError()};
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    SDL_AudioCVT cvt;
    // Rate and channels are the same on both sides, so just the sample format changes here;
    // MakeClip handles the rest.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        return DecodeError{std::string("wav: ") + SDL_GetError()};
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size. Going
    // from 16-bit samples to floats, for instance, doubles the bytes.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        return DecodeError{std::string("wav: ") + SDL_GetError()};
    }
    // len_cvt is filled in by the conversion, so when none was needed the original length counts.
    const int outBytes = cvt.needed ? cvt.len_cvt : cvt.len;
    DecodedAudio audio{spec.freq, spec.channels, {}};
    audio.samples.resize(static_cast<std::size_t>(outBytes) / sizeof(float));
    std::memcpy(audio.samples.data(), buffer.data(), audio.samples.size() * sizeof(float));
    return audio;
}

// Keeps the first two channels, or spreads a mono channel to both sides.
std::vector<float> ToStereo(const DecodedAudio& audio) {
    if (audio.channels == AudioClip::kChannels) return audio.samples;
    // MakeClip has already refused a channel count below 1, so this does not divide by zero. An
    // incomplete last frame is dropped: 7 samples in 3 channels make 2 frames. Channels after the
    // second are left out, not mixed in.
    const std::size_t frames = audio.samples.size() / static_cast<std::size_t>(audio.channels);
    std::vector<float> stereo(frames * AudioClip::kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        const float* in = &audio.samples[i * static_cast<std::size_t>(audio.channels)];
        stereo[2 * i] = in[0];
        stereo[2 * i + 1] = audio.channels > 1 ? in[1] : in[0];
    }
    return stereo;
}

}  // namespace

// The MP3 test comes last because it is the loosest: two bytes can be enough to pass it. RIFF is a
// container for other data as well, so WAVE is also required at byte 8, after the four-byte size.
std::variant<DecodedAudio, DecodeError> DecodeAudio(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "OggS")) return DecodeVorbis(bytes);
    if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WAVE", 8)) return DecodeWav(bytes);
    if (LooksLikeMp3(bytes)) return DecodeMp3(bytes);
    return DecodeError{"not MP3, Ogg Vorbis or WAV audio"};
}

std::variant<AudioClipPtr, DecodeError> MakeClip(std::string name, const DecodedAudio& audio,
                                                 int sampleRate) {
    if (audio.channels < 1 || audio.sampleRate <= 0) return DecodeError{"no audio channels"};
    std::vector<float> stereo = ToStereo(audio);
    // An empty clip skips the resampler too, and still counts as a success.
    if (audio.sampleRate == sampleRate || stereo.empty()) {
        return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(stereo));
    }
    const double ratio = static_cast<double>(sampleRate) / audio.sampleRate;
    const long inFrames = static_cast<long>(stereo.size() / AudioClip::kChannels);
    // Rounded up so a partial last frame has room: from 32000 to 48000 Hz the ratio is 1.5, and 3
    // frames get space for 5.
    std::vector<float> out(static_cast<std::size_t>(std::ceil(inFrames * ratio)) *
                           AudioClip::kChannels);
    SRC_DATA data{};
    data.data_in = stereo.data();
    data.input_frames = inFrames;
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size() / AudioClip::kChannels);
    data.src_ratio = ratio;
    data.end_of_input = 1;
    // The band-limited sinc converter: no audible aliasing, and it keeps sounds on their time.
    if (const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, AudioClip::kChannels)) {
        return DecodeError{std::string("resampler: ") + src_strerror(error)};
    }
    // The converter may produce fewer frames than there was room for; the unused rest would
    // otherwise play as silence at the end.
    out.resize(static_cast<std::size_t>(data.output_frames_gen) * AudioClip::kChannels);
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(out));
}

std::variant<AudioClipPtr, DecodeError> LoadAudioClip(std::string name,
                                                      std::span<const std::uint8_t> bytes,
                                                      int sampleRate) {
    auto decoded = DecodeAudio(bytes);
    // A decoding error is handed on unchanged, so the caller sees the decoder's own reason.
    if (auto* error = std::get_if<DecodeError>(&decoded)) return *error;
    return MakeClip(std::move(name), std::get<DecodedAudio>(decoded), sampleRate);
}

}  // namespace cadence
