#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "screens/outfits/GameShopContext.h"

namespace cadence {

class ActorData;
class Carousel;
class GameShopCell;

// A carousel of outfits (balls, roads or scenes) over the Carousel and ScrollRect on the same
// object: one cell per row, made from `cellTemplate` under the scroll content. The cell in
// the centre is the selection; its owner hears every change of it.
class GameShopScrollView : public Component {
public:
    std::string cellTemplate = "UI/Item/GameShopCell";
    GameShopContext context;
    // Runs with the newly centred cell.
    std::function<void(GameShopCell&)> selectionChanged;

    // The rows to show, one cell each; the selection index stays.
    void UpdateData(const std::vector<const ActorData*>& items);
    // Centres cell `index` over `time` seconds (0: at once); only a valid, other index.
    void SelectCell(int index, float time);
    // Makes `index` the selection: the cells redraw and the owner hears of it.
    void UpdateSelection(int index);
    // The centred cell, or null.
    GameShopCell* SelectedCell() const;
    int ItemCount() const { return static_cast<int>(items_.size()); }

protected:
    void LateUpdate(float dt) override;

private:
    Carousel* carousel() const;
    void Bind();
    void Redraw();

    std::vector<const ActorData*> items_;
    // Children of this object's content, which live as long as it does.
    std::vector<GameShopCell*> cells_;
    bool bound_ = false;
};

}  // namespace cadence
