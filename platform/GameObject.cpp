/*
 * Implements the scene tree: creation, lookup, reparenting, activation and teardown. Each object
 * is held by one unique_ptr, in its parent's children_ or its scene's roots_, and moves between
 * those lists keep parent_ and scene_ in step. Activation flows down through PropagateActive,
 * which runs component hooks while walking_ is raised; moves that would disturb a walked child
 * list are refused. Destruction is queued with the world, and the marking, hook and removal steps
 * are separate methods.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/Log.h"
#include "platform/World.h"

namespace cadence {
namespace {

// Holds a walk marker on an object (or scene) for the length of a hook walk.
class WalkGuard {
public:
    // A counter rather than a flag, because walks of one object can nest when a hook triggers
    // another; the marker must last until the outermost walk ends.
    explicit WalkGuard(int& counter) : counter_(counter) { ++counter_; }
    ~WalkGuard() { --counter_; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    int& counter_;
};

}  // namespace

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() {
    // Children first, so a child's destructor still sees its parent alive.
    children_.clear();
    // The explicit order matters: members are destroyed in reverse declaration order, so otherwise
    // components_ would go before children_.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (!parent) return CreateRoot(std::move(name), World::Current().activeScene());
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), parent->scene()));
    GameObject* raw = object.get();
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
    // Objects begin with activeInHierarchy_ false, so this call switches a new one on. Under an
    // inactive parent it changes nothing.
    raw->PropagateActive(parent->activeInHierarchy());
    return raw;
}

GameObject* GameObject::CreateRoot(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    scene.roots_.push_back(std::move(object));
    raw->PropagateActive(true);
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    // Null is ignored. The request goes to the world that owns the object's scene, not to the
    // current world.
    if (object) object->scene().world().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component) component->gameObject().scene().world().QueueDestroy(component);
}

GameObject* GameObject::Find(std::string_view path) {
    return World::Current().Find(path);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    PropagateActive(parent_ ? parent_->activeInHierarchy() : true);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool nowActive = parentActive && activeSelf_;
    // An unchanged state ends the walk here. A child switched off by its own flag therefore stays
    // off, with its whole subtree, when its parent turns on.
    if (nowActive == activeInHierarchy_) return;
    // Set before the hooks run, so they already see the new state.
    activeInHierarchy_ = nowActive;
    WalkGuard guard(walking_);
    // Index loops: hooks may add components or children, which then join the walk safely.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->Refresh();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->PropagateActive(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner, list entry and version are all in place before Created() runs, so that hook can reach
    // its object and find itself among the components.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    raw->Created();
    // Created() may already have asked for its own removal (a duplicate singleton).
    if (!raw->destroyRequested_) raw->Refresh();
}

bool GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A null parent means the top level of the active scene, so a root of another scene is not yet
    // in place and goes on to be moved.
    if (newParent == parent_ && (newParent || scene_ == &scene_->world().activeScene()))
        return true;
    // Walks up from the new parent. Meeting this object would mean a cycle, cut off from the scene
    // and owning itself.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant " +
                       newParent->Path());
            return false;
        }
    }
    // Erasing from children_ during the parent's index loop would shift later siblings down and
    // make the walk skip one.
    if (parent_ && parent_->walking_ > 0) {
        Log::Error("SetParent: " + Path() +
                   " cannot leave its parent while the parent's children are being walked");
        return false;
    }
    if (newParent && newParent->walking_ > 0) {
        Log::Error("SetParent: " + Path() + " cannot join " + newParent->Path() +
                   " while its children are being walked");
        return false;
    }
    // Read before the move, since world values depend on the parent chain. Only position and
    // rotation are kept, not scale.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();

    // Holds sole ownership between the two lists; letting it go out of scope early would delete
    // this object.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->Detach(this);
    } else {
        auto& roots = scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(),
                               [this](const auto& r) { return r.get() == this; });
        assert(it != roots.end());
        self = std::move(*it);
        roots.erase(it);
    }
    parent_ = newParent;
    Scene& target = newParent ? newParent->scene() : scene_->world().activeScene();
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        target.roots_.push_back(std::move(self));
    if (&target != scene_) MoveToScene(target);
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    // Runs last, so hooks triggered by a change of active state see the new parent, scene and
    // position.
    PropagateActive(newParent ? newParent->activeInHierarchy() : true);
    return true;
}

namespace {

template <class Siblings>
auto FindSibling(Siblings& siblings, const GameObject* object) {
    return std::find_if(siblings.begin(), siblings.end(),
                        [object](const auto& s) { return s.get() == object; });
}

}  // namespace

std::size_t GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<std::size_t>(FindSibling(siblings, this) - siblings.begin());
}

bool GameObject::SetSiblingIndex(std::size_t index) {
    if (parent_ && parent_->walking_ > 0) {
        Log::Error("SetSiblingIndex: " + Path() +
                   " cannot move while its parent's children are being walked");
        return false;
    }
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const auto from = FindSibling(siblings, this);
    // The size is at least 1, as this object is in the list, so size - 1 cannot wrap. With four
    // siblings, index 9 becomes 3.
    const auto to =
        siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    // Rotation shifts only the siblings in between. In A B C D, moving B to 3 gives A C D B;
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
    return true;
}

std::unique_ptr<GameObject> GameObject::Detach(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    assert(it != children_.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    return owned;
}

// Children follow their parent's scene, so the whole subtree must be updated together.
void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_)
        child->MoveToScene(scene);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    // Takes one name per round and goes into the first live match without backtracking: if two
    // children are called "model", only the first is searched for "Box".
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == head && !child->destroying_) {
                next = child.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives null, not the object itself.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        // Skips the subtree too, so nothing below a dying child is found.
        if (child->destroying_) continue;
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Ids change here, so FormerIds must have noted the old ones beforehand if handles inside the
// instance are to be renewed.
void GameObject::EndLife() {
    Reissue();
    for (auto& component : components_) {
        component->Reissue();
        component->started_ = false;
    }
    for (auto& child : children_)
        child->EndLife();
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& child : children_)
        child->MarkDestroying();
}

void GameObject::RunDestroyHooks() {
    // Deactivate first so OnDisable runs for everything live, then OnDestroy, parent first.
    const bool wasActiveSelf = activeSelf_;
    // During the OnDisable walk activeSelf() reads false. The restore afterwards overwrites
    // whatever a hook set in the meantime.
    activeSelf_ = false;
    PropagateActive(false);
    activeSelf_ = wasActiveSelf;
    WalkGuard guard(walking_);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_) {
            // Set before the hook, so a nested pass cannot run it twice and GetComponent stops
            // returning this component. DestroyComponentsMarked later erases by the same flag.
            c->destroyed_ = true;
            c->Destroyed();
        }
    }
    // The children are already inactive by now, so their own deactivation step returns at once and
    // OnDisable is not repeated.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->RunDestroyHooks();
}

void GameObject::DestroyComponentsMarked() {
    // The version moves only if something was erased, so cached lookups are not dropped
    // needlessly.
    if (std::erase_if(components_, [](const auto& c) { return c->destroyed_; }) > 0)
        ++componentsVersion_;
}

}  // namespace cadence
