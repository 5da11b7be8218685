#pragma once
// Behaviour components and their life-cycle.
//
// Rules the game relies on:
// - onCreate runs once, when the component's object is first active in the
//   hierarchy (at scene load, at instantiation, or synchronously inside the
//   setActive(true) that first activates it). onEnable follows it at once when
//   the component is enabled.
// - Creation runs in classes (creationClass()): screen-space placement first,
//   then theme sources, then everything else; within a class in scene order,
//   then component order. All creation steps of a scene load finish before any
//   onStart.
// - onStart runs once, before the component's first onUpdate or onFixedUpdate,
//   and only while it is enabled and its object is active.
// - An object instantiated inside a callback (creation steps included) runs its
//   own creation and enable before instantiate() returns.
// - A destroyed component or object gets no further calls; it is told
//   onDisable/onDestroy at the end of the frame, when it is freed.
// - Timed sequences end when they return, when the owner's object is deactivated
//   or destroyed, or when the scene ends.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace eng {

class Object;
class Transform;
class Scene;
struct Collision;

enum CreationClass : int {
    kCreateScreenPlacement = 0,  // fractions of the screen turned into pixels
    kCreateThemeSource = 1,      // colour theme sources
    kCreateDefault = 2,
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& object() const { return *object_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return dead_; }
    template <class Self = Component>
    Handle<Self> handle() { return Handle<Self>(static_cast<Self*>(this), token_); }

    // The class name without namespace ("ControlMonoplazaIA").
    const std::string& typeName() const;
    virtual int creationClass() const { return kCreateDefault; }

    // Life-cycle callbacks.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onGUI() {}
    virtual void onDestroy() {}
    // Contacts: `other` is the object that owns the other rigid body (or, for a
    // static collider, the collider's own object).
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    virtual void onCollisionStay(const Collision& /*c*/) {}
    virtual void onCollisionExit(const Collision& /*c*/) {}

    // Named messages: a component answers the names it registered.
    void onMessage(std::string name, std::function<void()> handler);
    bool receiveMessage(std::string_view name);
    // The same, for messages that carry a bool.
    void onMessage(std::string name, std::function<void(bool)> handler);
    bool receiveMessage(std::string_view name, bool argument);

    // Timed sequences owned by this component. The first step runs inside the call.
    SequenceId startSequence(Sequence seq);
    void stopSequence(SequenceId id);
    void stopAllSequences();

private:
    friend class Object;
    friend class Scene;
    void notifyEnable();
    void notifyDisable();
    Object* object_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept at attach for the hot accessor
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable told and onDisable not yet
    bool dead_ = false;            // mirrors !token_->alive, read by every frame pass
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    std::unordered_map<std::string, std::function<void()>> messages_;
    std::unordered_map<std::string, std::function<void(bool)>> boolMessages_;
    mutable std::string typeName_;
};

}  // namespace eng
