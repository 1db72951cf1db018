/*
 * Sets up what a gameplay test runs on: a temporary content folder, an engine reading it, and a
 * level entered from a chart written in the test. The packed resources are copied first, then
 * fixed tables are sealed over them, so the engine reads test data through its normal loading
 * path. A test builds a level, starts play, then steps frames, while the recording screens note
 * what the round reports. The free helpers at the end reach the current round through its
 * singletons.
 */
#include "tests/gameplay/GameplayWorld.h"

#include <algorithm>
#include <sstream>

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/DataManager.h"
#include "data/GameUtility.h"
#include "data/TableParser.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HitScore.h"
#include "platform/ContentManifest.h"
#include "platform/Crypto.h"
#include "platform/Input.h"
#include "platform/Material.h"

namespace cadence::test {
namespace {

std::filesystem::path PackedResources() {
    return PackedContent() / "Resources";
}

constexpr const char* kActors =
    "c\nId\tName\tModel\tUnlockType\tUnlockNum\tIcon\tLevel\n"
    "1000\tball_classic\tBall_Classic\t0\t0\ticon\t0\n"
    "1001\tball_ocean\tBall_Ocean\t3\t0\ticon\t0\n";
constexpr const char* kRoads =
    "c\nId\tName\tModel\tUnlockType\tUnlockNum\tIcon\tLevel\n"
    "2000\troad_classic\tRoad_Classic\t0\t0\ticon\t0\n"
    "2001\troad_ice\tRoad_Ice\t3\t0\ticon\t0\n"
    "2002\troad_wood\tRoad_Wood\t1\t600\ticon\t1\n"
    "2003\troad_stone\tRoad_Stone\t3\t0\ticon\t1\n";
// A chart note's isHit value picks its row as 5000 plus that value: 5 gives 5005, Item_Barrier,
// and 9 gives 5009, Item_Twin. The ids must therefore stay in step with the kinds that charts use.
constexpr const char* kItems =
    "c\nId\tName\tModel\tUnlockType\tUnlockNum\tIcon\tLevel\n"
    "5000\tg\tItem_Gem\t0\t0\t\t0\n5001\tc\tItem_Coin\t0\t0\t\t0\n"
    "5002\tn\tItem_Note\t0\t0\t\t0\n5003\ts\tItem_Slider\t0\t0\t\t0\n"
    "5004\ta\tItem_Accent\t0\t0\t\t0\n5005\tb\tItem_Barrier\t0\t0\t\t0\n"
    "5006\tp\tItem_Prism\t0\t0\t\t0\n5007\tw\tItem_Wave\t0\t0\t\t0\n"
    "5008\tc\tItem_Color\t0\t0\t\t0\n5009\tt\tItem_Twin\t0\t0\t\t0\n";

}  // namespace

// At Speed 10 one second of chart is ten units of road, so an item held from 2000 to 3000 ms is 10
// long.
const char* const GameContent::kSongTable =
    "c\nSongId\tSortId\tName\tAuthor\tCornerLabe\tCover\tDifficultyLevel\tUnlockType\tUnlockNum"
    "\tNote\tSpeed\tMP3\tRecommend\tTryStart\tTryEnd\tScene\n"
    "1\t1\tOne\tLab\t0\tc1\t0\t0\t0\tchart_1\t10\tsong_1\t0\t0\t0\t1000\n"
    "2\t2\tTwo\tLab\t0\tc2\t1\t0\t0\tchart_2\t10\tsong_2\t0\t0\t0\t1000\n"
    "3\t3\tThree\tLab\t0\tc3\t2\t0\t0\tchart_3\t10\tsong_3\t0\t0\t0\t1000\n"
    "4\t4\tFour\tLab\t0\tc4\t3\t0\t0\tchart_4\t10\tsong_4\t0\t0\t0\t1000\n";

// Note{256, 1000, 0, 2} becomes the tab-separated row 256, 1000, 0, 2. With no notes the two
// heading lines are still written.
std::string ChartText(const std::vector<Note>& notes) {
    std::ostringstream out;
    out << "lane\tstart\tend\tkind\nLine\tStartTime\tEndTime\tIsHit\n";
    for (const Note& n : notes)
        out << n.line << '\t' << n.startMs << '\t' << n.endMs << '\t' << n.isHit << '\n';
    return out.str();
}

GameContent::GameContent() : content_(dir_ / "content") {
    std::filesystem::create_directories(content_);
    // The recursive copy creates "Resources" itself but not its parent, which is why the content
    // folder is made first.
    std::filesystem::copy(PackedResources(), content_ / "Resources",
                          std::filesystem::copy_options::recursive);
    // The tables below replace packed ones, so the build's manifest no longer describes them.
    std::filesystem::remove(content_ / "Resources" / ContentManifest::kFileName);
    AddTable("Actor", kActors);
    AddTable("Road", kRoads);
    AddTable("Item", kItems);
    AddTable("SongData_Android", kSongTable);
    // Every song of the table plays the first shipped song's audio from the streaming folder.
    const std::filesystem::path shipped =
        PackedResources().parent_path() / "StreamingAssets" / "resources" / "Songs";
    const std::filesystem::path songs = content_ / "StreamingAssets" / "resources" / "Songs";
    std::filesystem::create_directories(songs);
    // The file names are hashed from the names in the song table's MP3 column, so a song added
    // there needs an entry in this list too.
    for (const char* song : {"song_1", "song_2", "song_3", "song_4"})
        std::filesystem::copy_file(std::filesystem::directory_iterator(shipped)->path(),
                                   songs / (GameUtility::GetBase64Name(song) + ".mp3"));
}

void GameContent::Seal(const std::string& folder, const std::string& name,
                       const std::string& text) {
    // The sealed bytes are binary. Building the string from a begin and end pair keeps zero bytes
    // that a C string would cut off.
    const Bytes sealed = Encryption::Encrypt(Crypto::View(text), Const::EncryptionKey());
    WriteFile(content_ / "Resources" / folder / GameUtility::GetBase64Name(name),
              std::string(sealed.begin(), sealed.end()));
}

void GameContent::AddTable(const std::string& name, const std::string& text) {
    Seal("Tables", name, text);
}

void GameContent::AddChart(const std::string& name, const std::string& text) {
    Seal("Notes", name, text);
}

void RecordingScreens::PlayStar(GameObject*) {
    starTimes.push_back(RoadMgr::Instance()->GameTime);
}

// Scoring here as well as recording lets a test check the combo and miss counts in GameMgr after a
// hit.
void RecordingScreens::PlayHitEff(ERoadResult result) {
    hits.push_back(result);
    HitScore::Apply(result);
}

// Components are registered before the engine exists, and shared materials are cleared because
// they can outlive an earlier world in the same process. The song table is parsed last, once the
// engine is up on the content folder. If parsing fails the list stays empty and every BuildLevel
// returns false.
GameplayWorld::GameplayWorld(bool firstGame) {
    RegisterGameplayComponents();
    Material::ClearShared();
    engine_ = std::make_unique<Engine>(EngineConfig{content_.contentDir(), content_.dataDir()});
    RoundSetup::StartProfile(firstGame);
    setup_ = std::make_unique<RoundSetup>(*engine_, /*colourSeed=*/7);
    setup_->UseChart({});
    setup_->PreloadOutfits();
    songs_ = TableParser::Parse<SongData>("SongData_Android").value_or(std::vector<SongData>{});
}

// RoundSetup was built on a reference to the engine, so it goes first. The content folder and the
// screens are members declared earlier and outlive both.
GameplayWorld::~GameplayWorld() {
    setup_.reset();
    engine_.reset();
}

bool GameplayWorld::BuildLevel(int songId, const std::vector<Note>& notes) {
    return BuildLevel(songId, ChartText(notes));
}

bool GameplayWorld::BuildLevel(int songId, const std::string& chartText) {
    setup_->UseChart(chartText);
    const auto song = std::find_if(songs_.begin(), songs_.end(),
                                   [songId](const SongData& s) { return s.SongId == songId; });
    if (song == songs_.end()) return false;
    setup_->Enter(*song);
    // Either signal ends the wait, but only the ready screen counts as success. The back button
    // thus makes a failed load return early instead of using up all 600 frames.
    return RunUntil([this] { return screens.ready || screens.backButton; }, 600) && screens.ready;
}

void GameplayWorld::Start() {
    GameMgr::Instance()->StartGame();
    RunUntil([] { return GameMgr::Instance()->IsGamePlaying(); }, 600);
}

void GameplayWorld::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        engine_->RunFrame(dt);
}

// The limit must not be negative, because the unsigned cast would turn -1 into an enormous frame
// budget.
bool GameplayWorld::RunUntil(const std::function<bool()>& done, int limit) {
    return setup_->RunUntil(done, static_cast<std::uint64_t>(limit));
}

IObjRoad* RoadOf(const MusicNoteData& node) {
    const SceneGame* scene = SceneGame::Instance();
    return scene ? scene->objects().Road(node) : nullptr;
}

IObjItem* ItemOf(const MusicNoteData& node) {
    const SceneGame* scene = SceneGame::Instance();
    return scene ? scene->objects().Item(node) : nullptr;
}

// Works on the world position, so an offset in the parent does not change where the object ends
// up.
void SetX(Transform& t, float x) {
    glm::vec3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}

// Moves the ball's parent rather than the ball, so the ball's own offset from it, such as its
// height in a jump, is kept. A round with a player must exist.
void PutBall(float x) {
    SetX(PlayerMgr::Instance()->parent->transform(), x);
}

}  // namespace cadence::test
