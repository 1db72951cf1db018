#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cadence {

class GameObject;
class World;

// A named set of top-level objects. Loaded scenes live in the World; one of them is the
// active scene that new objects go to, and one hidden scene holds persistent objects.
class Scene {
public:
    ~Scene();

    const std::string& name() const { return name_; }
    bool isPersistent() const { return persistent_; }
    bool isLoaded() const { return !unloading_; }
    World& world() const { return world_; }

    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return roots_[i].get(); }
    // By slash path from the top of this scene ("EndRoad/model").
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;

    Scene(World& world, std::string name, bool persistent)
        : world_(world), name_(std::move(name)), persistent_(persistent) {}

    World& world_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool persistent_;
    bool unloading_ = false;
};

}  // namespace cadence
