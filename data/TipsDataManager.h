/*
 * Binds the TipsData record type to the table name "Tips" for the shared TableManager code.
 */
#pragma once

#include "data/TableManager.h"
#include "data/TipsData.h"

namespace cadence {

class TipsDataManager : public TableManager<TipsData, TipsDataManager> {
public:
    static std::string TableName() { return "Tips"; }
};

}  // namespace cadence
