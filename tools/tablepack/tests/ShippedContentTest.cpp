// What the build packed into its content folder, read back the way the game reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/Encryption.h"
#include "data/ActorData.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "data/RewardDayData.h"
#include "data/SongData.h"
#include "data/TableParser.h"
#include "data/TaskData.h"
#include "data/TipsData.h"
#include "gameplay/chart/MusicNoteData.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

using RecordCount = std::function<std::optional<std::size_t>(std::string_view name)>;

// nullopt means the parser refused the table; one that parses with no records returns 0, which the
// test rejects on its own.
template <typename T>
std::optional<std::size_t> Records(std::string_view name) {
    const auto records = TableParser::Parse<T>(name);
    if (!records) return std::nullopt;
    return records->size();
}

// With three records the grid has five rows: the names, the three records and the empty one, so
// taking two off leaves the record count.
std::optional<std::size_t> GridRecords(std::string_view name) {
    const auto grid = TableParser::ParseTable(name);
    if (!grid) return std::nullopt;
    // One row per line from the names on, and one left empty.
    return grid->rows() - 2;
}

// How the game reads each table; written out here rather than taken from the tool.
RecordCount ReaderOf(const std::string& name) {
    if (name == "Actor" || name == "Road" || name == "Scene" || name == "Item")
        return Records<ActorData>;
    if (name == "RewardDay") return Records<RewardDayData>;
    if (name == "Task") return Records<TaskData>;
    if (name == "Tips") return Records<TipsData>;
    if (name == "Languages") return GridRecords;
    if (name.starts_with("SongData_")) return Records<SongData>;
    // An empty function converts to false, which is how the test spots a name with no reader.
    return {};
}

// Binary mode keeps CR LF intact for the byte comparison; a file that cannot be opened reads as
// empty text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder yields an empty list, as a chart folder may be absent. The order is the file
// system's, which does not matter because the results are gathered in sets.
std::vector<fs::path> TsvFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    return files;
}

std::set<std::string> FileNames(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// Leaves out the caption line and the line of names, so five lines give three records. The guard
// stops the unsigned subtraction from wrapping on a shorter text.
std::size_t RecordLines(const std::string& text) {
    const TableLines lines(text);
    return lines.size() < 2 ? 0 : lines.size() - 2;
}

// The engine starts in SetUp because its folder is known only from the environment; the optional
// delays its construction until then. A failed assertion there keeps the test body from running.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("CADENCE_CONTENT_DIR");
        ASSERT_NE(dir, nullptr) << "run through ctest, which names the build's content folder";
        content_ = dir;
        engine_.emplace(content_);
    }

    fs::path content_;
    std::optional<test::TestEngine> engine_;
};

TEST_F(ShippedContentTest, EveryTableLoadsByNameWithAllItsRecords) {
    std::set<std::string> shipped;
    std::set<std::string> names;
    for (const fs::path& source : TsvFiles(CADENCE_TABLE_DIR)) {
        const std::string name = source.stem().string();
        SCOPED_TRACE(name);
        const RecordCount reader = ReaderOf(name);
        ASSERT_TRUE(reader) << "a table the game does not read";
        const std::string text = ReadAll(source);
        const std::string hashed = GameUtility::GetBase64Name(name);
        EXPECT_EQ(TableParser::ReadTableAsset(hashed), text) << "packed content is stale";

        const std::optional<std::size_t> count = reader(name);
        ASSERT_TRUE(count);
        EXPECT_GT(*count, 0u);
        EXPECT_EQ(*count, RecordLines(text));
        shipped.insert(hashed);
        names.insert(name);
    }
    // The loop above cannot notice a source that has vanished, so these names are required
    // outright.
    for (const char* needed : {"Actor", "Road", "Scene", "Item", "RewardDay", "Task", "Tips",
                               "Languages", "SongData_Android", "SongData_Android_a"})
        EXPECT_TRUE(names.contains(needed)) << needed;
    // Set equality catches both an asset that was not packed and one left behind.
    EXPECT_EQ(FileNames(content_ / "Resources" / Const::ResTables), shipped);
}

TEST_F(ShippedContentTest, EveryChartLoadsAsNotes) {
    const std::string charts = CADENCE_CHART_DIRS;
    std::set<std::string> shipped;
    // The list is split at '|': "a|b" gives [0,1) and [2,3), then begin becomes 4, past the size
    // of 3, and the loop ends. min turns npos into the end of the last folder.
    for (std::size_t begin = 0; begin <= charts.size();) {
        const std::size_t end = std::min(charts.find('|', begin), charts.size());
        for (const fs::path& source : TsvFiles(charts.substr(begin, end - begin))) {
            SCOPED_TRACE(source.string());
            const std::string hashed = GameUtility::GetBase64Name(source.stem().string());
            // Goes step by step, loading, decrypting and parsing, so each stage fails with its own
            // assertion.
            const auto sealed = Resources::Current().LoadBytes("Notes/" + hashed);
            ASSERT_TRUE(sealed);
            const auto plain = Encryption::Decrypt(*sealed, Const::EncryptionKey());
            ASSERT_TRUE(plain);
            const std::string text(plain->begin(), plain->end());
            EXPECT_EQ(text, ReadAll(source)) << "packed content is stale";

            const auto notes = TableParser::ParseValue<MusicNoteData>(text);
            ASSERT_TRUE(notes);
            EXPECT_GT(notes->size(), 0u);
            EXPECT_EQ(notes->size(), RecordLines(text));
            shipped.insert(hashed);
        }
        begin = end + 1;
    }
    // Without this, a run with no chart sources and an empty Notes folder would pass.
    EXPECT_TRUE(shipped.contains(GameUtility::GetBase64Name("demo")));
    EXPECT_EQ(FileNames(content_ / "Resources" / "Notes"), shipped);
}

}  // namespace
}  // namespace cadence
