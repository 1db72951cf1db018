/*
 * Checks scene loading and the singleton component against small JSON scenes held by the fixture.
 * Loading a scene by name builds its objects, which the tests then find by name or by a
 * parent/child path. Replaced scenes and destroyed objects are checked after one more frame, since
 * removal need not be complete when the call returns. Persistent objects, the keeper and the
 * singleton, are expected to survive scene switches.
 */
#include <gtest/gtest.h>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/MonoSingleton.h"
#include "platform/SceneLoader.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class MusicPlayer : public MonoSingleton<MusicPlayer> {
public:
    // Shared by all instances and not reset, so the exact counts below rely on a single test
    // creating players.
    static inline int inits = 0;
    int plays = 0;

protected:
    void Init() override { ++inits; }
};

class SceneTest : public ::testing::Test {
protected:
    // A scene name maps to Scenes/<name>.json, so "1000" loads Scenes/1000.json. Bad.json parses
    // as JSON but names a component type that cannot be resolved.
    SceneTest()
        : engine_(test::TestEngine::ResourceFiles{
              {"Scenes/SceneMain.json",
               R"({"objects": [{"name": "UI", "children": [{"name": "SongList"}]}]})"},
              {"Scenes/1000.json",
               R"({"objects": [{"name": "EndRoad", "children": [{"name": "model"}]}, {"name": "plane"}]})"},
              {"Scenes/Bad.json",
               R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})"}}) {}
    SceneLoader& loader() { return engine_->scenes(); }
    test::TestEngine engine_;
};

TEST_F(SceneTest, SingleLoadsReplaceScenesButKeepPersistentObjects) {
    Scene* main = loader().LoadScene("SceneMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(&engine_->world().activeScene(), main);
    GameObject* keeper = GameObject::Create("Keeper");
    engine_->world().DontDestroyOnLoad(keeper);
    // A handle can be tested after its object is destroyed, where a raw pointer would dangle.
    Handle<GameObject> songList(GameObject::Find("UI/SongList"));
    ASSERT_TRUE(songList);

    Scene* game = loader().LoadScene("1000");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameObject::Find("UI/SongList"), nullptr);  // the old scene is going
    engine_.Frames(1);
    EXPECT_FALSE(songList);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("EndRoad/model"), nullptr);
    EXPECT_EQ(engine_->world().FindScene("SceneMain"), nullptr);
}

TEST_F(SceneTest, AdditiveAndAsyncLoads) {
    Scene* main = loader().LoadScene("SceneMain");
    Scene* level = loader().LoadSceneAdditive("1000");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(&engine_->world().activeScene(), main);  // additive keeps the active scene
    EXPECT_NE(GameObject::Find("UI"), nullptr);
    EXPECT_EQ(GameObject::Find("plane")->scene().name(), "1000");
    engine_->world().SetActiveScene(*level);
    // New objects go into the active scene, so after the switch this one lands in level and not in
    // main.
    EXPECT_EQ(&GameObject::Create("spawned")->scene(), level);

    auto load = loader().LoadSceneAsync("SceneMain", true);
    EXPECT_FALSE(load->isDone());
    int frames = 0;
    // The cap of 10 frames turns a load that does not finish into a failed check instead of an
    // endless loop.
    while (!load->isDone() && frames < 10) {
        engine_.Frames(1);
        ++frames;
    }
    EXPECT_TRUE(load->isDone());
    EXPECT_GE(frames, 1);
    EXPECT_EQ(load->progress(), 1.0f);
    ASSERT_NE(load->scene(), nullptr);
    EXPECT_EQ(load->scene()->name(), "SceneMain");
}

TEST_F(SceneTest, MissingAndBrokenScenesFailCleanly) {
    test::LogCapture log;
    EXPECT_EQ(loader().LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("resource not found: Scenes/Nowhere.json"));
    EXPECT_EQ(loader().LoadSceneAdditive("Bad"), nullptr);
    // The error gives the position inside the JSON: first object, first component, its type field.
    EXPECT_TRUE(log.Contains("Scenes/Bad.json: /objects/0/components/0/type"));
    engine_.Frames(1);
    // The object "x" is valid up to its bad component, so this shows that a failed load leaves no
    // half-built object to be found.
    EXPECT_EQ(GameObject::Find("x"), nullptr);
}

TEST_F(SceneTest, MonoSingletonCreatesAdoptsAndRejectsDuplicates) {
    test::LogCapture log;
    // No player exists yet, so this first call creates one on a new persistent object and runs
    // Init.
    MusicPlayer* player = MusicPlayer::Instance();
    ASSERT_NE(player, nullptr);
    // The trailing space is part of the expected name, and the log text below contains it too.
    EXPECT_EQ(player->gameObject().name(), "MusicPlayer(Singleton) ");
    EXPECT_TRUE(player->gameObject().scene().isPersistent());
    EXPECT_TRUE(
        log.Contains("[Singleton] An instance of MusicPlayer is needed in the scene, so "
                     "'MusicPlayer(Singleton) 'was created with DontDestroyOnLoad."));
    EXPECT_EQ(MusicPlayer::inits, 1);
    EXPECT_EQ(MusicPlayer::Instance(), player);

    // A second one removes itself; the first keeps working and Init does not run again.
    GameObject* extra = GameObject::Create("Extra");
    // The duplicate is reported during this call and is gone from its object a frame later, while
    // the Extra object itself stays.
    extra->AddComponent<MusicPlayer>();
    EXPECT_TRUE(
        log.Contains("Another instance of MusicPlayer is already exist! Destroying self..."));
    engine_.Frames(1);
    EXPECT_EQ(extra->GetComponent<MusicPlayer>(), nullptr);
    EXPECT_EQ(MusicPlayer::Instance(), player);
    EXPECT_EQ(MusicPlayer::inits, 1);

    // Scene switches keep it.
    loader().LoadScene("1000");
    engine_.Frames(1);
    EXPECT_EQ(MusicPlayer::Instance(), player);
    // Persistence protects against scene loads, not against an explicit Destroy. HasInstance is
    // asked afterwards because Instance would create a new player when none exists.
    GameObject::Destroy(&player->gameObject());
    engine_.Frames(1);
    EXPECT_FALSE(MusicPlayer::HasInstance());
}

}  // namespace
}  // namespace cadence
