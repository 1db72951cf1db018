#pragma once

#include <string_view>

#include "platform/Routine.h"
#include "screens/core/UI.h"

namespace cadence {

class GameObject;
class Switcher;

// The settings: vibration, sound effects and menu music switches, the drag sensitivity
// slider, and the ways to the music-delay calibration, the language list, the rating
// screen and the privacy and terms pages. Every change is stored the moment it is made.
class UISetting : public UI {
public:
    static inline UISetting* Instance = nullptr;

    GameObject* 滑动 = nullptr;        // the drag sensitivity slider
    GameObject* 滑动条数值 = nullptr;  // its value as text

    // Stores the slider's current value as the drag sensitivity and shows it (the argument,
    // from the slider's event, is not used).
    void SetChangeSensitive(int value);
    static void Privacy();
    static void TermService();

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    // Binds a switch child to a stored flag: the switch shows it, a click inverts it.
    void BindSwitch(std::string_view child, bool (*read)(), void (*write)(bool));
    void ShowSensitivity();
    Routine OpenLanguagesNextFrame();
};

}  // namespace cadence
