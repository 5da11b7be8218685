#pragma once
// A headless engine at a chosen screen size with a fresh store and the game's
// static state and texts at their start; helpers to make screen elements with
// given pixel values and to script touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace gui_test {

class GuiTest : public testsupport::EngineTest {
protected:
    GuiTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
    }

    void Pantalla(int w, int h) { engine.setScreenSize(w, h); }

public:
    // A texture whose pixel rectangle is already set (no placement from fractions).
    static eng::ScreenTexture& TexturaPublica(eng::Scene& s, const std::string& nombre, eng::Rect r) {
        return Textura(s, nombre, r);
    }

protected:
    static eng::ScreenTexture& Textura(eng::Scene& s, const std::string& nombre, eng::Rect r,
                                       eng::Object* padre = nullptr) {
        eng::Object& o = s.createObject(nombre, padre);
        o.transform().setLocalScale({0, 0, 0});  // as placed: the pixel values alone decide
        auto& t = o.addComponent<eng::ScreenTexture>();
        t.pixelInset = r;
        return t;
    }
    static eng::ScreenText& Texto(eng::Scene& s, const std::string& nombre, eng::Vec2 offset, int fuente = 20,
                                  eng::Object* padre = nullptr) {
        eng::Object& o = s.createObject(nombre, padre);
        o.transform().setLocalScale({0, 0, 0});
        auto& t = o.addComponent<eng::ScreenText>();
        t.pixelOffset = offset;
        t.fontSize = fuente;
        return t;
    }
    // A texture of the given height only (x 0, width 10, y 0).
    static eng::ScreenTexture& Alta(eng::Scene& s, const std::string& nombre, float h, float y = 0) {
        return Textura(s, nombre, {0, y, 10, h});
    }

    // Touch events for the next frame.
    void Toque(int id, eng::TouchPhase fase, float x, float y) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = id;
        e.phase = fase;
        e.position = eng::Vec2(x, y);
        engine.input().push(e);
    }
    // A tap: down in one frame, up in the next.
    void Tap(float x, float y, int id = 1) {
        Toque(id, eng::TouchPhase::Began, x, y);
        frames(1);
        Toque(id, eng::TouchPhase::Ended, x, y);
        frames(1);
    }
};

// Log lines that report a scene reference that is not set.
inline int AvisosDeReferencia(const std::vector<std::string>& lineas) {
    int n = 0;
    for (const auto& l : lineas)
        if (l.find("is not set") != std::string::npos) ++n;
    return n;
}

template <class T>
eng::Handle<T> H(T& c) {
    return c.template handle<T>();
}

}  // namespace gui_test
