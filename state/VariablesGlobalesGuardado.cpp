// The accessors of the saved keys (VariablesGlobales.h lists them).
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/ReglajesCoche.h"
#include "state/VariablesGlobales.h"

namespace {

using C = ClavesGuardado;

// Looks the store up again on each call and keeps no reference, so the accessors follow whichever
// engine is current. An engine with its store open must exist before one of them runs.
eng::Store& Almacen() { return eng::Engine::current().store(); }

// Builds the key of a value that has both an item number and a car. The per-car readers and
// writers below share it, so a pair (i, indice_coche) leads both to the same entry; a change in
// the order of the parts would cut off values already saved. Neither index is checked here.
std::string ClaveCoche(std::string_view literal, int i, int indice_coche) {
    return C::Clave(literal, i, C::coche, indice_coche);
}

// The whole number goes in as a float, so it is exact only up to 2^24: 16777216 comes back
// unchanged, 16777217 comes back as 16777216. Must stay paired with LeerAjuste, which reads the
// same key as a float.
void EscribirAjuste(std::string_view literal, int i, int valor, int indice_coche) {
    Almacen().setFloat(ClaveCoche(literal, i, indice_coche), static_cast<float>(valor));
}

// A default with a fraction is truncated just like a saved value, because both pass through
// LeerFloatEntero.
int LeerAjuste(std::string_view literal, int i, int indice_coche, float predeterminado) {
    return VariablesGlobales::LeerFloatEntero(ClaveCoche(literal, i, indice_coche), predeterminado);
}

// Does not check the tree: one outside 0-4 would give an empty literal and still write a key.
// Callers that receive the tree as a value go through ArbolValido first. No accessor here writes
// 0, so a purchase cannot be undone through this class.
void EscribirMejora(TipoMejoraCoche arbol, int indice, int indice_coche) {
    Almacen().setInt(ClaveCoche(VariablesGlobales::LiteralMejoras(arbol), indice, indice_coche), 1);
}

// A key never written reads as 0, that is, not bought.
bool LeerMejora(TipoMejoraCoche arbol, int indice, int indice_coche) {
    return Almacen().getInt(ClaveCoche(VariablesGlobales::LiteralMejoras(arbol), indice, indice_coche), 0) !=
           0;
}

// The key has the upgrade number but no car, so this entry is separate from the one EscribirMejora
// writes for car 0.
void EscribirMejoraAntigua(TipoMejoraCoche arbol, int indice) {
    Almacen().setInt(C::Clave(VariablesGlobales::LiteralMejoras(arbol), indice), 1);
}

bool LeerMejoraAntigua(TipoMejoraCoche arbol, int indice) {
    return Almacen().getInt(C::Clave(VariablesGlobales::LiteralMejoras(arbol), indice), 0) != 0;
}

// An enum can carry a number that none of its enumerators has, for example after a cast from an
// index, so the number itself is tested. A 5 is logged and refused.
bool ArbolValido(TipoMejoraCoche arbol) {
    const int a = static_cast<int>(arbol);
    if (a >= 0 && a <= 4) return true;
    eng::log::warning("Upgrade tree " + std::to_string(a) + " does not exist (0-4)");
    return false;
}

}  // namespace

// The order of the steps matters: in C++, converting a NaN or an out-of-range float to int is
// undefined, so non-finite values go first, then both limits, and only then the cast. 3.9 gives 3,
// -3.9 gives -3, and 3e9 gives the largest int.
int VariablesGlobales::LeerFloatEntero(std::string_view clave, float predeterminado) {
    float valor = Almacen().getFloat(clave, predeterminado);
    if (!std::isfinite(valor)) {
        eng::log::warning("Saved " + std::string(clave) + " is not a finite number; its default is used");
        valor = predeterminado;
        // The default comes from the caller and may itself be non-finite; 0 is the last resort.
        if (!std::isfinite(valor)) return 0;
    }
    // float(INT_MAX) rounds up to 2^31, which is already out of range.
    constexpr float kLimite = 2147483648.0f;
    // The comparison includes the limit because 2^31 itself does not fit an int. The next float
    // below it, 2147483520, does fit and takes the cast.
    if (valor >= kLimite) return std::numeric_limits<int>::max();
    // Here -2^31 does fit and equals the smallest int, so including the limit changes nothing for
    // that value.
    if (valor <= -kLimite) return std::numeric_limits<int>::min();
    return static_cast<int>(valor);  // toward zero
}

// ---- keys without an index ----

int VariablesGlobales::GetCocheSeleccionado() { return Almacen().getInt(C::coche_seleccionado, 0); }
void VariablesGlobales::SetCocheSeleccionado(int i) { Almacen().setInt(C::coche_seleccionado, i); }

int VariablesGlobales::GetCampeonatosGanados() { return Almacen().getInt(C::campeonatos_ganados, 0); }
// The answer carries no information about the write; read the count back with
// GetCampeonatosGanados.
int VariablesGlobales::SetCampeonatosGanados(int c) {
    Almacen().setInt(C::campeonatos_ganados, c);
    return 0;
}

// Without a saved balance the player has money_predeterminado.
int VariablesGlobales::GetDinero() { return Almacen().getInt(C::money, C::money_predeterminado); }
// Replaces the whole balance and adds nothing: to pay 500 to a player who has 2000, pass 2500.
void VariablesGlobales::SetDinero(int dinero) { Almacen().setInt(C::money, dinero); }

int VariablesGlobales::GetDificultad() {
    return Almacen().getInt(C::dificultad, C::dificultad_predeterminada);
}
void VariablesGlobales::SetDificultad(int dificultad) { Almacen().setInt(C::dificultad, dificultad); }

// Stricter than the language and upgrade flags: a stored 2 reads false here but would read true
// there.
bool VariablesGlobales::GetDerrapeFueraPista() { return Almacen().getInt(C::derrape_fuera_pista, 0) == 1; }
void VariablesGlobales::SetDerrapeFueraPista(bool b) { Almacen().setInt(C::derrape_fuera_pista, b ? 1 : 0); }

int VariablesGlobales::GetControlSeleccionadoGuardado() { return Almacen().getInt(C::control, 0); }
void VariablesGlobales::SetControlSeleccionadoGuardado(int i) {
    Almacen().setInt(C::control, i);
    // Keeps the running game's copy equal to the saved one, so code that reads
    // control_seleccionado sees the new choice at once.
    control_seleccionado = i;
}

int VariablesGlobales::GetIdiomaSeleccionadoGuardado() { return Almacen().getInt(C::idioma, 0); }
// Does not mark the language as established; that takes a separate call to SetIdiomaEstablecido.
void VariablesGlobales::SetIdiomaSeleccionadoGuardado(int i) { Almacen().setInt(C::idioma, i); }

// The saved language reads 0 both when language 0 was chosen and when nothing was saved. This flag
// tells the two cases apart.
bool VariablesGlobales::GetIdiomaEstablecido() { return Almacen().getInt(C::idioma_establecido, 0) != 0; }
void VariablesGlobales::SetIdiomaEstablecido() { Almacen().setInt(C::idioma_establecido, 1); }

int VariablesGlobales::GetIndiceIconoPlayer() { return Almacen().getInt(C::indice_icono_player, 0); }
void VariablesGlobales::SetIndiceIconoPlayer(int i) { Almacen().setInt(C::indice_icono_player, i); }

// ---- per-car settings ----

void VariablesGlobales::SetReglajesMarchas(int i, int valor, int indice_coche) {
    // The gear number is not checked on writing: a value outside 0-5 still gets an entry of its
    // own.
    EscribirAjuste(C::velocidad_marcha, i, valor, indice_coche);
}
int VariablesGlobales::GetReglajesMarchas(int i, int indice_coche) {
    float predeterminado = 0;
    // Guards the array access below; each gear change has its own default speed.
    if (i >= 0 && i < ReglajesCoche::numero_cambios_marcha)
        predeterminado = ReglajesCoche::array_velocidad_predeterminada[static_cast<std::size_t>(i)];
    else
        eng::log::warning("Gear change " + std::to_string(i) + " does not exist (0-5); its default is 0");
    // The read takes place even for a gear outside 0-5, so a value saved under that number is
    // returned; only the default falls to 0.
    return LeerAjuste(C::velocidad_marcha, i, indice_coche, predeterminado);
}

void VariablesGlobales::SetAjustesSuspension(int i, int valor, int indice_coche) {
    EscribirAjuste(C::ajustes_suspension, i, valor, indice_coche);
}
// One default serves each i, so there is no table to index and, unlike the gears, no range check
// or warning. The brake and aerodynamics settings work the same way.
int VariablesGlobales::GetAjustesSuspension(int i, int indice_coche) {
    return LeerAjuste(C::ajustes_suspension, i, indice_coche, C::ajustes_predeterminado);
}

void VariablesGlobales::SetAjustesFrenos(int i, int valor, int indice_coche) {
    EscribirAjuste(C::ajustes_frenos, i, valor, indice_coche);
}
int VariablesGlobales::GetAjustesFrenos(int i, int indice_coche) {
    return LeerAjuste(C::ajustes_frenos, i, indice_coche, C::ajustes_predeterminado);
}

void VariablesGlobales::SetAjustesAerodinamica(int i, int valor, int indice_coche) {
    EscribirAjuste(C::ajustes_aerodinamica, i, valor, indice_coche);
}
int VariablesGlobales::GetAjustesAerodinamica(int i, int indice_coche) {
    return LeerAjuste(C::ajustes_aerodinamica, i, indice_coche, C::ajustes_predeterminado);
}

void VariablesGlobales::SetEstadoMantenimiento(int i, int valor, int indice_coche) {
    EscribirAjuste(C::mantenimiento, i, valor, indice_coche);
}
// Reads like the settings above but with its own default, so a car without saved maintenance
// starts from mantenimiento_predeterminado.
int VariablesGlobales::GetEstadoMantenimiento(int i, int indice_coche) {
    return LeerAjuste(C::mantenimiento, i, indice_coche, C::mantenimiento_predeterminado);
}

// The value comes first and the car second, both plain ints, so swapped arguments compile: (3, 1)
// saves texture 3 for car 1. There is one value per car, stored as an int and not as a float like
// the settings above.
void VariablesGlobales::SetTexturaCarroceriaSeleccionado(int indice, int indice_coche) {
    Almacen().setInt(C::Clave(C::textura_carroceria, indice_coche), indice);
}
int VariablesGlobales::GetTexturaCarroceriaSeleccionado(int indice_coche) {
    return Almacen().getInt(C::Clave(C::textura_carroceria, indice_coche), 0);
}

// As with the texture, the value comes first and the car second. The four modifiers are ints under
// separate literals, one per car, and read 0 until they are written.
void VariablesGlobales::SetModificadorAjustesCoche_AgarreCurva(int valor, int indice_coche) {
    Almacen().setInt(C::Clave(C::modificador_agarre_curva, indice_coche), valor);
}
void VariablesGlobales::SetModificadorAjustesCoche_Aceleracion(int valor, int indice_coche) {
    Almacen().setInt(C::Clave(C::modificador_aceleracion, indice_coche), valor);
}
void VariablesGlobales::SetModificadorAjustesCoche_VelocidadMaxima(int valor, int indice_coche) {
    Almacen().setInt(C::Clave(C::modificador_velocidad_maxima, indice_coche), valor);
}
void VariablesGlobales::SetModificadorAjustesCoche_Frenos(int valor, int indice_coche) {
    Almacen().setInt(C::Clave(C::modificador_frenos, indice_coche), valor);
}
int VariablesGlobales::GetModificadorAjustesCoche_AgarreCurva(int indice_coche) {
    return Almacen().getInt(C::Clave(C::modificador_agarre_curva, indice_coche), 0);
}
int VariablesGlobales::GetModificadorAjustesCoche_Aceleracion(int indice_coche) {
    return Almacen().getInt(C::Clave(C::modificador_aceleracion, indice_coche), 0);
}
int VariablesGlobales::GetModificadorAjustesCoche_VelocidadMaxima(int indice_coche) {
    return Almacen().getInt(C::Clave(C::modificador_velocidad_maxima, indice_coche), 0);
}
int VariablesGlobales::GetModificadorAjustesCoche_Frenos(int indice_coche) {
    return Almacen().getInt(C::Clave(C::modificador_frenos, indice_coche), 0);
}

// ---- upgrades ----

std::string_view VariablesGlobales::LiteralMejoras(TipoMejoraCoche arbol) {
    // With no default case, compilers that check switches over enums can warn when an enumerator
    // is added without a literal.
    switch (arbol) {
        case TipoMejoraCoche::motor:
            return C::mejoras_motor;
        case TipoMejoraCoche::transmision:
            return C::mejoras_transmision;
        case TipoMejoraCoche::neumaticos:
            return C::mejoras_neumaticos;
        case TipoMejoraCoche::suspension:
            return C::mejoras_suspension;
        case TipoMejoraCoche::aerodinamica:
            return C::mejoras_aerodinamica;
    }
    // Reached only by a number that matches none of the five cases.
    return {};
}

void VariablesGlobales::SetMejoraDesbloqueada(TipoMejoraCoche arbol, int indice, int indice_coche) {
    if (ArbolValido(arbol)) EscribirMejora(arbol, indice, indice_coche);
}
bool VariablesGlobales::GetMejoraDesbloqueada(TipoMejoraCoche arbol, int indice, int indice_coche) {
    // The check must stay on the left: && then skips the store read when the tree does not exist.
    return ArbolValido(arbol) && LeerMejora(arbol, indice, indice_coche);
}

// The accessors named after a tree pass a fixed enumerator and so need no ArbolValido. They use
// the same keys as SetMejoraDesbloqueada and GetMejoraDesbloqueada, so the two ways can be mixed
// freely.
void VariablesGlobales::SetMejorasMotorDesbloqueadas(int indice, int indice_coche) {
    EscribirMejora(TipoMejoraCoche::motor, indice, indice_coche);
}
bool VariablesGlobales::GetMejorasMotorDesbloqueadas(int indice, int indice_coche) {
    return LeerMejora(TipoMejoraCoche::motor, indice, indice_coche);
}
void VariablesGlobales::SetMejorasTransmisionDesbloqueadas(int indice, int indice_coche) {
    EscribirMejora(TipoMejoraCoche::transmision, indice, indice_coche);
}
bool VariablesGlobales::GetMejorasTransmisionDesbloqueadas(int indice, int indice_coche) {
    return LeerMejora(TipoMejoraCoche::transmision, indice, indice_coche);
}
void VariablesGlobales::SetMejorasNeumaticosDesbloqueadas(int indice, int indice_coche) {
    EscribirMejora(TipoMejoraCoche::neumaticos, indice, indice_coche);
}
bool VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(int indice, int indice_coche) {
    return LeerMejora(TipoMejoraCoche::neumaticos, indice, indice_coche);
}
void VariablesGlobales::SetMejorasSuspensionDesbloqueadas(int indice, int indice_coche) {
    EscribirMejora(TipoMejoraCoche::suspension, indice, indice_coche);
}
bool VariablesGlobales::GetMejorasSuspensionDesbloqueadas(int indice, int indice_coche) {
    return LeerMejora(TipoMejoraCoche::suspension, indice, indice_coche);
}
void VariablesGlobales::SetMejorasAerodinamicaDesbloqueadas(int indice, int indice_coche) {
    EscribirMejora(TipoMejoraCoche::aerodinamica, indice, indice_coche);
}
bool VariablesGlobales::GetMejorasAerodinamicaDesbloqueadas(int indice, int indice_coche) {
    return LeerMejora(TipoMejoraCoche::aerodinamica, indice, indice_coche);
}

// A purchase written here is not seen by GetMejorasMotorDesbloqueadas(indice, 0), which reads the
// key with the car in it. The same holds for the other four trees.
void VariablesGlobales::SetMejorasMotorDesbloqueadas_Coche_1(int indice) {
    EscribirMejoraAntigua(TipoMejoraCoche::motor, indice);
}
// To carry an old purchase over, a caller reads it here and, if true, writes it with the per-car
// setter for car 0.
bool VariablesGlobales::GetMejorasMotorDesbloqueadas_Coche_1(int indice) {
    return LeerMejoraAntigua(TipoMejoraCoche::motor, indice);
}
void VariablesGlobales::SetMejorasTransmisionDesbloqueadas_Coche_1(int indice) {
    EscribirMejoraAntigua(TipoMejoraCoche::transmision, indice);
}
bool VariablesGlobales::GetMejorasTransmisionDesbloqueadas_Coche_1(int indice) {
    return LeerMejoraAntigua(TipoMejoraCoche::transmision, indice);
}
void VariablesGlobales::SetMejorasNeumaticosDesbloqueadas_Coche_1(int indice) {
    EscribirMejoraAntigua(TipoMejoraCoche::neumaticos, indice);
}
bool VariablesGlobales::GetMejorasNeumaticosDesbloqueadas_Coche_1(int indice) {
    return LeerMejoraAntigua(TipoMejoraCoche::neumaticos, indice);
}
void VariablesGlobales::SetMejorasSuspensionDesbloqueadas_Coche_1(int indice) {
    EscribirMejoraAntigua(TipoMejoraCoche::suspension, indice);
}
bool VariablesGlobales::GetMejorasSuspensionDesbloqueadas_Coche_1(int indice) {
    return LeerMejoraAntigua(TipoMejoraCoche::suspension, indice);
}
void VariablesGlobales::SetMejorasAerodinamicaDesbloqueadas_Coche_1(int indice) {
    EscribirMejoraAntigua(TipoMejoraCoche::aerodinamica, indice);
}
bool VariablesGlobales::GetMejorasAerodinamicaDesbloqueadas_Coche_1(int indice) {
    return LeerMejoraAntigua(TipoMejoraCoche::aerodinamica, indice);
}
