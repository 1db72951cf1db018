#pragma once

#include "platform/MonoSingleton.h"

namespace cadence {

// The persistent application object: fixes the process-wide settings once (errors only in
// the log, en-US numbers and dates) and lives across scene switches.
class MainScript : public MonoSingleton<MainScript> {
public:
    void SetActiveGM(bool /*isActive*/) {}

protected:
    void Init() override;
};

}  // namespace cadence
