/*
 * Lists the two columns of a tip record; names match case-sensitively, so the header must say
 * "ID", not "Id".
 */
#include "data/TipsData.h"

namespace cadence {

std::span<const TableField<TipsData>> TipsData::TableFields() {
    static constexpr TableField<TipsData> kFields[] = {Field<&TipsData::ID>("ID"),
                                                       Field<&TipsData::Tip>("Tip")};
    return kFields;
}

}  // namespace cadence
