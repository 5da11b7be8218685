#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context. It turns
// SDL's mouse, touch, keyboard and game-controller events into the engine's
// input, draws each frame (cameras, the screen-space layer by layer, the GUI
// pass, then the on-screen keyboard and the rewarded-video panel) and paces the
// loop to the target frame rate with vsync where the driver has it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Texture.h"
#include "engine/render/Renderer.h"

namespace eng {

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string title = "Monoplaza";
    bool vsync = true;
    int multisamples = 4;                // anti-aliasing samples asked of the context (0: none)
    bool developmentView = false;        // draw the development lines
    std::filesystem::path screenshotDir; // where F12 writes (empty: the working folder)
};

class WindowBackend : public FrameBackend {
public:
    ~WindowBackend() override = default;
    // Copy every frame before it is shown, for readFrame (off by default: it costs a read-back per frame).
    virtual void keepFrames(bool on) = 0;
    // The last frame drawn while keepFrames was on (rows bottom-up); empty before.
    virtual Texture readFrame() = 0;
    // Writes the last drawn frame as a PNG file; false (and a log line) on failure.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
    // Writes a screenshot right after frame `frameIndex` (0-based) is drawn.
    virtual void screenshotAfterFrame(std::uint64_t frameIndex, std::filesystem::path file) = 0;
    // Has SDL text input on (the on-screen keyboard is open).
    virtual bool textInputActive() const = 0;
    // What the last frame asked of the GL.
    virtual const RenderStats& renderStats() const = 0;
};

// Null (and a log line) when no window or GL 3.3 context can be made.
std::unique_ptr<WindowBackend> createWindowBackend(const WindowOptions& opts);

// The back-end for --headless runs: no window; it still delivers the platform's
// timed services (the rewarded-video stand-in) every frame.
std::unique_ptr<FrameBackend> createHeadlessBackend();

}  // namespace eng
