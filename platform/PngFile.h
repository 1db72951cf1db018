#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace cadence {

// Writes RGBA pixels (top row first) as a PNG file; false after an error naming the file.
bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width,
              int height);

}  // namespace cadence
