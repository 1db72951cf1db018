#pragma once

namespace cadence {

// Anything drawn filled to a share of its full extent (an image filled along an axis or
// round, a meter): 0 shows nothing, 1 all of it.
class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace cadence
