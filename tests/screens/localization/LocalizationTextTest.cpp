/*
 * Checks how labels follow the chosen language. The fixture feeds a small sealed table to a test
 * engine, and Load switches the language the way the game does. Label builds a text with its
 * localization part and runs the frame that starts it; from then on the tests only call Load or
 * ChangeKey and read the text and font code straight back. A last test covers the font part and
 * the message sent on a language change.
 */
#include "screens/localization/LocalizationText.h"

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "platform/text/Text.h"
#include "screens/localization/LocalizationComponents.h"
#include "screens/localization/LocalizationFont.h"
#include "tests/data/SealedTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The second row holds the names that Load passes on, so a name used in a test must be a column
// here.
constexpr const char* kLanguages =
    "key\ttext\ttext\ttext\ttext\n"
    "Key\tEnglish\tArabic\tJapanese\tThai\n"
    "LanguageName\tEnglish\tالعربية\t日本語\tไทย\n"
    "Tap_to_play\tTap to play\tانقر للعب\t タップしてプレイ\tแตะเพื่อเล่น\n"
    "Settings\tSettings\tالإعدادات\t設定\tการตั้งค่า\n";

class LocalizationTextTest : public ::testing::Test {
protected:
    LocalizationTextTest()
        : engine_(test::TestEngine::ResourceFiles{test::SealedTable("Languages", kLanguages)}) {
        RegisterLocalizationComponents();
        Load("English");
    }
    void Load(const std::string& language) {
        DataManager::SetLanguage(language);
        // The language must be set before InitLanguage runs. Labels already started are updated
        // within this call, which is why the tests read them without running a frame.
        LanguagesManager::Instance().InitLanguage();
    }
    // A label with a localization part, started by a frame.
    std::pair<Text*, LocalizationText*> Label(const std::string& shown, const std::string& key,
                                              const std::string& language = "") {
        GameObject* o = GameObject::Create("label");
        auto* text = o->AddComponent<Text>();
        text->text = shown;
        text->language = language;
        auto* part = o->AddComponent<LocalizationText>();
        part->key = key;
        // Key, text and font code must be in place before this frame, because the part takes an
        // empty key from the text and remembers the font when it starts.
        engine_.Frames(1);
        return {text, part};
    }

    test::TestEngine engine_;
};

TEST_F(LocalizationTextTest, ALabelShowsItsKeyInEachLanguageAsItChanges) {
    auto [fromText, fromTextPart] = Label("Tap_to_play", "");
    auto [byKey, byKeyPart] = Label("", "Settings");
    EXPECT_EQ(fromTextPart->key, "Tap_to_play") << "an empty key takes the label's text";
    EXPECT_EQ(fromText->text, "Tap to play");
    EXPECT_EQ(byKey->text, "Settings");
    EXPECT_EQ(fromText->language, "en");

    Load("Arabic");
    EXPECT_EQ(fromText->text, "انقر للعب") << "in reading order, shaped when drawn";
    EXPECT_EQ(byKey->text, "الإعدادات");
    EXPECT_EQ(fromText->language, "ar");

    byKeyPart->ChangeKey("Tap_to_play");
    EXPECT_EQ(byKey->text, "انقر للعب") << "a new key shows at once";
    byKeyPart->ChangeKey("No_such_key");
    // A key missing from the table is shown itself, with its underscores turned into spaces.
    EXPECT_EQ(byKey->text, "No such key");

    GameObject::Destroy(&byKey->gameObject());
    // The frame carries out the destruction, so byKey and byKeyPart must not be used after it.
    engine_.Frames(1);
    Load("English");  // the destroyed label's handler is gone
    EXPECT_EQ(fromText->text, "Tap to play");
}

TEST_F(LocalizationTextTest, TheFirstFontComesBackExceptInThai) {
    // One label starts with its own font code and keeps it, while the other starts with none and
    // takes the code of each language.
    auto [pinned, pinnedPart] = Label("Settings", "", "ja");
    auto [open, openPart] = Label("Settings", "");
    EXPECT_EQ(pinnedPart->MyFont, "ja");
    Load("Japanese");
    EXPECT_EQ(pinned->language, "ja");
    EXPECT_EQ(open->language, "ja");
    EXPECT_EQ(open->text, "設定");

    // Both codes are overwritten to tell keeping from restoring: Thai leaves "ko" alone, then
    // English gives "ja" back to the pinned label and "en" to the open one.
    pinned->language = "ko";
    open->language = "ko";
    Load("Thai");
    EXPECT_EQ(pinned->language, "ko") << "Thai keeps the label's current font";
    EXPECT_EQ(open->language, "ko");
    EXPECT_EQ(open->text, "การตั้งค่า");
    Load("English");
    EXPECT_EQ(pinned->language, "ja") << "the first font is put back";
    EXPECT_EQ(open->language, "en");
}

TEST_F(LocalizationTextTest, AFontPartRegistersForItsLifeSoTheChangeMessageGoesOut) {
    int messages = 0;
    // The listener is added after the fixture's own Load, so the count starts at zero.
    engine_->bus().AddListener("ChangeLanguages", [&messages](std::optional<bool>) { ++messages; });
    GameObject* o = GameObject::Create("label");
    o->AddComponent<Text>();
    auto* font = o->AddComponent<LocalizationFont>();
    ASSERT_NE(font->text, nullptr);
    Load("Arabic");
    EXPECT_EQ(messages, 1);
    GameObject::Destroy(o);
    engine_.Frames(1);
    Load("English");
    EXPECT_EQ(messages, 1) << "no part registered, no message";
}

}  // namespace
}  // namespace cadence
