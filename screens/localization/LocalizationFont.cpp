/*
 * Finds the label and holds a language-change registration whose callback does nothing; the stored
 * id lets OnDestroy remove it.
 */
#include "screens/localization/LocalizationFont.h"

#include "data/LanguagesManager.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"

namespace cadence {

void LocalizationFont::Init() {
    text = gameObject().GetComponent<Text>();
    handler = LanguagesManager::Instance().AddLanguageChangeHandler([] {});
}

void LocalizationFont::OnDestroy() {
    if (handler) LanguagesManager::Instance().RemoveLanguageChangeHandler(*handler);
    handler.reset();
}

}  // namespace cadence
