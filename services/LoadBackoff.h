#pragma once

namespace cadence {

// How long an advertisement unit waits before it loads again after failed loads: 2^n seconds
// for the n-th failure in a row, at most 64 s, so a network without fill is asked every
// minute and not every frame.
class LoadBackoff {
public:
    static constexpr int kMaxExponent = 6;

    // The wait after the n-th failure in a row (n = 0 gives 1 s).
    static double Delay(int failures);

    // Counts one more failure and gives the wait before the next load.
    double Failed() { return Delay(++failures_); }
    void Succeeded() { failures_ = 0; }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

}  // namespace cadence
