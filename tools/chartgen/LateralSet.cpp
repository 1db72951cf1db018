/*
 * Keeps a set of stretches on a line as closed spans, sorted and without overlap. Of starts it
 * with one span or none, and the other calls rebuild the list in order.
 */
#include "tools/chartgen/LateralSet.h"

#include <algorithm>

namespace cadence::chartgen {

LateralSet LateralSet::Of(double lo, double hi) {
    LateralSet set;
    if (lo <= hi) set.spans_.push_back({lo, hi});
    return set;
}

// Zero can mean an empty set or one of single points only.
double LateralSet::WidestSpan() const {
    double widest = 0;
    for (const Span& span : spans_)
        widest = std::max(widest, span.hi - span.lo);
    return widest;
}

void LateralSet::Grow(double distance, double lo, double hi) {
    std::vector<Span> grown;
    for (const Span& span : spans_) {
        const Span wide{std::max(lo, span.lo - distance), std::min(hi, span.hi + distance)};
        if (wide.lo > wide.hi) continue;
        // Spans that meet after growing merge: [0, 1] and [1.5, 2] grown by 0.3 become [-0.3, 2.3]
        // if the limits allow.
        if (!grown.empty() && wide.lo <= grown.back().hi)
            grown.back().hi = std::max(grown.back().hi, wide.hi);
        else
            grown.push_back(wide);
    }
    spans_ = std::move(grown);
}

void LateralSet::Intersect(double lo, double hi) {
    std::vector<Span> kept;
    for (const Span& span : spans_) {
        const Span cut{std::max(lo, span.lo), std::min(hi, span.hi)};
        if (cut.lo <= cut.hi) kept.push_back(cut);
    }
    spans_ = std::move(kept);
}

void LateralSet::Remove(double lo, double hi) {
    std::vector<Span> kept;
    for (const Span& span : spans_) {
        if (span.hi <= lo || span.lo >= hi) {
            kept.push_back(span);
            continue;
        }
        // The removed range is open, so its ends stay: taking 4 to 6 from [0, 10] leaves [0, 4]
        // and [6, 10], and from [4, 10] it leaves the point 4 and [6, 10].
        if (span.lo <= lo) kept.push_back({span.lo, lo});
        if (span.hi >= hi) kept.push_back({hi, span.hi});
    }
    spans_ = std::move(kept);
}

}  // namespace cadence::chartgen
