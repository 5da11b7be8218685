#include "race/PosicionadorAbridoresPaneles.h"

#include <algorithm>

#include "car/Controles.h"
#include "gui/Referencias.h"

namespace {
constexpr int kEsquemas = 4;
// The zones a finger rests on; the half-screen areas lie under everything.
constexpr int kZonasBoton[] = {Controles::kAcelerador, Controles::kFrenar, Controles::kIzquierda,
                               Controles::kDerecha};
// Room kept between an opener and a zone or the camera button: H / this.
constexpr int kDivisorHueco = 50;

bool SeCruzanEnX(const eng::Rect& a, float x0, float x1) { return a.x < x1 && x0 < a.x + a.w; }
}  // namespace

PosicionadorAbridoresPaneles::Abridores PosicionadorAbridoresPaneles::Colocar(Abridores a, const eng::Rect* camara,
                                                                               int W, int H) {
    const float hueco = static_cast<float>(H / kDivisorHueco);
    const float x0 = std::min(a.estrategia.x, a.ajustes.x);
    const float x1 = std::max(a.estrategia.x + a.estrategia.w, a.ajustes.x + a.ajustes.w);
    float techo = 0;  // the highest top of a zone under the openers, in any scheme
    for (int esquema = 0; esquema < kEsquemas; ++esquema) {
        const auto d = Controles::Disposicion(esquema, W, H);
        for (int zona : kZonasBoton)
            if (d[zona].visible && SeCruzanEnX(d[zona].rect, x0, x1)) techo = std::max(techo, d[zona].rect.y + d[zona].rect.h);
    }
    const float y = std::min(a.estrategia.y, a.ajustes.y);
    if (y >= techo + hueco) return a;

    const float nueva_y = techo + hueco;
    float alto = std::max(a.estrategia.h, a.ajustes.h);
    if (camara && SeCruzanEnX(*camara, x0, x1)) alto = std::min(alto, camara->y - hueco - nueva_y);
    alto = std::min(alto, static_cast<float>(H) - hueco - nueva_y);
    // Never thinner than half their height: better near the camera button than unusable.
    alto = std::max(alto, 0.5f * std::max(a.estrategia.h, a.ajustes.h));
    a.estrategia.y = nueva_y;
    a.estrategia.h = std::min(a.estrategia.h, alto);
    // The settings button stays square, its right edge where it was.
    const float lado = std::min(a.ajustes.h, alto);
    a.ajustes.x += a.ajustes.w - lado;
    a.ajustes.w = lado;
    a.ajustes.h = lado;
    a.ajustes.y = nueva_y;
    return a;
}

void PosicionadorAbridoresPaneles::onStart() {
    auto* E = gui::Requerido(boton_estrategia, "boton_estrategia", *this);
    auto* A = gui::Requerido(boton_ajustes, "boton_ajustes", *this);
    if (!E || !A) return;
    eng::ScreenTexture* C = boton_camara.get();
    const Abridores colocados = Colocar({E->pixelInset, A->pixelInset}, C ? &C->pixelInset : nullptr,
                                        static_cast<int>(gui::AnchoPantalla()), static_cast<int>(gui::AltoPantalla()));
    E->pixelInset = colocados.estrategia;
    A->pixelInset = colocados.ajustes;
    if (eng::ScreenText* T = texto_boton_estrategia.get()) T->pixelOffset.y = E->pixelInset.y + E->pixelInset.h * 0.5f;
}
