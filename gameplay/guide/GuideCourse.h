#pragma once

#include <vector>

namespace cadence {

class GameObject;

// The guide section as a player reads it while it runs: where its roads go, where its item
// lies and where a ball would die. The autoplay bot steers by it.
class GuideCourse {
public:
    // A stretch of the section in world x and z.
    struct Span {
        float minX = 0;
        float maxX = 0;
        float minZ = 0;
        float maxZ = 0;
        float centreX() const { return (minX + maxX) / 2; }
        bool Overlaps(float fromZ, float toZ) const { return maxZ >= fromZ && minZ <= toZ; }
    };
    struct Death : Span {
        bool fired = false;  // it has struck and not been re-armed since
    };

    // What the guide section under `section` shows now (inactive parts left out).
    static GuideCourse Read(const GameObject& section);

    // Where a ball whose carrier is at `z` should be, looking `ahead` units on: on the road
    // that runs furthest, on the item, and clear of every death, with `margin` to spare, within
    // [-reach, reach]; into death `failing` (its index along the road), when it is not -1.
    float Aim(float z, float ahead, float margin, float reach, int failing) const;

    const std::vector<Span>& roads() const { return roads_; }
    const std::vector<Span>& items() const { return items_; }
    // Along the road, nearest first.
    const std::vector<Death>& deaths() const { return deaths_; }

private:
    std::vector<Span> roads_;
    std::vector<Span> items_;
    std::vector<Death> deaths_;
};

}  // namespace cadence
