// A saved career under real faults: whatever stops the store from using its
// file, the file stays byte for byte where it was, the session runs in memory
// and says so, and the next normal start finds every key.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "StoreFaultVfs.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace fs = std::filesystem;
using eng::Store;
using storetest::FaultVfs;

namespace {

constexpr uid_t kNobody = 65534;  // the unprivileged user a root test run becomes

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string noticeNames(const std::vector<Store::Notice>& notices) {
    std::string out;
    for (Store::Notice n : notices) {
        if (!out.empty()) out += ",";
        switch (n) {
            case Store::Notice::NotOpened: out += "NotOpened"; break;
            case Store::Notice::MovedAside: out += "MovedAside"; break;
            case Store::Notice::SaveFailing: out += "SaveFailing"; break;
            case Store::Notice::SavedAgain: out += "SavedAgain"; break;
        }
    }
    return out;
}

// What a store opened on the folder shows: its notices and how many keys it
// found, and whether it still takes writes (in memory when the file is out of
// reach).
std::string openAndDescribe(const fs::path& dir) {
    eng::log::startCapture();
    auto store = Store::open(dir);
    eng::log::stopCapture();
    std::string out = "notices=" + noticeNames(store->takeNotices()) + " keys=" + std::to_string(store->entries().size());
    store->setInt("EnEstaSesion", 1);
    store->commit();
    out += store->getInt("EnEstaSesion", 0) == 1 ? " writes" : " no-writes";
    return out;
}

// Runs `inChild` and then openAndDescribe in a child process (so a lowered
// descriptor limit or a dropped privilege ends with it) and returns what the
// child saw, or "skip: why" when the child could not set the fault up.
std::string describeInChild(const fs::path& dir, const std::function<std::string()>& inChild) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string skip = inChild();
        std::string out = skip.empty() ? openAndDescribe(dir) : "skip: " + skip;
        ssize_t n = ::write(fds[1], out.data(), out.size());
        ::_exit(n == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " (child failed)";
    return out;
}

// Leaves only `extra` more descriptors to open.
std::string limitDescriptors(int extra) {
    int lowest = ::dup(0);
    if (lowest < 0) return "no descriptor to probe with";
    ::close(lowest);
    rlimit rl{};
    ::getrlimit(RLIMIT_NOFILE, &rl);
    rl.rlim_cur = static_cast<rlim_t>(lowest + extra);
    if (::setrlimit(RLIMIT_NOFILE, &rl) != 0) return "setrlimit refused";
    return {};
}

// Permissions bind root only after it gives up its privileges.
std::string asUnprivilegedUser() {
    if (::geteuid() != 0) return {};
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return "running as root and can't become an unprivileged user";
    return {};
}

class StoreFailures : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("monoplaza-faults-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::permissions(root_, fs::perms::all);  // an unprivileged child may look in
    }
    void TearDown() override {
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(root_, ec)) fs::permissions(e.path(), fs::perms::all, ec);
        fs::remove_all(root_, ec);
    }

    // A folder with a career of known keys, closed as the game leaves it.
    fs::path makeCareer(const std::string& name) {
        fs::path dir = root_ / name;
        auto store = Store::open(dir);
        for (int i = 0; i < 40; ++i) store->setInt("PuntosPiloto" + std::to_string(i), i * 7);
        store->setString("NombrePiloto", "Ana");
        store->setFloat("Dinero", 125000.5f);
        EXPECT_TRUE(store->commit());
        return dir;
    }

    // After a fault: the file as it was, nothing moved aside, and a normal open
    // finds every key with nothing to tell.
    void expectCareerWhole(const fs::path& dir, const std::string& bytesBefore) {
        EXPECT_TRUE(readFile(dir / "store.db") == bytesBefore) << "the file changed";
        for (auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".broken-"), std::string::npos) << e.path();
        eng::log::startCapture();
        auto store = Store::open(dir);
        eng::log::stopCapture();
        EXPECT_EQ(noticeNames(store->takeNotices()), "");
        EXPECT_EQ(store->entries().size(), 42u);
        EXPECT_EQ(store->getInt("PuntosPiloto39", 0), 273);
        EXPECT_EQ(store->getString("NombrePiloto", ""), "Ana");
        EXPECT_FALSE(store->hasKey("EnEstaSesion"));
    }

    fs::path root_;
};

constexpr const char* kSessionInMemory = "notices=NotOpened keys=0 writes";

TEST_F(StoreFailures, AFileThatCantBeUsedStaysWholeAndTheSessionRunsInMemory) {
    using storetest::Faults;
    struct Case {
        const char* name;
        // In the parent before the open, undone after it (the setup's own files go).
        std::function<void(const fs::path& dir)> before;
        std::function<void(const fs::path& dir)> after;
        // In the child before the open: empty, or why the row can't run here.
        std::function<std::string()> inChild;
    };
    auto none = [](const fs::path&) {};
    auto withFaults = [](Faults f) {
        return [f] {
            static FaultVfs* vfs = nullptr;  // lives until the child ends
            vfs = new FaultVfs;
            FaultVfs::faults = f;
            return std::string();
        };
    };
    const Case cases[] = {
        {"full disk: no room to grow the shared-memory index", none, none,
         withFaults({.shmMap = SQLITE_IOERR_SHMSIZE})},
        {"full disk: the write-ahead log can't be made", none, none, withFaults({.openWal = SQLITE_FULL})},
        {"I/O error reading the file", none, none, withFaults({.read = SQLITE_IOERR_READ})},
        {"the file can't be opened", none, none, withFaults({.openMain = SQLITE_CANTOPEN})},
        {"out of memory", none, none, withFaults({.shmMap = SQLITE_NOMEM})},
        {"held by another process", none, none, withFaults({.lock = SQLITE_BUSY})},
        {"a folder named store.db-wal beside it", [](const fs::path& d) { fs::create_directory(d / "store.db-wal"); },
         [](const fs::path& d) { fs::remove(d / "store.db-wal"); }, [] { return std::string(); }},
        {"a folder named store.db-shm beside it", [](const fs::path& d) { fs::create_directory(d / "store.db-shm"); },
         [](const fs::path& d) { fs::remove(d / "store.db-shm"); }, [] { return std::string(); }},
        {"no descriptor left", none, none, [] { return limitDescriptors(0); }},
        {"one descriptor left", none, none, [] { return limitDescriptors(1); }},
        {"two descriptors left", none, none, [] { return limitDescriptors(2); }},
        {"a file the player can't read (mode 000)",
         [](const fs::path& d) {
             fs::permissions(d, fs::perms::all);
             fs::permissions(d / "store.db", fs::perms::none);
         },
         [](const fs::path& d) { fs::permissions(d / "store.db", fs::perms::owner_read | fs::perms::owner_write); },
         asUnprivilegedUser},
        {"a read-only data folder",
         [](const fs::path& d) {
             fs::permissions(d / "store.db", fs::perms::all);
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
         },
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }, asUnprivilegedUser},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = makeCareer("career" + std::to_string(n++));
        const std::string bytes = readFile(dir / "store.db");
        ASSERT_GT(bytes.size(), 0u);
        c.before(dir);
        std::string seen = describeInChild(dir, c.inChild);
        c.after(dir);
        if (seen.rfind("skip: ", 0) == 0) {
            std::printf("[ SKIPPED  ] row \"%s\": %s\n", c.name, seen.c_str() + 6);
            continue;
        }
        EXPECT_EQ(seen, kSessionInMemory);
        expectCareerWhole(dir, bytes);
    }
}

TEST_F(StoreFailures, AFailedCommitWaitsTellsOnceAndLandsWhenSpaceReturns) {
    fs::path dir = makeCareer("career");
    FaultVfs vfs;
    auto store = Store::open(dir);
    EXPECT_EQ(noticeNames(store->takeNotices()), "");
    store->setInt("PuntosPiloto0", 25);
    store->setString("NombrePiloto", "Bea");
    store->setInt("CarrerasDisputadas", 12);

    FaultVfs::faults.write = SQLITE_FULL;
    eng::log::startCapture();
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store->commit());
    eng::log::stopCapture();
    EXPECT_EQ(noticeNames(store->takeNotices()), "SaveFailing");  // once for the whole run of failures
    EXPECT_EQ(store->getString("NombrePiloto", ""), "Bea");      // the game goes on with its writes
    {
        eng::log::startCapture();
        auto other = Store::open(dir);  // what is on disk meanwhile: the career before
        eng::log::stopCapture();
        EXPECT_EQ(other->getString("NombrePiloto", ""), "Ana");
        EXPECT_FALSE(other->hasKey("CarrerasDisputadas"));
    }

    FaultVfs::faults = {};
    eng::log::startCapture();
    EXPECT_TRUE(store->commit());
    eng::log::stopCapture();
    EXPECT_EQ(noticeNames(store->takeNotices()), "SavedAgain");
    store.reset();
    auto reopened = Store::open(dir);
    EXPECT_EQ(reopened->entries().size(), 43u);
    EXPECT_EQ(reopened->getInt("PuntosPiloto0", 0), 25);
    EXPECT_EQ(reopened->getString("NombrePiloto", ""), "Bea");
    EXPECT_EQ(reopened->getInt("CarrerasDisputadas", 0), 12);
    EXPECT_EQ(reopened->getInt("PuntosPiloto39", 0), 273);
}

TEST_F(StoreFailures, AFileThatIsNotAStoreIsSetAsideAndThePlayerIsTold) {
    fs::path dir = root_ / "garbage";
    fs::create_directories(dir);
    std::ofstream(dir / "store.db", std::ios::binary) << std::string(5000, '\x7f');
    EXPECT_EQ(openAndDescribe(dir), "notices=MovedAside keys=0 writes");
}

}  // namespace
