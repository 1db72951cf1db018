#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/ui/CanvasScaler.h"

namespace cadence {
namespace {

// Canvases join while enabled and leave in OnDisable, which also runs when their world
// ends, so the list never outlives them.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

glm::vec2 Canvas::screenSize() const {
    return {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(screenSize()) : 1.0f;
}

const Camera* Canvas::camera() const {
    if (const GameObject* o = worldCamera.Get())
        if (const Camera* c = o->GetComponent<Camera>()) return c;
    return Camera::Main();
}

bool Canvas::WorldToScreen(glm::vec3 world, glm::vec2& screen) const {
    const Camera* c = camera();
    if (!c) return false;
    const glm::vec2 px = screenSize();
    const glm::vec4 clip = c->Projection(px.x / px.y) * c->View() * glm::vec4(world, 1.0f);
    if (clip.w <= 0) return false;
    screen = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * px;
    return true;
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen, float depth) const {
    const Camera* c = camera();
    if (!c) return glm::vec3(screen, depth);
    const glm::vec2 px = screenSize();
    const glm::mat4 projection = c->Projection(px.x / px.y);
    const glm::mat4 inverse = glm::inverse(projection * c->View());
    // The clip-space depth of a point `depth` ahead of the camera.
    const glm::vec4 ahead = projection * glm::vec4(0, 0, -depth, 1);
    const glm::vec2 ndc = screen / px * 2.0f - 1.0f;
    const glm::vec4 world = inverse * glm::vec4(ndc, ahead.z / ahead.w, 1.0f);
    return glm::vec3(world) / world.w;
}

const std::vector<Canvas*>& Canvas::Enabled() {
    // Sorted when asked: a canvas's order may change while it is enabled.
    std::vector<Canvas*>& all = EnabledCanvases();
    const auto byOrder = [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    };
    if (!std::is_sorted(all.begin(), all.end(), byOrder))
        std::stable_sort(all.begin(), all.end(), byOrder);
    return all;
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

}  // namespace cadence
