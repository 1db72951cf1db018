#pragma once

#include <span>
#include <string>

#include "data/ITableItem.h"
#include "data/TableField.h"

namespace cadence {

// A loading-screen tip; ids run from 1 to the row count.
class TipsData : public ITableItem {
public:
    int ID = 0;
    std::string Tip;  // localization key

    int Key() const override { return ID; }
    static std::span<const TableField<TipsData>> TableFields();
};

}  // namespace cadence
