#pragma once
// The OpenGL 3.3 renderer. Needs a current GL context (the window's). Each
// frame: every camera in depth order (its clear, the sky, opaque meshes with
// blob shadows, transparent meshes, particles, development lines), then the
// screen-space layer sorted by layer, then the GUI's commands.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Texture.h"
#include "engine/gui/Gui.h"

namespace eng {

class Font;

struct RenderStats {
    int cameras = 0;
    int meshes = 0;
    int screenTextures = 0;
    int screenTexts = 0;
    int glyphs = 0;
    int guiCommands = 0;
    // What the frame asked of the GL, by pass: draw calls, and what they sent.
    int shadowDraws = 0;
    int opaqueDraws = 0;
    int transparentDraws = 0;
    int flatDraws = 0;  // batches of the blobs, particles, screen layer and GUI
    long long triangles = 0;
    long long vertices = 0;  // as indexed: what the vertex stage runs through
    int programSwitches = 0;
    int textureSwitches = 0;
    int uniformUploads = 0;  // glUniform* calls
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders; false with `error` when the context can't.
    bool init(std::string* error = nullptr);
    void setDevelopmentView(bool on) { devView_ = on; }

    void beginFrame(int width, int height);
    void drawCameras(Scene& scene);
    void drawScreenLayer(Scene& scene);
    void drawGui(const std::vector<GuiDrawCommand>& commands);
    const RenderStats& stats() const { return stats_; }

    // The pixels of the framebuffer drawn so far (rows bottom-up).
    Texture readPixels();
    Font* font();

    struct Impl;

private:
    void clearScreen();  // once per frame, unless a camera covers the screen
    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
    int width_ = 0, height_ = 0;
    bool devView_ = false;
    bool cleared_ = false;
};

}  // namespace eng
