#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cadence {

// A dictionary that enumerates in the order its keys were first added.
template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    // Adds key -> value; false, changing nothing, when the key is already there.
    bool Add(const K& key, V value) {
        if (!index_.emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // The value of key, or V{} (nullptr for pointers) when there is none.
    V Get(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? V{} : entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.contains(key); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace cadence
