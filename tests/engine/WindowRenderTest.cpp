// Drawing in a real window: a known scene, read back and checked at chosen
// pixels. Needs a display (CI runs the tests under Xvfb); skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <dlfcn.h>
#include <unistd.h>

#include "engine/core/Object.h"
#include "engine/gui/Gui.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/screen/ScreenElements.h"

using namespace eng;

// The system's graphics and desktop-bus libraries keep allocations of their own
// to the end of the process; the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:_dri.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:libX11.so\n";
}

namespace {

// Keeps the GL driver loaded when the window closes, so that what it leaves at
// exit is still named after it (and matched above) instead of an unloaded module.
void pinGraphicsDrivers() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find("_dri.so") != std::string::npos || path.find("libLLVM") != std::string::npos ||
            path.find("libGLX_mesa") != std::string::npos)
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

class GuiProbe : public Component {
public:
    std::function<void()> fn;
    void onGUI() override {
        if (fn) fn();
    }
};

struct Rgb {
    int r, g, b;
};

Rgb at(const Texture& t, int x, int y) {  // y from the bottom
    const std::uint8_t* p = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
    return Rgb{p[0], p[1], p[2]};
}

void expectColour(const Texture& t, int x, int y, Rgb want, int tol, const char* what) {
    ASSERT_GT(t.width, x);
    const Rgb got = at(t, x, y);
    EXPECT_TRUE(std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        << what << " at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b << " wanted " << want.r
        << " " << want.g << " " << want.b;
}

// Pixels in a rectangle (y from the bottom) that match a test.
int count(const Texture& t, Rect r, const std::function<bool(Rgb)>& match) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
            if (x >= 0 && y >= 0 && x < t.width && y < t.height && match(at(t, x, y))) ++n;
    return n;
}

TexturePtr solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 2;
    for (int i = 0; i < 4; ++i) t->pixels.insert(t->pixels.end(), {r, g, b, 255});
    return t;
}

class WindowRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        EngineConfig cfg;
        cfg.width = 320;
        cfg.height = 240;
        engine = std::make_unique<Engine>(cfg);
        WindowOptions opts;
        opts.width = 320;
        opts.height = 240;
        opts.vsync = false;
        auto w = createWindowBackend(opts);
        ASSERT_TRUE(w) << "no window or OpenGL 3.3";
        pinGraphicsDrivers();
        window = w.get();
        window->keepFrames(true);
        engine->setBackend(std::move(w));
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<Engine> engine;
    WindowBackend* window = nullptr;
};

TEST_F(WindowRenderTest, KnownSceneDrawsAtTheExpectedPixels) {
    engine->registerScene("prueba", [](Scene& s) {
        RenderSettings& rs = s.service<RenderSettings>();
        rs.fog = true;
        rs.fogMode = FogMode::Linear;
        rs.fogStartDistance = 0;
        rs.fogEndDistance = 20;
        rs.fogColor = Color(0.5f, 0.5f, 0.5f, 1);

        Object& camObj = s.createObject("Camara");
        Camera& cam = camObj.addComponent<Camera>();
        cam.clearFlags = CameraClearFlags::SolidColor;
        cam.backgroundColor = Color(0, 0, 1, 1);

        // A second camera on top draws a small corner box in its own colour.
        Object& mini = s.createObject("MiniMap");
        mini.transform().setPosition(Vec3(0, 0, -100));
        Camera& m = mini.addComponent<Camera>();
        m.depth = 1;
        m.orthographic = true;
        m.clearFlags = CameraClearFlags::SolidColor;
        m.backgroundColor = Color(1, 0, 0, 1);
        m.cullingMask = 1u << 5;  // nothing is on layer 5
        m.setPixelRect(Rect{260, 180, 50, 50});

        auto red = std::make_shared<Material>("rojo", Color(1, 0, 0, 1));
        red->unlit = true;
        Object& cube = s.createObject("Cubo");
        cube.transform().setPosition(Vec3(0, 0, 10));
        cube.addComponent<MeshRenderer>(Mesh::cube(4), red).castShadows = false;

        Object& tex = s.createObject("Textura");
        tex.transform().setLocalScale(Vec3(0));
        ScreenTexture& st = tex.addComponent<ScreenTexture>();
        st.texture = solid(100, 200, 50);
        st.color = Color(0.5f, 0.25f, 1.0f, 0.5f);
        st.pixelInset = Rect{10, 10, 40, 40};
        // The same picture one layer down, hidden under it.
        Object& under = s.createObject("Debajo");
        under.transform().setPosition(Vec3(0, 0, -1));
        under.transform().setLocalScale(Vec3(0));
        ScreenTexture& su = under.addComponent<ScreenTexture>();
        su.color = Color(0, 1, 0, 1);
        su.pixelInset = Rect{10, 10, 80, 40};
        // Switched off: not drawn.
        Object& off = s.createObject("Apagada");
        off.transform().setLocalScale(Vec3(0));
        ScreenTexture& so = off.addComponent<ScreenTexture>();
        so.color = Color(1, 1, 1, 1);
        so.pixelInset = Rect{100, 10, 40, 40};
        so.setEnabled(false);

        Object& txt = s.createObject("Texto");
        ScreenText& t = txt.addComponent<ScreenText>();
        t.text = "<color=#ffff00>MM</color>MM";
        t.fontSize = 40;
        t.anchor = TextAnchor::UpperLeft;
        t.pixelOffset = Vec2(10, 230);

        GuiProbe& probe = s.createObject("gui").addComponent<GuiProbe>();
        probe.fn = [] {
            GuiStyle style;
            style.textColor = Color(0, 1, 0, 1);
            style.fontSize = 30;
            style.alignment = TextAnchor::MiddleCenter;
            Gui::label(Rect{200, 170, 100, 50}, "MMM", style);
        };
    });
    ASSERT_TRUE(engine->loadSceneNow("prueba"));
    EXPECT_EQ(engine->screenWidth(), 320);
    EXPECT_EQ(engine->screenHeight(), 240);
    const auto file = std::filesystem::temp_directory_path() / ("monoplaza-shot-" + std::to_string(getpid()) + ".png");
    window->screenshotAfterFrame(1, file);
    engine->frame(1.0f / 60);
    engine->frame(1.0f / 60);

    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no screenshot written";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    TexturePtr shot = decodePng(bytes);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 320);
    ASSERT_EQ(shot->height, 240);
    const Texture& img = *shot;

    // The cube's front face is 8 units away: 40 % of the way into the fog.
    expectColour(img, 160, 120, {204, 51, 51}, 4, "fogged cube");
    expectColour(img, 160, 10, {0, 0, 255}, 2, "background");
    expectColour(img, 285, 205, {255, 0, 0}, 2, "second camera's viewport");
    expectColour(img, 250, 205, {0, 0, 255}, 2, "beside the viewport");
    // picture x 2 x tint: (100, 200, 50) x (1, 0.5, 2) clamped, alpha 1.
    expectColour(img, 30, 30, {100, 100, 100}, 3, "tinted screen texture");
    expectColour(img, 70, 30, {0, 255, 0}, 3, "the layer below shows beside it");
    expectColour(img, 120, 30, {0, 0, 255}, 2, "switched-off texture");
    // The text's first half is yellow, the second white, in its top-left corner.
    auto yellow = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 80; };
    auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(count(img, Rect{10, 185, 70, 45}, yellow), 100);
    EXPECT_EQ(count(img, Rect{10, 185, 70, 45}, white), 0);
    EXPECT_GT(count(img, Rect{80, 185, 80, 45}, white), 100);
    EXPECT_EQ(count(img, Rect{80, 185, 80, 45}, yellow), 0);
    // The GUI label: green glyphs inside its rectangle (GUI y 170..220 from the top).
    auto green = [](Rgb c) { return c.g > 200 && c.r < 80 && c.b < 80; };
    EXPECT_GT(count(img, Rect{200, 20, 100, 50}, green), 100);
    EXPECT_EQ(count(img, Rect{0, 80, 200, 60}, green), 0);

    // What the window shows is the same frame.
    const Texture shown = window->readFrame();
    ASSERT_EQ(shown.width, 320);
    EXPECT_EQ(shown.pixels, img.pixels);
}

TEST_F(WindowRenderTest, LightAndSky) {
    engine->registerScene("luz", [](Scene& s) {
        s.service<RenderSettings>().ambientLight = Color(0.1f, 0.1f, 0.1f, 1);
        auto sky = std::make_shared<SkyMaterial>();
        sky->top = Color(0, 0, 1, 1);
        sky->horizon = Color(1, 1, 1, 1);
        s.service<RenderSettings>().skybox = sky;
        s.createObject("Camara").addComponent<Camera>();
        Object& sun = s.createObject("Luz_1");
        sun.addComponent<Light>();
        Object& cube = s.createObject("Cubo");
        cube.transform().setPosition(Vec3(0, 0, 10));
        cube.addComponent<MeshRenderer>(Mesh::cube(4), std::make_shared<Material>("blanco"));
    });
    ASSERT_TRUE(engine->loadSceneNow("luz"));
    engine->frame(1.0f / 60);
    const Texture img = window->readFrame();
    ASSERT_EQ(img.width, 320);
    // The light travels along +z, as the camera looks: the face the camera sees is lit.
    expectColour(img, 160, 120, {255, 255, 255}, 4, "lit side");
    // The sky: white at the horizon, bluer towards the top.
    const Rgb top = at(img, 5, 235);
    EXPECT_LT(top.r, at(img, 5, 125).r);
    EXPECT_GT(top.b, 200);
    // Turned to shine towards the camera, the face gets the ambient light only.
    engine->scene().find("Luz_1")->transform().setEulerAngles(Vec3(0, 180, 0));
    engine->frame(1.0f / 60);
    expectColour(window->readFrame(), 160, 120, {26, 26, 26}, 4, "side away from the light");
    // A point light between the camera and the cube lights the face again, fading with distance.
    Object& lamp = engine->scene().createObject("Foco");
    Light& point = lamp.addComponent<Light>();
    point.type = LightType::Point;
    point.range = 10;
    point.color = Color(1, 0.5f, 0, 1);
    lamp.transform().setPosition(Vec3(0, 0, 5));
    engine->frame(1.0f / 60);
    const Rgb lit = at(window->readFrame(), 160, 120);
    EXPECT_GT(lit.r, 120);
    EXPECT_GT(lit.r, lit.g);
    EXPECT_LT(lit.b, 40);
}

// The gradient sky is drawn into a cube once and looked up: every face must
// sit the right way round, whichever way the camera turns.
TEST_F(WindowRenderTest, SkyLooksTheSameWhicheverWayTheCameraTurns) {
    engine->registerScene("cielo", [](Scene& s) {
        auto sky = std::make_shared<SkyMaterial>();
        sky->top = Color(0, 0, 1, 1);
        sky->horizon = Color(1, 1, 1, 1);
        sky->bottom = Color(1, 0, 0, 1);
        s.service<RenderSettings>().skybox = sky;
        s.createObject("Camara").addComponent<Camera>();
    });
    ASSERT_TRUE(engine->loadSceneNow("cielo"));
    Transform& cam = engine->scene().find("Camara")->transform();
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f}) {
        cam.setEulerAngles(Vec3(0, yaw, 0));
        engine->frame(1.0f / 60);
        const Texture img = window->readFrame();
        ASSERT_EQ(img.width, 320);
        expectColour(img, 160, 120, {255, 255, 255}, 12, "the horizon straight ahead");
        const Rgb above = at(img, 160, 230), below = at(img, 160, 10);
        EXPECT_TRUE(above.b > 240 && above.r < 200) << "above the horizon at yaw " << yaw;
        EXPECT_TRUE(below.r > 240 && below.b < 200) << "below the horizon at yaw " << yaw;
        // Level either side: the horizon runs straight across.
        expectColour(img, 5, 120, {255, 255, 255}, 40, "the horizon at the left edge");
        expectColour(img, 315, 120, {255, 255, 255}, 40, "the horizon at the right edge");
    }
    cam.setEulerAngles(Vec3(-90, 0, 0));
    engine->frame(1.0f / 60);
    expectColour(window->readFrame(), 160, 120, {0, 0, 255}, 8, "straight up");
    cam.setEulerAngles(Vec3(90, 0, 0));
    engine->frame(1.0f / 60);
    expectColour(window->readFrame(), 160, 120, {255, 0, 0}, 8, "straight down");

    // Clouds overhead are part of the sky, and a change of colour shows at once.
    auto& sky = *engine->scene().service<RenderSettings>().skybox;
    sky.clouds = Color(0, 1, 0, 0.8f);
    cam.setEulerAngles(Vec3(-90, 0, 0));
    engine->frame(1.0f / 60);
    auto greenish = [](Rgb c) { return c.g > c.b + 40 && c.g > c.r + 40; };
    EXPECT_GT(count(window->readFrame(), Rect{0, 0, 320, 240}, greenish), 2000);
    sky.top = Color(1, 1, 0, 1);
    sky.clouds.a = 0;
    engine->frame(1.0f / 60);
    expectColour(window->readFrame(), 160, 120, {255, 255, 0}, 8, "the new colour straight up");
}

// A cube over the ground casts its shadow through the sun's map; the ground
// that doesn't take shadows stays lit.
TEST_F(WindowRenderTest, SunShadowFallsUnderACasterOnGroundThatTakesIt) {
    engine->registerScene("sombra", [](Scene& s) {
        s.service<RenderSettings>().ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
        Object& cam = s.createObject("Camara");
        cam.addComponent<Camera>();
        cam.transform().setPosition(Vec3(0, 12, -12));
        cam.transform().setEulerAngles(Vec3(45, 0, 0));
        s.createObject("Sol").addComponent<Light>().transform().setEulerAngles(Vec3(90, 0, 0));  // straight down
        s.createObject("Suelo").addComponent<MeshRenderer>(Mesh::plane(40, 40), std::make_shared<Material>("suelo"));
        Object& cube = s.createObject("Cubo");
        cube.transform().setPosition(Vec3(0, 2.5f, 0));
        cube.addComponent<MeshRenderer>(Mesh::cube(2), std::make_shared<Material>("cubo"));
    });
    ASSERT_TRUE(engine->loadSceneNow("sombra"));
    engine->frame(1.0f / 60);
    Camera& cam = *engine->scene().findComponent<Camera>();
    const Vec3 beside = cam.worldToScreenPoint(Vec3(-4, 0, -1.5f));
    // The ground just in front of the cube, under its front edge: hidden from the sun by the cube.
    const Vec3 under = cam.worldToScreenPoint(Vec3(0, 0, -0.8f));
    auto grey = [](const Texture& t, const Vec3& p) {
        return at(t, static_cast<int>(p.x), static_cast<int>(p.y)).g;
    };
    Texture img = window->readFrame();
    ASSERT_EQ(img.width, 320);
    EXPECT_GT(grey(img, beside), 200) << "sunlit ground";
    EXPECT_LT(grey(img, under), 100) << "ground in the cube's shadow";
    engine->scene().find("Suelo")->getComponent<MeshRenderer>()->receiveShadows = false;
    engine->frame(1.0f / 60);
    img = window->readFrame();
    EXPECT_GT(grey(img, under), 200) << "ground that takes no shadows";
}

// Boxes that stay put are drawn merged after a while: the picture stays the
// same with fewer draw calls, and a box that moves is drawn where it went.
TEST_F(WindowRenderTest, StaticBatchesLookLikeThePiecesDrawnAlone) {
    engine->registerScene("lote", [](Scene& s) {
        s.service<RenderSettings>().ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
        Object& cam = s.createObject("Camara");
        cam.addComponent<Camera>().backgroundColor = Color(0, 0, 0, 1);
        cam.getComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
        cam.transform().setPosition(Vec3(6, 8, -14));
        cam.transform().setEulerAngles(Vec3(30, 0, 0));
        s.createObject("Sol").addComponent<Light>().transform().setEulerAngles(Vec3(60, 30, 0));
        s.createObject("Suelo").addComponent<MeshRenderer>(Mesh::plane(60, 60), std::make_shared<Material>("suelo"));
        auto red = std::make_shared<Material>("rojo", Color(1, 0, 0, 1));
        auto green = std::make_shared<Material>("verde", Color(0, 1, 0, 1));
        for (int i = 0; i < 12; ++i) {
            Object& o = s.createObject("Caja");
            o.transform().setPosition(Vec3((i % 4) * 3.0f + 1.5f, 0.5f, (i / 4) * 3.0f));
            o.transform().setEulerAngles(Vec3(0, i * 20.0f, 0));
            if (i == 5) o.transform().setLocalScale(Vec3(-1, 1.5f, 1));  // mirrored
            o.addComponent<MeshRenderer>(Mesh::cube(1.2f), i % 2 ? red : green);
        }
    });
    ASSERT_TRUE(engine->loadSceneNow("lote"));
    engine->frame(1.0f / 60);
    const Texture alone = window->readFrame();
    const int drawsAlone = window->renderStats().opaqueDraws;
    for (int i = 0; i < 90; ++i) engine->frame(1.0f / 60);
    const Texture merged = window->readFrame();
    EXPECT_EQ(window->renderStats().opaqueDraws, 3) << "the ground, and the boxes of each colour";
    int differ = 0;
    for (std::size_t i = 0; i + 3 < alone.pixels.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(alone.pixels[i + k] - merged.pixels[i + k]) > 24) {
                ++differ;
                break;
            }
    EXPECT_LT(differ, 40) << "pixels that changed when the boxes were merged";

    // The box at the front left slides 3 m left, onto bare ground.
    Camera& cam = *engine->scene().findComponent<Camera>();
    const Vec3 to = cam.worldToScreenPoint(Vec3(-1.5f, 0.5f, 0));
    auto green = [](Rgb c) { return c.r < 60 && c.g > 60; };  // the first box is green
    EXPECT_FALSE(green(at(merged, static_cast<int>(to.x), static_cast<int>(to.y))));
    Object& first = *engine->scene().find("Caja");
    first.transform().setPosition(Vec3(-1.5f, 0.5f, 0));
    engine->frame(1.0f / 60);
    const Texture moved = window->readFrame();
    EXPECT_TRUE(green(at(moved, static_cast<int>(to.x), static_cast<int>(to.y)))) << "the moved box, where it went";
    EXPECT_GT(window->renderStats().opaqueDraws, drawsAlone - 10) << "its batch drawn piece by piece again";
}

// Copies of one mesh with one material are drawn in one instanced call, each
// where its own transform puts it: the picture matches copies drawn one by one
// (each with a material of its own, alike in every value).
TEST_F(WindowRenderTest, CopiesOfAMeshDrawnTogetherStandWhereEachIs) {
    auto scene = [](bool shared) {
        return [shared](Scene& s) {
            s.service<RenderSettings>().ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
            Object& cam = s.createObject("Camara");
            cam.addComponent<Camera>().backgroundColor = Color(0, 0, 0, 1);
            cam.getComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
            cam.transform().setPosition(Vec3(0, 6, -12));
            cam.transform().setEulerAngles(Vec3(25, 0, 0));
            s.createObject("Sol").addComponent<Light>().transform().setEulerAngles(Vec3(60, 30, 0));
            s.createObject("Suelo").addComponent<MeshRenderer>(Mesh::plane(40, 40), std::make_shared<Material>("suelo"));
            const MeshPtr wedge = Mesh::cylinder(0.6f, 1.5f, 5);  // a shape that shows which way it turns
            auto paint = std::make_shared<Material>("pintura", Color(0.9f, 0.5f, 0.1f, 1));
            paint->shininess = 24;
            for (int i = 0; i < 8; ++i) {
                Object& o = s.createObject("Copia");
                o.transform().setPosition(Vec3((i % 4) * 2.5f - 3.75f, 0.75f, (i / 4) * 3.0f));
                o.transform().setEulerAngles(Vec3(i * 10.0f, i * 37.0f, 0));
                if (i == 6) o.transform().setLocalScale(Vec3(-1.2f, 1, 1));  // mirrored
                o.addComponent<MeshRenderer>(wedge, shared ? paint : std::make_shared<Material>(*paint));
            }
        };
    };
    engine->registerScene("juntas", scene(true));
    engine->registerScene("sueltas", scene(false));
    ASSERT_TRUE(engine->loadSceneNow("sueltas"));
    engine->frame(1.0f / 60);
    const Texture alone = window->readFrame();
    const int drawsAlone = window->renderStats().opaqueDraws;
    ASSERT_TRUE(engine->loadSceneNow("juntas"));
    engine->frame(1.0f / 60);
    const Texture together = window->readFrame();
    EXPECT_EQ(drawsAlone, 9);
    EXPECT_EQ(window->renderStats().opaqueDraws, 3) << "the ground, the copies, and the mirrored copy on its own";
    int differ = 0;
    for (std::size_t i = 0; i + 3 < alone.pixels.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(alone.pixels[i + k] - together.pixels[i + k]) > 24) {
                ++differ;
                break;
            }
    EXPECT_LT(differ, 40) << "pixels that changed when the copies were drawn together";
}

}  // namespace
