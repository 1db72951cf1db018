#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/MessageBus.h"

namespace cadence {

class Text;

// Marks a label whose font follows the language. It registers with the language manager for
// as long as it exists, but a change needs nothing of it: the text renderer picks the face
// of each script itself (and LocalizationText sets the label's language).
class LocalizationFont : public Component {
public:
    int FontType = 0;

    Text* text = nullptr;
    std::optional<ListenerId> handler;

    void Init() override;
    void OnDestroy() override;
};

}  // namespace cadence
