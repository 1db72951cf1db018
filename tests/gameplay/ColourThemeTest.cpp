#include <gtest/gtest.h>

#include "gameplay/colour/ChangColor.h"
#include "gameplay/colour/ChangColorShare.h"
#include "gameplay/colour/ColorEffectRun.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/MessageBus.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;

class ColourThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world_.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
        world_.Frames(30);  // the theme drawn at loading has been applied
    }

    static std::size_t Theme() {
        return static_cast<std::size_t>(ColorMgr::Instance()->ColorIndex);
    }

    test::GameplayWorld world_;
};

// The floor's own material fades on a theme change; the road's shared material changes at
// once; "ChangeColorInit" applies the theme without a fade.
TEST_F(ColourThemeTest, MaterialsFollowTheThemeFadingOrAtOnce) {
    GameObject* plane = SceneObjMgr::Instance()->Plane.Get();
    auto* floor = plane->GetComponent<ChangColor>();
    const auto floorMaterial = plane->GetComponent<MeshRenderer>()->material(0);
    GameObject* road = GameObject::Find("RoadTint");
    auto* tint = road->GetComponent<ChangColorShare>();
    const auto roadMaterial = road->GetComponent<MeshRenderer>()->sharedMaterial(0);
    ASSERT_EQ(roadMaterial->GetColor("_EmissionColor"), tint->colors[Theme()]);

    ColorMgr::Instance()->RefreshColorIndex();
    EXPECT_EQ(floor->index, static_cast<int>(Theme()));
    // Every road the player can choose follows the theme, not only the first.
    const auto* roads = road->GetComponent<MeshRenderer>();
    ASSERT_EQ(roads->materials.size(), 7u);
    for (std::size_t i = 0; i < roads->materials.size(); ++i)
        EXPECT_EQ(roads->sharedMaterial(i)->GetColor("_EmissionColor"), tint->colors[Theme()])
            << roads->materials[i];
    EXPECT_NE(floorMaterial->GetColor("_Color"), floor->colors[Theme()]);
    world_.Frames(20);  // 0.3 s of fade
    EXPECT_EQ(floorMaterial->GetColor("_Color"), floor->colors[Theme()]);

    // Applied at once in the middle of a fade, and the fade does not come back over it.
    ColorMgr::Instance()->RefreshColorIndex();
    world_.Frames(3);
    ColorMgr::Instance()->ColorIndex = static_cast<int>((Theme() + 1) % 3);
    MessageBus::Current().Send("ChangeColorInit");
    EXPECT_EQ(floorMaterial->GetColor("_Color"), floor->colors[Theme()]);
    EXPECT_EQ(roadMaterial->GetColor("_EmissionColor"), tint->colors[Theme()]);
    world_.Frames(20);
    EXPECT_EQ(floorMaterial->GetColor("_Color"), floor->colors[Theme()]);
}

// A colour table or material that does not fit the theme is reported and changes nothing.
TEST_F(ColourThemeTest, MismatchedTablesAreLoggedAndLeaveTheMaterial) {
    test::LogCapture log;
    GameObject* holder = GameObject::Create("Lamp");
    holder->AddComponent<MeshRenderer>()->materials = {"Floor_1000"};
    auto* share = holder->AddComponent<ChangColorShare>();
    share->renderer = holder;
    share->propertyName = "_Color";
    share->matIndex = 3;
    share->colors = {glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    auto* own = holder->AddComponent<ChangColor>();
    own->propertyName = "_Color";
    own->isSetShareMaterials = true;
    own->material = "Floor_1000";
    const glm::vec4 before =
        holder->GetComponent<MeshRenderer>()->sharedMaterial(0)->GetColor("_Color");
    world_.Frames(1);
    EXPECT_TRUE(log.Contains("matIndex : 3-- ColorIndex:" + std::to_string(Theme())));
    EXPECT_TRUE(log.Contains("Errror Color :Lamp"));
    EXPECT_EQ(holder->GetComponent<MeshRenderer>()->sharedMaterial(0)->GetColor("_Color"), before);
}

// The transition effects skip the loading's theme and run on changes during play: the sweep
// runs from its rest to 120 ahead of the floor in 1.5 s and comes back.
TEST_F(ColourThemeTest, TransitionEffectsRunOnlyDuringPlay) {
    GameObject* sweep = GameObject::Find("plane/ThemeSweep");
    auto* run = sweep->GetComponent<ColorEffectRun>();
    GameObject* flash = GameObject::Find("ThemeFlash");
    const glm::vec3 start(0.0f, 0.65f, -2.0f);
    EXPECT_FLOAT_EQ(run->movetime, 1.5f);
    EXPECT_EQ(sweep->transform().localPosition(), start);
    EXPECT_FALSE(run->effect->activeSelf());
    EXPECT_FALSE(flash->activeSelf());

    world_.Start();
    ColorMgr::Instance()->RefreshColorIndex();
    EXPECT_TRUE(run->effect->activeSelf());
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->FindChild("flash")->GetComponent<Animator>()->lastTrigger(), "Run");
    world_.Frames(45);
    const glm::vec3 midway = sweep->transform().localPosition();
    EXPECT_GT(midway.z, 0.0f);
    EXPECT_LT(midway.z, 120.0f);
    EXPECT_FLOAT_EQ(midway.x, start.x);
    EXPECT_FLOAT_EQ(midway.y, start.y);
    world_.Frames(47);
    EXPECT_EQ(sweep->transform().localPosition(), start);
}

}  // namespace
}  // namespace cadence
