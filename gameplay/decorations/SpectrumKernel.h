#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"

namespace cadence {

class Spectrum;

// Samples the spectrum of everything the game plays once a frame into one shared array that
// the decorations read. Purely visual: nothing here changes play.
class SpectrumKernel : public Component {
public:
    static constexpr std::size_t kBins = 1024;
    static inline std::array<float, kBins> spects{};
    static inline float threshold = 3;

    SpectrumKernel();
    ~SpectrumKernel() override;

    // A frame is a beat on `channel` when its bin times the threshold reaches `sensibility`.
    static bool IsBeat(int channel, float sensibility);
    // The share of the way to ease this frame at `rate` per second.
    static float EaseStep(float rate, float dt);

protected:
    void Init() override;
    void Update(float dt) override;

private:
    std::unique_ptr<Spectrum> spectrum_;
    std::array<float, 2 * kBins> recent_{};
};

}  // namespace cadence
