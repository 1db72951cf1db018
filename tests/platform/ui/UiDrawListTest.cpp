#include "platform/ui/UiDrawList.h"

#include <gtest/gtest.h>

namespace cadence {
namespace {

// Rows of an icon (one texture) beside a label (another): they batch by texture as long as
// nothing drawn later would end up under what it overlaps.
TEST(UiDrawListTest, GeometryJoinsEarlierBatchesOnlyWhereNothingOverlaps) {
    const auto icons = std::make_shared<UiTexture>(4, 4, UiTexture::Format::Rgba8);
    const auto glyphs = std::make_shared<UiTexture>(4, 4, UiTexture::Format::Alpha8);
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const auto quad = [&](UiDrawList& list, const UiTexturePtr& texture, float x, float y) {
        const glm::vec2 corners[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        list.AddQuad(texture, corners, uvs, {255, 255, 255, 255});
    };
    struct Case {
        const char* name;
        float labelX;     // where each row's label sits (icons at x 0)
        float rowStep;    // rows closer than 10 overlap
        bool clipSecond;  // the second row inside a mask
        std::size_t batches;
    };
    const Case cases[] = {
        {"labels beside icons", 20, 20, false, 2},
        {"labels over their icons, rows apart", 5, 20, false, 2},
        {"rows over each other", 5, 5, false, 6},
        {"a masked row batches apart", 20, 20, true, 4},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        list.Clear({100, 100});
        for (int row = 0; row < 3; ++row) {
            if (c.clipSecond && row == 1) list.PushClip({{0, 0}, {50, 50}});
            quad(list, icons, 0, row * c.rowStep);
            quad(list, glyphs, c.labelX, row * c.rowStep);
            if (c.clipSecond && row == 1) list.PopClip();
        }
        list.Finish();
        EXPECT_EQ(list.batches().size(), c.batches) << c.name;
        std::uint32_t next = 0;
        for (const UiDrawList::Batch& b : list.batches()) {
            EXPECT_EQ(b.firstIndex, next) << c.name;
            next += b.indexCount;
        }
        EXPECT_EQ(next, 3u * 2 * 6) << c.name;
        EXPECT_EQ(list.indices().size(), next) << c.name;
    }
}

}  // namespace
}  // namespace cadence
