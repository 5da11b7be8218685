#pragma once
// The engine: the scene registry and the current scene, the frame loop, time,
// input, the store, the screen and the back-ends. One engine exists at a time;
// Engine::current() reaches it (tests make their own).
//
// Frame order: input snapshot; fixed physics steps (each: every onFixedUpdate,
// then the scene services' step, which simulates and reports contacts); pending
// onStart calls; every onUpdate (also at time scale 0); due timed sequences in the
// order they were started; every onLateUpdate; drawing (cameras, screen-space
// layer, immediate-mode GUI pass, the notice banner); end of frame: destruction,
// the store's commit of the frame's writes, and a requested scene switch.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/gui/NoticeBanner.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"

namespace eng {

// The window side of the engine: a null one runs headless.
class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    virtual void pumpEvents(InputState& /*input*/) {}
    virtual bool quitRequested() { return false; }
    // Draws the scene; `gui` runs the immediate-mode GUI pass at the right time.
    virtual void drawFrame(Scene& /*scene*/, const std::function<void()>& gui) { gui(); }
    // Waits for the next frame and returns its unscaled length in seconds.
    virtual float pace(float fixedDt) { return fixedDt; }
    virtual int screenWidth() { return 0; }   // 0: keep the configured size
    virtual int screenHeight() { return 0; }
};

struct EngineConfig {
    int width = 1280;
    int height = 720;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;  // empty: an in-memory store
    // Not empty: the saved career can't be used this session (why, for the log),
    // and the store runs in memory with a notice, leaving the data folder alone.
    std::string storeUnavailable;
    bool headless = true;
    bool development = false;  // scenes add their development aids
};

class Engine {
public:
    explicit Engine(EngineConfig cfg = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: the frame reaches them thousands of times.
    static Engine& current() { return *current_; }
    static Engine* currentOrNull() { return current_; }

    const EngineConfig& config() const { return cfg_; }

    // ---- scenes ----
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Switches at the end of the frame; an unknown or empty name is refused with
    // a log line and the current scene stays. Returns whether it was accepted.
    bool loadScene(std::string_view name);
    // Switches now (start-up and tests).
    bool loadSceneNow(std::string_view name);
    Scene& scene() { return *scene_; }
    // Called after every scene load with its name, while `owner` lives.
    void onSceneLoaded(Component& owner, std::function<void(const std::string&)> fn);
    // Drops every scene-loaded handler of `owner`.
    void removeSceneLoaded(const Component& owner);
    // Engine services that put per-scene state back (the audio device's master
    // volume) register here; run at every scene load before the new scene is
    // built, for the engine's life. The time scale is set back to 1 there too,
    // so that no way out of a paused or silenced scene leaves the next one so.
    void onEverySceneStart(std::function<void()> fn);

    // ---- resources by path ----
    void registerPrefab(std::string path, PrefabBuilder builder);
    const PrefabBuilder* prefab(std::string_view path) const;
    void registerTexture(std::string path, std::function<TexturePtr()> loader);
    TexturePtr texture(std::string_view path);  // cached; null when unknown
    template <class T>
    void registerAsset(std::string path, std::function<std::shared_ptr<T>()> loader) {
        assets_[std::move(path)] = [loader]() -> std::shared_ptr<void> { return loader(); };
    }
    template <class T>
    std::shared_ptr<T> asset(std::string_view path) {
        return std::static_pointer_cast<T>(loadAsset(path));
    }

    // ---- the frame ----
    void frame(float unscaledDt);
    // Runs frames until quit (or `maxFrames` when given), pacing with the back-end.
    // With fixedDt > 0 every frame lasts exactly that long.
    void run(std::optional<std::uint64_t> maxFrames, float fixedDt);
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    Store& store() { return *store_; }
    void setStore(std::unique_ptr<Store> s);
    // The banner over every scene, and the texts of the store's notices in the
    // player's language (without them the notices are in the log only).
    NoticeBanner& notices() { return notices_; }
    void setStoreNoticeText(std::function<std::string(Store::Notice)> text) { storeNoticeText_ = std::move(text); }
    void setBackend(std::unique_ptr<FrameBackend> b);
    FrameBackend& backend() { return *backend_; }
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h);

    // Services kept for the engine's life (audio device, platform...).
    // Reached many times a frame: a short list searched by a per-type address,
    // with no hashing of type names.
    template <class S>
    S& global() {
        for (const Global& g : globals_)
            if (g.key == &kGlobalKey<S>) return *static_cast<S*>(g.value.get());
        auto p = std::make_shared<S>();
        S& ref = *p;
        globals_.push_back({&kGlobalKey<S>, std::move(p)});
        return ref;
    }

private:
    std::shared_ptr<void> loadAsset(std::string_view path);
    void switchScene(const std::string& name);
    void showStoreNotices();

    static inline Engine* current_ = nullptr;
    EngineConfig cfg_;
    TimeState time_;
    InputState input_;
    std::unique_ptr<Store> store_;
    NoticeBanner notices_;
    std::function<std::string(Store::Notice)> storeNoticeText_;
    std::unique_ptr<FrameBackend> backend_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::map<std::string, std::function<TexturePtr()>, std::less<>> textureLoaders_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, std::function<std::shared_ptr<void>()>, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> assetCache_;
    template <class S>
    static inline const char kGlobalKey = 0;
    struct Global {
        const char* key;
        std::shared_ptr<void> value;
    };
    std::vector<Global> globals_;  // in the order they were made
    struct LoadListener {
        Handle<Component> owner;
        std::function<void(const std::string&)> fn;
    };
    std::vector<LoadListener> loadListeners_;
    std::vector<std::function<void()>> sceneStartHooks_;
    std::optional<std::string> pendingScene_;
    int screenW_ = 1280, screenH_ = 720;
    bool quit_ = false;
};

}  // namespace eng
