#include "gameplay/round/UpdateActionList.h"

#include <gtest/gtest.h>

#include <string>

namespace cadence {
namespace {

// Handlers change the list while it runs, as long items do when they start and stop riding.
TEST(UpdateActionListTest, ChangesDuringACallTakeEffectSafely) {
    UpdateActionList list;
    std::string calls;
    std::uint64_t second = 0;
    std::uint64_t self = 0;
    list.Add([&](float) {
        calls += 'a';
        list.Remove(second);                     // later in this call: skipped
        list.Add([&](float) { calls += 'n'; });  // starts with the next call
    });
    second = list.Add([&](float) { calls += 'b'; });
    self = list.Add([&](float dt) {
        calls += dt == 0.5f ? 's' : '?';
        list.Remove(self);  // removing itself while running
    });
    list.Invoke(0.5f);
    EXPECT_EQ(calls, "as");
    EXPECT_EQ(list.size(), 2u);

    calls.clear();
    list.Invoke(0.5f);
    EXPECT_EQ(calls, "an");
    list.Remove(12345);  // an unknown id changes nothing
    EXPECT_EQ(list.size(), 3u);
}

}  // namespace
}  // namespace cadence
