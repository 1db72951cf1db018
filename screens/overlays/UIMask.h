#pragma once

#include "screens/core/UI.h"

namespace cadence {

// A full-screen blocker that swallows every touch while an advertisement is being fetched;
// all of it is its layout. The latest instance is reachable through Instance().
class UIMask : public UI {
public:
    static UIMask* Instance() { return instance_; }

protected:
    void Init() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline UIMask* instance_ = nullptr;
};

}  // namespace cadence
