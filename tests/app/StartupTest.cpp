#include <gtest/gtest.h>

#include <cadence/BuildSettings.h>

#include "app/SceneStart.h"
#include "app/StartupCommand.h"
#include "content/AuditDataManager.h"
#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "data/SongDataManager.h"
#include "gameplay/GameplayComponents.h"
#include "platform/AppInfo.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/core/UIMgr.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

using test::TestServer;

// The game started over the build's packed content with a fresh data folder.
class StartupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterGameplayComponents();
        RegisterStartupComponents();
    }
    StartupTest() : contentDir(test::PackedContent()) {}
    ~StartupTest() override {
        engine.reset();
        ResourcesManager::ContentServer() = build_settings::kContentServer.Text();
        AuditDataManager::Instance().AuditState = false;
    }
    // Starts the game against `server` (none: nothing listens) and runs start-up to its end.
    // Returns the game time it took.
    double Start(const TestServer* server, int finishedRounds, bool networkPacing = true) {
        ResourcesManager::ContentServer() = server ? server->base() : "http://127.0.0.1:9/";
        engine.reset();  // one engine at a time
        engine = std::make_unique<Engine>(EngineConfig{contentDir, dir / "data"});
        engine->SetNetworkPacing(networkPacing);
        DataManager::SetOpenSettlementCount(finishedRounds);
        OpenStartScene(*engine);
        // The start scene's routine begins on the first frame.
        for (int frame = 0; frame < 2000; ++frame) {
            engine->RunFrame(1.0f / 60.0f);
            if (SceneStart::outcome() != SceneStart::Outcome::Running) break;
        }
        return Time::time();
    }
    // A server tree holding only the review-state file, with this text.
    std::unique_ptr<TestServer> ReviewServer(const std::string& text,
                                             const std::vector<std::string>& options = {}) {
        Files::WriteAtomic(dir / "server" / AuditDataManager::kFileName, Crypto::View(text));
        return TestServer::Content(dir / "server", options);
    }
    static std::string Review(const std::string& version, const std::string& value) {
        return R"({"auditLst": [{"version": ")" + version + R"(", "value": ")" + value + R"("}]})";
    }

    test::TempDir dir;
    std::filesystem::path contentDir;
    std::unique_ptr<Engine> engine;
};

TEST_F(StartupTest, ReturningPlayerWithoutNetworkReachesTheMenusWithTheFirstSongsMusic) {
    const double took = Start(nullptr, 1);
    ASSERT_EQ(SceneStart::outcome(), SceneStart::Outcome::Menus);
    EXPECT_LT(took, SceneStart::kReviewWait);
    const SongData* first = SongDataManager::Instance().SondIdDic.begin()->second;
    EXPECT_EQ(DataManager::CurrentPlaySongID, first->SongId);
    EXPECT_NE(ResourcesManager::Instance()->GetAudio(first->MP3), nullptr);  // streaming folder
    EXPECT_FALSE(DataManager::FirstOpenGameTime().empty());
    // The start scene's screen manager, with its scaled canvases, outlives the scene.
    ASSERT_TRUE(UIMgr::HasInstance());
    const UIMgr& screens = *UIMgr::Instance();
    EXPECT_EQ(&screens.gameObject().scene(), &engine->world().persistentScene());
    for (const ECanvas layer : {ECanvas::ECanvasMain, ECanvas::ECanvasMiddle, ECanvas::ECanvasTop})
        EXPECT_NE(screens.GetCanvas(layer)->gameObject().GetComponent<CanvasScaler>(), nullptr);
}

TEST_F(StartupTest, LastSongThatCannotLoadFallsBackToTheFirst) {
    engine = std::make_unique<Engine>(EngineConfig{contentDir, dir / "data"});
    DataManager::SetLastSongID(2);  // on the server only, and there is no server
    engine.reset();
    Start(nullptr, 1);
    ASSERT_EQ(SceneStart::outcome(), SceneStart::Outcome::Menus);
    EXPECT_EQ(DataManager::CurrentPlaySongID,
              SongDataManager::Instance().SondIdDic.begin()->second->SongId);
}

TEST_F(StartupTest, NewPlayerGoesToTheFirstSongAfterFiveSeconds) {
    const double took = Start(nullptr, 0);
    ASSERT_EQ(SceneStart::outcome(), SceneStart::Outcome::FirstSong);
    EXPECT_GE(took, SceneStart::kNewPlayerLoading);
    ASSERT_NE(DataManager::mCurrentSong, nullptr);
    EXPECT_EQ(DataManager::mCurrentSong->ingame_scenes, "new");
    EXPECT_EQ(DataManager::mCurrentSong->ingame_type, "free");
}

TEST_F(StartupTest, ReviewStateFileSwitchesTheReviewStateOnlyForThisVersion) {
    struct Case {
        std::string text;
        bool state;
    };
    const std::vector<Case> cases = {
        {Review(AppInfo::Version(), "1"), true},
        {Review(AppInfo::Version(), "0"), false},
        {Review("9.9.9", "1"), false},
        {"{not json", false},
    };
    for (const Case& c : cases) {
        const auto server = ReviewServer(c.text);
        AuditDataManager::Instance().AuditState = !c.state;
        Start(server.get(), 1);
        EXPECT_EQ(AuditDataManager::Instance().AuditState, c.state) << c.text;
        EXPECT_EQ(server->CountRequests("GET /marivel/isReview_GP.json"), 1);
    }
}

TEST_F(StartupTest, ReviewStateAnsweredTooLateHoldsStartUpForThreeSecondsOnly) {
    const auto server = ReviewServer(Review(AppInfo::Version(), "1"), {"--stall", "10"});
    // The cap is on the game clock: unpaced frames reach it without waiting in real time.
    const double took = Start(server.get(), 1, false);
    ASSERT_EQ(SceneStart::outcome(), SceneStart::Outcome::Menus);
    EXPECT_GE(took, SceneStart::kReviewWait);
    // Tables, templates and the music take well under a second of frames after the wait.
    EXPECT_LT(took, SceneStart::kReviewWait + 1.0);
    EXPECT_FALSE(AuditDataManager::Instance().AuditState);
}

TEST(AuditDataManagerTest, FinishIsDueOnFailureOrAMatchingEntry) {
    AuditDataManager& audit = AuditDataManager::Instance();
    EXPECT_TRUE(audit.Apply(std::nullopt, "1.0"));
    EXPECT_TRUE(audit.Apply(R"({"auditLst": [{"version": "1.0", "value": "1"}]})", "1.0"));
    EXPECT_TRUE(audit.AuditState);
    EXPECT_FALSE(audit.Apply(R"({"auditLst": [{"version": "2.0", "value": "1"}]})", "1.0"));
    EXPECT_FALSE(audit.AuditState);
    EXPECT_FALSE(audit.Apply("[1, 2", "1.0"));
}

}  // namespace
}  // namespace cadence
