/*
 * Ties template names to the two localization components and exposes one field of each, `key` and
 * `FontType`; their other members cannot be set from a template.
 */
#include "screens/localization/LocalizationComponents.h"

#include "platform/ComponentRegistry.h"
#include "screens/localization/LocalizationFont.h"
#include "screens/localization/LocalizationText.h"

namespace cadence {

void RegisterLocalizationComponents() {
    ComponentRegistry::Register<LocalizationText>("LocalizationText")
        .Field("key", &LocalizationText::key);
    ComponentRegistry::Register<LocalizationFont>("LocalizationFont")
        .Field("FontType", &LocalizationFont::FontType);
}

}  // namespace cadence
