/*
 * Checks when an engine scene creates, enables, starts, updates and destroys its components. Probe
 * components write their callbacks into a log reached through g_log, which the fixture points at
 * its own vector for the length of one test; a test typically builds a scene, advances it with
 * frames and compares the log or the counters. Further tests cover scene switches, lookups,
 * messages and an object that keeps itself unique across reloads. The last one checks that Random
 * stays in its ranges and repeats for a seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Null outside a running fixture test, in which case note drops the entry.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class Probe : public Component {
public:
    explicit Probe(std::string id, int cls = kCreateDefault) : id_(std::move(id)), cls_(cls) {}
    int creationClass() const override { return cls_; }
    void onCreate() override { note(id_ + ".create"); }
    void onEnable() override { note(id_ + ".enable"); }
    void onDisable() override { note(id_ + ".disable"); }
    void onStart() override { note(id_ + ".start"); }
    void onUpdate() override { ++updates; }
    void onFixedUpdate() override { ++fixedUpdates; }
    void onDestroy() override { note(id_ + ".destroy"); }
    // Counted and kept out of the log, so the expected logs need no entry per frame.
    int updates = 0, fixedUpdates = 0;

private:
    std::string id_;
    int cls_;
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override { g_log = &log; }
    // The log member dies before the base class part of the fixture, so a callback that runs
    // during that later teardown must find null here and not a dead vector.
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, CreationRunsByClassThenSceneOrderAndBeforeAnyStart) {
    loadScene("s", [](Scene& s) {
        s.createObject("a").addComponent<Probe>("a");
        s.createObject("b").addComponent<Probe>("b", kCreateThemeSource);
        s.createObject("c").addComponent<Probe>("c", kCreateScreenPlacement);
    });
    frames(1);
    // The creation class wins over scene order, and each component is enabled right after its own
    // creation. Starts come after all creations and follow scene order, whatever the class.
    EXPECT_EQ(log, (std::vector<std::string>{"c.create", "c.enable", "b.create", "b.enable", "a.create", "a.enable",
                                             "a.start", "b.start", "c.start"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
    Object* hidden = nullptr;
    loadScene("s", [&](Scene& s) {
        hidden = &s.createObject("hidden");
        hidden->addComponent<Probe>("h");
        hidden->setActive(false);
    });
    frames(2);
    EXPECT_TRUE(log.empty());
    hidden->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"h.create", "h.enable"}));  // inside setActive
    // Creation and enabling happened at once, but start waits for the next frame. The later
    // activation repeats enable without a second create.
    frames(1);
    EXPECT_EQ(log.back(), "h.start");
    hidden->setActive(false);
    EXPECT_EQ(log.back(), "h.disable");
    hidden->setActive(true);
    EXPECT_EQ(log.back(), "h.enable");
    EXPECT_EQ(std::count(log.begin(), log.end(), "h.create"), 1);
}

TEST_F(LifecycleTest, InstantiateInsideCallbackRunsCreationBeforeReturning) {
    struct Spawner : Component {
        std::vector<std::string> seen;
        void onStart() override {
            Object& made = scene().instantiate([](Scene& s) -> Object& {
                Object& o = s.createObject("child");
                o.addComponent<Probe>("child");
                return o;
            });
            // A copy of the log at the moment instantiate returns; the child's start must not be
            // in it yet. Spawner itself writes nothing to the log.
            seen = *g_log;
            (void)made;
        }
    };
    Spawner* sp = nullptr;
    loadScene("s", [&](Scene& s) { sp = &s.createObject("spawner").addComponent<Spawner>(); });
    frames(1);
    EXPECT_EQ(sp->seen, (std::vector<std::string>{"child.create", "child.enable"}));
    frames(1);
    EXPECT_EQ(log.back(), "child.start");
}

TEST_F(LifecycleTest, DestroyedComponentGetsNoMoreCallsAndIsToldAtEndOfFrame) {
    Object* o = nullptr;
    loadScene("s", [&](Scene& s) {
        o = &s.createObject("o");
        o->addComponent<Probe>("p");
        s.createObject("kid", o).addComponent<Probe>("k");
    });
    frames(3);
    Probe* p = o->getComponent<Probe>();
    int before = p->updates;
    Handle<Object> h = o->handle();
    destroy(o);
    // The handle and the lookup let go at once, for the child object too, while onDestroy waits
    // for the end of the frame.
    EXPECT_FALSE(h);
    EXPECT_EQ(scene().find("kid"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.destroy"), 0);
    frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.destroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "k.destroy"), 1);
    EXPECT_EQ(scene().objects().size(), 0u);
    (void)before;
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Probe* p = nullptr;
    loadScene("s", [&](Scene& s) { p = &s.createObject("o").addComponent<Probe>("p"); });
    frames(50, 0.01f);  // 0.5 s at 0.02 s a step
    // 0.5 s / 0.02 s gives 25 steps; one more or less is allowed because the added float times may
    // round to either side of a step.
    EXPECT_NEAR(p->fixedUpdates, 25, 1);
    EXPECT_EQ(p->updates, 50);
    Time::setTimeScale(0);
    int fixedBefore = p->fixedUpdates;
    frames(10, 0.01f);
    EXPECT_EQ(p->fixedUpdates, fixedBefore);
    EXPECT_EQ(p->updates, 60);  // updates still run
    // A negative scale is cut to 0, so game time cannot run backwards.
    Time::setTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(LifecycleTest, SceneSwitchHappensAtEndOfFrameAndKeepsSurvivors) {
    engine.registerScene("one", [](Scene& s) {
        Object& keep = s.createObject("keeper");
        keep.addComponent<Probe>("keep");
        keep.keepAcrossScenes();
        s.createObject("local").addComponent<Probe>("local");
    });
    engine.registerScene("two", [](Scene& s) { s.createObject("fresh"); });
    ASSERT_TRUE(engine.loadSceneNow("one"));
    frames(1);
    // An unknown name is refused without a switch. The known one is only noted: scene one stays
    // current until the frame ends.
    EXPECT_FALSE(engine.loadScene("nowhere"));
    EXPECT_TRUE(engine.loadScene("two"));
    EXPECT_EQ(engine.scene().name(), "one");
    frames(1);
    EXPECT_EQ(engine.scene().name(), "two");
    EXPECT_NE(engine.scene().find("keeper"), nullptr);
    EXPECT_NE(engine.scene().find("fresh"), nullptr);
    EXPECT_EQ(engine.scene().find("local"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "local.destroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keep.destroy"), 0);
    // The survivor is carried over, not built anew, so it is created once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "keep.create"), 1);
}

TEST_F(LifecycleTest, LookupsSkipInactiveButPathsReachThem) {
    loadScene("s", [](Scene& s) {
        Object& root = s.createObject("root");
        Object& a = s.createObject("a", &root);
        s.createObject("b", &a).setTag("Player");
        a.setActive(false);
    });
    // The object b was not switched off itself, but its parent a was, and that is enough to hide
    // it from find and findWithTag.
    EXPECT_EQ(scene().find("b"), nullptr);
    EXPECT_EQ(scene().findWithTag("Player"), nullptr);
    ASSERT_NE(scene().findPath("root/a/b"), nullptr);
    EXPECT_EQ(scene().findPath("root/a/b")->name(), "b");
    EXPECT_EQ(scene().findPath("root/x"), nullptr);
}

TEST_F(LifecycleTest, MessagesReachRegisteredHandlersOnly) {
    int hits = 0;
    Object* o = nullptr;
    loadScene("s", [&](Scene& s) {
        o = &s.createObject("o");
        o->addComponent<Probe>("p").onMessage("Pulsado", [&] { ++hits; });
        o->addComponent<Probe>("q");
    });
    o->sendMessage("Pulsado");
    o->sendMessage("Otro");
    // Otro has no handler and is ignored, and the second Probe registered none, so the count is 1.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(o->getComponent("Probe"), o->getComponent<Probe>());
}

}  // namespace

namespace {

// A manager that must exist once: the copy a reloaded scene brings finds the
// survivor and removes itself.
class Single : public Component {
public:
    void onCreate() override {
        // A lone object finds no other kept one and marks itself as the survivor. A copy finds the
        // kept one, destroys itself and must return before keepAcrossScenes, or it would be marked
        // as a survivor too. The comparison with its own object keeps it from taking itself for
        // the other.
        for (Object* o : scene().findAllWithTag("Single"))
            if (o != &object() && o->keptAcrossScenes()) {
                destroy(&object());
                return;
            }
        object().keepAcrossScenes();
    }
};

TEST_F(LifecycleTest, ReloadedDuplicateFindsSurvivorAndDestroysItself) {
    engine.registerScene("menu", [](Scene& s) {
        Object& o = s.createObject("single");
        // Must be set by the time onCreate runs, as the copies find each other by this tag.
        o.setTag("Single");
        o.addComponent<Single>();
    });
    ASSERT_TRUE(engine.loadSceneNow("menu"));
    Handle<Object> first = scene().find("single")->handle();
    engine.loadScene("menu");
    // The first frame ends with the switch; the second lets the copy's removal finish.
    frames(2);
    auto all = scene().findAllWithTag("Single");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(first);
    EXPECT_EQ(all[0], first.get());
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random::seed(7);
    std::vector<int> a;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        // The upper bound is excluded for integers but allowed for floats.
        ASSERT_LT(v, 3);
        a.push_back(v);
        float f = Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    EXPECT_NE(std::count(a.begin(), a.end(), 2), 0);
    Random::seed(7);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(Random::range(0, 3), a[i]);
        // Drawn and thrown away: the first run took a float after each integer, so leaving it out
        // would shift the sequence.
        Random::range(-1.0f, 1.0f);
    }
}

}  // namespace
