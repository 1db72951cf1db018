#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiAction.h"

namespace cadence {

// An on/off switch: a click flips `isOn` (unless its group keeps the last one on), the
// `graphic` object (the check mark) is active exactly while on, and `onValueChanged`
// hears each change. Toggles of one `group` behave as radio buttons.
class Toggle : public Selectable, public PointerClickHandler, public ToggleGroup::Member {
public:
    bool isOn = true;
    Handle<GameObject> checkGraphic;
    Handle<GameObject> group;
    UiAction<bool> onValueChanged;

    void SetIsOn(bool on);
    // Changes the state and the check mark without calling the listeners.
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* toggleGroup() const;

    void OnPointerClick(PointerEventData& event) override;
    bool memberIsOn() const override { return isOn; }
    void TurnOffByGroup() override { SetIsOn(false); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheck();
    // Joins the group and shows the state.
    void Join();
};

}  // namespace cadence
