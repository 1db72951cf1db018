/*
 * Builds levels in a simulated world from small charts and checks what the level scene makes of
 * them: loading steps, failed loads, effect templates, items, the end road, colour themes, scenery
 * and the camera's view before play. Whatever a build depends on, such as the recording screens, a
 * song source or a scene outfit, is put in place after the GameplayWorld is made and before
 * BuildLevel runs. The results are then read from shared instances such as SceneGame, SceneObjMgr
 * and ColorMgr, with frames advanced where an effect needs time. The clip-space helpers near the
 * end serve the camera test alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/SongData.h"
#include "gameplay/colour/ChangColor.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/items/ObjItem.h"
#include "gameplay/items/ObjItemBarrier.h"
#include "gameplay/items/ObjItemColor.h"
#include "gameplay/items/ObjItemLength.h"
#include "gameplay/items/ObjItemZhongYin.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/road/ObjRoadLength.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Camera.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/IndexedFormat.h"
#include "platform/MeshData.h"
#include "platform/MeshRenderer.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;

// A node without an item gives false, since dynamic_cast passes a null pointer through. The cast
// also accepts classes derived from T, so a match says the item is at least a T.
template <class T>
bool Shows(const MusicNoteData& node) {
    return dynamic_cast<const T*>(test::ItemOf(node)) != nullptr;
}

// The loading screen's steps, in the order the level build takes them; the outcome also
// reaches the world's screens, which the world waits on.
struct LoadingScreens : IGameScreens {
    explicit LoadingScreens(test::RecordingScreens& world) : world(world) {}

    test::RecordingScreens& world;
    std::vector<std::string> steps;
    std::string tip;
    // Declared after steps and tip, so it is built once they exist and destroyed before they are.
    Registration registration{*this};

    void HideMain() override { steps.push_back("hide main"); }
    void ShowLoading() override { steps.push_back("loading"); }
    void ShowBanner() override { steps.push_back("banner"); }
    // The callback runs inside this call, so no bar animation has to play out before the build can
    // take its next step.
    void SetLoadingProgress(float progress, std::function<void()> done) override {
        steps.push_back("progress " + FormatArgument(progress));
        if (done) done();
    }
    void HideLoading() override { steps.push_back("hide loading"); }
    void ShowGameReady() override {
        steps.push_back("ready");
        world.ShowGameReady();
    }
    // Forwarded without an entry in steps; the failure test reads it from
    // world.screens.backButton.
    void ShowLoadingBackButton() override { world.ShowLoadingBackButton(); }
    void ShowTip(std::string_view key) override { tip = key; }
};

// A song whose audio or chart may fail to arrive.
struct SongSource : ISongResources {
    bool clip = true;
    bool reachable = false;
    // nullopt stands for a chart that never arrived, which differs from a chart text that has
    // arrived but holds no rows.
    std::optional<std::string> text;
    void LoadAudio(std::string_view, std::function<void(bool)> done) override { done(clip); }
    // Loading reports done even when text is unset, so a missing chart shows up only when GetNote
    // is asked for it.
    void LoadNote(std::string_view, std::function<void()> done) override { done(); }
    std::optional<std::string> GetNote(std::string_view) const override { return text; }
    bool IsInternetReachable() const override { return reachable; }
    Registration registration{*this};
};

// Runs once per kind of player with a fresh world each time, because the expected steps differ
// between the two.
TEST(LevelSceneTest, LoadingRunsItsStepsAndRecordsTheSong) {
    for (const bool firstGame : {false, true}) {
        SCOPED_TRACE(firstGame ? "first game" : "returning player");
        test::GameplayWorld world(firstGame);
        LoadingScreens screens(world.screens);
        // Reset first, so that the 3 expected below can only have been written by this build.
        DataManager::SetLastSongID(0);
        ASSERT_TRUE(world.BuildLevel(3, std::vector<Note>{{256, 1000, 0, 2}}));
        // A player who has never finished a round sees no early progress.
        std::vector<std::string> expected{"hide main", "loading", "banner"};
        if (!firstGame) expected.push_back("progress 0.3");
        // A returning player ends up with seven steps, from "hide main" through "progress 0.3" and
        // "progress 1" to "ready"; a first game has six, without the 0.3. The whole list is
        // compared, so an extra, missing or swapped step fails.
        expected.insert(expected.end(), {"progress 1", "hide loading", "ready"});
        EXPECT_EQ(screens.steps, expected);
        EXPECT_EQ(DataManager::LastSongID(), 3);
        EXPECT_EQ(DataManager::CurrentPlaySongID, 3);
        EXPECT_EQ(DataManager::mCurrentSong->Scene, 1000);
    }
}

// Each case breaks one thing only: the audio cases carry a valid chart, and the chart cases have
// working audio, so the tip or log text points to the stage that stopped the build.
TEST(LevelSceneTest, MissingAudioOrChartStopsTheBuild) {
    struct Case {
        const char* what;
        bool clip;
        // Matters only when the audio fails: it decides between the "ad_not_ready" and the
        // "network_error" tip.
        bool reachable;
        std::optional<std::string> chart;
        const char* tip;
        const char* logged;
    };
    const std::string chart = test::ChartText({{256, 1000, 0, 2}});
    const Case cases[] = {
        {"no audio, online", false, true, chart, "ad_not_ready", ""},
        {"no audio, offline", false, false, chart, "network_error", ""},
        {"no chart", true, false, std::nullopt, "",
         "(LevelScene) Note chart_1 Text Not Loaded!!!!"},
        {"a chart without rows", true, false, test::ChartText({}), "",
         "(GameScene) Note chart_1 Text Parser Error!!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameplayWorld world;
        LoadingScreens screens(world.screens);
        // Registers itself on construction, after the world; its fields must be filled before
        // BuildLevel, because LoadAudio and GetNote answer from them directly.
        SongSource source;
        source.clip = c.clip;
        source.reachable = c.reachable;
        source.text = c.chart;
        test::LogCapture log;
        EXPECT_FALSE(world.BuildLevel(1, std::string()));
        EXPECT_TRUE(world.screens.backButton);
        EXPECT_FALSE(world.screens.ready);
        EXPECT_EQ(screens.tip, c.tip);
        // Only the cases that name a log text have the log checked.
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // The build goes no further: no tile was laid.
        EXPECT_TRUE(SceneGame::Instance()->mParam.RoadLoadNoteDatas.empty());
    }
}

TEST(LevelSceneTest, EffectTemplatesByTheirOwnName) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}}));
    const SceneGame& scene = *SceneGame::Instance();
    // The bare name is the key, and the value returned is the template's full path under
    // Game/Effect/.
    for (const char* name : {"普通块特效", "落地块特效", "落地特效", "重音特效", "金币获取特效",
                             "长块角色特效", "障碍物死亡特效", "长块道路音浪", "箭头"})
        EXPECT_EQ(scene.GetPrefab(name), std::string("Game/Effect/") + name);
    test::LogCapture log;
    // The path that GetPrefab returns is not itself a key: asking with it gives an empty string
    // and a log entry.
    EXPECT_EQ(scene.GetPrefab("Game/Effect/箭头"), "");
    EXPECT_TRUE(log.Contains("GetPreab ErrorGame/Effect/箭头"));
}

// Rows give line, start and end in milliseconds, and the code that chooses the item. An end time
// matters as well: code 0 gives a plain item without one and the long item with one.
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
    // The first row, code 2, is a plain tile and the last, code 5, lands in BarrierNoteDatas. That
    // leaves five items in chart order, so items[0] is the row at 2000 ms and items[4] the row at
    // 2400 ms with code 8.
    const NoteList& items = param.ItemNoteDatas;
    EXPECT_TRUE(Shows<ObjItem>(*items[0]));
    EXPECT_TRUE(Shows<ObjItemLength>(*items[1]));  // record 5000 with an end: the long item
    EXPECT_TRUE(Shows<ObjItem>(*items[2]));
    // Code 3 shows the same class as code 0; what sets it apart is the enabled LeftRightMove on
    // its object.
    EXPECT_TRUE(test::ItemOf(*items[2])->gameObject().GetComponent<LeftRightMove>()->enabled());
    EXPECT_TRUE(Shows<ObjItemZhongYin>(*items[3]));  // record 5004
    EXPECT_TRUE(Shows<ObjItemColor>(*items[4]));
    EXPECT_TRUE(Shows<ObjItemBarrier>(*param.BarrierNoteDatas[0]));
    // The item starts at 2 s, and at 10 units of road per second that puts it at z = 20.
    EXPECT_NEAR(test::ItemOf(*items[0])->transform().position().z, 20.0f, 1e-4);
}

// A node the level builder did not make has no place among the level's objects.
TEST(LevelSceneTest, ANodeFromOutsideTheLevelIsNotShown) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}}));
    LevelObjects& shown = SceneGame::Instance()->objects();
    auto stray = std::make_shared<MusicNoteData>();
    // The same code the level's ordinary tiles use, so the refusal is due to where the node comes
    // from and not to its kind.
    stray->IsHit = 2;
    test::LogCapture log;
    EXPECT_EQ(shown.CreatRoad(*stray, true, -1, false), nullptr);
    // Nothing is returned to check here, so the lookups below have to show that neither a tile nor
    // an item was kept for the node.
    shown.CreateItem(*stray, true);
    EXPECT_EQ(shown.Road(*stray), nullptr);
    EXPECT_EQ(shown.Item(*stray), nullptr);
    EXPECT_TRUE(log.Contains("a node outside the level cannot be shown as a tile"));
    EXPECT_TRUE(log.Contains("a node outside the level cannot be shown as an item"));
}

TEST(LevelSceneTest, LastLongRoadBringsTheEndRoad) {
    test::GameplayWorld world;
    // No long note: the start road is the last long road, shown at loading.
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}, {256, 2000, 0, 2}}));
    const MusicNoteData& start = *SceneGame::Instance()->mParam.RoadLengthNoteDatas[0];
    auto* road = dynamic_cast<ObjRoadLength*>(test::RoadOf(start));
    ASSERT_NE(road, nullptr);
    // The road lasts 17 s at 10 units per second, and its end piece sits one unit beyond that, at
    // 171 in the road's own space.
    EXPECT_FLOAT_EQ(road->end->transform().localPosition().z, 17.0f * 10 + 1);
    EXPECT_FLOAT_EQ(road->start->transform().localPosition().z, -10.0f);  // guide done
    GameObject* end = SceneObjMgr::Instance()->EndRoad.Get();
    ASSERT_NE(end, nullptr);
    // The end road exists right after loading but stays hidden until its delay has run out, which
    // is what the wait below looks for.
    EXPECT_FALSE(end->activeSelf());
    // Requested with a delay of 17 - 12 = 5 s of game time, at 12 s before the road's end.
    const double requested = Time::time();
    ASSERT_TRUE(world.RunUntil([&] { return end->activeSelf(); }, 600));
    EXPECT_NEAR(Time::time() - requested, 5.0, 0.1);
    // In world space this is z = 50, which is 120 units, or 12 s of road, short of the 170 where
    // the last long road ends.
    EXPECT_FLOAT_EQ(end->transform().position().z, (17.0f - 12.0f) * 10);
}

TEST(LevelSceneTest, ColourThemeReachesTheScene) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    world.Frames(3);
    // A copy of the index, not a live view: after the refresh further down it still holds the old
    // theme.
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
    // Exactly the child whose index equals the theme is active; the others must be off.
    for (std::size_t i = 0; i < hills->childCount(); ++i)
        EXPECT_EQ(hills->child(i)->activeSelf(), static_cast<int>(i) == theme) << i;
    // Transition effects wait for play; the sweep starts once the round runs.
    GameObject* flash = GameObject::Find("ThemeFlash");
    EXPECT_FALSE(flash->activeSelf());
    world.Start();
    // Moves on to the next theme, wrapping from 2 back to 0, hence (theme + 1) % 3 below. No frame
    // runs before the checks, so the flash and the hills must switch within this call.
    ColorMgr::Instance()->RefreshColorIndex();
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(hills->child(static_cast<std::size_t>((theme + 1) % 3))->activeSelf(), true);
}

TEST(LevelSceneTest, ColourTableWithoutTheSceneKeepsItsColours) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    test::LogCapture log;
    // The debug level is global, so the old value is kept and put back after the frame; otherwise
    // later tests would run with the warning level.
    const auto level = GameDebug::DebugLevel();
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogWarning);
    GameObject* holder = GameObject::Create("Lamp");
    holder->AddComponent<MeshRenderer>()->materials = {"Floor_1000"};
    auto* lamp = holder->AddComponent<ChangColor>();
    lamp->propertyName = "_Color";
    lamp->colors = {glm::vec4(1.0f), glm::vec4(0.5f), glm::vec4(0.25f)};
    // The level runs scene 1000 and this table knows only "2000". Had that entry been taken
    // anyway, colors would shrink from three to one, which the size check would catch.
    lamp->ScenceColors = {{"2000", {glm::vec4(0.0f)}}};
    world.Frames(1);
    EXPECT_EQ(lamp->colors.size(), 3u);
    GameDebug::SetDebugLevel(level);
    EXPECT_TRUE(log.Contains("ChangColor[Lamp]上无控件[1000]"));
    // The component's own three colours are still indexed by the current theme, so the lamp is
    // coloured even though its table has no match.
    const auto theme = static_cast<std::size_t>(ColorMgr::Instance()->ColorIndex);
    EXPECT_EQ(holder->GetComponent<MeshRenderer>()->material(0)->GetColor("_Color"),
              lamp->colors[theme]);
}

// The selected scene outfit decides the scenery of the level scene; an outfit the table does
// not know gets the default scenery, every segment alike.
TEST(LevelSceneTest, SelectedSceneOutfitDressesTheScenery) {
    struct Case {
        int outfit;
        const char* scenery;
    };
    for (const Case c :
         {Case{3001, "Scene_Desert"}, Case{3003, "Scene_Space"}, Case{4242, "Scene_Default"}}) {
        test::GameplayWorld world;
        // Selected before the build, which is when the scenery for the level is put together.
        DataManager::SetSelectScene(c.outfit);
        ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
        for (const char* segment : {"Scenery/Path1", "Scenery/Path2"}) {
            GameObject* path = GameObject::Find(segment);
            ASSERT_NE(path, nullptr);
            EXPECT_NE(path->FindChild(c.scenery), nullptr) << c.outfit << " " << segment;
        }
    }
}

// Where a portrait screen shows a world point: the main camera's clip space.
glm::vec4 Clip(const glm::vec3& world) {
    const Camera* camera = Camera::Main();
    return camera->Projection(9.0f / 16.0f) * camera->View() * glm::vec4(world, 1.0f);
}

// The clip-space vertices of an object's mesh.
std::vector<glm::vec4> ClipCorners(const GameObject& object) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    MeshData mesh;
    const nlohmann::json* doc = Resources::Current().LoadJson("Meshes/" + renderer->mesh);
    if (!doc || !MeshData::FromJson(*doc, renderer->mesh, mesh)) return {};
    std::vector<glm::vec4> corners;
    for (const MeshData::Vertex& v : mesh.vertices)
        corners.push_back(Clip(object.transform().TransformPoint(v.position)));
    return corners;
}

// Compares with w instead of dividing by it: in front of the camera, y = -3 with w = 2 lies below
// the view, while y = -1 with w = 2 is inside it.
bool BelowTheView(const glm::vec4& clip) {
    return clip.y < -clip.w;
}

// Before play the camera sees neither the resting theme sweep nor the bare floor behind the
// first scenery segment: both lie below the bottom of its view, at the level's start and at
// the guide's, which lies before it. A theme change in play runs the sweep through the view.
TEST(LevelSceneTest, PreGameViewShowsNoSweepAndNoBareFloor) {
    for (const bool firstGame : {true, false}) {
        SCOPED_TRACE(firstGame ? "the guide's start" : "the level's start");
        test::GameplayWorld world(firstGame);
        DataManager::SetSelectScene(3000);  // the city, whose segments lay a ground over the floor
        ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
        world.Frames(60);
        ASSERT_NE(Camera::Main(), nullptr);
        GameObject* sweep = GameObject::Find("plane/ThemeSweep");
        GameObject* ground = GameObject::Find("Scenery/Path1/Scene_City/Ground");
        ASSERT_TRUE(sweep && ground);
        const std::vector<glm::vec4> sweepCorners = ClipCorners(*sweep);
        // Without this, an unreadable sweep mesh would let the loop below pass with nothing
        // checked.
        ASSERT_FALSE(sweepCorners.empty());
        for (const glm::vec4& corner : sweepCorners)
            EXPECT_TRUE(BelowTheView(corner));
        // The sweep needs every vertex below the view, but for the ground one is enough: it shows
        // that the near edge reaches past the bottom of the picture. An empty list gives false and
        // fails.
        EXPECT_TRUE(std::ranges::any_of(ClipCorners(*ground), BelowTheView))
            << "the ground's near edge is in view";
        // Only the returning player's round goes on into play.
        if (firstGame) continue;

        world.Start();
        ColorMgr::Instance()->RefreshColorIndex();
        world.Frames(20);
        const glm::vec4 middle = Clip(sweep->transform().position());
        // The sweep's position is in view when it lies in front of the camera (w above 0) and both
        // x and y are between -w and w. Depth is not compared.
        EXPECT_TRUE(middle.w > 0 && std::abs(middle.x) < middle.w && std::abs(middle.y) < middle.w);
    }
}

}  // namespace
}  // namespace cadence
