#pragma once

#include <string_view>

namespace cadence::synth {

// The text of tools/synth/voices/presets.txt, compiled in by the build.
std::string_view PresetText();
inline constexpr const char* kPresetSource = "tools/synth/voices/presets.txt";

}  // namespace cadence::synth
