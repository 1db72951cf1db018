#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/Image.h"

namespace cadence::atlas {

struct SheetOptions {
    int tile = 80;  // each sprite is scaled down to fit a tile this size
    int gap = 6;    // between tiles and around the sheet
    int columns = 12;
    std::string skipSuffix;  // sprites whose names end with this are left out (if not empty)
};

// A preview of packed atlases: every sprite cut back out of its atlas picture, in name order,
// each atlas starting on a new row. Throws std::runtime_error on an unreadable atlas.
Image MakeContactSheet(const std::vector<std::filesystem::path>& indexFiles,
                       const SheetOptions& options);

}  // namespace cadence::atlas
