#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace cadence {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class LayoutController;
class RectMask;

// The UI components on one object, looked up once and again only when its components
// change (the UI walks every widget every frame). See PartsOf.
struct UiParts {
    std::uint32_t version = UINT32_MAX;  // the object's componentsVersion when looked up
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    std::vector<Graphic*> graphics;
    // Each with the component it is, for its enabled state.
    std::vector<std::pair<const Component*, LayoutController*>> layouts;
};

}  // namespace cadence
