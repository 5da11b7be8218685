#pragma once
// Scene objects: a name, one tag, a layer (0-31), an active flag, a parent and
// children, a transform and an ordered list of components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return active_; }
    // Self and every ancestor active (kept up to date by setActive and setParent).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    Object* parent() const { return parent_; }
    // Counts every change of any object's parent or layer, so that a system that
    // groups objects by their root or their layer knows when to look again.
    static std::uint64_t structureChanges();
    const std::vector<Object*>& children() const { return children_; }
    // Keeps the world pose when worldPositionStays, else the local one.
    void setParent(Object* parent, bool worldPositionStays = true);
    // Child path "a/b/c", inactive children included.
    Object* find(std::string_view path) const;
    Object* root();

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Object* ch : children_)
            if (!ch->destroyed())
                if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler registered under `name` on every component of this object.
    void sendMessage(std::string_view name);
    void sendMessage(std::string_view name, bool argument);

    bool destroyed() const { return dead_; }
    Handle<Object> handle() { return Handle<Object>(this, token_); }
    // Keeps this (root) object when the scene is replaced.
    void keepAcrossScenes();
    bool keptAcrossScenes() const { return survives_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class Scene;
    friend class Component;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (Object* ch : children_)
            if (!ch->destroyed()) ch->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    void refreshActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool survives_ = false;
    bool dead_ = false;  // mirrors !token_->alive
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    std::uint64_t creationIndex_ = 0;
};

// Destruction takes effect at once for calls and handles; memory is freed at the
// end of the frame. Destroying an object destroys its children too.
void destroy(Object* obj);
void destroy(Component* c);

}  // namespace eng
