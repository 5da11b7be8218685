/*
 * Builds the cars of a run and hands each opponent its settings. In a championship the order of
 * steps matters: cars are made from the front of the grid to the back, pace is given while the
 * arrays still follow that order, and then the opponents are shuffled. Tags, names, portraits,
 * colours and lanes come after the shuffle, so they don't follow grid position. From then on index
 * r means the same opponent in each array. In the other modes the player is alone on the first
 * slot.
 */
#include "race/ConfiguradorPartida.h"

#include <cmath>
#include <string>

#include "car/ControlLucesTraseras.h"
#include "car/ParametrosCoche.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/NombresPilotos.h"
#include "state/VariablesGlobales.h"

// A negative slot means none is held and draws a random one silently; 12 or more draws one too,
// but with a warning.
int ConfiguradorPartida::HuecoSalidaPlayer(int posicion_salida) {
    if (posicion_salida >= 0 && posicion_salida < ParrillaSalida::kHuecos) return posicion_salida;
    if (posicion_salida >= ParrillaSalida::kHuecos)
        eng::log::warning("Grid slot " + std::to_string(posicion_salida) + " is outside 0-11; a random slot is drawn");
    return eng::Random::range(0, ParrillaSalida::kHuecos);
}

// Comparing with 1 and 2 keeps any other index, negative ones included, from reaching the array.
const char* ConfiguradorPartida::ModeloPlayer(int coche) {
    return (coche == 1 || coche == 2) ? ParrillaSalida::kModelosPlayer[coche] : ParrillaSalida::kModelosPlayer[0];
}

// Adds five kinds of upgrade over five levels, 25 at most. With 6 bought the result is 24.
int ConfiguradorPartida::GetMejorasCochePlayer(int coche) {
    int compradas = 0;
    for (int nivel = 0; nivel < 5; ++nivel) {
        compradas += VariablesGlobales::GetMejorasMotorDesbloqueadas(nivel, coche);
        compradas += VariablesGlobales::GetMejorasTransmisionDesbloqueadas(nivel, coche);
        compradas += VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(nivel, coche);
        compradas += VariablesGlobales::GetMejorasSuspensionDesbloqueadas(nivel, coche);
        compradas += VariablesGlobales::GetMejorasAerodinamicaDesbloqueadas(nivel, coche);
    }
    return ParrillaSalida::kDivisorPorMejora * compradas;
}

// The car is posed before its own creation work runs, as if made at the slot.
eng::Object* ConfiguradorPartida::CrearCoche(const char* modelo, const eng::Object* hueco) {
    const eng::PrefabBuilder* prefab = eng::Engine::current().prefab(modelo);
    if (!prefab) {
        eng::log::error(std::string("ConfiguradorPartida: no car model \"") + modelo + "\"", &object());
        return nullptr;
    }
    // With no slot object the car is placed at the origin without rotation, so a missing slot
    // doesn't stop the race from being set up.
    const eng::Vec3 posicion = hueco ? hueco->transform().position() : eng::Vec3(0, 0, 0);
    const eng::Quat rotacion = hueco ? hueco->transform().rotation() : eng::Quat(1, 0, 0, 0);
    eng::PrefabBuilder construir = *prefab;
    return &scene().instantiate([&](eng::Scene& s) -> eng::Object& {
        eng::Object& coche = construir(s);
        coche.transform().setPositionAndRotation(posicion, rotacion);
        return coche;
    });
}

void ConfiguradorPartida::onCreate() {
    script_control_luces_traseras = object().getComponent<ControlLucesTraseras>();

    const char* modelo_player = ModeloPlayer(VariablesGlobales::GetCocheSeleccionado());
    for (int c = 0; c < ParrillaSalida::kColores; ++c)
        array_materiales_coches_ia[c] = eng::Engine::current().asset<eng::Material>(ParrillaSalida::kMateriales[c]);
    // Slot objects are numbered from 1 and the array from 0: index 0 is "Punto_1" and index 11 is
    // "Punto_12". A missing one is logged and stays null, which CrearCoche accepts.
    for (int h = 0; h < ParrillaSalida::kHuecos; ++h) {
        array_puntos_instanciar_monoplazas[h] = scene().find("Punto_" + std::to_string(h + 1));
        if (!array_puntos_instanciar_monoplazas[h])
            eng::log::error("ConfiguradorPartida: no grid slot \"Punto_" + std::to_string(h + 1) + "\"", &object());
    }

    if (VariablesGlobales::modo_juego != VariablesGlobales::modo_campeonato_mundial) {
        indice_posicion_salida_player = 0;
        player = CrearCoche(modelo_player, array_puntos_instanciar_monoplazas[0]);
        if (player) script_parametros_coche = player->getComponent<ParametrosCoche>();
        // There are no opponents in these modes, so the component for their rear lights is
        // switched off.
        if (script_control_luces_traseras) script_control_luces_traseras->setEnabled(false);
        return;
    }

    indice_posicion_salida_player = HuecoSalidaPlayer(VariablesGlobales::posicion_salida_player);
    player = CrearCoche(modelo_player, array_puntos_instanciar_monoplazas[indice_posicion_salida_player]);
    if (player) {
        eng::Vec3 p = player->transform().position();
        // Keeps the slot's x and z but puts the car at the fixed height, whatever the height of
        // the slot object.
        player->transform().setPosition({p.x, ParrillaSalida::kAlturaCoches, p.z});
        script_parametros_coche = player->getComponent<ParametrosCoche>();
    }

    // k counts the free slots from the front. With the player on slot 3, slots 0 to 2 give k 0 to
    // 2 and slot 4 gives k 3. It also advances when a car could not be made, so the pace offsets
    // still match the grid.
    int k = 0;
    for (int h = 0; h < ParrillaSalida::kHuecos; ++h) {
        if (h == indice_posicion_salida_player) continue;
        eng::Object* rival = CrearCoche(ParrillaSalida::kModeloIA, array_puntos_instanciar_monoplazas[h]);
        if (rival) {
            eng::Vec3 p = rival->transform().position();
            rival->transform().setPosition({p.x, ParrillaSalida::kAlturaCoches, p.z});
        }
        array_formula_1_ia[k++] = rival;
    }
    for (int r = 0; r < ParrillaSalida::kRivales; ++r)
        array_scripts_control_monoplaza_ia[r] =
            array_formula_1_ia[r]
                ? dynamic_cast<ControlMonoplazaIA*>(array_formula_1_ia[r]->getComponent("ControlMonoplazaIA"))
                : nullptr;

    // Must run before the shuffle, because kDesfaseDivisor is ordered by grid slot. Afterwards
    // index r no longer says where a car starts.
    AjustarParametrosIA();
    DesordenarArrayMonoplazasIA();
    for (int r = 0; r < ParrillaSalida::kRivales; ++r) {
        eng::Object* rival = array_formula_1_ia[r];
        if (!rival) continue;
        rival->setTag("Player_IA_" + std::to_string(r));
        rival->setName("PlayerIA");
        // Read again because the shuffle moved the cars but not this array; without it, names and
        // lanes would go to different cars from the tags and colours.
        array_scripts_control_monoplaza_ia[r] = dynamic_cast<ControlMonoplazaIA*>(rival->getComponent("ControlMonoplazaIA"));
    }
    EstablecerNombresPilotosIA();
    CambiarMaterialesIA();
    EstablecerCarriles();
}

// Bases each opponent's divisor on the player's car, upgrades included, so the field keeps up with
// the player's purchases. With a player divisor of 1000 and 6 upgrades, the front opponent gets
// 1000 + 24 + 300 = 1324 and the last one 1000 + 24 - 100 = 924. A missing player car counts as 0.
void ConfiguradorPartida::AjustarParametrosIA() {
    divisor_drag_base_player =
        script_parametros_coche ? static_cast<int>(std::trunc(script_parametros_coche->GetDivisorDrag())) : 0;
    const int mejoras = GetMejorasCochePlayer(VariablesGlobales::GetCocheSeleccionado());
    for (int r = 0; r < ParrillaSalida::kRivales; ++r)
        if (ControlMonoplazaIA* ia = array_scripts_control_monoplaza_ia[r])
            ia->SetDivisorDragBase(divisor_drag_base_player + mejoras + ParrillaSalida::kDesfaseDivisor[r]);
}

// Works purely by swaps, so each car, or null entry, remains in the array exactly once. A car may
// be swapped with itself.
void ConfiguradorPartida::DesordenarArrayMonoplazasIA() {
    for (int i = ParrillaSalida::kRivales - 1; i >= 0; --i)
        std::swap(array_formula_1_ia[i], array_formula_1_ia[eng::Random::range(0, ParrillaSalida::kRivales)]);
}

void ConfiguradorPartida::EstablecerNombresPilotosIA() {
    for (int r = 0; r < ParrillaSalida::kRivales; ++r) {
        ControlMonoplazaIA* ia = array_scripts_control_monoplaza_ia[r];
        if (!ia) continue;
        // Driver names are numbered from 1, portraits from 0, so opponent r takes name r + 1 and
        // portrait r.
        ia->SetNombrePiloto(NombresPilotos::LeerNombrePilotoIA(r + 1));
        ia->SetIconoPiloto(array_iconos_pilotos[r]);
    }
}

void ConfiguradorPartida::CambiarMaterialesIA() {
    eng::Store& store = eng::Engine::current().store();
    for (int r = 0; r < ParrillaSalida::kRivales; ++r) {
        // Eight colours serve eleven opponents, so by default the last three repeat the first
        // three: r = 8 gets colour 0.
        const int predeterminado = r % ParrillaSalida::kColores;
        int c = store.getInt(ClavesGuardado::ColorCocheIA(r + 1), predeterminado);
        // The saved number is used as an array index, so it is checked first. A wrong value is
        // replaced for this race and left unchanged in the store.
        if (c < 0 || c >= ParrillaSalida::kColores) {
            eng::log::warning("Saved colour " + std::to_string(c) + " of opponent " + std::to_string(r + 1) +
                                  " is outside 0-7; its default is used",
                              &object());
            c = predeterminado;
        }
        // Recorded even when the car or its bodywork is missing, so the array holds a valid colour
        // for all eleven.
        array_colores_seleccionados[r] = c;
        eng::Object* rival = array_formula_1_ia[r];
        eng::Object* carroceria = rival ? rival->find("Mesh/Carroceria") : nullptr;
        eng::MeshRenderer* render = carroceria ? carroceria->getComponent<eng::MeshRenderer>() : nullptr;
        // If the material was not found, the car keeps the one from its model.
        if (render && array_materiales_coches_ia[c]) render->setMaterial(array_materiales_coches_ia[c]);
    }
}

void ConfiguradorPartida::EstablecerCarriles() {
    for (int r = 0; r < ParrillaSalida::kRivales; ++r)
        if (ControlMonoplazaIA* ia = array_scripts_control_monoplaza_ia[r]) ia->SetCarril(r % 2);
}
