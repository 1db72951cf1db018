#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/ui/Button.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/songs/UIMain.h"
#include "screens/widgets/WidgetAccess.h"
#include "tests/screens/SongListFixture.h"

namespace cadence {
namespace {

// Previews of the song rows, their audio from a real content server (or none).
class SongPreviewTest : public test::SongListFixture {
protected:
    explicit SongPreviewTest(bool withServer = true, const std::vector<std::string>& options = {})
        : SongListFixture(withServer, options) {}

    // Frames until `done` holds; the download runs in real time, so this waits up to 20 s.
    template <class Done>
    bool WaitFor(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine_.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static void Tap(GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->activeInHierarchy()) << widget->Path();
        widget->GetComponent<Button>()->onClick.Invoke();
    }
    int Refreshes() {
        if (!counting_) {
            counting_ = true;
            MessageBus::Current().AddListener(MessageName::SongItemRefresh,
                                              [this](std::optional<bool>) { ++refreshes_; });
        }
        return refreshes_;
    }

    bool counting_ = false;
    int refreshes_ = 0;
};

class SongPreviewOfflineTest : public SongPreviewTest {
protected:
    SongPreviewOfflineTest() : SongPreviewTest(false) {}
};

// A server that sends slowly enough for the percentage to be seen on the way.
class SongPreviewSlowTest : public SongPreviewTest {
protected:
    SongPreviewSlowTest() : SongPreviewTest(true, {"--rate", "2000000"}) {}
};

TEST_F(SongPreviewSlowTest, AnUncachedSongDownloadsWithItsPercentageAndThenPlays) {
    UIMain* list = ShowList();
    UIItemSongBtn* row = Row(list->滚动, 1);
    SongData* song = row->mData;
    ASSERT_EQ(ResourcesManager::Instance()->GetAudio(song->MP3), nullptr);
    Refreshes();

    Tap(row->播放音乐);
    EXPECT_EQ(DataManager::CurrentDownSongID, song->SongId);
    EXPECT_EQ(Refreshes(), 1);
    ASSERT_TRUE(WaitFor([&] { return row->下载进度显示->activeSelf(); }));
    const std::string percent = WidgetAccess::Text(row->下载进度数字);
    EXPECT_EQ(percent.back(), '%');
    EXPECT_TRUE(song->isDownLoad);

    // Another uncached song asked for meanwhile takes the progress over; the first row hides
    // its percentage at its next report.
    UIItemSongBtn* second = Row(list->滚动, 2);
    Tap(second->播放音乐);
    EXPECT_EQ(DataManager::CurrentDownSongID, second->mData->SongId);
    ASSERT_TRUE(WaitFor([&] { return !row->下载进度显示->activeSelf(); }));

    // Each finished download previews its own song; the one that ends last plays.
    ResourcesManager& resources = *ResourcesManager::Instance();
    ASSERT_TRUE(WaitFor([&] {
        return resources.GetAudio(song->MP3) && resources.GetAudio(second->mData->MP3) &&
               !song->isDownLoad && !second->mData->isDownLoad;
    }));
    const int playing = DataManager::CurrentPlaySongID;
    EXPECT_TRUE(playing == song->SongId || playing == second->mData->SongId) << playing;
    for (UIItemSongBtn* item : {row, second}) {
        EXPECT_FALSE(item->下载进度显示->activeSelf());
        EXPECT_EQ(item->暂停音乐->activeSelf(), item->mData->SongId == playing);
    }
    // The header shows the song and spins its disc; the song is locked, so the disc is a video.
    engine_.Frames(2);
    EXPECT_EQ(WidgetAccess::Text(list->当前歌名), Song(playing)->Name);
    EXPECT_EQ(list->歌曲播放控制->speed, 1.0f);
    EXPECT_TRUE(list->paramList->FindSceneObject("CD广告")->activeSelf());
    const int requests = server_->CountRequests("GET");

    // Stopping ends the preview; a preview of a loaded song needs no request.
    Tap(Row(list->滚动, playing == song->SongId ? 1 : 2)->暂停音乐);
    EXPECT_EQ(DataManager::CurrentPlaySongID, 0);
    engine_.Frames(1);
    EXPECT_EQ(list->歌曲播放控制->speed, 0.0f);
    EXPECT_TRUE(second->播放音乐->activeSelf());
    const int before = Refreshes();
    Tap(second->播放音乐);
    EXPECT_EQ(DataManager::CurrentPlaySongID, second->mData->SongId);
    EXPECT_EQ(Refreshes(), before);
    EXPECT_EQ(server_->CountRequests("GET"), requests);
}

TEST_F(SongPreviewTest, ADownloadThatEndsAfterItsRowWasRecycledPreviewsItsOwnSong) {
    UIMain* list = ShowList();
    UIItemSongBtn* row = Row(list->滚动, 1);
    SongData* fetched = row->mData;
    SongData* other = Row(list->滚动, 2)->mData;
    Tap(row->播放音乐);
    row->RefreshData(other);  // the list scrolled: the cell shows another song now

    ASSERT_TRUE(WaitFor([&] { return DataManager::CurrentPlaySongID != 0; }));
    EXPECT_EQ(DataManager::CurrentPlaySongID, fetched->SongId);
    EXPECT_EQ(row->mData, other);
    EXPECT_FALSE(row->下载进度显示->activeSelf());
    EXPECT_FALSE(row->暂停音乐->activeSelf());
    EXPECT_FALSE(fetched->isDownLoad);
}

TEST_F(SongPreviewOfflineTest, AFailedDownloadLeavesTheListUsable) {
    UIMain* list = ShowList();
    UIItemSongBtn* row = Row(list->滚动, 1);
    SongData* song = row->mData;
    DataManager::CurrentPlaySongID = 0;
    Tap(row->播放音乐);
    song->isDownLoad = true;  // as after a first progress report
    ASSERT_TRUE(WaitFor([&] { return !song->isDownLoad; }));
    EXPECT_EQ(DataManager::CurrentPlaySongID, 0);
    EXPECT_FALSE(row->下载进度显示->activeSelf());
    // Redrawn later, the row shows no stale download; the tabs still work and a second tap
    // asks again.
    list->SetTab(false);
    row = Row(list->滚动, 1);
    EXPECT_FALSE(row->下载进度显示->activeSelf());
    EXPECT_TRUE(row->播放音乐->activeSelf());
    Tap(row->播放音乐);
    EXPECT_EQ(DataManager::CurrentDownSongID, song->SongId);
}

}  // namespace
}  // namespace cadence
