#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace cadence::test {

// A canvas at `order` scaled for a 1080x1920 reference screen, matching `match` of its
// height (or, for -1, expanding, and for -2, shrinking to fit).
inline Canvas* MakeCanvas(const std::string& name, int order, float match = 0.5f) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    if (match == -1.0f) scaler->mode = CanvasScaler::Mode::Expand;
    if (match == -2.0f) scaler->mode = CanvasScaler::Mode::Shrink;
    return canvas;
}

// A widget pinned at `anchor` (its pivot there too) of `size`, moved by `position`.
inline RectTransform* MakeWidget(GameObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, &parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// A plain coloured rectangle that catches the pointer.
inline Image* MakeImage(GameObject& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
    return MakeWidget(parent, name, anchor, position, size)->gameObject().AddComponent<Image>();
}

// A 400x400 masked view in the middle of a 1080x1920 portrait screen, over a column of
// content 400 wide and `height` tall hung from its top, moved by a ScrollRect.
inline ScrollRect* MakeScrollView(float height) {
    Input::SetScreenSize(1080, 1920);
    GameObject& canvas = MakeCanvas("canvas", 0)->gameObject();
    Image* view = MakeImage(canvas, "view", {0.5f, 0.5f}, {0, 0}, {400, 400});
    view->gameObject().AddComponent<RectMask>();
    RectTransform* content =
        MakeWidget(view->gameObject(), "content", {0.5f, 1}, {0, 0}, {400, height});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = &content->gameObject();
    return scroll;
}

// The resource of a list cell 100 tall, "UI/Cell".
inline const std::pair<std::string, std::string> kCellResource{"UI/Cell.json",
                                                               R"({"name": "Cell", "components": [
        {"type": "RectTransform", "sizeDelta": [0, 100]}, {"type": "Image"}]})"};

// Pointer input as a back end feeds it: in the frame's Input stage, one frame at a time.
class Finger {
public:
    explicit Finger(Engine& engine) : engine_(engine) {
        engine_.AddStageHook(FrameStage::Input, [this](float) { Input::SetPointer(at_, held_); });
    }
    void Frame(glm::vec2 at, bool held) {
        at_ = at;
        held_ = held;
        engine_.RunFrame(1.0f / 60.0f);
    }
    // Down at `from`, moved to `to` over `steps` frames, then up there.
    void Swipe(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Frame(from, true);
        for (int i = 1; i <= steps; ++i)
            Frame(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), true);
        Frame(to, false);
    }
    void Tap(glm::vec2 at) { Swipe(at, at, 0); }

private:
    Engine& engine_;
    glm::vec2 at_{0.0f};
    bool held_ = false;
};

}  // namespace cadence::test
