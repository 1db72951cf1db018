#pragma once

#include <string>

#include "data/ECostType.h"

namespace cadence {

class ActorData;

// What an outfit row can be: a ball, road or scene by its Id range, or none of them.
enum class OutfitKind { None, Ball, Road, Scene };

// The one action an outfit's view offers.
enum class OutfitButton { Equipped, Equip, Price, Advert, Activity, None };

// The unlock and selection rules the shop and the pre-game panel share. Each kind has one
// stored selection ("SelectActor", "SelectRoad", "SelectScene"); rows of no kind are ignored.
class OutfitRules {
public:
    static OutfitKind KindOf(int id);
    // The Id of a kind's first row, which is also its carousel index 0; 0 for None.
    static int RangeBase(OutfitKind kind);
    // The stored selection of the kind, 0 for None.
    static int SelectedId(OutfitKind kind);
    // Stores `id` as the selection of its kind.
    static void Select(int id);

    // Missing row: the equipped mark; the stored selection: equipped; unlocked: equip; else
    // by lock type (Try rows offer nothing).
    static OutfitButton ButtonFor(const ActorData* data);
    // The price of a Coin row, the first number of its cost.
    static std::string PriceLabel(const ActorData& data);
    // An Adv row's progress: the localized "Free" when one video unlocks it, else
    // "watched/needed".
    static std::string AdvertLabel(const ActorData& data);
    // A locked Adv row that still needs videos: a tap on it asks for one.
    static bool WantsVideo(const ActorData& data);

    // A granted reward towards the row (a watched video or a payment): an Adv row counts the
    // video and waits for the rest; then the row is unlocked and selected. True once it is.
    static bool Grant(const ActorData& data);
    // Pays the row's price from `currency`; on success grants it. False changes nothing.
    static bool Buy(const ActorData& data, ECostType currency);
};

}  // namespace cadence
