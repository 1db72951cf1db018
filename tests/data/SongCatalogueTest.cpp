/*
 * Drives the song catalogue with an eight-row table whose rows cover the unlock types, and checks
 * which songs each query offers and in what order. The fixture seals the rows under the table name
 * chosen for this process, resets the process state and reloads the shared catalogue, so a test
 * starts from known rows. Queries read the unlock state held in the engine's preferences and a
 * cursor in DataManager that recommendation calls move on, so the order of calls inside a test
 * matters. Derived fixtures swap in a table with no records or with repeated keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "content/AuditDataManager.h"
#include "data/DataManager.h"
#include "data/GMControl.h"
#include "data/SongDataManager.h"
#include "platform/Preferences.h"
#include "tests/data/SealedTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The song table this process reads, decided on first use (which needs a profile).
const std::string& SongTable() {
    // The probe engine exists only while the name is worked out and is gone before the fixture
    // builds its own.
    static const std::string name = [] {
        test::TestEngine probe;
        return SongDataManager::TableName();
    }();
    return name;
}

// Positions 0..7. Unlock: 0 free, 1 coins, 2 included, 3 none.
constexpr const char* kSongs =
    "caption\n"
    "SongId\tSortId\tName\tCornerLabe\tUnlockType\tUnlockNum\tMP3\tRecommend\n"
    "11\t1\tfree hot\t1\t0\t0\tmp3_11\t0\n"
    "12\t2\tincluded\t0\t2\t0\tmp3_12\t0\n"
    "13\t3\tcoin rec hot\t1\t1\t300\tmp3_13\t1\n"
    "14\t4\tcoin\t2\t1\t300\tmp3_14\t0\n"
    "15\t5\tcoin rec\t0\t1\t500\tmp3_15\t1\n"
    "16\t6\tfree rec\t0\t0\t0\tmp3_16\t1\n"
    "17\t7\tcoin\t0\t1\t300\tmp3_17\t0\n"
    "18\t8\tnone\t0\t3\t0\tmp3_18\t0\n";

std::vector<int> Ids(const std::vector<SongData*>& songs) {
    std::vector<int> ids;
    for (const SongData* song : songs)
        ids.push_back(song->SongId);
    return ids;
}

template <class Map>
std::vector<int> Ids(const Map& dictionary) {
    std::vector<int> ids;
    for (const auto& [key, song] : dictionary)
        ids.push_back(song->SongId);
    return ids;
}

// The switch is process-wide: leave it off for the next test whatever happens.
struct AllSongsUnlocked {
    AllSongsUnlocked() { GMControl::isAllSongUnlock = true; }
    ~AllSongsUnlocked() { GMControl::isAllSongUnlock = false; }
};

// The members initialise in declaration order, so engine_ offers the sealed table before songs_
// fetches the shared catalogue. Subclasses pass other table text through the constructor; Reload
// then replaces the rows an earlier test left behind.
class SongCatalogueTest : public ::testing::Test {
protected:
    explicit SongCatalogueTest(const char* songs = kSongs)
        : engine_(test::TestEngine::ResourceFiles{test::SealedTable(SongTable(), songs)}) {
        DataManager::ResetProcessState();
        songs_.Reload();
        // With a count of 0 the recommendation calls take their first-screen path, so the fixture
        // starts at 1 and tests of that path set 0 themselves.
        DataManager::SetOpenSettlementCount(1);
    }
    SongData& Song(int id) { return *songs_.SondIdDic.Get(id); }

    test::TestEngine engine_;
    SongDataManager& songs_ = SongDataManager::Instance();
};

TEST(SongTableChoiceTest, ReviewStateThenLanguagePickTheTable) {
    struct Case {
        bool audit;
        LangEnum language;
        const char* table;
    };
    // The audit flag outranks the language: Arabic gives SongData_Android_a with it and
    // SongData_Android_ar without. Languages with no table of their own fall back to
    // SongData_Android.
    const Case cases[] = {
        {true, LangEnum::Arabic, "SongData_Android_a"},
        {true, LangEnum::English, "SongData_Android_a"},
        {false, LangEnum::Arabic, "SongData_Android_ar"},
        {false, LangEnum::Japanese, "SongData_Android_tw_jp_kr"},
        {false, LangEnum::Korean, "SongData_Android_tw_jp_kr"},
        {false, LangEnum::ChineseSimplified, "SongData_Android_tw_jp_kr"},
        {false, LangEnum::ChineseTraditional, "SongData_Android_tw_jp_kr"},
        {false, LangEnum::Portuguese, "SongData_Android_pt"},
        {false, LangEnum::Russian, "SongData_Android_ru"},
        {false, LangEnum::Spanish, "SongData_Android_es"},
        {false, LangEnum::Thai, "SongData_Android_th"},
        {false, LangEnum::Vietnamese, "SongData_Android_vn"},
        {false, LangEnum::English, "SongData_Android"},
        {false, LangEnum::French, "SongData_Android"},
        {false, LangEnum::German, "SongData_Android"},
        {false, LangEnum::Indonesian, "SongData_Android"},
        {false, LangEnum::Italian, "SongData_Android"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SongDataManager::TableNameFor(c.audit, c.language), c.table)
            << c.audit << " " << ToString(c.language);
}

TEST(SongTableChoiceTest, TheChoiceHoldsForTheWholeRun) {
    const std::string first = SongTable();
    test::TestEngine engine;
    // The new language and the flipped audit flag both call for another table than the first, so a
    // choice made afresh would show.
    DataManager::SetLanguage(first == "SongData_Android_ar" ? "Thai" : "Arabic");
    AuditDataManager::Instance().AuditState = !AuditDataManager::Instance().AuditState;
    EXPECT_EQ(SongDataManager::TableName(), first);
    AuditDataManager::Instance().AuditState = !AuditDataManager::Instance().AuditState;
}

TEST_F(SongCatalogueTest, DictionariesFollowTableOrder) {
    EXPECT_EQ(songs_.GetAllCount(), 8);
    EXPECT_EQ(Ids(songs_.SondIdDic), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18}));
    // Only a CornerLabe of 1 makes a song hot; song 14 has 2 and stays out.
    EXPECT_EQ(Ids(songs_.HotDic), (std::vector<int>{11, 13}));
    EXPECT_EQ(songs_.MusicNameDic.Get("mp3_15"), songs_.GetItem(5));
    EXPECT_EQ(songs_.MusicNameDic.Get("nothing"), nullptr);

    EXPECT_TRUE(songs_.UnLockDic.empty());  // until the first refresh
    songs_.RefreshData();
    // Types 0 and 2 count as unlocked with nothing stored: 11 and 16 are free, 12 is included.
    // Types 1 and 3 stay locked.
    EXPECT_EQ(Ids(songs_.UnLockDic), (std::vector<int>{11, 12, 16}));
    EXPECT_EQ(Ids(songs_.LockDic), (std::vector<int>{13, 14, 15, 17, 18}));
    Song(14).SetIsUnLock(true);
    EXPECT_EQ(songs_.LockDic.size(), 5u);  // as of the last refresh
    songs_.RefreshData();
    EXPECT_EQ(Ids(songs_.UnLockDic), (std::vector<int>{11, 12, 14, 16}));

    Song(14).SetIsFav(true);
    Song(12).SetIsFav(true);
    EXPECT_EQ(Ids(songs_.GetFavDic()), (std::vector<int>{12, 14}));
    EXPECT_EQ(Ids(songs_.GetUnlocked()), (std::vector<int>{11, 12, 14, 16}));
}

TEST_F(SongCatalogueTest, ProgressOnlyRisesAndUnlockFollowsTheType) {
    SongData& song = Song(13);
    // The setters keep the higher value, so the 2 after the 3 and the 100 after the 900 change
    // nothing, in the song or in the preferences.
    song.SetStarNum(3);
    song.SetStarNum(2);
    song.SetBestScore(900);
    song.SetBestScore(100);
    EXPECT_EQ(song.StarNum(), 3);
    EXPECT_EQ(song.BestScore(), 900);
    EXPECT_EQ(engine_->preferences().GetInt("13_StarNum"), 3);
    EXPECT_EQ(engine_->preferences().GetInt("13_BestScore"), 900);

    EXPECT_TRUE(Song(12).IsUnLock());  // included, nothing stored
    EXPECT_FALSE(engine_->preferences().HasKey("12_IsUnLock"));
    EXPECT_FALSE(song.IsUnLock());
    song.SetIsUnLock(true);
    EXPECT_EQ(engine_->preferences().GetInt("13_IsUnLock"), 1);
    EXPECT_TRUE(song.IsUnLock());
    {
        // The switch opens even song 18, of type 3, and stores nothing: the song is locked again
        // once the scope ends.
        AllSongsUnlocked all;
        EXPECT_TRUE(Song(18).IsUnLock());
    }
    EXPECT_FALSE(Song(18).IsUnLock());
}

// A call starts at the row given by cursor times interval, counted from 0, and makes three passes
// from there: locked recommended songs, other locked songs, then unlocked ones. It stops at five
// songs and moves the cursor on by one, so each expectation here depends on the calls before it.
TEST_F(SongCatalogueTest, RecommendationsWalkTheCursorAndPreferSongsForSale) {
    // Cursor 2: recommended songs for sale, then the other songs for sale.
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{13, 15, 14, 17, 18}));
    EXPECT_EQ(DataManager::RecommendSongListIndex, 3);
    // One row on: unlocked songs fill the list last.
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{15, 14, 17, 18, 16}));
    // Rows before the cursor are never offered, so the list may come up short.
    Song(15).SetIsUnLock(true);
    // The cursor is at 4, so rows 4 to 7 are left: 17 and 18 are locked and come first, then the
    // unlocked 15 and 16. That makes four.
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{17, 18, 15, 16}));

    DataManager::RecommendSongListIndex = 7;
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{18}));
    EXPECT_EQ(DataManager::RecommendSongListIndex, 8);
    // Past the end: back to the top.
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{13, 14, 17, 18, 11}));
    EXPECT_EQ(DataManager::RecommendSongListIndex, 1);

    // The step multiplies the cursor: row 6, not row 3 with its locked song 14.
    DataManager::RecommendSongListIndex = 3;
    DataManager::RecommendSongListInterval = 2;
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{17, 18}));
}

TEST_F(SongCatalogueTest, TheFirstResultScreenLeadsWithTheSecondRow) {
    DataManager::SetOpenSettlementCount(0);
    // Song 12 is put in front, then the usual passes from row 2 add 13, 15, 14 and 17. Song 18
    // would be the sixth and drops out.
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{12, 13, 15, 14, 17}));
}

TEST_F(SongCatalogueTest, WithEverySongUnlockedOnlyTheLastPassOffersAnything) {
    AllSongsUnlocked all;
    std::mt19937 random(7);
    EXPECT_EQ(Ids(songs_.GetRecommendedSongList()), (std::vector<int>{13, 14, 15, 16, 17}));
    EXPECT_EQ(songs_.GetBoxSong(random), nullptr);
}

TEST_F(SongCatalogueTest, BoxSongsNeverDrawTheLastCandidate) {
    // Exactly two recommended songs for sale: always the first.
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::mt19937 random(seed);
        // Songs 13 and 15 are the candidates; leaving out the last makes the draw certain whatever
        // the seed.
        EXPECT_EQ(songs_.GetBoxSong(random)->SongId, 13) << seed;
    }
    // None recommended left: the other songs for sale, the last of them never.
    Song(13).SetIsUnLock(true);
    Song(15).SetIsUnLock(true);
    std::set<int> drawn;
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::mt19937 random(seed);
        drawn.insert(songs_.GetBoxSong(random)->SongId);
    }
    // The candidates were 14, 17 and 18. Forty seeds give both drawable songs room to turn up.
    EXPECT_EQ(drawn, (std::set<int>{14, 17}));
    for (int id : {14, 17, 18})
        Song(id).SetIsUnLock(true);
    std::mt19937 random(1);
    EXPECT_EQ(songs_.GetBoxSong(random), nullptr);
}

TEST_F(SongCatalogueTest, ShufflesKeepTheLastSongLastAndRepeatWithTheSeed) {
    std::vector<SongData*> all;
    for (SongData& song : songs_.GetAllItem())
        all.push_back(&song);
    std::set<int> firsts;
    for (unsigned seed = 0; seed < 60; ++seed) {
        // Daluan empties the vector it is given, so each round works on a copy.
        std::vector<SongData*> input = all;
        std::mt19937 random(seed);
        const std::vector<SongData*> shuffled = SongDataManager::Daluan(input, random);
        EXPECT_TRUE(input.empty());
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), all.begin()));
        EXPECT_EQ(shuffled.back()->SongId, 18);
        firsts.insert(shuffled.front()->SongId);

        std::vector<SongData*> again = all;
        std::mt19937 same(seed);
        EXPECT_EQ(SongDataManager::Daluan(again, same), shuffled);
    }
    EXPECT_EQ(firsts.size(), 7u);  // every song but the last can come first
}

TEST_F(SongCatalogueTest, FurtherQueriesDrawFromTheWholeTable) {
    // Fewest stars among the unlocked 11, 12, 16; the shuffle keeps 16 last, so of the two
    // one-star songs 12 always sorts first.
    Song(11).SetStarNum(3);
    Song(12).SetStarNum(1);
    Song(16).SetStarNum(1);
    std::mt19937 random(3);
    EXPECT_EQ(songs_.GetUnLockStarSort(random)->SongId, 12);

    // Ten wanted, locked first: all five locked songs, then the three unlocked ones.
    const std::vector<int> ten = Ids(songs_.GetUnlockDic(random));
    ASSERT_EQ(ten.size(), 8u);
    EXPECT_EQ(std::set<int>(ten.begin(), ten.begin() + 5), (std::set<int>{13, 14, 15, 17, 18}));
    EXPECT_EQ(std::set<int>(ten.begin() + 5, ten.end()), (std::set<int>{11, 12, 16}));

    // From the cursor row on, unchanged before the first result screen...
    DataManager::SetOpenSettlementCount(0);
    // Row 2 onwards holds six songs, so five is a minimum here and not a cap.
    EXPECT_EQ(Ids(songs_.GetNewRecommendedSongList(random)),
              (std::vector<int>{13, 14, 15, 16, 17, 18}));
    // ...topped up from the top to five, and shuffled afterwards.
    DataManager::RecommendSongListIndex = 6;
    // Row 6 leaves 17 and 18, and rows 0 to 2 bring the list to five.
    EXPECT_EQ(Ids(songs_.GetNewRecommendedSongList(random)),
              (std::vector<int>{17, 18, 11, 12, 13}));
    DataManager::SetOpenSettlementCount(1);
    DataManager::RecommendSongListIndex = 8;  // past the end: row 0
    const std::vector<int> shuffled = Ids(songs_.GetNewRecommendedSongList(random));
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(),
                                    std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18}.begin()));
    // is_permutation looks at only as many elements as shuffled has; a list of just 11 and 12
    // would pass it too.
    EXPECT_EQ(shuffled.size(), 8u);
    EXPECT_EQ(DataManager::RecommendSongListIndex, 1);
}

// A single line is short of the two header lines and one record the parser needs, so the Reload in
// the base constructor leaves the catalogue empty.
class EmptySongCatalogueTest : public SongCatalogueTest {
protected:
    EmptySongCatalogueTest() : SongCatalogueTest("caption only\n") {}
};

TEST_F(EmptySongCatalogueTest, AnUnreadableTableAnswersEveryQueryWithNothing) {
    std::mt19937 random(1);
    EXPECT_EQ(songs_.GetAllCount(), 0);
    EXPECT_TRUE(songs_.SondIdDic.empty());
    EXPECT_TRUE(songs_.GetRecommendedSongList().empty());
    EXPECT_TRUE(songs_.GetNewRecommendedSongList(random).empty());
    EXPECT_TRUE(songs_.GetUnlockDic(random).empty());
    EXPECT_EQ(songs_.GetBoxSong(random), nullptr);
    EXPECT_EQ(songs_.GetUnLockStarSort(random), nullptr);
}

class DuplicateSongCatalogueTest : public SongCatalogueTest {
protected:
    DuplicateSongCatalogueTest()
        : SongCatalogueTest(
              "caption\nSongId\tSortId\tMP3\n"
              "1\t1\ta\n1\t2\tb\n3\t3\ta\n") {}
};

TEST_F(DuplicateSongCatalogueTest, RepeatedIdsAndAudioNamesAreReportedAndTheFirstKept) {
    test::LogCapture log;
    // The base constructor has already reloaded the table, before the log capture existed; a
    // second Reload makes the reports again.
    songs_.Reload();
    // Rows with a repeated key stay in the list; only the dictionaries pass them over.
    EXPECT_EQ(songs_.GetAllCount(), 3);
    EXPECT_EQ(songs_.SondIdDic.Get(1)->SortId, 1);
    EXPECT_EQ(songs_.MusicNameDic.Get("a")->SortId, 1);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(log.Contains(SongTable() + ": SongId 1 appears twice"));
    EXPECT_TRUE(log.Contains(SongTable() + ": MP3 \"a\" appears twice"));
}

}  // namespace
}  // namespace cadence
