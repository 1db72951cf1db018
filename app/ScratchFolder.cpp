/*
 * Owns a uniquely named folder for its lifetime; if creation fails, the path stays empty and
 * nothing is removed.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace cadence {

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "cadence-XXXXXX").string();
    if (ec) pattern = "/tmp/cadence-XXXXXX";
    // mkdtemp fills in the X's within the buffer itself, so the pattern then holds the real path.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace cadence
