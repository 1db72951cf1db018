#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cadence {

class Animator;
class GameObject;
class ParamList;
struct Sprite;

// The few things screens do to the widgets their layouts name: write a text, fill a bar,
// bind a click, read a slider. Each call takes the looked-up object and does nothing when it
// is missing (the lookup has logged that already), so a screen reads as its rules.
class WidgetAccess {
public:
    // The object named `name` in the list, logged when missing.
    static GameObject* Find(ParamList* list, std::string_view name);

    static void SetActive(GameObject* object, bool active);
    static void SetText(GameObject* object, std::string_view text);
    static std::string Text(const GameObject* object);
    static void OnClick(GameObject* object, std::function<void()> onClick);
    static void SetInteractable(GameObject* object, bool interactable);
    static bool IsInteractable(const GameObject* object);
    // The fill amount of a filled image, 0..1.
    static void SetFill(GameObject* object, float fill);
    static float Fill(const GameObject* object);
    // A slider, or a filled image standing for one.
    static void SetSlider(GameObject* object, float value);
    static float Slider(const GameObject* object);
    static void SetSprite(GameObject* object, const Sprite& sprite);
    // A scroll view: what runs when a drag of it starts (null: nothing), its content put at
    // the top, and the content's height.
    static void OnDragStart(GameObject* scrollView, std::function<void()> onDragStart);
    static void ScrollToTop(GameObject* scrollView);
    static void SetContentHeight(GameObject* scrollView, float height);
    // The animator on the object, or null.
    static Animator* AnimatorOf(GameObject* object);
    // Plays `state` when the object has an animator.
    static void Play(GameObject* object, std::string_view state);
    // Hands the events of the object's animation clips to `onEvent` (replacing the last).
    static void OnAnimationEvent(GameObject* object,
                                 std::function<void(const std::string&)> onEvent);
};

}  // namespace cadence
