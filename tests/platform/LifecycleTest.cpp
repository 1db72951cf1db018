/*
 * Drives small object trees through spawning, frames, activation, destruction, pooling and
 * reparenting, and compares the hooks that ran with an exact expected order. Recorder components
 * append to one global journal, and the fixture's Take empties it, so an expectation covers just
 * what happened since the previous Take. Listener instead counts bus messages, routine steps and
 * tween callbacks, which shows whether work begun in one pooled life leaks into the next. The
 * trees come from two JSON templates handed to the test engine, and their component types must be
 * registered before the first spawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/ObjectPool.h"
#include "platform/RoutineRunner.h"
#include "platform/Templates.h"
#include "platform/Tweens.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Global because the Recorders are built from templates by type name, which leaves a test no
// chance to hand them a place to write.
std::vector<std::string> g_journal;

// Writes "<object>.<Hook>" for every hook it receives; optional actions run inside hooks.
class Recorder : public Component {
public:
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onEnable;

protected:
    void Init() override { Note("Init"); }
    void OnEnable() override {
        Note("OnEnable");
        // Runs after the note, so whatever the action causes lands in the journal behind this
        // hook's own entry.
        if (onEnable) onEnable(*this);
    }
    void Start() override { Note("Start"); }
    void Update(float) override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { g_journal.push_back(gameObject().name() + "." + hook); }
};

// Listens from OnEnable and, once per life, starts a routine, a tween and a delayed send.
class Listener : public Component {
public:
    int heard = 0;
    int routineSteps = 0;
    int counted = 0;

protected:
    void OnEnable() override {
        // Passing this as owner ties the listener to the component. The next life registers again
        // from here, so a leftover registration would make one Ping count twice.
        MessageBus::Current().AddListener(
            "Ping", [this](auto) { ++heard; }, this);
    }
    void Start() override {
        RoutineRunner::Current().Start(Tick(), this);
        // Ten seconds is long enough that the tween is still running when the pooling test counts
        // live tweens at its end.
        Tweens::Current().Count(this, 0, 100, 10.0f, [this](float) { ++counted; });
        MessageBus::Current().SendDelayed("Ping", 0.5, std::nullopt, this);
    }

private:
    // Loops without an exit, so it stops just when the runner drops it. The step is counted before
    // the wait, hence one count per resume.
    Routine Tick() {
        for (;;) {
            ++routineSteps;
            co_await NextFrame{};
        }
    }
};

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    // Nest is P with children C (which holds G) and Off, which starts inactive. Ear carries a
    // Listener, an inactive Light and a Body whose Recorder is disabled, so that a test can flip
    // both and see them put back.
    LifecycleTest()
        : engine_(test::TestEngine::ResourceFiles{
              {"Nest.json", R"({"name": "P", "components": [{"type": "Recorder"}],
                      "children": [
                        {"name": "C", "components": [{"type": "Recorder"}],
                         "children": [{"name": "G", "components": [{"type": "Recorder"}]}]},
                        {"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})"},
              {"Ear.json", R"({"name": "Ear", "components": [{"type": "Listener"}],
                      "children": [{"name": "Light", "active": false},
                                   {"name": "Body",
                                    "components": [{"type": "Recorder", "enabled": false}]}]})"}}) {
        ComponentRegistry::Register<Recorder>("Recorder");
        ComponentRegistry::Register<Listener>("Listener");
        // The journal outlives a test, so entries left by an earlier one in the same process are
        // dropped here.
        g_journal.clear();
    }
    Journal Take() { return std::exchange(g_journal, {}); }
    GameObject* Spawn() { return Templates::Instantiate("Nest"); }

    test::TestEngine engine_;
};

TEST_F(LifecycleTest, HooksRunInTreeOrderAcrossTheFirstFrames) {
    Spawn();
    // Init reaches the whole tree, inactive Off included, before the first OnEnable. OnEnable then
    // skips Off. Both go parent first.
    EXPECT_EQ(Take(), (Journal{"P.Init", "C.Init", "G.Init", "Off.Init", "P.OnEnable", "C.OnEnable",
                               "G.OnEnable"}));
    engine_.Frames(1);
    // Each phase finishes for the whole tree before the next begins: three Starts, three Updates,
    // then three LateUpdates.
    EXPECT_EQ(Take(), (Journal{"P.Start", "C.Start", "G.Start", "P.Update", "C.Update", "G.Update",
                               "P.LateUpdate", "C.LateUpdate", "G.LateUpdate"}));
    engine_.Frames(1);
    EXPECT_EQ(Take(), (Journal{"P.Update", "C.Update", "G.Update", "P.LateUpdate", "C.LateUpdate",
                               "G.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationWalksOnlyTheActiveSubtree) {
    GameObject* p = Spawn();
    engine_.Frames(1);
    Take();
    struct Case {
        std::function<void()> act;
        Journal expected;
    };
    GameObject* c = p->FindChild("C");
    GameObject* off = p->FindChild("Off");
    // The steps build on one another, so their order matters. Off's own flag is set in the second
    // step while P is inactive and yields nothing; the third step then reaches Off as well, last
    // in tree order.
    const std::vector<Case> cases = {
        {[&] { p->SetActive(false); }, {"P.OnDisable", "C.OnDisable", "G.OnDisable"}},
        {[&] { off->SetActive(true); }, {}},  // parent still inactive
        {[&] { p->SetActive(true); }, {"P.OnEnable", "C.OnEnable", "G.OnEnable", "Off.OnEnable"}},
        {[&] { c->SetActive(false); }, {"C.OnDisable", "G.OnDisable"}},
        {[&] { c->SetActive(false); }, {}},  // no change, no hooks
        {[&] { c->GetComponent<Recorder>()->SetEnabled(false); }, {}},
        {[&] { c->SetActive(true); }, {"G.OnEnable"}},  // C's component stays disabled
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].act();
        // Take also empties the journal, so a step that expects {} proves that it ran no hook
        // itself.
        EXPECT_EQ(Take(), cases[i].expected) << "case " << i;
    }
    // Off was enabled for the first time above: it starts on the next frame, once.
    engine_.Frames(1);
    const Journal frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Off.Start"), 1);
    // P was switched off and on again above, which brings a new OnEnable but no second Start
    // within the same life.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "P.Start"), 0);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    GameObject* p = Spawn();
    GameObject* g = p->FindDescendant("G");
    // The action runs again in the second frame, when G is gone. A handle notices that, whereas a
    // captured raw pointer would still hold the old address.
    Handle<GameObject> gHandle(g);
    p->GetComponent<Recorder>()->onUpdate = [gHandle](Recorder&) {
        GameObject::Destroy(gHandle.Get());
    };
    engine_.Frames(1);
    const Journal frame = Take();
    // G still updates in the frame it was destroyed in, then goes at the end.
    const Journal tail(frame.end() - 2, frame.end());
    EXPECT_EQ(tail, (Journal{"G.OnDisable", "G.OnDestroy"}));
    EXPECT_NE(std::find(frame.begin(), frame.end(), "G.LateUpdate"), frame.end());
    EXPECT_FALSE(gHandle);
    EXPECT_EQ(p->FindChild("C/G"), nullptr);
    engine_.Frames(1);
    // Entries read "<object>.<Hook>", so the first two characters are enough to recognise G.
    for (const auto& entry : Take())
        EXPECT_NE(entry.substr(0, 2), "G.");
}

TEST_F(LifecycleTest, DestroyingAParentRunsEveryHookOnceAndKillsHandles) {
    GameObject* p = Spawn();
    Handle<GameObject> child(p->FindChild("C"));
    engine_.Frames(1);
    Take();
    GameObject::Destroy(p);
    GameObject::Destroy(p->FindChild("C"));  // already going with its parent
    EXPECT_TRUE(child);                      // until the end of the frame
    engine_.Frames(1);
    const Journal frame = Take();
    // Seven entries: OnDisable for the three active objects, then OnDestroy for all four. Off was
    // not enabled, so it has no OnDisable, and no OnDestroy comes before the last OnDisable.
    const Journal tail(frame.end() - 7, frame.end());
    EXPECT_EQ(tail, (Journal{"P.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnDestroy",
                             "C.OnDestroy", "G.OnDestroy", "Off.OnDestroy"}));
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, EveryPooledLifeRunsEnableAndStartAndRecycleRunsDisable) {
    ObjectPool& pool = engine_->pool();
    GameObject* holder = GameObject::Create("Road");
    GameObject* first = pool.Spawn("Nest", holder);
    Handle<GameObject> old(first);
    // A component handle is held as well, because ending a life has to invalidate handles to
    // components and not just to objects.
    Handle<Component> oldComponent(first->GetComponent<Recorder>());
    EXPECT_EQ(first->parent(), holder);
    engine_.Frames(1);
    Take();
    pool.Recycle(first);
    // No frame has run since Recycle, so the disable hooks ran inside the call. OnDestroy is
    // absent because the object is kept for reuse.
    EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable", "G.OnDisable"}));
    // The life is over as soon as the object is parked: its handles no longer reach it.
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldComponent);
    pool.Recycle(first);  // parked already: no second entry in the pool
    EXPECT_EQ(pool.idleCount("Nest"), 1u);
    engine_.Frames(1);
    EXPECT_EQ(Take(), Journal{});  // parked: no hooks at all
    GameObject* again = pool.Spawn("Nest", holder);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    // The same object comes back without Init, which belongs to construction. Enable runs at once
    // and Start waits for the next frame, as in a first life.
    EXPECT_EQ(Take(), (Journal{"P.OnEnable", "C.OnEnable", "G.OnEnable"}));
    EXPECT_EQ(Handle<GameObject>(again).Get(), again);
    engine_.Frames(1);
    const Journal frame = Take();
    EXPECT_EQ(Journal(frame.begin(), frame.begin() + 3),
              (Journal{"P.Start", "C.Start", "G.Start"}));
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "P.Init"), 0);
}

TEST_F(LifecycleTest, NothingOfAPreviousLifeReachesAParkedOrRespawnedObject) {
    ObjectPool& pool = engine_->pool();
    MessageBus& bus = engine_->bus();
    GameObject* ear = pool.Spawn("Ear", nullptr);
    // This raw pointer is used across both lives, which works because the pool hands back the same
    // object, as checked at the second Spawn.
    auto* listener = ear->GetComponent<Listener>();
    // Three departures from the template: scale, Light's active flag and the enabled flag of
    // Body's Recorder. The second life must show none of them.
    ear->transform().SetLocalScale(glm::vec3(0.5f));
    ear->FindChild("Light")->SetActive(true);
    ear->FindChild("Body")->GetComponent<Recorder>()->SetEnabled(true);
    engine_.Frames(2);
    bus.Send("Ping");
    EXPECT_EQ(listener->heard, 1);
    // The counters keep their values between lives, so later checks compare with these baselines
    // instead of zero.
    const int stepsBefore = listener->routineSteps;
    const int countedBefore = listener->counted;

    pool.Recycle(ear);
    bus.Send("Ping");
    engine_.Frames(60);  // past the delayed send of the first life
    EXPECT_EQ(listener->heard, 1) << "heard while parked";
    EXPECT_EQ(listener->routineSteps, stepsBefore) << "routine ran while parked";
    EXPECT_EQ(listener->counted, countedBefore) << "tween ran while parked";

    // The second life starts as the template built it and registers everything anew.
    EXPECT_EQ(pool.Spawn("Ear", nullptr), ear);
    EXPECT_EQ(ear->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(ear->FindChild("Light")->activeSelf());
    EXPECT_FALSE(ear->FindChild("Body")->GetComponent<Recorder>()->enabled());
    // Zeroed by hand so that the next count covers sends of the second life alone: one direct
    // Ping, then the delayed one makes two.
    listener->heard = 0;
    engine_.Frames(1);
    bus.Send("Ping");
    EXPECT_EQ(listener->heard, 1) << "one listener of this life, none of the last";
    EXPECT_GT(listener->routineSteps, stepsBefore);
    EXPECT_GT(listener->counted, countedBefore);
    engine_.Frames(30);  // this life's own delayed send arrives
    EXPECT_EQ(listener->heard, 2);
    // OnEnable and Start have both run twice by now, so a count of one shows that the first life's
    // registrations are gone.
    EXPECT_EQ(bus.listenerCount("Ping"), 1u);
    EXPECT_EQ(engine_->routines().count(), 1u);
    EXPECT_EQ(engine_->tweens().count(), 1u);
}

TEST_F(LifecycleTest, SpawnUnderAParentThatIsWalkingItsChildrenIsRefused) {
    ObjectPool& pool = engine_->pool();
    // Parking an instance first lets the test see that a refused spawn takes nothing out of the
    // pool.
    GameObject* parked = pool.Spawn("Nest", nullptr);
    pool.Recycle(parked);
    GameObject* root = GameObject::Create("R");
    GameObject* a = GameObject::Create("A", root);
    // With the root inactive, adding the Recorder does not fire OnEnable yet, so the action is in
    // place before SetActive(true) starts the walk.
    root->SetActive(false);
    // Starts out non-null, so the nullptr seen later must have come from the refused spawn.
    GameObject* spawned = parked;
    a->AddComponent<Recorder>()->onEnable = [&](Recorder&) { spawned = pool.Spawn("Nest", root); };
    test::LogCapture log;
    root->SetActive(true);
    EXPECT_EQ(spawned, nullptr);
    EXPECT_TRUE(log.Contains("cannot spawn Nest under R"));
    EXPECT_EQ(pool.idleCount("Nest"), 1u);
    EXPECT_EQ(pool.Spawn("Nest", root), parked);  // fine once the walk is over
}

TEST_F(LifecycleTest, TreeEditsDuringAWalkAreCaught) {
    GameObject* root = GameObject::Create("R");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    root->SetActive(false);
    // A's OnEnable tries to move its sibling B away while R walks its children, and adds a
    // child of its own; the move is refused, the new child is enabled exactly once.
    auto* rec = a->AddComponent<Recorder>();
    rec->onEnable = [&](Recorder&) {
        EXPECT_FALSE(b->SetParent(elsewhere));
        EXPECT_FALSE(elsewhere->SetParent(root));  // nor may another join the walked list
        GameObject::Create("New", a)->AddComponent<Recorder>();
    };
    b->AddComponent<Recorder>();
    // Discards whatever adding the two Recorders wrote, leaving just the walk to be compared.
    Take();
    test::LogCapture log;
    root->SetActive(true);
    // New is enabled at the moment its component is added, inside A's hook, and the walk that goes
    // on into A's children does not enable it again.
    EXPECT_EQ(Take(), (Journal{"A.OnEnable", "New.Init", "New.OnEnable", "B.OnEnable"}));
    EXPECT_TRUE(log.Contains("cannot leave its parent"));
    EXPECT_TRUE(log.Contains("Elsewhere cannot join R while its children are being walked"));
    EXPECT_EQ(b->parent(), root);
    EXPECT_EQ(elsewhere->parent(), nullptr);
}

TEST_F(LifecycleTest, ReparentingMovesWorldTransformAndRefusesCycles) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({10, 0, 0});
    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition({1, 2, 3});
    ASSERT_TRUE(b->SetParent(a, true));
    // Passing true keeps the world position, so the local one becomes (1,2,3) - (10,0,0) =
    // (-9,2,3). Small whole numbers are exact in float, which allows a plain comparison.
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(-9, 2, 3));
    EXPECT_EQ(b->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(GameObject::Find("A/B"), b);
    test::LogCapture log;
    // B already hangs under A, so accepting this would close the parent chain into a loop.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_TRUE(log.Contains("own descendant"));
}

}  // namespace
}  // namespace cadence
