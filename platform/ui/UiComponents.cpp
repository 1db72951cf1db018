/*
 * Binds the names used in template data to component classes and to pointers to their members, so
 * fields can be set by name. RegisterUiComponents runs three groups in turn: layout, graphics and
 * interaction. Field sets that several classes share sit in function templates, here for layout
 * groups and selectables and in the header for scroll views, so a field added there reaches each
 * class that uses the template. The strings are the contract with the data: a C++ member can be
 * renamed freely, but changing its string breaks templates that use it.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace cadence {
namespace {

// T must expose these four members under the same names; a layout group lacking one fails to
// compile here.
template <class T>
void RegisterLayoutGroup(const std::string& name) {
    ComponentRegistry::Register<T>(name)
        .Field("padding", &T::padding)
        .Field("spacing", &T::spacing)
        .Field("childAlignment", &T::childAlignment)
        .Field("fitContent", &T::fitContent);
}

void RegisterLayout() {
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldCamera", &Canvas::worldCamera);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("mode", &CanvasScaler::mode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // The data name and the member differ here: "alpha" sets groupAlpha. Keep the string when
    // touching the member.
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::groupAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    // Registered by name alone: a template can add the mask but has no field to set on it.
    ComponentRegistry::Register<RectMask>("RectMask");
    RegisterLayoutGroup<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterLayoutGroup<VerticalLayoutGroup>("VerticalLayoutGroup");
}

// As with the canvas group, one string departs from its member: "imageType" sets Image::type. The
// other names match their members exactly.
void RegisterGraphics() {
    ComponentRegistry::Register<Image>("Image")
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("atlas", &Image::atlas)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border)
        .Field("pixelsPerUnit", &Image::pixelsPerUnit);
}

// Returns the builder so that the caller can chain the fields of its own type after the six common
// ones. Slider adds seven and ends with thirteen, Toggle adds three and ends with nine, and Button
// drops the result because it adds none.
template <class T>
ComponentRegistry::Builder<T> RegisterSelectable(const std::string& name) {
    auto builder = ComponentRegistry::Register<T>(name);
    builder.Field("interactable", &T::interactable)
        .Field("targetGraphic", &T::targetGraphic)
        .Field("normalColor", &T::normalColor)
        .Field("highlightedColor", &T::highlightedColor)
        .Field("pressedColor", &T::pressedColor)
        .Field("disabledColor", &T::disabledColor);
    return builder;
}

void RegisterInteraction() {
    RegisterSelectable<Button>("Button");
    RegisterSelectable<Toggle>("Toggle")
        .Field("isOn", &Toggle::isOn)
        .Field("checkGraphic", &Toggle::checkGraphic)
        .Field("group", &Toggle::group);
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    RegisterSelectable<Slider>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value);
    // Goes through the same template that derived scroll views use, so the base type and its
    // descendants offer identical fields.
    RegisterScrollView<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<RecyclingScrollList>("RecyclingScrollList")
        .Field("cellTemplate", &RecyclingScrollList::cellTemplate)
        .Field("cellSize", &RecyclingScrollList::cellSize)
        .Field("spacing", &RecyclingScrollList::spacing)
        .Field("paddingStart", &RecyclingScrollList::paddingStart)
        .Field("paddingEnd", &RecyclingScrollList::paddingEnd);
    ComponentRegistry::Register<Carousel>("Carousel")
        .Field("pageWidth", &Carousel::pageWidth)
        .Field("spacing", &Carousel::spacing)
        .Field("flickSpeed", &Carousel::flickSpeed)
        .Field("snapTime", &Carousel::snapTime);
}

}  // namespace

// The single entry point for the helpers above, which have internal linkage; a new helper takes
// effect only once it is called from here.
void RegisterUiComponents() {
    RegisterLayout();
    RegisterGraphics();
    RegisterInteraction();
}

}  // namespace cadence
