#include "platform/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/Log.h"
#include "platform/sqlite/SqliteHandles.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another process (a second game instance, a developer's sqlite3
// shell) finishing its write, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 1000;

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

}  // namespace

class Preferences::Database {
public:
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
        Load(values);

        const std::string mode = PragmaText(db, "PRAGMA journal_mode=WAL", "setting journal mode");
        if (mode != "wal") {
            Log::Warning("preferences file " + name_ + " cannot use a write-ahead log; using " +
                         mode + " journal");
        }
        FoldLogOnClose(true);
    }

    void Write(std::string_view key, const Value& value) {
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
        Run(statement, "cannot save preference \"" + std::string(key) + "\"");
    }

    void Delete(std::string_view key) {
        BindText(delete_.get(), 1, key);
        Run(delete_.get(), "cannot delete preference \"" + std::string(key) + "\"");
    }

    void DeleteAll() { Run(deleteAll_.get(), "cannot delete the preferences"); }

private:
    void FoldLogOnClose(bool fold) {
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
    }

    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        // Static: the statement runs and is reset before the caller's text can go away.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    void Run(sqlite3_stmt* statement, const std::string& failure) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE) {
            Log::Error(failure + " in " + name_ + ": " + sqlite3_errmsg(db_.get()) +
                       "; the change is kept for this session only");
        }
    }

    void Load(Values& values) {
        Statement select = Prepare(db_.get(), "SELECT key, type, value FROM prefs", "reading");
        int code;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            const std::string_view key = ColumnText(select.get(), 0);
            if (std::optional<Value> value = ReadValue(select.get())) {
                values.emplace(key, std::move(*value));
            } else {
                Log::Warning("preferences file " + name_ + ": ignoring unreadable value of \"" +
                             std::string(key) + "\"");
            }
        }
        Check(db_.get(), code, "reading");
    }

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

    std::string name_;
    Connection db_;  // declared before the statements, so it closes after they are finalized
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
};

Preferences::Preferences(const fs::path& file, Durability durability) : file_(file) {
    std::optional<OpenFailure> failure;
    auto open = [&] {
        try {
            database_ = std::make_unique<Database>(file_, durability, values_);
            failure.reset();
        } catch (OpenFailure& f) {
            values_.clear();
            failure = std::move(f);
        }
    };
    open();
    if (failure && failure->damaged) {
        std::string moveError;
        if (const std::optional<fs::path> moved = MoveAside(file_, moveError)) {
            Log::Error("preferences file " + file_.string() + " is damaged (" + failure->reason +
                       "); moved it to " + moved->string() + " and started a fresh store");
            open();
        } else {
            failure->reason += "; " + moveError;
        }
    }
    if (failure) {
        Log::Error("cannot open preferences file " + file_.string() + ": " + failure->reason +
                   "; keeping preferences in memory for this session");
    }
}

Preferences::~Preferences() = default;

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

void Preferences::Set(std::string_view key, Value value) {
    if (database_) database_->Write(key, value);
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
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
    if (database_) database_->Delete(key);
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
    if (database_) database_->DeleteAll();
    values_.clear();
}

}  // namespace cadence
