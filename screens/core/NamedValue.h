#pragma once

#include <string>

#include "platform/ComponentRegistry.h"

namespace cadence {

// One entry of a ParamList: a lookup name and what it names.
template <class V>
struct NamedValue {
    std::string name;
    V value{};
};

// In templates: {"name": "金币条", "value": ...}, the value in the form of its type.
template <class V>
struct FieldReader<NamedValue<V>> {
    static void Read(const nlohmann::json& j, NamedValue<V>& out, const std::string& at,
                     ReferenceResolver& refs) {
        if (!j.is_object()) throw TemplateError(at, "expected {\"name\": ..., \"value\": ...}");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "name")
                FieldReader<std::string>::Read(it.value(), out.name, at + "/name", refs);
            else if (it.key() == "value")
                FieldReader<V>::Read(it.value(), out.value, at + "/value", refs);
            else
                throw TemplateError(at + "/" + it.key(), "unknown key \"" + it.key() + "\"");
        }
    }
};

template <class V>
struct FieldHandles<NamedValue<V>> {
    static constexpr bool kHoldsHandles = FieldHandles<V>::kHoldsHandles;
    static void Visit(NamedValue<V>& entry, const HandleVisitor& visit) {
        FieldHandles<V>::Visit(entry.value, visit);
    }
};

}  // namespace cadence
