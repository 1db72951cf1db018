/*
 * Shows a message and closes it through its animation, after a wait or on a tap on the mask.
 * ShowTip has UIMgr show the screen and then writes the text; closing_ holds the running timer,
 * which Show restarts and Hide stops.
 */
#include "screens/overlays/UITipsDestroy.h"

#include "data/UILocalization.h"
#include "platform/GameObject.h"
#include "screens/core/UIMgr.h"
#include "screens/widgets/RunOnce.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

UITipsDestroy* UITipsDestroy::ShowTip(const std::string& msg, bool isLan) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return nullptr;
    auto* tip = ui->Show<UITipsDestroy>(ECanvas::ECanvasTop);
    if (!tip) return nullptr;
    // Written after Show, because Init has to find the text widget first.
    WidgetAccess::SetText(tip->显示内容2, isLan ? UILocalization::Name(msg) : msg);
    return tip;
}

void UITipsDestroy::Init() {
    Instance = this;
    ani.emplace(*this);
    显示节点 = WidgetAccess::Find(paramList, "显示节点");
    显示内容2 = WidgetAccess::Find(paramList, "显示内容2");
    蒙版 = WidgetAccess::Find(paramList, "蒙版");
    WidgetAccess::OnClick(蒙版, [this] { OnMaskTap(); });
}

void UITipsDestroy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UITipsDestroy::Show() {
    ani->Show();
    // A message shown while one is up starts its time again.
    RoutineRunner::Current().Stop(closing_);
    closing_ = RoutineRunner::Current().Start(CloseLater(), this);
}

void UITipsDestroy::Hide() {
    RoutineRunner::Current().Stop(closing_);
}

Routine UITipsDestroy::CloseLater() {
    co_await Seconds{kShowSeconds};
    ani->Hide();
}

// Only a tap runs OKAction; closing by time leaves it unused.
void UITipsDestroy::OnMaskTap() {
    ani->Hide();
    RunOnce(OKAction);
}

}  // namespace cadence
