#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ParticleSystem.h"

namespace cadence {

// Plays and stops every particle system below its object, inactive ones included.
class ParticleControl : public Component {
public:
    virtual void Play() { PlayAll(false); }
    void Stop();

protected:
    virtual bool IncludesInactive() const { return true; }
    void PlayAll(bool clearFirst);

private:
    std::vector<Handle<ParticleSystem>>& systems();

    bool collected_ = false;
    std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace cadence
