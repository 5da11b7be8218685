#pragma once
// The rewarded-video pieces of the scenes: the surviving manager "AdVideo"
// and the offer objects "GestionadorRecompensaVideo" of the garage and of the
// two strategy scenes.
namespace eng {
class Object;
class Scene;
class ScreenTexture;
}  // namespace eng
class GestionPanelMantenimiento;
class GestionadorRecompensaVideo;

namespace content {

// The manager, kept across scenes; a copy in a later scene removes itself.
void construirAdVideo(eng::Scene& escena);

// The garage's offer: at the scene root and active (the manager finds it by
// name when the scene loads, while the maintenance panel is hidden); its
// button is the panel's, its reward the panel's free repair.
GestionadorRecompensaVideo& construirOfertaVideoGaraje(eng::Scene& escena, eng::ScreenTexture& boton_ver_video,
                                                      GestionPanelMantenimiento& mantenimiento);

// A strategy scene's offer on its existing object "GestionadorRecompensaVideo":
// the button's own picture while a video is ready, a greyed copy of it while
// none is; the reward shows `hecho`, hides `informacion` and grants the extra power.
GestionadorRecompensaVideo& completarOfertaVideoEstrategia(eng::Object& oferta, eng::ScreenTexture& boton_ver_video,
                                                          eng::Object* hecho, eng::Object* informacion);

}  // namespace content
