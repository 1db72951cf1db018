/*
 * Builds instances of templates and parks them under an inactive holder for reuse. Build records
 * how the template left each object and component; Recycle deactivates the instance, moves it to
 * the holder and calls Park, where EndLife restores that record, gives the tree fresh ids and
 * repoints the handles inside it. Spawn takes the most recently parked live instance of the
 * template, or builds one when none is left. Prewarm builds and parks without handing anything
 * out.
 */
#include "platform/ObjectPool.h"

#include "platform/ComponentRegistry.h"
#include "platform/FormerIds.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"

namespace cadence {
namespace {

// Parts of a template may have been moved elsewhere during a life; they are not ours then.
bool IsWithin(const GameObject& object, const GameObject& root) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

}  // namespace

GameObject* ObjectPool::Holder() {
    // The handle turns empty if the holder is destroyed, and the next use then makes a new one.
    if (GameObject* holder = holder_.Get()) return holder;
    // Parked instances live in an inactive persistent object, out of every scene's way.
    GameObject* holder = GameObject::CreateRoot("ObjectPool", World::Current().persistentScene());
    holder->SetActive(false);
    holder_ = holder;
    return holder;
}

void ObjectPool::Remember(PooledObject& member, GameObject& object) {
    member.objects_.push_back({&object, object.activeSelf()});
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* component = object.component(i);
        if (component != &member) member.components_.push_back({component, component->enabled()});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Remember(member, *object.child(i));
}

void ObjectPool::EndLife(PooledObject& member) {
    // Parked already, so none of this runs a hook.
    GameObject& root = member.gameObject();
    root.transform().SetLocalPosition(member.localPosition_);
    root.transform().SetLocalRotation(member.localRotation_);
    root.transform().SetLocalScale(member.localScale_);
    // Parts destroyed during the life, or moved out of the instance, are forgotten.
    std::erase_if(member.objects_, [&root](const PooledObject::ObjectState& state) {
        const GameObject* object = state.object.Get();
        return !object || object->isDestroying() || !IsWithin(*object, root);
    });
    std::erase_if(member.components_, [&root](const PooledObject::ComponentState& state) {
        const Component* component = state.component.Get();
        return !component || component->isBeingDestroyed() ||
               !IsWithin(component->gameObject(), root);
    });
    // The root is left out because Recycle or Prewarm has just deactivated it and Spawn turns it
    // on again.
    for (const auto& [object, active] : member.objects_)
        if (object.Get() != &root) object->SetActive(active);
    for (const auto& [component, enabled] : member.components_)
        component->SetEnabled(enabled);
    // The old ids have to be noted before root.EndLife() replaces them; Renew relies on them to
    // find the new ones.
    formerIds_.Note(root);
    root.EndLife();
    const HandleVisitor renew = [this](Handle<GameObject>& handle) { formerIds_.Renew(handle); };
    RenewHandles(root, renew);
}

void ObjectPool::RenewHandles(GameObject& object,
                              const std::function<void(Handle<GameObject>&)>& renew) const {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* component = object.component(i);
        ComponentRegistry::VisitHandleFields(*component, renew);
        // The bookkeeping of this instance, and of an instance nested in it.
        if (auto* member = dynamic_cast<PooledObject*>(component)) {
            // Left with the old ids, these would read as empty at the next EndLife, which would
            // drop them and restore nothing.
            for (PooledObject::ObjectState& state : member->objects_)
                formerIds_.Renew(state.object);
            for (PooledObject::ComponentState& state : member->components_)
                formerIds_.Renew(state.component);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        RenewHandles(*object.child(i), renew);
}

GameObject* ObjectPool::Build(std::string_view templatePath, GameObject* parent) {
    GameObject* object = Templates::Instantiate(templatePath, parent);
    if (!object) return nullptr;
    auto* member = object->AddComponent<PooledObject>();
    member->templatePath_ = std::string(templatePath);
    const Transform& t = object->transform();
    member->localPosition_ = t.localPosition();
    member->localRotation_ = t.localRotation();
    member->localScale_ = t.localScale();
    Remember(*member, *object);
    return object;
}

GameObject* ObjectPool::Spawn(std::string_view templatePath, GameObject* parent) {
    auto it = idle_.find(std::string(templatePath));
    if (it != idle_.end()) {
        auto& idle = it->second;
        while (!idle.empty()) {
            GameObject* object = idle.back().Get();
            if (!object || object->isDestroying()) {
                idle.pop_back();
                continue;
            }
            // Reparenting comes before the entry is popped, so an instance that the parent refuses
            // stays in the idle list.
            if (!object->SetParent(parent)) {
                Log::Error("ObjectPool: cannot spawn " + std::string(templatePath) + " under " +
                           (parent ? parent->Path() : std::string("the scene top")));
                return nullptr;
            }
            idle.pop_back();
            // Cleared before activation, since a hook run by SetActive may recycle the object, and
            // Recycle ignores a parked one.
            object->GetComponent<PooledObject>()->parked_ = false;
            object->SetActive(true);
            return object;
        }
    }
    GameObject* object = Build(templatePath, parent);
    if (object) object->SetActive(true);
    return object;
}

void ObjectPool::Park(GameObject& object, PooledObject& member) {
    // Has to come first: EndLife replaces the ids, so a handle stored in idle_ before it would no
    // longer reach the object.
    EndLife(member);
    member.parked_ = true;
    idle_[member.templatePath()].emplace_back(&object);
}

void ObjectPool::Recycle(GameObject* object) {
    if (!object || object->isDestroying()) return;
    auto* member = object->GetComponent<PooledObject>();
    if (!member) {
        Log::Error("ObjectPool: " + object->Path() + " did not come from the pool; destroyed");
        GameObject::Destroy(object);
        return;
    }
    // A second entry in idle_ would let two Spawn calls hand out the same object.
    if (member->parked_) return;
    // OnDisable runs here, while the object still has its old parent and the ids of this life.
    object->SetActive(false);
    if (!object->SetParent(Holder())) {
        GameObject::Destroy(object);
        return;
    }
    Park(*object, *member);
}

void ObjectPool::Prewarm(std::string_view templatePath, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* object = Build(templatePath, Holder());
        // A template that cannot be built ends the loop; instances parked so far are kept.
        if (!object) return;
        object->SetActive(false);
        Park(*object, *object->GetComponent<PooledObject>());
    }
}

std::size_t ObjectPool::idleCount(std::string_view templatePath) const {
    auto it = idle_.find(std::string(templatePath));
    if (it == idle_.end()) return 0;
    std::size_t n = 0;
    // Entries whose object is gone stay listed until Spawn reaches them, so 5 entries with 2 dead
    // count as 3.
    for (const auto& h : it->second)
        n += h ? 1 : 0;
    return n;
}

}  // namespace cadence
