#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/CurrentInstance.h"
#include "platform/StringHash.h"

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
// starts. A file that cannot be opened for writing (read-only file or folder, no space, a
// log that cannot be created) is read as far as it can be and saving is off: the error log
// says why, changes are kept in memory, and saving is tried again on later changes (at most
// every few seconds), on RetrySaving and when the store closes. A write that fails later
// (a full disk) is kept and retried the same way.
//
// A non-empty write-ahead log left by a crash holds committed changes: it is copied to
// "<file>-wal.copy" before the store opens it, and the copy is removed once the open and a
// checkpoint have succeeded. If the log cannot be fully applied (damaged), the error log says
// so and the copy stays.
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
    // Whatever is stored under `key`, as text: integers in decimal, floats in the shortest
    // form that reads back the same, strings as they are; none when nothing is stored.
    std::optional<std::string> GetText(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::filesystem::path file() const { return file_; }

    // Whether every change so far is in the file.
    bool allSaved() const { return unsaved_.empty() && !clearOnSave_; }
    // Why saving is off; empty while it works.
    const std::string& savingOffReason() const { return savingOff_; }
    // Tries at once to open the file for writing (if it is not) and save what is unsaved.
    // True when everything is saved.
    bool RetrySaving();

private:
    using Value = std::variant<int, float, std::string>;
    class Database;  // the SQLite file behind the store
    using Values = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    // Opens the file for writing, moving a damaged one aside when `recover`; logs and returns
    // the reason when it cannot.
    std::optional<std::string> Open(bool recover);
    void LoadReadOnly();
    // Writes the unsaved changes; `force` skips the wait between attempts to reopen.
    void Save(bool force);
    void SavingFailed(const std::string& reason);
    void MarkUnsaved(std::string_view key);

    std::filesystem::path file_;
    Durability durability_;
    std::unique_ptr<Database> database_;  // null while the file cannot be written
    Values values_;
    std::unordered_set<std::string, StringHash, std::equal_to<>> unsaved_;  // set or deleted
    bool clearOnSave_ = false;   // DeleteAll not yet in the file
    bool startedFresh_ = false;  // the file was damaged and moved aside
    std::string savingOff_;
    std::chrono::steady_clock::time_point nextReopen_{};
};

}  // namespace cadence
