/*
 * Publishes the countdown screen through Instance from Init until OnDestroy and writes the seconds
 * left into its time text.
 */
#include "screens/overlays/UIWaitAd.h"

#include <string>

#include "screens/widgets/WidgetAccess.h"

namespace cadence {

void UIWaitAd::Init() {
    Instance = this;
    ani.emplace(*this);
    时间 = WidgetAccess::Find(paramList, "时间");
}

void UIWaitAd::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIWaitAd::SetTime(int i) {
    WidgetAccess::SetText(时间, std::to_string(i));
}

}  // namespace cadence
