/*
 * Tests PlanLayout on names and sizes alone, without any picture. Generated sets go through one
 * parameterized test, which checks rules that a sound layout must meet instead of exact positions,
 * so a better packing would still pass. The other tests pin down what those rules leave open: the
 * same result for any input order, the size chosen for a known set, and the refusal of input that
 * has no layout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/atlas/AtlasLayout.h"

namespace cadence::atlas {
namespace {

// Written out rather than as "s" + std::to_string(i): GCC 12 at -O3 warns falsely
// (-Wrestrict) about that concatenation.
std::string Name(char prefix, int i) {
    std::string name(1, prefix);
    name += std::to_string(i);
    return name;
}

// Sprites in a fixed pseudo-random mix of sizes.
std::vector<SpriteSize> Mixed(int count, int seed, int smallest, int largest) {
    std::vector<SpriteSize> out;
    unsigned state = unsigned(seed);
    auto next = [&] {
        // A linear congruential generator in unsigned arithmetic, where overflow wraps by
        // definition, so a seed gives the same sizes on each run.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so they are dropped. With a
        // 32-bit unsigned the shift also leaves 24 bits, so the int is not negative and next() %
        // span stays within 0 to span - 1.
        return int(state >> 8);
    };
    for (int i = 0; i < count; ++i) {
        // Both limits are included: 8 to 140 gives a span of 133, and remainders 0 to 132 lead
        // back to 8 to 140.
        const int span = largest - smallest + 1;
        const int w = smallest + next() % span;
        out.push_back({Name('s', i), {w, smallest + next() % span}});
    }
    return out;
}

std::vector<SpriteSize> Uniform(int count, int side) {
    std::vector<SpriteSize> out;
    for (int i = 0; i < count; ++i)
        out.push_back({Name('u', i), {side, side}});
    return out;
}

// Every sprite keeps its size, lies inside the atlas, and is at least `padding` away from
// every other one.
void ExpectSound(const std::vector<SpriteSize>& sprites, const Layout& layout, int padding) {
    // A failed ASSERT leaves only this helper, not the test that called it. It comes first because
    // the loops below would not notice a sprite that was left out.
    ASSERT_EQ(layout.placements.size(), sprites.size());
    EXPECT_EQ(layout.width % 4, 0);
    EXPECT_EQ(layout.height % 4, 0);
    for (const Placement& p : layout.placements) {
        // Matched by name, since placements need not come in the order of the input.
        const auto source = std::find_if(sprites.begin(), sprites.end(),
                                         [&](const SpriteSize& s) { return s.name == p.name; });
        ASSERT_NE(source, sprites.end()) << p.name;
        EXPECT_EQ(p.rect.w, source->size.w) << p.name;
        EXPECT_EQ(p.rect.h, source->size.h) << p.name;
        EXPECT_TRUE((Rect{0, 0, layout.width, layout.height}.Contains(p.rect))) << p.name;
    }
    for (std::size_t i = 0; i < layout.placements.size(); ++i) {
        for (std::size_t j = i + 1; j < layout.placements.size(); ++j) {
            const Rect& a = layout.placements[i].rect;
            // Growing one rectangle of the pair is enough, because touching edges do not count as
            // overlap. With padding 2, a sprite ending at x = 40 grows to 42: a neighbour starting
            // at 42 passes, one at 41 fails.
            const Rect grown{a.x - padding, a.y - padding, a.w + 2 * padding, a.h + 2 * padding};
            EXPECT_FALSE(grown.Overlaps(layout.placements[j].rect))
                << layout.placements[i].name << " and " << layout.placements[j].name;
        }
    }
}

struct LayoutCase {
    const char* label;
    std::vector<SpriteSize> sprites;
    int padding;
};

// GoogleTest finds this by its name and argument type and prints the label instead of the raw
// bytes of the case.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.label;
}

class AtlasLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AtlasLayoutCases, PlacesEverySpriteApartAndInside) {
    const LayoutCase& c = GetParam();
    LayoutOptions options;
    options.padding = c.padding;
    const auto layout = PlanLayout(c.sprites, options);
    // Must be fatal, as the next line dereferences the result.
    ASSERT_TRUE(layout.has_value());
    ExpectSound(c.sprites, *layout, c.padding);
}

// The labels become part of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sets, AtlasLayoutCases,
                         ::testing::Values(LayoutCase{"one", Uniform(1, 100), 2},
                                           LayoutCase{"covers", Uniform(11, 512), 2},
                                           LayoutCase{"mixed_small", Mixed(60, 7, 8, 140), 2},
                                           LayoutCase{"mixed_wide_range", Mixed(40, 99, 1, 400), 4},
                                           LayoutCase{"no_padding", Mixed(50, 3, 16, 64), 0},
                                           LayoutCase{"odd_sizes", Mixed(30, 12, 3, 37), 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AtlasLayout, IgnoresInputOrder) {
    auto sprites = Mixed(40, 5, 10, 200);
    const auto first = PlanLayout(sprites, {});
    std::reverse(sprites.begin(), sprites.end());
    // Turning the reversed list by 13 as well makes the order neither the original nor its plain
    // mirror image.
    std::rotate(sprites.begin(), sprites.begin() + 13, sprites.end());
    const auto second = PlanLayout(sprites, {});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width, second->width);
    EXPECT_EQ(first->height, second->height);
    ASSERT_EQ(first->placements.size(), second->placements.size());
    for (std::size_t i = 0; i < first->placements.size(); ++i) {
        // Comparing by position requires the same order of placements, not just the same set.
        EXPECT_EQ(first->placements[i].name, second->placements[i].name);
        EXPECT_EQ(first->placements[i].rect, second->placements[i].rect);
    }
}

TEST(AtlasLayout, UsesTheSpaceWell) {
    // Eleven 512 px covers with 2 px gaps: three across and four down (1540 x 2056) is a
    // little smaller than four across and three down (2056 x 1544), and far from 4096.
    const auto layout = PlanLayout(Uniform(11, 512), {});
    ASSERT_TRUE(layout);
    // 3 * 512 + 2 * 2 = 1540 is already a multiple of 4; 4 * 512 + 3 * 2 = 2054 is rounded up to
    // 2056.
    EXPECT_EQ(layout->width, 1540);
    EXPECT_EQ(layout->height, 2056);
}

TEST(AtlasLayout, RefusesWhatCannotFit) {
    LayoutOptions options;
    options.maxSize = 256;
    EXPECT_FALSE(PlanLayout(Uniform(1, 257), options));
    EXPECT_FALSE(PlanLayout(Uniform(2, 128), options));  // 128 + 2 + 128 > 256 both ways
    EXPECT_TRUE(PlanLayout(Uniform(4, 127), options));   // 127 + 2 + 127 = 256
    // No sprites, or a sprite without area, gives no layout rather than an empty one.
    EXPECT_FALSE(PlanLayout({}, options));
    EXPECT_FALSE(PlanLayout({{"empty", {0, 10}}}, options));
}

}  // namespace
}  // namespace cadence::atlas
