/*
 * Runs start-up as one coroutine that moves the loading bar on as each part becomes ready. Work
 * that answers through a callback sets a shared flag, and the coroutine suspends on an Until that
 * reads it. Tables come before the choice of the current song, and that choice before its music. A
 * nonzero settlement count ends in the song list, zero in the game scene with the first song; the
 * static outcome_ tells waiters such as PlaySong which it was.
 */
#include "SceneStart.h"

#include <memory>

#include "content/AuditDataManager.h"
#include "content/ILoadingScreen.h"
#include "content/ResourcesManager.h"
#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "data/ItemDataManager.h"
#include "data/LanguagesManager.h"
#include "data/OutfitPreload.h"
#include "data/RewardDayDataManager.h"
#include "data/RoadDataManager.h"
#include "data/SceneDataManager.h"
#include "data/ShortDate.h"
#include "data/SongDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TipsDataManager.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/TypeName.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UILoading.h"

namespace cadence {
namespace {

// The returned instance is dropped: the call is made for its effect, so that the manager exists
// before anything later in start-up reads it.
template <class Manager>
void Construct() {
    Manager::Instance();
    GameDebug::Log(TypeName<Manager>() + "  loaded.");
}

// First in the dictionary's own iteration order. Null for an empty table, which callers turn into
// song id 0 or take as no song to set.
SongData* FirstSong() {
    const auto& songs = SongDataManager::Instance().SondIdDic;
    return songs.empty() ? nullptr : songs.begin()->second;
}

}  // namespace

void SceneStart::LoadAllTables() {
    Construct<ActorDataManager>();
    Construct<RoadDataManager>();
    Construct<ItemDataManager>();
    Construct<SceneDataManager>();
    Construct<SongDataManager>();
    Construct<TaskDataManager>();
    Construct<RewardDayDataManager>();
    Construct<TipsDataManager>();
}

Routine SceneStart::Load() {
    // Static, so it outlives the scene: without this reset a second start would show waiters the
    // previous ending.
    outcome_ = Outcome::Running;
    // The loading screen registers itself as what start-up shows its progress on.
    if (UIMgr* ui = UIMgr::Instance()) ui->Show<UILoading>(ECanvas::ECanvasMain);
    ILoadingScreen& screen = ILoadingScreen::Current();
    screen.ShowLoading();
    if (DataManager::IsNoFirstGame()) IsNewPlayer = false;

    const double t0 = Time::time();
    LanguagesManager::Instance().InitLanguage();
    screen.SetLoadingProgress(0.2f, {});
    GameDebug::Log("HomeScene InitLanguage {0}ms", ElapsedMillisecondsPart());

    // The answer may come after start-up has stopped waiting, or after this scene is gone.
    const auto reviewLoaded = std::make_shared<bool>(false);
    // The wait ends with the answer or 3 s after t1, whichever is first: an answer after 1.2 s
    // lets start-up go on then, and silence holds it for the full 3 s. The flag is not read again,
    // so both cases continue alike.
    const double t1 = Time::time();
    AuditDataManager::Instance().InitAuditState([reviewLoaded] { *reviewLoaded = true; });
    const Until review{
        [reviewLoaded, t1] { return *reviewLoaded || Time::time() - t1 >= kReviewWait; }};
    co_await review;

    screen.SetLoadingProgress(0.5f, {});
    // Gives the bar a frame to show 0.5, since LoadAllTables runs through without suspending.
    co_await NextFrame{};
    LoadAllTables();
    co_await NextFrame{};
    co_await PreloadOutfitTemplates();
    screen.SetLoadingProgress(0.7f, {});
    GameDebug::Log("Finish LoadAllTables:{0}ms", ElapsedMillisecondsPart());

    const SongData* first = FirstSong();
    // The stored id is kept only if the table still has it. With 12 stored but missing and a first
    // song of 3, the current id becomes 3; with an empty table it becomes 0, and the music step
    // below is skipped.
    DataManager::CurrentPlaySongID = DataManager::LastSongID();
    if (DataManager::CurrentPlaySongID == 0 ||
        !SongDataManager::Instance().SondIdDic.Contains(DataManager::CurrentPlaySongID))
        DataManager::CurrentPlaySongID = first ? first->SongId : 0;
    GameDebug::Log("HomeScene InitAllConfig {0}ms", ElapsedMillisecondsPart());

    if (DataManager::CurrentPlaySongID != 0) co_await LoadMenuMusic();
    Log::Info("HomeScene load DataManager.CurrentPlaySongID:" +
              std::to_string(DataManager::CurrentPlaySongID));

    // This wait has no time limit, so start-up continues only once the loading screen calls back.
    // The new player's bar stops at 0.8 because a further wait follows.
    const auto barFinished = std::make_shared<bool>(false);
    screen.SetLoadingProgress(DataManager::OpenSettlementCount() != 0 ? 1.0f : 0.8f,
                              [barFinished] { *barFinished = true; });
    if (DataManager::FirstOpenGameTime().empty())
        DataManager::SetFirstOpenGameTime(ShortDate::Format(ShortDate::Today()));
    const Until bar{[barFinished] { return *barFinished; }};
    co_await bar;

    if (DataManager::OpenSettlementCount() != 0) {
        screen.HideLoading();
        screen.ShowSongList();
        outcome_ = Outcome::Menus;
        co_return;
    }
    // Measured from t0, near the start of Load, not from here: if 3.5 s have gone by, 1.5 s
    // remain, and after 5 s or more the condition already holds.
    const Until loadedLongEnough{[t0] { return Time::time() - t0 >= kNewPlayerLoading; }};
    co_await loadedLongEnough;
    if (SongData* song = FirstSong()) {
        song->ingame_scenes = "new";
        song->ingame_type = "free";
        DataManager::mCurrentSong = song;
    }
    // Set before the load is awaited, so waiters see the ending even if the scene change keeps
    // this coroutine from resuming.
    outcome_ = Outcome::FirstSong;
    co_await LoadSceneAsync("SceneGame");
}

// Makes at most two attempts: the current song, then the first one. Every path must end by setting
// the flag, or the wait at the bottom would never finish.
Routine SceneStart::LoadMenuMusic() {
    const auto loaded = std::make_shared<bool>(false);
    // A song missing from the table and a clip that comes back empty both lead to `otherwise`;
    // only a usable clip sets the flag here.
    const auto load = [loaded](int songId, std::function<void()> otherwise) {
        const SongData* song = SongDataManager::Instance().SondIdDic.Get(songId);
        if (!song) {
            otherwise();
            return;
        }
        ResourcesManager::Instance()->LoadAudio(
            song->MP3, nullptr,
            [loaded, otherwise](const ResourcesManager::Audio& clip, const std::string&) {
                if (clip)
                    *loaded = true;
                else
                    otherwise();
            });
    };
    // The callbacks hold copies of the flag and of `load`, as they may run after this statement
    // has ended. The fallback also changes CurrentPlaySongID, which stays on the first song even
    // if that fails too.
    load(DataManager::CurrentPlaySongID, [loaded, load] {
        const SongData* first = FirstSong();
        DataManager::CurrentPlaySongID = first ? first->SongId : 0;
        load(DataManager::CurrentPlaySongID, [loaded] {
            Log::Error("HomeScene read Def DataManager.CurrentPlaySongID:" +
                       std::to_string(DataManager::CurrentPlaySongID));
            // Neither song plays: the menus open without music rather than never.
            *loaded = true;
        });
    });
    const Until musicLoaded{[loaded] { return *loaded; }};
    co_await musicLoaded;
}

}  // namespace cadence
