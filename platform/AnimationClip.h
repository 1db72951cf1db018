#pragma once

#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace cadence {

// One animation state: key-framed tracks sampled linearly, and named events at times.
//   {"length": 0.5, "loop": false, "next": "Idle", "target": "model",
//    "position": [[t, x, y, z], ...], "rotation": [[t, x, y, z], ...] (degrees),
//    "scale": [[t, x, y, z], ...], "color": [[t, r, g, b, a], ...],
//    "events": [{"time": 0.5, "name": "FlashEnd"}]}
// Position and rotation add to the target's resting pose, scale multiplies it, and colour
// sets the "_Color" of the target's own material.
class AnimationClip {
public:
    struct Pose {
        std::optional<glm::vec3> position;
        std::optional<glm::vec3> rotation;
        std::optional<glm::vec3> scale;
        std::optional<glm::vec4> color;
    };
    struct Event {
        float time;
        std::string name;
    };

    static AnimationClip FromJson(const nlohmann::json& state);

    float length = 1;
    bool loop = true;
    std::string next;    // the state that follows a clip that does not loop
    std::string target;  // a child path; empty for the animator's own object

    Pose Sample(float time) const;
    // The events in (from, to], in order; `to` may not pass the length.
    std::vector<const Event*> EventsBetween(float from, float to) const;

private:
    using Key = std::array<float, 5>;  // time and up to four values
    static std::optional<glm::vec4> SampleTrack(const std::vector<Key>& track, float time);

    std::vector<Key> position_, rotation_, scale_, color_;
    std::vector<Event> events_;
};

}  // namespace cadence
