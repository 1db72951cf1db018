#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/AudioClip.h"

namespace cadence {

// Raw PCM as a decoder gives it: interleaved float samples at the file's own rate.
struct DecodedAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
};

// Why a decode failed, for the log: the format tried and its library's reason.
struct DecodeError {
    std::string message;
};

// Decodes MP3 (libmpg123), Ogg Vorbis (libvorbisfile) or WAV (SDL), told apart by their first
// bytes, not by a file name.
std::variant<DecodedAudio, DecodeError> DecodeAudio(std::span<const std::uint8_t> bytes);

// Decodes and converts to the clip format: stereo float at `sampleRate` (mono is spread to
// both sides, more channels keep the first two), resampled with libsamplerate.
std::variant<AudioClipPtr, DecodeError> LoadAudioClip(std::string name,
                                                      std::span<const std::uint8_t> bytes,
                                                      int sampleRate);

// Converts decoded audio to the clip format (see LoadAudioClip).
std::variant<AudioClipPtr, DecodeError> MakeClip(std::string name, const DecodedAudio& audio,
                                                 int sampleRate);

}  // namespace cadence
