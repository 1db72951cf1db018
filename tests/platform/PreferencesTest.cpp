/*
 * Tests the preference store from plain reads and writes to crashes, damaged files and disks that
 * refuse writes. Most tests open a store in a block, let its destructor close it, and open the
 * same file again, so that the second store can just know what reached the disk. Helpers choose
 * the setter or getter by the type held in a variant. Crashes are real: a forked child writes and
 * is killed with SIGKILL, which skips destructors and leaves the SQLite write-ahead log behind.
 * LogCapture checks that a problem is reported, and how often.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/sqlite/WriteAheadLog.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;
using Stored = std::variant<int, float, std::string>;

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(Preferences& prefs, std::string_view key, const Stored& value) {
    if (const int* i = std::get_if<int>(&value)) {
        prefs.SetInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        prefs.SetFloat(key, *f);
    } else {
        prefs.SetString(key, std::get<std::string>(value));
    }
}

// Reads the key as the type of `expected`, with a default that differs from it, so a missing
// key cannot pass for a stored one.
void ExpectStored(const Preferences& prefs, std::string_view key, const Stored& expected) {
    EXPECT_TRUE(prefs.HasKey(key));
    if (const int* i = std::get_if<int>(&expected)) {
        // The complement differs from the value in every bit, so the default cannot equal what is
        // expected.
        EXPECT_EQ(prefs.GetInt(key, ~*i), *i);
    } else if (const float* f = std::get_if<float>(&expected)) {
        // Floats are compared by their bits, because NaN is unequal to itself and -0.0 equals 0.0.
        // Flipping all bits gives a default that surely differs.
        const auto bits = std::bit_cast<std::uint32_t>(*f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat(key, std::bit_cast<float>(~bits))),
                  bits);
    } else {
        const std::string& s = std::get<std::string>(expected);
        EXPECT_EQ(prefs.GetString(key, s + "?"), s);
    }
}

// Runs SQL on the file the way a hand edit or another program would.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves this helper alone and not the calling test, which goes on after a failed open.
    // Opening creates the file if it does not exist.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PreferencesTest : public ::testing::Test {
protected:
    TempDir dir_;
    // Built from dir_, so it has to be declared after it. The profile folder does not exist yet,
    // and opening a store has to create it.
    fs::path file_ = dir_ / "profile" / "prefs.db";
};

TEST_F(PreferencesTest, ValuesRoundTripBitExactAndSurviveReopening) {
    const std::vector<Stored> cases = {
        0,
        -1,
        std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max(),
        0.0f,
        -0.0f,
        0.1f,
        7.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        std::bit_cast<float>(0xffc12345u),  // negative NaN with a payload
        std::string(),
        std::string("English"),
        std::string("a\0b", 3),
        std::string("Привет, 世界 🎵 مرحبا"),
        std::string(100000, 'x'),
    };
    // Used on the store that wrote the values and again on a reopened one, so a value that is
    // right in memory but wrong on disk shows up.
    auto expectAll = [&](const Preferences& prefs) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE("case " + std::to_string(i));
            ExpectStored(prefs, "case" + std::to_string(i), cases[i]);
        }
    };
    {
        Preferences prefs(file_);
        EXPECT_EQ(prefs.file(), file_);
        EXPECT_EQ(&Preferences::Current(), &prefs);
        for (std::size_t i = 0; i < cases.size(); ++i)
            Put(prefs, "case" + std::to_string(i), cases[i]);
        expectAll(prefs);
        // SQLite keeps this companion while the database is open in write-ahead mode, so it has to
        // be checked before the store closes.
        EXPECT_TRUE(fs::exists(file_.string() + "-wal")) << "not using a write-ahead log";
    }
    // The store makes itself current while it lives and withdraws when destroyed.
    EXPECT_FALSE(Preferences::HasCurrent());
    LogCapture log;
    Preferences reopened(file_);
    expectAll(reopened);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(PreferencesTest, OtherTypeReadsAsDefaultAndSetReplacesType) {
    const std::vector<Stored> samples = {5, 2.5f, std::string("text")};
    Preferences prefs(file_);
    for (const Stored& written : samples) {
        Put(prefs, "key", written);
        SCOPED_TRACE("stored type " + std::to_string(written.index()));
        ExpectStored(prefs, "key", written);
        // A value read as another type is not converted: the stored 5 read as a float gives the
        // default 9.5, not 5.0.
        if (!std::holds_alternative<int>(written)) {
            EXPECT_EQ(prefs.GetInt("key", 9), 9);
        }
        if (!std::holds_alternative<float>(written)) {
            EXPECT_EQ(prefs.GetFloat("key", 9.5f), 9.5f);
        }
        if (!std::holds_alternative<std::string>(written)) {
            EXPECT_EQ(prefs.GetString("key", "dflt"), "dflt");
        }
    }
    EXPECT_EQ(prefs.GetInt("missing", 3), 3);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetString("missing"), "");
}

TEST_F(PreferencesTest, GetTextShowsAnyTypeAsItReadsBack) {
    Preferences prefs(file_);
    prefs.SetInt("int", -42);
    prefs.SetFloat("float", 0.1f);
    prefs.SetFloat("whole", 25.0f);
    prefs.SetString("text", "开始 1");
    EXPECT_EQ(prefs.GetText("int"), "-42");
    EXPECT_EQ(prefs.GetText("float"), "0.1");  // shortest text that reads back as 0.1f
    EXPECT_EQ(prefs.GetText("whole"), "25");
    EXPECT_EQ(prefs.GetText("text"), "开始 1");
    // A missing key gives nullopt, which keeps it apart from a stored empty string.
    EXPECT_EQ(prefs.GetText("missing"), std::nullopt);
}

TEST_F(PreferencesTest, TypeChangeIsPersisted) {
    {
        Preferences prefs(file_);
        prefs.SetInt("IsMusicOn", 1);
        prefs.SetFloat("IsMusicOn", 1.0f);
    }
    Preferences reopened(file_);
    EXPECT_EQ(reopened.GetFloat("IsMusicOn", -1), 1.0f);
    // The float replaced the int under the same key, so the old type must not come back from the
    // file.
    EXPECT_EQ(reopened.GetInt("IsMusicOn", -1), -1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllArePersisted) {
    {
        Preferences prefs(file_);
        prefs.SetInt("a", 1);
        prefs.SetFloat("b", 2);
        prefs.SetString("c", "3");
        prefs.DeleteKey("b");
        // Deleting a key that was not set must leave the store working and the other keys intact.
        prefs.DeleteKey("never-set");
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_EQ(prefs.GetFloat("b", 42), 42.0f);
    }
    {
        Preferences prefs(file_);
        EXPECT_EQ(prefs.GetInt("a"), 1);
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_EQ(prefs.GetString("c"), "3");
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("c"));
    }
    {
        Preferences prefs(file_);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("c"));
        // Writing after DeleteAll and reopening shows that clearing removes the values without
        // making the store unusable.
        prefs.SetInt("after", 7);
    }
    EXPECT_EQ(Preferences(file_).GetInt("after"), 7);
}

TEST_F(PreferencesTest, KeysWithQuotesSemicolonsAndNonAsciiText) {
    // The last two keys differ just behind an embedded zero byte. Handled as C strings, both would
    // become "nul" and the later set would overwrite the earlier one.
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "a;b",
        "'); DROP TABLE prefs; --",
        "Actor_1000_isUnlock",
        "Ключ",
        "キー",
        "🎵 song",
        "",
        "line\nbreak",
        "percent %s",
        "back\\slash",
        std::string("nul\0key", 7),
        std::string("nul", 3),
    };
    {
        Preferences prefs(file_);
        // Each key stores its own index, so two keys that were mixed up give a wrong number and
        // not merely a missing one.
        for (std::size_t i = 0; i < keys.size(); ++i)
            prefs.SetInt(keys[i], static_cast<int>(i));
    }
    Preferences prefs(file_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(prefs.GetInt(keys[i], -1), static_cast<int>(i));
    }
    prefs.DeleteKey("'); DROP TABLE prefs; --");
    EXPECT_FALSE(prefs.HasKey("'); DROP TABLE prefs; --"));
    EXPECT_EQ(prefs.GetInt("it's", -1), 0);
}

TEST_F(PreferencesTest, RowsThatDoNotFitTheirTypeAreSkippedWithAWarning) {
    // The temporary store creates the table and closes again before the SQL below adds rows behind
    // its back.
    Preferences(file_).SetInt("good", 1);
    // The second column is the type: 1 for int, 2 for float, 3 for string. 5000000000 is above the
    // int maximum of 2147483647. Floats are kept as an integer bit pattern, so both 1.5 and -1 are
    // invalid there.
    Exec(file_,
         "INSERT INTO prefs VALUES('too big', 1, 5000000000), ('int as text', 1, '12'),"
         "('real float', 2, 1.5), ('negative bits', 2, -1), ('blob string', 3, x'00'),"
         "('unknown type', 9, 1), ('null value', 1, NULL)");
    {
        LogCapture log;
        Preferences prefs(file_);
        EXPECT_EQ(prefs.GetInt("good"), 1);
        for (const char* key : {"too big", "int as text", "real float", "negative bits",
                                "blob string", "unknown type", "null value"}) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(prefs.HasKey(key));
            EXPECT_TRUE(log.Contains(std::string("ignoring unreadable value of \"") + key));
            // A skipped row still occupies its key in the table, so setting the key has to replace
            // that row.
            prefs.SetString(key, "fixed");
        }
        // Single bad rows are worth warnings; the file as a whole still counts as usable.
        EXPECT_TRUE(log.errors().empty());
    }
    EXPECT_EQ(Preferences(file_).GetString("real float"), "fixed");
}

// What the crash test's child sets as its n-th write: keys and types vary with n.
Stored NthValue(int n) {
    // Fully determined by n, so the parent can recompute what the child wrote: 3 gives 3 * 7919 -
    // 5 = 23752, 4 gives about 1.48 and 5 gives "value 5 ünï".
    switch (n % 3) {
        case 0:
            return n * 7919 - 5;
        case 1:
            return static_cast<float>(n) * 0.37f;
        default:
            return "value " + std::to_string(n) + " ünï";
    }
}

std::string NthKey(int n) {
    return "key" + std::to_string(n);
}

// A child process sets keys one after another and reports each set that returned through a
// pipe; it is killed without warning, and every reported set must be in the file.
TEST_F(PreferencesTest, EverySetThatReturnedSurvivesSigkill) {
    // Kills after the very first set, early on, and after the log has grown, each with a file of
    // its own.
    for (const int killAfter : {1, 150, 700}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reported sets");
        const fs::path file = dir_ / ("crash" + std::to_string(killAfter) + ".db");
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Preferences prefs(file);
            for (int n = 0; n < 1000000; ++n) {
                Put(prefs, NthKey(n), NthValue(n));
                // Written after Put has returned, so a number in the pipe stands for a finished
                // set. _exit keeps the child from running the parent's test teardown.
                if (write(pipeFds[1], &n, sizeof n) != sizeof n) _exit(2);
            }
            _exit(0);
        }
        // The parent must give up its copy of the write end, or read would go on waiting after the
        // child has died.
        close(pipeFds[1]);
        int reported = 0;
        int n = 0;
        while (read(pipeFds[0], &n, sizeof n) == sizeof n) {
            ASSERT_EQ(n, reported);
            // Comparing with == sends the signal once. The loop then drains the numbers already in
            // the pipe, so reported can end up above killAfter, and those sets must have survived
            // too.
            if (++reported == killAfter) kill(child, SIGKILL);
        }
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // An ordinary exit would mean that the child ended by itself, and then no crash would have
        // been tested.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ASSERT_GE(reported, killAfter);

        LogCapture log;
        Preferences prefs(file);
        EXPECT_TRUE(log.errors().empty());
        for (int i = 0; i < reported; ++i) {
            SCOPED_TRACE(NthKey(i));
            ExpectStored(prefs, NthKey(i), NthValue(i));
        }
    }
}

// Damaged-copy files next to `file`, the companions left out.
std::vector<fs::path> DamagedCopies(const fs::path& file) {
    // Dots in the file name are escaped to match literally. The optional number at the end tells
    // apart copies that share a time stamp. The whole name has to match, which leaves out
    // companions such as "-wal".
    const std::regex name(std::regex_replace(file.filename().string(), std::regex("\\."), "\\.") +
                          "\\.damaged-\\d{8}T\\d{6}Z(-\\d+)?");
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (std::regex_match(entry.path().filename().string(), name))
            copies.push_back(entry.path());
    return copies;
}

// A simple generator with unsigned wrap-around: the same size and seed give the same bytes, so a
// test can rebuild the expected contents instead of keeping them.
std::string Garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    return bytes;
}

void FillRealStore(const fs::path& file) {
    Preferences prefs(file, Preferences::Durability::ProcessCrash);  // quicker, same file
    // 400 values of 300 bytes make 120000 bytes, enough to spread over many pages, so a cut or an
    // overwritten page hits real data.
    for (int i = 0; i < 400; ++i)
        prefs.SetString(NthKey(i), std::string(300, 'a' + i % 26));
}

// Leaves changes in the write-ahead log, not yet folded into the file, as a crash does.
void CrashAfterSet(const fs::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        // The signal ends the child before the destructor of prefs can run, so the set stays in
        // the log.
        kill(getpid(), SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

void OverwritePage(const fs::path& file, int page) {
    // Opening for reading and writing keeps the existing contents; writing alone would empty the
    // file.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 0 here, so page 3 starts at byte 12288.
    out.seekp(page * 4096);
    const std::string junk = Garbage(4096, 3);
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFileTest : public PreferencesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideWithItsLogAndAFreshStoreWorks) {
    fs::create_directories(file_.parent_path());
    GetParam().apply(file_);
    // Both files are read before the store opens, because opening moves them aside.
    const std::string original = ReadBytes(file_);
    const fs::path wal = fs::path(file_.string() + "-wal");
    const std::string originalWal = fs::exists(wal) ? ReadBytes(wal) : "";
    {
        LogCapture log;
        Preferences prefs(file_);
        const std::vector<fs::path> copies = DamagedCopies(file_);
        ASSERT_EQ(copies.size(), 1u);
        // Plain comparisons: printing the bytes of a differing file would bury the report.
        EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the damaged copy differs";
        if (!originalWal.empty()) {
            EXPECT_TRUE(ReadBytes(copies[0].string() + "-wal") == originalWal)
                << "the damaged copy's log differs";
        }
        // One error for the whole event, naming both the original path and the copy, so that the
        // player can find the old data.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(copies[0].string()), std::string::npos) << log.errors()[0];
        // The store starts empty and must not show keys rescued from the damaged file.
        EXPECT_FALSE(prefs.HasKey(NthKey(0)));
        prefs.SetInt("CoinCount", 12);
    }
    LogCapture log;
    Preferences reopened(file_);
    EXPECT_EQ(reopened.GetInt("CoinCount"), 12);
    EXPECT_TRUE(log.errors().empty());
    // Still one copy: the fresh file was accepted on reopening and not set aside in its turn.
    EXPECT_EQ(DamagedCopies(file_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedFileTest,
    ::testing::Values(Damage{"Garbage",
                             [](const fs::path& file) {
                                 test::WriteFile(file, Garbage(8192, 1));
                                 test::WriteFile(file.string() + "-wal", Garbage(5000, 2));
                             }},
                      Damage{"TruncatedDatabase",
                             [](const fs::path& file) {
                                 FillRealStore(file);
                                 fs::resize_file(file, fs::file_size(file) / 2);
                             }},
                      Damage{"HeaderOnly",
                             [](const fs::path& file) {
                                 FillRealStore(file);
                                 // An SQLite database header takes 100 bytes, so the header is
                                 // intact while the pages behind it are gone.
                                 fs::resize_file(file, 100);
                             }},
                      Damage{"TableOfAnotherShape",
                             [](const fs::path& file) {
                                 // A sound SQLite file whose prefs table has two columns where the
                                 // store uses three, so the damage lies in the layout and not in
                                 // the bytes.
                                 Exec(file,
                                      "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs "
                                      "VALUES('key0', 1)");
                             }},
                      Damage{"OverwrittenPage",
                             [](const fs::path& file) {
                                 FillRealStore(file);
                                 OverwritePage(file, 3);
                             }},
                      Damage{"OverwrittenPageWithUnfoldedLog",
                             [](const fs::path& file) {
                                 FillRealStore(file);
                                 // Must come before the page is overwritten, because the child
                                 // opens the store itself and would otherwise be the one to meet
                                 // the damage.
                                 CrashAfterSet(file);
                                 OverwritePage(file, 30);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, DamagedAgainSoonAfterKeepsBothCopies) {
    for (unsigned round = 0; round < 2; ++round) {
        // Replaces the fresh store from the previous round. The seed is the round number, so the
        // two damaged files differ.
        test::WriteFile(file_, Garbage(4096, round));
        Preferences prefs(file_);
    }
    const std::vector<fs::path> copies = DamagedCopies(file_);
    // Both rounds may fall into the same second, so the second copy needs a name of its own to
    // keep from overwriting the first.
    ASSERT_EQ(copies.size(), 2u);
    // A set, because directory iteration promises no order.
    const std::set<std::string> contents = {ReadBytes(copies[0]), ReadBytes(copies[1])};
    EXPECT_TRUE(contents == (std::set<std::string>{Garbage(4096, 0), Garbage(4096, 1)}));
}

// A location that cannot hold the file: the store keeps working in memory and leaves what is
// there alone.
TEST_F(PreferencesTest, UnopenableLocationKeepsWorkingInMemory) {
    test::WriteFile(dir_ / "blocker", "not a folder");
    fs::create_directories(dir_ / "folder.db");
    // Two ways to fail: the parent is a plain file, so no folder can be created, or the path
    // itself is a folder.
    for (const fs::path& file : {dir_ / "blocker" / "prefs.db", dir_ / "folder.db"}) {
        SCOPED_TRACE(file.string());
        LogCapture log;
        Preferences prefs(file);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(file.string()), std::string::npos);
        EXPECT_NE(log.errors()[0].find("in memory"), std::string::npos) << log.errors()[0];
        prefs.SetInt("CoinCount", 5);
        prefs.SetString("Language", "English");
        EXPECT_EQ(prefs.GetInt("CoinCount"), 5);
        EXPECT_EQ(prefs.GetString("Language"), "English");
        prefs.DeleteKey("CoinCount");
        EXPECT_FALSE(prefs.HasKey("CoinCount"));
        // Changes made in memory add no further errors; the problem was reported once at opening.
        EXPECT_EQ(log.errors().size(), 1u);
    }
    EXPECT_EQ(ReadBytes(dir_ / "blocker"), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
    EXPECT_TRUE(DamagedCopies(dir_ / "folder.db").empty());
}

}  // namespace
}  // namespace cadence

namespace cadence {
namespace {

// A store whose file cannot be written keeps what it could read and what the player changes,
// says why, and saves it all once the file can be written again.
TEST_F(PreferencesTest, UnwritableFileIsReadAndSavedLater) {
    {
        Preferences prefs(file_);
        prefs.SetInt("CoinCount", 120);
        prefs.SetString("Language", "French");
    }
    // The log cannot be created (root ignores file modes, so a folder stands in its way).
    const fs::path wal = file_.string() + "-wal";
    fs::create_directories(wal);
    {
        LogCapture log;
        Preferences prefs(file_);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("saving is off"), std::string::npos) << log.errors()[0];
        EXPECT_FALSE(prefs.savingOffReason().empty());
        EXPECT_EQ(prefs.GetInt("CoinCount"), 120);
        EXPECT_EQ(prefs.GetString("Language"), "French");
        // A changed, a deleted and a new key, so the later save has to carry over each kind of
        // change.
        prefs.SetInt("CoinCount", 125);
        prefs.DeleteKey("Language");
        prefs.SetInt("BestScore", 9);
        EXPECT_FALSE(prefs.allSaved());
        // The folder is still in the way, so a retry fails, and the changes must remain waiting
        // for the next one.
        EXPECT_FALSE(prefs.RetrySaving());
        fs::remove(wal);
        EXPECT_TRUE(prefs.RetrySaving());
        EXPECT_TRUE(prefs.savingOffReason().empty());
        EXPECT_EQ(log.errors().size(), 1u);
    }
    Preferences reopened(file_);
    EXPECT_EQ(reopened.GetInt("CoinCount"), 125);
    EXPECT_EQ(reopened.GetInt("BestScore"), 9);
    // The deletion was made while saving was off and has to reach the file as well, or the old
    // value would return.
    EXPECT_FALSE(reopened.HasKey("Language"));
}

// Writes that fail once the store is open (a full disk, here a file size limit) are kept and
// saved when there is room again.
TEST_F(PreferencesTest, FailedWritesAreKeptAndRetried) {
    // At 256 KiB it is four times the limit of 64 KiB set below, so this write cannot fit.
    const std::string big(256 * 1024, 'x');
    {
        Preferences prefs(file_);
        prefs.SetInt("CoinCount", 1);
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the store can handle.
        const auto previous = signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Just the soft limit is lowered. The hard limit stays, so the old value can be set again.
        small.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        LogCapture log;
        prefs.SetString("Replay", big);
        prefs.SetInt("CoinCount", 2);
        EXPECT_FALSE(prefs.allSaved());
        EXPECT_EQ(log.errors().size(), 1u);  // said once, not on every change
        // The limit and the signal handler apply to the whole process, so both are restored before
        // the retry and before any other test.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, previous);
        EXPECT_TRUE(prefs.RetrySaving());
    }
    Preferences again(file_);
    EXPECT_EQ(again.GetString("Replay"), big);
    EXPECT_EQ(again.GetInt("CoinCount"), 2);
}

// Leaves a write-ahead log with `count` committed sets in it, as a kill does.
fs::path KilledWithLog(const fs::path& file, int count) {
    const pid_t child = fork();
    if (child == 0) {
        Preferences prefs(file, Preferences::Durability::ProcessCrash);  // quicker, same log
        for (int i = 0; i < count; ++i)
            Put(prefs, NthKey(i), NthValue(i));
        kill(getpid(), SIGKILL);
    }
    // Waiting for the child makes sure that it has stopped writing before the caller looks at the
    // log.
    waitpid(child, nullptr, 0);
    return file.string() + "-wal";
}

TEST_F(PreferencesTest, LeftoverLogIsCopiedUntilItIsFoldedIn) {
    const fs::path wal = KilledWithLog(file_, 300);
    ASSERT_GT(fs::file_size(wal), 0u);
    LogCapture log;
    Preferences prefs(file_);
    EXPECT_TRUE(log.errors().empty());
    for (int i = 0; i < 300; ++i)
        ExpectStored(prefs, NthKey(i), NthValue(i));
    // Once the log has been folded into the database without loss, the protective copy has no
    // further use and must be gone.
    EXPECT_FALSE(fs::exists(file_.string() + "-wal.copy"));
}

TEST_F(PreferencesTest, DamagedLeftoverLogIsReportedAndKept) {
    const fs::path wal = KilledWithLog(file_, 300);
    std::string bytes = ReadBytes(wal);
    // SQLite checksums in the log build on one another, so one wrong bit invalidates its own frame
    // and those after it, while earlier ones still apply.
    bytes[bytes.size() / 2] ^= 0x40;  // one flipped bit, mid-log
    test::WriteFile(wal, bytes);
    LogCapture log;
    Preferences prefs(file_);
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string copy = file_.string() + "-wal.copy";
    EXPECT_NE(log.errors()[0].find("could not be fully applied"), std::string::npos)
        << log.errors()[0];
    EXPECT_NE(log.errors()[0].find(copy), std::string::npos) << log.errors()[0];
    EXPECT_TRUE(ReadBytes(copy) == bytes) << "the kept copy differs from the log found";
    // The first set lies well ahead of the middle of the log and must have been recovered.
    ExpectStored(prefs, NthKey(0), NthValue(0));  // before the damage
}

TEST(WriteAheadLogTest, TellsAppliedFromLostCommits) {
    TempDir dir;
    const fs::path wal = KilledWithLog(dir / "prefs.db", 20);
    const std::string bytes = ReadBytes(wal);
    const WriteAheadLog whole = WriteAheadLog::Inspect(bytes);
    EXPECT_TRUE(whole.fullyApplicable());
    // At least 20, because creating the table can add commits to those of the sets.
    EXPECT_GE(whole.appliedCommits, 20u);
    std::string damaged = bytes;
    // The flips add up in the same buffer, moving from the end of the log to its start. This first
    // one costs just the last commit.
    damaged[bytes.size() - 100] ^= 1;  // the last frame's page
    const WriteAheadLog tail = WriteAheadLog::Inspect(damaged);
    EXPECT_EQ(tail.lostCommits, 1u);
    EXPECT_EQ(tail.appliedCommits, whole.appliedCommits - 1);
    // The log header takes 32 bytes and a frame header 24, so byte 40 lies in the first frame's
    // header. With that frame invalid, nothing after it can be applied.
    damaged[40] ^= 1;  // the first frame's header
    EXPECT_EQ(WriteAheadLog::Inspect(damaged).appliedCommits, 0u);
    damaged[3] ^= 1;  // the log's own header
    EXPECT_TRUE(WriteAheadLog::Inspect(damaged).headerDamaged);
    // An empty log has no commits to lose, so it counts as fully applicable.
    EXPECT_TRUE(WriteAheadLog::Inspect("").fullyApplicable());
}

}  // namespace
}  // namespace cadence
