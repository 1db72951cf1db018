#include "screens/songs/UnlockVideo.h"

#include "data/DataManager.h"
#include "data/EventName.h"
#include "platform/GameDebug.h"
#include "screens/core/UIMgr.h"
#include "screens/round/RoundEvents.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

constexpr const char* kMask = "UIMask";

}  // namespace

void UnlockVideo::Request(IAdRewarded& asker) {
    if (UIMgr* ui = UIMgr::Instance()) ui->Show(kMask, ECanvas::ECanvasMain);
    if (!DataManager::mCurrentSong) {
        GameDebug::LogError("mCurrentSong Is Null");
        HideBlocker();  // no answer comes to take the blocker away
        return;
    }
    RoundEvents::Track(EventName::ad_reward_click,
                       {{"type", static_cast<int>(AdType::UnlockSong)}});
    IAdsManager::ShowRewardAd(AdType::UnlockSong, asker);
}

void UnlockVideo::HideBlocker() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetUI(kMask)) ui->Hide(kMask);
}

}  // namespace cadence
