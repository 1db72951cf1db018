#pragma once

#include <string_view>

#include "data/TableField.h"

namespace cadence {

// Kind of a level node. Charts may name it in their eType column.
enum class EType : int {
    None = 0,
    RoadCube = 1,    // a tile the ball jumps from and lands on
    RoadLength = 2,  // a long road the ball rolls along
    RoadJump = 3,
    CheckPoint = 4,
    Barrier = 5,  // barriers are told by IsHit 5, not by this value
};

template <>
struct TableEnum<EType> {
    static constexpr std::string_view kTypeName = "EType";
    static constexpr TableCell::EnumName kNames[] = {
        {"None", 0},     {"RoadCube", 1},   {"RoadLength", 2},
        {"RoadJump", 3}, {"CheckPoint", 4}, {"Barrier", 5},
    };
};

}  // namespace cadence
