// Platform services: web links, crash records of earlier runs and the
// rewarded-video stand-in, which all work without a window.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Platform.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/WindowBackend.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Checks which links may be opened, how crash records are written, listed and removed, and which
// events a rewarded video sends. The crash tests work on real files in a temporary folder of their
// own, and one forks a child that dies by a signal so that its parent can read the record. The
// video tests drive an Engine frame by frame on a headless backend and compare the events gathered
// with the expected sequence, as requests are answered in later frames and not inside the call.
struct UrlCase {
    const char* url;
    bool openable;
};

TEST(WindowPlatformTest, OnlyWebLinksAreOpened) {
    // A web scheme alone is not enough: a missing host, a space or a line break inside still
    // refuses the link, and leading blanks are not trimmed away.
    const UrlCase cases[] = {
        {"https://example.org/more-games", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
        {"  https://example.org", false},
    };
    for (const UrlCase& c : cases) EXPECT_EQ(platform::isOpenableURL(c.url), c.openable) << c.url;
    // Only a refused link is passed to openURL, so running the test starts no browser.
    EXPECT_FALSE(platform::openURL("file:///etc/passwd"));
}

class CrashReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test runs going on side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("monoplaza-crash-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an earlier run may still be there.
        fs::remove_all(dir);
        fs::create_directories(platform::crashFolder(dir));
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything lists it.
        std::ofstream(platform::crashFolder(dir) / name) << text;
    }
    fs::path dir;
};

TEST_F(CrashReportTest, RecordsAreListedOldestFirstAndRemovedOneByOne) {
    // The newer record is written first, so the expected order can't come from the order of
    // creation. The first number in the name is the time in seconds since 1970: 1600000000 reads
    // as 2020-09-13 12:26:40.
    write("crash-1700000000-42.txt", "SIGSEGV (invalid memory access)\nframe\n");
    write("crash-1600000000-7.txt", "SIGABRT (abort)\n");
    write("notes.txt", "not a record");
    auto reports = platform::crashReports(dir);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].time, "2020-09-13 12:26:40");
    EXPECT_EQ(reports[0].text, "SIGABRT (abort)\n");
    EXPECT_EQ(reports[1].time, "2023-11-14 22:13:20");
    EXPECT_TRUE(platform::removeCrashReport(reports[0]));
    // The list is a snapshot, so it has to be read again to show the removal.
    reports = platform::crashReports(dir);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("SIGSEGV"), std::string::npos);
    // Only the engine's own records can be removed.
    platform::CrashReport other{"", "", platform::crashFolder(dir) / "notes.txt"};
    EXPECT_FALSE(platform::removeCrashReport(other));
    platform::CrashReport outside{"", "", dir / "crash-1-1.txt"};
    // The file must exist, or the refusal could simply mean that there was nothing to remove.
    std::ofstream(outside.file) << "x";
    EXPECT_FALSE(platform::removeCrashReport(outside));
    EXPECT_TRUE(fs::exists(outside.file));
    EXPECT_TRUE(platform::crashReports(fs::path()).empty());
}

TEST_F(CrashReportTest, AFatalSignalLeavesARecordForTheNextRun) {
    // The signal ends the process that raises it, so a child takes it and the test runner lives
    // on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::installCrashHandler(dir);
        std::raise(SIGFPE);
        // Unlike a return, this would keep the child from running on through the remaining tests
        // as a second runner.
        _exit(0);  // not reached
    }
    int status = 0;
    // Waiting for the child's end also makes sure its record is finished before the folder is
    // read.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));  // the process still ends by the signal
    const auto reports = platform::crashReports(dir);
    ASSERT_EQ(reports.size(), 1u);
    // A match at position 0 means that the text starts with the signal's name.
    EXPECT_EQ(reports[0].text.rfind("SIGFPE", 0), 0u);
    // The length of a time such as "2020-09-13 12:26:40".
    EXPECT_EQ(reports[0].time.size(), 19u);
}

// Records the events of the rewarded-video service in the order they come.
class RewardedVideoTest : public ::testing::Test {
protected:
    RewardedVideoTest() {
        engine.setBackend(createHeadlessBackend());
        engine.registerScene("s", [](Scene&) {});
        engine.loadSceneNow("s");
        // The event is captured by value, since the loop variable is gone by the time a handler
        // runs.
        for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::Started,
                          AdEvent::Rewarded, AdEvent::Closed, AdEvent::LeftApplication})
            ads().subscribe(e, [this, e](const AdEventArgs&) { seen.push_back(e); });
    }
    RewardedVideo& ads() { return RewardedVideo::instance(); }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    Engine engine;
    std::vector<AdEvent> seen;
};

TEST_F(RewardedVideoTest, LoadArrivesInTheNextFrameAndAWatchedVideoRewards) {
    ads().loadAd({}, "unit");
    EXPECT_FALSE(ads().isLoaded());
    EXPECT_TRUE(seen.empty());  // never inside the call
    frames(1);
    EXPECT_TRUE(ads().isLoaded());
    EXPECT_EQ(seen, (std::vector<AdEvent>{AdEvent::Loaded}));
    seen.clear();
    ads().show();
    EXPECT_TRUE(ads().showing());
    EXPECT_FALSE(ads().isLoaded());
    frames(1);
    EXPECT_EQ(seen, (std::vector<AdEvent>{AdEvent::Opening, AdEvent::Started}));
    frames(45);  // 4.5 s: still counting down
    EXPECT_EQ(seen.size(), 2u);
    // About 5 s in all, less 4.5; the tolerance leaves room for one 0.1 s frame more or less.
    EXPECT_NEAR(ads().secondsLeft(), 0.5f, 0.11f);
    frames(7);
    EXPECT_EQ(seen, (std::vector<AdEvent>{AdEvent::Opening, AdEvent::Started, AdEvent::Rewarded, AdEvent::Closed}));
    EXPECT_FALSE(ads().showing());
}

TEST_F(RewardedVideoTest, ClosingEarlyGivesNoRewardAndShowWithoutVideoDoesNothing) {
    ads().show();
    frames(2);
    EXPECT_TRUE(seen.empty());
    ads().loadAd({}, "unit");
    frames(2);
    ads().show();
    frames(10);
    ads().close();
    // Six more seconds outlast the whole video, so a countdown still running after close() would
    // show up as a reward.
    frames(60);
    EXPECT_EQ(seen, (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opening, AdEvent::Started, AdEvent::Closed}));
}

TEST_F(RewardedVideoTest, FailingRequestsAndRequestsFromAHandler) {
    ads().setFailEveryRequest(true);
    int retries = 0;
    ads().subscribe(AdEvent::FailedToLoad, [&](const AdEventArgs& a) {
        EXPECT_FALSE(a.message.empty());
        // The first request and two retries make three failures; the third asks no more, so the
        // count stops at 3 within the ten frames.
        if (++retries < 3) ads().loadAd({}, "unit");  // asked again at once, answered a frame later
    });
    ads().loadAd({}, "unit");
    frames(10);
    EXPECT_EQ(retries, 3);
    EXPECT_FALSE(ads().isLoaded());
    ads().setFailEveryRequest(false);
    ads().loadAd({}, "unit");
    frames(2);
    EXPECT_TRUE(ads().isLoaded());
}

}  // namespace
