#pragma once

#include "platform/Component.h"

namespace cadence {

// Developer switches. The object registers itself when created.
class GMControl : public Component {
public:
    static inline GMControl* instace = nullptr;
    // Makes every song count as unlocked; nothing in the game turns it on.
    static inline bool isAllSongUnlock = false;

protected:
    void Init() override { instace = this; }
    void OnDestroy() override {
        if (instace == this) instace = nullptr;
    }
};

}  // namespace cadence
