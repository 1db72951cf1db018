#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ads/SimulatedMediation.h"
#include "services/AdMax.h"

namespace cadence {

class Text;

// The advertisement network of a desktop run: the adapter over the simulated mediation
// service, whose clock moves with the frames' real time (it keeps running while a
// full-screen advertisement holds the game's time). While the service has a full-screen
// advertisement up, a plain panel with its remaining seconds stands in for it, over
// everything, taking the taps as a real one would.
class SimulatedAdNetwork : public Component {
public:
    // Above the three screen layers and the frame-rate box.
    static constexpr int kSortingOrder = 20;

    explicit SimulatedAdNetwork(const SimulatedMediation::Options& options)
        : service_(options), network_(service_, AdMaxType::FromBuildSettings()) {}

    AdNetwork& network() { return network_; }

protected:
    void Update(float dt) override;

private:
    // The panel, made on first use.
    Text& Creative();

    SimulatedMediation service_;
    AdMax network_;
    Handle<GameObject> creative_;
    Handle<Text> countdown_;
};

}  // namespace cadence
