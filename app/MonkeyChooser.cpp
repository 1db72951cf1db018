#include "MonkeyChooser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/ScrollRect.h"

namespace cadence {
namespace {

// One action in this many is the back key.
constexpr int kBackKeyOneIn = 10;
// Outside a round one action in this many is a drag; in a round half of them steer.
constexpr int kDragOneIn = 3;
// A flick is short and fast, so the list coasts on after it; a slow drag is not.
constexpr float kFlickPixels[] = {120.0f, 400.0f};
constexpr int kFlickFrames[] = {3, 6};
constexpr float kSlowPixels[] = {60.0f, 600.0f};
constexpr int kSlowFrames[] = {30, 90};
// A press moved to another widget or off its own, at a finger's pace.
constexpr int kPressMoveFrames[] = {8, 30};
constexpr float kPastTheEdge[] = {20.0f, 200.0f};
// Steering: one to three sideways strokes in the lower part of the screen, each a share of
// its width, with the finger resting a little between them.
constexpr int kSteerLegs = 3;
constexpr float kSteerShare[] = {0.05f, 0.35f};
constexpr int kSteerFrames[] = {6, 40};
constexpr int kSteerRestFrames = 20;

glm::vec2 OnScreen(glm::vec2 p) {
    return glm::clamp(p, glm::vec2(1.0f),
                      glm::vec2(Input::screenWidth() - 1, Input::screenHeight() - 1));
}

// From `from` to `to` a frame at a time, both ends included, kept on the screen.
void AddLine(std::vector<glm::vec2>& path, glm::vec2 from, glm::vec2 to, int frames) {
    if (path.empty()) path.push_back(OnScreen(from));
    for (int i = 1; i <= frames; ++i)
        path.push_back(OnScreen(glm::mix(from, to, static_cast<float>(i) / frames)));
}

std::string Where(const WidgetFinder::Found& target) {
    return target.widget->name() + " on " + WidgetFinder::ScreenOf(*target.widget).name();
}

std::string Pixels(float length) {
    return std::to_string(static_cast<int>(std::lround(length))) + " px";
}

// " +120 px in 10 frames"
std::string SteerLeg(float dx, int frames) {
    char text[48];
    std::snprintf(text, sizeof text, " %+ld px in %d frames", std::lround(dx), frames);
    return text;
}

std::string Frames(int frames) {
    return std::to_string(frames) + " frames";
}

MonkeyAction Stroke(std::string what, std::vector<glm::vec2> path) {
    return {MonkeyAction::Kind::Stroke, std::move(what), std::move(path), true};
}

}  // namespace

MonkeyAction MonkeyChooser::Next(bool inRound) {
    const std::vector<Target> tappable = WidgetFinder::AllTappable();
    const std::vector<Target> draggable = WidgetFinder::AllDraggable();
    const bool anything = !tappable.empty() || !draggable.empty();
    MonkeyAction action;
    if (OneIn(kBackKeyOneIn)) {
        action = {MonkeyAction::Kind::BackKey, "back key", {}, anything};
    } else if (inRound && OneIn(2)) {
        action = Steer();
    } else if (!anything) {
        return {};
    } else if (tappable.empty() || OneIn(kDragOneIn)) {
        action = Drag(tappable, draggable);
    } else {
        const Target& target = Pick(tappable);
        action = Stroke("tap " + Where(target), {target.centre});
    }
    action.anythingToTouch = anything;
    return action;
}

const MonkeyChooser::Target& MonkeyChooser::Pick(const std::vector<Target>& targets) {
    return targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
}

MonkeyAction MonkeyChooser::Drag(const std::vector<Target>& tappable,
                                 const std::vector<Target>& draggable) {
    if (!draggable.empty() && (tappable.empty() || OneIn(2)))
        return Swipe(Pick(draggable), !OneIn(3));
    const Target& from = Pick(tappable);
    if (OneIn(2)) return PressOff(from);
    return PressAcross(from, Pick(tappable));
}

// Along a scroll view's axis (either when it moves both ways) or else the widget's longer side
// (a slider's track), from somewhere well inside it.
MonkeyAction MonkeyChooser::Swipe(const Target& view, bool flick) {
    const glm::vec2 size = view.bounds.size();
    int axis = size.y > size.x ? 1 : 0;
    if (const auto* scroll = view.widget->GetComponent<ScrollRect>())
        axis = scroll->vertical && (!scroll->horizontal || OneIn(2)) ? 1 : 0;
    const glm::vec2 start(
        Between(view.bounds.min.x + 0.2f * size.x, view.bounds.max.x - 0.2f * size.x),
        Between(view.bounds.min.y + 0.2f * size.y, view.bounds.max.y - 0.2f * size.y));
    const float* pixels = flick ? kFlickPixels : kSlowPixels;
    const int* frameRange = flick ? kFlickFrames : kSlowFrames;
    const float length = Between(pixels[0], pixels[1]) * (OneIn(2) ? -1.0f : 1.0f);
    const int frames = Between(frameRange[0], frameRange[1]);
    glm::vec2 move(0.0f);
    move[axis] = length;
    move[1 - axis] = Between(-0.1f, 0.1f) * length;  // a finger is never quite straight
    std::vector<glm::vec2> path;
    AddLine(path, start, start + move, frames);
    const char* direction =
        axis == 1 ? (length > 0 ? "up" : "down") : (length > 0 ? "right" : "left");
    return Stroke(std::string(flick ? "flick " : "slow drag ") + Where(view) + " " + direction +
                      " " + Pixels(std::abs(length)) + " in " + Frames(frames),
                  std::move(path));
}

MonkeyAction MonkeyChooser::PressAcross(const Target& from, const Target& to) {
    const int frames = Between(kPressMoveFrames[0], kPressMoveFrames[1]);
    std::vector<glm::vec2> path;
    AddLine(path, from.centre, to.centre, frames);
    return Stroke(
        "press " + Where(from) + ", release over " + Where(to) + " after " + Frames(frames),
        std::move(path));
}

MonkeyAction MonkeyChooser::PressOff(const Target& from) {
    const float angle = Between(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float away =
        0.5f * glm::length(from.bounds.size()) + Between(kPastTheEdge[0], kPastTheEdge[1]);
    const int frames = Between(kPressMoveFrames[0], kPressMoveFrames[1]);
    std::vector<glm::vec2> path;
    AddLine(path, from.centre, from.centre + away * glm::vec2(std::cos(angle), std::sin(angle)),
            frames);
    return Stroke("press " + Where(from) + ", release off it " + Pixels(away) + " away after " +
                      Frames(frames),
                  std::move(path));
}

MonkeyAction MonkeyChooser::Steer() {
    const glm::vec2 screen(Input::screenWidth(), Input::screenHeight());
    glm::vec2 at(Between(0.3f, 0.7f) * screen.x, Between(0.15f, 0.5f) * screen.y);
    std::string what = "steer from " + std::to_string(std::lround(at.x)) + ", " +
                       std::to_string(std::lround(at.y)) + ":";
    std::vector<glm::vec2> path;
    const int legs = Between(1, kSteerLegs);
    for (int leg = 0; leg < legs; ++leg) {
        const float dx =
            Between(kSteerShare[0], kSteerShare[1]) * screen.x * (OneIn(2) ? -1.0f : 1.0f);
        const int frames = Between(kSteerFrames[0], kSteerFrames[1]);
        const int rest = Between(0, kSteerRestFrames);
        AddLine(path, at, at + glm::vec2(dx, 0.0f), frames);
        at = path.back();
        path.insert(path.end(), static_cast<std::size_t>(rest), at);
        what += SteerLeg(dx, frames);
    }
    return Stroke(std::move(what), std::move(path));
}

int MonkeyChooser::Between(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random_);
}

float MonkeyChooser::Between(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

bool MonkeyChooser::OneIn(int n) {
    return Between(1, n) == 1;
}

}  // namespace cadence
