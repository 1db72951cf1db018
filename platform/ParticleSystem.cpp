/*
 * Emits and moves particles on the CPU. Play reads the effect's look if the effect has changed,
 * then throws the burst; after that Update, or Simulate in short steps, drives Advance, which
 * emits at the look's rate, moves and fades the particles and drops the expired ones. Stopping
 * ends only the emission, as Advance goes on moving what is alive.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/Transform.h"

namespace cadence {
namespace {

glm::vec2 Range(const nlohmann::json& doc, const char* key, glm::vec2 fallback) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_array() || it->size() != 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

void ParticleSystem::LoadLook() {
    // Noted before anything can fail, so a missing asset leaves the default look and isn't looked
    // up again on each Play until `effect` changes.
    loadedEffect_ = effect;
    look_ = Look{};
    if (effect.empty() || !Resources::HasCurrent()) return;
    const nlohmann::json* doc = Resources::Current().LoadJson("Particles/" + effect);
    if (!doc || !doc->is_object()) return;
    look_.count = doc->value("count", look_.count);
    look_.rate = doc->value("rate", look_.rate);
    look_.speed = Range(*doc, "speed", look_.speed);
    look_.lifetime = Range(*doc, "lifetime", look_.lifetime);
    look_.size = Range(*doc, "size", look_.size);
    look_.gravity = doc->value("gravity", look_.gravity);
    look_.spread = doc->value("spread", look_.spread);
    look_.mesh = doc->value("mesh", look_.mesh);
    if (const auto c = doc->find("color"); c != doc->end() && c->is_array() && c->size() == 4)
        look_.color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                       (*c)[3].get<float>()};
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
    else
        playing_ = false;
}

void ParticleSystem::Play() {
    if (!loadedEffect_ || *loadedEffect_ != effect) LoadLook();
    playing_ = true;
    // Particles still alive from an earlier Play are kept; only the owed fraction starts over.
    pending_ = 0;
    Emit(look_.count);
}

void ParticleSystem::Clear() {
    ++clears_;
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const auto pick = [&](glm::vec2 range) {
        return range.x + (range.y - range.x) * unit(random_);
    };
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        // A direction in a cone around +y, as wide as the spread asks.
        const float angle = 6.2831853f * unit(random_);
        // The square root keeps directions from crowding around the axis. At spread 1 a draw of
        // 0.25 gives 45 degrees, so a quarter of the particles fall within half the cone's angle.
        const float tilt = look_.spread * 1.5707963f * std::sqrt(unit(random_));
        const glm::vec3 dir(std::sin(tilt) * std::cos(angle), std::cos(tilt),
                            std::sin(tilt) * std::sin(angle));
        // The minimum lifetime keeps Advance from dividing by zero when computing the fade.
        particles_.push_back({origin, dir * pick(look_.speed), look_.color, pick(look_.size), 0.0f,
                              std::max(0.05f, pick(look_.lifetime))});
    }
}

void ParticleSystem::Simulate(float seconds) {
    constexpr float kStep = 1.0f / 30.0f;
    // The last step takes what remains: 0.05 s runs as 1/30 s and then about 0.017 s.
    for (float left = seconds; left > 0; left -= kStep)
        Advance(std::min(left, kStep));
}

void ParticleSystem::Update(float dt) {
    Advance(dt);
}

void ParticleSystem::Advance(float dt) {
    if (playing_ && look_.rate > 0) {
        // Rate 10 over 0.25 s owes 2.5 particles: two are emitted now and 0.5 is carried to the
        // next call.
        pending_ += look_.rate * dt;
        const int whole = static_cast<int>(pending_);
        pending_ -= static_cast<float>(whole);
        Emit(whole);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += look_.gravity * dt;
        // The drift is added to the position only; put into the velocity, it would build up with
        // every step.
        p.position += (p.velocity + glm::vec3(0.0f, 0.0f, velocityOverLifetimeZ)) * dt;
        p.color.a = look_.color.a * std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace cadence
