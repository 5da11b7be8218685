/*
 * Owns the objects of a scene and drives their components through creation, start, per-frame
 * passes, destruction and timed sequences. Attached components enter the callback lists at once,
 * but onCreate waits until an enclosing build ends and the object is active, and onStart until
 * runStarts. Destruction first marks things dead and stops their sequences; flushDestroyed later
 * makes the last calls and frees memory. Callbacks may re-enter the scene, so the loops around
 * them use indices, handles or copies, and flags are set before the call they guard.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

enum CallbackBit : std::uint8_t {
    kUsesFixedUpdate = 1,
    kUsesUpdate = 2,
    kUsesLateUpdate = 4,
    kUsesGUI = 8,
};

// Which per-frame callbacks a component's class overrides: the frame passes
// only walk the components that have something to do. The function a virtual
// call would reach is compared with the base class's empty one (a bound member
// pointer turned into a plain function pointer, which g++ allows).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using Callback = void (Component::*)();
using Target = void (*)(Component*);
Target target(Component& c, Callback f) { return (Target)(c.*f); }
std::uint8_t overriddenCallbacks(Component& c) {
    static Component base;
    static const Target fixed = target(base, &Component::onFixedUpdate);
    static const Target update = target(base, &Component::onUpdate);
    static const Target late = target(base, &Component::onLateUpdate);
    static const Target gui = target(base, &Component::onGUI);
    std::uint8_t bits = 0;
    if (target(c, &Component::onFixedUpdate) != fixed) bits |= kUsesFixedUpdate;
    if (target(c, &Component::onUpdate) != update) bits |= kUsesUpdate;
    if (target(c, &Component::onLateUpdate) != late) bits |= kUsesLateUpdate;
    if (target(c, &Component::onGUI) != gui) bits |= kUsesGUI;
    return bits;
}
#pragma GCC diagnostic pop
#else
// Without that extension each component joins all four lists, and the calls it doesn't need land
// in the empty base functions.
std::uint8_t overriddenCallbacks(Component&) { return kUsesFixedUpdate | kUsesUpdate | kUsesLateUpdate | kUsesGUI; }
#endif

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { tearDown(); }

// ---- objects ---------------------------------------------------------------

Object& Scene::createObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    obj->creationIndex_ = nextCreationIndex_++;
    Object& ref = *obj;
    objects_.push_back(std::move(obj));
    if (parent) ref.setParent(parent, false);
    return ref;
}

Object& Scene::instantiate(const PrefabBuilder& build) {
    // Components attached while build runs land in the innermost list on deferred_, so a nested
    // instantiate creates its own components before the outer one does.
    std::vector<Component*> pending;
    deferred_.push_back(&pending);
    Object* made = nullptr;
    try {
        made = &build(*this);
    } catch (...) {
        // pending is a local, so its address must leave the stack of lists before the exception
        // leaves this function.
        deferred_.pop_back();
        throw;
    }
    deferred_.pop_back();
    runCreation(pending);
    return *made;
}

Object* Scene::instantiate(std::string_view prefabPath) {
    Engine* e = Engine::currentOrNull();
    const PrefabBuilder* b = e ? e->prefab(prefabPath) : nullptr;
    if (!b) {
        log::error("no prefab at \"" + std::string(prefabPath) + "\"");
        return nullptr;
    }
    PrefabBuilder copy = *b;
    return &instantiate(copy);
}

void Scene::build(const SceneBuilder& builder) {
    std::vector<Component*> pending;
    deferred_.push_back(&pending);
    builder(*this);
    deferred_.pop_back();
    runCreation(pending);
}

Object* Scene::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

Object* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

Object* Scene::findPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/a/b" splits into "a" and "b"; with no second part the rest is empty and the root itself is
    // the hit.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Inactive objects match here, unlike in find. Several roots may share a name, so the search
    // goes on until one of them holds the rest of the path.
    for (auto& o : objects_)
        if (!o->destroyed() && !o->parent() && o->name() == first)
            if (Object* hit = o->find(rest)) return hit;
    return nullptr;
}

Component* Scene::findComponent(std::string_view typeName) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy())
            if (Component* c = o->getComponent(typeName)) return c;
    return nullptr;
}

std::vector<Component*> Scene::findComponents(std::string_view typeName) const {
    std::vector<Component*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy())
            for (auto& c : o->components())
                if (!c->destroyed() && c->typeName() == typeName) out.push_back(c.get());
    return out;
}

std::vector<Object*> Scene::objects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed()) out.push_back(o.get());
    return out;
}

std::vector<Object*> Scene::subtree(Object& root) const {
    // out doubles as the queue of a breadth-first walk: parents come before children, and objects
    // marked destroyed are included. The index loop stands the growth that would break iterators.
    std::vector<Object*> out{&root};
    for (std::size_t i = 0; i < out.size(); ++i)
        for (Object* ch : out[i]->children_) out.push_back(ch);
    return out;
}

// ---- life-cycle ------------------------------------------------------------

void Scene::listComponent(Component& c) {
    components_.push_back(&c);
    if (!c.started_) {
        unstarted_.push_back(&c);
        startsDue_ = true;
    }
    const std::uint8_t uses = overriddenCallbacks(c);
    if (uses & kUsesFixedUpdate) fixedUpdaters_.all.push_back(&c);
    if (uses & kUsesUpdate) updaters_.all.push_back(&c);
    if (uses & kUsesLateUpdate) lateUpdaters_.all.push_back(&c);
    if (uses & kUsesGUI) guiUsers_.all.push_back(&c);
    ++layout_;
    stateChanged();
}

void Scene::unlistWhere(const std::function<bool(const Component*)>& pred) {
    for (auto* list : {&components_, &unstarted_, &fixedUpdaters_.all, &updaters_.all, &lateUpdaters_.all,
                       &guiUsers_.all})
        list->erase(std::remove_if(list->begin(), list->end(), pred), list->end());
    ++layout_;
    // The ready lists of runPass hold positions in these lists, which an erase shifts, so
    // stateChanged has to follow.
    stateChanged();
}

void Scene::componentAttached(Component& c) {
    listComponent(c);
    if (!deferred_.empty()) {
        // Creation waits for the build to finish, so onCreate sees the whole tree that the builder
        // makes.
        deferred_.back()->push_back(&c);
        return;
    }
    // On an inactive object the component stays uncreated until activated() finds it.
    if (c.object().activeInHierarchy()) {
        std::vector<Component*> one{&c};
        runCreation(one);
    }
}

void Scene::runCreation(std::vector<Component*>& pending) {
    // Indices first: callbacks may add components and reallocate the lists.
    struct Key {
        int cls;
        std::uint64_t object;
        std::size_t order;
        Handle<Component> c;
    };
    std::vector<Key> keys;
    keys.reserve(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c->destroyed()) continue;
        keys.push_back({c->creationClass(), c->object().creationIndex(), i, c->handle()});
    }
    // Creation class decides first, then object age, then attach order: class 0 on object 7 runs
    // before class 1 on object 2, and two components of one class on one object keep the order of
    // pending.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.cls != b.cls) return a.cls < b.cls;
        if (a.object != b.object) return a.object < b.object;
        return a.order < b.order;
    });
    for (auto& k : keys) {
        Component* c = k.c.get();
        // A component can be listed twice, once when attached and again when its object is
        // reactivated during the build; created_ lets the first entry alone run. One whose object
        // is inactive waits for activated().
        if (!c || c->created_ || !c->object().activeInHierarchy()) continue;
        // Raised before onCreate so that toggling the object inside the callback does not create
        // it again.
        c->created_ = true;
        startsDue_ = true;
        c->onCreate();
        if (!c->destroyed()) c->notifyEnable();
    }
}

void Scene::enableIfNeeded(Component& c) { c.notifyEnable(); }
void Scene::disableIfNeeded(Component& c) { c.notifyDisable(); }

void Scene::activated(Object& obj) {
    stateChanged();
    std::vector<Component*> pending;
    std::vector<Handle<Component>> toEnable;
    for (Object* o : subtree(obj)) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (auto& c : o->components_) {
            if (c->destroyed()) continue;
            // Only a component that has not started yet gives runStarts work.
            if (!c->started_) startsDue_ = true;
            if (!c->created_)
                pending.push_back(c.get());
            else
                toEnable.push_back(c->handle());
        }
    }
    if (!deferred_.empty()) {
        // Inside a deferred build: creation waits for the build to finish.
        for (Component* c : pending) deferred_.back()->push_back(c);
    } else {
        runCreation(pending);
    }
    for (auto& h : toEnable)
        if (h) h->notifyEnable();
}

void Scene::deactivated(Object& obj) {
    stateChanged();
    std::vector<Handle<Component>> toDisable;
    for (Object* o : subtree(obj))
        for (auto& c : o->components_)
            if (!c->destroyed()) toDisable.push_back(c->handle());
    for (auto& h : toDisable) {
        if (!h) continue;
        // Stopping is final: reactivating the object does not bring its sequences back.
        stopSequences(*h);
        h->notifyDisable();
    }
}

void Scene::markDestroyed(Object& obj) {
    // Marks the whole subtree at once, so handles to children go dead together with the parent's.
    // No onDisable or onDestroy runs here.
    for (Object* o : subtree(obj)) {
        for (auto& c : o->components_) {
            if (!c->destroyed()) {
                stopSequences(*c);
                c->token_->alive = false;
                c->dead_ = true;
            }
        }
        o->token_->alive = false;
        o->dead_ = true;
    }
    ++destructions_;
    stateChanged();
    destroyPending_ = true;
}

void Scene::markDestroyed(Component& c) {
    stopSequences(c);
    c.token_->alive = false;
    c.dead_ = true;
    ++destructions_;
    stateChanged();
    destroyPending_ = true;
}

void Scene::runStarts() {
    if (!startsDue_ || unstarted_.empty()) return;
    // Lowered before the loop so that a callback which makes new work can raise it for a later
    // call.
    startsDue_ = false;
    // Components added by an onStart are appended and started in the same pass.
    ++startDepth_;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        // Inactive, disabled or uncreated components stay on the list for a later call.
        if (c->started_ || !c->created_ || !c->isActiveAndEnabled()) continue;
        // Set first, so a nested runStarts passes over this one.
        c->started_ = true;
        stateChanged();
        c->onStart();
    }
    // Just the outermost call erases, as a nested erase would shift entries under the outer loop's
    // index.
    if (--startDepth_ == 0)
        unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                        [](const Component* c) { return c->started_ || c->dead_; }),
                         unstarted_.end());
}

// One pass of a per-frame callback over the components that override it.
// Components added during the pass wait for the next one. While nothing has
// changed since the ready list was made, only those on it are visited; after
// a change (made by a callback of this pass, say) the rest of the pass looks
// at every listed component again, as a change may enable one further on.
void Scene::runPass(PassList& pass, void (Component::*callback)()) {
    // The full test for being called. It reads live flags, so when repeated after a change it
    // leaves out a component killed or disabled earlier in the pass.
    auto runs = [](const Component* c) {
        return c->started_ && c->enabled_ && !c->dead_ && c->object_ && c->object_->activeInHierarchy_;
    };
    std::vector<Component*>& all = pass.all;
    if (pass.readyAt != liveness_) {
        pass.ready.clear();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (runs(all[i])) pass.ready.push_back(static_cast<std::uint32_t>(i));
        pass.readyAt = liveness_;
    }
    const std::uint64_t at = liveness_;
    // Fixes the end of the pass: what a callback appends lies at n or beyond.
    const std::size_t n = all.size();
    for (std::size_t k = 0; k < pass.ready.size(); ++k) {
        const std::size_t i = pass.ready[k];
        (all[i]->*callback)();
        if (liveness_ == at) continue;
        // Say ready is 0, 3, 5 and the callback at 0 enables 2: the walk now tests 1 to n - 1 live
        // and calls 2, 3 and 5 in list order. It covers the remainder, so the pass ends after it.
        // The second bound holds if the list has shrunk.
        for (std::size_t j = i + 1; j < n && j < all.size(); ++j)
            if (runs(all[j])) (all[j]->*callback)();
        return;
    }
}

void Scene::fixedUpdate(float h) {
    runStarts();
    runPass(fixedUpdaters_, &Component::onFixedUpdate);
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->fixedStep(h);
}

void Scene::update() { runPass(updaters_, &Component::onUpdate); }

void Scene::lateUpdate() { runPass(lateUpdaters_, &Component::onLateUpdate); }

void Scene::guiPass() { runPass(guiUsers_, &Component::onGUI); }

void Scene::flushDestroyed() {
    int rounds = 0;
    // A callback that destroys something raises the flag again and so asks for another round. The
    // cap of 16 ends a chain that keeps feeding itself; the flag then stays up for the next call.
    while (destroyPending_ && rounds++ < 16) {
        destroyPending_ = false;
        // Last calls first, while everything is still in memory.
        std::vector<Component*> dying;
        for (Component* c : components_)
            if (c->destroyed()) dying.push_back(c);
        for (Component* c : dying) {
            // Cleared before the call, so onDisable is sent once, and a component without the flag
            // gets none. created_ guards onDestroy the same way.
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->onDisable();
            }
            if (c->created_) {
                c->created_ = false;
                c->onDestroy();
            }
        }
        // The predicate reads the component itself, so the lists must be cleaned while the memory
        // still exists.
        unlistWhere([](const Component* c) { return c->destroyed(); });
        compactSequences();
        for (auto& o : objects_) {
            if (o->destroyed()) continue;
            auto& cs = o->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed(); }), cs.end());
            auto& ch = o->children_;
            ch.erase(std::remove_if(ch.begin(), ch.end(), [](Object* x) { return x->destroyed(); }), ch.end());
        }
        // Free dead components of dead objects with their objects.
        std::vector<std::unique_ptr<Object>> dead;
        for (auto& o : objects_)
            if (o->destroyed()) dead.push_back(std::move(o));
        // Moving out left null slots. They go before the objects are freed, so that a destructor
        // which searches the scene does not meet one.
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
        dead.clear();
    }
}

void Scene::adopt(std::unique_ptr<Object> survivor) {
    Object& o = *survivor;
    // The component flags travel along, so a survivor is not created or started a second time
    // here.
    o.scene_ = this;
    objects_.push_back(std::move(survivor));
    for (auto& c : o.components_)
        if (!c->destroyed()) listComponent(*c);
    ++layout_;
}

std::vector<std::unique_ptr<Object>> Scene::releaseSurvivors() {
    std::vector<Object*> keep;
    // Children need no flag of their own, they follow their root. Each object is handed over
    // separately, in the order of objects_, with its parent links intact.
    for (auto& o : objects_)
        if (!o->destroyed() && !o->parent() && o->survives_)
            for (Object* x : subtree(*o)) keep.push_back(x);
    std::vector<std::unique_ptr<Object>> out;
    for (auto& o : objects_)
        if (std::find(keep.begin(), keep.end(), o.get()) != keep.end()) {
            stopSequencesUnder(*o);
            out.push_back(std::move(o));
        }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    unlistWhere([&](const Component* c) {
        return std::find(keep.begin(), keep.end(), &c->object()) != keep.end();
    });
    compactSequences();
    return out;
}

void Scene::tearDown() {
    if (tornDown_) return;
    // Set first, so a callback that ends the scene again returns at once.
    tornDown_ = true;
    for (auto* s : serviceOrder_) s->sceneEnding();
    stopWhere([](const RunningSequence&) { return true; });
    compactSequences();
    std::vector<Handle<Component>> all;
    for (Component* c : components_) all.push_back(c->handle());
    for (auto& h : all)
        if (h) h->notifyDisable();
    for (auto& h : all)
        if (h && h->created_) {
            h->created_ = false;
            h->onDestroy();
        }
    // Dead marks go on everything before anything is freed, so handles used in a destructor
    // already read as dead.
    for (auto& o : objects_) {
        for (auto& c : o->components_) {
            c->token_->alive = false;
            c->dead_ = true;
        }
        o->token_->alive = false;
        o->dead_ = true;
    }
    ++destructions_;
    unlistWhere([](const Component*) { return true; });
    typeHits_.clear();
    objects_.clear();
    // Services go after the objects, so that a component's destructor can still reach them.
    serviceOrder_.clear();
    services_.clear();
}

// ---- timed sequences -------------------------------------------------------

SequenceId Scene::startSequence(Component& owner, Sequence seq) {
    // 0 stands for no sequence: the owner is dead or inactive, or there is nothing to run.
    if (owner.destroyed() || !seq || !owner.object().activeInHierarchy()) return 0;
    Sequence::Handle h = seq.release();
    SequenceId id = nextSequence_++;
    sequences_.push_back({id, &owner, h, false});
    // Saved because a step of one sequence may start another, and the outer one is running again
    // afterwards.
    Sequence::Handle outer = runningSequence_;
    runningSequence_ = h;
    h.resume();
    runningSequence_ = outer;
    // The list may have grown inside the step: find the entry again.
    if (RunningSequence* s = findSequence(id)) {
        // The frame could not be freed while it ran, so a stop requested inside the step is
        // carried out now.
        if (h.promise().done || s->stopped) {
            if (s->handle) s->handle.destroy();
            s->handle = {};
            s->stopped = true;
            compactDue_ = true;
        } else {
            noteWait(id, h.promise());
        }
    }
    return id;
}

namespace {
// Orders the wake heap earliest first.
constexpr auto wakesLater = [](const auto& a, const auto& b) { return a.at > b.at; };
}  // namespace

void Scene::noteWait(SequenceId id, const Sequence::promise_type& p) {
    if (p.wait == Sequence::promise_type::Wait::Time) {
        // Entries are not withdrawn when a sequence stops. The stale id is popped in time and
        // finds either no entry or a stopped one.
        wakes_.push_back({p.resumeAt, id});
        std::push_heap(wakes_.begin(), wakes_.end(), wakesLater);
    } else {
        // Frame waits and predicates have no place in a time heap, so the next pass has to walk
        // the list.
        walkDue_ = true;
    }
}

Scene::RunningSequence* Scene::findSequence(SequenceId id) {
    // Listed in the order they were started, so by rising id.
    auto it = std::lower_bound(sequences_.begin(), sequences_.end(), id,
                               [](const RunningSequence& s, SequenceId v) { return s.id < v; });
    return it != sequences_.end() && it->id == id ? &*it : nullptr;
}

void Scene::stopWhere(const std::function<bool(const RunningSequence&)>& pred) {
    for (auto& s : sequences_) {
        if (s.stopped || !pred(s)) continue;
        // The entry itself stays until compactSequences, so positions held by callers remain
        // valid.
        s.stopped = true;
        compactDue_ = true;
        // The sequence running right now is freed once it suspends.
        if (s.handle && s.handle != runningSequence_) {
            s.handle.destroy();
            s.handle = {};
        }
    }
}

void Scene::stopSequence(Component& owner, SequenceId id) {
    stopWhere([&](const RunningSequence& s) { return s.owner == &owner && s.id == id; });
}

void Scene::stopSequences(Component& owner) {
    stopWhere([&](const RunningSequence& s) { return s.owner == &owner; });
}

void Scene::stopSequencesUnder(Object& obj) {
    auto objs = subtree(obj);
    stopWhere([&](const RunningSequence& s) {
        return std::find(objs.begin(), objs.end(), &s.owner->object()) != objs.end();
    });
}

void Scene::compactSequences() {
    // resumeIfDue returns to its index after running a predicate, so entries must not move while a
    // sequence is running.
    if (runningSequence_ || !compactDue_) return;
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const RunningSequence& s) { return s.stopped && !s.handle; }),
                     sequences_.end());
    // An entry that is stopped but still holds its frame survives the erase and keeps the flag up.
    compactDue_ = std::any_of(sequences_.begin(), sequences_.end(), [](const RunningSequence& s) { return s.stopped; });
}

void Scene::resumeSequences() {
    const double now = Time::timePrecise();
    const std::uint64_t frame = Time::frameCount();
    // The timed waits whose time has come; the order they were started in is
    // that of their ids.
    dueIds_.clear();
    // The margin absorbs rounding: a wait until 2.0 is due at 1.9999999999. resumeIfDue must use
    // the same margin, or an id popped here could be judged early and lose its wake-up.
    while (!wakes_.empty() && now + 1e-9 >= wakes_.front().at) {
        dueIds_.push_back(wakes_.front().id);
        std::pop_heap(wakes_.begin(), wakes_.end(), wakesLater);
        wakes_.pop_back();
    }
    if (walkDue_) {
        // Lowered first; a sequence that still waits for a frame or predicate raises it again.
        walkDue_ = false;
        // Sequences started during this pass had their first step already.
        const std::size_t n = sequences_.size();
        for (std::size_t i = 0; i < n && i < sequences_.size(); ++i) resumeIfDue(i, now, frame);
    } else if (!dueIds_.empty()) {
        // The heap yields by time: id 9 due at 1.0 comes before id 4 due at 1.1. Sorting runs 4
        // first, as the full walk would.
        std::sort(dueIds_.begin(), dueIds_.end());
        dueIds_.erase(std::unique(dueIds_.begin(), dueIds_.end()), dueIds_.end());
        const std::vector<SequenceId> due = dueIds_;  // a step may start or stop sequences
        for (SequenceId id : due)
            if (RunningSequence* s = findSequence(id)) resumeIfDue(static_cast<std::size_t>(s - sequences_.data()), now, frame);
    }
    compactSequences();
}

void Scene::resumeIfDue(std::size_t i, double now, std::uint64_t frame) {
    using Wait = Sequence::promise_type::Wait;
    if (sequences_[i].stopped || !sequences_[i].handle) return;
    // These copies and the promise reference outlast growth of sequences_, since the promise lives
    // in the coroutine frame.
    Sequence::Handle h = sequences_[i].handle;
    SequenceId id = sequences_[i].id;
    auto& p = h.promise();
    bool due = false;
    switch (p.wait) {
        case Wait::None: due = true; break;
        case Wait::Time: due = now + 1e-9 >= p.resumeAt; break;
        case Wait::Frame: due = frame >= p.resumeFrame; break;
        case Wait::Until:
            // Marked as running so that a stop from inside the predicate leaves the frame, which
            // holds that predicate, in place.
            runningSequence_ = h;
            due = !p.until || p.until();
            runningSequence_ = {};
            break;
    }
    if (sequences_[i].stopped) {  // the predicate stopped it
        h.destroy();
        sequences_[i].handle = {};
        return;
    }
    if (!due) {
        if (p.wait != Wait::Time) walkDue_ = true;  // a timed one is already on the heap
        return;
    }
    // Reset before resuming; the step records its next wait here, and without one the sequence is
    // due again on the next pass.
    p.wait = Wait::None;
    p.until = nullptr;
    runningSequence_ = h;
    h.resume();
    runningSequence_ = {};
    if (RunningSequence* s = findSequence(id)) {
        if (p.done || s->stopped) {
            h.destroy();
            s->handle = {};
            s->stopped = true;
            compactDue_ = true;
        } else {
            noteWait(id, p);
        }
    }
}

}  // namespace eng
