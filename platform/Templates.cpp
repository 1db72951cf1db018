/*
 * Turns JSON documents into GameObject trees in two phases. Fill walks a node recursively, merging
 * in nested templates; it creates objects at once but only queues their components and object
 * references, and ResolveReferences settles the queued references once a root is filled.
 * BuildOrReport owns the builder and runs both phases: after a successful build Finish attaches
 * the queued components and activates the roots, while a TemplateError leads to Abandon, which
 * destroys the roots, and to one logged message. The public calls differ in where the document
 * comes from and how many roots it holds.
 */
#include "platform/Templates.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace cadence {
namespace {

// Counts templates inside templates, not levels of children: the document is depth 0, a chain of
// 16 nested templates still builds and the 17th throws. This also stops a template that includes
// itself, which would otherwise recurse without end.
constexpr int kMaxTemplateDepth = 16;

// Builds one document. Objects are created inactive; components are made and filled but
// attached only once everything succeeded, so a failed build runs no hooks at all.
class TreeBuilder : public ReferenceResolver {
public:
    explicit TreeBuilder(std::string source) : source_(std::move(source)) {}

    // A parent takes precedence over the scene; with neither, the root goes to the current world's
    // active scene. May be called several times on one builder. The returned root stays inactive,
    // and the document's components stay unattached, until Finish.
    GameObject* BuildRoot(const nlohmann::json& node, const std::string& at, GameObject* parent,
                          Scene* scene) {
        GameObject* root =
            parent ? GameObject::Create("", parent)
                   : GameObject::CreateRoot("", scene ? *scene : World::Current().activeScene());
        root->SetActive(false);
        // Recorded before Fill, which may throw: Abandon must find the half-built root, and Fill
        // recognises the current root as built_.back().
        built_.push_back(root);
        rootActive_ = true;
        Fill(*root, node, at, 0, root);
        // Stored after Fill, since only then does rootActive_ hold its final value.
        roots_.push_back({root, rootActive_});
        ResolveReferences();
        return root;
    }

    // Attaches the components (Init) and activates the roots (OnEnable) in tree order.
    void Finish() {
        for (auto& [object, component] : attachments_)
            object->AddComponent(std::move(component));
        attachments_.clear();
        for (auto& [root, active] : roots_)
            root->SetActive(active);
    }

    // Throws away everything built so far; nothing was attached, so no hooks run.
    void Abandon() {
        attachments_.clear();
        for (GameObject* root : built_)
            GameObject::Destroy(root);
    }

    // A reference cannot be looked up while the tree is still growing, as it may name a child
    // created later. It is kept together with base_, the template root of the component being
    // filled at this moment.
    void Defer(std::string path, std::string jsonPath,
               std::function<void(GameObject*)> assign) override {
        refs_.push_back({base_, std::move(path), std::move(jsonPath), std::move(assign)});
    }

private:
    struct PendingRef {
        GameObject* base;
        std::string path;
        std::string jsonPath;
        std::function<void(GameObject*)> assign;
    };

    // `base` is the root of the template this node belongs to; references resolve from it.
    void Fill(GameObject& object, const nlohmann::json& node, const std::string& at, int depth,
              GameObject* base) {
        if (!node.is_object()) throw TemplateError(at, "expected an object");
        if (depth > kMaxTemplateDepth) throw TemplateError(at, "templates nest too deeply");
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) throw TemplateError(at + "/template", "expected a resource path");
            const nlohmann::json* inner = Resources::Current().LoadJson(it->get<std::string>());
            if (!inner)
                throw TemplateError(at + "/template",
                                    "template \"" + it->get<std::string>() + "\" not found");
            // The template is filled into this same object first, so the node's own keys land on
            // top: a template layer of 2 and a node layer of 5 end as 5. Components and children
            // add up instead of replacing each other, the template's coming first. References
            // inside the template resolve from this object, wherever the instance sits in the
            // tree.
            Fill(object, *inner, at + "/template", depth + 1, &object);
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string key = it.key();
            const std::string keyAt = at + "/" + key;
            const nlohmann::json& value = it.value();
            if (key == "template" || key == "active") {
                if (key == "active" && !value.is_boolean())
                    throw TemplateError(keyAt, "expected true or false");
                // The root stays inactive until the whole tree is ready.
                if (key == "active" && &object == built_.back())
                    rootActive_ = value.get<bool>();
                else if (key == "active")
                    object.SetActive(value.get<bool>());
            } else if (key == "name") {
                std::string name;
                FieldReader<std::string>::Read(value, name, keyAt, *this);
                object.SetName(std::move(name));
            } else if (key == "tag") {
                std::string tag;
                FieldReader<std::string>::Read(value, tag, keyAt, *this);
                object.SetTag(std::move(tag));
            } else if (key == "layer") {
                int layer = 0;
                FieldReader<int>::Read(value, layer, keyAt, *this);
                object.SetLayer(layer);
            } else if (key == "position" || key == "rotation" || key == "scale") {
                glm::vec3 v{};
                FieldReader<glm::vec3>::Read(value, v, keyAt, *this);
                Transform& t = object.transform();
                if (key == "position") t.SetLocalPosition(v);
                if (key == "rotation") t.SetLocalEulerAngles(v);
                if (key == "scale") t.SetLocalScale(v);
            } else if (key == "components" || key == "children") {
                // Only the type is checked here, which lets the loops below index the value as an
                // array.
                if (!value.is_array()) throw TemplateError(keyAt, "expected an array");
            } else {
                // An unknown key fails the build, so a misspelled one is reported instead of being
                // silently ignored.
                throw TemplateError(keyAt, "unknown key \"" + key + "\"");
            }
        }
        // Components before children whatever the key order, so hooks follow the tree.
        if (auto it = node.find("components"); it != node.end())
            for (std::size_t i = 0; i < it->size(); ++i)
                AddComponent(object, (*it)[i], at + "/components/" + std::to_string(i), base);
        if (auto it = node.find("children"); it != node.end()) {
            for (std::size_t i = 0; i < it->size(); ++i) {
                GameObject* child = GameObject::Create("", &object);
                // Depth is passed on unchanged because it counts templates. The base is unchanged
                // too, so a path used in a plain child still starts at the template root and not
                // at that child.
                Fill(*child, (*it)[i], at + "/children/" + std::to_string(i), depth, base);
            }
        }
    }

    // Creates one component through the registry, fills it field by field and queues it for
    // Finish. Until then a unique_ptr owns it, so a field that throws halfway leaks nothing.
    void AddComponent(GameObject& object, const nlohmann::json& node, const std::string& at,
                      GameObject* base) {
        // Defer takes no base argument and reads this member, so it must be set before the first
        // field is filled.
        base_ = base;
        if (!node.is_object()) throw TemplateError(at, "expected a component object");
        auto typeIt = node.find("type");
        if (typeIt == node.end() || !typeIt->is_string())
            throw TemplateError(at + "/type", "missing component type");
        const std::string typeName = typeIt->get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) throw TemplateError(at + "/type", "unknown component type \"" + typeName + "\"");
        std::unique_ptr<Component> component = type->create();
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const std::string keyAt = at + "/" + key;
            if (key == "type") continue;
            if (key == "enabled") {
                bool enabled = true;
                FieldReader<bool>::Read(it.value(), enabled, keyAt, *this);
                component->SetEnabled(enabled);
                continue;
            }
            auto field = type->fields.find(key);
            if (field == type->fields.end())
                throw TemplateError(keyAt, "unknown field \"" + key + "\" of " + typeName);
            field->second(*component, it.value(), keyAt, *this);
        }
        attachments_.emplace_back(&object, std::move(component));
    }

    // Runs at the end of each root, before Finish. An empty path or "." gives the base itself;
    // another path is searched from the base with FindChild, and a miss fails the whole build.
    void ResolveReferences() {
        for (PendingRef& ref : refs_) {
            GameObject* target =
                ref.path.empty() || ref.path == "." ? ref.base : ref.base->FindChild(ref.path);
            if (!target)
                throw TemplateError(ref.jsonPath, "no object at path \"" + ref.path + "\"");
            ref.assign(target);
        }
        // Emptied so that the next root of a scene does not assign these again.
        refs_.clear();
    }

    std::string source_;
    std::vector<GameObject*> built_;
    std::vector<std::pair<GameObject*, bool>> roots_;
    // Activity wanted for the root being filled. BuildRoot resets it to true, so a root without
    // "active" is switched on by Finish.
    bool rootActive_ = true;
    GameObject* base_ = nullptr;
    // Owns the components until Finish; the object pointers are not owned.
    std::vector<std::pair<GameObject*, std::unique_ptr<Component>>> attachments_;
    std::vector<PendingRef> refs_;
};

// Runs build(builder) and finishes the tree; on a template error builds nothing and reports
// the file and JSON path once.
template <class Build>
bool BuildOrReport(std::string_view source, std::string* error, Build build) {
    // The inner braces matter: with parentheses this line would declare a function instead of a
    // builder.
    TreeBuilder builder{std::string(source)};
    try {
        build(builder);
        builder.Finish();
        return true;
    } catch (const TemplateError& e) {
        builder.Abandon();
        // A fault in the document's top node has an empty path and is shown as "/", as in
        // "Ball.json: /: expected an object".
        const std::string message = std::string(source) + ": " +
                                    (e.jsonPath().empty() ? "/" : e.jsonPath()) + ": " + e.what();
        Log::Error(message);
        if (error) *error = message;
        return false;
    }
}

}  // namespace

// The ".json" suffix only names the source in messages. A document that fails to load returns null
// here, before BuildOrReport is involved.
GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    const nlohmann::json* doc = Resources::Current().LoadJson(path);
    if (!doc) return nullptr;
    return Instantiate(*doc, std::string(path) + ".json", parent);
}

GameObject* Templates::Instantiate(const nlohmann::json& doc, std::string_view source,
                                   GameObject* parent, std::string* error) {
    GameObject* root = nullptr;
    const bool built = BuildOrReport(source, error, [&](TreeBuilder& builder) {
        root = builder.BuildRoot(doc, "", parent, nullptr);
    });
    // After a failure root may still point to an object that Abandon has destroyed, so it must not
    // be returned.
    return built ? root : nullptr;
}

bool Templates::BuildScene(const nlohmann::json& doc, std::string_view source, Scene& scene,
                           std::string* error) {
    return BuildOrReport(source, error, [&](TreeBuilder& builder) {
        if (!doc.is_object()) throw TemplateError("", "expected a scene object");
        // Keys are checked before the first BuildRoot, so a wrong top-level key fails before any
        // object is created.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects")
                throw TemplateError("/" + it.key(), "unknown key \"" + it.key() + "\"");
        const auto objects = doc.find("objects");
        if (objects == doc.end() || !objects->is_array())
            throw TemplateError("/objects", "expected an array of objects");
        // All roots share one builder and Finish runs after the last, so components of the first
        // object are attached when the whole scene exists, and an error in the last object also
        // removes the earlier ones.
        for (std::size_t i = 0; i < objects->size(); ++i)
            builder.BuildRoot((*objects)[i], "/objects/" + std::to_string(i), nullptr, &scene);
    });
}

}  // namespace cadence
