#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// Raised while reading a template; the loader adds the file and JSON path to the message.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string jsonPath, const std::string& message)
        : std::runtime_error(message), jsonPath_(std::move(jsonPath)) {}
    const std::string& jsonPath() const { return jsonPath_; }

private:
    std::string jsonPath_;
};

// Object references inside a template are slash paths from the template's root object,
// resolved once the whole tree exists.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Queues `assign` to run with the object found at `path`; the path is checked then.
    virtual void Defer(std::string path, std::string jsonPath,
                       std::function<void(GameObject*)> assign) = 0;
};

// JSON conversion of one field type. Specialised for the types templates can hold.
template <class T, class Enable = void>
struct FieldReader;

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& j, T& out, const std::string& at, ReferenceResolver&) {
        if (!j.is_number()) throw TemplateError(at, "expected a number");
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) throw TemplateError(at, "expected a whole number");
        }
        out = j.get<T>();
    }
};
template <>
struct FieldReader<bool> {
    static void Read(const nlohmann::json& j, bool& out, const std::string& at,
                     ReferenceResolver&) {
        if (!j.is_boolean()) throw TemplateError(at, "expected true or false");
        out = j.get<bool>();
    }
};
template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& out, const std::string& at, ReferenceResolver&) {
        if (!j.is_number_integer()) throw TemplateError(at, "expected an enumeration value");
        out = static_cast<E>(j.get<std::underlying_type_t<E>>());
    }
};
template <>
struct FieldReader<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, const std::string& at,
                     ReferenceResolver&) {
        if (!j.is_string()) throw TemplateError(at, "expected a string");
        out = j.get<std::string>();
    }
};
template <glm::length_t N>
struct FieldReader<glm::vec<N, float, glm::defaultp>> {
    static void Read(const nlohmann::json& j, glm::vec<N, float, glm::defaultp>& out,
                     const std::string& at, ReferenceResolver&) {
        if (!j.is_array() || j.size() != N)
            throw TemplateError(at, "expected an array of " + std::to_string(N) + " numbers");
        for (glm::length_t i = 0; i < N; ++i) {
            if (!j[i].is_number()) throw TemplateError(at, "expected an array of numbers");
            out[i] = j[i].get<float>();
        }
    }
};
template <>
struct FieldReader<Handle<GameObject>> {
    static void Read(const nlohmann::json& j, Handle<GameObject>& out, const std::string& at,
                     ReferenceResolver& refs) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) throw TemplateError(at, "expected an object path");
        refs.Defer(j.get<std::string>(), at,
                   [&out](GameObject* o) { out = Handle<GameObject>(o); });
    }
};
template <class T>
struct FieldReader<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, const std::string& at,
                     ReferenceResolver& refs) {
        if (!j.is_array()) throw TemplateError(at, "expected an array");
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldReader<T>::Read(j[i], out[i], at + "/" + std::to_string(i), refs);
    }
};

using HandleVisitor = std::function<void(Handle<GameObject>&)>;

// The object handles a field type holds, for the pool to point them at an instance's own
// objects again once a life has given those new ids. Specialised beside FieldReader for
// every field type that holds handles; the others hold none.
template <class T, class Enable = void>
struct FieldHandles {
    static constexpr bool kHoldsHandles = false;
    static void Visit(T&, const HandleVisitor&) {}
};
template <>
struct FieldHandles<Handle<GameObject>> {
    static constexpr bool kHoldsHandles = true;
    static void Visit(Handle<GameObject>& handle, const HandleVisitor& visit) { visit(handle); }
};
template <class T>
struct FieldHandles<std::vector<T>> {
    static constexpr bool kHoldsHandles = FieldHandles<T>::kHoldsHandles;
    static void Visit(std::vector<T>& values, const HandleVisitor& visit) {
        for (T& value : values)
            FieldHandles<T>::Visit(value, visit);
    }
};

// What the registry knows of one component type: how to make it, how to set each field and
// how to reach the handles its fields hold.
struct ComponentType {
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<void(Component&, const nlohmann::json&, const std::string&,
                                      ReferenceResolver&)>;
    using HandleWalk = std::function<void(Component&, const HandleVisitor&)>;

    std::string name;
    Factory create;
    std::unordered_map<std::string, Setter> fields;
    // Only the fields that hold handles, by field name.
    std::unordered_map<std::string, HandleWalk> handleFields;
};

// Component types by the names templates use. Each type registers once at start-up with
// its fields:  ComponentRegistry::Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
class ComponentRegistry {
public:
    template <class T>
    class Builder {
    public:
        explicit Builder(ComponentType& type) : type_(type) {}
        // `member` may belong to a base of T (fields shared by a family of widgets).
        template <class V, class Owner>
        requires std::is_base_of_v<Owner, T> Builder& Field(const std::string& name,
                                                            V Owner::*member) {
            type_.fields[name] = [member](Component& c, const nlohmann::json& j,
                                          const std::string& at, ReferenceResolver& refs) {
                FieldReader<V>::Read(j, static_cast<T&>(c).*member, at, refs);
            };
            if constexpr (FieldHandles<V>::kHoldsHandles)
                type_.handleFields[name] = [member](Component& c, const HandleVisitor& visit) {
                    FieldHandles<V>::Visit(static_cast<T&>(c).*member, visit);
                };
            return *this;
        }

    private:
        ComponentType& type_;
    };

    template <class T>
    static Builder<T> Register(const std::string& name) {
        ComponentType& type = Add(name, typeid(T), [] { return std::make_unique<T>(); });
        return Builder<T>(type);
    }

    static const ComponentType* Find(std::string_view name);
    // Calls visit with every handle held by the registered fields of the component's type
    // (of each name it is registered under); nothing for a type never registered.
    static void VisitHandleFields(Component& component, const HandleVisitor& visit);

private:
    static ComponentType& Add(const std::string& name, std::type_index cppType,
                              ComponentType::Factory factory);
};

}  // namespace cadence
