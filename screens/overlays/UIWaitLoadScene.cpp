/*
 * Times the cover: showing it starts a routine that plays the hide animation after
 * `kCoverSeconds`, and the two animation events run the caller's callbacks.
 */
#include "screens/overlays/UIWaitLoadScene.h"

#include <string>

#include "platform/RoutineRunner.h"
#include "screens/widgets/RunOnce.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
void UIWaitLoadScene::Init() {
    Instance = this;
    ani.emplace(*this);
    时间 = WidgetAccess::Find(paramList, "时间");
}

void UIWaitLoadScene::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIWaitLoadScene::Show() {
    ani->Show();
    RoutineRunner::Current().Start(HideLater(), this);
}

Routine UIWaitLoadScene::HideLater() {
    // Counted from the start of the show animation, not from its end.
    co_await Seconds{kCoverSeconds};
    ani->Hide();
}

void UIWaitLoadScene::SetTime(int i) {
    WidgetAccess::SetText(时间, std::to_string(i));
}

void UIWaitLoadScene::ShowAction() {
    RunOnce(showAction);
}

void UIWaitLoadScene::HideAction() {
    RunOnce(overAction);
}

}  // namespace cadence
