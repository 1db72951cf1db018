#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/AtlasIndex.h"
#include "tools/atlas/AtlasLayout.h"

namespace cadence::atlas {

// Packs PNG files into <outDir>/<name>.png and its index <outDir>/<name>.json. Each sprite is
// named after its file without the extension; the order of `inputs` does not matter. Edges
// are extruded into the padding, and colour is bled into transparent pixels. Throws
// std::runtime_error (naming the file or sprite) on an unreadable picture, two files with one
// sprite name, or sprites that do not fit; nothing is left half-written.
AtlasIndex BuildAtlas(const std::string& name, const std::vector<std::filesystem::path>& inputs,
                      const std::filesystem::path& outDir, const LayoutOptions& options);

}  // namespace cadence::atlas
