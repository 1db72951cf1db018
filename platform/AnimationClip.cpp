/*
 * Turns the JSON of one animation state into sorted key tracks and events, then answers queries by
 * time. FromJson does all the sorting, and both SampleTrack and EventsBetween rely on it. Sampling
 * keeps no playback position; the caller holds the time.
 */
#include "platform/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace cadence {
namespace {

// Values a row leaves out stay 0, so [0.5, 2] is x = 2, y = 0, z = 0 at 0.5 s. A row without even
// a time is skipped, and a missing track comes back empty.
std::vector<std::array<float, 5>> ReadTrack(const nlohmann::json& state, const char* key) {
    std::vector<std::array<float, 5>> track;
    const auto it = state.find(key);
    if (it == state.end() || !it->is_array()) return track;
    for (const auto& row : *it) {
        if (!row.is_array() || row.empty()) continue;
        std::array<float, 5> k{};
        for (std::size_t i = 0; i < std::min<std::size_t>(5, row.size()); ++i)
            k[i] = row[i].get<float>();
        track.push_back(k);
    }
    std::sort(track.begin(), track.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
    return track;
}

std::optional<glm::vec3> Xyz(const std::optional<glm::vec4>& v) {
    if (!v) return std::nullopt;
    return glm::vec3(*v);
}

}  // namespace

AnimationClip AnimationClip::FromJson(const nlohmann::json& state) {
    AnimationClip clip;
    // The floor keeps the length above zero, which Animator needs when it wraps time with fmod.
    clip.length = std::max(1e-3f, state.value("length", 1.0f));
    clip.loop = state.value("loop", true);
    clip.next = state.value("next", "");
    clip.target = state.value("target", "");
    clip.position_ = ReadTrack(state, "position");
    clip.rotation_ = ReadTrack(state, "rotation");
    clip.scale_ = ReadTrack(state, "scale");
    clip.color_ = ReadTrack(state, "color");
    if (const auto events = state.find("events"); events != state.end() && events->is_array())
        for (const auto& e : *events)
            clip.events_.push_back({e.value("time", 0.0f), e.value("name", "")});
    std::sort(clip.events_.begin(), clip.events_.end(),
              [](const Event& a, const Event& b) { return a.time < b.time; });
    return clip;
}

// Outside the keys the nearest one holds. Between them it blends linearly: with keys at 0 and 0.5,
// time 0.2 gives f = 0.4. An empty track gives nullopt, which tells the caller to leave that
// property alone.
std::optional<glm::vec4> AnimationClip::SampleTrack(const std::vector<Key>& track, float time) {
    if (track.empty()) return std::nullopt;
    const auto at = [](const Key& k) { return glm::vec4(k[1], k[2], k[3], k[4]); };
    if (time <= track.front()[0]) return at(track.front());
    for (std::size_t i = 1; i < track.size(); ++i) {
        if (time <= track[i][0]) {
            const float span = track[i][0] - track[i - 1][0];
            const float f = span > 0 ? (time - track[i - 1][0]) / span : 1.0f;
            return glm::mix(at(track[i - 1]), at(track[i]), f);
        }
    }
    return at(track.back());
}

AnimationClip::Pose AnimationClip::Sample(float time) const {
    return {Xyz(SampleTrack(position_, time)), Xyz(SampleTrack(rotation_, time)),
            Xyz(SampleTrack(scale_, time)), SampleTrack(color_, time)};
}

// Open at the start and closed at the end, so back-to-back calls (0, 0.2] and (0.2, 0.4] report an
// event at 0.2 once.
std::vector<const AnimationClip::Event*> AnimationClip::EventsBetween(float from, float to) const {
    std::vector<const Event*> due;
    for (const Event& e : events_)
        if (e.time > from && e.time <= to) due.push_back(&e);
    return due;
}

}  // namespace cadence
