/*
 * Keeps a component's enabled state, its type name, its message handlers and the pairing of
 * onEnable with onDisable. Changes of state go through notifyEnable and notifyDisable, which share
 * enableNotified_ so that neither callback comes twice in a row. Timed sequences are handed to the
 * scene, with this component as their owner.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

Component::~Component() {
    // Handles share this token, so those that outlive the component read as null from here on.
    token_->alive = false;
    dead_ = true;
}

Scene& Component::scene() const { return object_->scene(); }

void Component::notifyEnable() {
    if (!created_ || enableNotified_ || destroyed() || !enabled_ || !object_->activeInHierarchy()) return;
    // Set before the callback: if onEnable disables the component, notifyDisable sees the flag and
    // still calls onDisable.
    enableNotified_ = true;
    onEnable();
}

void Component::notifyDisable() {
    if (!enableNotified_) return;
    enableNotified_ = false;
    onDisable();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on || destroyed()) return;
    enabled_ = on;
    // Null until the component is attached; before that the flag is just recorded.
    if (object_) {
        object_->scene().stateChanged();
        if (on && !started_) object_->scene().startsDue_ = true;
    }
    if (on)
        notifyEnable();
    else
        notifyDisable();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !dead_ && object_ && object_->activeInHierarchy();
}

const std::string& Component::typeName() const {
    if (typeName_.empty()) {
        const char* mangled = typeid(*this).name();
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string full = (status == 0 && demangled) ? demangled : mangled;
        std::free(demangled);
        // Keeps what follows the last "::", so "eng::AudioSource" becomes "AudioSource".
        auto pos = full.rfind("::");
        typeName_ = pos == std::string::npos ? full : full.substr(pos + 2);
    }
    return typeName_;
}

void Component::onMessage(std::string name, std::function<void()> handler) {
    // A second handler under the same name replaces the first.
    messages_[std::move(name)] = std::move(handler);
}

bool Component::receiveMessage(std::string_view name) {
    if (destroyed()) return false;
    auto it = messages_.find(std::string(name));
    if (it == messages_.end()) return false;
    auto fn = it->second;  // the handler may replace itself
    fn();
    return true;
}

void Component::onMessage(std::string name, std::function<void(bool)> handler) {
    boolMessages_[std::move(name)] = std::move(handler);
}

bool Component::receiveMessage(std::string_view name, bool argument) {
    if (destroyed()) return false;
    auto it = boolMessages_.find(std::string(name));
    if (it == boolMessages_.end()) return false;
    auto fn = it->second;  // the handler may replace itself
    fn(argument);
    return true;
}

SequenceId Component::startSequence(Sequence seq) { return scene().startSequence(*this, std::move(seq)); }
void Component::stopSequence(SequenceId id) { scene().stopSequence(*this, id); }
void Component::stopAllSequences() { scene().stopSequences(*this); }

}  // namespace eng
