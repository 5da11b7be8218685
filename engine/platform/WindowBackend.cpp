/*
 * Runs the window's side of the frame loop. open starts SDL and makes the window, the context and
 * the renderer that the other methods rely on, so createWindowBackend hands out an object only
 * when it succeeds. pumpEvents fills the input and sets flags for quitting and F12; drawFrame
 * draws at the pixel size updateSize last stored and serves the screenshot flags before it shows
 * the frame; pace waits out the frame and returns its length. The rewarded-video panel is one
 * shared instance, which pumpEvents updates and drawFrame draws last, over everything else. The
 * headless back-end only keeps that instance's time going.
 */
#include "engine/platform/WindowBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// The on-screen keyboard's overlay: a line along the bottom of the screen, where
// a phone's keyboard would rise, with the text being typed.
void drawKeyboardOverlay(int w, int h) {
    if (!Input::keyboardActive()) return;
    GuiStyle box;
    box.backgroundColor = Color(0, 0, 0, 0.8f);
    box.textColor = Color(1, 1, 1, 1);
    box.alignment = TextAnchor::MiddleLeft;
    // Sizes follow the drawable's height: at h = 720 the font is 30, the line is 66 high and
    // starts at y = 654, and the hint's font is 20. The lower limits keep the text legible in a
    // very small window.
    box.fontSize = std::max(12, h / 24);
    box.padding = RectOffset{12, 12, 4, 4};
    // Typed text is shown as it is, so a tag the player types isn't taken for markup.
    box.richText = false;
    const float bh = static_cast<float>(box.fontSize) * 2.2f;
    const Rect line{0, static_cast<float>(h) - bh, static_cast<float>(w), bh};
    Gui::box(line, Input::keyboardText() + "_", box);
    GuiStyle hint = box;
    // The hint goes over the same rectangle as the box, so a second background would darken the
    // line and cover the typed text.
    hint.backgroundColor = Color(0, 0, 0, 0);
    hint.alignment = TextAnchor::MiddleRight;
    hint.fontSize = std::max(10, box.fontSize * 2 / 3);
    hint.textColor = Color(0.8f, 0.8f, 0.8f, 1);
    Gui::label(line, "Enter: done   Esc: cancel", hint);
}

std::string timestampName() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the struct passed to it, where plain localtime would share a static one
    // between threads.
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "monoplaza-%Y%m%d-%H%M%S.png", &tm);
    return buf;
}

// Owns the SDL subsystems, the window, the GL context and the renderer. open may stop half-way, so
// each member starts null or false and the destructor undoes only what was reached.
class SdlWindowBackend : public WindowBackend {
public:
    explicit SdlWindowBackend(const WindowOptions& opts) : opts_(opts) {}

    // Needs window_ and context_ to be set: glGetString answers only for a current context, so the
    // context is made current first. The two names are Mesa's software rasterizers.
    bool softwareRenderer() {
        SDL_GL_MakeCurrent(window_, context_);
        const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string name = r ? r : "";
        return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log::error(std::string("window: SDL does not start: ") + SDL_GetError());
            return false;
        }
        // Set at once, so that the destructor shuts the subsystem down even when a later step
        // fails.
        videoUp_ = true;
        // Controllers are optional: without this subsystem the window still opens.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) controllersUp_ = true;
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Keeps a full-screen window in place when another window takes the focus.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (opts_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Multisampling where the display offers it; without it when the
        // window or its context can't be had that way.
        for (int samples : {std::max(opts_.multisamples, 0), 0}) {
            // With 4 samples asked, the loop tries 4 and then 0; with 0 asked, the first pass is
            // already the plain one and the loop ends there whatever happens.
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
            window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(opts_.width, 1), std::max(opts_.height, 1), flags);
            if (window_) context_ = SDL_GL_CreateContext(window_);
            if (context_ && samples > 0 && softwareRenderer()) {
                // A software renderer shades every sample: the frame would cost several times over.
                SDL_GL_DeleteContext(context_);
                context_ = nullptr;
                log::info("window: no multisampling on a software renderer");
            }
            if (context_) break;
            // The window goes too, not only the context: its pixel format was chosen with the
            // sample count, so the next try needs a new window.
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
            if (samples == 0) break;
        }
        if (!window_) {
            log::error(std::string("window: cannot open: ") + SDL_GetError());
            return false;
        }
        if (!context_) {
            log::error(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
            return false;
        }
        SDL_GL_MakeCurrent(window_, context_);
        // vsync_ records what the driver accepted, not what was asked: SDL_GL_SetSwapInterval
        // returns 0 on success. pace relies on this to decide whether it must sleep.
        vsync_ = opts_.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!vsync_) SDL_GL_SetSwapInterval(0);
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        log::info(std::string("window: OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?") +
                  (vsync_ ? ", vsync" : ", no vsync"));
        renderer_ = std::make_unique<Renderer>();
        std::string err;
        if (!renderer_->init(&err)) {
            log::error("window: " + err);
            return false;
        }
        renderer_->setDevelopmentView(opts_.developmentView);
        SDL_DisplayMode mode;
        // When the mode can't be read or gives no rate, refreshRate_ stays 0 and pace takes the
        // rate as unknown.
        if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
            refreshRate_ = mode.refresh_rate;
        // SDL can start with text input already on. Turning it off makes its state agree with
        // textInput_, which starts false; syncTextInput acts only on a change.
        SDL_StopTextInput();
        updateSize();
        lastPace_ = Clock::now();
        return true;
    }

    // The order matters: the renderer is destroyed while its context is current, since GL objects
    // can only be deleted there, then the context, then the window. Controllers are closed before
    // their subsystem quits.
    ~SdlWindowBackend() override {
        if (context_) {
            SDL_GL_MakeCurrent(window_, context_);
            renderer_.reset();
            SDL_GL_DeleteContext(context_);
        }
        for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
        if (window_) SDL_DestroyWindow(window_);
        if (controllersUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void pumpEvents(InputState& input) override {
        RewardedVideo& ads = RewardedVideo::instance();
        ads.update(Time::unscaledDeltaTime());
        // Set once, before the events are read. When a release closes the panel below, the block
        // stays on until the next call, so that same release doesn't also reach the game.
        input_.setBlocked(ads.showing(), input);
        syncTextInput(input);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_WINDOWEVENT:
                    // SIZE_CHANGED comes for every change of size, also for those the program
                    // makes itself; RESIZED would miss these.
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    // SDL sends a controller's buttons and sticks only once it is opened. In this
                    // event `which` is a device index, as SDL_GameControllerOpen expects. The
                    // handles are kept for the destructor to close.
                    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
                    break;
                case SDL_KEYDOWN:
                    // Only a flag is set here: drawFrame takes the picture when the next frame is
                    // complete. Key repeats are skipped, so holding F12 gives one picture.
                    if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotNow_ = true;
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (ads.showing() && e.button.button == SDL_BUTTON_LEFT) {
                        // Mouse positions are in window points, the button's rectangle in drawable
                        // pixels. With a window 640 wide and a drawable 1280 wide, x = 100 becomes
                        // 200.
                        const float sx = static_cast<float>(drawW_) / static_cast<float>(std::max(winW_, 1));
                        const float sy = static_cast<float>(drawH_) / static_cast<float>(std::max(winH_, 1));
                        closeAdIfOnButton(ads, e.button.x * sx, e.button.y * sy);
                    }
                    break;
                case SDL_FINGERUP:
                    // Finger positions run from 0 to 1 across the window, so the drawable size
                    // alone scales them.
                    if (ads.showing()) closeAdIfOnButton(ads, e.tfinger.x * drawW_, e.tfinger.y * drawH_);
                    break;
                default: break;
            }
            // Events handled above are passed on as well. quit_ is never cleared, so one request
            // to quit holds.
            if (input_.handle(e, input)) quit_ = true;
        }
    }

    bool quitRequested() override { return quit_; }

    void drawFrame(Scene& scene, const std::function<void()>& gui) override {
        SDL_GL_MakeCurrent(window_, context_);
        renderer_->beginFrame(drawW_, drawH_);
        renderer_->drawCameras(scene);
        renderer_->drawScreenLayer(scene);
        Gui::beginPass();
        gui();
        // The platform's own panels go over the game's GUI.
        Gui::setSkin(nullptr);
        Gui::setMatrix(Mat4(1.0f));
        Gui::setColor(Color(1, 1, 1, 1));
        drawKeyboardOverlay(drawW_, drawH_);
        RewardedVideo::instance().drawPanel(drawW_, drawH_);
        renderer_->drawGui(Gui::drawList());
        // The cameras have drawn the debug lines by now, so lines meant for one frame can go.
        debug::endFrame(Time::realtimeSinceStartup());

        const std::uint64_t frame = Time::frameCount();
        // `>=` rather than `==`: a request for a frame that has already passed is served by the
        // next one drawn. This and the two reads below come before the swap, after which the back
        // buffer's contents are undefined.
        if (pendingShot_ && frame >= pendingShotFrame_) {
            saveScreenshot(pendingShotFile_);
            pendingShot_ = false;
        }
        if (screenshotNow_) {
            screenshotNow_ = false;
            std::filesystem::path dir = opts_.screenshotDir.empty() ? std::filesystem::path(".") : opts_.screenshotDir;
            saveScreenshot(dir / timestampName());
        }
        if (keepFrames_) last_ = renderer_->readPixels();
        SDL_GL_SwapWindow(window_);
    }

    // With a fixed step, returns that step and never sleeps. Otherwise it sleeps until 1/fps has
    // passed since the last call: at a target of 60, a frame that took 10 ms sleeps about 6.7 ms
    // more.
    float pace(float fixedDt) override {
        const auto now = Clock::now();
        float measured = std::chrono::duration<float>(now - lastPace_).count();
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const float target = 1.0f / static_cast<float>(fps);
        // A fixed frame time runs as fast as it can; vsync at the target rate paces by itself.
        const bool swapPaces = vsync_ && refreshRate_ > 0 && refreshRate_ <= fps + 1;
        if (fixedDt <= 0 && !swapPaces && measured < target) {
            std::this_thread::sleep_for(std::chrono::duration<float>(target - measured));
            // Measured again, since a sleep may last longer than asked.
            measured = std::chrono::duration<float>(Clock::now() - lastPace_).count();
        }
        lastPace_ = Clock::now();
        // The lower limit keeps the frame time above zero for code that divides by it.
        return fixedDt > 0 ? fixedDt : std::max(measured, 1e-4f);
    }

    const RenderStats& renderStats() const override { return renderer_->stats(); }

    int screenWidth() override { return drawW_; }
    int screenHeight() override { return drawH_; }

    void keepFrames(bool on) override { keepFrames_ = on; }
    Texture readFrame() override { return last_; }

    bool saveScreenshot(const std::filesystem::path& file) override {
        SDL_GL_MakeCurrent(window_, context_);
        Texture t = renderer_->readPixels();
        if (!writePng(file, t)) {
            log::error("screenshot: cannot write " + file.string());
            return false;
        }
        log::info("screenshot: " + file.string());
        return true;
    }

    // Holds one request: a second call before the first is served replaces it.
    void screenshotAfterFrame(std::uint64_t frameIndex, std::filesystem::path file) override {
        pendingShot_ = true;
        pendingShotFrame_ = frameIndex;
        pendingShotFile_ = std::move(file);
    }

    bool textInputActive() const override { return textInput_; }

private:
    // A release on the panel's close button (x, y: drawable pixels from the top left).
    void closeAdIfOnButton(RewardedVideo& ads, float x, float y) {
        const Rect r = RewardedVideo::closeButtonRect(drawW_, drawH_);
        // Both are measured from the top left, so y isn't flipped here as it is for the game's
        // input. The right and bottom edges don't count as inside.
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) ads.close();
    }

    void updateSize() {
        SDL_GetWindowSize(window_, &winW_, &winH_);
        SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
        // The input scales positions with these sizes, so it has to learn of each change together
        // with the fields here.
        input_.setWindowSize(winW_, winH_, drawW_, drawH_);
    }

    void syncTextInput(const InputState& input) {
        if (input.keyboardActive && !textInput_) {
            SDL_StartTextInput();
            textInput_ = true;
        } else if (!input.keyboardActive && textInput_) {
            SDL_StopTextInput();
            textInput_ = false;
        }
    }

    WindowOptions opts_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::vector<SDL_GameController*> controllers_;
    std::unique_ptr<Renderer> renderer_;
    SdlInput input_;
    bool videoUp_ = false, controllersUp_ = false;
    bool vsync_ = false;
    int refreshRate_ = 0;
    bool quit_ = false;
    bool textInput_ = false;
    int winW_ = 1, winH_ = 1, drawW_ = 1, drawH_ = 1;
    Clock::time_point lastPace_;
    bool screenshotNow_ = false;
    bool pendingShot_ = false;
    std::uint64_t pendingShotFrame_ = 0;
    std::filesystem::path pendingShotFile_;
    bool keepFrames_ = false;
    Texture last_;
};

// Has no window events to read, but advances the rewarded video by the unscaled frame time, as the
// window's back-end does.
class HeadlessBackend : public FrameBackend {
public:
    void pumpEvents(InputState&) override { RewardedVideo::instance().update(Time::unscaledDeltaTime()); }
};

}  // namespace

std::unique_ptr<WindowBackend> createWindowBackend(const WindowOptions& opts) {
    auto b = std::make_unique<SdlWindowBackend>(opts);
    // On failure `b` is destroyed here, and its destructor releases whatever open had started.
    if (!b->open()) return nullptr;
    return b;
}

std::unique_ptr<FrameBackend> createHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace eng
