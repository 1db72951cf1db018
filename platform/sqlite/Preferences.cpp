#include "platform/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/Log.h"
#include "platform/sqlite/SqliteHandles.h"
#include "platform/sqlite/WriteAheadLog.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another process (a second game instance, a developer's sqlite3
// shell) finishing its write, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 1000;

// How often a store that cannot write tries to open its file again.
constexpr auto kReopenInterval = std::chrono::seconds(3);

// Values of the type column; they are in players' files, so never renumber them.
enum class StoredType : int { Int = 1, Float = 2, String = 3 };

// Files SQLite keeps beside the database; they belong to it and must move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

using sqlite::Connection;
using sqlite::Statement;

// Thrown only while opening. A damaged file gets moved aside and replaced; any other failure
// (no permission, no space, a file where the folder should be) leaves the file alone.
struct OpenFailure {
    bool damaged;
    std::string reason;
};

bool IsDamage(int code) {
    // SQLITE_ERROR while opening means the schema is not ours (a table of another shape).
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

void Check(sqlite3* db, int code, std::string_view step) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return;
    throw OpenFailure{IsDamage(code), std::string(step) + ": " + sqlite3_errmsg(db)};
}

Statement Prepare(sqlite3* db, std::string_view sql, std::string_view step) {
    sqlite3_stmt* statement = nullptr;
    Check(db,
          sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
          step);
    return Statement(statement);
}

// The first row of a pragma's answer, on one line.
std::string PragmaText(sqlite3* db, std::string_view sql, std::string_view step) {
    Statement statement = Prepare(db, sql, step);
    const int code = sqlite3_step(statement.get());
    Check(db, code, step);
    if (code != SQLITE_ROW) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    std::string line = text ? text : "";
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Renames a damaged database and its companion files to "<file>.damaged-<UTC time>", adding
// a counter when that name is taken, so an earlier damaged copy is never overwritten.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string base = ".damaged-" + UtcStamp();
    fs::path target = WithSuffix(file, base);
    std::error_code code;
    for (int n = 2; fs::exists(target, code); ++n)
        target = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, target, code);
    if (code) {
        error = "cannot rename it to " + target.string() + ": " + code.message();
        return std::nullopt;
    }
    for (const char* companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        if (!fs::exists(from, code)) continue;
        // A companion left behind would be replayed into the fresh database.
        fs::rename(from, WithSuffix(target, companion), code);
        if (code) {
            error = "moved it to " + target.string() + " but cannot move " + from.string() + ": " +
                    code.message();
            return std::nullopt;
        }
    }
    return target;
}

// Leaves SQLite's URI syntax out of a path ("?" and "#" would end it).
std::string EncodeUriPath(const fs::path& file) {
    std::string out;
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// A non-empty write-ahead log found before the store opens holds changes that were
// committed: it is copied aside first, so that they survive whatever opening does to the log.
class LeftoverLog {
public:
    explicit LeftoverLog(const fs::path& file) : file_(file) {
        const fs::path log = WithSuffix(file, "-wal");
        std::error_code code;
        if (!fs::exists(log, code) || fs::file_size(log, code) == 0 || code) return;
        std::ifstream in(log, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        inspected_ = WriteAheadLog::Inspect(bytes);
        copy_ = WithSuffix(file, "-wal.copy");
        for (int n = 2; fs::exists(copy_, code); ++n)
            copy_ = WithSuffix(file, "-wal.copy-" + std::to_string(n));
        fs::copy_file(log, copy_, code);
        if (code) {
            Log::Warning("preferences file " + file.string() +
                         ": cannot keep a copy of its write-ahead log: " + code.message());
            copy_.clear();
        }
        found_ = true;
    }

    // The store is open and the log folded in: the copy goes unless the log could not be
    // fully applied. `fresh`: the file was damaged and moved aside with its log.
    void Settle(bool fresh) const {
        std::error_code ignored;
        if (!found_) return;
        if (fresh || inspected_.fullyApplicable()) {
            if (!copy_.empty()) fs::remove(copy_, ignored);
            return;
        }
        const std::string what = inspected_.headerDamaged ? "its header is damaged, so none of it"
                                                          : std::to_string(inspected_.lostCommits) +
                                                                " committed changes in it";
        Log::Error("preferences file " + file_.string() +
                   ": the write-ahead log left by the last "
                   "run could not be fully applied (" +
                   what + " could not be read back); " +
                   (copy_.empty() ? std::string("no copy could be kept")
                                  : "it is kept at " + copy_.string()));
    }

private:
    fs::path file_;
    fs::path copy_;
    WriteAheadLog inspected_;
    bool found_ = false;
};

}  // namespace

class Preferences::Database {
public:
    // The row's value if it has the shape the type column promises (the file may have been
    // edited by hand).
    static std::optional<Value> ReadValue(sqlite3_stmt* row) {
        const int column = sqlite3_column_type(row, 2);
        const sqlite3_int64 number = column == SQLITE_INTEGER ? sqlite3_column_int64(row, 2) : 0;
        switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
            case StoredType::Int:
                if (column != SQLITE_INTEGER || number < std::numeric_limits<int>::min() ||
                    number > std::numeric_limits<int>::max())
                    break;
                return static_cast<int>(number);
            case StoredType::Float:
                if (column != SQLITE_INTEGER || number < 0 ||
                    number > std::numeric_limits<std::uint32_t>::max())
                    break;
                return std::bit_cast<float>(static_cast<std::uint32_t>(number));
            case StoredType::String:
                if (column != SQLITE_TEXT) break;
                return std::string(ColumnText(row, 2));
        }
        return std::nullopt;
    }

    // Every row of the table into `values`. Throws OpenFailure.
    static void LoadValues(sqlite3* db, const std::string& name, Values& values) {
        Statement select = Prepare(db, "SELECT key, type, value FROM prefs", "reading");
        int code;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            const std::string_view key = ColumnText(select.get(), 0);
            if (std::optional<Value> value = ReadValue(select.get())) {
                values.emplace(key, std::move(*value));
            } else {
                Log::Warning("preferences file " + name + ": ignoring unreadable value of \"" +
                             std::string(key) + "\"");
            }
        }
        Check(db, code, "reading");
    }

    // Opens or creates the file, checks it and loads every value. Throws OpenFailure.
    Database(const fs::path& file, Durability durability, Values& values) : name_(file.string()) {
        std::error_code code;
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), code);
        if (code) throw OpenFailure{false, "cannot create its folder: " + code.message()};

        sqlite3* db = nullptr;
        const int opened = sqlite3_open_v2(name_.c_str(), &db,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(db);
        if (opened != SQLITE_OK) {
            throw OpenFailure{false, db ? sqlite3_errmsg(db) : sqlite3_errstr(opened)};
        }
        if (sqlite3_db_readonly(db, "main") == 1) throw OpenFailure{false, "the file is read-only"};
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Until the file has passed its checks, closing must not fold the write-ahead log
        // into it: a damaged file and its log are moved aside exactly as they were found.
        FoldLogOnClose(false);

        // The file is checked and its values read before anything is written to it, so a
        // damaged or foreign file is moved aside as it was.
        const std::string check = PragmaText(db, "PRAGMA quick_check", "checking");
        if (check != "ok") throw OpenFailure{true, "integrity check: " + check};
        Check(db,
              sqlite3_exec(db,
                           durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                               : "PRAGMA synchronous=NORMAL",
                           nullptr, nullptr, nullptr),
              "setting sync mode");
        Check(db,
              sqlite3_exec(db,
                           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                           "type INTEGER NOT NULL, value) WITHOUT ROWID",
                           nullptr, nullptr, nullptr),
              "creating the table");
        upsert_ = Prepare(db,
                          "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                          "value = excluded.value",
                          "preparing statements");
        delete_ = Prepare(db, "DELETE FROM prefs WHERE key = ?1", "preparing statements");
        deleteAll_ = Prepare(db, "DELETE FROM prefs", "preparing statements");
        LoadValues(db, name_, values);

        const std::string mode = PragmaText(db, "PRAGMA journal_mode=WAL", "setting journal mode");
        if (mode != "wal") {
            Log::Warning("preferences file " + name_ + " cannot use a write-ahead log; using " +
                         mode + " journal");
        }
        FoldLogOnClose(true);
    }

    // Each returns why the change did not reach the file, or nothing when it did.
    std::optional<std::string> Write(std::string_view key, const Value& value) {
        sqlite3_stmt* statement = upsert_.get();
        BindText(statement, 1, key);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Int));
            sqlite3_bind_int(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // The bit pattern, not a REAL: SQLite turns NaN into NULL.
            sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float));
            sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
        } else {
            sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::String));
            BindText(statement, 3, std::get<std::string>(value));
        }
        return Run(statement);
    }

    std::optional<std::string> Delete(std::string_view key) {
        BindText(delete_.get(), 1, key);
        return Run(delete_.get());
    }

    std::optional<std::string> DeleteAll() { return Run(deleteAll_.get()); }

    // Folds the log into the file; true when all of it went in.
    bool Checkpoint() {
        int logFrames = -1;
        int folded = -1;
        const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                   &logFrames, &folded);
        return code == SQLITE_OK && logFrames == folded;
    }

private:
    void FoldLogOnClose(bool fold) {
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    }

    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        // Static: the statement runs and is reset before the caller's text can go away.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::optional<std::string> Run(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code == SQLITE_DONE) return std::nullopt;
        return std::string(sqlite3_errmsg(db_.get()));
    }

    std::string name_;
    Connection db_;  // declared before the statements, so it closes after they are finalized
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

Preferences::Preferences(const fs::path& file, Durability durability)
    : file_(file), durability_(durability) {
    const LeftoverLog leftover(file_);
    const std::optional<std::string> failure = Open(true);
    if (failure) {
        savingOff_ = *failure;
        Log::Error("cannot open preferences file " + file_.string() + " for writing: " + *failure +
                   "; saving is off, preferences are kept in memory and saved once it can be "
                   "written");
        LoadReadOnly();
        nextReopen_ = std::chrono::steady_clock::now() + kReopenInterval;
        return;
    }
    if (!database_->Checkpoint()) {
        Log::Warning("preferences file " + file_.string() +
                     ": its write-ahead log could not be folded in yet");
        return;
    }
    leftover.Settle(startedFresh_);
}

Preferences::~Preferences() {
    if (!allSaved()) Save(true);
    if (!allSaved())
        Log::Error("preferences file " + file_.string() + ": " + std::to_string(unsaved_.size()) +
                   " changes could not be saved: " + savingOff_);
}

std::optional<std::string> Preferences::Open(bool recover) {
    std::optional<OpenFailure> failure;
    Values loaded;
    auto attempt = [&] {
        try {
            database_ = std::make_unique<Database>(file_, durability_, loaded);
            failure.reset();
        } catch (OpenFailure& f) {
            loaded.clear();
            failure = std::move(f);
        }
    };
    attempt();
    if (failure && failure->damaged && recover) {
        std::string moveError;
        if (const std::optional<fs::path> moved = MoveAside(file_, moveError)) {
            Log::Error("preferences file " + file_.string() + " is damaged (" + failure->reason +
                       "); moved it to " + moved->string() + " and started a fresh store");
            startedFresh_ = true;
            attempt();
        } else {
            failure->reason += "; " + moveError;
        }
    }
    if (failure) return failure->reason;
    // Values changed while the file could not be written win over what it holds.
    for (auto& [key, value] : loaded)
        if (!clearOnSave_ && !unsaved_.contains(key)) values_.try_emplace(key, std::move(value));
    return std::nullopt;
}

void Preferences::LoadReadOnly() {
    // Read-only first, which still reads the write-ahead log; if even that needs a write (the
    // log's index file is missing in a read-only folder), the file alone, as it was last
    // folded.
    for (const char* mode : {"ro", "ro&immutable=1"}) {
        const std::string uri = "file:" + EncodeUriPath(file_) + "?mode=" + mode;
        sqlite3* raw = nullptr;
        const int opened =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Connection db(raw);
        if (opened != SQLITE_OK) continue;
        try {
            Database::LoadValues(db.get(), file_.string(), values_);
        } catch (const OpenFailure&) {
            values_.clear();
            continue;
        }
        if (std::string_view(mode).find("immutable") != std::string_view::npos &&
            fs::exists(WithSuffix(file_, "-wal"))) {
            Log::Warning("preferences file " + file_.string() +
                         ": read without its write-ahead log; the latest changes may be missing "
                         "until it can be opened for writing");
        }
        Log::Info("preferences file " + file_.string() + ": read " +
                  std::to_string(values_.size()) + " values read-only");
        return;
    }
}

void Preferences::SavingFailed(const std::string& reason) {
    if (savingOff_.empty())
        Log::Error("cannot save preferences to " + file_.string() + ": " + reason +
                   "; changes are kept in memory and saved once it can be written");
    savingOff_ = reason;
}

void Preferences::Save(bool force) {
    if (!database_) {
        const auto now = std::chrono::steady_clock::now();
        if (!force && now < nextReopen_) return;
        nextReopen_ = now + kReopenInterval;
        if (const std::optional<std::string> failure = Open(false)) {
            savingOff_ = *failure;
            return;
        }
    }
    if (clearOnSave_) {
        if (const std::optional<std::string> failure = database_->DeleteAll())
            return SavingFailed(*failure);
        clearOnSave_ = false;
    }
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        const auto value = values_.find(*it);
        const std::optional<std::string> failure =
            value == values_.end() ? database_->Delete(*it) : database_->Write(*it, value->second);
        if (failure) return SavingFailed(*failure);
        it = unsaved_.erase(it);
    }
    if (!savingOff_.empty()) {
        Log::Info("preferences file " + file_.string() + ": saving works again");
        savingOff_.clear();
    }
}

bool Preferences::RetrySaving() {
    Save(true);
    return allSaved();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

std::optional<std::string> Preferences::GetText(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    char buffer[32];
    const auto written = std::holds_alternative<int>(it->second)
                             ? std::to_chars(buffer, std::end(buffer), std::get<int>(it->second))
                             : std::to_chars(buffer, std::end(buffer), std::get<float>(it->second));
    return std::string(buffer, written.ptr);
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
    MarkUnsaved(key);
}

void Preferences::MarkUnsaved(std::string_view key) {
    if (!unsaved_.contains(key)) unsaved_.emplace(key);
    Save(false);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    MarkUnsaved(key);
}

void Preferences::DeleteAll() {
    values_.clear();
    unsaved_.clear();
    clearOnSave_ = true;
    Save(false);
}

}  // namespace cadence
