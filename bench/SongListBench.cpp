// BM_SongListInertiaFrame: the CPU cost of a frame of the song list while the player flicks through
// a catalogue of 1,000 songs and the list coasts (inertia), on a 1080x1920 portrait screen: the
// frame's updates (the scroll view, the list moving its rows and redrawing those that come into
// view) and building the UI's draw list. The catalogue is generated; the rows, screen and
// layouts are the game's own. "allocs_per_frame" counts heap allocations after a warm-up
// flick, once the rows exist; "rows_passed" how far the list travelled.
// BM_TapToFirstNote: from a tap on the play button of a song whose audio is loaded to the
// first note of its round: the pre-game screen with the level built (frames and wall time;
// most frames are the loading bar's animation), its start button pressed at once, and the
// round until the ball lands on the first tile (frames; these are the song's own lead-in).
// The time is wall time of the whole path, with each frame run as fast as it goes. The
// round takes its audio from the packed song source here, so decoding the song is not
// counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "content/ResourcesManager.h"
#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "data/ItemDataManager.h"
#include "data/LanguagesManager.h"
#include "data/OutfitPreload.h"
#include "data/RoadDataManager.h"
#include "data/SceneDataManager.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/SpriteManager.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RoutineRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"
#include "screens/SongListComponents.h"
#include "screens/round/GameScreens.h"
#include "screens/round/RoundScreenComponents.h"
#include "screens/round/UIGameReady.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/songs/UIMain.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kSongs = 1000;
constexpr int kFrames = 2000;
constexpr int kWarmUpFrames = 120;
constexpr float kDt = 1.0f / 60.0f;
// A flick starts the list at this speed; the next comes once it has slowed to a tenth.
constexpr float kFlickSpeed = 6000.0f;

// Songs of every kind the rows show: covers, badges, difficulties, locks and prices.
std::vector<SongData> GeneratedCatalogue() {
    SongDataManager& shipped = SongDataManager::Instance();
    std::vector<SongData> songs(kSongs);
    for (int i = 0; i < kSongs; ++i) {
        SongData& song = songs[static_cast<std::size_t>(i)];
        const SongData& model = shipped.GetItemIndex(i % shipped.GetAllCount());
        song = model;
        song.SongId = 10000 + i;
        song.SortId = song.SongId;
        song.Name = model.Name + " " + std::to_string(i);
        song.CornerLabe = i % 3;
        song.DifficultyLevel = i % 4;
        song.UnlockType = static_cast<int>(EUnlockType::eCoin);
        song.UnlockNum = 100 * (1 + i % 9);
    }
    return songs;
}

struct SongListScreen {
    std::vector<SongData> songs;  // outlives the rows that show them
    test::TestEngine engine{std::filesystem::path(CADENCE_CONTENT_DIR)};
    UIMain* list = nullptr;

    SongListScreen() {
        test::RegisterResultScreenTypes();
        RegisterSongListComponents();
        Input::SetScreenSize(1080, 1920);
        DataManager::ResetProcessState();
        DataManager::SetIsGuideFirstEnterMain(false);
        DataManager::SetNewHand(1);  // a returning player: no first-play guide before a round
        SongDataManager::Instance().Reload();
        LanguagesManager::Instance().InitLanguage();
        SpriteManager::CreateShipped();
        list = test::ScreenManagerOfTheStartScene()->Show<UIMain>(ECanvas::ECanvasMain);
        engine.Frames(2);
        songs = GeneratedCatalogue();
        list->lockedArray.clear();
        for (SongData& song : songs)
            list->lockedArray.push_back(&song);
        list->滚动->SetTotalCount(kSongs);
        engine.Frames(2);
    }

    ScrollRect& view() const { return *list->滚动->gameObject().GetComponent<ScrollRect>(); }
};

double Median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Flicks the list again once it has slowed to a tenth, turning at either end.
class Flicker {
public:
    explicit Flicker(ScrollRect& view) : view_(view) {}

    void KeepMoving() {
        if (std::abs(view_.velocity().y) >= kFlickSpeed / 10) return;
        const float position = view_.verticalNormalizedPosition();
        if (position <= 0.02f) direction_ = -1;
        if (position >= 0.98f) direction_ = 1;
        view_.SetVelocity({0, direction_ * kFlickSpeed});
    }

private:
    ScrollRect& view_;
    float direction_ = 1;  // down the list
};

void BM_SongListInertiaFrame(benchmark::State& state) {
    SongListScreen screen;
    ScrollRect& view = screen.view();
    RectTransform& content = *view.contentRect();
    Flicker flicker(view);
    UiDrawList drawList;
    // Until every row object exists and the glyphs of the titles are in the atlas.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        flicker.KeepMoving();
        screen.engine.Frames(1, kDt);
        CanvasRenderer::Build(drawList);
    }
    std::vector<double> micros;
    micros.reserve(kFrames);
    std::size_t allocations = 0;
    int framesWithoutAllocation = 0;
    float travelled = 0;
    for (auto _ : state) {
        flicker.KeepMoving();
        const float before = content.anchoredPosition.y;
        const std::size_t allocationsBefore = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        screen.engine.Frames(1, kDt);
        CanvasRenderer::Build(drawList);
        const auto end = std::chrono::steady_clock::now();
        const std::size_t made = bench::Allocations() - allocationsBefore;
        allocations += made;
        framesWithoutAllocation += made == 0;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        travelled += std::abs(content.anchoredPosition.y - before);
        benchmark::DoNotOptimize(drawList.vertices().data());
    }
    const auto frames = static_cast<double>(micros.size());
    state.counters["us_median"] = Median(micros);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_no_alloc_pct"] = 100.0 * framesWithoutAllocation / frames;
    state.counters["rows_passed"] = travelled / 128.0f;  // row height and spacing
    state.counters["row_objects"] = static_cast<double>(screen.list->滚动->cellObjectCount());
}
BENCHMARK(BM_SongListInertiaFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Frames until `done`, or -1 after `limit` frames.
template <class Done>
int FramesUntil(test::TestEngine& engine, int limit, Done done) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return frame;
        engine.Frames(1, kDt);
    }
    return -1;
}

void BM_TapToFirstNote(benchmark::State& state) {
    RegisterGameplayComponents();
    RegisterRoundScreenComponents();
    double preGameFrames = 0;
    double roundFrames = 0;
    double preGameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<SongListScreen>();
        const GameScreens gameScreens;  // the round's screens through the screen manager
        // What start-up has made ready by the time the song list shows: the outfit tables
        // and their templates.
        ActorDataManager::Instance();
        RoadDataManager::Instance();
        ItemDataManager::Instance();
        SceneDataManager::Instance();
        bool preloaded = false;
        RoutineRunner::Current().Start([](bool& done) -> Routine {
            co_await PreloadOutfitTemplates();
            done = true;
        }(preloaded));
        while (!preloaded)
            screen->engine.Frames(1, kDt);
        // The first song ships with the game, so its audio loads without a server.
        screen->list->CurrentView = UIMain::Tab::Unlocked;
        screen->list->SetTab(false);
        SongData* song = screen->list->UnlockedArray.front();
        bool answered = false;
        ResourcesManager::Instance()->LoadAudio(
            song->MP3, nullptr,
            [&answered](const ResourcesManager::Audio&, const std::string&) { answered = true; });
        for (int frame = 0; !answered && frame < 600; ++frame)
            screen->engine.Frames(1, kDt);
        if (!ResourcesManager::Instance()->GetAudio(song->MP3)) {
            state.SkipWithError("the first song's audio did not load");
            return;
        }
        UIItemSongBtn* row = screen->list->解锁滚动->CellAt(1)->GetComponent<UIItemSongBtn>();
        // The player's finger, so that the first landing is a hit.
        const auto bot = AutoPlayBot::Attach(*screen->engine, AutoPlayBot::Options{});
        state.ResumeTiming();

        const auto tap = std::chrono::steady_clock::now();
        row->播放按钮->GetComponent<Button>()->onClick.Invoke();
        const int toPreGame = FramesUntil(screen->engine, 1800,
                                          [] { return UIMgr::Instance()->Exist<UIGameReady>(); });
        if (toPreGame < 0) {
            state.SkipWithError("no pre-game screen within 30 s of frames");
            return;
        }
        preGameMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tap)
                .count();
        // Pressed as soon as it shows.
        UIMgr::Instance()->GetUI<UIGameReady>()->StartRound();
        const GameMgr& game = *GameMgr::Instance();
        const int toFirstNote =
            FramesUntil(screen->engine, 1800, [&game] { return game.HitNum + game.MissNum > 0; });
        if (toFirstNote < 0 || game.HitNum != 1) {
            state.SkipWithError("the first note was not hit within 30 s of frames");
            return;
        }
        preGameFrames += toPreGame;
        roundFrames += toFirstNote;

        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["pre_game_frames"] = preGameFrames / runs;
    state.counters["pre_game_ms"] = preGameMs / runs;
    state.counters["round_frames"] = roundFrames / runs;
}
BENCHMARK(BM_TapToFirstNote)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
