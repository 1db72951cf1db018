/*
 * Connects the settings widgets to the values kept by DataManager. Init wires the slider, the
 * switches and the buttons once; Show then reloads the slider from the stored sensitivity, and
 * Show and Hide turn the banner on and off. Writes go to DataManager first and the widgets are
 * redrawn from what it returns, so the screen keeps no copy of a setting.
 */
#include "menus/settings/UISetting.h"

#include <cstdio>

#include "data/DataManager.h"
#include "gameplay/music/SoundManager.h"
#include "menus/settings/SettingsLinks.h"
#include "platform/AppInfo.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/ui/Slider.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/views/Switcher.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

void ShowUI(const char* name) {
    UIMgr::Instance()->Show(name, ECanvas::ECanvasMiddle);
}

// The menu music follows its switch at once.
void SetMusicOn(bool on) {
    DataManager::SetIsMusicOn(on);
    // The flag is stored before this lookup, so the choice is kept even when there is no sound
    // manager to pause or resume.
    SoundManager* sound = Existing<SoundManager>();
    if (!sound) return;
    if (on)
        sound->UnPauseMusic();
    else
        sound->PauseMusic();
}

}  // namespace

void UISetting::Init() {
    Instance = this;
    滑动 = WidgetAccess::Find(paramList, "滑动");
    滑动条数值 = WidgetAccess::Find(paramList, "滑动条数值");
    // The cast drops the fraction, but SetChangeSensitive reads the slider itself: at 1.75 the
    // argument is 1 and 1.75 is still stored.
    if (Slider* slider = 滑动 ? 滑动->GetComponent<Slider>() : nullptr)
        slider->onValueChanged.AddListener(
            [this](float value) { SetChangeSensitive(static_cast<int>(value)); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "音乐延迟"),
                          [] { ShowUI("UIGameMusicDelay"); });
    BindSwitch("震动", &DataManager::IsVibrate, &DataManager::SetIsVibrate);
    BindSwitch("背景音乐", &DataManager::IsSoundOn, &DataManager::SetIsSoundOn);
    BindSwitch("音乐", &DataManager::IsMusicOn, &SetMusicOn);
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "语言"), [this] {
        RoutineRunner::Current().Start(OpenLanguagesNextFrame(), this);
    });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "联系我们"), [] { ShowUI("UIRateUs"); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "服务条款"), [] { TermService(); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "隐私"), [] { Privacy(); });
    WidgetAccess::SetText(WidgetAccess::Find(paramList, "当前版本"), AppInfo::Version());
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "关闭按钮"),
                          [] { UIMgr::Instance()->Hide<UISetting>(); });
}

void UISetting::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A child that is missing or has no Switcher is skipped and gets no click handler. The handler
// keeps the raw switcher pointer, so the switcher has to live as long as the click binding.
void UISetting::BindSwitch(std::string_view child, bool (*read)(), void (*write)(bool)) {
    GameObject* object = WidgetAccess::Find(paramList, child);
    Switcher* switcher = object ? object->GetComponent<Switcher>() : nullptr;
    if (!switcher) return;
    switcher->SetIsOn(read());
    WidgetAccess::OnClick(object, [switcher, read, write] {
        write(!read());
        // Reads the flag back instead of reusing the inverted value, so the switch shows what was
        // really stored.
        switcher->SetIsOn(read());
    });
}

Routine UISetting::OpenLanguagesNextFrame() {
    // Suspends once, so the language list opens a frame after the click and not inside its
    // handler.
    co_await NextFrame{};
    ShowUI("UILan");
}

void UISetting::Show() {
    IAdsManager::Current().ShowBanner();
    // Setting the value without notifying keeps onValueChanged from firing, so opening the screen
    // does not write the sensitivity back.
    if (Slider* slider = 滑动 ? 滑动->GetComponent<Slider>() : nullptr)
        slider->SetValueWithoutNotify(DataManager::DragMoveSpeed());
    ShowSensitivity();
}

void UISetting::Hide() {
    IAdsManager::Current().HideBanner();
}

void UISetting::SetChangeSensitive(int /*value*/) {
    if (const Slider* slider = 滑动 ? 滑动->GetComponent<Slider>() : nullptr)
        DataManager::SetDragMoveSpeed(slider->value);
    ShowSensitivity();
}

void UISetting::ShowSensitivity() {
    char text[32];
    // Two decimals are always printed, so 1.5 reads "1.50"; snprintf cuts longer text to fit the
    // buffer.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(DataManager::DragMoveSpeed()));
    WidgetAccess::SetText(滑动条数值, text);
}

void UISetting::Privacy() {
    SettingsLinks::Open(SettingsLinks::Link::Privacy);
}

void UISetting::TermService() {
    SettingsLinks::Open(SettingsLinks::Link::Terms);
}

}  // namespace cadence
