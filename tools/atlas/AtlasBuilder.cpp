/*
 * Builds one atlas from separate pictures: it names each sprite after its file, loads them all,
 * asks PlanLayout for positions, then draws the sheet and fills the index from the same
 * placements. Output starts only once the whole sheet is ready in memory, so a bad input or a
 * failed layout leaves existing files alone.
 */
#include "tools/atlas/AtlasBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "tools/atlas/Image.h"

namespace cadence::atlas {

namespace {

// Enough for bilinear filtering down to a quarter of the size.
constexpr int kBleedPasses = 4;

// Writes through a temporary file so a failed build never leaves a truncated output behind
// that a later build would take as up to date.
template <typename WriteFn>
void WriteAtomically(const std::filesystem::path& file, WriteFn write) {
    // The temporary sits beside its target, so the rename stays within one file system. If `write`
    // throws, the rename is skipped and the old file remains.
    std::filesystem::path temp = file;
    temp += ".tmp";
    write(temp);
    std::filesystem::rename(temp, file);
}

}  // namespace

AtlasIndex BuildAtlas(const std::string& name, const std::vector<std::filesystem::path>& inputs,
                      const std::filesystem::path& outDir, const LayoutOptions& options) {
    // Sorted by sprite name, which makes the input order irrelevant. "a/coin.png" and "b/coin.png"
    // would both be "coin", so the second throws.
    std::map<std::string, std::filesystem::path> files;
    for (const auto& input : inputs) {
        const auto [it, added] = files.emplace(input.stem().string(), input);
        if (!added) {
            throw std::runtime_error(input.string() + ": sprite " + it->first +
                                     " also comes from " + it->second.string());
        }
    }
    std::map<std::string, Image> images;
    std::vector<SpriteSize> sizes;
    for (const auto& [sprite, file] : files) {
        Image image = Image::Load(file);
        // The size is taken before the image is moved into the map.
        sizes.push_back({sprite, {image.width(), image.height()}});
        images.emplace(sprite, std::move(image));
    }
    const auto layout = PlanLayout(sizes, options);
    if (!layout) {
        throw std::runtime_error("atlas " + name + ": " + std::to_string(files.size()) +
                                 " sprites do not fit in " + std::to_string(options.maxSize) +
                                 " x " + std::to_string(options.maxSize));
    }

    Image sheet(layout->width, layout->height);
    AtlasIndex index;
    index.image = name + ".png";
    index.width = layout->width;
    index.height = layout->height;
    for (const Placement& p : layout->placements) {
        sheet.Blit(images.at(p.name), p.rect.x, p.rect.y);
        // Each sprite gets half the padding: with 2, edges grow by 1 pixel and neighbours do not
        // overwrite each other.
        sheet.Extrude(p.rect, options.padding / 2);
        index.sprites[p.name] = p.rect;
    }
    // Runs after the last sprite is placed, so it works on the finished sheet.
    sheet.BleedIntoTransparent(kBleedPasses);

    std::filesystem::create_directories(outDir);
    WriteAtomically(outDir / index.image, [&](const auto& f) { sheet.Save(f); });
    WriteAtomically(outDir / (name + ".json"), [&](const auto& f) {
        std::ofstream out(f, std::ios::binary | std::ios::trunc);
        out << index.ToJson();
        // Flushing here brings a write error to light before the rename replaces the old index.
        if (!out.flush()) throw std::runtime_error(f.string() + ": cannot write");
    });
    return index;
}

}  // namespace cadence::atlas
