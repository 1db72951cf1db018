/*
 * Follows game texts from a sealed table to the screen: loading one language's column, looking up
 * keys, filling placeholders and telling listeners about a change. Most tests load a
 * LanguagesManager of their own, but those that go through UILocalization or DataManager load the
 * shared instance, because that is the one these read. The device language comes from locale
 * variables, which a scoped helper sets and restores. The last test covers the character ranges
 * that count as Arabic.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/Const.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/LanguagesManager.h"
#include "data/UILocalization.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "tests/data/SealedTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Display names with blanks around them; a key written twice; "\n" as two characters.
constexpr const char* kLanguages =
    "key\ttext\ttext\n"
    "Key\tEnglish\tArabic\n"
    "LanguageName\t English \tالعربية\n"
    "best_score\tBest: {0}\tالأفضل: {٠}\n"
    "coins_of\t{0} of {1}\t{١} من {٠}\n"
    "two_lines\tLine one\\nLine two\tسطر\\nسلام\n"
    "twice\tfirst\tأول\n"
    "twice\tsecond\tثان\n";

// Without a "Key" column the first column holds the keys and counts as a language too.
constexpr const char* kNoKeyColumn =
    "c\tc\tc\n"
    "Name\tFrench\tChineseSimplified\n"
    "LanguageName\tFrançais\t简体中文\n"
    "hello\tbonjour\t你好\n";

// Sets the locale variables the device language is read from, and puts them back.
class DeviceLocale {
public:
    // Both variables are saved before LC_ALL is overwritten. LC_ALL takes precedence over the
    // other locale variables, so setting it alone is enough to choose the locale.
    explicit DeviceLocale(const char* locale) {
        Save("LC_ALL", lcAll_);
        Save("LC_MESSAGES", lcMessages_);
        ::setenv("LC_ALL", locale, 1);
    }
    ~DeviceLocale() {
        Restore("LC_ALL", lcAll_);
        Restore("LC_MESSAGES", lcMessages_);
    }

private:
    // An unset variable leaves the slot empty, which keeps it apart from one set to an empty text.
    // The value is copied, since the pointer from getenv may not survive a later setenv.
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    // An empty slot means the variable didn't exist, so it is removed again and not set to an
    // empty text.
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot)
            ::setenv(name, slot->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::optional<std::string> lcAll_;
    std::optional<std::string> lcMessages_;
};

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest()
        : engine_(test::TestEngine::ResourceFiles{test::SealedTable("Languages", kLanguages),
                                                  test::SealedTable("NoKey", kNoKeyColumn)}) {}

    // Declared before languages_, so the engine and its resource files exist before the manager is
    // built and outlast it.
    test::TestEngine engine_;
    LanguagesManager languages_;
};

TEST_F(LocalizationTest, LookupsBeforeAndAfterLoading) {
    EXPECT_EQ(languages_.Name("Tap_to_play"), "Tap_to_play");  // nothing loaded yet
    EXPECT_TRUE(languages_.GetAllItem().empty());

    test::LogCapture log;
    languages_.Initialize("Languages", "English");
    // The "Key" column is left out of the languages. The names to show come from the LanguageName
    // row with outer blanks removed, although a plain lookup of that row keeps them.
    EXPECT_EQ(languages_.SupportedList(), (std::vector<std::string>{"English", "Arabic"}));
    EXPECT_EQ(languages_.SupportedListShow(), (std::vector<std::string>{"English", "العربية"}));
    // The table has no such key, so the key itself is shown with its underscores turned into
    // blanks. Before the first load it came back unchanged.
    EXPECT_EQ(languages_.Name("Tap_to_play"), "Tap to play");
    EXPECT_EQ(languages_.Name("LanguageName"), " English ");  // texts are not trimmed
    // The table holds a backslash and an n, and the lookup must return a real line break.
    EXPECT_EQ(languages_.GetItem("two_lines"), "Line one\nLine two");
    EXPECT_EQ(languages_.Name("best_score", 120), "Best: 120");
    EXPECT_EQ(languages_.Name("coins_of", 3, "ten"), "3 of ten");
    EXPECT_EQ(languages_.Name("twice"), "first");
    // Six rows follow the header, but "twice" is stored once, which leaves five entries.
    EXPECT_EQ(languages_.GetAllItem().size(), 5u);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"Languages: key \"twice\" appears twice; the first "
                                       "text is kept."});

    // A language the table lacks leaves no texts; the header is still read.
    languages_.Initialize("Languages", "French");
    EXPECT_EQ(languages_.Name("best_score"), "best score");
    EXPECT_EQ(languages_.SupportedList().size(), 2u);

    // Loading replaces what was there: the list now holds only this table's columns, and none from
    // the table before.
    languages_.Initialize("NoKey", "French");
    EXPECT_EQ(languages_.SupportedList(),
              (std::vector<std::string>{"Name", "French", "ChineseSimplified"}));
    EXPECT_EQ(languages_.Name("hello"), "bonjour");
}

TEST_F(LocalizationTest, AMissingTableLeavesKeysAsTheirOwnText) {
    test::LogCapture log;
    languages_.Initialize("NoSuchTable", "English");
    // The failed load is reported in the log, and lookups go on working with the key as text.
    EXPECT_FALSE(log.errors().empty());
    EXPECT_TRUE(languages_.SupportedList().empty());
    EXPECT_EQ(languages_.Name("not_enough_coins"), "not enough coins");
}

TEST_F(LocalizationTest, ArabicStaysInReadingOrderAndMayWriteItsPlaceholdersInArabicDigits) {
    DataManager::SetLanguage("Arabic");
    // UILocalization doesn't use the fixture's languages_, so the shared instance has to be loaded
    // here.
    LanguagesManager::Instance().Initialize("Languages", "");  // the stored choice
    const std::string score = UILocalization::Name("best_score", 120);
    EXPECT_NE(score.find("120"), std::string::npos) << score;
    EXPECT_EQ(score.find('{'), std::string::npos) << score;
    // The Arabic text names placeholder 1 before placeholder 0, so 10 has to land ahead of 3. Both
    // must be filled, and no brace may be left.
    const std::string coins = UILocalization::Name("coins_of", 3, 10);
    EXPECT_NE(coins.find("10"), std::string::npos) << coins;
    EXPECT_NE(coins.find('3'), std::string::npos) << coins;
    EXPECT_EQ(coins.find('{'), std::string::npos) << coins;
    // Letters stay in logical order and unjoined: shaping is the text renderer's work, and a
    // second shaping of presentation forms would garble them.
    EXPECT_EQ(UILocalization::Name("two_lines"), "سطر\nسلام");

    // Arabic digits are only read as placeholders while Arabic is the language.
    DataManager::SetLanguage("English");
    // Only the stored choice has changed, and the Arabic table is still loaded. Its Arabic-digit
    // placeholders are now left alone, so the 10 never gets into the text.
    EXPECT_EQ(UILocalization::Name("coins_of", 3, 10).find("10"), std::string::npos);
}

TEST_F(LocalizationTest, HandlersRunAfterEachLoadThenTheMessageGoesOut) {
    std::vector<std::string> calls;
    engine_->bus().AddListener(Const::ChangeLanguages,
                               [&calls](std::optional<bool>) { calls.push_back("message"); });
    // The bus listener alone is not enough: without a language change handler the load sends no
    // message.
    languages_.Initialize("Languages", "English");
    EXPECT_TRUE(calls.empty());  // no handler, no message

    GameObject* label = GameObject::Create("Label");
    // This handler is tied to the label and goes away with it, while the next one has no owner and
    // must be removed by its id.
    languages_.AddLanguageChangeHandler([&] { calls.push_back("label"); }, label);
    const ListenerId other = languages_.AddLanguageChangeHandler(
        [&] { calls.push_back("other:" + languages_.Name("twice")); });
    languages_.Initialize("Languages", "Arabic");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"label", "other:" + languages_.Name("twice"), "message"}));
    // The expected list is built from a lookup made after the load, so it would also match if the
    // texts had stayed English. This check rules that out.
    EXPECT_NE(calls[1], "other:first");  // handlers see the new texts

    calls.clear();
    languages_.RemoveLanguageChangeHandler(other);
    GameObject::Destroy(label);
    // A frame runs between Destroy and the next load, so the label is gone by the time handlers
    // are called.
    engine_.Frames(1);
    languages_.Initialize("Languages", "English");
    EXPECT_TRUE(calls.empty());  // the owner is gone, and with it the last handler
}

TEST_F(LocalizationTest, TheProfileLanguageFallsBackToASupportedDeviceLanguage) {
    // The device language is accepted only if the loaded table lists it, so the shared instance
    // needs a table with French and Chinese but no German.
    LanguagesManager::Instance().Initialize("NoKey", "French");
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "French"},
        {"zh_CN.UTF-8", "ChineseSimplified"},  // the device says "Chinese"
        {"de_DE.UTF-8", "English"},            // not in the table
        {"C", "English"},                      // unknown
    };
    for (const Case& c : cases) {
        DeviceLocale locale(c.locale);
        // No choice is stored in this loop, and reading must not store one: a kept "French" from
        // the first case would spoil the second.
        EXPECT_EQ(DataManager::Language(), c.expected) << c.locale;
    }
    // Thai isn't in the loaded table either. The check against the table applies to the device
    // language and not to a stored choice.
    DataManager::SetLanguage("Thai");
    EXPECT_EQ(DataManager::Language(), "Thai");  // a stored choice is taken as it is
    EXPECT_EQ(DataManager::SystemLanguage(), LangEnum::Thai);
    EXPECT_EQ(engine_->preferences().GetString("Language"), "Thai");

    test::LogCapture log;
    DataManager::SetLanguage("Klingon");
    // An unknown name ends as English in the enum and leaves a line in the log.
    EXPECT_EQ(DataManager::SystemLanguage(), LangEnum::English);
    EXPECT_TRUE(log.Contains("Language \"Klingon\" is not a language the game knows"));
}

TEST(LanguagesManagerTest, ConstructionIsTracedAtDebugLevel) {
    // Raised before the manager is built, because the trace is written during construction.
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLog);
    test::LogCapture log;
    LanguagesManager manager;
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogError);
    EXPECT_TRUE(log.Contains("LOG:Language Manager Construct"));
}

TEST(GlobalTest, IsArabicLooksForLettersOfTheArabicBlocks) {
    struct Case {
        const char* text;
        bool arabic;
    };
    // Both ends of the accepted ranges are pinned: U+0600 to U+06FF and U+0800 to U+08FF count,
    // while their neighbours U+05FF, U+0700 and U+0900 don't. One such letter among others is
    // enough.
    const Case cases[] = {
        {"\u0627", true},       {"Score \u0600", true}, {"\u06FF", true},
        {"\u0800", true},       {"\u08FF", true},       {"", false},
        {"Tap to play", false}, {"Français", false},    {"\u05FF\u0700\u0900", false},
        {"\uFEFC", false},  // presentation forms lie outside the blocks
    };
    for (const Case& c : cases)
        EXPECT_EQ(Global::IsArabic(c.text), c.arabic) << c.text;
}

}  // namespace
}  // namespace cadence
