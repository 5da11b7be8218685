#include "content/circuits/TemaCircuito.h"

#include <array>

namespace content::circuitos {

namespace {

using R = Relieve;
using H = Hito;

TemaCircuito T(R relieve, eng::Color relieve_c, float colinas, float horizonte) {
    TemaCircuito t;
    t.relieve = relieve;
    t.color_relieve = relieve_c;
    t.altura_colinas = colinas;
    t.altura_horizonte = horizonte;
    return t;
}

constexpr eng::Color kVerde{0.28f, 0.44f, 0.20f, 1}, kVerdeOscuro{0.16f, 0.32f, 0.16f, 1},
    kOcre{0.62f, 0.52f, 0.34f, 1}, kSeco{0.52f, 0.48f, 0.30f, 1},
    kRoca{0.46f, 0.44f, 0.40f, 1};

std::array<TemaCircuito, 18> Crear() {
    std::array<TemaCircuito, 18> t;
    {  // Australia: parkland round a lake, the city's towers beyond it
        TemaCircuito& c = t[0] = T(R::llano, kVerde, 6, 20);
        c.edificios = 40, c.altura_edificios = 150, c.cerca_edificios = 260;
        c.rumbo_agua = 120, c.abertura_agua = 70;
        c.techo_gradas = {0.95f, 0.95f, 0.95f, 1}, c.banda_neumaticos = {0.95f, 0.60f, 0.10f, 1};
        c.pintura = {0.20f, 0.50f, 0.30f, 1};
        c.banda_muro = {0.95f, 0.60f, 0.10f, 1};
    }
    {  // Malasia: jungle hills and palms, the big stand's leaf roof
        TemaCircuito& c = t[1] = T(R::colinas, kVerdeOscuro, 35, 110);
        c.palmeras = 0.45f, c.altura_arboles = 1.3f;
        c.techo_gradas = {0.95f, 0.88f, 0.55f, 1}, c.banda_neumaticos = {0.90f, 0.85f, 0.10f, 1};
        c.pintura = {0.15f, 0.35f, 0.65f, 1};
        c.banda_muro = {0.90f, 0.85f, 0.10f, 1}, c.muro = {0.95f, 0.97f, 0.92f, 1};
    }
    {  // China: flat land by the river, a city's towers on the skyline
        TemaCircuito& c = t[2] = T(R::llano, kVerde, 4, 15);
        c.edificios = 45, c.altura_edificios = 140, c.cerca_edificios = 280;
        c.rumbo_agua = 270, c.abertura_agua = 50;
        c.hitos = {H::hotel};
        c.techo_gradas = {0.20f, 0.35f, 0.70f, 1}, c.banda_neumaticos = {0.85f, 0.12f, 0.10f, 1};
        c.pintura = {0.70f, 0.20f, 0.15f, 1};
        c.banda_muro = {0.85f, 0.12f, 0.10f, 1}, c.muro = {0.92f, 0.92f, 0.95f, 1};
    }
    {  // Canada: an island in the river, the city across the water
        TemaCircuito& c = t[3] = T(R::llano, kVerde, 3, 10);
        c.edificios = 50, c.altura_edificios = 120, c.cerca_edificios = 260;
        c.rumbo_agua = 90, c.abertura_agua = 160;
        c.barcos = 6;
        c.techo_gradas = {0.85f, 0.12f, 0.12f, 1}, c.banda_neumaticos = {0.92f, 0.92f, 0.92f, 1};
        c.pintura = {0.75f, 0.15f, 0.12f, 1};
        c.banda_muro = {0.92f, 0.92f, 0.92f, 1}, c.piano = {0.85f, 0.12f, 0.10f, 1};
    }
    {  // Spain: dry hills with pines, the sierra behind
        TemaCircuito& c = t[4] = T(R::montanas, kOcre, 40, 180);
        c.pinos = 0.7f;
        c.techo_gradas = {0.92f, 0.72f, 0.12f, 1}, c.banda_neumaticos = {0.90f, 0.20f, 0.10f, 1};
        c.pintura = {0.15f, 0.45f, 0.20f, 1};
        c.banda_muro = {0.92f, 0.72f, 0.12f, 1}, c.muro = {1.0f, 0.96f, 0.88f, 1};
    }
    {  // Monaco: the harbour with its boats, the town climbing the cliffs behind
        TemaCircuito& c = t[5] = T(R::montanas, kRoca, 70, 260);
        c.palmeras = 0.7f;
        c.edificios = 140, c.altura_edificios = 45, c.cerca_edificios = 40;
        c.rumbo_agua = 255, c.abertura_agua = 75;  // the harbour beside the pit straight
        c.barcos = 22;
        c.hitos = {H::faro};
        c.techo_gradas = {0.80f, 0.10f, 0.12f, 1}, c.banda_neumaticos = {0.80f, 0.10f, 0.12f, 1};
        c.pintura = {0.45f, 0.47f, 0.50f, 1};
        c.edificio_boxes = {0.90f, 0.86f, 0.76f, 1};
        c.banda_muro = {0.80f, 0.10f, 0.12f, 1}, c.muro = {1.05f, 1.02f, 0.96f, 1};
    }
    {  // Bahrain: the desert, a few palms and the tower over the paddock
        TemaCircuito& c = t[6] = T(R::dunas, {0.72f, 0.58f, 0.38f, 1}, 16, 70);
        c.palmeras = 1.0f;
        c.hitos = {H::torre};
        c.techo_gradas = {0.88f, 0.82f, 0.68f, 1}, c.banda_neumaticos = {0.85f, 0.10f, 0.12f, 1};
        c.pintura = {0.75f, 0.15f, 0.12f, 1};
        c.edificio_boxes = {0.86f, 0.80f, 0.68f, 1};
        c.banda_muro = {0.55f, 0.12f, 0.15f, 1}, c.muro = {1.05f, 0.92f, 0.76f, 1};
    }
    {  // Turquia: bare rolling hills, the city far off
        TemaCircuito& c = t[7] = T(R::colinas, kSeco, 45, 120);
        c.pinos = 0.4f;
        c.edificios = 25, c.altura_edificios = 90, c.cerca_edificios = 300;
        c.techo_gradas = {0.20f, 0.55f, 0.65f, 1}, c.banda_neumaticos = {0.85f, 0.12f, 0.10f, 1};
        c.pintura = {0.15f, 0.40f, 0.70f, 1};
        c.banda_muro = {0.20f, 0.55f, 0.65f, 1};
    }
    {  // Gran Bretana: the old airfield, flat, with its hangars
        TemaCircuito& c = t[8] = T(R::llano, kVerde, 5, 18);
        c.hitos = {H::hangares};
        c.techo_gradas = {0.95f, 0.95f, 0.95f, 1}, c.banda_neumaticos = {0.15f, 0.25f, 0.65f, 1};
        c.pintura = {0.15f, 0.30f, 0.70f, 1};
        c.banda_muro = {0.15f, 0.25f, 0.65f, 1}, c.piano = {0.15f, 0.25f, 0.65f, 1};
    }
    {  // Hungria: the valley, hills all round, woods
        TemaCircuito& c = t[9] = T(R::colinas, kVerde, 50, 140);
        c.pinos = 0.2f;
        c.techo_gradas = {0.20f, 0.55f, 0.25f, 1}, c.banda_neumaticos = {0.95f, 0.95f, 0.95f, 1};
        c.pintura = {0.20f, 0.50f, 0.25f, 1};
        c.banda_muro = {0.20f, 0.55f, 0.25f, 1};
    }
    {  // Belgica: the forest in the hills, pines everywhere
        TemaCircuito& c = t[10] = T(R::montanas, kVerdeOscuro, 55, 200);
        c.pinos = 0.85f, c.altura_arboles = 1.5f;
        c.techo_gradas = {0.15f, 0.18f, 0.22f, 1}, c.banda_neumaticos = {0.95f, 0.80f, 0.10f, 1};
        c.pintura = {0.70f, 0.18f, 0.14f, 1};
        c.banda_muro = {0.95f, 0.80f, 0.10f, 1}, c.muro = {0.85f, 0.87f, 0.88f, 1};
    }
    {  // Italia: the royal park's old trees, the mountains far off
        TemaCircuito& c = t[11] = T(R::colinas, kVerde, 12, 150);
        c.altura_arboles = 1.6f;
        c.techo_gradas = {0.75f, 0.12f, 0.10f, 1}, c.banda_neumaticos = {0.10f, 0.50f, 0.25f, 1};
        c.pintura = {0.12f, 0.45f, 0.22f, 1};
        c.edificio_boxes = {0.88f, 0.88f, 0.86f, 1};
        c.banda_muro = {0.10f, 0.50f, 0.25f, 1}, c.piano = {0.80f, 0.10f, 0.08f, 1};
    }
    {  // Singapur: towers all round the streets, the bay and the big wheel
        TemaCircuito& c = t[12] = T(R::llano, kVerde, 2, 8);
        c.palmeras = 0.8f;
        c.edificios = 160, c.altura_edificios = 200, c.cerca_edificios = 60;
        c.rumbo_agua = 200, c.abertura_agua = 60;
        c.hitos = {H::noria};
        c.techo_gradas = {0.30f, 0.30f, 0.34f, 1}, c.banda_neumaticos = {0.85f, 0.10f, 0.30f, 1};
        c.pintura = {0.85f, 0.10f, 0.30f, 1};
        c.edificio_boxes = {0.30f, 0.32f, 0.36f, 1};
        c.banda_muro = {0.85f, 0.10f, 0.30f, 1}, c.muro = {0.72f, 0.74f, 0.78f, 1};
    }
    {  // Corea: the harbour's flat land, cranes and low blocks
        TemaCircuito& c = t[13] = T(R::colinas, kVerde, 20, 90);
        c.edificios = 35, c.altura_edificios = 50, c.cerca_edificios = 220;
        c.rumbo_agua = 180, c.abertura_agua = 90;
        c.barcos = 5;
        c.hitos = {H::faro};
        c.techo_gradas = {0.15f, 0.35f, 0.75f, 1}, c.banda_neumaticos = {0.95f, 0.95f, 0.95f, 1};
        c.pintura = {0.20f, 0.40f, 0.75f, 1};
        c.banda_muro = {0.15f, 0.35f, 0.75f, 1}, c.piano = {0.15f, 0.35f, 0.75f, 1};
    }
    {  // India: the dusty plain, low scrubby hills
        TemaCircuito& c = t[14] = T(R::colinas, kSeco, 10, 45);
        c.palmeras = 0.2f;
        c.techo_gradas = {0.95f, 0.55f, 0.12f, 1}, c.banda_neumaticos = {0.10f, 0.50f, 0.20f, 1};
        c.pintura = {0.90f, 0.55f, 0.12f, 1};
        c.banda_muro = {0.95f, 0.55f, 0.12f, 1}, c.muro = {1.02f, 0.95f, 0.86f, 1};
    }
    {  // Abu Dhabi: the marina and its hotel, dunes beyond
        TemaCircuito& c = t[15] = T(R::dunas, {0.76f, 0.62f, 0.42f, 1}, 14, 60);
        c.palmeras = 1.0f;
        c.edificios = 30, c.altura_edificios = 90, c.cerca_edificios = 220;
        c.rumbo_agua = 300, c.abertura_agua = 70;
        c.barcos = 14;
        c.hitos = {H::hotel};
        c.techo_gradas = {0.95f, 0.95f, 0.95f, 1}, c.banda_neumaticos = {0.20f, 0.55f, 0.60f, 1};
        c.pintura = {0.20f, 0.55f, 0.60f, 1};
        c.edificio_boxes = {0.92f, 0.92f, 0.94f, 1};
        c.banda_muro = {0.20f, 0.55f, 0.60f, 1}, c.muro = {1.02f, 1.0f, 0.95f, 1};
    }
    {  // Usa: the prairie and the tower over the first corner
        TemaCircuito& c = t[16] = T(R::colinas, kSeco, 15, 50);
        c.hitos = {H::torre};
        c.techo_gradas = {0.15f, 0.20f, 0.50f, 1}, c.banda_neumaticos = {0.80f, 0.15f, 0.15f, 1};
        c.pintura = {0.15f, 0.25f, 0.60f, 1};
        c.banda_muro = {0.15f, 0.20f, 0.50f, 1}, c.piano = {0.15f, 0.20f, 0.50f, 1};
    }
    {  // Brasil: the city on the hills all round the bowl
        TemaCircuito& c = t[17] = T(R::colinas, kVerde, 40, 120);
        c.palmeras = 0.3f;
        c.edificios = 90, c.altura_edificios = 80, c.cerca_edificios = 200;
        c.techo_gradas = {0.95f, 0.85f, 0.10f, 1}, c.banda_neumaticos = {0.10f, 0.55f, 0.25f, 1};
        c.pintura = {0.15f, 0.30f, 0.65f, 1};
        c.banda_muro = {0.10f, 0.55f, 0.25f, 1}, c.piano = {0.95f, 0.80f, 0.10f, 1};
    }
    return t;
}

}  // namespace

const TemaCircuito& Tema(int indice) {
    static const std::array<TemaCircuito, 18> temas = Crear();
    return temas[static_cast<std::size_t>(indice < 0 || indice > 17 ? 0 : indice)];
}

}  // namespace content::circuitos
