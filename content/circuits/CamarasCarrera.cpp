/*
 * Builds the race's outside and cockpit camera rigs and the screen button for changing between
 * them. Each rig is a parent at the given starting pose with a child that holds the camera, so the
 * tilt or vibration component works on a different object from the rig itself. Camara sets up the
 * child's view and AguaLente hangs hidden water in front of it. CambioCamara, on the game logic
 * object, receives the button last.
 */
#include "content/circuits/CamarasCarrera.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/circuits/ConstructorCircuito.h"
#include "content/circuits/ImagenesCamaras.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/screen/ScreenElements.h"
#include "race/AguaCamaraConLluvia.h"
#include "race/CamaraCabina.h"
#include "race/CambioCamara.h"
#include "race/ControlCamaraAcelerometro.h"
#include "race/EfectoAguaCamara.h"
#include "race/EfectoVibracionCamara.h"
#include "race/GotasAguaCamara.h"

namespace content::circuitos {
namespace {

using A = AjustesCamaras;
using E = EscenaCircuito;
using eng::Vec3;

eng::Camera& Camara(eng::Object& o, float campo, float cercania) {
    o.setTag("MainCamera");  // one rig is shown at a time: the shown one is the main camera
    auto& c = o.addComponent<eng::Camera>();
    c.fieldOfView = campo;
    c.nearClipPlane = cercania;
    c.farClipPlane = E::kLejaniaCamaras;
    // Every layer bit is set except the minimap's, so what lies on that layer does not show in the
    // race view.
    c.cullingMask = ~(1u << E::kCapaMinimapa);
    // The listener sits on the camera's object, so sound is heard from the rig it belongs to.
    o.addComponent<eng::AudioListener>();
    return c;
}

eng::MaterialPtr MaterialAgua(const char* nombre, eng::TexturePtr imagen) {
    auto m = std::make_shared<eng::Material>(nombre, eng::Color{0.92f, 0.95f, 1.0f, 0.9f});
    m->setMainTexture(std::move(imagen));
    // Unlit, so the water looks the same by day and at night.
    m->unlit = true;
    m->transparent = true;
    return m;
}

// Water on the lens of `camara`, drawn just beyond its near clip: two drops
// sliding apart and a sheet of small drops running down, shown while it rains.
void AguaLente(eng::Scene& s, eng::Object& camara, float distancia) {
    // Half the height the camera sees at that distance; the sheet is wide
    // enough for the widest screens.
    const float alto = distancia * std::tan(34.0f * eng::kDeg2Rad);
    // Sizes below are multiples of alto, so the water scales with its distance from the lens: at
    // 0.32, alto is about 0.216.
    eng::Object& agua = s.createObject("AguaLente", &camara);
    eng::Object& sabana = s.createObject("GotasLente", &agua);
    // Slightly farther than the two drops, which keeps the sheet behind them and off their plane.
    sabana.transform().setLocalPosition(Vec3(0, 0, distancia * 1.02f));
    auto gotas = MaterialAgua("GotasLente", ImagenGotasLente());
    gotas->color.a = 0.6f;
    gotas->setMainTextureScale(eng::Vec2(3, 1.5f));
    auto& r = sabana.addComponent<eng::MeshRenderer>(eng::Mesh::quad(alto * 5, alto * 2.2f), gotas);
    r.castShadows = false;
    sabana.addComponent<GotasAguaCamara>().scrollSpeed = -A::kDesplazamientoGotas;

    auto& efecto = agua.addComponent<EfectoAguaCamara>();
    eng::Object& centro = s.createObject("CentroGotas", &agua);
    centro.transform().setLocalPosition(Vec3(alto * 0.25f, alto * 0.35f, distancia));
    auto gota = MaterialAgua("GotaLente", ImagenGotaLente());
    // Both drops share this mesh and the material above, so a change to either shows on both.
    auto malla = eng::Mesh::quad(alto * 0.16f, alto * 0.21f);
    for (const char* nombre : {"GotaDerecha", "GotaIzquierda"}) {
        eng::Object& g = s.createObject(nombre, &agua);
        g.addComponent<eng::MeshRenderer>(malla, gota).castShadows = false;
        (std::string(nombre) == "GotaDerecha" ? efecto.gota_derecha : efecto.gota_izquierda) = &g;
    }
    efecto.centro = &centro;
    // Twice alto is the full view height at this distance, so kVelocidadGotas is expressed in view
    // heights.
    efecto.speed = A::kVelocidadGotas * alto * 2;

    // This component goes on the camera, not on the water, so hiding the water below does not
    // switch it off too.
    camara.addComponent<AguaCamaraConLluvia>().objetos_agua = {&agua};
    agua.setActive(false);
}

eng::ScreenTexture& BotonCamara(eng::Scene& s) {
    // Without a running engine the layout falls back to 1280 by 720.
    const eng::Engine* motor = eng::Engine::currentOrNull();
    const float ancho = motor ? static_cast<float>(motor->screenWidth()) : 1280.0f;
    const float alto = motor ? static_cast<float>(motor->screenHeight()) : 720.0f;
    const float lado = std::round(alto * A::kLadoBoton);
    eng::Object& o = s.createObject("BotonCambioCamara");
    o.transform().setLocalScale(Vec3(0, 0, 1));
    auto& boton = o.addComponent<eng::ScreenTexture>();
    boton.texture = ImagenBotonCamara();
    // Leaves a margin of a quarter of the side at both screen edges: a 100-pixel button on a
    // 1280-pixel width spans 1155 to 1255.
    boton.pixelInset = eng::Rect{ancho - lado * 1.25f, alto - lado * 1.25f, lado, lado};
    return boton;
}

}  // namespace

void ConstruirCamarasCarrera(eng::Scene& s, eng::Object& game_logic, const eng::Vec3& posicion,
                             const eng::Quat& rotacion) {
    eng::Object& exterior = s.createObject("CamaraExterior");
    exterior.transform().setPositionAndRotation(posicion, rotacion);
    SeguimientoCamaraExterior(exterior);
    eng::Object& cam_ext = s.createObject("ObjetoCamaraExterior", &exterior);
    Camara(cam_ext, A::kCampoVisionExterior, 0.3f);
    auto& giro = cam_ext.addComponent<ControlCamaraAcelerometro>();
    giro.maxima_inclinacion_acelerometro = A::kInclinacionAcelerometro;
    giro.maxima_inclinacion_botones = A::kInclinacionBotones;
    giro.smooth = A::kSuavizadoInclinacion;
    // The distance must exceed the near clip of 0.3 set above, or the water would be cut away.
    AguaLente(s, cam_ext, 0.32f);

    eng::Object& cabina = s.createObject("CamaraCabina");
    cabina.transform().setPositionAndRotation(posicion, rotacion);
    cabina.addComponent<CamaraCabina>();
    eng::Object& cam_cab = s.createObject("ObjetoCamaraCabina", &cabina);
    Camara(cam_cab, A::kCampoVisionCabina, A::kCercaniaCabina);
    auto& vibracion = cam_cab.addComponent<EfectoVibracionCamara>();
    vibracion.rango = A::kRangoVibracion;
    vibracion.velocidad_vibracion = A::kPasoVibracion;
    // Tied to the cockpit's near clip, so the water stays beyond it if that value is tuned.
    AguaLente(s, cam_cab, A::kCercaniaCabina * 1.4f);

    // The button component belongs to its scene object; CambioCamara only gets a pointer to it.
    game_logic.addComponent<CambioCamara>().boton_cambio_camara = &BotonCamara(s);
}

}  // namespace content::circuitos
