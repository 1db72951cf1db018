/*
 * Each helper looks up the component it needs on the given object and quietly skips the work, or
 * returns a neutral value, when the object or component is missing. Nothing is cached, so a call
 * acts on what the object holds at that moment. The slider calls fall back on the fill calls,
 * which lets one screen drive either kind of bar.
 */
#include "screens/widgets/WidgetAccess.h"

#include <algorithm>

#include "data/Sprite.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "screens/core/AnimatorAction.h"
#include "screens/core/ParamList.h"
#include "screens/views/DragScrollView.h"

namespace cadence {

GameObject* WidgetAccess::Find(ParamList* list, std::string_view name) {
    // A null list gives null, which the other helpers accept, so calls can be chained without
    // checks.
    return list ? list->FindSceneObject(name, true) : nullptr;
}

void WidgetAccess::SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void WidgetAccess::SetText(GameObject* object, std::string_view text) {
    // Qualified because inside this class the plain name Text means the member function; Slider
    // below needs the same.
    if (auto* label = object ? object->GetComponent<cadence::Text>() : nullptr) label->text = text;
}

std::string WidgetAccess::Text(const GameObject* object) {
    const auto* label = object ? object->GetComponent<cadence::Text>() : nullptr;
    // A missing label reads as an empty string, the same as a label without words.
    return label ? label->text : std::string();
}

// Adds a listener and keeps the earlier ones, so binding the same button twice runs both
// callbacks; bind once per widget.
void WidgetAccess::OnClick(GameObject* object, std::function<void()> onClick) {
    if (auto* button = object ? object->GetComponent<Button>() : nullptr)
        button->onClick.AddListener(std::move(onClick));
}

void WidgetAccess::SetInteractable(GameObject* object, bool interactable) {
    if (auto* button = object ? object->GetComponent<Button>() : nullptr)
        button->SetInteractable(interactable);
}

bool WidgetAccess::IsInteractable(const GameObject* object) {
    const auto* button = object ? object->GetComponent<Button>() : nullptr;
    // A missing button counts as not interactable.
    return button && button->interactable;
}

void WidgetAccess::SetFill(GameObject* object, float fill) {
    // Written as given, without a range check; SetSlider clamps before it comes here.
    if (auto* image = object ? object->GetComponent<Image>() : nullptr) image->fillAmount = fill;
}

float WidgetAccess::Fill(const GameObject* object) {
    const auto* image = object ? object->GetComponent<Image>() : nullptr;
    return image ? image->fillAmount : 0.0f;
}

void WidgetAccess::SetSlider(GameObject* object, float value) {
    // Clamped before the choice of widget, so both kinds get the same value: 1.3 becomes 1 and
    // -0.2 becomes 0.
    value = std::clamp(value, 0.0f, 1.0f);
    if (auto* slider = object ? object->GetComponent<cadence::Slider>() : nullptr)
        slider->SetNormalizedValue(value);
    else
        SetFill(object, value);
}

float WidgetAccess::Slider(const GameObject* object) {
    // Same preference as SetSlider, a slider before an image, so a value is read from the widget
    // it was written to.
    if (const auto* slider = object ? object->GetComponent<cadence::Slider>() : nullptr)
        return slider->normalizedValue();
    return Fill(object);
}

void WidgetAccess::SetSprite(GameObject* object, const Sprite& sprite) {
    if (auto* image = object ? object->GetComponent<Image>() : nullptr)
        image->SetSprite(sprite.atlas, sprite.name);
}

void WidgetAccess::OnDragStart(GameObject* scrollView, std::function<void()> onDragStart) {
    // Assigned rather than added, so the last callback wins; only a DragScrollView has this hook,
    // and a plain scroll view is left alone.
    if (auto* view = scrollView ? scrollView->GetComponent<DragScrollView>() : nullptr)
        view->startDrag = std::move(onDragStart);
}

void WidgetAccess::ScrollToTop(GameObject* scrollView) {
    auto* view = scrollView ? scrollView->GetComponent<ScrollRect>() : nullptr;
    if (!view) return;
    // Stopped first, or the speed left from a fling could carry the content away from the top
    // again.
    view->StopMovement();
    if (RectTransform* content = view->contentRect()) content->anchoredPosition = {0.0f, 0.0f};
}

void WidgetAccess::SetContentHeight(GameObject* scrollView, float height) {
    auto* view = scrollView ? scrollView->GetComponent<ScrollRect>() : nullptr;
    // Axis 1 is the height; the width stays as it is.
    if (RectTransform* content = view ? view->contentRect() : nullptr)
        content->SetSizeWithCurrentAnchors(1, height);
}

Animator* WidgetAccess::AnimatorOf(GameObject* object) {
    return object ? object->GetComponent<Animator>() : nullptr;
}

void WidgetAccess::Play(GameObject* object, std::string_view state) {
    if (Animator* animator = AnimatorOf(object)) animator->Play(std::string(state));
}

void WidgetAccess::OnAnimationEvent(GameObject* object,
                                    std::function<void(const std::string&)> onEvent) {
    if (!object) return;
    auto* relay = object->GetComponent<AnimatorAction>();
    // The relay is added on first use and found again later, so repeated calls share one relay.
    if (!relay) relay = object->AddComponent<AnimatorAction>();
    relay->action = std::move(onEvent);
}

}  // namespace cadence
