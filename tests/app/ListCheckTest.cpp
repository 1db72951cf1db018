#include "app/ListCheck.h"

#include <gtest/gtest.h>

#include "platform/ui/RectMask.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr glm::vec2 kCentre{540, 960};

// A 400x400 view in the middle of a portrait screen over a list of 50 rows of 100, 10 apart,
// the first 20 below the top.
class ListCheckTest : public ::testing::Test {
protected:
    ListCheckTest() {
        ScrollRect* scroll = test::MakeScrollView(0);
        list = scroll->gameObject().AddComponent<RecyclingScrollList>();
        list->cellTemplate = "UI/Cell";
        list->spacing = 10;
        list->paddingStart = 20;
        list->SetTotalCount(50);
        engine.Frames(1);
    }
    RectTransform& Row(int index) { return *list->CellAt(index)->GetComponent<RectTransform>(); }

    test::TestEngine engine{test::TestEngine::ResourceFiles{test::kCellResource}};
    test::Finger finger{*engine};
    RecyclingScrollList* list = nullptr;
};

TEST_F(ListCheckTest, AListKeepsItsRowsInPlaceThroughFlicksDragsAndPullsPastItsEnds) {
    EXPECT_EQ(ListCheck::Faults(), "");
    const glm::vec2 moves[] = {{0, 300}, {0, 900}, {0, -2000}, {0, 150}, {0, 6000}, {0, -600}};
    for (const glm::vec2 move : moves) {
        finger.Swipe(kCentre, kCentre + move, 3);
        for (int frame = 0; frame < 120; ++frame) {
            engine.Frames(1);
            ASSERT_EQ(ListCheck::Faults(), "") << move.y << " px, frame " << frame;
        }
    }
}

TEST_F(ListCheckTest, SaysWhereRowsOverlapOrLeaveAGap) {
    // The view runs from 760 to 1160 px; rows 1 to 3 from 1040, 930 and 820 up 100 each.
    Row(2).sizeDelta.y = 150;
    EXPECT_EQ(ListCheck::Faults(), "view on view: rows overlap at 880..920 px");
    Row(2).sizeDelta.y = 100;
    EXPECT_EQ(ListCheck::Faults(), "");
    Row(2).gameObject().SetActive(false);
    EXPECT_EQ(ListCheck::Faults(), "view on view: no row at 920..1040 px");
}

}  // namespace
}  // namespace cadence
