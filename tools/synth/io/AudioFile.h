#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Encoders and decoders for the formats the game ships (MP3 songs, Ogg Vorbis effects) and
// WAV for inspection. Encoders are deterministic: the same audio gives the same bytes; the MP3
// and Vorbis encoders return nothing when the encoder fails or a sample is not finite.
class AudioFile {
public:
    // MP3 at a constant bit rate. The first frame is the encoder's info frame rewritten with
    // the final LAME tag after encoding, which tells decoders the encoder delay and padding
    // so that sample 0 of the decoded file is sample 0 of `audio`.
    static std::vector<std::uint8_t> EncodeMp3(const AudioBuffer& audio, int kbps);

    // Ogg Vorbis at a quality of 0..1; mono when both channels are identical.
    static std::vector<std::uint8_t> EncodeOgg(const AudioBuffer& audio, float quality,
                                               const std::string& title, std::uint32_t serial);

    static std::vector<std::uint8_t> EncodeWav(const AudioBuffer& audio);

    // Decodes an MP3 file to float stereo at kSampleRate, with the gapless trimming the LAME
    // tag allows. None, with the reason on stderr, when the file cannot be read, holds no MP3
    // audio or is not at that rate.
    static std::optional<AudioBuffer> DecodeMp3(const std::filesystem::path& file);

    static bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
};

}  // namespace cadence::synth
