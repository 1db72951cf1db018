#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cadence {

// A per-frame multicast hook. Handlers added while it runs start with the next call; a
// handler removed while it runs is not called again, not even later in the same call.
class UpdateActionList {
public:
    using Action = std::function<void(float)>;

    std::uint64_t Add(Action action);
    void Remove(std::uint64_t id);
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void Invoke(float dt);

private:
    struct Entry {
        std::uint64_t id;
        Action action;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> running_;
    std::uint64_t nextId_ = 1;
};

}  // namespace cadence
