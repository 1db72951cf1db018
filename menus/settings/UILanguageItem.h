#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

class GameObject;

// One row of the language list: a language's own name, its selection marks, and a button
// that switches the game to it at once.
class UILanguageItem : public Component {
public:
    // The row tapped last while the list is open.
    static inline UILanguageItem* current = nullptr;

    std::string dataParam;  // code + "_" + the language's own name
    GameObject* mLanguageName = nullptr;
    GameObject* btn = nullptr;
    GameObject* select = nullptr;
    GameObject* select2 = nullptr;
    int index = 0;

    void OnClickItem();
    // Stores this row's language and loads its texts.
    void Save();
    // Shows the name and marks this row when its language is the current one.
    void Change(const std::string& message);

    // The code and name of a data parameter; both empty when it has no "_".
    static std::pair<std::string, std::string> Split(const std::string& dataParam);

protected:
    void Init() override;
    void OnDestroy() override;
};

}  // namespace cadence
