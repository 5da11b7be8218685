/*
 * Once GestionarSalida permits the start, works through each car's checkpoint counter value by
 * value and records its laps, best lap and total time.
 */
#include "CronometrajeCarrera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/GameLogic.h"
#include "race/GestionarSalida.h"

void CronometrajeCarrera::onStart() {
    if (eng::Object* logica = scene().find("GameLogic")) salida_ = logica->getComponent<GestionarSalida>();
}

void CronometrajeCarrera::onUpdate() {
    const float ahora = eng::Time::time();
    if (salida < 0) {
        if (!salida_ || !salida_->GetSalidaPermitida()) return;
        salida = ahora;
        for (auto& c : coches) c.ultima_meta = ahora;
    }
    for (std::size_t d = 0; d < coches.size(); ++d) {
        TiemposCoche& c = coches[d];
        const int contador = GameLogic::array_variables_contador[d];
        for (; c.procesado < contador; ++c.procesado) {
            const int valor = c.procesado + 1;
            // Values 11, 21, 31 close a lap; 1 also leaves remainder 1, hence the lower bound. A
            // jump from 9 to 12 within one frame still passes through 11.
            if (valor < 11 || valor % 10 != 1) continue;
            const float vuelta = ahora - c.ultima_meta;
            c.mejor = c.vueltas == 0 ? vuelta : std::min(c.mejor, vuelta);
            ++c.vueltas;
            c.ultima_meta = ahora;
            c.total = ahora - salida;
        }
    }
}
