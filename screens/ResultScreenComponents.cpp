/*
 * Ties ten component classes to the names templates use for them, each string equal to its class
 * name. The calls pass nothing to one another; a new class needs its header included above and a
 * line of its own here.
 */
#include "screens/ResultScreenComponents.h"

#include "platform/ComponentRegistry.h"
#include "screens/overlays/UILoading.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/overlays/UITop.h"
#include "screens/overlays/UIWaitAd.h"
#include "screens/overlays/UIWaitLoadScene.h"
#include "screens/result/UIGameResult.h"
#include "screens/result/UIItemTask.h"
#include "screens/rewards/UIRewardDestroy.h"
#include "screens/rewards/UIRewardNewSong.h"
#include "screens/songs/UIItemSongBtn.h"

namespace cadence {

void RegisterResultScreenComponents() {
    ComponentRegistry::Register<UIGameResult>("UIGameResult");
    // The only type here with fields. Their strings follow the members' exact spelling, including
    // the capital C of CloneItemTask, and must keep it for existing templates to match.
    ComponentRegistry::Register<UIItemTask>("UIItemTask")
        .Field("guideTips", &UIItemTask::guideTips)
        .Field("CloneItemTask", &UIItemTask::CloneItemTask);
    ComponentRegistry::Register<UIItemSongBtn>("UIItemSongBtn");
    ComponentRegistry::Register<UIRewardNewSong>("UIRewardNewSong");
    ComponentRegistry::Register<UIRewardDestroy>("UIRewardDestroy");
    ComponentRegistry::Register<UITop>("UITop");
    ComponentRegistry::Register<UILoading>("UILoading");
    ComponentRegistry::Register<UITipsDestroy>("UITipsDestroy");
    ComponentRegistry::Register<UIWaitAd>("UIWaitAd");
    ComponentRegistry::Register<UIWaitLoadScene>("UIWaitLoadScene");
}

}  // namespace cadence
