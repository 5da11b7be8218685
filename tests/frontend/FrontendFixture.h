#pragma once
// A headless game: the real content registered, a fresh in-memory store, the
// game's static state and texts at their start, a chosen screen size; touches
// by position or on a named button, and queries by object name.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace frontend_test {

class FrontendTest : public testsupport::EngineTest {
protected:
    explicit FrontendTest(int w = 1280, int h = 720) {
        engine.setScreenSize(w, h);
        engine.setStore(eng::Store::inMemory());
        content::registerContent(engine);  // sets the static state from the store
        TextoJuego::Inicializar();
    }

    // A restart of the game on the same saved data: the surviving objects go,
    // the static state and texts start over and the first scene loads.
    void Reiniciar() {
        for (eng::Object* o : scene().objects())
            if (o->keptAcrossScenes()) eng::destroy(o);
        frames(1);
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        ASSERT_TRUE(engine.loadSceneNow(content::firstScene()));
    }
    // Frames of 1/60 s for `segundos` of game time.
    void Durante(float segundos) { frames(static_cast<int>(segundos * 60.0f + 0.5f)); }
    int Guardado(std::string_view clave, int def = -1) { return engine.store().getInt(clave, def); }
    // The objects of the scene with `tag`, active ones only.
    std::size_t ConTag(const char* tag) { return scene().findAllWithTag(tag).size(); }

    void Cargar(const std::string& escena) {
        ASSERT_TRUE(engine.loadSceneNow(escena)) << escena;
        frames(1);
    }
    std::string Escena() { return scene().name(); }

    eng::Object* Objeto(const std::string& nombre) {
        for (eng::Object* o : scene().objects())
            if (o->name() == nombre) return o;
        return nullptr;
    }
    eng::ScreenTexture* Textura(const std::string& nombre) {
        eng::Object* o = Objeto(nombre);
        return o ? o->getComponent<eng::ScreenTexture>() : nullptr;
    }
    std::string Texto(const std::string& nombre) {
        eng::Object* o = Objeto(nombre);
        auto* t = o ? o->getComponent<eng::ScreenText>() : nullptr;
        return t ? t->text : "<none>";
    }
    eng::Vec2 Centro(const std::string& nombre) {
        eng::ScreenTexture* t = Textura(nombre);
        EXPECT_NE(t, nullptr) << nombre;
        if (!t) return {-100, -100};
        const eng::Rect r = t->screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }

    void Toque(int id, eng::TouchPhase fase, eng::Vec2 p) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = id;
        e.phase = fase;
        e.position = p;
        engine.input().push(e);
    }
    void Tecla(eng::DeviceKey k) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Key;
        e.key = k;
        engine.input().push(e);
    }
    // Press in one frame, release in the next, at the same point.
    void TapEn(eng::Vec2 p, int id = 1) {
        Toque(id, eng::TouchPhase::Began, p);
        frames(1);
        Toque(id, eng::TouchPhase::Ended, p);
        frames(1);
    }
    void Tap(const std::string& boton) { TapEn(Centro(boton)); }
    // Frames until the scene is `nombre` (at most `max`); whether it got there.
    bool HastaEscena(const std::string& nombre, int max = 240) {
        for (int i = 0; i < max && Escena() != nombre; ++i) frames(1);
        return Escena() == nombre;
    }
};

}  // namespace frontend_test
