#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/MessageBus.h"

namespace cadence {

// One scene's colour table: a scene number as text ("1000") and a colour per theme index.
struct NameColor {
    std::string name;
    std::vector<glm::vec4> colors;
};

// In templates: {"name": "1000", "colors": [[r, g, b, a], ...]}.
template <>
struct FieldReader<NameColor> {
    static void Read(const nlohmann::json& j, NameColor& out, const std::string& at,
                     ReferenceResolver& refs) {
        if (!j.is_object()) throw TemplateError(at, "expected {\"name\": ..., \"colors\": [...]}");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "name")
                FieldReader<std::string>::Read(it.value(), out.name, at + "/name", refs);
            else if (it.key() == "colors")
                FieldReader<std::vector<glm::vec4>>::Read(it.value(), out.colors, at + "/colors",
                                                          refs);
            else
                throw TemplateError(at + "/" + it.key(), "unknown key \"" + it.key() + "\"");
        }
    }
};

// Base of the components that follow the scene's colour theme: each applies its own entry
// for the current theme index on "ChangeColor" (with a transition) and "ChangeColorInit"
// (at once), and once when created.
class IColor : public Component {
public:
    std::string propertyName;  // the material colour property to set
    std::vector<NameColor> ScenceColors;

    virtual void OnInit() {}
    // `fromMessage`: a theme change during play (may animate) rather than a plain apply.
    virtual void Change(bool fromMessage) = 0;
    virtual void Destroy() {}

    // The colours of the entry named `name`, or null (with a warning).
    const std::vector<glm::vec4>* FindColors(std::string_view name) const;

protected:
    void Start() override;
    void OnDestroy() override;
    // The current theme index (0 before the colour manager exists).
    static int ColorIndex();
    // Whether the round is being played (transition effects only run then).
    static bool IsPlaying();

private:
    ListenerId change_;
    ListenerId init_;
};

}  // namespace cadence
