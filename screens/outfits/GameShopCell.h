#pragma once

#include "platform/Component.h"

namespace cadence {

class ActorData;
struct GameShopContext;

// One outfit of a pre-game carousel: its picture, lock marks and selection mark. The
// carousel's position of the cell (0.5 in the centre, 0 and 1 two cells away) shrinks the
// cells away from the centre.
class GameShopCell : public Component {
public:
    // Places from the centre to position 0 or 1.
    static constexpr float kPlacesToEdge = 2.0f;

    // The large picture variant (Icon + "_b"); set in the layout.
    bool isBig = false;
    const ActorData* data = nullptr;
    float currentPosition = 0.5f;
    int index = 0;
    GameShopContext* context = nullptr;

    void UpdateContent(const ActorData* row);
    void UpdatePosition(float position);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool bound_ = false;
};

}  // namespace cadence
