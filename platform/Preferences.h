#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/CurrentInstance.h"

namespace cadence {

// The player's key-value store of integers, floats and strings, kept in one database file.
// Every Set and Delete reaches the file before it returns, so a crash right after it loses
// nothing; reads come from memory and cost a hash lookup. Main thread only.
//
// Each key holds one value of one type: reading it as another type gives the default, and a
// Set of another type replaces both value and type. Floats read back bit for bit, NaN and
// negative zero included.
//
// A damaged file is renamed to "<file>.damaged-<UTC time>" (never deleted) and a fresh store
// starts; a file that cannot be opened at all leaves the store working in memory for the
// session. Both are logged as errors. A write that fails later is logged and the value is
// still kept in memory.
class Preferences : public CurrentInstance<Preferences> {
public:
    // PowerLoss flushes each write to storage; ProcessCrash only hands it to the operating
    // system, which survives the process being killed but not the device losing power.
    enum class Durability { PowerLoss, ProcessCrash };

    explicit Preferences(const std::filesystem::path& file,
                         Durability durability = Durability::PowerLoss);
    ~Preferences();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::filesystem::path file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    class Database;  // the SQLite file behind the store
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;  // null while the store lives in memory only
    Values values_;
};

}  // namespace cadence
