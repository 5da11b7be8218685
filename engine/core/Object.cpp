/*
 * Maintains the object tree: parent links, the cached active flags, and the hand-over to the scene
 * when those flags or the components change. setActive and setParent both refresh the flags down
 * the subtree first and then tell the scene, so callbacks meet a finished tree. destroy marks
 * through the scene and leaves the freeing to its flush.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
std::uint64_t g_structureChanges = 0;
}

std::uint64_t Object::structureChanges() { return g_structureChanges; }

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
    token_->alive = false;
    dead_ = true;
}

void Object::setLayer(int layer) {
    const int clamped = std::clamp(layer, 0, 31);
    // Compared after clamping: on layer 31, asking for 40 changes nothing and leaves the counter
    // alone.
    if (clamped != layer_) ++g_structureChanges;
    layer_ = clamped;
}

void Object::refreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent has to be refreshed before its children.
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    activeInHierarchy_ = now;
    for (Object* ch : children_) ch->refreshActiveInHierarchy();
}

void Object::setActive(bool on) {
    if (active_ == on || destroyed()) return;
    bool was = activeInHierarchy();
    active_ = on;
    refreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Under an inactive ancestor the effective state stays the same, so no callbacks run.
    if (was == now) return;
    if (now)
        scene_->activated(*this);
    else
        scene_->deactivated(*this);
}

void Object::setParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // A cycle would make root() loop forever, so the new parent's ancestors are checked before
    // anything changes.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            log::error("setParent refused: the new parent is a descendant", this);
            return;
        }
    // Taken before the links change, since the world pose depends on the old parent.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    bool was = activeInHierarchy();
    ++g_structureChanges;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    refreshActiveInHierarchy();
    if (worldPositionStays) {
        transform_.setPositionAndRotation(pos, rot);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3(1);
        // World scale 6 under a parent scale of 3 gives local 2; a zero parent axis keeps the
        // world value.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale(Vec3(safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)));
    } else {
        transform_.setLocalPosition(transform_.localPosition());  // bump the change stamp
    }
    bool now = activeInHierarchy();
    if (was != now) {
        if (now)
            scene_->activated(*this);
        else
            scene_->deactivated(*this);
    }
}

Object* Object::find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        // The first child with a matching name is followed without backtracking, so a later
        // sibling of the same name is not searched.
        const Object* next = nullptr;
        for (Object* ch : cur->children_)
            if (!ch->destroyed() && ch->name_ == part) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Object*>(cur);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void Object::attach(std::unique_ptr<Component> c) {
    // Both pointers must be set before componentAttached, which may run onCreate at once.
    c->object_ = this;
    c->transform_ = &transform_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->componentAttached(ref);
}

Component* Object::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

void Object::sendMessage(std::string_view name) {
    // Handles are gathered first because a handler may add components, moving the vector, or
    // destroy a later target, which the check then skips.
    std::vector<Handle<Component>> targets;
    for (auto& c : components_) targets.push_back(c->handle());
    for (auto& h : targets)
        if (h) h->receiveMessage(name);
}

void Object::sendMessage(std::string_view name, bool argument) {
    std::vector<Handle<Component>> targets;
    for (auto& c : components_) targets.push_back(c->handle());
    for (auto& h : targets)
        if (h) h->receiveMessage(name, argument);
}

void Object::keepAcrossScenes() {
    Object* r = root();
    if (r != this) log::warning("keepAcrossScenes on a child object keeps its root", this);
    // Set on the root because releaseSurvivors looks for the flag on parentless objects alone.
    r->survives_ = true;
}

void destroy(Object* obj) {
    if (!obj || obj->destroyed()) return;
    obj->scene().markDestroyed(*obj);
}

void destroy(Component* c) {
    if (!c || c->destroyed()) return;
    c->scene().markDestroyed(*c);
}

}  // namespace eng
