/*
 * Boots the packed game content so that tests can open the song list, run frames and reach a row
 * or a song. The constructor resets process-wide state first, then sets the flags and counters a
 * test starts from, and after that loads songs and language and takes the UIMgr of the start
 * scene. A test that needs another starting state sets it before ShowList().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/SongDataManager.h"
#include "gameplay/GameplayComponents.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/RecyclingScrollList.h"
#include "screens/SongListComponents.h"
#include "screens/core/UIMgr.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/songs/UIMain.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence::test {

// The song list over the packed content, on the canvases of the start scene, with the
// resource manager pointed at `server` (none: an address where nothing listens).
class SongListFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterResultScreenTypes();
        RegisterSongListComponents();
        RegisterGameplayComponents();
    }

    explicit SongListFixture(bool withServer = true, const std::vector<std::string>& options = {})
        : engine_(PackedContent()) {
        if (withServer) server_ = TestServer::Content(PackedContent() / "server", options);
        // Set ahead of the ResourcesManager::Instance() call that ends this constructor.
        ResourcesManager::ContentServer() = server_ ? server_->base() : "http://127.0.0.1:9/";
        Input::SetScreenSize(1080, 1920);
        DataManager::ResetProcessState();
        DataManager::SetOpenSettlementCount(2);
        DataManager::SetIsGuideFirstEnterMain(false);
        DataManager::SetIsFirstStoreToMainGuide(false);
        Analytics::SetSink(&events_);
        SongDataManager::Instance().Reload();
        LanguagesManager::Instance().InitLanguage();
        ui_ = ScreenManagerOfTheStartScene();
        ResourcesManager::Instance();
    }
    // The sink points at events_, a member destroyed right after this body, so it must be cleared
    // before the pointer dangles.
    ~SongListFixture() override { Analytics::SetSink(nullptr); }

    UIMain* ShowList() {
        UIMain* list = ui_->Show<UIMain>(ECanvas::ECanvasMain);
        engine_.Frames(2);
        return list;
    }
    // The cast drops part frames: 0.51 s is 30.6 frames and runs 30.
    void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60.0f)); }
    // Runs frames until `done` holds, at most `seconds` long.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i)
            engine_.Frames(1);
        return done();
    }
    // Gives null for a null list, an index without a cell or a cell without the component, so
    // callers assert before use.
    static UIItemSongBtn* Row(RecyclingScrollList* list, int index) {
        GameObject* cell = list ? list->CellAt(index) : nullptr;
        return cell ? cell->GetComponent<UIItemSongBtn>() : nullptr;
    }
    static SongData* Song(int id) { return SongDataManager::Instance().SondIdDic.Get(id); }

    TestEngine engine_;
    std::unique_ptr<TestServer> server_;
    AnalyticsRecorder events_;
    UIMgr* ui_ = nullptr;
};

}  // namespace cadence::test
