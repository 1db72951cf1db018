/*
 * Makes Text known to the component registry and ties each template field name to the member it
 * sets.
 */
#include "platform/text/TextComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/text/Text.h"

namespace cadence {

void RegisterTextComponents() {
    // The strings are what templates refer to, so a member can be renamed here while its string
    // stays. The first two fields come from the base class Graphic.
    ComponentRegistry::Register<Text>("Text")
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("horizontalAlign", &Text::horizontalAlign)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("language", &Text::language)
        .Field("effect", &Text::effect)
        .Field("effectColor", &Text::effectColor)
        .Field("effectDistance", &Text::effectDistance);
}

}  // namespace cadence
