// One game per data folder, and a folder that can't be used said plainly.
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace fs = std::filesystem;
using eng::platform::DataFolder;

namespace {

// Claims data folders in several conditions and checks the state and message that come back,
// working in a temporary folder made afresh for each test. Cases that need another user or another
// running game use forked child processes, which report their result only through their exit code.
// The two-game test also uses a pair of pipes to fix the order: the first game claims the folder,
// the others are refused, and only then does the first one play its races.
class DataFolderTest : public ::testing::Test {
protected:
    // The process id keeps parallel test runs apart and the counter keeps the tests of one run
    // apart. Clearing the path first removes what an earlier process with the same id may have
    // left.
    void SetUp() override {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("monoplaza-folder-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_);
        std::ofstream(root_ / "a-file") << "not a folder";
    }
    // The error_code overloads don't throw, so tests that never made "read-only" pass through here
    // as well.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root_ / "read-only", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(DataFolderTest, WhatEachFolderGivesAndHowItIsSaid) {
    struct Case {
        fs::path dir;
        DataFolder::State state;
        const char* says;  // part of the message
    };
    const Case cases[] = {
        {"", DataFolder::State::Unusable, "no data folder"},
        {root_ / "a-file", DataFolder::State::Unusable, "is not a folder"},
        {root_ / "a-file" / "inside", DataFolder::State::Unusable, "can't create the data folder"},
        {root_ / "new" / "nested", DataFolder::State::Ready, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir.string());
        DataFolder folder = DataFolder::claim(c.dir);
        EXPECT_EQ(folder.state(), c.state);
        EXPECT_NE(folder.message().find(c.says), std::string::npos) << folder.message();
        if (c.state == DataFolder::State::Ready) EXPECT_TRUE(fs::is_directory(c.dir));
    }
}

TEST_F(DataFolderTest, AReadOnlyFolderRunsTheSessionInMemory) {
    const fs::path dir = root_ / "read-only";
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    // Root writes anywhere: look as an unprivileged user would.
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
        DataFolder folder = DataFolder::claim(dir);
        ::_exit(folder.state() == DataFolder::State::Unavailable && !folder.message().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "running as root and can't become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A game in a child process: it claims the folder and, when it may, plays
// `races` races that each add one to the career's race counter. Exits 2 when
// the folder is taken, as the game does.
pid_t startGame(const fs::path& dir, int races, int startedFd, int goOnFd) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    DataFolder folder = DataFolder::claim(dir);
    if (folder.state() != DataFolder::State::Ready) ::_exit(folder.state() == DataFolder::State::InUse ? 2 : 1);
    char c = 'x';
    if (startedFd >= 0 && ::write(startedFd, &c, 1) != 1) ::_exit(4);
    if (goOnFd >= 0 && ::read(goOnFd, &c, 1) != 1) ::_exit(5);
    eng::log::startCapture();
    auto store = eng::Store::open(dir);
    for (int i = 0; i < races; ++i) {
        store->setInt("CarrerasDisputadas", store->getInt("CarrerasDisputadas", 0) + 1);
        if (!store->commit()) ::_exit(6);
    }
    ::_exit(0);
}

int exitCode(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(DataFolderTest, ASecondGameOnTheSameFolderIsRefusedAndTheFirstCountsEveryRace) {
    const fs::path dir = root_ / "career";
    int started[2], goOn[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    pid_t first = startGame(dir, 12, started[1], goOn[0]);
    char c = 0;
    ASSERT_EQ(::read(started[0], &c, 1), 1);  // the first game holds the folder

    EXPECT_EQ(exitCode(startGame(dir, 12, -1, -1)), 2);
    DataFolder here = DataFolder::claim(dir);
    EXPECT_EQ(here.state(), DataFolder::State::InUse);
    EXPECT_NE(here.message().find("process " + std::to_string(first)), std::string::npos) << here.message();

    ASSERT_EQ(::write(goOn[1], &c, 1), 1);
    EXPECT_EQ(exitCode(first), 0);
    for (int fd : {started[0], started[1], goOn[0], goOn[1]}) ::close(fd);

    eng::log::startCapture();
    EXPECT_EQ(eng::Store::open(dir)->getInt("CarrerasDisputadas", 0), 12);
    eng::log::stopCapture();
    EXPECT_EQ(DataFolder::claim(dir).state(), DataFolder::State::Ready);  // let go when the game ended
}

}  // namespace
