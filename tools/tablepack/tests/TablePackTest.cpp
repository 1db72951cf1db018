/*
 * Exercises the packer on small tables written to temporary folders, mostly by calling
 * TablePack::Run and in one test through the built command-line program. The fixture holds one
 * table folder, one chart folder and one output folder; its helpers locate an asset by hashed name
 * and decrypt it, so tests can compare it with the source text. Refusal tests check the message
 * and also that the output is untouched. Tests that loop over bad inputs take a fresh folder per
 * case, which keeps one case's files out of the next.
 */
#include "tools/tablepack/TablePack.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/Encryption.h"
#include "data/ActorData.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "data/TableParser.h"
#include "gameplay/chart/MusicNoteData.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

// CR LF and a blank line: the asset keeps the source bytes, the parser copes with both.
constexpr const char* kActor =
    "id\tname\tmodel\tgrade\n"
    "Id\tName\tModel\tLevel\n"
    "1000\tball_a\tBall_A\t1\r\n"
    "\n"
    "1001\tball_b\tBall_B\t2\n";
constexpr const char* kLanguages =
    "key\ten\tfr\n"
    "Key\tEnglish\tFrench\n"
    "Free\tFree\tGratuit\n";
constexpr const char* kChart =
    "lane\tstart\tkind\ttype\n"
    "Line\tStartTime\tIsHit\teType\n"
    "256\t1000\t2\tRoadCube\n"
    "200\t1500\t5\tNone\n";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder counts as empty, so a run that created nothing and one that left an empty
// folder look alike. Sorting makes two listings comparable.
std::vector<fs::path> FilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::exists(dir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class TablePackTest : public ::testing::Test {
protected:
    TablePack::Result Pack() const { return TablePack::Run({out_, {tables_}, {charts_}}); }

    fs::path Asset(const std::string& folder, const std::string& name) const {
        return out_ / folder / GameUtility::GetBase64Name(name);
    }

    // Failure to decrypt gives a marker text, so the comparison fails legibly instead of reading
    // an empty optional.
    std::string Decrypted(const fs::path& asset) const {
        const std::string sealed = ReadAll(asset);
        const auto plain = Encryption::Decrypt(Crypto::View(sealed), Const::EncryptionKey());
        return plain ? std::string(plain->begin(), plain->end()) : "<does not decrypt>";
    }

    // Declared first because the paths below are initialised from it, in declaration order.
    test::TempDir dir_;
    fs::path tables_ = dir_ / "tables";
    fs::path charts_ = dir_ / "charts";
    // The engine is given this folder, while the packer is given Resources inside it.
    fs::path content_ = dir_ / "content";
    fs::path out_ = content_ / "Resources";
};

TEST_F(TablePackTest, PackedTablesAndChartsReadBackThroughTheGamesNamedPath) {
    test::WriteFile(tables_ / "Actor.tsv", kActor);
    test::WriteFile(tables_ / "Languages.tsv", kLanguages);
    // Only .tsv files are sources; were this one picked up, README would be refused as an unknown
    // table.
    test::WriteFile(tables_ / "README.md", "not a table");
    test::WriteFile(charts_ / "demo.tsv", kChart);

    const TablePack::Result result = Pack();
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.tables, 2u);
    EXPECT_EQ(result.charts, 1u);
    EXPECT_EQ(FilesUnder(out_).size(), 3u);
    EXPECT_EQ(Decrypted(Asset("Tables", "Actor")), kActor);
    EXPECT_EQ(Decrypted(Asset("Notes", "demo")), kChart);

    test::TestEngine engine(content_);
    const auto actors = TableParser::Parse<ActorData>("Actor");
    ASSERT_TRUE(actors);
    ASSERT_EQ(actors->size(), 2u);
    EXPECT_EQ((*actors)[1].Id, 1001);
    EXPECT_EQ((*actors)[1].Model, "Ball_B");
    EXPECT_EQ((*actors)[1].Level, 2);
    const auto languages = TableParser::ParseTable("Languages");
    ASSERT_TRUE(languages);
    // Column first, then row, both from 0, with row 0 the line of names: this is the third cell of
    // the first record.
    EXPECT_EQ(languages->At(2, 1), "Gratuit");
    const auto notes = TableParser::ParseValue<MusicNoteData>(Decrypted(Asset("Notes", "demo")));
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 2u);
    EXPECT_EQ((*notes)[0].eType, EType::RoadCube);
    EXPECT_EQ((*notes)[1].IsHit, 5);
}

TEST_F(TablePackTest, OutputIsTheSameOnEveryRun) {
    test::WriteFile(tables_ / "Actor.tsv", kActor);
    test::WriteFile(charts_ / "demo.tsv", kChart);
    ASSERT_TRUE(Pack().errors.empty());
    // A random value drawn per run in the encryption would make the second asset differ from this
    // one.
    const std::string first = ReadAll(Asset("Tables", "Actor"));
    ASSERT_TRUE(Pack().errors.empty());
    EXPECT_EQ(ReadAll(Asset("Tables", "Actor")), first);
    EXPECT_EQ(first.size() % 16, 0u);
}

struct Refusal {
    const char* file;  // under the test's folders: "tables/..." or "charts/..."
    const char* text;
    const char* expected;  // what follows the file's path in the error
};

TEST_F(TablePackTest, RefusedSourceNamesItsLineColumnAndReasonAndNothingIsWritten) {
    const Refusal cases[] = {
        // The blank line counts: the bad cell is on line 5 of the file, record row 4.
        {"tables/Actor.tsv", "c\nId\tName\tLevel\n1000\ta\t1\n\n1001\tb\t2.5\n",
         ":5:3: ParseError: Row=4 Column=3 Name=Level Want=Int32 Get=2.5 "
         "(cannot read \"2.5\" as Int32: not a whole number)"},
        {"charts/demo.tsv", "c\nLine\tStartTime\teType\n256\t0\tRoadCube\n256\t500\tRoad\n",
         ":4:3: ParseError: Row=4 Column=3 Name=eType Want=EType Get=Road "
         "(cannot read \"Road\" as EType: names no value)"},
        {"tables/Languages.tsv", "c\nKey\tEnglish\nok\tOK\nbad\tBad\tExtra\tMore\n",
         ":4:4: 表格文件行数错误： (more cells than the line of names allows)"},
        {"tables/Tips.tsv", "c\nID\tTip\n",
         ": 表格文件行数错误，【1】属性名称【2】变量名称【3-...】值："},
        {"tables/RewardDay.tsv", "", ": 数据为空"},
        // The game's parser fills a short row with defaults and keeps one of two equal keys.
        {"tables/SongData_Android.tsv", "c\nSongId\tSortId\tName\tNote\n1\t1\tA\ta\n2\t2\tB\n",
         ":4: a row of 3 cells; the line of names has 4"},
        {"tables/SongData_Android.tsv", "c\nSongId\tSortId\tName\tNote\n1\t1\tA\ta\n\n1\t2\tB\tb\n",
         ":5:1: key 1 is already used on line 3"},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.file);
        const test::TempDir dir;
        const fs::path out = dir / "Resources";
        // A good table sits beside the bad file, so the empty output shows that a valid source is
        // held back too.
        test::WriteFile(dir / "tables" / "Task.tsv", "c\nId\tTaskValue\n1\t3\n");
        test::WriteFile(dir / refusal.file, refusal.text);

        const TablePack::Result result = TablePack::Run({out, {dir / "tables"}, {dir / "charts"}});
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], (dir / refusal.file).string() + refusal.expected);
        EXPECT_TRUE(FilesUnder(out).empty());
    }
}

TEST_F(TablePackTest, TablesTheGameNeverReadsAreRefused) {
    // These differ from known names by a letter, by case, or by a missing market. The text itself
    // is a valid Actor table, so only the name can cause the refusal.
    for (const char* name : {"Actors", "actor", "SongData_", "SongData", "Language"}) {
        SCOPED_TRACE(name);
        const test::TempDir dir;
        const fs::path file = dir / (std::string(name) + ".tsv");
        test::WriteFile(file, kActor);
        const TablePack::Result result = TablePack::Run({dir / "out", {dir.path()}, {}});
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], file.string() + ": unknown table \"" + name +
                                        "\"; the game reads Actor, Road, Scene, Item, RewardDay, "
                                        "Task, Tips, Languages, SongData_<market>");
        EXPECT_TRUE(FilesUnder(dir / "out").empty());
    }
    // A market suffix that is listed nowhere is accepted, as only the prefix is matched.
    test::WriteFile(tables_ / "SongData_Android_xx.tsv", "c\nSongId\tName\n7\tSong\n");
    EXPECT_TRUE(Pack().errors.empty());
}

TEST_F(TablePackTest, AFailedRunReportsEveryFileAndLeavesTheLastPackAlone) {
    test::WriteFile(tables_ / "Actor.tsv", kActor);
    test::WriteFile(charts_ / "demo.tsv", kChart);
    ASSERT_TRUE(Pack().errors.empty());
    const std::vector<fs::path> packed = FilesUnder(out_);
    const std::string actor = ReadAll(Asset("Tables", "Actor"));

    test::WriteFile(tables_ / "Actor.tsv", "c\nId\n1000\nx\n");
    test::WriteFile(tables_ / "Bogus.tsv", kActor);
    // Unlike the two tables above, this new chart is valid: it must stay unpacked because the
    // others failed, so the old chart is still expected below.
    test::WriteFile(charts_ / "demo.tsv", "c\nLine\n1\n");
    const TablePack::Result result = Pack();
    ASSERT_EQ(result.errors.size(), 2u);
    // rfind with position 0 returns 0 only when the text starts with the prefix, so the reason
    // after it is left open. Actor comes before Bogus because the sources are sorted.
    EXPECT_EQ(result.errors[0].rfind((tables_ / "Actor.tsv").string() + ":4:1: ", 0), 0u);
    EXPECT_EQ(result.errors[1].rfind((tables_ / "Bogus.tsv").string() + ": unknown table", 0), 0u);
    EXPECT_EQ(FilesUnder(out_), packed);
    EXPECT_EQ(ReadAll(Asset("Tables", "Actor")), actor);
    EXPECT_EQ(Decrypted(Asset("Notes", "demo")), kChart);
}

TEST_F(TablePackTest, SourceFolders) {
    test::WriteFile(tables_ / "Actor.tsv", kActor);
    test::WriteFile(tables_ / "Tips.tsv", "c\nID\tTip\n1\ttip_a\n");
    test::WriteFile(charts_ / "demo.tsv", kChart);
    const fs::path generated = dir_ / "generated";

    // A chart folder that does not exist yet is skipped; a table folder must exist.
    EXPECT_TRUE(TablePack::Run({out_, {tables_}, {charts_, generated}}).errors.empty());
    const TablePack::Result noTables = TablePack::Run({out_, {dir_ / "nothing"}, {}});
    ASSERT_EQ(noTables.errors.size(), 1u);
    EXPECT_EQ(noTables.errors[0], (dir_ / "nothing").string() + ": no such table folder");

    // One name in two chart folders would pack two charts to one asset.
    test::WriteFile(generated / "demo.tsv", kChart);
    // Folders are taken in the order given, so the copy in generated is the one refused and the
    // one in charts_ is named as first.
    const TablePack::Result twice = TablePack::Run({out_, {tables_}, {charts_, generated}});
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_EQ(twice.errors[0], (generated / "demo.tsv").string() + ": same name as " +
                                   (charts_ / "demo.tsv").string() + ", both would be packed to " +
                                   Asset("Notes", "demo").string());

    // Assets of sources that are gone are pruned from the folders a run packs.
    fs::remove(generated / "demo.tsv");
    // The next run packs Tips and extra, so the one after it, with both sources gone, has
    // something to prune.
    test::WriteFile(generated / "extra.tsv", kChart);
    ASSERT_TRUE(TablePack::Run({out_, {tables_}, {charts_, generated}}).errors.empty());
    fs::remove(tables_ / "Tips.tsv");
    fs::remove(generated / "extra.tsv");
    ASSERT_TRUE(TablePack::Run({out_, {tables_}, {charts_, generated}}).errors.empty());
    EXPECT_EQ(FilesUnder(out_),
              (std::vector<fs::path>{Asset("Notes", "demo"), Asset("Tables", "Actor")}));
}

struct ToolRun {
    int exitCode;
    std::string output;
};

// Runs the program through a shell and returns its exit status with what it printed. -1 means that
// the pipe could not be opened or that the command did not exit normally, such as when a signal
// ended it.
ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string(CADENCE_TABLEPACK) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot start " + command};
    ToolRun run{0, {}};
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST_F(TablePackTest, CommandLinePrintsOnlyItsDiagnosticsAndFails) {
    test::WriteFile(tables_ / "Actor.tsv", "c\nId\tName\n1000\ta\nnope\tb\n");
    const std::string arguments =
        "--out '" + out_.string() + "' --tables '" + tables_.string() + "'";
    const ToolRun failed = RunTool(arguments);
    EXPECT_EQ(failed.exitCode, 1);
    // The whole output is compared, so a parser log line reaching the console would fail the test.
    EXPECT_EQ(failed.output, (tables_ / "Actor.tsv").string() +
                                 ":4:1: ParseError: Row=4 Column=1 Name=Id Want=Int32 Get=nope "
                                 "(cannot read \"nope\" as Int32: not an integer)\n"
                                 "tablepack: 1 error(s), packing stopped\n");
    EXPECT_FALSE(fs::exists(out_));

    test::WriteFile(tables_ / "Actor.tsv", kActor);
    // charts_ was never written, so this also shows an absent chart folder passing without a
    // message.
    const ToolRun packed = RunTool(arguments + " --charts '" + charts_.string() + "'");
    EXPECT_EQ(packed.exitCode, 0);
    EXPECT_EQ(packed.output, "");
    EXPECT_EQ(Decrypted(Asset("Tables", "Actor")), kActor);

    // Exit code 2 marks wrong usage, here no source folder at all, apart from 1 for refused
    // sources.
    EXPECT_EQ(RunTool("--out '" + out_.string() + "'").exitCode, 2);
}

}  // namespace
}  // namespace cadence
