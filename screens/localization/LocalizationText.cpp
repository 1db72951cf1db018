/*
 * Fills a label from the language table. Init finds the label, Start settles the key and registers
 * for changes, and OnHasChanged redraws on every change or new key.
 */
#include "screens/localization/LocalizationText.h"

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "screens/localization/LanguageTag.h"

namespace cadence {

void LocalizationText::Init() {
    text = gameObject().GetComponent<Text>();
}

void LocalizationText::Start() {
    if (text == nullptr) return;
    if (key.empty()) key = text->text;
    // Drops an earlier registration so that a repeated Start does not leave two.
    if (handler) LanguagesManager::Instance().RemoveLanguageChangeHandler(*handler);
    // Owned by this object: a pooled label's registration ends with its life.
    handler = LanguagesManager::Instance().AddLanguageChangeHandler([this] { OnHasChanged(); },
                                                                    &gameObject());
    OnHasChanged();
}

void LocalizationText::OnHasChanged() {
    if (text == nullptr) return;
    const LangEnum language = DataManager::SystemLanguage();
    if (language != LangEnum::Thai) {
        // Taken once, before the tag is first overwritten. A label starting with "ja" keeps it,
        // while one starting empty follows the language: "ja" under Japanese, then "ko" under
        // Korean.
        if (!MyFont) MyFont = text->language;
        text->language = MyFont->empty() ? std::string(LanguageTag(language)) : *MyFont;
    }
    if (!key.empty()) text->text = LanguagesManager::Instance().Name(key);
}

// A non-empty key set before Start is kept, since Start takes the label's text only when the key
// is empty.
void LocalizationText::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    OnHasChanged();
}

void LocalizationText::OnDestroy() {
    if (handler) LanguagesManager::Instance().RemoveLanguageChangeHandler(*handler);
    handler.reset();
}

}  // namespace cadence
