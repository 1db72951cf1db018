/*
 * Turns a send bus into a wet-only stereo tail by running its mono sum twice through the same
 * chain, once per side, with fresh delay lines each time. Within the chain the predelayed,
 * high-passed sample goes to all the combs at once, whose sum then passes through the all-passes
 * one after another to thicken the echoes. No state survives a call, so equal input gives equal
 * output.
 */
#include "tools/synth/dsp/Reverb.h"

#include <array>
#include <cstddef>
#include <vector>

#include "tools/synth/dsp/Biquad.h"

namespace cadence::synth {
namespace {

// Delay lengths in samples, chosen as primes so that the echoes of the combs rarely line up.
constexpr std::array<std::size_t, 8> kCombs = {1201, 1291, 1373, 1447, 1523, 1601, 1667, 1733};
constexpr std::array<std::size_t, 4> kAllPasses = {223, 347, 449, 563};
// Added in full to the right channel's comb delays and halved for its all-passes: 1201 becomes
// 1230, and 223 becomes 223 + 14 = 237.
constexpr std::size_t kStereoSpread = 29;

class Comb {
public:
    Comb(std::size_t length, double feedback, double damping)
        : line_(length, 0.0f), feedback_(feedback), damping_(damping) {}

    // Reads the slot before overwriting it, so the delay is exactly the line length. The one-pole
    // low-pass sits inside the loop, so high frequencies lose more on each pass than low ones.
    float Process(float in) {
        const float out = line_[pos_];
        filtered_ = out * (1.0 - damping_) + filtered_ * damping_;
        line_[pos_] = static_cast<float>(in + filtered_ * feedback_);
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double feedback_;
    double damping_;
    double filtered_ = 0.0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : line_(length, 0.0f) {}

    // An impulse of 1 gives -0.5 at once, then 1, 0.5, 0.25 and so on, one line length apart.
    float Process(float in) {
        const float delayed = line_[pos_];
        line_[pos_] = in + delayed * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return delayed - in * 0.5f;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
};

void ProcessChannel(const std::vector<float>& in, std::vector<float>& out, std::size_t spread,
                    const Reverb::Settings& s) {
    // Size 0.8 gives 0.924 and size 1 gives 0.98. It must stay below 1 for the echoes to die away,
    // which a size above about 1.07 would break.
    const double feedback = 0.7 + 0.28 * s.size;
    std::vector<Comb> combs;
    for (std::size_t length : kCombs)
        combs.emplace_back(length + spread, feedback, s.damping);
    std::vector<AllPass> allPasses;
    for (std::size_t length : kAllPasses)
        allPasses.emplace_back(length + spread / 2);
    Biquad lowCut = Biquad::HighPass(s.lowCut, 0.707);
    const std::size_t predelay = static_cast<std::size_t>(s.predelay * kSampleRate);

    for (std::size_t i = 0; i < out.size(); ++i) {
        // The first test keeps the unsigned subtraction from wrapping. Past the end of the send,
        // zeros go in while the delay lines ring out.
        const float dry = i >= predelay && i - predelay < in.size() ? in[i - predelay] : 0.0f;
        const float x = lowCut.Process(dry) * 0.05f;
        float sum = 0.0f;
        for (Comb& comb : combs)
            sum += comb.Process(x);
        for (AllPass& allPass : allPasses)
            sum = allPass.Process(sum);
        out[i] = sum;
    }
}

}  // namespace

AudioBuffer Reverb::Process(const AudioBuffer& send, double tail) const {
    AudioBuffer wet(send.Frames() + static_cast<std::size_t>(tail * kSampleRate));
    // A stereo send is folded to mono first; the two decorrelated tails make the stereo image.
    std::vector<float> mono(send.Frames());
    for (std::size_t i = 0; i < send.Frames(); ++i)
        mono[i] = 0.5f * (send.left[i] + send.right[i]);
    ProcessChannel(mono, wet.left, 0, settings_);
    ProcessChannel(mono, wet.right, kStereoSpread, settings_);
    return wet;
}

}  // namespace cadence::synth
