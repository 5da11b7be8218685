/*
 * Owns the current scene, the store, the back-end and the engine-wide services, and drives them
 * from frame(). A frame sets the time, reads input, runs the scene's passes, draws, frees what was
 * destroyed and commits the store. loadScene just notes a name, and the frame acts on it as its
 * last step, when nothing uses the old scene any more. Scenes, prefabs, textures and assets are
 * registered as functions under a name and run when asked for.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gui/Gui.h"
#include "engine/store/Store.h"

namespace eng {
namespace {
constexpr float kMaxFrameTime = 1.0f / 3.0f;  // longer frames are slowed down, not skipped

// How long each of the store's notices stays on screen, in real seconds: the
// ones about the whole session long enough to be read in the first menu.
float noticeSeconds(Store::Notice n) {
    switch (n) {
        case Store::Notice::NotOpened: return 15;
        case Store::Notice::MovedAside: return 15;
        case Store::Notice::SaveFailing: return 12;
        case Store::Notice::SavedAgain: return 5;
    }
    return 5;
}

// Failing and saved again share a place: the news replaces the trouble.
int noticeSlot(Store::Notice n) {
    switch (n) {
        case Store::Notice::NotOpened: return 0;
        case Store::Notice::MovedAside: return 1;
        case Store::Notice::SaveFailing:
        case Store::Notice::SavedAgain: return 2;
    }
    return 3;
}
}  // namespace

Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)) {
    // Set first, so that code run while the rest is built can already reach this engine and its
    // time.
    current_ = this;
    detail::g_time = &time_;
    screenW_ = cfg_.width > 0 ? cfg_.width : 1280;
    screenH_ = cfg_.height > 0 ? cfg_.height : 720;
    // An explicit seed of 0 counts as given; the clock is used when there is none.
    std::uint64_t seed = cfg_.seed ? *cfg_.seed
                                   : static_cast<std::uint64_t>(
                                         std::chrono::steady_clock::now().time_since_epoch().count());
    Random::seed(seed);
    if (!cfg_.storeUnavailable.empty()) store_ = Store::notOpened(cfg_.storeUnavailable);
    else store_ = cfg_.dataDir.empty() ? Store::inMemory() : Store::open(cfg_.dataDir);
    backend_ = std::make_unique<FrameBackend>();
    scene_ = std::make_unique<Scene>("");
}

Engine::~Engine() {
    // The scene goes first, while the store and the services still exist, so what it writes on the
    // way out is in the commit below.
    if (scene_) {
        scene_->tearDown();
        scene_.reset();
    }
    if (store_) store_->commit();
    sceneStartHooks_.clear();
    while (!globals_.empty()) globals_.pop_back();  // the newest first
    // A newer engine may have taken over current_; its pointers must stay.
    if (current_ == this) {
        current_ = nullptr;
        detail::g_time = nullptr;
    }
}


// ---- scenes ----------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, b] : builders_) out.push_back(name);
    return out;
}

bool Engine::loadScene(std::string_view name) {
    if (name.empty() || !hasScene(name)) {
        log::error("scene \"" + std::string(name) + "\" does not exist; staying in \"" + scene_->name() + "\"");
        return false;
    }
    // A later request in the same frame replaces this one.
    pendingScene_ = std::string(name);
    return true;
}

bool Engine::loadSceneNow(std::string_view name) {
    if (name.empty() || !hasScene(name)) {
        log::error("scene \"" + std::string(name) + "\" does not exist");
        return false;
    }
    // The current scene is destroyed inside this call, so it must not be made from within frame(),
    // which holds a reference to that scene.
    switchScene(std::string(name));
    return true;
}

void Engine::onSceneLoaded(Component& owner, std::function<void(const std::string&)> fn) {
    loadListeners_.push_back({owner.handle(), std::move(fn)});
}

void Engine::removeSceneLoaded(const Component& owner) {
    // Compares raw pointers because the handle of a destroyed owner reads as null and would not
    // match.
    std::erase_if(loadListeners_, [&owner](const LoadListener& l) { return l.owner.rawUnchecked() == &owner; });
}

void Engine::onEverySceneStart(std::function<void()> fn) { sceneStartHooks_.push_back(std::move(fn)); }

void Engine::switchScene(const std::string& name) {
    // Cleared before the build, so that a loadScene made by the new scene stays pending for the
    // end of the next frame.
    pendingScene_.reset();
    // Taken out before the teardown, which would otherwise destroy them with the old scene.
    auto survivors = scene_->releaseSurvivors();
    scene_->tearDown();
    scene_.reset();
    input_.clearKeyFingers();  // the places were the old scene's
    time_.scale = 1;
    // There is no scene while the hooks run, so a hook must not call scene().
    for (auto& hook : sceneStartHooks_) hook();
    scene_ = std::make_unique<Scene>(name);
    for (auto& s : survivors) scene_->adopt(std::move(s));
    if (backend_->screenWidth() > 0 && backend_->screenHeight() > 0)
        setScreenSize(backend_->screenWidth(), backend_->screenHeight());
    // Not checked here: both ways in have passed hasScene, and builders are never removed.
    auto it = builders_.find(name);
    SceneBuilder builder = it->second;  // a builder may register scenes
    log::info("scene " + name);
    scene_->build(builder);
    store_->commit();
    // A copy, since a handler may add or remove listeners. One added now is first called at the
    // next load, and an owner destroyed by an earlier handler is skipped.
    auto listeners = loadListeners_;
    for (auto& l : listeners)
        if (l.owner) l.fn(name);
    loadListeners_.erase(std::remove_if(loadListeners_.begin(), loadListeners_.end(),
                                        [](const LoadListener& l) { return !l.owner; }),
                         loadListeners_.end());
}

// ---- resources -------------------------------------------------------------

void Engine::registerPrefab(std::string path, PrefabBuilder builder) { prefabs_[std::move(path)] = std::move(builder); }

const PrefabBuilder* Engine::prefab(std::string_view path) const {
    auto it = prefabs_.find(path);
    return it == prefabs_.end() ? nullptr : &it->second;
}

void Engine::registerTexture(std::string path, std::function<TexturePtr()> loader) {
    // Drops the cached texture so the next request runs the new loader; those who hold the old one
    // keep it.
    textures_.erase(path);
    textureLoaders_[std::move(path)] = std::move(loader);
}

TexturePtr Engine::texture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto it = textureLoaders_.find(path);
    if (it == textureLoaders_.end()) return nullptr;
    TexturePtr t = it->second();
    if (t && t->name.empty()) t->name = std::string(path);
    // A null result is cached too, so a loader that failed is not run again until the path is
    // registered anew.
    textures_.emplace(std::string(path), t);
    return t;
}

std::shared_ptr<void> Engine::loadAsset(std::string_view path) {
    if (auto it = assetCache_.find(path); it != assetCache_.end()) return it->second;
    auto it = assets_.find(path);
    if (it == assets_.end()) return nullptr;
    // The type is erased here and asset<T>() casts back unchecked, so ask with the type used to
    // register.
    auto a = it->second();
    assetCache_.emplace(std::string(path), a);
    return a;
}

// ---- the frame -------------------------------------------------------------

void Engine::setStore(std::unique_ptr<Store> s) {
    if (store_) store_->commit();
    // Must not be null: the frame uses the store without a check.
    store_ = std::move(s);
}

void Engine::showStoreNotices() {
    if (!storeNoticeText_) return;  // kept until there are texts to show them with
    for (Store::Notice n : store_->takeNotices())
        notices_.show(noticeSlot(n), [this, n] { return storeNoticeText_(n); }, noticeSeconds(n));
}

void Engine::setBackend(std::unique_ptr<FrameBackend> b) {
    backend_ = b ? std::move(b) : std::make_unique<FrameBackend>();
    if (backend_->screenWidth() > 0 && backend_->screenHeight() > 0)
        setScreenSize(backend_->screenWidth(), backend_->screenHeight());
}

void Engine::setScreenSize(int w, int h) {
    if (w > 0) screenW_ = w;
    if (h > 0) screenH_ = h;
}

void Engine::frame(float unscaledDt) {
    // Written this way round so that NaN becomes 0 as well as negative lengths.
    if (!(unscaledDt >= 0)) unscaledDt = 0;
    // A stall of 2 seconds counts as a third of a second.
    unscaledDt = std::min(unscaledDt, kMaxFrameTime);
    time_.unscaledDelta = unscaledDt;
    time_.delta = unscaledDt * time_.scale;
    time_.realtime += unscaledDt;
    time_.clock += time_.delta;

    backend_->pumpEvents(input_);
    if (backend_->quitRequested()) quit_ = true;
    if (backend_->screenWidth() > 0 && backend_->screenHeight() > 0)
        setScreenSize(backend_->screenWidth(), backend_->screenHeight());
    input_.beginFrame(time_.frame, unscaledDt);
    showStoreNotices();

    Scene& s = *scene_;
    // Before the fixed steps, so that onStart comes ahead of a component's first onFixedUpdate.
    s.runStarts();
    time_.accumulator += time_.delta;
    int steps = 0;
    const float h = time_.fixedDelta;
    // With steps of 0.02 and 0.05 saved up, two steps run and 0.01 is carried over. The small
    // tolerance lets a sum that rounding left just short still count as a full step.
    while (h > 0 && time_.accumulator + 1e-6f >= h && steps < time_.maxStepsPerFrame) {
        time_.inFixed = true;
        s.fixedUpdate(h);
        time_.inFixed = false;
        time_.accumulator -= h;
        ++steps;
    }
    // At the limit the backlog is cut to one step at most, so a slow frame can't load the next
    // ones with ever more physics. With a limit of 5 and steps of 0.02, 0.33 saved up leaves 0.23,
    // cut to 0.02.
    if (steps == time_.maxStepsPerFrame) time_.accumulator = std::min(time_.accumulator, h);
    // The tolerance above can leave the sum just below zero.
    if (time_.accumulator < 0) time_.accumulator = 0;

    // Again, for components that became due during the fixed steps, before their first onUpdate.
    s.runStarts();
    s.update();
    s.resumeSequences();
    s.lateUpdate();
    backend_->drawFrame(s, [this, &s] {
        s.guiPass();
        // The banner must not inherit the skin, matrix or colour that the scene's GUI left set.
        Gui::setSkin(nullptr);
        Gui::setMatrix(Mat4(1.0f));
        Gui::setColor(Color(1, 1, 1, 1));
        notices_.draw(screenW_, screenH_);
    });
    // Real time, so notices also run out while the game is paused.
    notices_.advance(unscaledDt);
    // After drawing, so objects destroyed during the frame keep their memory through its passes;
    // what their onDestroy writes is in the commit that follows.
    s.flushDestroyed();
    store_->commit();
    ++time_.frame;
    if (pendingScene_) {
        const std::string siguiente = *pendingScene_;  // switchScene clears pendingScene_ first
        switchScene(siguiente);
    }
}

void Engine::run(std::optional<std::uint64_t> maxFrames, float fixedDt) {
    std::uint64_t n = 0;
    while (!quit_ && (!maxFrames || n < *maxFrames)) {
        float measured = backend_->pace(fixedDt);
        float dt = fixedDt > 0 ? fixedDt : measured;
        // Used when the back-end reports no time: without a target rate the frame lasts 1/60 of a
        // second.
        if (!(dt > 0)) dt = 1.0f / static_cast<float>(time_.targetFps > 0 ? time_.targetFps : 60);
        frame(dt);
        ++n;
        // Catches a request that came after the frame had read its events.
        if (backend_->quitRequested()) quit_ = true;
    }
}

}  // namespace eng
