#include "engine/store/Store.h"

#include <sqlite3.h>

#include <bit>
#include <ctime>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

// On disk: one SQLite file in WAL mode with one table,
//
//   store(key TEXT PRIMARY KEY, type TEXT 'int'|'float'|'string', value)
//
// Ints are stored as INTEGER. Floats are stored as INTEGER holding their 32-bit
// pattern (0..4294967295), so every float, NaN payloads and -0 included, reads
// back bit for bit (SQLite would turn a NaN REAL into NULL). Strings and keys are
// TEXT holding the caller's bytes unchanged; they are read back by length, so any
// bytes survive, NUL included.
//
// In memory: the current value of every key (read by the getters, so reads see
// writes not yet committed) and the set of keys written since the last commit.

namespace eng {
namespace {

// Connection settings.
struct StoreTuning {
    // How long a commit waits for another process that holds the file before it
    // fails; the writes stay pending and the next commit tries again.
    int busyTimeoutMs = 100;
};
constexpr StoreTuning kTuning{};

constexpr const char* kFileName = "store.db";

// The type is checked when the file is read, not by a CHECK constraint: one
// would make SQLite open a statement journal for every write (several times
// slower for a frame of many keys).
constexpr const char* kCreateSql =
    "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectSql = "SELECT key, type, value FROM store";
constexpr const char* kUpsertSql =
    "INSERT INTO store (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

const char* typeName(Store::Type t) {
    switch (t) {
        case Store::Type::Int: return "int";
        case Store::Type::Float: return "float";
        case Store::Type::String: return "string";
    }
    return "?";
}

bool sameValue(const Store::Entry& a, const Store::Entry& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case Store::Type::Int: return a.i == b.i;
        case Store::Type::Float: return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
        case Store::Type::String: return a.s == b.s;
    }
    return false;
}

std::string columnBytes(sqlite3_stmt* st, int col) {
    const void* p = sqlite3_column_blob(st, col);
    int n = sqlite3_column_bytes(st, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { finalize(); }

    bool prepare(sqlite3* db, const char* sql) {
        finalize();
        return sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return st_; }
    void finalize() {
        sqlite3_finalize(st_);
        st_ = nullptr;
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

class SqliteStore final : public Store {
public:
    SqliteStore(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {}
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    ~SqliteStore() override {
        if (!dirty_.empty()) commit();
        upsert_.finalize();  // a connection with live statements would not close
        sqlite3_close(db_);
    }

    // Sets the connection up and loads every entry. False (with the reason) when
    // the file can't be read as the store; notTheStore() then tells whether the
    // file itself is at fault. A file that turns out not to be the store is left
    // as it was: nothing is written before it has been read whole.
    bool load(bool onDisk, std::string& why) {
        sqlite3_busy_timeout(db_, kTuning.busyTimeoutMs);
        if (onDisk) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::string check;
        if (!queryText("PRAGMA quick_check", check, why)) return false;
        if (check != "ok") {
            why = "integrity check: " + check;
            return notTheStore();
        }
        bool found = false;
        if (!findTable(found, why)) return false;
        if (found && !(prepareUpsert(why) && readEntries(why))) return false;

        if (onDisk && sqlite3_db_readonly(db_, "main") == 1) {
            why = "the file is read-only";  // saving would fail frame after frame
            return false;
        }
        if (onDisk) {
            std::string mode;
            if (!queryText("PRAGMA journal_mode = WAL", mode, why)) return false;
            if (mode != "wal") log::warning("store: " + name_ + " stays in journal mode " + mode + ", not WAL");
            if (!exec("PRAGMA synchronous = FULL", why)) return false;
            // A file SQLite can read but not write (its shared-memory file can't
            // be written) would fail every commit; find out now, writing nothing.
            if (!exec("BEGIN IMMEDIATE", why)) return false;
            if (!exec("ROLLBACK", why)) return false;
        }
        if (!found && !(exec(kCreateSql, why) && prepareUpsert(why))) return false;
        if (onDisk) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return true;
    }

    // Whether a failed load() read the file and found it is not the store. Any
    // other failure says nothing about the file (it may be a whole career that
    // could not be reached this time), so only such a file may be moved aside.
    bool isNotTheStore() const {
        int primary = lastCode_ & 0xff;
        return notTheStore_ || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }

    void raise(Notice n) { notices_.push_back(n); }
    std::vector<Notice> takeNotices() override { return std::exchange(notices_, {}); }

    std::int32_t getInt(std::string_view key, std::int32_t def) const override {
        const Entry* e = find(key, Type::Int);
        return e ? e->i : def;
    }
    float getFloat(std::string_view key, float def) const override {
        const Entry* e = find(key, Type::Float);
        return e ? e->f : def;
    }
    std::string getString(std::string_view key, std::string_view def) const override {
        const Entry* e = find(key, Type::String);
        return e ? e->s : std::string(def);
    }

    void setInt(std::string_view key, std::int32_t v) override {
        Entry e;
        e.key = std::string(key);
        e.type = Type::Int;
        e.i = v;
        put(std::move(e));
    }
    void setFloat(std::string_view key, float v) override {
        Entry e;
        e.key = std::string(key);
        e.type = Type::Float;
        e.f = v;
        put(std::move(e));
    }
    void setString(std::string_view key, std::string_view v) override {
        Entry e;
        e.key = std::string(key);
        e.type = Type::String;
        e.s = std::string(v);
        put(std::move(e));
    }

    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

    std::vector<Entry> entries() const override {
        std::vector<Entry> out;
        out.reserve(values_.size());
        for (const auto& [key, e] : values_) out.push_back(e);
        return out;
    }

    bool commit() override {
        if (dirty_.empty()) return true;
        std::string why;
        if (!exec("BEGIN IMMEDIATE", why)) return failed(why);
        for (const std::string& key : dirty_) {
            if (!writeEntry(values_.at(key), why)) return failed(why);
        }
        if (!exec("COMMIT", why)) return failed(why);
        if (failedCommits_ > 0) {
            log::info("store: " + name_ + " saved again after " + std::to_string(failedCommits_) + " failed commits");
            failedCommits_ = 0;
            raise(Notice::SavedAgain);
        }
        dirty_.clear();
        return true;
    }

private:
    const Entry* find(std::string_view key, Type type) const {
        auto it = values_.find(key);
        return it != values_.end() && it->second.type == type ? &it->second : nullptr;
    }

    void put(Entry e) {
        auto it = values_.find(e.key);
        if (it != values_.end() && sameValue(it->second, e)) return;  // nothing new to save
        dirty_.insert(e.key);
        std::string key = e.key;
        values_.insert_or_assign(std::move(key), std::move(e));
    }

    bool writeEntry(const Entry& e, std::string& why) {
        sqlite3_stmt* st = upsert_.get();
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, typeName(e.type), -1, SQLITE_STATIC);
        switch (e.type) {
            case Type::Int: sqlite3_bind_int64(st, 3, e.i); break;
            case Type::Float: sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(e.f)); break;
            case Type::String:
                sqlite3_bind_text(st, 3, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
                break;
        }
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db_);
            return false;
        }
        return true;
    }

    // Rolls the transaction back; the writes stay pending for the next commit.
    // Only the first failure of a run of failures is logged, so a full disk does
    // not fill the log frame after frame.
    bool failed(const std::string& why) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (failedCommits_ == 0) raise(Notice::SaveFailing);
        if (failedCommits_ == 0 || why != lastFailure_) {
            log::error("store: saving " + std::to_string(dirty_.size()) + " changed keys to " + name_ +
                       " failed (" + why + "); nothing of it was written, it will be tried again");
        }
        lastFailure_ = why;
        ++failedCommits_;
        return false;
    }

    // Whether the file holds the store table; false (with the reason) when it
    // holds only other tables.
    bool findTable(bool& found, std::string& why) {
        Statement st;
        const char* sql = "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'";
        if (!st.prepare(db_, sql)) return sqliteFailed(why);
        bool others = false;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            (columnBytes(st.get(), 0) == "store" ? found : others) = true;
        }
        if (rc != SQLITE_DONE) return sqliteFailed(why);
        if (!found && others) {
            why = "it holds other tables and no store table";
            return notTheStore();
        }
        return true;
    }

    bool prepareUpsert(std::string& why) {
        if (upsert_.prepare(db_, kUpsertSql)) return true;
        return layoutFailed(why);
    }

    // A statement on the store table that SQLite refuses as such (no such
    // column, no key to update on) says the table is another one; a refusal for
    // any other reason (no memory, I/O) says nothing about it.
    bool layoutFailed(std::string& why) {
        sqliteFailed(why);
        why = "wrong table layout: " + why;
        return (lastCode_ & 0xff) == SQLITE_ERROR ? notTheStore() : false;
    }

    // Marks the failure as the file's own: it was read and is not the store.
    bool notTheStore() {
        notTheStore_ = true;
        return false;
    }

    bool readEntries(std::string& why) {
        Statement st;
        if (!st.prepare(db_, kSelectSql)) return layoutFailed(why);
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            Entry e;
            if (!readRow(st.get(), e, why)) return notTheStore();
            std::string key = e.key;
            values_.insert_or_assign(std::move(key), std::move(e));
        }
        if (rc != SQLITE_DONE) return sqliteFailed(why);
        return true;
    }

    static bool readRow(sqlite3_stmt* st, Entry& e, std::string& why) {
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
            why = "a key that is not text";
            return false;
        }
        e.key = columnBytes(st, 0);
        std::string type = columnBytes(st, 1);
        int valueType = sqlite3_column_type(st, 2);
        sqlite3_int64 n = sqlite3_column_int64(st, 2);
        if (type == "int" && valueType == SQLITE_INTEGER && n >= INT32_MIN && n <= INT32_MAX) {
            e.type = Type::Int;
            e.i = static_cast<std::int32_t>(n);
        } else if (type == "float" && valueType == SQLITE_INTEGER && n >= 0 && n <= UINT32_MAX) {
            e.type = Type::Float;
            e.f = std::bit_cast<float>(static_cast<std::uint32_t>(n));
        } else if (type == "string" && valueType == SQLITE_TEXT) {
            e.type = Type::String;
            e.s = columnBytes(st, 2);
        } else {
            why = "key \"" + e.key + "\" holds no valid " + (type.empty() ? "value" : type);
            return false;
        }
        return true;
    }

    // Fills `why` from the call that just failed.
    bool sqliteFailed(std::string& why) {
        why = sqlite3_errmsg(db_);
        lastCode_ = sqlite3_errcode(db_);
        return false;
    }

    bool exec(const char* sql, std::string& why) {
        char* err = nullptr;
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
        if (rc == SQLITE_OK) return true;
        why = err ? err : sqlite3_errmsg(db_);
        lastCode_ = rc;
        sqlite3_free(err);
        return false;
    }

    // The first column of the first row of a statement that has one.
    bool queryText(const char* sql, std::string& out, std::string& why) {
        Statement st;
        if (!st.prepare(db_, sql)) return sqliteFailed(why);
        int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE) {
            why = std::string("no answer to ") + sql;
            return false;
        }
        if (rc != SQLITE_ROW) return sqliteFailed(why);
        out = columnBytes(st.get(), 0);
        return true;
    }

    sqlite3* db_;
    std::string name_;  // file path, or "memory"
    Statement upsert_;
    std::map<std::string, Entry, std::less<>> values_;  // committed and pending
    std::set<std::string, std::less<>> dirty_;          // keys set since the last commit
    int failedCommits_ = 0;                             // commits failed since the last success
    std::string lastFailure_;
    int lastCode_ = SQLITE_OK;                          // of the last failed SQLite call
    bool notTheStore_ = false;                          // the file was read and is something else
    std::vector<Notice> notices_;                       // raised, not taken yet
};

struct OpenFailure {
    std::string why;
    bool notTheStore = false;  // the file was read and is not the store: it may be moved aside
};

// Opens `path` (a file, or ":memory:") as the store; null, and why, when it
// can't be opened or read as one.
std::unique_ptr<SqliteStore> tryOpen(const std::string& path, bool onDisk, OpenFailure& failure) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        failure.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    auto store = std::make_unique<SqliteStore>(db, onDisk ? path : std::string("memory"));
    if (!store->load(onDisk, failure.why)) {
        failure.notTheStore = store->isNotTheStore();
        return nullptr;
    }
    return store;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames the store file (and its WAL and shared-memory files, so they are not
// replayed into the new store) to store.db.broken-YYYYMMDD-HHMMSS, with -2, -3...
// when that name is taken. Nothing is deleted. Empty when the rename failed.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& why) {
    namespace fs = std::filesystem;
    std::string base = file.string() + ".broken-" + timestamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(side, ec))) continue;
        fs::rename(side, target.string() + suffix, ec);
        if (ec) log::warning("store: could not move " + side.string() + " aside: " + ec.message());
    }
    return target;
}

std::unique_ptr<SqliteStore> inMemoryStore() {
    OpenFailure failure;
    auto store = tryOpen(":memory:", false, failure);
    if (!store) throw std::runtime_error("in-memory store: " + failure.why);
    return store;
}

// The stand-in for a career that can't be used this session.
std::unique_ptr<SqliteStore> sessionOnly(std::string_view why) {
    log::error(std::string("store: ") + std::string(why) +
               "; this session runs on an empty career in memory, nothing of it will be saved,"
               " and the saved file is kept as it is for the next start");
    auto store = inMemoryStore();
    store->raise(Store::Notice::NotOpened);
    return store;
}

}  // namespace

std::unique_ptr<Store> Store::inMemory() { return inMemoryStore(); }

std::unique_ptr<Store> Store::notOpened(std::string_view why) { return sessionOnly(why); }

std::unique_ptr<Store> Store::open(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return sessionOnly("can't create the data folder " + dir.string() + " (" + ec.message() + ")");
    fs::path file = dir / kFileName;
    OpenFailure failure;
    if (auto store = tryOpen(file.string(), true, failure)) return store;

    if (!failure.notTheStore || !fs::exists(fs::symlink_status(file, ec)))
        return sessionOnly("can't open " + file.string() + " (" + failure.why + ")");
    std::string renameWhy;
    fs::path aside = moveAside(file, renameWhy);
    if (aside.empty()) {
        return sessionOnly(file.string() + " can't be read as the store (" + failure.why + ") nor moved aside (" +
                         renameWhy + ")");
    }
    log::warning("store: " + file.string() + " can't be read as the store (" + failure.why + "); moved it to " +
                 aside.string() + " and started an empty store");
    std::unique_ptr<SqliteStore> store = tryOpen(file.string(), true, failure);
    if (!store) store = sessionOnly("can't create " + file.string() + " (" + failure.why + ")");
    auto later = store->takeNotices();
    store->raise(Notice::MovedAside);  // told first: it explains the rest
    for (Notice n : later) store->raise(n);
    return store;
}

}  // namespace eng
