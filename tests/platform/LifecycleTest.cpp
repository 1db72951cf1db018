#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Templates.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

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

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest()
        : engine_(test::TestEngine::ResourceFiles{
              {"Nest.json", R"({"name": "P", "components": [{"type": "Recorder"}],
                      "children": [
                        {"name": "C", "components": [{"type": "Recorder"}],
                         "children": [{"name": "G", "components": [{"type": "Recorder"}]}]},
                        {"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})"}}) {
        ComponentRegistry::Register<Recorder>("Recorder");
        g_journal.clear();
    }
    Journal Take() { return std::exchange(g_journal, {}); }
    GameObject* Spawn() { return Templates::Instantiate("Nest"); }

    test::TestEngine engine_;
};

TEST_F(LifecycleTest, HooksRunInTreeOrderAcrossTheFirstFrames) {
    Spawn();
    EXPECT_EQ(Take(), (Journal{"P.Init", "C.Init", "G.Init", "Off.Init", "P.OnEnable", "C.OnEnable",
                               "G.OnEnable"}));
    engine_.Frames(1);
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
        EXPECT_EQ(Take(), cases[i].expected) << "case " << i;
    }
    // Off was enabled for the first time above: it starts on the next frame, once.
    engine_.Frames(1);
    const Journal frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Off.Start"), 1);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "P.Start"), 0);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    GameObject* p = Spawn();
    GameObject* g = p->FindDescendant("G");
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
    const Journal tail(frame.end() - 7, frame.end());
    EXPECT_EQ(tail, (Journal{"P.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnDestroy",
                             "C.OnDestroy", "G.OnDestroy", "Off.OnDestroy"}));
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, PoolRecyclesThroughDisableAndReusesWithoutInit) {
    ObjectPool& pool = engine_->pool();
    GameObject* holder = GameObject::Create("Road");
    GameObject* first = pool.Spawn("Nest", holder);
    Handle<GameObject> old(first);
    EXPECT_EQ(first->parent(), holder);
    engine_.Frames(1);
    Take();
    pool.Recycle(first);
    EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable", "G.OnDisable"}));
    EXPECT_EQ(pool.idleCount("Nest"), 1u);
    GameObject* again = pool.Spawn("Nest", holder);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(Take(), (Journal{"P.OnEnable", "C.OnEnable", "G.OnEnable"}));
    // A handle from the object's previous life no longer reaches it.
    EXPECT_FALSE(old);
    EXPECT_EQ(Handle<GameObject>(again).Get(), again);
    engine_.Frames(1);
    for (const auto& entry : Take())
        EXPECT_EQ(entry.find("Start"), std::string::npos);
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
        GameObject::Create("New", a)->AddComponent<Recorder>();
    };
    b->AddComponent<Recorder>();
    Take();
    test::LogCapture log;
    root->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A.OnEnable", "New.Init", "New.OnEnable", "B.OnEnable"}));
    EXPECT_TRUE(log.Contains("cannot leave its parent"));
    EXPECT_EQ(b->parent(), root);
}

TEST_F(LifecycleTest, ReparentingMovesWorldTransformAndRefusesCycles) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({10, 0, 0});
    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition({1, 2, 3});
    ASSERT_TRUE(b->SetParent(a, true));
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(-9, 2, 3));
    EXPECT_EQ(b->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(GameObject::Find("A/B"), b);
    test::LogCapture log;
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_TRUE(log.Contains("own descendant"));
}

}  // namespace
}  // namespace cadence
