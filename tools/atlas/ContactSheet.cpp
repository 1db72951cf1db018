/*
 * Draws the sprites of several atlases onto one grid. A first pass loads each index with its
 * picture, collects the rectangles to show and adds up the rows; only then is the sheet's height
 * known, so the atlases stay in memory until a second pass crops, scales and draws them. Both
 * passes must round rows up alike, or tiles would miss their place.
 */
#include "tools/atlas/ContactSheet.h"

#include "tools/atlas/AtlasIndex.h"

namespace cadence::atlas {

namespace {

constexpr std::uint32_t kBackground = 0x1d1240ff;
constexpr std::uint32_t kTile = 0x2b1d63ff;

bool EndsWith(const std::string& text, const std::string& suffix) {
    return !suffix.empty() && text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Image MakeContactSheet(const std::vector<std::filesystem::path>& indexFiles,
                       const SheetOptions& options) {
    struct Group {
        Image atlas;
        std::vector<Rect> cells;
    };
    std::vector<Group> groups;
    int rows = 0;
    for (const auto& file : indexFiles) {
        const AtlasIndex index = AtlasIndex::Read(file);
        Group g{Image::Load(file.parent_path() / index.image), {}};
        for (const auto& [name, rect] : index.sprites) {
            if (!EndsWith(name, options.skipSuffix)) g.cells.push_back(rect);
        }
        // Rounds up to count a partly filled last row: 13 cells in 12 columns give (13 + 11) / 12
        // = 2, no cells give 0.
        rows += (int(g.cells.size()) + options.columns - 1) / options.columns;
        groups.push_back(std::move(g));
    }
    const int pitch = options.tile + options.gap;
    // Each pitch ends in a gap, so one more leads: 6 + 12 * 86 = 1038 wide by default.
    Image sheet(options.gap + options.columns * pitch, options.gap + rows * pitch);
    sheet.Fill(kBackground);
    Image tileBack(options.tile, options.tile);
    tileBack.Fill(kTile);

    int row = 0;
    for (const Group& g : groups) {
        for (std::size_t i = 0; i < g.cells.size(); ++i) {
            const int x = options.gap + int(i) % options.columns * pitch;
            const int y = options.gap + (row + int(i) / options.columns) * pitch;
            const Image picture = g.atlas.Crop(g.cells[i]).ScaledToFit(options.tile, options.tile);
            sheet.Blit(tileBack, x, y);
            sheet.Composite(picture, x + (options.tile - picture.width()) / 2,
                            y + (options.tile - picture.height()) / 2);
        }
        row += (int(g.cells.size()) + options.columns - 1) / options.columns;
    }
    return sheet;
}

}  // namespace cadence::atlas
