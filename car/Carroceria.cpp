/*
 * Counts impacts and derives the damage level and its picture from that count alone. A hit and a
 * repair both end in ComprobarEstadoCarroceria, so count, level and picture stay in step. The
 * picture element is looked up at creation; without it the level is still kept, only nothing is
 * drawn.
 */
#include "car/Carroceria.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/screen/ScreenElements.h"

// Tested from the higher threshold down: 2 impacts give 0, 4 give 1, 7 give 2.
int Carroceria::NivelDanio(int n) {
    if (n >= NivelesCarroceria::kImpactosNivel2) return 2;
    if (n >= NivelesCarroceria::kImpactosNivel1) return 1;
    return 0;
}

void Carroceria::onCreate() { AjustarGUI(); }

void Carroceria::AjustarGUI() {
    eng::Object* hud = scene().find("HUDEstadoCarroceria");
    imagen_hud_status = hud ? hud->getComponent<eng::ScreenTexture>() : nullptr;
    if (!imagen_hud_status)
        eng::log::warning("Carroceria: no \"HUDEstadoCarroceria\" screen texture; the damage picture is not shown",
                          &object());
    ComprobarEstadoCarroceria();
}

void Carroceria::ComprobarEstadoCarroceria() {
    estado_carroceria = NivelDanio(impactos);
    if (!imagen_hud_status) return;
    switch (estado_carroceria) {
        case 0: imagen_hud_status->texture = imagen_hud_status_0; break;
        case 1: imagen_hud_status->texture = imagen_hud_status_1; break;
        default: imagen_hud_status->texture = imagen_hud_status_2; break;
    }
}

void Carroceria::ModificarEstadoImpactos() {
    ++impactos;
    ComprobarEstadoCarroceria();
}

void Carroceria::RestaurarEstadoCarroceria() {
    impactos = 0;
    ComprobarEstadoCarroceria();
}
