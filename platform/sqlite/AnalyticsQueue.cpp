/*
 * Keeps analytics events in an SQLite file until they are acknowledged, so that they outlive the
 * process. Events wait in staged_ until Commit writes them in one transaction, which also deletes
 * acknowledged rows and trims a stream that exceeds its capacity. Oldest reads back committed rows
 * past the acknowledged mark, and Acknowledge moves that mark forward once they are done with. The
 * counts in memory mirror the file and change only after a successful commit. When the file cannot
 * be used, the same code runs on an in-memory database.
 */
#include "platform/AnalyticsQueue.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/OtlpLogs.h"
#include "platform/sqlite/SqliteHandles.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

using sqlite::Connection;
using sqlite::Statement;

// Builds 32 hex digits, 128 bits, taking the low four bits of each draw: a draw ending in binary
// 1010 gives 'a'.
std::string RandomInstallationId() {
    std::random_device random;
    std::string id;
    constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        id += kDigits[random() & 15];
    return id;
}

// The meta key of a stream's drop counter. It contains the stream's name, so renaming a stream
// would start its count again from 0.
std::string DroppedKey(AnalyticsStream stream) {
    return std::string("dropped_") + StreamName(stream);
}

}  // namespace

// The SQLite side of the queue: one connection and the statements that run often, prepared once.
// Opening and reading the installation id report failure by throwing; the writes return false
// instead, so that Commit can roll back and try again later. The caller brackets writes with Begin
// and End or Abort.
class AnalyticsQueue::Database {
public:
    // Throws std::runtime_error when the file cannot be opened or is not ours.
    explicit Database(const std::string& name) : name_(name) {
        sqlite3* db = nullptr;
        const int opened =
            sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Ownership comes before the check: SQLite can hand back a handle even when opening fails,
        // and that handle must be closed and also carries the message Fail reads.
        db_.reset(db);
        if (opened != SQLITE_OK) Fail("opening");
        // Waits up to a second for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db, 1000);
        // A write-ahead log with NORMAL sync keeps every committed frame when the process is
        // killed and costs a few tens of microseconds per commit.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // AUTOINCREMENT: a sequence is never handed out twice, even after the queue ran empty.
        Exec(
            "CREATE TABLE IF NOT EXISTS events(sequence INTEGER PRIMARY KEY AUTOINCREMENT, "
            "stream INTEGER NOT NULL, record TEXT NOT NULL)");
        // Lets reading, removing and dropping walk one stream in sequence order without scanning
        // the others or sorting.
        Exec("CREATE INDEX IF NOT EXISTS events_by_stream ON events(stream, sequence)");
        Exec("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        insert_ = Prepare("INSERT INTO events(stream, record) VALUES(?1, ?2)");
        // Removal goes by a high-water mark: acknowledging 7 deletes every row of that stream up
        // to and including 7.
        remove_ = Prepare("DELETE FROM events WHERE stream = ?1 AND sequence <= ?2");
        oldest_ = Prepare(
            "SELECT sequence, record FROM events WHERE stream = ?1 AND sequence > ?2 "
            "ORDER BY sequence LIMIT ?3");
        // The subquery picks the rows because SQLite accepts LIMIT directly on DELETE only when
        // built with a special option.
        dropOldest_ = Prepare(
            "DELETE FROM events WHERE sequence IN (SELECT sequence FROM events WHERE stream = ?1 "
            "ORDER BY sequence LIMIT ?2)");
    }

    // Counts by walking the stream's index entries, so it runs only at opening; after that Commit
    // keeps the totals by arithmetic. A failed query counts as 0.
    std::size_t Count(AnalyticsStream stream) {
        Statement count = Prepare("SELECT COUNT(*) FROM events WHERE stream = ?1");
        sqlite3_bind_int(count.get(), 1, static_cast<int>(stream));
        return sqlite3_step(count.get()) == SQLITE_ROW
                   ? static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0))
                   : 0;
    }

    // The stored counter of `key`, 0 when none.
    std::int64_t Counter(const std::string& key) {
        Statement select = Prepare("SELECT value FROM meta WHERE key = ?1");
        sqlite3_bind_text(select.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(select.get()) != SQLITE_ROW) return 0;
        // Text that does not start with a number reads as 0.
        return std::atoll(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)));
    }

    bool SetCounter(const std::string& key, std::int64_t value) {
        Statement upsert = Prepare("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)");
        sqlite3_bind_text(upsert.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const std::string text = std::to_string(value);
        sqlite3_bind_text(upsert.get(), 2, text.c_str(), -1, SQLITE_TRANSIENT);
        return sqlite3_step(upsert.get()) == SQLITE_DONE;
    }

    // Rows deleted by the last removal.
    std::size_t changes() const { return static_cast<std::size_t>(sqlite3_changes(db_.get())); }

    bool DropOldest(AnalyticsStream stream, std::size_t count) {
        sqlite3_bind_int(dropOldest_.get(), 1, static_cast<int>(stream));
        sqlite3_bind_int64(dropOldest_.get(), 2, static_cast<sqlite3_int64>(count));
        return Step(dropOldest_.get());
    }

    // Returns the stored id, or creates and stores one on first use, so it stays the same for as
    // long as the file does. Failing to store it throws, since an unsaved id would differ on the
    // next run.
    std::string InstallationId() {
        Statement select = Prepare("SELECT value FROM meta WHERE key = 'installation_id'");
        if (sqlite3_step(select.get()) == SQLITE_ROW)
            return reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const std::string id = RandomInstallationId();
        Statement insert = Prepare("INSERT INTO meta(key, value) VALUES('installation_id', ?1)");
        sqlite3_bind_text(insert.get(), 1, id.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) Fail("storing the installation id");
        return id;
    }

    // A plain BEGIN takes no write lock yet, so a busy database shows up at the first write, not
    // here.
    bool Begin() { return sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr) == 0; }
    bool End() {
        if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        // A COMMIT that fails as busy leaves the transaction open, and the next BEGIN would then
        // fail.
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    void Abort() { sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    bool Insert(AnalyticsStream stream, const std::string& record) {
        sqlite3_bind_int(insert_.get(), 1, static_cast<int>(stream));
        // SQLITE_STATIC makes no copy of the text, so the record must stay alive until Step has
        // run, which it does within this call.
        sqlite3_bind_text64(insert_.get(), 2, record.data(), record.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
        return Step(insert_.get());
    }

    bool Remove(AnalyticsStream stream, std::int64_t through) {
        sqlite3_bind_int(remove_.get(), 1, static_cast<int>(stream));
        sqlite3_bind_int64(remove_.get(), 2, through);
        return Step(remove_.get());
    }

    // Up to `limit` rows with a sequence greater than `after`, in ascending order. An error in
    // mid-read ends the loop like the last row does, giving a shorter list.
    std::vector<Entry> Oldest(AnalyticsStream stream, std::int64_t after, std::size_t limit) {
        sqlite3_stmt* statement = oldest_.get();
        sqlite3_bind_int(statement, 1, static_cast<int>(stream));
        sqlite3_bind_int64(statement, 2, after);
        sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(limit));
        std::vector<Entry> entries;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite's text pointer is valid only until the next step, so the entry takes its own
            // copy.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            entries.push_back({sqlite3_column_int64(statement, 0), text ? text : ""});
        }
        // Ends the read; a statement left in mid-read would hold its snapshot and keep the
        // write-ahead log from being reset.
        sqlite3_reset(statement);
        return entries;
    }

    const char* error() const { return sqlite3_errmsg(db_.get()); }

private:
    [[noreturn]] void Fail(const char* step) {
        // The handle is null only when SQLite could not allocate one, so there is no message to
        // ask it for.
        throw std::runtime_error(std::string(step) + ": " +
                                 (db_ ? sqlite3_errmsg(db_.get()) : "out of memory"));
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK)
            Fail(sql);
        return Statement(statement);
    }
    // Runs a statement that returns no rows. The reset makes it ready for new bindings on success
    // and failure alike.
    static bool Step(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    }

    std::string name_;
    Connection db_;  // declared first, so it closes after the statements are finalized
    Statement insert_;
    Statement remove_;
    Statement oldest_;
    Statement dropOldest_;
};

AnalyticsQueue::AnalyticsQueue(const fs::path& file, std::size_t capacity) : capacity_(capacity) {
    std::error_code code;
    // An error here is not checked: without the folder the open below fails and takes the fallback
    // path.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), code);
    // Loads everything kept in memory from the database just opened, so each fallback starts with
    // the id and counts of its own store.
    auto open = [&](const std::string& name) {
        database_ = std::make_unique<Database>(name);
        installationId_ = database_->InstallationId();
        for (int i = 0; i < kAnalyticsStreamCount; ++i) {
            const auto stream = static_cast<AnalyticsStream>(i);
            stored_[i] = database_->Count(stream);
            dropped_[i] = database_->Counter(DroppedKey(stream));
        }
    };
    try {
        open(file.string());
        return;
    } catch (const std::exception& e) {
        Log::Error("cannot open the analytics queue " + file.string() + " (" + e.what() + ")");
    }
    // A file that is not a queue holds nothing we could send: set it aside and start afresh.
    if (fs::exists(file, code)) {
        // The companion files move along with the database, or SQLite could take the old log for
        // the new file's. For "q.db" the log becomes "q.db.damaged-wal", a name that still matches
        // the renamed database.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path from = file;
            from += suffix;
            fs::path to = file;
            to += std::string(".damaged") + suffix;
            fs::rename(from, to, code);
        }
        try {
            open(file.string());
            Log::Error("moved the analytics queue aside to " + file.string() +
                       ".damaged and started a new one");
            return;
        } catch (const std::exception&) {
        }
    }
    Log::Error("analytics events are kept in memory for this session");
    // Outside any try block: if even this fails, the exception leaves the constructor.
    open(":memory:");
}

// Defined here, where Database is a complete type. It does not commit, so events still staged at
// this point are lost.
AnalyticsQueue::~AnalyticsQueue() = default;

// Only raises the mark, so a late or repeated acknowledgement changes nothing. Oldest skips the
// rows at once, while their deletion waits for the next Commit.
void AnalyticsQueue::Acknowledge(AnalyticsStream stream, std::int64_t sequence) {
    std::int64_t& mark = acknowledged_[static_cast<int>(stream)];
    if (sequence > mark) mark = sequence;
}

bool AnalyticsQueue::Commit() {
    bool removals = false;
    for (int i = 0; i < kAnalyticsStreamCount; ++i)
        removals |= acknowledged_[i] > deleted_[i];
    // An idle call costs no transaction.
    if (staged_.empty() && !removals) return true;

    // The new totals are worked out on copies, so a failure at any step leaves the members
    // matching the file as it was rolled back.
    std::array<std::size_t, kAnalyticsStreamCount> stored = stored_;
    std::array<std::int64_t, kAnalyticsStreamCount> dropped = dropped_;
    bool ok = database_->Begin();
    for (std::size_t i = 0; ok && i < staged_.size(); ++i) {
        ok = database_->Insert(staged_[i].stream, OtlpLogs::EncodeRecord(staged_[i]));
        ++stored[static_cast<int>(staged_[i].stream)];
    }
    // Removal comes before trimming, so acknowledged rows make room before unsent ones are
    // dropped. With a capacity of 1000, 990 stored, 30 staged and 15 acknowledged, the count goes
    // to 1020, then 1005, and the 5 oldest are dropped.
    for (int i = 0; ok && i < kAnalyticsStreamCount; ++i) {
        const auto stream = static_cast<AnalyticsStream>(i);
        if (acknowledged_[i] > deleted_[i]) {
            ok = database_->Remove(stream, acknowledged_[i]);
            // The number of rows really deleted is what counts, as sequences have gaps between
            // streams. The min keeps the unsigned total from wrapping below zero.
            stored[i] -= std::min(stored[i], database_->changes());
        }
        if (ok && stored[i] > capacity_) {
            ok = database_->DropOldest(stream, stored[i] - capacity_);
            const std::size_t gone = database_->changes();
            stored[i] -= std::min(stored[i], gone);
            dropped[i] += static_cast<std::int64_t>(gone);
            // Saved in the same transaction as the deletion, so the counter and the rows cannot
            // disagree after a crash.
            ok = ok && database_->SetCounter(DroppedKey(stream), dropped[i]);
        }
    }
    if (!ok) {
        // The message is built before Abort, whose own statement would replace it.
        Log::Error(std::string("cannot write the analytics queue: ") + database_->error() +
                   "; trying again next frame");
        database_->Abort();
        return false;
    }
    if (!database_->End()) {
        Log::Error(std::string("cannot commit the analytics queue: ") + database_->error() +
                   "; trying again next frame");
        return false;
    }
    // Drops are reported only once they are committed, so a retried commit does not announce them
    // twice.
    for (int i = 0; i < kAnalyticsStreamCount; ++i) {
        if (dropped[i] == dropped_[i]) continue;
        Log::Warning(std::string("the analytics queue of ") +
                     StreamName(static_cast<AnalyticsStream>(i)) + " is full: dropped its " +
                     std::to_string(dropped[i] - dropped_[i]) + " oldest events (" +
                     std::to_string(dropped[i]) + " in all)");
    }
    // Until this point staged_ and the marks are untouched, which is what lets a failed call be
    // repeated in full.
    staged_.clear();
    deleted_ = acknowledged_;
    stored_ = stored;
    dropped_ = dropped;
    return true;
}

std::vector<AnalyticsQueue::Entry> AnalyticsQueue::Oldest(AnalyticsStream stream,
                                                          std::size_t limit) {
    // Staged events do not appear here until Commit has given them a sequence.
    return database_->Oldest(stream, acknowledged_[static_cast<int>(stream)], limit);
}

}  // namespace cadence
