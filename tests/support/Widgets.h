#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace cadence::test {

// Clicks a widget's button as a finished tap would; the widget must be shown.
inline void Click(GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy()) << widget->Path();
    auto* button = widget->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << widget->Path();
    button->onClick.Invoke();
}

inline bool Visible(const GameObject* widget) {
    return widget && widget->activeInHierarchy();
}

// The text a widget's label shows, or "<no text>".
inline std::string TextOn(const GameObject* widget) {
    const Text* text = widget ? widget->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no text>";
}

}  // namespace cadence::test
