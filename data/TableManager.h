#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/TableParser.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"
#include "platform/Singleton.h"

namespace cadence {

// Holds one configuration table in memory, created on first use through Instance(): the
// records in file order and a map from key to position. U names its table with a static
// TableName(). A table that fails to load leaves the manager empty, after an error.
template <class T, class U>
class TableManager : public Singleton<U> {
public:
    // The record with this key, or nullptr. With two records of one key the later wins.
    T* GetItem(int key) {
        auto it = mKeyItemMap.find(key);
        return it == mKeyItemMap.end() ? nullptr : &mItemArray[it->second];
    }
    bool ContainsItem(int key) const { return mKeyItemMap.contains(key); }
    std::vector<T>& GetAllItem() { return mItemArray; }
    // idx must lie in 0 .. GetAllCount() - 1.
    T& GetItemIndex(int idx) { return mItemArray.at(static_cast<std::size_t>(idx)); }
    int GetAllCount() const { return static_cast<int>(mItemArray.size()); }

    // Parses the table again and re-indexes it.
    void Reload() { Read(); }

protected:
    TableManager() { Read(); }

    std::vector<T> mItemArray;
    std::unordered_map<int, std::size_t> mKeyItemMap;

private:
    void Read() {
        const std::string name = U::TableName();
        auto records = TableParser::Parse<T>(name);
        mKeyItemMap.clear();
        if (!records || records->empty()) {
            Log::Error("Table paser err: " + name + " is null.");
            mItemArray.clear();
            return;
        }
        mItemArray = std::move(*records);
        for (std::size_t i = 0; i < mItemArray.size(); ++i)
            if (const int k = mItemArray[i].Key(); k != 0) mKeyItemMap[k] = i;
    }
};

}  // namespace cadence
