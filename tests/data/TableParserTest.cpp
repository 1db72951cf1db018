/*
 * Pins down the table format by feeding small texts to the parser. Empty lines are dropped; of the
 * rest, the first is a caption, the second gives the column names, and the others are records
 * whose cells are converted to the type of the named field. Sample carries a field for each kind
 * of conversion, and the helpers wrap one cell into a table to try many values. A failed
 * conversion refuses the whole table and leaves its place in TableError and the log. Later tests
 * cover the untyped grid, sealed tables and the hash behind their names.
 */
#include "data/TableParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "platform/GameDebug.h"
#include "tests/support/TestSupport.h"

namespace cadence {

// The values are single bits, so names can be combined: Green and Blue give 2 + 4 = 6.
enum class Shade : int { None = 0, Red = 1, Green = 2, Blue = 4 };

// Stands outside the unnamed namespace because a specialisation has to be declared in a namespace
// that encloses its template. kTypeName is the name that error messages give as the wanted type.
template <>
struct TableEnum<Shade> {
    static constexpr std::string_view kTypeName = "Shade";
    static constexpr TableCell::EnumName kNames[] = {
        {"None", 0}, {"Red", 1}, {"Green", 2}, {"Blue", 4}};
};

namespace {

// One field of every kind the parser knows, with defaults that differ from zero so that an
// untouched field shows.
struct Sample {
    int Id = -1;
    std::string Name = "unset";
    std::uint8_t Byte = 9;
    float Ratio = 0.5f;
    double Precise = 0.25;
    std::int64_t Big = -9;
    Shade Kind = Shade::Green;
    bool Flag = false;
    int Hidden = 11;  // public but not listed: tables never reach it

    // The parser learns of a field only through this list. The array is static because the
    // returned span does not own it.
    static std::span<const TableField<Sample>> TableFields() {
        static constexpr TableField<Sample> kFields[] = {
            Field<&Sample::Id>("Id"),           Field<&Sample::Name>("Name"),
            Field<&Sample::Byte>("Byte"),       Field<&Sample::Ratio>("Ratio"),
            Field<&Sample::Precise>("Precise"), Field<&Sample::Big>("Big"),
            Field<&Sample::Kind>("Kind"),       Field<&Sample::Flag>("Flag"),
        };
        return kFields;
    }
};

constexpr std::string_view kTooFewLines =
    "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：";

// A table with one column and one record, the shape most conversion cases need.
std::string OneCell(std::string_view column, std::string_view cell) {
    return "caption\n" + std::string(column) + "\n" + std::string(cell) + "\n";
}

struct IdName {
    int id;
    std::string name;
    bool operator==(const IdName&) const = default;
};

std::vector<IdName> IdNames(const std::vector<Sample>& records) {
    std::vector<IdName> out;
    for (const Sample& r : records)
        out.push_back({r.Id, r.Name});
    return out;
}

TEST(TableParserTest, CellsFollowTheNonEmptyNames) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<IdName> expected;
    };
    // Empty names are dropped before cells are matched by position: in the first case Id and Name
    // take cells 1 and 2, so Name gets x and y is surplus. Empty cells in a record still hold
    // their place, as the case with a leading TAB shows, where x goes to Name and Id keeps -1.
    const Case cases[] = {
        {"empty name between names", "c\nId\t\tName\n1\tx\ty\n", {{1, "x"}}},
        {"trailing TAB", "c\nId\tName\n1\tx\t\n2\ty\t", {{1, "x"}, {2, "y"}}},
        {"blank lines and CR LF",
         "\r\nc\r\n\r\nId\tName\r\n\r\n1\tx\r\n\n2\ty\r\n",
         {{1, "x"}, {2, "y"}}},
        {"lone CR", "c\rId\tName\r1\tx\r2\ty", {{1, "x"}, {2, "y"}}},
        {"fewer cells keep defaults", "c\nId\tName\n7\n", {{7, "unset"}}},
        {"empty cell keeps default", "c\nId\tName\n\tx\n", {{-1, "x"}}},
        {"surplus cells are ignored", "c\nId\n1\tmore\tcells\n", {{1, "unset"}}},
        {"names are exact", "c\nid\tId\tName \tName\n1\t2\t3\tx\n", {{2, "x"}}},
        {"unlisted public field is never filled", "c\nHidden\tId\n5\t6\n", {{6, "unset"}}},
        {"later column of a repeated name wins", "c\nId\tId\n1\t2\n", {{2, "unset"}}},
        {"a line of blanks is a record", "c\nName\n   \n", {{-1, "   "}}},
        {"line 1 is never read", "Id\tName\nName\tId\nx\t4\n", {{4, "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto records = TableParser::ParseValue<Sample>(c.text);
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ(IdNames(*records), c.expected);
    }
}

TEST(TableParserTest, UnlistedFieldsKeepTheirDefaults) {
    const auto records = TableParser::ParseValue<Sample>("c\nId\tHidden\n3\t4\n");
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ((*records)[0].Hidden, 11);
    EXPECT_EQ((*records)[0].Ratio, 0.5f);
    EXPECT_EQ((*records)[0].Kind, Shade::Green);
}

template <typename V>
struct Accepted {
    const char* cell;
    V value;
};

template <typename V>
void ExpectAccepted(std::string_view column, V Sample::*member,
                    std::initializer_list<Accepted<V>> cases) {
    for (const Accepted<V>& c : cases) {
        SCOPED_TRACE(std::string(column) + " <- '" + c.cell + "'");
        const auto records = TableParser::ParseValue<Sample>(OneCell(column, c.cell));
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ((*records)[0].*member, c.value);
    }
}

// Checks the complete message, so column, wanted type and raw cell must all appear as given,
// blanks included.
void ExpectRejected(std::string_view column, std::string_view want,
                    std::initializer_list<const char*> cells) {
    for (const char* cell : cells) {
        SCOPED_TRACE(std::string(column) + " <- '" + cell + "'");
        TableError error;
        EXPECT_FALSE(TableParser::ParseValue<Sample>(OneCell(column, cell), &error));
        EXPECT_EQ(error.message, "ParseError: Row=3 Column=1 Name=" + std::string(column) +
                                     " Want=" + std::string(want) + " Get=" + cell);
    }
}

TEST(TableParserTest, IntegerCells) {
    // A cell that is no integer gets a second try as a floating number and passes if it is close
    // enough to a whole one. For 1000000.5 the gap of 0.5 is 5e-7 of the value, below 1e-6.
    ExpectAccepted<int>("Id", &Sample::Id,
                        {{"42", 42},
                         {" -7 ", -7},
                         {"+5", 5},
                         {"2147483647", INT_MAX},
                         {"-2147483648", INT_MIN},
                         // Not integers, but whole numbers as floats:
                         {"2.0", 2},
                         {"3.0", 3},
                         {"1e3", 1000},
                         {"-0.0", 0},
                         {"1,000", 1000},
                         {"-2147483648.0", INT_MIN},
                         // within the relative tolerance of 1e-6
                         {"1000000.5", 1000000}});
    // For 100000.5 the same gap is 5e-6 of the value, too much. 0.0000001 is near 0, but the
    // tolerance scales with the value and so gives it no room. Whole numbers beyond 32 bits are
    // refused in both notations.
    ExpectRejected(
        "Id", "Int32",
        {"2.5", "3.5", "100000.5", "0.0000001", "abc", " ", "1e", "--1", "+-1", "- 1", "2147483648",
         "-2147483649", "99999999999", "1e10", "3e9", "NaN", "Infinity", "\"3\"", "0x10"});
}

TEST(TableParserTest, ByteAndLongCells) {
    ExpectAccepted<std::uint8_t>("Byte", &Sample::Byte,
                                 {{"0", 0}, {"255", 255}, {" 17 ", 17}, {"-0", 0}, {"+1", 1}});
    // No second try as a floating number here: 1.0 is refused, although an Int32 cell would take
    // it.
    ExpectRejected("Byte", "Byte", {"256", "-1", "1.0", "x"});
    ExpectAccepted<std::int64_t>(
        "Big", &Sample::Big,
        {{"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN}, {" 12 ", 12}});
    ExpectRejected("Big", "Int64", {"9223372036854775808", "1.0", "1e3", "x"});
}

TEST(TableParserTest, FloatingCells) {
    // Commas are skipped between digits of the whole part with no regard to groups of three, so
    // 1,0 reads as 10. A value too small for the type becomes 0.
    ExpectAccepted<float>("Ratio", &Sample::Ratio,
                          {{"1.5", 1.5f},
                           {" -2e-3 ", -2e-3f},
                           {".5", 0.5f},
                           {"5.", 5.0f},
                           {"+3", 3.0f},
                           {"1,234.5", 1234.5f},
                           {"1,0", 10.0f},
                           {"2E+2", 200.0f},
                           {"1e-50", 0.0f},
                           {"3.4028235e38", 3.4028235e38f}});
    // Too large is an error, unlike too small. A comma may neither lead, as in ,5, nor follow the
    // point, as in 1.5,0.
    ExpectRejected("Ratio", "Single",
                   {"1e39", "-1e39", "1.2.3", ",5", "1.5,0", "1e", "e5", ".", "-", "NaN", "inf",
                    "Infinity", "0x10", "1 000", "1\""});
    ExpectAccepted<double>("Precise", &Sample::Precise,
                           {{"0.1", 0.1}, {"1e300", 1e300}, {"-1,000,000.25", -1000000.25}});
    ExpectRejected("Precise", "Double", {"1e309", "x"});
}

TEST(TableParserTest, EnumerationCells) {
    // Listed names are combined bit by bit, so Red,Red is still 1. A number is taken as it stands,
    // even 7 or -1, which no single name covers.
    ExpectAccepted<Shade>("Kind", &Sample::Kind,
                          {{"Red", Shade::Red},
                           {" Blue ", Shade::Blue},
                           {"None", Shade::None},
                           {"Green, Blue", static_cast<Shade>(6)},
                           {"Red,Red", Shade::Red},
                           {"4", Shade::Blue},
                           {"7", static_cast<Shade>(7)},
                           {"-1", static_cast<Shade>(-1)}});
    // Names are case-sensitive, an empty part beside a comma is an error, and a number must fit 32
    // bits.
    ExpectRejected("Kind", "Shade",
                   {"red", "Purple", "Red,", ",Red", "Red|Blue", "2147483648", "1x"});
}

TEST(TableParserTest, FieldsOfOtherTypesRejectEveryCell) {
    ExpectRejected("Flag", "Boolean", {"1", "true", "True", "0"});
    // An empty cell is never converted, so the column may stay in the table.
    const auto records = TableParser::ParseValue<Sample>("c\nFlag\tId\n\t5\n");
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ((*records)[0].Id, 5);
}

TEST(TableParserTest, QuotesInTextCells) {
    // The results agree with two steps: each doubled quote becomes one, then an outer pair is
    // removed if something stands between. Two quotes on each side of a shrink to one and then to
    // a alone, while four quotes shrink to two and stay.
    const Accepted<std::string> cases[] = {
        {R"("a, b")", "a, b"},
        {R"("say ""hi""")", R"(say "hi")"},
        {R"("")", R"(")"},
        {R"(""")", R"("")"},
        {R"("x")", "x"},
        {R"(a""b)", R"(a"b)"},
        {R"(")", R"(")"},
        {R"("""")", R"("")"},
        {R"("a)", R"("a)"},
        {R"(""a"")", "a"},
        {"plain text", "plain text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto records = TableParser::ParseValue<Sample>(OneCell("Name", c.cell));
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ((*records)[0].Name, c.value);
    }
}

TEST(TableParserTest, TablesNeedTwoHeaderLinesAndARecord) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case refused[] = {
        {"two lines", "caption\nId\n"},
        {"two lines among blank ones", "\r\n\r\ncaption\r\n\r\nId\r\n\n"},
        {"line ends only", "\n\r\n\r"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        TableError error;
        EXPECT_FALSE(TableParser::ParseValue<Sample>(c.text, &error));
        EXPECT_EQ(error.message, kTooFewLines);
        // The log line carries the whole text after the message, blank lines included;
        // error.message does not.
        EXPECT_EQ(log.errors(), std::vector<std::string>{std::string(kTooFewLines) + c.text});
    }

    test::LogCapture log;
    EXPECT_FALSE(TableParser::ParseValue<Sample>(""));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"数据为空"});

    const auto one = TableParser::ParseValue<Sample>("caption\nId\n1");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->size(), 1u);
}

// A line of names of which none is a field (another table, binary garbage) would give
// records of defaults only: the table is refused.
TEST(TableParserTest, NamesOfNoFieldRefuseTheTable) {
    // The second text has a NUL inside, so its length is passed; a plain literal would be cut off
    // there.
    for (const std::string& text :
         {std::string("c\nid\tname\n1\tx\n"),
          std::string("\x89PNG\x1a\n\x01\x02\x03\n\xff\xfe\x00\x07\n", 16)}) {
        test::LogCapture log;
        TableError error;
        EXPECT_FALSE(TableParser::ParseValue<Sample>(text, &error));
        EXPECT_EQ(error.message, "no column name of the table names a field: ");
        ASSERT_EQ(log.errors().size(), 1u);
    }
}

TEST(TableParserTest, BadCellFailsTheWholeTableWithItsPlace) {
    // Row counts non-empty lines; the source line counts every line.
    const std::string text =
        "caption\r\n\r\nId\tName\tRatio\r\n1\ta\t0.5\r\n\r\n2\tb\t3.5x\r\n3\tc\tbad\r\n";
    test::LogCapture log;
    TableError error;
    EXPECT_FALSE(TableParser::ParseValue<Sample>(text, &error));
    EXPECT_EQ(error.message, "ParseError: Row=4 Column=3 Name=Ratio Want=Single Get=3.5x");
    EXPECT_EQ(error.line, 6);
    EXPECT_EQ(error.row, 4);
    EXPECT_EQ(error.column, 3);
    EXPECT_EQ(error.cell, "3.5x");
    EXPECT_EQ(error.detail, "cannot read \"3.5x\" as Single: not a number");
    // Parsing stops at the first bad cell, so the Ratio cell of the next record is not reported.
    // The log gets three entries: detail, message, then the whole text.
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{error.detail, error.message, "表格文件行数错误：" + text}));
}

TEST(TableParserTest, ColumnNumberCountsCellsNotNames) {
    TableError error;
    EXPECT_FALSE(TableParser::ParseValue<Sample>("c\nName\t\tId\nx\t3.5\n", &error));
    // Id is third in the names line, but the empty name is dropped, so it takes the second cell
    // and the message says column 2.
    EXPECT_EQ(error.message, "ParseError: Row=3 Column=2 Name=Id Want=Int32 Get=3.5");
    EXPECT_EQ(error.line, 3);
}

TEST(TableParserTest, ParseLineDropsEmptyCells) {
    using Cells = std::vector<std::string_view>;
    EXPECT_EQ(TableParser::ParseLine("a\t\tb\t"), (Cells{"a", "b"}));
    EXPECT_EQ(TableParser::ParseLine("\t\t"), Cells{});
    EXPECT_EQ(TableParser::ParseLine(""), Cells{});
    EXPECT_EQ(TableParser::ParseLine(" \t"), Cells{" "});
}

TEST(TableParserTest, GridIsColumnsByLinesWithEmptyCellsShifted) {
    const std::string text =
        "caption\n\nKey\tEnglish\t\tArabic\n"
        "hello\tHello\tمرحبا\n"
        "bye\t\tBye\t\"\"x\"\"\n";
    const auto grid = TableParser::ParseTableValue(text);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->columns(), 4u);  // three names and one spare
    // The caption is counted but not stored, which leaves the last row over.
    EXPECT_EQ(grid->rows(), 4u);     // every non-empty line, the last row unfilled
    // In the last line read, the empty second cell is dropped and Bye moves under English. Quotes
    // differ from text fields: doubled ones become single, but the outer pair left around x is
    // kept.
    const std::vector<std::vector<std::string>> expected = {
        {"Key", "English", "Arabic", ""},
        {"hello", "Hello", "مرحبا", ""},
        {"bye", "Bye", "\"x\"", ""},
        {"", "", "", ""},
    };
    for (std::size_t row = 0; row < grid->rows(); ++row)
        for (std::size_t column = 0; column < grid->columns(); ++column)
            EXPECT_EQ(grid->At(column, row), expected[row][column]) << column << "," << row;
}

TEST(TableParserTest, GridRefusesLinesWiderThanItself) {
    // One name makes two columns with the spare, so a second cell fits and a third does not.
    ASSERT_TRUE(TableParser::ParseTableValue("c\nA\n1\t2\n").has_value());

    const std::string text = "c\nA\n1\n1\t2\t3\n";
    test::LogCapture log;
    TableError error;
    EXPECT_FALSE(TableParser::ParseTableValue(text, &error));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"表格文件行数错误：" + text});
    EXPECT_EQ(error.line, 4);
    EXPECT_EQ(error.column, 3);
    EXPECT_EQ(error.cell, "3");

    test::LogCapture twoLines;
    EXPECT_FALSE(TableParser::ParseTableValue("c\nA\n"));
    EXPECT_EQ(twoLines.errors(), std::vector<std::string>{std::string(kTooFewLines) + "c\nA\n"});
}

TEST(TableParserTest, NamedTablesAreReadDecryptedUnderTheirHashedName) {
    const std::string text = "caption\nId\tName\n7\tseven\n";
    const Bytes sealed = Encryption::Encrypt(Crypto::View(text), Const::EncryptionKey());
    test::TestEngine engine(
        test::TestEngine::ResourceFiles{{"Tables/" + GameUtility::GetBase64Name("Sample"),
                                         std::string(sealed.begin(), sealed.end())},
                                        {"Tables/" + GameUtility::GetBase64Name("Plain"), text}});
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLog);
    {
        test::LogCapture log;
        const auto records = TableParser::Parse<Sample>("Sample");
        ASSERT_TRUE(records);
        ASSERT_EQ(records->size(), 1u);
        EXPECT_EQ((*records)[0].Id, 7);
        EXPECT_TRUE(log.Contains("LOG:Sample Text Asset "));
    }
    // No table asset is named "abc"; a plain (unencrypted) one fails to decrypt.
    const std::string missing = "无法加载表格文件：900150983cd24fb0d6963f7d28e17f72";
    {
        test::LogCapture log;
        EXPECT_FALSE(TableParser::Parse<Sample>("abc"));
        EXPECT_TRUE(log.Contains(missing));
        EXPECT_FALSE(TableParser::Parse<Sample>("Plain"));
        // Decryption may stop at the length or at the padding, depending on the text, so both
        // messages are accepted.
        EXPECT_TRUE(log.Contains("bad padding") || log.Contains("whole number of blocks"));
    }
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogError);
    test::LogCapture log;
    TableError error;
    EXPECT_FALSE(TableParser::ParseTable("abc", &error));
    EXPECT_FALSE(log.Contains("Text Asset"));
    EXPECT_TRUE(log.Contains(missing));
    EXPECT_EQ(error.message, "无法加载表格文件：");
}

TEST(GameUtilityTest, Base64NameIsLowercaseHexMd5OfUtf8) {
    // The table resources are stored under these hashes, so a different result would leave packed
    // tables out of reach. The name in Chinese shows that the UTF-8 bytes are what is hashed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"Actor", "1cc84619677de81ee6e44149845270a3"},
        {"SongData_Android", "0986d2061a70c10664107b75cad5aabe"},
        {"语言", "295bb704f5205801d57d672780b94117"},
    };
    for (const auto& [name, hashed] : cases)
        EXPECT_EQ(GameUtility::GetBase64Name(name), hashed);
}

}  // namespace
}  // namespace cadence
