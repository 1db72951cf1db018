#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/MessageBus.h"
#include "platform/Object.h"

namespace cadence {

class Text;

// Keeps a label in the current language: its text is the language table's text for `key`,
// read again after every language change. An empty key takes the label's text as the key.
//
// The label's font is its `language` tag (which CJK face draws Han; every other script has
// one face). The tag the label starts with is `MyFont` and is put back on each change,
// except while the language is Thai, when the label keeps what it has; a label that names
// no tag is given the current language's.
class LocalizationText : public Component {
public:
    std::string key;

    Text* text = nullptr;               // the label, found when created
    std::optional<std::string> MyFont;  // the label's first font
    std::optional<ListenerId> handler;  // registration with the language manager

    // Sets the key and shows its text at once.
    void ChangeKey(std::string newKey);
    void OnHasChanged();

    void Init() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace cadence
