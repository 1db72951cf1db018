/*
 * Registers the screen manager and the building blocks of screens, with the members that templates
 * can set. RegisterScreenComponents calls one helper for each group and then adds Switcher itself.
 * Scroll views reuse the field set from the UI toolkit's header, and the two text scrollers share
 * a template of their own. The data names keep mixed capitals, such as "SoundName", "OffsetY" and
 * "Index", so copy them exactly when writing or changing templates.
 */
#include "screens/ScreenComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "screens/core/AnimatorAction.h"
#include "screens/core/EventTriggerListener.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIEventTriggerListener.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UIBg.h"
#include "screens/overlays/UIMask.h"
#include "screens/views/ComMarquee.h"
#include "screens/views/ContentSizeFilterEx.h"
#include "screens/views/DelayEnableAnim.h"
#include "screens/views/DragScrollView.h"
#include "screens/views/GroupActive.h"
#include "screens/views/PlayBtnSound.h"
#include "screens/views/PlaySound.h"
#include "screens/views/ScrollerSwitcher.h"
#include "screens/views/Switcher.h"
#include "screens/views/TextClamMove.h"
#include "screens/views/TouchFade.h"
#include "screens/views/UGUISizeAutoChange.h"

namespace cadence {
namespace {

void RegisterCore() {
    ComponentRegistry::Register<UIMgr>("UIMgr");
    ComponentRegistry::Register<AnimatorAction>("AnimatorAction");
    // Screens registered without fields of their own can find their widgets through this
    // component, so these six bindings carry the links that a template would otherwise set on the
    // screen.
    ComponentRegistry::Register<ParamList>("ParamList")
        .Field("nameSceneObject", &ParamList::nameSceneObject)
        .Field("nameSceneObjectArray", &ParamList::nameSceneObjectArray)
        .Field("nameString", &ParamList::nameString)
        .Field("nameStringArray", &ParamList::nameStringArray)
        .Field("nameObject", &ParamList::nameObject)
        .Field("nameObjectArray", &ParamList::nameObjectArray);
    ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
    ComponentRegistry::Register<UIEventTriggerListener>("UIEventTriggerListener");
    ComponentRegistry::Register<UIBg>("UIBg");
    ComponentRegistry::Register<UIMask>("UIMask");
    // Uses the toolkit's shared scroll view template, so DragScrollView takes the same nine fields
    // as a plain ScrollRect and follows any change made to them there.
    RegisterScrollView<DragScrollView>("DragScrollView");
}

// The fields both text scrollers share.
template <class T>
void RegisterTextScroller(const std::string& name) {
    // The members are declared in TextScroller, so their pointers have its type; each cast turns
    // one into a pointer to a member of T. T must therefore derive from TextScroller, and changing
    // a member's type, say speed from float to int, stops compilation here instead of binding the
    // field wrongly.
    ComponentRegistry::Register<T>(name)
        .Field("graphic", static_cast<Handle<GameObject> T::*>(&TextScroller::graphic))
        .Field("padding", static_cast<float T::*>(&TextScroller::padding))
        .Field("speed", static_cast<float T::*>(&TextScroller::speed))
        .Field("Index", static_cast<int T::*>(&TextScroller::Index));
}

// Both text scrollers are registered here through the template above, each with the same four
// fields and nothing extra.
void RegisterSizing() {
    ComponentRegistry::Register<UGUISizeAutoChange>("UGUISizeAutoChange")
        .Field("target", &UGUISizeAutoChange::target)
        .Field("top", &UGUISizeAutoChange::top)
        .Field("bottom", &UGUISizeAutoChange::bottom)
        .Field("left", &UGUISizeAutoChange::left)
        .Field("right", &UGUISizeAutoChange::right)
        .Field("layout", &UGUISizeAutoChange::layout);
    ComponentRegistry::Register<ContentSizeFilterEx>("ContentSizeFilterEx")
        .Field("parent", &ContentSizeFilterEx::parent)
        .Field("child", &ContentSizeFilterEx::child)
        .Field("filter", &ContentSizeFilterEx::filter)
        .Field("OffsetY", &ContentSizeFilterEx::OffsetY);
    RegisterTextScroller<ComMarquee>("ComMarquee");
    RegisterTextScroller<TextClamMove>("TextClamMove");
}

// PlayBtnSound and TouchFade are bound by name alone, while the other types here also take fields
// from the template.
void RegisterViews() {
    ComponentRegistry::Register<GroupActive>("GroupActive")
        .Field("sceneObjects", &GroupActive::sceneObjects)
        .Field("unSceneObjects", &GroupActive::unSceneObjects);
    ComponentRegistry::Register<DelayEnableAnim>("DelayEnableAnim")
        .Field("delay", &DelayEnableAnim::delay)
        .Field("target", &DelayEnableAnim::target);
    ComponentRegistry::Register<PlaySound>("PlaySound").Field("SoundName", &PlaySound::SoundName);
    ComponentRegistry::Register<PlayBtnSound>("PlayBtnSound");
    ComponentRegistry::Register<TouchFade>("TouchFade");
    ComponentRegistry::Register<ScrollerSwitcher>("ScrollerSwitcher")
        .Field("parent", &ScrollerSwitcher::parent)
        .Field("child", &ScrollerSwitcher::child);
}

}  // namespace

void RegisterScreenComponents() {
    RegisterCore();
    RegisterViews();
    RegisterSizing();
    // "IsOn" sets the member isOn_. Whichever function names that member needs access to it, so
    // check its access in Switcher before moving this registration into a helper.
    ComponentRegistry::Register<Switcher>("Switcher")
        .Field("turnOn", &Switcher::turnOn)
        .Field("turnOff", &Switcher::turnOff)
        .Field("IsOn", &Switcher::isOn_);
}

}  // namespace cadence
