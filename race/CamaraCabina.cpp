/*
 * Finds the car anchors by name once, then copies the chosen one's pose in each late update.
 */
#include "race/CamaraCabina.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

void CamaraCabina::onStart() {
    for (int k = 0; k < kAnclajes; ++k) {
        array_objetivos[k] = scene().find(kNombresAnclajes[k]);
        // A missing anchor is logged but keeps its null slot, so the other indices still match
        // their names.
        if (!array_objetivos[k])
            eng::log::error(std::string("CamaraCabina: no car anchor \"") + kNombresAnclajes[k] + "\"", &object());
    }
    objetivo_actual = array_objetivos[0];
}

void CamaraCabina::CambiarPosicion(int n) {
    if (n < 0 || n >= kAnclajes) return;
    objetivo_actual = array_objetivos[n];
}

void CamaraCabina::onLateUpdate() {
    // Choosing a missing anchor leaves the rig where it last stood.
    if (!objetivo_actual) return;
    transform().setRotation(objetivo_actual->transform().rotation());
    transform().setPosition(objetivo_actual->transform().position());
}
