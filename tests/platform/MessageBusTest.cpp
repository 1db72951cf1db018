/*
 * Checks who hears a message and when: immediate sends, changes to the listener list during
 * delivery, the optional boolean payload, removal by owner and delayed sends. Listeners append to
 * heard_, so its contents show both who was called and in which order. Delays advance with the
 * engine's frames, so those tests step time themselves instead of waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/Time.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class MessageBusTest : public ::testing::Test {
protected:
    MessageBus& bus() { return engine_->bus(); }
    test::TestEngine engine_;
    std::vector<std::string> heard_;
};

TEST_F(MessageBusTest, DeliversToThoseRegisteredWhenSent) {
    // Captured by reference and filled in below, after the first listener is added. It holds a
    // valid id by the time a send runs that listener.
    ListenerId second;
    bus().AddListener("ChangeColor", [&](auto) {
        heard_.push_back("first");
        // Added during delivery: hears only later sends. Removed: skipped at once.
        bus().AddListener("ChangeColor", [&](auto) { heard_.push_back("late"); });
        bus().RemoveListener(second);
    });
    second = bus().AddListener("ChangeColor", [&](auto) { heard_.push_back("second"); });
    bus().AddListener("Other", [&](auto) { heard_.push_back("other"); });
    bus().Send("ChangeColor");
    EXPECT_EQ(heard_, (std::vector<std::string>{"first"}));
    heard_.clear();
    bus().Send("ChangeColor");
    // The first listener runs again, so it adds one more late listener, which this send skips, and
    // repeats the removal of an id that is already gone, which changes nothing.
    EXPECT_EQ(heard_, (std::vector<std::string>{"first", "late"}));
}

TEST_F(MessageBusTest, CarriesTheBooleanPayload) {
    std::vector<std::optional<bool>> got;
    bus().AddListener("InputIsEnable", [&](std::optional<bool> v) { got.push_back(v); });
    bus().Send("InputIsEnable", false);
    bus().Send("InputIsEnable", true);
    bus().Send("InputIsEnable");
    // A send without a value arrives as nullopt, so a receiver can tell it from an explicit false.
    EXPECT_EQ(got, (std::vector<std::optional<bool>>{false, true, std::nullopt}));
}

TEST_F(MessageBusTest, ListenersGoWithTheirOwner) {
    GameObject* item = GameObject::Create("SongItem");
    GameObject* other = GameObject::Create("Other");
    bus().AddListener(
        "SongItemRefresh", [&](auto) { heard_.push_back("item"); }, item);
    bus().AddListener(
        "SongItemRefresh", [&](auto) { heard_.push_back("item2"); }, item);
    bus().AddListener(
        "SongItemRefresh", [&](auto) { heard_.push_back("other"); }, other);
    bus().RemoveListeners(other);
    // One call removes what the given owner registered and leaves both listeners of the other
    // owner in place.
    EXPECT_EQ(bus().listenerCount("SongItemRefresh"), 2u);
    GameObject::Destroy(item);  // silent from the request on, gone at the end of the frame
    bus().Send("SongItemRefresh");
    engine_.Frames(1);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(bus().listenerCount("SongItemRefresh"), 0u);
}

TEST_F(MessageBusTest, DelayedSendsWaitScaledTime) {
    bus().AddListener("PlayMusicBtn", [&](auto) { heard_.push_back("now"); });
    bus().SendDelayed("PlayMusicBtn", 0.3);
    // Two frames of 0.1 make 0.2 of the 0.3 seconds. The ten frames at time scale 0 add nothing,
    // and one more at normal speed completes the delay.
    engine_.Frames(2, 0.1f);
    EXPECT_TRUE(heard_.empty());
    Time::SetTimeScale(0.0f);
    engine_.Frames(10, 0.1f);
    EXPECT_TRUE(heard_.empty());
    Time::SetTimeScale(1.0f);
    engine_.Frames(1, 0.1f);
    EXPECT_EQ(heard_.size(), 1u);
    // Further frames show that a delayed send fires once and does not repeat.
    engine_.Frames(5, 0.1f);
    EXPECT_EQ(heard_.size(), 1u);
}

}  // namespace
}  // namespace cadence
