/*
 * Checks two kinds of effect helper on small hand-built objects: one that keeps a copy of a prefab
 * while it is enabled, and two that start and stop the particle systems among their children. The
 * clone test prepares its component on an inactive holder and then activates it. The particle test
 * gives one holder both controls, so their different reach shows on the same two children.
 */
#include <gtest/gtest.h>

#include "gameplay/effects/ActiveClone.h"
#include "gameplay/effects/EffectPlay.h"
#include "gameplay/effects/ParticleControl.h"
#include "platform/GameObject.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

// A parked holder, so that fields are set before the component is first enabled.
template <class T>
T* AddParked(GameObject& holder) {
    holder.SetActive(false);
    return holder.AddComponent<T>();
}

TEST(EffectComponentTest, ActiveCloneKeepsACopyWhileEnabled) {
    test::GameplayWorld world;
    struct Case {
        bool isSetParent;
        bool isSetParentPos;
    };
    for (const Case& c : {Case{true, true}, {true, false}, {false, true}}) {
        GameObject* holder = GameObject::Create("Holder");
        holder->transform().SetPosition({1.0f, 2.0f, 3.0f});
        holder->transform().SetLocalScale(glm::vec3(2.0f));
        auto* clone = AddParked<ActiveClone>(*holder);
        clone->obj = "Game/Effect/箭头";
        clone->isSetParent = c.isSetParent;
        clone->isSetParentPos = c.isSetParentPos;
        // Activation enables the component, which makes its copy at once: the checks below run
        // without a frame in between.
        holder->SetActive(true);
        const std::string at = std::to_string(c.isSetParent) + std::to_string(c.isSetParentPos);

        GameObject* copy = c.isSetParent ? holder->FindChild("箭头") : GameObject::Find("箭头");
        ASSERT_NE(copy, nullptr) << at;
        EXPECT_EQ(copy->parent(), c.isSetParent ? holder : nullptr) << at;
        if (c.isSetParent) {
            EXPECT_EQ(copy->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f)) << at;
            // The holder is scaled by 2, so a local scale of 1 means that the copy takes on the
            // holder's size and is not shrunk to make up for it.
            if (!c.isSetParentPos) {
                EXPECT_EQ(copy->transform().localScale(), glm::vec3(1.0f)) << at;
            }
        }
        // Disabling removes the copy, but a destroyed object goes away with the next frame, so one
        // is run before looking for it.
        clone->SetEnabled(false);
        world.Frames(1);
        EXPECT_EQ(c.isSetParent ? holder->FindChild("箭头") : GameObject::Find("箭头"), nullptr)
            << at;
        // The next case looks its copy up by name, so this holder must be gone before then.
        GameObject::Destroy(holder);
        world.Frames(1);
    }
}

// The HUD's effect restarts its shown particles from clear; the plain control drives the
// hidden ones too.
TEST(EffectComponentTest, ParticleControlsDriveTheirChildren) {
    test::GameplayWorld world;
    GameObject* holder = GameObject::Create("Burst");
    GameObject* shown = GameObject::Create("shown", holder);
    GameObject* hidden = GameObject::Create("hidden", holder);
    hidden->SetActive(false);
    auto* a = shown->AddComponent<ParticleSystem>();
    auto* b = hidden->AddComponent<ParticleSystem>();
    // Stopped first, so that isPlaying() below can be put down to hud->Play().
    a->Stop();
    auto* hud = holder->AddComponent<EffectPlay>();
    auto* all = holder->AddComponent<ParticleControl>();

    hud->Play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->clearCount(), 1);
    EXPECT_FALSE(b->isPlaying());
    // Reaches the child on the inactive object as well, and does not clear: the count for the
    // shown one stays at 1.
    all->Play();
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(a->clearCount(), 1);
    // Stops the shown child and leaves the hidden one running, which then needs all->Stop().
    hud->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    all->Stop();
    EXPECT_FALSE(b->isPlaying());
}

}  // namespace
}  // namespace cadence
