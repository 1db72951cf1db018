/*
 * Binds the shared table manager to RewardDayData rows through the table name "RewardDay".
 */
#pragma once

#include "data/RewardDayData.h"
#include "data/TableManager.h"

namespace cadence {

class RewardDayDataManager : public TableManager<RewardDayData, RewardDayDataManager> {
public:
    static std::string TableName() { return "RewardDay"; }
};

}  // namespace cadence
