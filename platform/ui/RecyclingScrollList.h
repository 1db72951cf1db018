#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

class RectTransform;
class ScrollRect;

// A long list shown through a few cells: it sits on the object of a ScrollRect and fills
// that view's content with instances of `cellTemplate` (a template path), only as many as
// the view shows plus one. A cell that scrolls out is moved to the other end and handed to
// the cell callback with its new 1-based index, so a list of a thousand songs builds a
// dozen rows. The list runs along the view's scrolling axis (vertical: first cell at the
// top; horizontal: at the left); it sizes the content for `totalCount` cells.
class RecyclingScrollList : public Component {
public:
    using CellCallback = std::function<void(GameObject& cell, int index)>;

    std::string cellTemplate;
    // Extent of a cell along the axis; 0 takes the template's own.
    float cellSize = 0.0f;
    float spacing = 0.0f;
    // Space before the first cell and after the last.
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;

    void SetCellCallback(CellCallback callback) { callback_ = std::move(callback); }
    // Resizes the content for `count` cells and redraws every visible cell.
    void SetTotalCount(int count);
    int totalCount() const { return count_; }
    // Calls the callback again for every visible cell (their data changed).
    void Refresh();
    // Scrolls so the cell with this 1-based index starts the view (clamped to the ends).
    void JumpTo(int index);
    // The live cell showing a 1-based index, or null when it is out of view.
    GameObject* CellAt(int index) const;
    // How many cell objects the list has made.
    std::size_t cellObjectCount() const { return cells_.size(); }

protected:
    void Start() override;
    void LateUpdate(float dt) override;

private:
    struct Cell {
        Handle<GameObject> object;
        int index = -1;  // 0-based; -1 while unused
    };

    ScrollRect* scroll() const;
    int axis() const;
    float stride() const;
    // Lays the content out and gives every visible index a cell.
    void UpdateCells(bool redrawAll);
    void AdoptCells(GameObject& content);
    void PrepareContent(RectTransform& content);
    GameObject* NewCell(RectTransform& content);
    void Place(Cell& cell, int index, bool redraw);

    CellCallback callback_;
    std::vector<Cell> cells_;
    std::vector<std::size_t> free_;  // positions in cells_ of the cells out of view
    int count_ = 0;
    float templateSize_ = 0.0f;
};

}  // namespace cadence
