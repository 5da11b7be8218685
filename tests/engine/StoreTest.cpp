/*
 * Checks the store through its public calls and from outside, by reading its file with a plain
 * SQLite connection, by killing processes that use it and by putting foreign files in its place.
 * Writes are pending, but readable, until commit or closing puts them in the file as one
 * transaction. Many tests therefore close the store and open it again, since only that shows what
 * was really saved. StoreDir gives each file test its own folder, and log capture checks that
 * problems are reported once and normal openings not at all.
 */
#include "engine/store/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using eng::Store;

namespace {

// A fresh folder per test, removed afterwards.
class StoreDir : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, the counter the tests
        // within one. The folder is only cleared, not made, so Store::open has to create it.
        dir_ = fs::temp_directory_path() /
               ("monoplaza-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file() const { return dir_ / "store.db"; }

    // The moved-aside store files (without their WAL and shared-memory files).
    std::vector<fs::path> brokenFiles() const { return brokenFiles(dir_); }
    static std::vector<fs::path> brokenFiles(const fs::path& dir) {
        std::vector<fs::path> out;
        // Iterating over a missing folder would throw; here it simply means that nothing was moved
        // aside.
        if (!fs::exists(dir)) return out;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename().string();
            if (name.rfind("store.db.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }

    fs::path dir_;
};

// Binary mode keeps the bytes unchanged, as the tests compare whole database files.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete when a
    // store opens it next.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A second connection straight to the file, as another process would see it.
struct RawDb {
    // Creates the file if it is missing, which makeDb relies on.
    explicit RawDb(const fs::path& p) { EXPECT_EQ(sqlite3_open(p.string().c_str(), &db), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db); }
    void exec(const std::string& sql) {
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
    }
    // Gives -1 when the query can't run, for example without a store table: the statement stays
    // null, stepping it yields no row and finalizing null does nothing. A result of 0 therefore
    // proves that the table exists and is empty.
    int count() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM store", -1, &st, nullptr);
        int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
    sqlite3* db = nullptr;
};

// Floats are compared as bits because == would call 0 and -0 equal and a NaN different from
// itself.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }
float fromBits(std::uint32_t b) { return std::bit_cast<float>(b); }

// Float patterns that a careless encoding would change.
const std::uint32_t kFloatPatterns[] = {
    0x00000000,  // 0
    0x80000000,  // -0
    0x00000001,  // smallest denormal
    0x807fffff,  // largest negative denormal
    0x3dcccccd,  // 0.1f
    0x7f7fffff,  // largest finite
    0x7f800000,  // inf
    0xff800000,  // -inf
    0x7fc00000,  // quiet NaN
    0xffc12345,  // negative NaN with payload
    0x7f800001,  // signalling NaN
};

// Strings (used as keys and as values) that a careless encoding would change.
const std::string kOddStrings[] = {
    "",
    "tab\there\nnew line\r\n",
    "back\\slash \\t not a tab",
    std::string("nul\0inside", 10),
    "\xff\xfe not UTF-8 \xc0",
    "Espa\xc3\xb1" "a \xe2\x82\xac \xf0\x9f\x8f\x81",
    "'); DROP TABLE store; --",
    std::string(100000, 'x'),
};

// --- Typed values, on both kinds of store ------------------------------------

class StoreKinds : public StoreDir, public ::testing::WithParamInterface<bool> {
protected:
    // true gives a store on file, false one in memory; both must pass the same tests.
    std::unique_ptr<Store> make() { return GetParam() ? Store::open(dir_) : Store::inMemory(); }
};

TEST_P(StoreKinds, ReadsAnswerTheDefaultForMissingKeysAndOtherTypes) {
    auto store = make();
    store->setInt("i", 7);
    store->setFloat("f", 2.5f);
    store->setString("s", "text");

    struct Case {
        const char* key;
        std::int32_t i;
        float f;
        const char* s;
        bool has;
    };
    // A value of another type is not converted: asking for "f", which holds 2.5, as an int gives
    // the default -1 and not 2. hasKey ignores the type.
    const Case cases[] = {
        // key      getInt(-1)  getFloat(-1.5)  getString("def")  hasKey
        {"i", 7, -1.5f, "def", true},
        {"f", -1, 2.5f, "def", true},
        {"s", -1, -1.5f, "text", true},
        {"missing", -1, -1.5f, "def", false},
        {"I", -1, -1.5f, "def", false},  // keys are case-sensitive
    };
    for (int round = 0; round < 2; ++round) {  // before and after the commit
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " round " + std::to_string(round));
            EXPECT_EQ(store->getInt(c.key, -1), c.i);
            EXPECT_EQ(store->getFloat(c.key, -1.5f), c.f);
            EXPECT_EQ(store->getString(c.key, "def"), c.s);
            EXPECT_EQ(store->hasKey(c.key), c.has);
        }
        EXPECT_TRUE(store->commit());
    }
}

TEST_P(StoreKinds, AWriteReplacesValueAndType) {
    auto store = make();
    store->setInt("k", 1);
    store->setString("k", "now a string");
    ASSERT_TRUE(store->commit());
    store->setFloat("k", 3.0f);  // pending over a committed value of another type
    EXPECT_EQ(store->getFloat("k", 0), 3.0f);
    // The committed string is still in the store underneath, but the pending float must hide it.
    EXPECT_EQ(store->getString("k", "gone"), "gone");
    ASSERT_TRUE(store->commit());
    store->setInt("k", 42);
    ASSERT_TRUE(store->commit());

    auto all = store->entries();
    // Four writes of three types to one key leave one entry, so the type is part of the value and
    // not of the key.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].type, Store::Type::Int);
    EXPECT_EQ(all[0].i, 42);
    EXPECT_EQ(store->getFloat("k", -1), -1);
    EXPECT_EQ(store->getString("k", "d"), "d");
    EXPECT_TRUE(store->commit());  // nothing pending
}

TEST_P(StoreKinds, EntriesAreSortedByKeyBytes) {
    auto store = make();
    for (const char* k : {"b", "a", "B", "a\x01", "\xc3\xb1", "aa", "_"}) store->setInt(k, 1);
    // The length is needed to keep the zero byte; without it this would be the key "a" again.
    store->setInt(std::string("a\0", 2), 1);
    std::vector<std::string> keys;
    for (const auto& e : store->entries()) keys.push_back(e.key);
    // Bytes compare as unsigned, so 'B' (0x42) comes before '_' (0x5f) and 'a' (0x61), and 0xc3
    // comes last; as signed chars it would come first. A key that is the start of another sorts
    // before it.
    const std::vector<std::string> expected = {"B", "_", "a", std::string("a\0", 2), "a\x01", "aa", "b", "\xc3\xb1"};
    EXPECT_EQ(keys, expected);
}

INSTANTIATE_TEST_SUITE_P(Store, StoreKinds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

// --- Persistence ---------------------------------------------------------------

TEST_F(StoreDir, CommittedValuesSurviveAReopenBitForBit) {
    fs::path nested = dir_ / "a" / "b";  // created when missing
    {
        auto store = Store::open(nested);
        // The key holds the pattern in decimal, so -0 (0x80000000) is stored under "f2147483648"
        // and doesn't collide with 0 under "f0".
        for (std::uint32_t p : kFloatPatterns) store->setFloat("f" + std::to_string(p), fromBits(p));
        for (std::size_t i = 0; i < std::size(kOddStrings); ++i) {
            store->setString(kOddStrings[i], kOddStrings[i]);
            store->setString("value" + std::to_string(i), kOddStrings[i]);
        }
        store->setInt("min", INT32_MIN);
        store->setInt("max", INT32_MAX);
        ASSERT_TRUE(store->commit());
    }
    ASSERT_TRUE(fs::exists(nested / "store.db"));
    auto store = Store::open(nested);
    for (std::uint32_t p : kFloatPatterns) {
        // The default 1.0f is 0x3f800000, which is not among the patterns, so a lost key can't
        // pass for a stored value.
        EXPECT_EQ(bits(store->getFloat("f" + std::to_string(p), 1.0f)), p) << std::hex << p;
    }
    for (std::size_t i = 0; i < std::size(kOddStrings); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store->getString(kOddStrings[i], "missing"), kOddStrings[i]);
        EXPECT_EQ(store->getString("value" + std::to_string(i), "missing"), kOddStrings[i]);
    }
    EXPECT_EQ(store->getInt("min", 0), INT32_MIN);
    EXPECT_EQ(store->getInt("max", 0), INT32_MAX);
    EXPECT_TRUE(brokenFiles().empty());
}

TEST_F(StoreDir, ClosingTheStoreCommitsWhatIsPending) {
    // The temporary store is destroyed at the end of this statement, without a call to commit.
    Store::open(dir_)->setInt("Money", 50000);
    EXPECT_EQ(Store::open(dir_)->getInt("Money", 0), 50000);
}

TEST_F(StoreDir, AnEmptyFileIsAnEmptyStoreNotABrokenOne) {
    // SQLite takes a file of zero bytes for a new database, so this must not be handled like
    // garbage.
    writeFile(file(), "");
    eng::log::startCapture();
    auto store = Store::open(dir_);
    auto lines = eng::log::stopCapture();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(brokenFiles().empty());
}

// --- One frame, one transaction -------------------------------------------------

TEST_F(StoreDir, AFramesWritesReachTheFileTogetherAtCommit) {
    auto store = Store::open(dir_);
    // Opened after the store has made its table; otherwise count() would give -1 below instead of
    // 0.
    RawDb other(file());
    for (int i = 0; i < 216; ++i) store->setInt("PuntosPiloto" + std::to_string(i), i);
    EXPECT_EQ(other.count(), 0);  // nothing before the frame ends
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(other.count(), 216);
}

TEST_F(StoreDir, AFailedCommitWritesNothingAndIsRetried) {
    auto store = Store::open(dir_);
    store->setInt("Money", 100);
    ASSERT_TRUE(store->commit());

    // Another writer makes the middle row of the next commit fail.
    RawDb other(file());
    // The trigger is part of the file, so it also acts on the store's own connection. It refuses
    // only the key "m"; rows of the same transaction written before it must be rolled back.
    other.exec("CREATE TRIGGER refuse BEFORE INSERT ON store WHEN NEW.key = 'm'"
               " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    store->setInt("Money", 40);
    store->setInt("a", 1);
    store->setInt("m", 2);
    store->setInt("z", 3);

    eng::log::startCapture();
    EXPECT_FALSE(store->commit());
    EXPECT_FALSE(store->commit());  // the same failure again is not logged again
    auto lines = eng::log::stopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u) << lines[0];

    EXPECT_EQ(other.count(), 1);  // only the earlier commit is on disk
    EXPECT_EQ(store->getInt("Money", 0), 40);  // the writes are still there to read
    EXPECT_EQ(store->getInt("z", 0), 3);

    other.exec("DROP TRIGGER refuse");
    // Captured only to keep the output quiet; what is logged on recovery is not checked here.
    eng::log::startCapture();
    EXPECT_TRUE(store->commit());
    eng::log::stopCapture();
    // Money, a, m and z: Money was replaced, not added a second time.
    EXPECT_EQ(other.count(), 4);
    store.reset();
    auto reopened = Store::open(dir_);
    EXPECT_EQ(reopened->getInt("Money", 0), 40);
    EXPECT_EQ(reopened->getInt("m", 0), 2);
}

TEST_F(StoreDir, ACommitBlockedByAnotherProcessFailsAndIsRetried) {
    auto store = Store::open(dir_);
    RawDb other(file());
    // Takes the write lock without changing anything. Readers may go on, but the store's commit
    // can't start writing until the COMMIT below.
    other.exec("BEGIN IMMEDIATE");
    store->setString("NombrePiloto", "Ana");
    eng::log::startCapture();
    EXPECT_FALSE(store->commit());
    EXPECT_EQ(eng::log::stopCapture().size(), 1u);
    other.exec("COMMIT");
    eng::log::startCapture();
    EXPECT_TRUE(store->commit());
    eng::log::stopCapture();
    EXPECT_EQ(other.count(), 1);
}

// --- Killed processes -------------------------------------------------------------

// Runs `body` in a child process that must end by being killed.
template <class Body>
void runAndKill(Body body) {
    // The child is a copy of the test program, so it must never return from here: it would go on
    // to run the remaining tests itself. Bodies leave by a signal or by _exit, which skips
    // destructors and exit handlers.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        body();
        ::_exit(3);  // body should not return
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // If the child exited instead, its code tells where: 3 for a body that returned, 4 for a
    // commit that failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(StoreDir, AKilledProcessLosesOnlyItsUncommittedFrame) {
    runAndKill([&] {
        // Opened inside the child, because an SQLite connection must not be carried across a fork.
        auto store = Store::open(dir_);
        store->setInt("Money", 1000);
        store->setString("NombrePiloto", "Ana");
        if (!store->commit()) ::_exit(4);
        // SIGKILL can't be caught, so the store's destructor doesn't run and these two writes are
        // not committed on closing.
        store->setInt("Money", 0);  // the frame in progress when the process dies
        store->setInt("CampeonatosGanados", 1);
        ::raise(SIGKILL);
    });
    eng::log::startCapture();
    auto store = Store::open(dir_);
    // The child leaves its log and shared-memory files behind; recovering from them is normal and
    // must not be reported.
    EXPECT_TRUE(eng::log::stopCapture().empty());
    EXPECT_EQ(store->getInt("Money", -1), 1000);
    EXPECT_EQ(store->getString("NombrePiloto", ""), "Ana");
    EXPECT_FALSE(store->hasKey("CampeonatosGanados"));
    EXPECT_TRUE(brokenFiles().empty());
}

TEST_F(StoreDir, AProcessKilledWhileCommittingLeavesOneWholeFrame) {
    // Tells the parent when the first frame is committed, so that the kill can't come before there
    // is anything to find.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        auto store = Store::open(dir_);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // parent gone
        for (int frame = 1; std::chrono::steady_clock::now() < giveUp; ++frame) {
            // All 216 keys get the number of the frame, so a frame saved in part would show as two
            // different numbers.
            for (int k = 0; k < 216; ++k) store->setInt("Puntos_" + std::to_string(k), frame);
            if (!store->commit()) ::_exit(4);
            if (frame == 1 && ::write(pipeFds[1], "x", 1) != 1) ::_exit(5);
        }
        ::_exit(6);
    }
    ::close(pipeFds[1]);
    char c = 0;
    // The parent has closed its own writing end, so if the child dies early this read returns 0
    // instead of blocking for ever.
    bool started = ::read(pipeFds[0], &c, 1) == 1;  // the first frame is committed
    ::close(pipeFds[0]);
    // Lets the child commit more frames, so that the kill lands at an arbitrary point of its loop,
    // possibly inside a commit.
    if (started) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting comes before the checks on how the child ended, so it is reaped even if they fail,
    // and its file locks are gone before the store is opened.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(started) << "child exited with " << WEXITSTATUS(status);
    ASSERT_TRUE(WIFSIGNALED(status));

    eng::log::startCapture();
    auto store = Store::open(dir_);
    EXPECT_TRUE(eng::log::stopCapture().empty());
    auto all = store->entries();
    ASSERT_EQ(all.size(), 216u);
    // Which frame survived depends on timing; what counts is that all keys agree on it. It can't
    // be earlier than 1, the frame announced through the pipe.
    for (const auto& e : all) EXPECT_EQ(e.i, all[0].i) << e.key;
    EXPECT_GE(all[0].i, 1);
}

// --- A file that is not the store --------------------------------------------------

// Writes a SQLite file at `path` with the given SQL (no WAL, so it is one file).
void makeDb(const fs::path& path, const std::string& sql) {
    fs::create_directories(path.parent_path());
    // Closed on return, so the callers can read the finished file or open it themselves.
    RawDb db(path);
    db.exec(sql);
}

TEST_F(StoreDir, AFileThatIsNotTheStoreIsMovedAsideAndAnEmptyStoreStarts) {
    // A real store, cut short.
    fs::path whole = dir_ / "whole" / "store.db";
    {
        auto store = Store::open(whole.parent_path());
        for (int i = 0; i < 2000; ++i) store->setString("k" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(store->commit());
    }
    // Read only after the block above has closed the store: closing the last connection moves the
    // write-ahead log into the main file, which until then may lack the rows.
    std::string wholeBytes = readFile(whole);
    // Makes sure that half of the file is still more than 4096 bytes, so the truncated case keeps
    // the database header and isn't merely a second kind of garbage.
    ASSERT_GT(wholeBytes.size(), 8192u);
    fs::path otherSchema = dir_ / "other.db";
    makeDb(otherSchema, "CREATE TABLE prefs (name TEXT, v INTEGER)");
    fs::path badRow = dir_ / "badrow.db";
    // The value column has no declared type, so SQLite accepts a text in a row marked 'int'. The
    // tables and columns look right; only reading the rows can show the mismatch.
    makeDb(badRow, "CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT, value);"
                   "INSERT INTO store VALUES ('Money', 'int', 'lots')");
    fs::path wrongColumns = dir_ / "columns.db";
    makeDb(wrongColumns, "CREATE TABLE store (key TEXT, value)");

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", "this is not a database\n" + std::string(5000, '\x7f')},
        {"truncated store", wholeBytes.substr(0, wholeBytes.size() / 2)},
        {"other tables", readFile(otherSchema)},
        {"row of the wrong type", readFile(badRow)},
        {"store table of other columns", readFile(wrongColumns)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the files of the one before, so exactly one moved-aside file is
        // expected.
        fs::remove_all(dir_ / "data");
        fs::path data = dir_ / "data";
        writeFile(data / "store.db", c.bytes);

        eng::log::startCapture();
        auto store = Store::open(data);
        auto lines = eng::log::stopCapture();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("warning: ", 0), 0u) << lines[0];

        std::vector<fs::path> broken = brokenFiles(data);
        ASSERT_EQ(broken.size(), 1u);
        // "store.db.broken-" is 16 characters long. The rest is 8 digits of date, a dash at index
        // 8 and 6 digits of time, 15 in all.
        std::string suffix = broken[0].filename().string().substr(16);  // YYYYMMDD-HHMMSS
        EXPECT_EQ(suffix.size(), 15u) << suffix;
        EXPECT_EQ(suffix[8], '-');
        // Compared inside EXPECT_TRUE so that a failure doesn't print thousands of raw bytes.
        EXPECT_TRUE(readFile(broken[0]) == c.bytes);  // kept as it was

        EXPECT_TRUE(store->entries().empty());
        store->setInt("Money", 5);
        ASSERT_TRUE(store->commit());
        store.reset();
        eng::log::startCapture();
        // The new file must itself be accepted as a store, or each start would move another one
        // aside.
        EXPECT_EQ(Store::open(data)->getInt("Money", 0), 5);
        EXPECT_TRUE(eng::log::stopCapture().empty());
    }
}

TEST_F(StoreDir, AStoreLockedByAnotherProcessIsLeftInPlace) {
    // A store file in rollback-journal mode, held exclusively by another writer.
    makeDb(file(), "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                   "INSERT INTO store VALUES ('Money', 'int', 700)");
    RawDb other(file());
    // In this mode an exclusive transaction shuts out readers too, so the store can't look at the
    // contents at all. That must count as an error in opening and not as a broken file, or the
    // other process would lose its data.
    other.exec("BEGIN EXCLUSIVE; UPDATE store SET value = 800");

    eng::log::startCapture();
    auto store = Store::open(dir_);
    auto lines = eng::log::stopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u) << lines[0];
    EXPECT_TRUE(brokenFiles().empty());
    store->setInt("Money", 1);  // works, in memory only
    EXPECT_EQ(store->getInt("Money", 0), 1);

    // Commits while the store is still open, which works only if the store keeps no lock on the
    // file it couldn't use.
    other.exec("COMMIT");
    store.reset();
    // 800 is what the other process wrote. The 1 set above was dropped with the in-memory store
    // and did not overwrite it on closing.
    EXPECT_EQ(Store::open(dir_)->getInt("Money", 0), 800);
}

TEST_F(StoreDir, ASecondBreakInTheSameSecondKeepsBothFiles) {
    eng::log::startCapture();
    writeFile(file(), "first garbage");
    Store::open(dir_).reset();
    // The first opening has put a new, empty store here, which makes way for the second piece of
    // garbage.
    fs::remove(file());
    writeFile(file(), "second garbage");
    Store::open(dir_).reset();
    eng::log::stopCapture();
    std::vector<std::string> kept;
    // The time in the name goes down to seconds only, so two breaks within one second need
    // different names; otherwise the second file would replace the first.
    for (const auto& p : brokenFiles()) kept.push_back(readFile(p));
    // Folder listings come in no fixed order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// --- The dump ------------------------------------------------------------------------

TEST(StoreDump, OneEscapedLinePerEntrySortedByKey) {
    auto store = Store::inMemory();
    // Tabs separate the three fields and a newline ends the entry, so both are escaped in keys and
    // values, and so is the backslash, to keep the escapes unambiguous.
    store->setString("name", "tab\tline\nslash\\ end");
    store->setString("key\twith\ntab\\", "v");
    store->setInt("b_int", INT32_MIN);
    store->setFloat("c_tenth", 0.1f);
    store->setFloat("d_negzero", -0.0f);
    store->setFloat("e_inf", fromBits(0xff800000));
    store->setFloat("f_denormal", fromBits(0x00000001));
    store->setFloat("g_nan", fromBits(0x7fc00000));
    store->setFloat("h_nan_payload", fromBits(0xffc00005));
    store->setFloat("i_whole", 50.0f);
    store->setString("empty", "");
    // Floats are written as briefly as they can be while still reading back exactly: 0.1 and 1e-45
    // are enough. A NaN other than the plain one shows its sign and its low 23 bits, so 0xffc00005
    // becomes -nan(0x400005). "empty" follows "e_inf" because '_' (0x5f) sorts before 'm' (0x6d).
    EXPECT_EQ(eng::dumpStore(*store),
              "b_int\tint\t-2147483648\n"
              "c_tenth\tfloat\t0.1\n"
              "d_negzero\tfloat\t-0\n"
              "e_inf\tfloat\t-inf\n"
              "empty\tstring\t\n"
              "f_denormal\tfloat\t1e-45\n"
              "g_nan\tfloat\tnan\n"
              "h_nan_payload\tfloat\t-nan(0x400005)\n"
              "i_whole\tfloat\t50\n"
              "key\\twith\\ntab\\\\\tstring\tv\n"
              "name\tstring\ttab\\tline\\nslash\\\\ end\n");
    EXPECT_EQ(eng::dumpStore(*Store::inMemory()), "");
}

TEST(StoreDump, FloatsReadBackBitForBit) {
    std::vector<std::uint32_t> patterns(std::begin(kFloatPatterns), std::end(kFloatPatterns));
    // A fixed seed gives the same patterns in each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    for (int i = 0; i < 100000; ++i) patterns.push_back(rng());
    for (std::uint32_t p : patterns) {
        float f = fromBits(p);
        // Bit 0x400000 marks a quiet NaN. 0x7f800001 lacks it and is skipped, while infinity lacks
        // it too but is no NaN and is tested.
        bool signalling = std::isnan(f) && !(p & 0x400000u);
        if (signalling) continue;  // strtof hands back only quiet NaNs
        std::string text = eng::formatStoreFloat(f);
        char* end = nullptr;
        float back = std::strtof(text.c_str(), &end);
        // The whole text must be consumed; otherwise strtof could have stopped early at a value
        // that happens to match.
        ASSERT_EQ(*end, '\0') << text;
        ASSERT_EQ(bits(back), p) << std::hex << p << " written as " << text;
    }
}

}  // namespace
