// The frame passes call only the components whose class has something to do in
// them, and the type lookups answer from a per-type list: both must give exactly
// the calls and the answers a walk over every component would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

std::vector<std::string>* g_calls = nullptr;
void call(const std::string& s) {
    if (g_calls) g_calls->push_back(s);
}

// Each class overrides a different set of the per-frame callbacks.
struct LateOnly : Component {
    explicit LateOnly(std::string id) : id(std::move(id)) {}
    void onLateUpdate() override { call(id + ".late"); }
    std::string id;
};
struct GuiOnly : Component {
    explicit GuiOnly(std::string id) : id(std::move(id)) {}
    void onGUI() override { call(id + ".gui"); }
    std::string id;
};
struct Updater : Component {
    explicit Updater(std::string id) : id(std::move(id)) {}
    void onUpdate() override { call(id + ".update"); }
    void onFixedUpdate() override { call(id + ".fixed"); }
    std::string id;
};
// Inherits its parent's callbacks and adds one of its own.
struct LateUpdater : Updater {
    using Updater::Updater;
    void onLateUpdate() override { call(id + ".late"); }
};
// Component is not the first base: its callbacks are reached through an adjusted `this`.
struct Extra {
    virtual ~Extra() = default;
    int padding[3] = {1, 2, 3};
};
struct SecondBase : Extra, Component {
    explicit SecondBase(std::string id) : id(std::move(id)) {}
    void onUpdate() override { call(id + ".update"); }
    std::string id;
};
// Calls up to the base's empty callback from its own.
struct CallsBase : Component {
    void onUpdate() override {
        Component::onUpdate();
        call("base.update");
    }
};

class FramePassTest : public testsupport::EngineTest {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // One frame of 1/50 s: exactly one fixed step.
    void frame() {
        calls.clear();
        engine.frame(0.02f);
    }
    std::vector<std::string> calls;
};

TEST_F(FramePassTest, EachPassCallsItsOverridersInCreationOrder) {
    loadScene("s", [](Scene& s) {
        s.createObject("a").addComponent<LateOnly>("a");
        Object& b = s.createObject("b");
        b.addComponent<Updater>("b");
        b.addComponent<GuiOnly>("b");
        s.createObject("c").addComponent<SecondBase>("c");
        s.createObject("d").addComponent<LateUpdater>("d");
        s.createObject("e").addComponent<CallsBase>();
        s.createObject("f").addComponent<Component>();
    });
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.fixed", "d.fixed", "b.update", "c.update", "d.update",
                                               "base.update", "a.late", "d.late", "b.gui"}));
}

TEST_F(FramePassTest, PassesSkipWhatIsOffAndTakeLateComersFromTheNextFrame) {
    Updater* b = nullptr;
    Object* c = nullptr;
    loadScene("s", [&](Scene& s) {
        s.createObject("a").addComponent<Updater>("a");
        b = &s.createObject("b").addComponent<Updater>("b");
        c = &s.createObject("c");
        c->addComponent<LateOnly>("c");
    });
    frame();
    b->setEnabled(false);
    c->setActive(false);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fixed", "a.update"}));

    // Turned back on: called again, still in creation order.
    b->setEnabled(true);
    c->setActive(true);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fixed", "b.fixed", "a.update", "b.update", "c.late"}));

    // Added during onUpdate: no call before its onStart, which waits for the next frame.
    struct Spawner : Component {
        void onUpdate() override {
            call("spawner.update");
            if (!spawned) spawned = &scene().createObject("late").addComponent<LateUpdater>("new");
        }
        Updater* spawned = nullptr;
    };
    Spawner& sp = scene().createObject("spawner").addComponent<Spawner>();
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fixed", "b.fixed", "a.update", "b.update", "spawner.update",
                                               "c.late"}));
    ASSERT_NE(sp.spawned, nullptr);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fixed", "b.fixed", "new.fixed", "a.update", "b.update",
                                               "spawner.update", "new.update", "c.late", "new.late"}));

    // Destroyed: no further calls from the moment of destruction.
    destroy(b);
    destroy(sp.spawned);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fixed", "a.update", "spawner.update", "c.late"}));
}

TEST_F(FramePassTest, StartWaitsForEnableOrActivationAndStartsAddedComponentsInTheSamePass) {
    struct Starter : Component {
        explicit Starter(std::string id, bool spawn = false) : id(std::move(id)), spawn(spawn) {}
        void onStart() override {
            call(id + ".start");
            if (spawn) object().addComponent<Starter>(id + "+");
        }
        void onUpdate() override { call(id + ".update"); }
        std::string id;
        bool spawn;
    };
    Starter* off = nullptr;
    Object* hidden = nullptr;
    loadScene("s", [&](Scene& s) {
        s.createObject("a").addComponent<Starter>("a", true);
        off = &s.createObject("b").addComponent<Starter>("b");
        off->setEnabled(false);
        hidden = &s.createObject("c");
        hidden->addComponent<Starter>("c");
        hidden->setActive(false);
    });
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a+.start", "a.update", "a+.update"}));
    frame();
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "a+.update"}));

    // The passes keep the order components were added in ("a+" came last).
    off->setEnabled(true);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.start", "a.update", "b.update", "a+.update"}));
    hidden->setActive(true);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"c.start", "a.update", "b.update", "c.update", "a+.update"}));
}

// A pass keeps a list of who runs and walks only that while nothing changes: a
// change made by a callback must still reach the rest of the same pass, as a
// walk over every component would see it.
TEST_F(FramePassTest, ChangesMadeDuringAPassReachTheRestOfIt) {
    struct Switcher : Component {
        void onUpdate() override {
            call("switcher.update");
            if (Time::frameCount() != frameToAct) return;
            for (Component* c : enable) c->setEnabled(true);
            for (Component* c : disable) c->setEnabled(false);
            for (Object* o : show) o->setActive(true);
            for (Object* o : hide) o->setActive(false);
            for (Component* c : kill) destroy(c);
        }
        std::uint64_t frameToAct = ~0ull;
        std::vector<Component*> enable, disable, kill;
        std::vector<Object*> show, hide;
    };
    Updater *before = nullptr, *laterOff = nullptr, *laterOn = nullptr, *doomed = nullptr;
    Object *shown = nullptr, *hidden = nullptr;
    Switcher* sw = nullptr;
    loadScene("s", [&](Scene& s) {
        before = &s.createObject("before").addComponent<Updater>("before");
        sw = &s.createObject("switcher").addComponent<Switcher>();
        laterOff = &s.createObject("laterOff").addComponent<Updater>("laterOff");
        laterOn = &s.createObject("laterOn").addComponent<Updater>("laterOn");
        shown = &s.createObject("shown");
        shown->addComponent<Updater>("shown");
        hidden = &s.createObject("hidden");
        hidden->addComponent<LateOnly>("hidden");
        doomed = &s.createObject("doomed").addComponent<Updater>("doomed");
    });
    // Everything starts once, then some are switched off between frames.
    frame();
    laterOff->setEnabled(false);
    shown->setActive(false);
    before->setEnabled(false);
    frame();
    frame();  // the lists stand still for a frame or two before the change
    EXPECT_EQ(calls, (std::vector<std::string>{"laterOn.fixed", "doomed.fixed", "switcher.update", "laterOn.update",
                                               "doomed.update", "hidden.late"}));

    sw->frameToAct = Time::frameCount();
    sw->enable = {laterOff, before};
    sw->show = {shown};
    sw->disable = {laterOn};
    sw->hide = {hidden};
    sw->kill = {doomed};
    frame();
    // "before" comes earlier in the pass than the switch: its turn has gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"laterOn.fixed", "doomed.fixed", "switcher.update",
                                               "laterOff.update", "shown.update"}));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"before.fixed", "laterOff.fixed", "shown.fixed", "before.update",
                                               "switcher.update", "laterOff.update", "shown.update"}));

    // And back: the lists follow every change, frame after frame.
    laterOn->setEnabled(true);
    hidden->setActive(true);
    shown->setActive(false);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"before.fixed", "laterOff.fixed", "laterOn.fixed", "before.update",
                                               "switcher.update", "laterOff.update", "laterOn.update",
                                               "hidden.late"}));
}

// ---- type lookups ------------------------------------------------------------

struct Base : Component {};
struct DerivedA : Base {};
struct DerivedB : Base {};

TEST_F(FramePassTest, TypeLookupsFollowSceneOrderThroughAddsDestroysAndActivation) {
    Object *a = nullptr, *b = nullptr, *c = nullptr;
    loadScene("s", [&](Scene& s) {
        a = &s.createObject("a");
        b = &s.createObject("b");
        c = &s.createObject("c");
        b->addComponent<DerivedB>();
        c->addComponent<DerivedA>();
    });
    auto owners = [&] {
        std::string out;
        for (Base* x : scene().findComponents<Base>()) out += x->object().name();
        return out;
    };
    EXPECT_EQ(owners(), "bc");
    EXPECT_EQ(scene().findComponents<DerivedA>().size(), 1u);
    EXPECT_EQ(&scene().findComponent<Base>()->object(), b);

    // Added to an earlier object after the first lookup: reported in object order.
    Base& onA = a->addComponent<DerivedA>();
    EXPECT_EQ(owners(), "abc");
    EXPECT_EQ(scene().findComponent<Base>(), &onA);
    EXPECT_EQ(scene().findComponent<DerivedB>(), b->getComponent<DerivedB>());

    // Inactive and destroyed ones drop out at once and come back when active again.
    b->setActive(false);
    EXPECT_EQ(owners(), "ac");
    destroy(&onA);
    EXPECT_EQ(owners(), "c");
    EXPECT_EQ(scene().findComponent<DerivedB>(), nullptr);
    frame();  // frees the destroyed component
    EXPECT_EQ(owners(), "c");
    b->setActive(true);
    EXPECT_EQ(owners(), "bc");
    EXPECT_EQ(scene().findComponent("DerivedB"), b->getComponent<DerivedB>());

    // A destroyed object's components go with it; a new one is found.
    const std::uint64_t before = scene().destructionCount();
    destroy(c);
    EXPECT_GT(scene().destructionCount(), before);
    EXPECT_EQ(owners(), "b");
    scene().createObject("d").addComponent<DerivedA>();
    frame();
    EXPECT_EQ(owners(), "bd");
}

TEST_F(FramePassTest, SurvivorsKeepTheirCallsAndAreFoundInTheNextScene) {
    engine.registerScene("next", [](Scene& s) { s.createObject("n").addComponent<Updater>("n"); });
    loadScene("first", [](Scene& s) {
        Object& keep = s.createObject("keep");
        keep.addComponent<LateUpdater>("keep");
        keep.keepAcrossScenes();
        s.createObject("gone").addComponent<Updater>("gone");
    });
    EXPECT_EQ(scene().findComponents<Updater>().size(), 2u);
    ASSERT_TRUE(engine.loadSceneNow("next"));
    auto found = scene().findComponents<Updater>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->object().name(), "keep");
    EXPECT_EQ(found[1]->object().name(), "n");
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"keep.fixed", "n.fixed", "keep.update", "n.update", "keep.late"}));
}

}  // namespace
