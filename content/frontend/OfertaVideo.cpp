/*
 * Attaches the video manager and the two kinds of video offer to a scene. Both offers go through
 * Oferta, which adds the component and gives it the button and its two pictures; the public
 * functions then choose the reward and link what it acts on.
 */
#include "content/frontend/OfertaVideo.h"

#include <cstdint>
#include <memory>

#include "content/frontend/ImagenesNombres.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/AdVideo.h"
#include "frontend/GestionPanelMantenimiento.h"
#include "frontend/GestionadorRecompensaVideo.h"

namespace content {

void construirAdVideo(eng::Scene& s) { s.createObject("AdVideo").addComponent<AdVideo>(); }

namespace {
GestionadorRecompensaVideo& Oferta(eng::Object& o, eng::ScreenTexture& boton, eng::TexturePtr activado,
                                   eng::TexturePtr desactivado) {
    auto& g = o.addComponent<GestionadorRecompensaVideo>();
    g.boton_ver_video = boton.handle<eng::ScreenTexture>();
    g.textura_activado = std::move(activado);
    g.textura_desactivado = std::move(desactivado);
    return g;
}

// The picture in grey and darker: the same offer, plainly not available now.
eng::TexturePtr Apagada(const eng::TexturePtr& original) {
    // A button without a picture gets no greyed one either.
    if (!original) return nullptr;
    auto t = std::make_shared<eng::Texture>(*original);
    t->name = original->name + "/NoDisponible";
    // Four bytes a pixel, the fourth left as it is, so the outline stays. Pure white becomes 140,
    // pure red 42; the bound on i + 3 skips an incomplete last pixel.
    for (std::size_t i = 0; i + 3 < t->pixels.size(); i += 4) {
        const float l = 0.30f * t->pixels[i] + 0.59f * t->pixels[i + 1] + 0.11f * t->pixels[i + 2];
        const auto g = static_cast<std::uint8_t>(l * 0.55f);
        t->pixels[i] = t->pixels[i + 1] = t->pixels[i + 2] = g;
    }
    return t;
}
}  // namespace

GestionadorRecompensaVideo& construirOfertaVideoGaraje(eng::Scene& s, eng::ScreenTexture& boton,
                                                      GestionPanelMantenimiento& mantenimiento) {
    eng::Engine& e = eng::Engine::current();
    auto& g = Oferta(s.createObject(AdVideo::kNombreObjetoOferta), boton, e.texture(kImagenOfertaVideo),
                     e.texture(kImagenOfertaSinVideo));
    g.recompensa_mantenimiento = true;
    g.script_gestionador_panel_mantenimiento = mantenimiento.handle<GestionPanelMantenimiento>();
    return g;
}

GestionadorRecompensaVideo& completarOfertaVideoEstrategia(eng::Object& oferta, eng::ScreenTexture& boton,
                                                          eng::Object* hecho, eng::Object* informacion) {
    // The button's texture is read here, so it must be set before this call; a later change would
    // not reach the greyed copy.
    auto& g = Oferta(oferta, boton, boton.texture, Apagada(boton.texture));
    g.recompensa_mas_potencia = true;
    // Both objects are optional: a null one leaves its handle as the component made it.
    if (hecho) g.HUD_recompensa_efectuada = hecho->handle();
    if (informacion) g.HUD_informacion_recompensa = informacion->handle();
    return g;
}

}  // namespace content
