/*
 * Reads the three saved theme colours, collects the textures under each theme tag and paints them,
 * all in one go at creation. A theme source has to save its colours before this runs, or the scene
 * shows the earlier or default ones. Objects that appear or get a tag afterwards are not painted.
 */
#include "gui/ConfiguradorColorGUITexturesEscena.h"

#include "engine/core/Scene.h"
#include "gui/ColoresGUITexturesEscena.h"

// Returns one entry per tagged object, with an empty handle where the object has no ScreenTexture,
// so indices match array_auxiliar until the next call refills it.
std::vector<eng::Handle<eng::ScreenTexture>> ConfiguradorColorGUITexturesEscena::TexturasConTag(const char* tag) {
    array_auxiliar.clear();
    for (eng::Object* o : scene().findAllWithTag(tag)) array_auxiliar.push_back(o->handle());
    std::vector<eng::Handle<eng::ScreenTexture>> texturas;
    texturas.reserve(array_auxiliar.size());
    for (auto& o : array_auxiliar) {
        eng::ScreenTexture* t = o ? o->getComponent<eng::ScreenTexture>() : nullptr;
        texturas.push_back(t ? t->handle<eng::ScreenTexture>() : eng::Handle<eng::ScreenTexture>());
    }
    return texturas;
}

void ConfiguradorColorGUITexturesEscena::onCreate() {
    color_guitextures_botones_0 = ColoresGUITexturesEscena::GetColorGUITexture_0();
    color_guitextures_fondos_paneles_inferiores = ColoresGUITexturesEscena::GetColorGUITexture_1();
    color_guitextures_fondos_paneles_superiores = ColoresGUITexturesEscena::GetColorGUITexture_2();
    array_guitextures_botones_0 = TexturasConTag(kTagBotones);
    array_guitextures_fondos_paneles_inferiores = TexturasConTag(kTagPanelesInferiores);
    array_guitextures_fondos_paneles_superiores = TexturasConTag(kTagPanelesSuperiores);

    // Replaces the whole colour, alpha included, so any alpha set on the texture before is lost.
    auto tenir = [](const std::vector<eng::Handle<eng::ScreenTexture>>& texturas, const eng::Color& c) {
        for (auto& h : texturas)
            if (eng::ScreenTexture* t = h.get()) t->color = c;  // an object without a texture is skipped
    };
    tenir(array_guitextures_botones_0, color_guitextures_botones_0);
    tenir(array_guitextures_fondos_paneles_inferiores, color_guitextures_fondos_paneles_inferiores);
    tenir(array_guitextures_fondos_paneles_superiores, color_guitextures_fondos_paneles_superiores);
}
