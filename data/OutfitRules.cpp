/*
 * Decides what an outfit row offers and carries out its unlocking and selection. An Id's range
 * gives its kind, and the kind picks the DataManager selection to read or write. Views ask
 * ButtonFor what to show. A watched video goes to Grant directly, while a purchase goes through
 * Buy, which pays first and then calls Grant, so both end in the same unlock and select steps.
 */
#include "data/OutfitRules.h"

#include "data/ActorData.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/UILocalization.h"

namespace cadence {
namespace {

constexpr int kBallBase = 1000;
constexpr int kRoadBase = 2000;
constexpr int kSceneBase = 3000;
constexpr int kKindsEnd = 4000;

LockType TypeOf(const ActorData& data) {
    return static_cast<LockType>(data.UnlockType);
}

}  // namespace

// Each base is the first Id of its range and the end is exclusive: 1999 is a Ball, 2000 a Road,
// 3999 a Scene and 4000 None.
OutfitKind OutfitRules::KindOf(int id) {
    if (id < kBallBase || id >= kKindsEnd) return OutfitKind::None;
    if (id < kRoadBase) return OutfitKind::Ball;
    return id < kSceneBase ? OutfitKind::Road : OutfitKind::Scene;
}

int OutfitRules::RangeBase(OutfitKind kind) {
    switch (kind) {
        case OutfitKind::Ball:
            return kBallBase;
        case OutfitKind::Road:
            return kRoadBase;
        case OutfitKind::Scene:
            return kSceneBase;
        case OutfitKind::None:
            break;
    }
    return 0;
}

int OutfitRules::SelectedId(OutfitKind kind) {
    switch (kind) {
        case OutfitKind::Ball:
            return DataManager::SelectActor();
        case OutfitKind::Road:
            return DataManager::SelectRoad();
        case OutfitKind::Scene:
            return DataManager::SelectScene();
        case OutfitKind::None:
            break;
    }
    return 0;
}

void OutfitRules::Select(int id) {
    switch (KindOf(id)) {
        case OutfitKind::Ball:
            DataManager::SetSelectActor(id);
            break;
        case OutfitKind::Road:
            DataManager::SetSelectRoad(id);
            break;
        case OutfitKind::Scene:
            DataManager::SetSelectScene(id);
            break;
        case OutfitKind::None:
            break;
    }
}

// The order of the tests matters: a selected row shows as equipped whatever its unlock state, and
// the lock type counts only for rows that are still locked.
OutfitButton OutfitRules::ButtonFor(const ActorData* data) {
    if (!data) return OutfitButton::Equipped;
    if (data->Id == SelectedId(KindOf(data->Id))) return OutfitButton::Equipped;
    if (data->IsUnlock()) return OutfitButton::Equip;
    switch (TypeOf(*data)) {
        case LockType::Coin:
            return OutfitButton::Price;
        case LockType::Adv:
            return OutfitButton::Advert;
        case LockType::Activty:
            return OutfitButton::Activity;
        default:
            return OutfitButton::None;
    }
}

std::string OutfitRules::PriceLabel(const ActorData& data) {
    return std::to_string(data.GetUnlockNum(0));
}

std::string OutfitRules::AdvertLabel(const ActorData& data) {
    // With three videos needed and one watched the label is "1/3".
    const int needed = data.GetUnlockNum(0);
    if (needed == 1) return UILocalization::Name("Free");
    return std::to_string(data.AdPlayCount()) + "/" + std::to_string(needed);
}

bool OutfitRules::WantsVideo(const ActorData& data) {
    // An owned row (the daily reward grants some) is not worth another video.
    return TypeOf(data) == LockType::Adv && !data.IsUnlock() &&
           data.AdPlayCount() < data.GetUnlockNum(0);
}

// The new count is stored before the comparison, so progress is kept even when the row stays
// locked. With three needed, a stored 1 becomes 2 and returns false; the next call reaches 3 and
// unlocks. Other lock types unlock on the first call.
bool OutfitRules::Grant(const ActorData& data) {
    if (TypeOf(data) == LockType::Adv) {
        data.SetAdPlayCount(data.AdPlayCount() + 1);
        if (data.AdPlayCount() < data.GetUnlockNum(0)) return false;
    }
    data.SetIsUnlock(true);
    Select(data.Id);
    return true;
}

// Payment comes first, so a refused payment leaves the row and the selection untouched.
bool OutfitRules::Buy(const ActorData& data, ECostType currency) {
    if (!Global::PayCost(currency, data.GetUnlockNum(0), true)) return false;
    return Grant(data);
}

}  // namespace cadence
