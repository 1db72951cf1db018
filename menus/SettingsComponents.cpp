/*
 * Binds the settings components to the names that templates use for them. Types with a Field chain
 * also expose members by name, so a template can fill them in; the others are registered by type
 * name alone.
 */
#include "menus/SettingsComponents.h"

#include "menus/settings/MusicDelayMarker.h"
#include "menus/settings/MusicDelayTool.h"
#include "menus/settings/UIGameMusicDelay.h"
#include "menus/settings/UILan.h"
#include "menus/settings/UILanguageItem.h"
#include "menus/settings/UIRateUs.h"
#include "menus/settings/UISetting.h"
#include "platform/ComponentRegistry.h"

namespace cadence {

void RegisterSettingsComponents() {
    // The string is what a template refers to, so it has to stay in step with the templates even
    // if the class is renamed.
    ComponentRegistry::Register<UISetting>("UISetting");
    ComponentRegistry::Register<UILan>("UILan");
    ComponentRegistry::Register<UILanguageItem>("UILanguageItem");
    ComponentRegistry::Register<UIRateUs>("UIRateUs");
    ComponentRegistry::Register<UIGameMusicDelay>("UIGameMusicDelay");
    // Each Field pairs a name with a pointer to member, so a member's type can change only
    // together with the template data.
    ComponentRegistry::Register<MusicDelayMarker>("MusicDelayMarker")
        .Field("m_img", &MusicDelayMarker::m_img)
        .Field("m_effect", &MusicDelayMarker::m_effect);
    // A new member of the tool that templates should set needs its own Field entry here.
    ComponentRegistry::Register<MusicDelayTool>("MusicDelayTool")
        .Field("defaultTime", &MusicDelayTool::defaultTime)
        .Field("m_delayTime", &MusicDelayTool::m_delayTime)
        .Field("clip", &MusicDelayTool::clip)
        .Field("delayText", &MusicDelayTool::delayText)
        .Field("delaySlider", &MusicDelayTool::delaySlider)
        .Field("line", &MusicDelayTool::line)
        .Field("preLine", &MusicDelayTool::preLine)
        .Field("viewport", &MusicDelayTool::viewport)
        .Field("content", &MusicDelayTool::content)
        .Field("marker", &MusicDelayTool::marker)
        .Field("tapArea", &MusicDelayTool::tapArea)
        .Field("saveButton", &MusicDelayTool::saveButton)
        .Field("cancelButton", &MusicDelayTool::cancelButton)
        .Field("defaultButton", &MusicDelayTool::defaultButton)
        .Field("stepButtons", &MusicDelayTool::stepButtons)
        .Field("stepDelays", &MusicDelayTool::stepDelays);
}

}  // namespace cadence
