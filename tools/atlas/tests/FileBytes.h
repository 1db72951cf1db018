#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cadence::atlas {

// A whole file, byte for byte (empty when it cannot be read).
inline std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace cadence::atlas
