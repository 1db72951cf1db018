/*
 * Loads a level step by step as a coroutine and then serves as the round that the gameplay
 * managers work on. Load prepares the screens and runs BuildLevel, which preloads effect
 * templates, loads the engine scene, waits for audio and chart, builds the nodes and finally runs
 * the managers' own loading one after another. The asynchronous loads report back through two
 * flags, and their callbacks hold a handle to the scene in place of a plain pointer. Once loaded,
 * the round's queries and commands are mostly passed on to the managers.
 */
#include "gameplay/level/SceneGame.h"

#include "data/DataManager.h"
#include "data/SongData.h"
#include "data/TemplatePreload.h"
#include "gameplay/ball/InputManager.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/level/IObjGame.h"
#include "gameplay/level/ISongResources.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/IGameScreens.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace cadence {
namespace {

// The same scene as a number, written into the song, and as a name, given to the scene loader.
constexpr int kLevelScene = 1000;
constexpr const char* kLevelSceneName = "1000";

// The part after the last slash becomes the key that GetPrefab looks up, so two entries with the
// same last part would overwrite each other.
constexpr const char* kEffectPaths[] = {
    "Game/Effect/普通块特效",     "Game/Effect/落地块特效",   "Game/Effect/落地特效",
    "Game/Effect/重音特效",       "Game/Effect/金币获取特效", "Game/Effect/长块角色特效",
    "Game/Effect/障碍物死亡特效", "Game/Effect/长块道路音浪", "Game/Effect/箭头",
};

}  // namespace

void SceneGame::Init() {
    instance_ = this;
}

void SceneGame::OnDestroy() {
    // Cleared only while it still points here, so that destroying an old scene does not unset a
    // newer one.
    if (instance_ == this) instance_ = nullptr;
    // The managers and the input outlive the scene; the round does not.
    IGameMgr* const managers[] = {
        PlayerMgr::HasInstance() ? PlayerMgr::Instance() : nullptr,
        RoadMgr::HasInstance() ? RoadMgr::Instance() : nullptr,
        ItemMgr::HasInstance() ? ItemMgr::Instance() : nullptr,
        GameMgr::HasInstance() ? GameMgr::Instance() : nullptr,
        ColorMgr::HasInstance() ? ColorMgr::Instance() : nullptr,
    };
    // A manager that has already been given another round keeps it. One still pointing at this
    // scene would otherwise hold a dangling pointer.
    for (IGameMgr* manager : managers)
        if (manager && manager->round == this) manager->round = nullptr;
    if (InputManager::HasInstance() && InputManager::Instance()->round == this)
        InputManager::Instance()->round = nullptr;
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
    // Must come before PreLoadPrefabs, which stores the effect paths in this block. Resetting it
    // later would lose them.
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
    // Checks once per frame and yields in between, so the loading screen keeps running while the
    // scene loads.
    while (!load->isDone()) {
        GameDebug::Log("Load Scene Progress {0}", load->progress());
        co_await NextFrame{};
    }
    // A finished load can still have no scene, and that is how failure shows here.
    Scene* level = load->scene();
    if (!level) {
        GameDebug::LogError("SceneGame: the level scene {0} did not load", kLevelSceneName);
        screens.ShowLoadingBackButton();
        co_return;
    }

    LoadMusic();
    const Handle<SceneGame> self(this);
    // Captures a handle, not this, so the condition can still be tested after the scene is
    // destroyed, and it then ends the wait. Otherwise both flags have to be true.
    const Until arrived{[self] { return !self || (self->isLoadMusic && self->isLoadNote); }};
    co_await arrived;
    std::optional<NoteList> nodes = GetNoteList(song->Note);
    if (!nodes) {
        // No level without a chart; the loading screen offers the way back.
        screens.ShowLoadingBackButton();
        co_return;
    }
    mParam.musicNoteDatas = std::move(*nodes);
    // The slot count comes from building the nodes, so this follows GetNoteList. It also has to
    // precede the managers' loading, because nodes outside the sized lists cannot be shown.
    objects_.Reset(mParam.SlotCount);

    World::Current().SetActiveScene(*level);
    // The level's own road objects (scenery, the end of the road) are the round's too.
    for (std::size_t i = 0; i < level->rootCount(); ++i)
        IObjGame::JoinRound(*level->root(i), *this);
    IGameMgr* const managers[] = {PlayerMgr::Instance(), RoadMgr::Instance(), ItemMgr::Instance(),
                                  GameMgr::Instance(), ColorMgr::Instance()};
    co_await NextFrame{};
    for (IGameMgr* manager : managers) {
        GameDebug::Log("Finish managers:{0}ms", ElapsedMillisecondsPart());
        // The round is assigned before Load so that the manager can reach the level while loading.
        // Each Load finishes before the next manager starts.
        manager->round = this;
        co_await manager->Load();
    }
    screens.SetLoadingProgress(1.0f, [] {
        IGameScreens& s = IGameScreens::Current();
        s.HideLoading();
        s.ShowGameReady();
    });
}

void SceneGame::LoadMusic() {
    // Both flags are cleared before the requests go out, so a callback that answers at once is not
    // overwritten.
    isLoadMusic = false;
    isLoadNote = false;
    const SongData* song = DataManager::mCurrentSong;
    if (!song) return;
    const Handle<SceneGame> self(this);
    ISongResources& resources = ISongResources::Current();
    resources.LoadAudio(song->MP3, [self](bool hasClip) {
        SceneGame* scene = self.Get();
        if (!scene) return;
        // Without a clip the flag stays false and BuildLevel goes on waiting. The player gets a
        // tip matching the connection state and a way back.
        if (hasClip) {
            scene->isLoadMusic = true;
            return;
        }
        IGameScreens& screens = IGameScreens::Current();
        screens.ShowTip(ISongResources::Current().IsInternetReachable() ? "ad_not_ready"
                                                                        : "network_error");
        screens.ShowLoadingBackButton();
    });
    // This callback carries no result. A chart that failed to load is noticed later, when
    // GetNoteList finds no text.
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
    return LevelBuilder::BuildNodes(*text, notes, mParam);
}

Routine SceneGame::PreLoadPrefabs() {
    mParam.effectPrefabs.clear();
    // Sized once and never grown, because the slots below point at its strings and a reallocation
    // would leave those pointers dangling. It lives in the coroutine's frame, so it survives the
    // wait.
    std::vector<std::string> loaded(std::size(kEffectPaths));
    std::vector<TemplateSlot> slots;
    for (std::size_t i = 0; i < loaded.size(); ++i)
        slots.push_back({kEffectPaths[i], &loaded[i]});
    co_await PreloadTemplates(std::move(slots));
    // A string left empty means its template was not loaded, and it gets no entry. A path such as
    // "Game/Effect/X" is stored under the key "X".
    for (const std::string& path : loaded)
        if (!path.empty()) mParam.effectPrefabs[path.substr(path.find_last_of('/') + 1)] = path;
}

std::string SceneGame::GetPrefab(std::string_view name) const {
    const auto it = mParam.effectPrefabs.find(std::string(name));
    if (it != mParam.effectPrefabs.end()) return it->second;
    GameDebug::LogError("GetPreab Error" + std::string(name));
    return {};
}

const SongData* SceneGame::song() const {
    return DataManager::mCurrentSong;
}

float SceneGame::gameTime() const {
    return RoadMgr::Instance()->GameTime;
}

float SceneGame::roadY() const {
    return RoadMgr::Instance()->RoadY;
}

// Before the game manager exists the round counts as being in eGameStart.
EGameState SceneGame::state() const {
    return GameMgr::HasInstance() ? GameMgr::Instance()->mEGameState : EGameState::eGameStart;
}

// The pointer is borrowed from the game manager's DieNoteData and is null while that is empty.
// Callers must not keep it beyond the time the manager holds the node.
const MusicNoteData* SceneGame::dieNode() const {
    return GameMgr::Instance()->DieNoteData.get();
}

Player* SceneGame::ball() const {
    return PlayerMgr::Instance()->player.Get();
}

GameObject* SceneGame::carrier() const {
    return PlayerMgr::Instance()->parent.Get();
}

glm::vec3 SceneGame::CarrierPosition() const {
    return PlayerMgr::Instance()->CarrierPosition();
}

// Roads are updated first, so items work with the road state of the same frame.
void SceneGame::Advance(float deltaTime) {
    RoadMgr::Instance()->RoadUpdate(deltaTime);
    ItemMgr::Instance()->ItemUpdate(deltaTime);
}

void SceneGame::StartGame() {
    GameMgr::Instance()->StartGame();
}

void SceneGame::Die(std::shared_ptr<MusicNoteData> node) {
    GameMgr::Instance()->GameDie(std::move(node));
}

void SceneGame::AddCoin(int count) {
    GameMgr::Instance()->AddCoin(count);
}

void SceneGame::ReachEnd() {
    GameMgr::Instance()->GameOver(true);
}

}  // namespace cadence
