// The store's notices reach the screen: over any scene, in the texts the game
// gives, each once, for a while.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>

#include "StoreFaultVfs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/store/Store.h"

namespace fs = std::filesystem;
using eng::Store;

namespace {

std::string textOf(Store::Notice n) {
    switch (n) {
        case Store::Notice::NotOpened: return "not opened";
        case Store::Notice::MovedAside: return "moved aside";
        case Store::Notice::SaveFailing: return "save failing";
        case Store::Notice::SavedAgain: return "saved again";
    }
    return "?";
}

// Keeps what each frame's GUI pass drew, as a window would draw it.
class GuiCapture : public eng::FrameBackend {
public:
    // The pass has to run before the list is read. Assigning replaces the previous frame's list,
    // so a notice that has gone is no longer found.
    void drawFrame(eng::Scene&, const std::function<void()>& gui) override {
        gui();
        (*last) = eng::Gui::drawList();
    }
    // Shared because the engine takes ownership of the backend, while the test goes on reading the
    // list.
    std::shared_ptr<std::vector<eng::GuiDrawCommand>> last = std::make_shared<std::vector<eng::GuiDrawCommand>>();
};

std::shared_ptr<std::vector<eng::GuiDrawCommand>> captureGui(eng::Engine& engine) {
    auto backend = std::make_unique<GuiCapture>();
    auto last = backend->last;
    engine.setBackend(std::move(backend));
    return last;
}

bool drawn(const std::vector<eng::GuiDrawCommand>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const eng::GuiDrawCommand& c) { return c.text == text; });
}

eng::EngineConfig config() {
    eng::EngineConfig c;
    c.seed = 1;
    return c;
}

TEST(StoreNotices, ACareerThatCantBeUsedIsShownOverTheSceneForAWhile) {
    eng::EngineConfig c = config();
    c.storeUnavailable = "the data folder can't be written";
    eng::log::startCapture();
    eng::Engine engine(c);
    eng::log::stopCapture();
    // Set after the constructor has been given the unavailable store, so the notice must still get
    // its text at the first frame.
    engine.setStoreNoticeText(textOf);
    auto gui = captureGui(engine);
    engine.registerScene("Menu", [](eng::Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("Menu"));

    engine.frame(0.1f);
    EXPECT_EQ(engine.notices().shown(), std::vector<std::string>{"not opened"});
    EXPECT_TRUE(drawn(*gui, "not opened"));
    engine.time().scale = 0;  // a paused game does not hold it
    for (int i = 0; i < 140; ++i) engine.frame(0.1f);
    EXPECT_TRUE(drawn(*gui, "not opened"));  // 14.1 s: still there
    // Ten more frames bring the total to 15.1 s, so the notice has to end between 14.1 s and 15.1
    // s. Game time has stood still since the first frame, so only the frame's own step can have
    // counted it down.
    for (int i = 0; i < 10; ++i) engine.frame(0.1f);
    EXPECT_TRUE(engine.notices().shown().empty());
    EXPECT_FALSE(drawn(*gui, "not opened"));
}

TEST(StoreNotices, AFailingSaveIsToldOnceAndItsEndReplacesIt) {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / ("monoplaza-notice-" + std::to_string(counter++));
    // The counter restarts with the process, so a folder left by an earlier run could have the
    // same name.
    fs::remove_all(dir);
    {
        // Declared before the engine so that it is destroyed after it: the engine's store closes
        // its file while this layer is still registered.
        storetest::FaultVfs vfs;
        eng::Engine engine(config());
        engine.setStore(Store::open(dir));
        engine.setStoreNoticeText(textOf);
        engine.registerScene("Race", [](eng::Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("Race"));

        // Set only once the store is open, so that opening succeeds and it is the saving that
        // fails.
        storetest::FaultVfs::faults.write = SQLITE_FULL;
        eng::log::startCapture();
        for (int i = 0; i < 30; ++i) {
            // A new value before each frame gives each of them something to save and so a chance
            // to fail.
            engine.store().setInt("Vueltas", i);
            engine.frame(0.5f);
        }
        eng::log::stopCapture();
        EXPECT_EQ(engine.notices().shown(), std::vector<std::string>{"save failing"});  // 15 s of failing saves
        // Another 15 s with the fault still set and the last values unsaved. The first notice runs
        // out in this time, and a repeated one would still be showing at the end.
        for (int i = 0; i < 30; ++i) engine.frame(0.5f);
        EXPECT_TRUE(engine.notices().shown().empty());  // told once, not again for every failure

        // No value is set after this, so the save that now succeeds must be a retry of what was
        // left pending.
        storetest::FaultVfs::faults = {};
        eng::log::startCapture();
        engine.frame(0.5f);
        engine.frame(0.5f);
        eng::log::stopCapture();
        EXPECT_EQ(engine.notices().shown(), std::vector<std::string>{"saved again"});
        // Read through a second store while the engine's is still open, so 29, the last value of
        // the loop, must have come from the file and not from pending writes.
        EXPECT_EQ(Store::open(dir)->getInt("Vueltas", -1), 29);
    }
    fs::remove_all(dir);
}

}  // namespace
