/*
 * Checks how handles stored in component fields behave when pooled objects are recycled and
 * spawned again. Recycling ends a life and invalidates handles to the object, yet an instance's
 * own fields must go on reaching its own parts. The tests cover one instance over several lives,
 * two instances pointing into each other, and an instance nested inside another. They rely on the
 * pool returning the very object that was parked, which they assert at each respawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Names objects the way a screen names its widgets: through fields its template fills.
class Pointer : public Component {
public:
    Handle<GameObject> target;
    std::vector<Handle<GameObject>> targets;
};

class PoolHandleFieldTest : public ::testing::Test {
protected:
    // Paths in the templates are relative to the object that carries the component, and "." names
    // that object itself.
    PoolHandleFieldTest()
        : engine_(test::TestEngine::ResourceFiles{
              {"Screen.json", R"({"name": "Screen",
                  "components": [{"type": "Pointer", "target": "Panel/Label",
                                  "targets": ["Panel", "."]}],
                  "children": [{"name": "Panel", "children": [{"name": "Label"}]}]})"},
              {"Row.json", R"({"name": "Row", "components": [{"type": "Pointer", "target": "Mark"}],
                  "children": [{"name": "Mark", "active": false}]})"}}) {
        // Binds the JSON names to the members, which is how the paths become handles. It must
        // happen before the first spawn.
        ComponentRegistry::Register<Pointer>("Pointer")
            .Field("target", &Pointer::target)
            .Field("targets", &Pointer::targets);
    }

    GameObject* Spawn(const char* name, GameObject* parent = nullptr) {
        return engine_->pool().Spawn(name, parent);
    }
    void Recycle(GameObject* object) { engine_->pool().Recycle(object); }

    test::TestEngine engine_;
};

TEST_F(PoolHandleFieldTest, AnInstanceReachesItsOwnObjectsInEveryLife) {
    GameObject* screen = Spawn("Screen");
    // The first round checks the handles as the template filled them, the later ones after a
    // recycle and a respawn.
    for (int life = 0; life < 3; ++life) {
        SCOPED_TRACE(life);
        auto* pointer = screen->GetComponent<Pointer>();
        EXPECT_EQ(pointer->target.Get(), screen->FindChild("Panel/Label"));
        ASSERT_EQ(pointer->targets.size(), 2u);
        EXPECT_EQ(pointer->targets[0].Get(), screen->FindChild("Panel"));
        EXPECT_EQ(pointer->targets[1].Get(), screen);
        engine_.Frames(1);
        Recycle(screen);
        ASSERT_EQ(Spawn("Screen"), screen);
    }
}

TEST_F(PoolHandleFieldTest, OnlyHandlesWithinTheInstanceFollowItIntoTheNextLife) {
    GameObject* a = Spawn("Screen");
    GameObject* b = Spawn("Screen");
    GameObject* outside = GameObject::Create("Outside");
    auto* fromA = a->GetComponent<Pointer>();
    fromA->target = b->FindChild("Panel/Label");  // a field of another instance
    // One handle leads out of the instance and one stays inside it, so a single recycle shows how
    // both are treated.
    fromA->targets = {outside, a->FindChild("Panel")};
    Handle<GameObject> held(b->FindChild("Panel"));

    Recycle(b);
    EXPECT_FALSE(fromA->target) << "another instance's field reaches into the next life";
    EXPECT_FALSE(held);
    // The same object comes back, perhaps at once, but handles taken in its previous life must
    // stay dead although the address is the same.
    EXPECT_EQ(Spawn("Screen"), b);
    EXPECT_FALSE(fromA->target);
    EXPECT_FALSE(held);

    Recycle(a);
    // Recycling A ended neither of these: Outside is still alive, and the Panel belongs to A
    // itself. The fields also keep the values assigned above.
    EXPECT_EQ(fromA->targets[0].Get(), outside);
    EXPECT_EQ(fromA->targets[1].Get(), a->FindChild("Panel"));
}

// A row spawned inside a screen rides along when the screen's life ends; it must still reach
// its own objects, and be put back as its template built it when it is recycled itself.
TEST_F(PoolHandleFieldTest, AnInstanceNestedInAnotherKeepsItsReferencesAndItsTemplateState) {
    GameObject* screen = Spawn("Screen");
    GameObject* row = Spawn("Row", screen->FindChild("Panel"));
    // Departs from the Row template, so the check after the row's own recycle can tell whether it
    // was restored.
    row->FindChild("Mark")->SetActive(true);
    Recycle(screen);
    ASSERT_EQ(Spawn("Screen"), screen);
    // The row stayed under the Panel while the screen was parked, and its field still reaches its
    // Mark although the row was not recycled itself.
    EXPECT_EQ(row->GetComponent<Pointer>()->target.Get(), row->FindChild("Mark"));

    Recycle(row);
    ASSERT_EQ(Spawn("Row"), row);
    EXPECT_FALSE(row->FindChild("Mark")->activeSelf());
    EXPECT_EQ(row->GetComponent<Pointer>()->target.Get(), row->FindChild("Mark"));
}

}  // namespace
}  // namespace cadence
