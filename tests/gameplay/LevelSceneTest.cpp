#include <gtest/gtest.h>

#include "gameplay/ChangColor.h"
#include "gameplay/ColorMgr.h"
#include "gameplay/GameMgr.h"
#include "gameplay/LeftRightMove.h"
#include "gameplay/MeshRenderer.h"
#include "gameplay/ObjItem.h"
#include "gameplay/ObjItemBarrier.h"
#include "gameplay/ObjItemColor.h"
#include "gameplay/ObjItemLength.h"
#include "gameplay/ObjItemZhongYin.h"
#include "gameplay/ObjRoadLength.h"
#include "gameplay/SceneGame.h"
#include "gameplay/SceneObjMgr.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;

template <class T>
bool Shows(const MusicNoteData& node) {
    return node.itemObj && dynamic_cast<const T*>(node.itemObj.Get()) != nullptr;
}

TEST(LevelSceneTest, ItemCodesPickTheirTemplates) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2},
                                                      {256, 2000, 0, 0},
                                                      {256, 2100, 2600, 0},
                                                      {256, 2200, 0, 3},
                                                      {256, 2300, 0, 4},
                                                      {256, 2400, 0, 8},
                                                      {256, 2500, 0, 5}}));
    const IScene::SceneParam& param = SceneGame::Instance()->mParam;
    const NoteList& items = param.ItemNoteDatas;
    EXPECT_TRUE(Shows<ObjItem>(*items[0]));
    EXPECT_TRUE(Shows<ObjItemLength>(*items[1]));  // record 5000 with an end: the long item
    EXPECT_TRUE(Shows<ObjItem>(*items[2]));
    EXPECT_TRUE(items[2]->itemObj->gameObject().GetComponent<LeftRightMove>()->enabled());
    EXPECT_TRUE(Shows<ObjItemZhongYin>(*items[3]));  // record 5004
    EXPECT_TRUE(Shows<ObjItemColor>(*items[4]));
    EXPECT_TRUE(Shows<ObjItemBarrier>(*param.BarrierNoteDatas[0]));
    EXPECT_NEAR(items[0]->itemObj->transform().position().z, 20.0f, 1e-4);
}

TEST(LevelSceneTest, LastLongRoadBringsTheEndRoad) {
    test::GameplayWorld world;
    // No long note: the start road is the last long road, shown at loading.
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}, {256, 2000, 0, 2}}));
    const MusicNoteData& start = *SceneGame::Instance()->mParam.RoadLengthNoteDatas[0];
    auto* road = dynamic_cast<ObjRoadLength*>(start.roadObj.Get());
    ASSERT_NE(road, nullptr);
    EXPECT_FLOAT_EQ(road->end->transform().localPosition().z, 17.0f * 10 + 1);
    EXPECT_FLOAT_EQ(road->start->transform().localPosition().z, -10.0f);  // guide done
    GameObject* end = SceneObjMgr::Instance()->EndRoad.Get();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->activeSelf());
    // Requested with a delay of 17 - 12 = 5 s of game time, at 12 s before the road's end.
    const double requested = Time::time();
    ASSERT_TRUE(world.RunUntil([&] { return end->activeSelf(); }, 600));
    EXPECT_NEAR(Time::time() - requested, 5.0, 0.1);
    EXPECT_FLOAT_EQ(end->transform().position().z, (17.0f - 12.0f) * 10);
}

TEST(LevelSceneTest, ColourThemeReachesTheScene) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    world.Frames(3);
    const int theme = ColorMgr::Instance()->ColorIndex;
    GameObject* plane = SceneObjMgr::Instance()->Plane.Get();
    ASSERT_NE(plane, nullptr);
    auto* tint = plane->GetComponent<ChangColor>();
    ASSERT_NE(tint, nullptr);
    ASSERT_EQ(tint->colors.size(), 3u);  // the "1000" entry of its table
    world.Frames(20);                    // the load's change fades in over 0.3 s
    const auto material = plane->GetComponent<MeshRenderer>()->material(0);
    EXPECT_EQ(material->GetColor("_Color"), tint->colors[static_cast<std::size_t>(theme)]);
    // One look per theme on the scenery.
    GameObject* hills = GameObject::Find("Scenery/Path1/Hills");
    ASSERT_NE(hills, nullptr);
    for (std::size_t i = 0; i < hills->childCount(); ++i)
        EXPECT_EQ(hills->child(i)->activeSelf(), static_cast<int>(i) == theme) << i;
    // Transition effects wait for play; the sweep starts once the round runs.
    GameObject* flash = GameObject::Find("ThemeFlash");
    EXPECT_FALSE(flash->activeSelf());
    world.Start();
    ColorMgr::Instance()->RefreshColorIndex();
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(hills->child(static_cast<std::size_t>((theme + 1) % 3))->activeSelf(), true);
}

TEST(LevelSceneTest, ColourTableWithoutTheSceneKeepsItsColours) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    test::LogCapture log;
    const auto level = GameDebug::DebugLevel();
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogWarning);
    GameObject* holder = GameObject::Create("Lamp");
    holder->AddComponent<MeshRenderer>()->materials = {"Floor_1000"};
    auto* lamp = holder->AddComponent<ChangColor>();
    lamp->propertyName = "_Color";
    lamp->colors = {glm::vec4(1.0f), glm::vec4(0.5f), glm::vec4(0.25f)};
    lamp->ScenceColors = {{"2000", {glm::vec4(0.0f)}}};
    world.Frames(1);
    EXPECT_EQ(lamp->colors.size(), 3u);
    GameDebug::SetDebugLevel(level);
    EXPECT_TRUE(log.Contains("ChangColor[Lamp]上无控件[1000]"));
    const auto theme = static_cast<std::size_t>(ColorMgr::Instance()->ColorIndex);
    EXPECT_EQ(holder->GetComponent<MeshRenderer>()->material(0)->GetColor("_Color"),
              lamp->colors[theme]);
}

}  // namespace
}  // namespace cadence
