#include "gameplay/road/LeftRightMove.h"

#include <cmath>

#include "gameplay/chart/RoadLayout.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {}  // namespace

float LeftRightMove::GetSpeed() const {
    const float moveSpeed = round_ ? round_->speed() : 10.0f;
    return moveSpeed / 10.0f * static_cast<float>(Speedbet);
}

void LeftRightMove::SetMovePoint(float startTime, RoundContext& round) {
    round_ = &round;
    // The object turns where it, or the side tile it carries, meets a wall.
    const float hi = road::kWall - rightOffset;
    const float lo = -road::kWall + leftOffset;
    const float v = GetSpeed();
    const float a = std::fmod(startTime - round.gameTime(), 2.0f * (hi - lo) / v);
    Transform& t = gameObject().transform();
    glm::vec3 position = t.position();
    const float p = position.x + v * a;
    const float b = p <= hi ? p : hi - (p - hi);
    Dir = b < lo ? -1 : (p > hi ? 1 : -1);
    position.x = b < lo ? lo - (b - lo) : b;
    t.SetPosition(position);
    SetEnabled(true);
}

void LeftRightMove::OnEnable() {
    // Every time, not only the first: a pooled object may come back in a level of another
    // speed.
    speed = GetSpeed();
}

void LeftRightMove::Update(float dt) {
    if (!IsPlay || !round_ || !round_->isPlaying()) return;
    Transform& t = gameObject().transform();
    const float x = t.localPosition().x;
    if (x + rightOffset >= road::kWall)
        Dir = -1;
    else if (x - leftOffset <= -road::kWall)
        Dir = 1;
    t.SetPosition(t.position() + glm::vec3(static_cast<float>(Dir) * dt * speed, 0.0f, 0.0f));
}

void LeftRightMove::OnDisable() {
    rightOffset = 0;
    leftOffset = 0;
    Dir = -1;
    Delay = 0;
}

}  // namespace cadence
