#pragma once
// A scene: every object of one screen, their components' life-cycle, their timed
// sequences and the scene-wide services (physics world, ...). Replaced whole on
// a switch; objects kept across scenes move to the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace eng {

class Scene;

// A scene-wide system that takes part in the frame (the physics world is one).
class SceneService {
public:
    virtual ~SceneService() = default;
    // One fixed step of h seconds, after every component's onFixedUpdate.
    virtual void fixedStep(float /*h*/) {}
    // Before the scene's objects are torn down.
    virtual void sceneEnding() {}
};

using SceneBuilder = std::function<void(Scene&)>;
using PrefabBuilder = std::function<Object&(Scene&)>;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new object (active), as the last child of `parent` or as a root.
    Object& createObject(std::string name, Object* parent = nullptr);
    // Builds an object tree and runs its creation before returning (nested
    // inside whatever callback is running).
    Object& instantiate(const PrefabBuilder& build);
    Object* instantiate(std::string_view prefabPath);

    // Lookups over active objects, first in creation order.
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    // A path "a/b" from a root object, inactive objects included.
    Object* findPath(std::string_view path) const;
    template <class T>
    T* findComponent() const {
        for (const TypeHit& h : hitsOf<T>())
            if (h.live()) return static_cast<T*>(h.cast);
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (const TypeHit& h : hitsOf<T>())
            if (h.live()) out.push_back(static_cast<T*>(h.cast));
        return out;
    }
    Component* findComponent(std::string_view typeName) const;
    std::vector<Component*> findComponents(std::string_view typeName) const;
    // Every live object in creation order (active or not).
    std::vector<Object*> objects() const;

    template <class S>
    S& service() {
        auto it = services_.find(std::type_index(typeid(S)));
        if (it == services_.end()) {
            auto s = std::make_unique<S>(*this);
            S& ref = *s;
            serviceOrder_.push_back(s.get());
            services_.emplace(std::type_index(typeid(S)), std::move(s));
            return ref;
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* findService() const {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // ---- driven by the engine ----
    // Runs the builder with creation deferred, then every creation step.
    void build(const SceneBuilder& builder);
    void runStarts();
    void fixedUpdate(float h);
    void update();
    void resumeSequences();
    void lateUpdate();
    void guiPass();
    void flushDestroyed();
    void adopt(std::unique_ptr<Object> survivor);
    std::vector<std::unique_ptr<Object>> releaseSurvivors();
    void tearDown();

    // ---- used by objects and components ----
    void componentAttached(Component& c);
    void activated(Object& obj);    // obj became active in the hierarchy
    void deactivated(Object& obj);  // obj stopped being active in the hierarchy
    void markDestroyed(Object& obj);
    void markDestroyed(Component& c);
    SequenceId startSequence(Component& owner, Sequence seq);
    void stopSequence(Component& owner, SequenceId id);
    void stopSequences(Component& owner);
    void stopSequencesUnder(Object& obj);
    // Grows whenever an object or component of this scene is destroyed, so that
    // services can tell cheaply whether anything they hold may have died.
    std::uint64_t destructionCount() const { return destructions_; }

private:
    friend class Component;
    // A component of a given type, kept by the type lookups in scene order.
    struct TypeHit {
        Component* component;
        void* cast;  // the component as the looked-up type
        bool live() const {
            const Object& o = *component->object_;
            return !component->dead_ && !o.dead_ && o.activeInHierarchy_;
        }
    };
    struct TypeHits {
        std::uint64_t layout = ~std::uint64_t{0};
        std::vector<TypeHit> hits;
    };
    // Every component (inactive and destroyed ones too) that is a T, in the order
    // the lookups report them; rebuilt when components were added or freed.
    template <class T>
    const std::vector<TypeHit>& hitsOf() const {
        TypeHits& e = typeHits_[std::type_index(typeid(T))];
        if (e.layout != layout_) {
            e.hits.clear();
            for (auto& o : objects_)
                for (auto& c : o->components_)
                    if (auto* t = dynamic_cast<T*>(c.get()))
                        e.hits.push_back({c.get(), const_cast<void*>(static_cast<const void*>(t))});
            e.layout = layout_;
        }
        return e.hits;
    }
    // The components whose class overrides one per-frame callback, in creation
    // order, and which of them would run, worked out again only after a change
    // that can alter that (a start, an enable or disable, an activation, a
    // destruction, a component added or freed).
    struct PassList {
        std::vector<Component*> all;
        std::vector<std::uint32_t> ready;  // indices into `all`
        std::uint64_t readyAt = ~std::uint64_t{0};
    };
    void listComponent(Component& c);
    void unlistWhere(const std::function<bool(const Component*)>& pred);
    void runPass(PassList& pass, void (Component::*callback)());
    void stateChanged() { ++liveness_; }

    struct RunningSequence {
        SequenceId id;
        Component* owner;
        Sequence::Handle handle;
        bool stopped = false;
    };
    void createTree(std::vector<Object*> roots);
    void runCreation(std::vector<Component*>& pending);
    void enableIfNeeded(Component& c);
    void disableIfNeeded(Component& c);
    void stopWhere(const std::function<bool(const RunningSequence&)>& pred);
    void compactSequences();
    // Notes when a sequence left waiting may next be due.
    void noteWait(SequenceId id, const Sequence::promise_type& p);
    void resumeIfDue(std::size_t index, double now, std::uint64_t frame);
    RunningSequence* findSequence(SequenceId id);
    std::vector<Object*> subtree(Object& root) const;

    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // creation order
    // The frame passes' lists, each in creation order: components that still wait
    // for onStart, and those whose class overrides each per-frame callback.
    std::vector<Component*> unstarted_;
    PassList fixedUpdaters_, updaters_, lateUpdaters_, guiUsers_;
    std::uint64_t liveness_ = 0;  // bumped by every change that can alter who runs in a pass
    int startDepth_ = 0;
    // Set whenever a component may have become ready for onStart (added, created,
    // enabled, or its object activated); runStarts has nothing to do until then.
    bool startsDue_ = false;
    std::uint64_t layout_ = 0;        // bumped when components are added to or freed from the scene
    std::uint64_t destructions_ = 0;
    mutable std::unordered_map<std::type_index, TypeHits> typeHits_;
    std::vector<std::vector<Component*>*> deferred_;  // open deferred builds, innermost last
    std::vector<RunningSequence> sequences_;
    // When each timed wait ends (a min-heap; entries of sequences resumed or
    // stopped since are dropped when they come up), and whether some sequence
    // waits for a frame or a condition. Without the latter, a frame resumes
    // only the sequences whose time has come instead of walking every one.
    struct Wake {
        double at;
        SequenceId id;
    };
    std::vector<Wake> wakes_;
    std::vector<SequenceId> dueIds_;
    bool walkDue_ = false;
    bool compactDue_ = false;  // some entry was stopped since the last compaction
    SequenceId nextSequence_ = 1;
    std::uint64_t nextCreationIndex_ = 1;
    Sequence::Handle runningSequence_{};  // the one resumed right now
    bool destroyPending_ = false;
    bool tornDown_ = false;
    std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
    std::vector<SceneService*> serviceOrder_;
};

}  // namespace eng
