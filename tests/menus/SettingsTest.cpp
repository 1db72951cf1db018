/*
 * Clicks through the settings screens and checks that each choice reaches both the stored data and
 * the visible widgets. The language list and the calibration screen take the place of the settings
 * and bring them back when they close, so frames are run after such a click before the next screen
 * is used. Links go through a replaceable browser function, which the fixture points at its own
 * list of addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "gameplay/music/SoundManager.h"
#include "menus/SettingsComponents.h"
#include "menus/settings/MusicDelayTool.h"
#include "menus/settings/SettingsLinks.h"
#include "menus/settings/UIGameMusicDelay.h"
#include "menus/settings/UILan.h"
#include "menus/settings/UILanguageItem.h"
#include "menus/settings/UIRateUs.h"
#include "menus/settings/UISetting.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "screens/SongListComponents.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/songs/UIMain.h"
#include "screens/views/Switcher.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Widgets.h"

namespace cadence {
namespace {

using test::Click;

// The settings screens over the packed content, with the browser replaced by a recorder.
class SettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::RegisterResultScreenTypes();
        RegisterSongListComponents();
        RegisterSettingsComponents();
    }

    // English is stored before the languages are initialised, since the tests compare labels with
    // English words such as "Settings".
    SettingsTest() : engine_(test::PackedContent()) {
        Input::SetScreenSize(1080, 1920);
        DataManager::ResetProcessState();
        DataManager::SetLanguage("English");
        LanguagesManager::Instance().InitLanguage();
        // The address arrives as a view, so a string is made from it to outlast the call.
        // Returning true reports the page as opened.
        SettingsLinks::browser = [this](std::string_view url) {
            opened_.emplace_back(url);
            return true;
        };
        ui_ = test::ScreenManagerOfTheStartScene();
    }
    // The recorder holds a pointer to this fixture, while the browser hook is static and lives on.
    // Clearing it here, before opened_ is destroyed, keeps a later call from writing into a dead
    // object.
    ~SettingsTest() override { SettingsLinks::browser = nullptr; }

    UISetting& OpenSettings() {
        ui_->Show("UISetting", ECanvas::ECanvasMiddle);
        engine_.Frames(2);
        return *UISetting::Instance;
    }
    // Searches the screen's parameter list by scene name, unlike ToolWidget, which searches the
    // children of the calibration tool. A null screen gives null.
    static GameObject* In(UI* screen, std::string_view name) {
        return screen ? screen->paramList->FindSceneObject(name, true) : nullptr;
    }
    // A missing widget or text component turns into a marker string, so the comparison fails with
    // a readable message and no null pointer is followed.
    static std::string TextOn(const GameObject* widget) {
        const Text* text = widget ? widget->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // Goes through the settings row as a player does. The settings are hidden by this, so widgets
    // have to be looked up on the returned tool.
    MusicDelayTool& OpenCalibration() {
        Click(In(&OpenSettings(), "音乐延迟"));
        engine_.Frames(2);
        UIGameMusicDelay* screen = ui_->GetUI<UIGameMusicDelay>();
        EXPECT_NE(screen, nullptr);
        return *screen->tool;
    }
    GameObject* ToolWidget(MusicDelayTool& tool, std::string_view name) {
        return tool.gameObject().FindChild(name);
    }

    test::TestEngine engine_;
    UIMgr* ui_ = nullptr;
    // Addresses in the order they were opened. A test that counts them per case has to clear the
    // list first.
    std::vector<std::string> opened_;
};

TEST_F(SettingsTest, EachSwitchShowsItsFlagAndAClickInvertsAndStoresIt) {
    struct Case {
        const char* child;
        // A pointer to the getter, not a value, so that each check reads the flag afresh after a
        // click.
        bool (*stored)();
    };
    const Case cases[] = {{"震动", &DataManager::IsVibrate},
                          {"背景音乐", &DataManager::IsSoundOn},
                          {"音乐", &DataManager::IsMusicOn}};
    UISetting& settings = OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        GameObject* widget = In(&settings, c.child);
        const Switcher* switcher = widget->GetComponent<Switcher>();
        ASSERT_TRUE(c.stored());  // every switch starts on
        EXPECT_TRUE(switcher->IsOn());
        Click(widget);
        EXPECT_FALSE(c.stored());
        EXPECT_FALSE(switcher->IsOn());
        EXPECT_FALSE(widget->FindChild("on")->activeSelf());
        // The second click also restores the flag, leaving the stored settings as they were for
        // the next row.
        Click(widget);
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(switcher->IsOn());
    }
}

TEST_F(SettingsTest, TheMusicAndSoundSwitchesTakeEffectAtOnce) {
    SoundManager* sound = SoundManager::Instance();
    // Music has to be running before the switch is tried. The second click must bring it back by
    // itself, as PlayMusic is not called again.
    sound->PlayMusic(engine_->audio().Decode("menu", test::SineWav(44100, 440.0, 4.0)), true, 0, 1);
    UISetting& settings = OpenSettings();
    ASSERT_TRUE(sound->isMusicPlaying());
    Click(In(&settings, "音乐"));
    EXPECT_FALSE(sound->isMusicPlaying());
    Click(In(&settings, "音乐"));
    EXPECT_TRUE(sound->isMusicPlaying());

    // A first successful call shows that the sound can be played at all; the null after the click
    // is then due to the switch.
    EXPECT_NE(sound->PlaySound("calibration", 1, false), nullptr);
    Click(In(&settings, "背景音乐"));
    EXPECT_EQ(sound->PlaySound("calibration", 1, false), nullptr);
}

TEST_F(SettingsTest, TheSliderStoresTheDragSensitivityAndShowsTwoDecimals) {
    // Stored before the screen opens, because the slider and its label take their first values
    // from the store.
    DataManager::SetDragMoveSpeed(5.0f);
    UISetting& settings = OpenSettings();
    Slider* slider = In(&settings, "滑动")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value, 5.0f);
    EXPECT_EQ(TextOn(In(&settings, "滑动条数值")), "5.00");
    // No frame runs after the change: the store and the label must follow within the slider's own
    // notification.
    slider->SetValue(7.5f);
    EXPECT_FLOAT_EQ(DataManager::DragMoveSpeed(), 7.5f);
    EXPECT_EQ(TextOn(In(&settings, "滑动条数值")), "7.50");
}

TEST_F(SettingsTest, TheLinksAreFixedPagesOfTheBuildSettings) {
    UISetting& settings = OpenSettings();
    Click(In(&settings, "隐私"));
    Click(In(&settings, "服务条款"));
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_TRUE(opened_[0].starts_with("https://") && opened_[0].ends_with("/privacy"));
    EXPECT_TRUE(opened_[1].ends_with("/terms"));
    EXPECT_TRUE(UIRateUs::GetAppUrl().find("/store/apps/details?id=") != std::string::npos);
    // Hosts that could carry a path, credentials or another scheme are refused.
    for (const char* host : {"http://a.example", "https://a.example/x", "https://u@a.example",
                             "https://", "javascript:alert(1)"})
        EXPECT_FALSE(SettingsLinks::IsPlainHttpsHost(host)) << host;
    // The package id ends up in the query part of the store address, where an ampersand and an
    // equals sign would start another parameter.
    EXPECT_FALSE(SettingsLinks::IsPackageId("com.x&y=1"));
}

TEST_F(SettingsTest, ALanguageRowSwitchesTheLanguageAndRelabelsTheOpenScreens) {
    UISetting& settings = OpenSettings();
    // The same title object is read before the language list opens and after the settings return,
    // so it shows relabelling, not a newly built screen.
    GameObject* title = settings.gameObject().FindChild("面板/标题");
    EXPECT_EQ(TextOn(title), "Settings");
    Click(In(&settings, "语言"));
    engine_.Frames(2);
    UILan* list = ui_->GetUI<UILan>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(ui_->GetUI("UISetting"));
    // The current language is brought to the fourth place (rows 92 high, 12 apart); the
    // scroll view eases it back afterwards, so each case reads the place the refresh sets.
    RectTransform* rows = list->listParent->GetComponent<RectTransform>();
    // One row takes 92 + 12 = 104 units and the offset is (row - 3) * 104. English in row 0 gives
    // -312, a row already in fourth place gives 0, and 416 puts Italian in row 7.
    for (const auto& [language, y] :
         {std::pair{"English", -3 * 104.0f}, std::pair{"ChineseTraditional", 0.0f},
          std::pair{"Italian", 4 * 104.0f}}) {
        DataManager::SetLanguage(language);
        list->Refresh();
        EXPECT_FLOAT_EQ(rows->anchoredPosition.y, y) << language;
    }
    // The loop above ends on Italian; going back to English makes the tap on the French row a real
    // change from a known selection.
    DataManager::SetLanguage("English");
    list->Refresh();
    UILanguageItem* french = nullptr;
    for (UILanguageItem* row : list->itemList)
        if (row->dataParam.starts_with("French_")) french = row;
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(TextOn(french->mLanguageName), "Français");
    Click(&french->gameObject());
    EXPECT_EQ(DataManager::Language(), "French");
    EXPECT_TRUE(french->select->activeSelf());
    EXPECT_FALSE(list->itemList[0]->select->activeSelf());
    // Close (not confirm) keeps the tapped language; the settings come back relabelled.
    Click(In(list, "关闭按钮"));
    engine_.Frames(2);
    ASSERT_TRUE(ui_->GetUI("UISetting"));
    EXPECT_EQ(DataManager::Language(), "French");
    // Both checks are needed: had the language stayed English, the label would still equal the
    // table's entry, and only the second check would fail.
    EXPECT_EQ(TextOn(title), LanguagesManager::Instance().Name("settings"));
    EXPECT_NE(TextOn(title), "Settings");
}

TEST_F(SettingsTest, RatingOpensTheStoreOnlyForFourOrFiveStars) {
    struct Case {
        std::vector<int> taps;  // star indexes tapped in order
        int stars;
        bool opensStore;
    };
    // Star indexes count from zero, so tapping index 3 means four stars. The last tap decides:
    // index 4 followed by index 0 leaves one star.
    const Case cases[] = {{{3}, 4, true}, {{4}, 5, true}, {{2}, 3, false}, {{4, 0}, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        opened_.clear();
        ui_->Show("UIRateUs", ECanvas::ECanvasMiddle);
        engine_.Frames(1);
        UIRateUs& rate = *UIRateUs::Instance;
        GameObject* confirm = In(&rate, "确定按钮");
        for (int index : c.taps)
            Click(In(&rate, "星星")->FindChild("star_" + std::to_string(index)));
        // The rating lights a run from the left: with three stars, indexes 0 to 2 are on and 3 and
        // 4 are off.
        EXPECT_EQ(rate.mRateStarNum, c.stars);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rate.mStarFive.mStarList[static_cast<std::size_t>(i)]->activeSelf(),
                      i < c.stars);
        Click(confirm);
        // Confirming closes the screen for any rating; only the opening of the store depends on
        // the stars.
        EXPECT_FALSE(ui_->GetUI("UIRateUs"));
        EXPECT_EQ(opened_.size(), c.opensStore ? 1u : 0u);
    }
}

TEST(RatingOfferTest, OfferedOnceAfterThreeResultsAndAThreeStarSong) {
    test::TestEngine engine;
    struct Case {
        int results, offered, stars;
        bool due;
    };
    // The offer needs three results, no earlier offer and three stars, and one unmet condition is
    // enough to refuse it. The row with nine results shows that the count may lie past three.
    const Case cases[] = {{3, 0, 3, true},  {2, 0, 3, false}, {3, 1, 3, false},
                          {3, 0, 2, false}, {9, 0, 3, true},  {9, 2, 3, false}};
    for (const Case& c : cases) {
        DataManager::SetOpenSettlementCount(c.results);
        DataManager::SetOpenRate(c.offered);
        DataManager::mCurrentSongStarNum = c.stars;
        EXPECT_EQ(UIMain::RatingOfferDue(), c.due)
            << c.results << " " << c.offered << " " << c.stars;
    }
}

TEST_F(SettingsTest, CalibrationSavesTheSliderDelayAndCancelKeepsTheStoredOne) {
    struct Case {
        float slider;  // delay + 0.4
        const char* shown;
        int stored;
    };
    // The slider runs from 0 to 1 for delays from -0.4 s to +0.6 s. A value of 0.475 means 0.475 -
    // 0.4 = 0.075, shown as +0.07s and stored as 70.
    const Case cases[] = {{0.475f, "+0.07s", 70},
                          {0.275f, "-0.12s", -120},
                          {1.0f, "+0.60s", 600},
                          {0.0f, "-0.40s", -400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MusicDelayTool& tool = OpenCalibration();
        EXPECT_FALSE(ui_->GetUI("UISetting"));
        ToolWidget(tool, "滑动")->GetComponent<Slider>()->SetValue(c.slider);
        EXPECT_EQ(TextOn(ToolWidget(tool, "数值")), c.shown);
        tool.OnSave();
        engine_.Frames(1);
        EXPECT_EQ(DataManager::MusicDelayTime(), c.stored);
        EXPECT_TRUE(ui_->GetUI("UISetting"));
        EXPECT_FALSE(ui_->GetUI("UIGameMusicDelay"));
    }
    // The last row left -400 in the store. Saving 0.9 would have replaced it with 500, so an
    // unchanged -400 shows that cancelling discards the slider.
    MusicDelayTool& tool = OpenCalibration();
    ToolWidget(tool, "滑动")->GetComponent<Slider>()->SetValue(0.9f);
    tool.OnCancel();
    EXPECT_EQ(DataManager::MusicDelayTime(), -400);
    // The default button stores 0 at once, even when the screen is then cancelled.
    MusicDelayTool& again = OpenCalibration();
    EXPECT_EQ(TextOn(ToolWidget(again, "数值")), "-0.40s");
    again.OnSetDefault();
    again.OnCancel();
    EXPECT_EQ(DataManager::MusicDelayTime(), 0);
}

TEST_F(SettingsTest, TapsOnTheHeardClickPlaceTheMarkerAndSetTheDelay) {
    // Starting from zero makes the final value the work of the taps alone.
    DataManager::SetMusicDelayTime(0);
    MusicDelayTool& tool = OpenCalibration();
    const float beat = tool.defaultTime + MusicDelayTool::kMarkerLead;
    // Wait out the first pass and the pause, then tap 60 ms after the click, three sweeps.
    for (int sweep = 0; sweep < 3; ++sweep) {
        // Steps frame by frame until the tool is sweeping, its pause is over and the sweep is 60
        // ms past the beat. The limit of 600 frames ends the wait if that moment never comes.
        for (int frame = 0; frame < 600 && !(tool.playing && !tool.m_isStop &&
                                             tool.m_delayTiming >= tool.m_delayTime &&
                                             tool.timeCount >= beat + 0.06f);
             ++frame)
            engine_.Frames(1);
        tool.OnTap();
        // Lets the sweep move on after the tap; without this the condition above could still hold
        // and the next tap would fall into the same pass.
        engine_.Frames(120);
    }
    // Tapping 60 ms late gives a negative delay, the same sign as in the estimator's "late ear"
    // case.
    EXPECT_EQ(TextOn(ToolWidget(tool, "数值")), "-0.06s");
    tool.OnSave();
    EXPECT_EQ(DataManager::MusicDelayTime(), -60);
}

}  // namespace
}  // namespace cadence
