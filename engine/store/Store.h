#pragma once
// The persistent key-value store: 32-bit ints, floats and strings under string
// keys. Every read takes a default, which is answered when the key is missing or
// holds another type; a write replaces value and type.
//
// Durability: writes are kept in memory and committed by commit(), which the
// engine calls at the end of every frame, as one transaction. So a value set is
// durable at the latest when its frame ends, and the writes of one frame (a
// purchase, a season reset) are all or nothing. Reads see writes that are not
// committed yet. A store being destroyed commits what is still pending.
//
// A saved career is never thrown away because of where it is kept: a file is
// moved aside only when SQLite has read it and found it is not a database, is
// corrupt, or holds something other than the store. Every other failure (no
// room, I/O errors, no permission, a read-only folder, too many open files, a
// side file that can't be made, another process holding it) leaves the file as
// it is; the session then runs on an empty career in memory and the next start
// tries the file again. What the player should be told is raised as notices.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Store {
public:
    enum class Type { Int, Float, String };
    struct Entry {
        std::string key;
        Type type;
        std::int32_t i = 0;
        float f = 0;
        std::string s;
    };

    // What the player should be told about the saved career.
    enum class Notice {
        NotOpened,    // the file can't be used now: this session is not saved, the file is kept
        MovedAside,   // the file was not a store: it was kept aside and a new career started
        SaveFailing,  // a commit failed (a full disk): the writes wait and are tried again
        SavedAgain,   // the writes that waited have been saved
    };

    virtual ~Store() = default;

    // The store in `dir`/store.db (SQLite, WAL). A file that is not the store
    // is moved aside with a timestamp and an empty store is started; a file that
    // can't be used for any other reason stays as it is and the store runs in
    // memory. The log and a notice say so.
    static std::unique_ptr<Store> open(const std::filesystem::path& dir);
    // A store kept only in memory (tests, no data folder).
    static std::unique_ptr<Store> inMemory();
    // A store in memory standing in for a saved career that can't be used this
    // session (`why` goes to the log); it raises NotOpened.
    static std::unique_ptr<Store> notOpened(std::string_view why);

    virtual std::int32_t getInt(std::string_view key, std::int32_t def) const = 0;
    virtual float getFloat(std::string_view key, float def) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def) const = 0;
    virtual void setInt(std::string_view key, std::int32_t v) = 0;
    virtual void setFloat(std::string_view key, float v) = 0;
    virtual void setString(std::string_view key, std::string_view v) = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    // Every entry, sorted by key.
    virtual std::vector<Entry> entries() const = 0;
    // Makes the writes since the last commit durable, as one transaction. A failed
    // commit is logged and leaves what was stored before intact; its writes stay
    // pending (and readable), so the next commit tries them again. True when
    // there was nothing to write. The first failure of a run of failures raises
    // SaveFailing, the success that ends it SavedAgain.
    virtual bool commit() = 0;

    // The notices raised since the last call, oldest first, each once.
    virtual std::vector<Notice> takeNotices() = 0;
};

// One line per entry: key TAB int|float|string TAB value, sorted by key; tab,
// newline and backslash in keys and strings as \t, \n and \\; floats so that they read
// back bit-exactly.
std::string dumpStore(const Store& store);
// A float as dumpStore writes it: the shortest decimal that reads back as the
// same float ("0.1", "-0", "inf"); NaNs as "nan" or "nan(0xMANTISSA)", signed.
std::string formatStoreFloat(float f);

}  // namespace eng
