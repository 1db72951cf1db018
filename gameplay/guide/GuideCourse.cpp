/*
 * Reads a guide section into flat x/z spans and picks a lateral position from them. Read walks the
 * active hierarchy, sorting objects into roads, items and deaths, and Aim then works on that
 * snapshot alone. A change in the section, such as a death firing, shows up only after another
 * Read.
 */
#include "gameplay/guide/GuideCourse.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "gameplay/guide/GuideTriggerDie.h"
#include "gameplay/guide/GuideTriggerItem.h"
#include "platform/GameObject.h"
#include "platform/Triggers.h"

namespace cadence {
namespace {

constexpr const char* kRoadTag = "GuideRoad";
constexpr float kBallRadius = 0.5f;

GuideCourse::Span SpanOf(const TriggerVolume& volume) {
    glm::vec3 min;
    glm::vec3 max;
    volume.WorldBounds(min, max);
    return {min.x, max.x, min.z, max.z};
}

// A road object is a box of its scale around its position.
GuideCourse::Span SpanOf(const GameObject& road) {
    const glm::vec3 p = road.transform().position();
    const glm::vec3 half = road.transform().localScale() / 2.0f;
    return {p.x - half.x, p.x + half.x, p.z - half.z, p.z + half.z};
}

void Collect(const GameObject& object, std::vector<GuideCourse::Span>& roads,
             std::vector<GuideCourse::Span>& items, std::vector<GuideCourse::Death>& deaths) {
    // Returning here drops the whole subtree, so a collected item whose parent was switched off no
    // longer attracts the aim.
    if (!object.activeInHierarchy()) return;
    if (object.tag() == kRoadTag) roads.push_back(SpanOf(object));
    const auto* volume = object.GetComponent<TriggerVolume>();
    if (volume && object.GetComponent<GuideTriggerItem>()) items.push_back(SpanOf(*volume));
    if (const auto* die = object.GetComponent<GuideTriggerDie>(); volume && die) {
        GuideCourse::Death death;
        static_cast<GuideCourse::Span&>(death) = SpanOf(*volume);
        death.fired = die->isHit;
        deaths.push_back(death);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.child(i), roads, items, deaths);
}

}  // namespace

GuideCourse GuideCourse::Read(const GameObject& section) {
    GuideCourse course;
    Collect(section, course.roads_, course.items_, course.deaths_);
    // Aim's `failing` indexes this order, so the sort by near edge must stay.
    std::sort(course.deaths_.begin(), course.deaths_.end(),
              [](const Death& a, const Death& b) { return a.minZ < b.minZ; });
    return course;
}

float GuideCourse::Aim(float z, float ahead, float margin, float reach, int failing) const {
    const float to = z + ahead;
    float aim = 0;
    // Lies below the far end of a road, so the first one in the window wins; with none there, aim
    // stays 0.
    float furthest = -1e9f;
    for (const Span& road : roads_) {
        if (road.Overlaps(z, to) && road.maxZ > furthest) {
            furthest = road.maxZ;
            aim = road.centreX();
        }
    }
    // An item overrides the road's centre; if several overlap the window, the last one read
    // counts.
    for (const Span& item : items_)
        if (item.Overlaps(z, to)) aim = item.centreX();
    // Returns before the avoidance loop below, which would steer out of the very death that is
    // wanted.
    if (failing >= 0 && static_cast<std::size_t>(failing) < deaths_.size() &&
        deaths_[std::size_t(failing)].Overlaps(z, to))
        return std::clamp(deaths_[std::size_t(failing)].centreX(), -reach, reach);
    aim = std::clamp(aim, -reach, reach);
    // Out of each death in the way, to its nearer side that lies within reach.
    for (const Death& death : deaths_) {
        if (!death.Overlaps(z, to + kBallRadius)) continue;
        // The ball's centre must stay a radius plus the margin away from the death's edges.
        const float lo = death.minX - kBallRadius - margin;
        const float hi = death.maxX + kBallRadius + margin;
        if (aim <= lo || aim >= hi) continue;
        // The left side is taken if it is within reach and either nearer or the only one. A death
        // from x 0 to 1.5, with margin 0.1 and reach 2, gives lo -0.6 and hi 2.1: from aim 1 the
        // right is nearer but beyond 2, so aim becomes -0.6.
        const bool left = lo >= -reach && (aim - lo <= hi - aim || hi > reach);
        aim = left ? lo : hi;
    }
    return aim;
}

}  // namespace cadence
