/*
 * Drives a ScrollRect with a simulated finger and checks where its content ends up, alone and with
 * a RecyclingScrollList or a Carousel added to the same object. The finger keeps a position and a
 * held flag, and each of its frames runs the engine once with that state fed in at the Input
 * stage. The tests then read the content's anchored position, the velocity or the cells. Every
 * test gets a new engine and view, but the table cases within one test share them.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Carousel.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RecyclingScrollList.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Centre of the 1080x1920 screen that MakeScrollView sets. The view around it spans x 340..740 and
// y 760..1160, so a press here lands on it.
constexpr glm::vec2 kCentre{540, 960};

// A 400x400 view in the middle of a portrait screen over a 400x2000 column of content.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        scroll_ = test::MakeScrollView(2000);
        content_ = scroll_->contentRect();
    }
    // The content hangs from its top edge, so 0 shows the top and larger values move it up to
    // reveal what is lower down.
    float y() const { return content_->anchoredPosition.y; }

    // Declared before the finger, which registers its input hook on this engine while being
    // constructed. The cell resource is there for the recycling list test.
    test::TestEngine engine_{test::TestEngine::ResourceFiles{test::kCellResource}};
    test::Finger finger_{*engine_};
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromBottomToTop) {
    engine_->RunFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    // The content can travel 2000 - 400 = 1600, and position p puts it at (1 - p) * 1600, so 0.5
    // gives 800.
    const std::pair<float, float> cases[] = {{0.0f, 1600.0f}, {0.5f, 800.0f}, {1.0f, 0.0f}};
    for (const auto& [position, contentY] : cases) {
        scroll_->SetVerticalNormalizedPosition(position);
        EXPECT_NEAR(y(), contentY, 0.01f) << position;
        EXPECT_NEAR(scroll_->verticalNormalizedPosition(), position, 1e-4f);
    }
}

TEST_F(ScrollRectTest, AFlickCoastsAndSlowsDownUntilStopped) {
    // Three moves of 80 each, with a press frame before and a release frame after.
    finger_.Swipe(kCentre, kCentre + glm::vec2(0, 240), 3);
    const float released = y();
    // The content followed the finger, and coasts from the frame it was let go.
    EXPECT_GT(released, 240.0f);
    // Leaves the release frame less than 60 of coasting, below the 80 of a drag step.
    EXPECT_LT(released, 300.0f);
    EXPECT_GT(scroll_->velocity().y, 100.0f);
    engine_.Frames(10);
    const float coasted = y();
    EXPECT_GT(coasted, released + 50.0f);
    const float speed = scroll_->velocity().y;
    engine_.Frames(10);
    EXPECT_LT(scroll_->velocity().y, speed) << "slowing down";
    scroll_->StopMovement();
    const float stopped = y();
    engine_.Frames(5);
    // Exact equality, because after StopMovement not even a remnant of the speed may move the
    // content.
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, PulledPastTheEdgeItStretchesAndSpringsBack) {
    struct Case {
        ScrollRect::MovementType type;
        // The first two are exclusive bounds on y while the finger is still down; the third is
        // where y rests after release.
        float duringDragAbove, duringDragBelow, afterRelease;
    };
    // Pulling the content 300 down from the top: elastic gives way (less than the pull),
    // clamped does not move, unrestricted follows and stays.
    const Case cases[] = {{ScrollRect::MovementType::Elastic, -300.0f, -1.0f, 0.0f},
                          {ScrollRect::MovementType::Clamped, -0.01f, 0.01f, 0.0f},
                          {ScrollRect::MovementType::Unrestricted, -300.5f, -299.5f, -300.0f}};
    for (const Case& c : cases) {
        scroll_->movementType = c.type;
        // Without inertia only the spring can move the content after release, so the unrestricted
        // case stays at -300 instead of coasting on.
        scroll_->inertia = false;
        // The view is shared by all cases, so each has to start again from the top.
        content_->anchoredPosition = {0, 0};
        finger_.Frame(kCentre, true);
        // Four steps of 75 take the finger from y 960 to 660. The third, at 735, is already below
        // the view's edge at 760, so the drag must go on outside the view.
        for (int i = 1; i <= 4; ++i)
            finger_.Frame(kCentre - glm::vec2(0, 75.0f * i), true);
        EXPECT_GT(y(), c.duringDragAbove) << static_cast<int>(c.type);
        EXPECT_LT(y(), c.duringDragBelow) << static_cast<int>(c.type);
        finger_.Frame(kCentre - glm::vec2(0, 300), false);
        engine_.Frames(60);
        EXPECT_NEAR(y(), c.afterRelease, 0.5f) << static_cast<int>(c.type);
    }
}

TEST_F(ScrollRectTest, TheRecyclingListReusesCellsWithOneBasedIndices) {
    auto* list = scroll_->gameObject().AddComponent<RecyclingScrollList>();
    list->cellTemplate = "UI/Cell";
    std::set<int> seen;
    int calls = 0;
    // Naming the cell after its index lets the checks below tell which item a reused object was
    // last filled for.
    list->SetCellCallback([&](GameObject& cell, int index) {
        ++calls;
        seen.insert(index);
        cell.SetName("cell " + std::to_string(index));
    });
    list->SetTotalCount(100);
    engine_->RunFrame(1.0f / 60);
    // A set is ordered, so its first element is the lowest index ever asked for; a zero-based call
    // would show up here.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_NE(list->CellAt(1), nullptr);
    EXPECT_EQ(list->CellAt(1)->name(), "cell 1");
    EXPECT_EQ(list->CellAt(6), nullptr) << "400 of view show cells 1 to 4 and a part of 5";
    // The list resizes the content for all 100 items, replacing the 2000 it was built with,
    // although only a handful of cells exist.
    EXPECT_NEAR(content_->rect().height(), 100 * 100.0f, 0.01f);
    const std::size_t made = list->cellObjectCount();
    EXPECT_LE(made, 6u);

    // Swiping through the list only moves the cells it has.
    for (int i = 0; i < 5; ++i)
        finger_.Swipe(kCentre, kCentre + glm::vec2(0, 300), 3);
    engine_.Frames(30);
    list->JumpTo(100);
    // The jump is followed by one frame before the cells are looked up.
    engine_.Frames(1);
    EXPECT_NE(list->CellAt(100), nullptr);
    EXPECT_EQ(list->CellAt(100)->name(), "cell 100");
    EXPECT_EQ(list->CellAt(1), nullptr);
    // Neither the swipes nor the jump across the list may have created another cell object.
    EXPECT_EQ(list->cellObjectCount(), made);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
    EXPECT_GT(calls, 20);
    // The last cell ends at the view's bottom.
    EXPECT_NEAR(list->CellAt(100)->GetComponent<RectTransform>()->ScreenRect().min.y, 760, 0.5f);

    // Redrawing calls back for the visible cells only.
    calls = 0;
    // The count is read without running a frame, so Refresh has to call back before it returns. At
    // the end of the list the view holds exactly cells 97 to 100; the upper bound allows one more
    // at the edge.
    list->Refresh();
    EXPECT_GE(calls, 4);
    EXPECT_LE(calls, 5);
}

TEST_F(ScrollRectTest, TheCarouselSnapsToPagesAndAFlickTurnsOne) {
    scroll_->vertical = false;
    scroll_->horizontal = true;
    // The content gets no width and the pages are 1x1, so the spacing of 400 checked below, the
    // view's width, has to come from the carousel.
    content_->sizeDelta = {0, 0};
    for (int i = 0; i < 3; ++i)
        test::MakeImage(content_->gameObject(), "page", {0, 0}, {0, 0}, {1, 1});
    auto* carousel = scroll_->gameObject().AddComponent<Carousel>();
    int announced = -1;
    carousel->onPageChanged.AddListener([&](int page) { announced = page; });
    engine_->RunFrame(1.0f / 60);

    struct Case {
        const char* name;
        float dx;
        int steps;
        int page;
    };
    // Each case starts on the page where the one before ended. The first two cover the same 120,
    // but at 3 a frame against 60, so only speed separates them. The long drag goes from about
    // -400 to -660, which is nearer to page 2 at -800.
    const Case cases[] = {
        {"a slow short drag settles back", -120.0f, 40, 0},
        {"a flick turns a page", -120.0f, 2, 1},
        {"a long slow drag lands on the nearest", -260.0f, 60, 2},
        {"past the last page it stays", -200.0f, 2, 2},
        {"a flick back", 150.0f, 2, 1},
    };
    for (const Case& c : cases) {
        finger_.Swipe(kCentre, kCentre + glm::vec2(c.dx, 0), c.steps);
        // Gives the snap time to finish, since the position must match the page to within 0.01.
        engine_.Frames(40);
        EXPECT_EQ(carousel->currentPage(), c.page) << c.name;
        EXPECT_NEAR(content_->anchoredPosition.x, -400.0f * c.page, 0.01f) << c.name;
    }
    // The last announcement is for the flick back from page 2 to page 1.
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace cadence
