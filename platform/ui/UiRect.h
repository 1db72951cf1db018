/*
 * Small value type for UI geometry, used for clip rectangles as well as texture coordinates.
 */
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace cadence {

// An axis-aligned rectangle by its lower-left and upper-right corners.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return 0.5f * (min + max); }
    // Edges count as inside, so a point on a shared border belongs to both neighbours.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    UiRect Intersect(const UiRect& other) const {
        UiRect r{glm::max(min, other.min), glm::min(max, other.max)};
        // Without overlap max would fall below min: x 0..10 with 20..30 becomes 20..20, width 0
        // instead of -10.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace cadence
