#include "gameplay/level/SceneGame.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "data/DataManager.h"
#include "data/SongData.h"
#include "data/TableParser.h"
#include "data/TemplatePreload.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/level/ISongResources.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/IGameScreens.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace cadence {
namespace {

constexpr int kLevelScene = 1000;
constexpr const char* kLevelSceneName = "1000";
constexpr int kBarrier = 5;
constexpr float kLastGroupTail = 15.0f;  // the last long road runs on this long

constexpr const char* kEffectPaths[] = {
    "Game/Effect/普通块特效",     "Game/Effect/落地块特效",   "Game/Effect/落地特效",
    "Game/Effect/重音特效",       "Game/Effect/金币获取特效", "Game/Effect/长块角色特效",
    "Game/Effect/障碍物死亡特效", "Game/Effect/长块道路音浪", "Game/Effect/箭头",
};

bool IsRoadNote(int isHit) {
    return isHit == 2 || isHit == 6 || isHit == 7;
}

}  // namespace

void SceneGame::Init() {
    instance_ = this;
}

void SceneGame::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    IScene::OnDestroy();
}

Routine SceneGame::Load() {
    IGameMusic::Current().StopMusic();
    IGameScreens& screens = IGameScreens::Current();
    screens.HideMain();
    screens.ShowLoading();
    screens.ShowBanner();
    co_await BuildLevel(true);
}

Routine SceneGame::BuildLevel(bool isInitScene) {
    mParam = SceneParam{};
    co_await PreLoadPrefabs();
    SongData* song = DataManager::mCurrentSong;
    if (!song) {
        GameDebug::LogError("SceneGame: no current song");
        co_return;
    }
    if (isInitScene) song->Scene = kLevelScene;
    const auto load = SceneLoader::Current().LoadSceneAsync(kLevelSceneName, true);
    DataManager::SetLastSongID(song->SongId);
    DataManager::CurrentPlaySongID = song->SongId;
    IGameScreens& screens = IGameScreens::Current();
    if (DataManager::OpenSettlementCount() != 0) screens.SetLoadingProgress(0.3f, {});
    while (!load->isDone()) {
        GameDebug::Log("Load Scene Progress {0}", load->progress());
        co_await NextFrame{};
    }
    Scene* level = load->scene();
    if (!level) {
        GameDebug::LogError("SceneGame: the level scene {0} did not load", kLevelSceneName);
        screens.ShowLoadingBackButton();
        co_return;
    }

    LoadMusic();
    const Handle<SceneGame> self(this);
    const Until arrived{[self] { return !self || (self->isLoadMusic && self->isLoadNote); }};
    co_await arrived;
    std::optional<NoteList> nodes = GetNoteList(song->Note);
    if (!nodes) {
        // No level without a chart; the loading screen offers the way back.
        screens.ShowLoadingBackButton();
        co_return;
    }
    mParam.musicNoteDatas = std::move(*nodes);

    World::Current().SetActiveScene(*level);
    IGameMgr* const managers[] = {PlayerMgr::Instance(), RoadMgr::Instance(), ItemMgr::Instance(),
                                  GameMgr::Instance(), ColorMgr::Instance()};
    co_await NextFrame{};
    for (IGameMgr* manager : managers) {
        GameDebug::Log("Finish managers:{0}ms", ElapsedMillisecondsPart());
        co_await manager->Load();
    }
    screens.SetLoadingProgress(1.0f, [] {
        IGameScreens& s = IGameScreens::Current();
        s.HideLoading();
        s.ShowGameReady();
    });
}

void SceneGame::LoadMusic() {
    isLoadMusic = false;
    isLoadNote = false;
    const SongData* song = DataManager::mCurrentSong;
    if (!song) return;
    const Handle<SceneGame> self(this);
    ISongResources& resources = ISongResources::Current();
    resources.LoadAudio(song->MP3, [self](bool hasClip) {
        SceneGame* scene = self.Get();
        if (!scene) return;
        if (hasClip) {
            scene->isLoadMusic = true;
            return;
        }
        IGameScreens& screens = IGameScreens::Current();
        screens.ShowTip(ISongResources::Current().IsInternetReachable() ? "ad_not_ready"
                                                                        : "network_error");
        screens.ShowLoadingBackButton();
    });
    resources.LoadNote(song->Note, [self] {
        if (SceneGame* scene = self.Get()) scene->isLoadNote = true;
    });
}

std::optional<NoteList> SceneGame::GetNoteList(std::string_view notes) {
    GameDebug::LogWarning("Note:" + std::string(notes));
    const std::optional<std::string> text = ISongResources::Current().GetNote(notes);
    if (!text) {
        GameDebug::LogError("(LevelScene) Note {0} Text Not Loaded!!!!", notes);
        return std::nullopt;
    }
    return BuildNodes(*text, notes, mParam);
}

std::optional<NoteList> SceneGame::BuildNodes(std::string_view text, std::string_view name,
                                              SceneParam& param) {
    std::optional<std::vector<MusicNoteData>> rows = TableParser::ParseValue<MusicNoteData>(text);
    if (!rows || rows->empty()) {
        GameDebug::LogError("(GameScene) Note {0} Text Parser Error!!!!", name);
        return std::nullopt;
    }
    const int count = static_cast<int>(rows->size());
    NoteList all;
    all.reserve(rows->size() + 1);
    NoteList roadNotes;
    NoteList& roadLoad = param.RoadLoadNoteDatas;
    NoteList& roadLength = param.RoadLengthNoteDatas;
    roadLoad.clear();
    roadLength.clear();
    param.ItemNoteDatas.clear();
    param.BarrierNoteDatas.clear();

    auto start = std::make_shared<MusicNoteData>();
    start->Line = 256;
    all.push_back(start);
    roadLength.push_back(start);
    std::vector<RoadTypeControl> groups{{start, {}}};
    std::unordered_set<float> groupStarts{0.0f};
    std::unordered_set<float> currentTiles;  // start times of the current group's tiles
    GameDebug::Log("RoadLenght :{0}", start->Index);

    for (int i = 1; i <= count; ++i) {
        auto row =
            std::make_shared<MusicNoteData>(std::move((*rows)[static_cast<std::size_t>(i - 1)]));
        row->Init(i);
        if (all.size() > 1 && row->StartTime < all.back()->StartTime) {
            GameDebug::LogError(std::string(name) + "的点文件中" + FormatArgument(row->StartTime) +
                                "小于上一个点的时间" + FormatArgument(all.back()->StartTime));
        }
        row->Count = count;
        all.push_back(row);
        if (row->IsHit == kBarrier) {
            param.BarrierNoteDatas.push_back(row);
            continue;
        }
        if (!IsRoadNote(row->IsHit)) {
            param.ItemNoteDatas.push_back(row);
            continue;
        }
        roadNotes.push_back(row);
        if (row->EndTime != 0) {
            if (!groupStarts.insert(row->StartTime).second) continue;
            groups.push_back({row, {}});
            currentTiles.clear();
            GameDebug::Log("RoadLenght :{0}", row->StartTime);
            roadLength.push_back(row);
            roadLoad.push_back(row->CopyAsTile());
        } else {
            row->eType = EType::RoadCube;
            if (!currentTiles.insert(row->StartTime).second) continue;
            GameDebug::Log("RoadCube :{0}", row->StartTime);
            groups.back().musicNotes.push_back(row);
            roadLoad.push_back(row);
        }
    }
    MusicNoteData::RoadLastIndex = roadLength.back()->Index;
    ControlRoadNode(groups, all);

    // Road notes by start time, in chart order within one time.
    std::map<float, NoteList> byStart;
    for (const auto& n : roadNotes)
        byStart[n->StartTime].push_back(n);
    for (std::size_t k = 0; k < roadLoad.size(); ++k) {
        MusicNoteData& r = *roadLoad[k];
        if (const auto same = byStart.find(r.StartTime); same != byStart.end()) {
            // Side tiles are nodes of their own: a note at this time may also be a long road,
            // a tile of another group or a side tile of that tile, and a node shows one object.
            for (const auto& n : same->second)
                if (n->Index != r.Index) r.cubeList.push_back(n->CopyAsTile());
        }
        if (r.EndTime != 0)
            r.JumpTime = r.EndTime - r.StartTime;
        else if (k + 1 < roadLoad.size())
            r.JumpTime = roadLoad[k + 1]->StartTime - r.StartTime;
    }
    return all;
}

void SceneGame::ControlRoadNode(std::vector<RoadTypeControl>& groups, const NoteList& nodes) {
    // The road runs on past the last moment any note still plays: a long note or long item
    // may end after the last start.
    float lastMoment = nodes.back()->StartTime;
    for (const auto& n : nodes)
        lastMoment = std::max({lastMoment, n->StartTime, n->EndTime});
    for (std::size_t g = 0; g < groups.size(); ++g) {
        MusicNoteData& road = *groups[g].LengthMusicNoteData;
        road.RealStartTime = road.EndTime;
        road.eType = EType::RoadLength;
        if (g + 1 == groups.size())
            road.RealEndTime = lastMoment + kLastGroupTail;
        else if (!groups[g].musicNotes.empty())
            road.RealEndTime = groups[g].musicNotes.front()->StartTime;
        else
            road.RealEndTime = groups[g + 1].LengthMusicNoteData->StartTime;
    }
}

Routine SceneGame::PreLoadPrefabs() {
    mParam.effectPrefabs.clear();
    std::vector<std::string> loaded(std::size(kEffectPaths));
    std::vector<TemplateSlot> slots;
    for (std::size_t i = 0; i < loaded.size(); ++i)
        slots.push_back({kEffectPaths[i], &loaded[i]});
    co_await PreloadTemplates(std::move(slots));
    for (const std::string& path : loaded)
        if (!path.empty()) mParam.effectPrefabs[path.substr(path.find_last_of('/') + 1)] = path;
}

std::string SceneGame::GetPrefab(std::string_view name) const {
    const auto it = mParam.effectPrefabs.find(std::string(name));
    if (it != mParam.effectPrefabs.end()) return it->second;
    GameDebug::LogError("GetPreab Error" + std::string(name));
    return {};
}

}  // namespace cadence
