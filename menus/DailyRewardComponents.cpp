/*
 * Connects the daily reward screen to the template system and to the song list.
 */
#include "menus/DailyRewardComponents.h"

#include "menus/daily/UIItemReward7Day.h"
#include "menus/daily/UIReward7DayDestroy.h"
#include "platform/ComponentRegistry.h"
#include "screens/songs/DailyRewardOffer.h"

namespace cadence {

void RegisterDailyRewardComponents() {
    ComponentRegistry::Register<UIReward7DayDestroy>("UIReward7DayDestroy");
    ComponentRegistry::Register<UIItemReward7Day>("UIItemReward7Day");
    // Stored as a function pointer, so opening needs no existing screen instance.
    DailyRewardOffer::open = &UIReward7DayDestroy::ShowReward;
}

}  // namespace cadence
