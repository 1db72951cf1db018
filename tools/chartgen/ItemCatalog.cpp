/*
 * Reads the actor records once and collects the item codes they offer, plus the codes of four
 * special kinds, which stay empty when no record has the matching model.
 */
#include "tools/chartgen/ItemCatalog.h"

namespace cadence::chartgen {

ItemCatalog ItemCatalog::FromRecords(const std::vector<ActorData>& records) {
    constexpr int kItemBase = 5000;
    ItemCatalog catalog;
    for (const ActorData& record : records) {
        if (record.Id < kItemBase) continue;
        const int code = record.Id - kItemBase;
        catalog.codes.insert(code);
        // If several records share a model, the last one read wins.
        if (record.Model == "Item_Coin") catalog.coin = code;
        if (record.Model == "Item_Accent") catalog.accent = code;
        if (record.Model == "Item_Color") catalog.colour = code;
        if (record.Model == "Item_Twin") catalog.twin = code;
    }
    return catalog;
}

}  // namespace cadence::chartgen
