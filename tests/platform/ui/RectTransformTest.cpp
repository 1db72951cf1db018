/*
 * Checks how anchors, pivot, offsets and scale turn into rectangles, in canvas units and in screen
 * pixels. A table runs one widget through several screens and scaler modes, and a second test
 * nests widgets and changes them step by step, each expectation building on the state before it.
 * Rectangles are read right after the fields are set, without running a frame. The origin is the
 * lower left corner and y grows upwards.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

struct RectCase {
    const char* name;
    glm::ivec2 screen;
    // On a 1280 by 720 screen, matching the height gives a scale of 720 / 1920 = 0.375 and
    // matching the width gives 1280 / 1080, about 1.185. Expand takes the smaller scale and shrink
    // the larger, so those rows expect the same numbers as the rows for height and width.
    float match;  // of the canvas scaler, reference 1080x1920; -1: expand, -2: shrink
    // The size is the span between the anchors plus sizeDelta, and the position moves the pivot
    // from its place in that span. For the margins row, 1080 - 40 gives a width of 1040 around x =
    // 540 - 10 = 530, so it runs from 10 to 1050.
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // In screen pixels, after scaling. In the row for the height-matched centre, 200 by 100
    // becomes 75 by 37.5 around (640, 360).
    UiRect expectedScreen;
};

// A 200x100 box in the middle, a bar across the top, a stretched panel with margins and
// a corner badge, on portrait, landscape and HiDPI screens.
// clang-format off
const RectCase kRectCases[] = {
    // name                          screen        match  anchorMin     anchorMax     pivot         position   sizeDelta   expected on screen
    {"portrait centre",              {1080, 1920}, 0.5f,  {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},    {200, 100}, {{440, 910}, {640, 1010}}},
    {"portrait corner",              {1080, 1920}, 0.5f,  {0, 0},       {0, 0},       {0, 0},       {10, 20},  {100, 50},  {{10, 20}, {110, 70}}},
    {"portrait top bar",             {1080, 1920}, 0.5f,  {0, 1},       {1, 1},       {0.5f, 1},    {0, 0},    {0, 150},   {{0, 1770}, {1080, 1920}}},
    {"portrait margins",             {1080, 1920}, 0.5f,  {0, 0},       {1, 1},       {0.5f, 0.5f}, {-10, -10},{-40, -60}, {{10, 20}, {1050, 1880}}},
    {"landscape by height centre",   {1280, 720},  1.0f,  {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},    {200, 100}, {{602.5f, 341.25f}, {677.5f, 378.75f}}},
    {"landscape by height top bar",  {1280, 720},  1.0f,  {0, 1},       {1, 1},       {0.5f, 1},    {0, 0},    {0, 150},   {{0, 663.75f}, {1280, 720}}},
    {"landscape by width corner",    {1280, 720},  0.0f,  {1, 0},       {1, 0},       {1, 0},       {-27, 0},  {54, 54},   {{1184, 0}, {1248, 64}}},
    {"landscape expanded top bar",   {1280, 720},  -1.0f, {0, 1},       {1, 1},       {0.5f, 1},    {0, 0},    {0, 150},   {{0, 663.75f}, {1280, 720}}},
    {"landscape shrunk corner",      {1280, 720},  -2.0f, {1, 0},       {1, 0},       {1, 0},       {-27, 0},  {54, 54},   {{1184, 0}, {1248, 64}}},
    {"hidpi portrait centre",        {2160, 3840}, 0.5f,  {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},    {200, 100}, {{880, 1820}, {1280, 2020}}},
};
// clang-format on

void ExpectNear(const UiRect& actual, const UiRect& expected, const char* name) {
    // Compares with a small tolerance, since scales such as 1280 / 1080 have no exact float value.
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << name;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << name;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << name;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << name;
}

TEST(RectTransformTest, AnchorsPivotAndStretchOnEveryScreen) {
    test::TestEngine engine;
    for (const RectCase& c : kRectCases) {
        // Set before the canvas is made, so that the case's rectangle is worked out for this
        // screen.
        Input::SetScreenSize(c.screen.x, c.screen.y);
        Canvas* canvas = test::MakeCanvas("canvas", 0, c.match);
        RectTransform* rt =
            test::MakeWidget(canvas->gameObject(), "w", {0, 0}, c.position, c.sizeDelta);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        ExpectNear(rt->ScreenRect(), c.expectedScreen, c.name);
        GameObject::Destroy(&canvas->gameObject());
        // Runs a frame after Destroy and before the next case makes its own canvas.
        engine.Frames(1);
    }
}

TEST(RectTransformTest, OffsetsNestingScaleAndSiblingOrder) {
    test::TestEngine engine;
    Input::SetScreenSize(1080, 1920);
    Canvas* canvas = test::MakeCanvas("canvas", 0);
    RectTransform* panel = test::MakeWidget(canvas->gameObject(), "panel", {0, 0}, {0, 0}, {0, 0});
    panel->Stretch();
    panel->SetOffsetMin({100, 200});
    // The maximum offset is measured from the upper right anchor, so negative values move inwards:
    // 1080 - 100 = 980 and 1920 - 200 = 1720.
    panel->SetOffsetMax({-100, -200});
    ExpectNear(panel->CanvasRect(), {{100, 200}, {980, 1720}}, "offsets");
    EXPECT_EQ(panel->offsetMin(), glm::vec2(100, 200));
    EXPECT_EQ(panel->offsetMax(), glm::vec2(-100, -200));

    // A child stretched over the right half of the panel, then doubled about its pivot.
    RectTransform* half = test::MakeWidget(panel->gameObject(), "half", {0, 0}, {0, 0}, {0, 0});
    // The panel is 880 wide and starts at 100, so its right half runs from 540 to 980.
    half->anchorMin = {0.5f, 0};
    half->anchorMax = {1, 1};
    half->pivot = {0.5f, 0.5f};
    ExpectNear(half->CanvasRect(), {{540, 200}, {980, 1720}}, "nested stretch");
    // The pivot is at x = 760. Doubling the width from 440 to 880 around it gives 320 to 1200,
    // which may reach beyond the parent.
    half->transform().SetLocalScale({2, 1, 1});
    ExpectNear(half->CanvasRect(), {{320, 200}, {1200, 1720}}, "scaled about the pivot");
    // Local coordinates have their origin at the pivot, and the canvas scale is 1 here, so the
    // screen point over the pivot maps to zero.
    EXPECT_NEAR(half->ScreenToLocal({760, 960}).x, 0.0f, 1e-3f);
    // Sets the final size, not the delta: with anchors 440 apart, a width of 100 needs a sizeDelta
    // of -340. The pivot stays at (760, 960), so the rectangle runs from 710 to 810.
    half->SetSize({100, 50});
    half->transform().SetLocalScale({1, 1, 1});
    ExpectNear(half->CanvasRect(), {{710, 935}, {810, 985}}, "sized");

    RectTransform* second = test::MakeWidget(panel->gameObject(), "second", {0, 0}, {0, 0}, {1, 1});
    EXPECT_EQ(second->GetSiblingIndex(), 1u);
    // Moving one child to the front pushes the other to index 1, so both ends of the order are
    // checked.
    second->SetAsFirstSibling();
    EXPECT_EQ(second->GetSiblingIndex(), 0u);
    EXPECT_EQ(panel->gameObject().child(1)->name(), "half");
    second->SetAsLastSibling();
    EXPECT_EQ(panel->gameObject().child(1)->name(), "second");
}

}  // namespace
}  // namespace cadence
