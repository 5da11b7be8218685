#pragma once
// Small steps the menu controllers of the championship and quick-lap roads
// share: whether a button can take a press, showing a selection mark through
// its drawing switch, showing or hiding a scene object.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "gui/BotonesTactiles.h"

namespace frontend {

// The button is set, its object is active in the hierarchy and the point is on it.
inline bool PulsableEn(const eng::Handle<eng::ScreenTexture>& boton, const eng::Vec2& punto) {
    const eng::ScreenTexture* t = boton.get();
    return t && t->object().activeInHierarchy() && t->hitTest(punto);
}

// Pure geometry, whatever the activity.
inline bool Sobre(const eng::Handle<eng::ScreenTexture>& boton, const eng::Vec2& punto) {
    return gui::TocaBoton(boton.get(), punto);
}

inline void Alpha(const eng::Handle<eng::ScreenTexture>& boton, float a) {
    if (auto* t = boton.get()) gui::SetAlpha(*t, a);
}

// Back to the resting alpha while the touch is not on it.
inline void AlphaFuera(const eng::Handle<eng::ScreenTexture>& boton, const eng::Vec2& punto) {
    if (auto* t = boton.get(); t && !t->hitTest(punto)) gui::SetAlpha(*t, gui::kAlphaBotonSuelto);
}

// Selection marks are shown and hidden by their drawing switch.
inline void MostrarMarca(const eng::Handle<eng::ScreenTexture>& marca, bool visible) {
    if (auto* t = marca.get()) t->setEnabled(visible);
}

inline void Activar(const eng::Handle<eng::Object>& objeto, bool activo) {
    if (auto* o = objeto.get()) o->setActive(activo);
}

}  // namespace frontend
