#pragma once

#include "platform/Component.h"
#include "platform/ads/SimulatedMediation.h"
#include "services/AdMax.h"

namespace cadence {

// The advertisement network of a desktop run: the adapter over the simulated mediation
// service, whose clock moves with the frames' real time (it keeps running while a
// full-screen advertisement holds the game's time).
class SimulatedAdNetwork : public Component {
public:
    explicit SimulatedAdNetwork(const SimulatedMediation::Options& options)
        : service_(options), network_(service_, AdMaxType::FromBuildSettings()) {}

    AdNetwork& network() { return network_; }

protected:
    void Update(float dt) override;

private:
    SimulatedMediation service_;
    AdMax network_;
};

}  // namespace cadence
