#include "content/frontend/OfertaVideo.h"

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
GestionadorRecompensaVideo& Oferta(eng::Object& o, eng::ScreenTexture& boton) {
    auto& g = o.addComponent<GestionadorRecompensaVideo>();
    g.boton_ver_video = boton.handle<eng::ScreenTexture>();
    g.textura_activado = eng::Engine::current().texture(kImagenOfertaVideo);
    g.textura_desactivado = eng::Engine::current().texture(kImagenOfertaSinVideo);
    return g;
}
}  // namespace

GestionadorRecompensaVideo& construirOfertaVideoGaraje(eng::Scene& s, eng::ScreenTexture& boton,
                                                      GestionPanelMantenimiento& mantenimiento) {
    auto& g = Oferta(s.createObject(AdVideo::kNombreObjetoOferta), boton);
    g.recompensa_mantenimiento = true;
    g.script_gestionador_panel_mantenimiento = mantenimiento.handle<GestionPanelMantenimiento>();
    return g;
}

GestionadorRecompensaVideo& completarOfertaVideoEstrategia(eng::Object& oferta, eng::ScreenTexture& boton,
                                                          eng::Object* hecho, eng::Object* informacion) {
    auto& g = Oferta(oferta, boton);
    g.recompensa_mas_potencia = true;
    if (hecho) g.HUD_recompensa_efectuada = hecho->handle();
    if (informacion) g.HUD_informacion_recompensa = informacion->handle();
    return g;
}

}  // namespace content
