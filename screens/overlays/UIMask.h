#pragma once

#include "screens/core/UI.h"

namespace cadence {

// A full-screen blocker that swallows every touch while an advertisement is being fetched;
// all of it is its layout. The latest instance is reachable through Instance().
class UIMask : public UI {
public:
    static UIMask* Instance() { return instance_; }

    // Puts the blocker up over the main layer's screens while a rewarded video is asked for.
    static void Block();
    // Takes it down once the answer came (or none will): left up, it would take every press
    // of the next round from the ball. Nothing when it is not up.
    static void Unblock();

protected:
    void Init() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline UIMask* instance_ = nullptr;
};

}  // namespace cadence
