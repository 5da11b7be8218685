// The game's start on a data folder it can't have: exit status 2 and a clear
// line on stderr, with the saved career untouched. Runs the built game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// Starts the built game through a shell, once for each unusable data folder, and compares its exit
// status and stderr with what that case expects. The test process claims one folder itself and
// holds the claim in a local variable while the children run, so the last case meets a real
// conflict between two processes. A status of -1 means that the shell could not be started or the
// child did not exit normally, which can't be mistaken for the expected 2.
struct GameRun {
    int status = -1;
    std::string stderrText;
};

GameRun runGame(const std::string& arguments) {
    GameRun r;
    // The order of the redirections matters: stderr is joined to the pipe first and only then is
    // stdout dropped, so the pipe carries stderr alone.
    FILE* p = ::popen(("./monoplaza --headless --frames 2 " + arguments + " 2>&1 >/dev/null").c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.stderrText += buf;
    int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(DataFolderCommandLine, AFolderTheGameCantHaveEndsTheStartWithStatus2) {
    if (!fs::exists("monoplaza")) GTEST_SKIP() << "the game is not built in " << fs::current_path();
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("monoplaza-cli-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "held");
    std::ofstream(root / "a-file") << "x";
    auto held = eng::platform::DataFolder::claim(root / "held");  // another game is running on it
    ASSERT_EQ(held.state(), eng::platform::DataFolder::State::Ready);

    struct Case {
        std::string arguments;
        const char* says;
    };
    const Case cases[] = {
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--data-dir " + (root / "a-file").string(), "is not a folder"},
        {"--data-dir " + (root / "a-file" / "sub").string(), "can't create the data folder"},
        {"--data-dir " + (root / "held").string(), "is already using the data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        GameRun r = runGame(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.stderrText.find(c.says), std::string::npos) << r.stderrText;
    }
    EXPECT_FALSE(fs::exists(root / "held" / "store.db"));  // the refused game touched nothing
    EXPECT_FALSE(fs::exists(root / "held" / "monoplaza.log"));
    fs::remove_all(root);
}

}  // namespace
