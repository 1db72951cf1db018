#pragma once

#include <functional>

namespace cadence {

// What the cells of one outfit carousel share: the centred cell, and what a tap on a cell
// asks of the carousel (its index and the scroll's duration in seconds).
struct GameShopContext {
    int SelectedIndex = -1;
    std::function<void(int index, float seconds)> OnCellClicked;
};

}  // namespace cadence
