#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

class Camera;

// The root of a tree of UI widgets laid over the screen. The game stacks three of them
// (screens, dialogs, overlays): canvases draw in ascending `sortingOrder`, so a higher one
// covers the lower ones, and the pointer reaches the highest one first.
//
// The canvas covers the whole screen (the Input's screen size, in pixels). One canvas unit
// is `scaleFactor()` pixels: 1 without a CanvasScaler on the same object, else what the
// scaler says, so layouts keep their proportions from a small window to a HiDPI phone.
// Its object needs a RectTransform; the canvas sets its size, the anchors do not apply.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // The camera screens use to convert between world and screen positions; the main
    // camera when unset.
    Handle<GameObject> worldCamera;

    glm::vec2 screenSize() const;
    float scaleFactor() const;
    // The canvas's size in canvas units.
    glm::vec2 size() const { return screenSize() / scaleFactor(); }

    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor(); }
    // A world position as the camera sees it, in screen pixels; false behind the camera.
    bool WorldToScreen(glm::vec3 world, glm::vec2& screen) const;
    // The point at `depth` in front of the camera that shows at a screen pixel.
    glm::vec3 ScreenToWorld(glm::vec2 screen, float depth) const;
    const Camera* camera() const;

    // The enabled canvases, lowest sortingOrder first (drawing order; equal orders keep the
    // order they were enabled in).
    static const std::vector<Canvas*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cadence
