#pragma once

namespace cadence::synth {

// ADSR envelope, advanced one sample at a time. The attack is linear; decay and release are
// exponential, and their times are the time to fall by 60 dB, which is how long they sound.
class Envelope {
public:
    struct Shape {
        double attack = 0.005;  // s
        double decay = 0.2;     // s
        double sustain = 1.0;   // level 0..1
        double release = 0.1;   // s

        bool operator==(const Shape&) const = default;
    };

    explicit Envelope(const Shape& shape);

    void Release();
    float Next();
    bool Finished() const { return stage_ == Stage::Done; }

private:
    enum class Stage { Attack, Decay, Sustain, Release, Done };

    Shape shape_;
    Stage stage_ = Stage::Attack;
    double level_ = 0.0;
    double attackStep_;
    double decayCoef_;
    double releaseCoef_;
};

}  // namespace cadence::synth
