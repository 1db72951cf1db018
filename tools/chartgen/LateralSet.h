#pragma once

#include <vector>

namespace cadence::chartgen {

// A set of lateral positions: disjoint closed intervals in increasing order.
class LateralSet {
public:
    struct Span {
        double lo = 0;
        double hi = 0;
    };

    LateralSet() = default;
    static LateralSet Of(double lo, double hi);

    bool Empty() const { return spans_.empty(); }
    // Width of the widest span; 0 for single points and for the empty set.
    double WidestSpan() const;
    const std::vector<Span>& spans() const { return spans_; }

    // Every position within `distance` of the set, kept within [lo, hi].
    void Grow(double distance, double lo, double hi);
    void Intersect(double lo, double hi);
    // Removes the open interval (lo, hi); its end points stay.
    void Remove(double lo, double hi);

private:
    std::vector<Span> spans_;
};

}  // namespace cadence::chartgen
