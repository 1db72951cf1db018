#pragma once

namespace cadence {

// A table record that can be found by an integer key. Key 0 means "not indexed".
class ITableItem {
public:
    virtual ~ITableItem() = default;
    virtual int Key() const = 0;
};

}  // namespace cadence
