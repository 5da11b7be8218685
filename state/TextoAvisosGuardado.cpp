/*
 * Keeps each store notice with its Spanish and English wording in one constant table and looks
 * texts up by notice. The shorter Texto adds the current language index and hands over to the
 * longer one, which scans the table.
 */
#include "state/TextoAvisosGuardado.h"

#include <array>

#include "state/TextoJuego.h"

namespace {

// One table row. The pointers refer to string literals, which live for the whole run, so nothing
// here owns or frees memory.
struct Aviso {
    eng::Store::Notice aviso;
    const char* espanol;
    const char* ingles;
};

// clang-format off
constexpr std::array<Aviso, 4> kAvisos{{
    {eng::Store::Notice::NotOpened,
     "No se puede abrir tu carrera guardada: esta sesión no se guardará.\n"
     "El archivo se conserva tal cual y se abrirá de nuevo al volver a empezar.",
     "Your saved career can't be opened: this session will not be saved.\n"
     "The file is kept as it is and will be opened again at the next start."},
    {eng::Store::Notice::MovedAside,
     "El archivo de tu carrera estaba dañado: se ha apartado sin borrarlo\n"
     "y empieza una carrera nueva.",
     "Your saved career file was damaged: it has been set aside, not deleted,\n"
     "and a new career starts."},
    {eng::Store::Notice::SaveFailing,
     "No se puede guardar tu carrera hasta que haya espacio libre en el disco.\n"
     "Los cambios se guardarán en cuanto haya sitio.",
     "Your career can't be saved until space is freed on the disk.\n"
     "The changes will be saved as soon as there is room."},
    {eng::Store::Notice::SavedAgain,
     "Tu carrera vuelve a guardarse.",
     "Your career is being saved again."},
}};
// clang-format on

}  // namespace

std::string TextoAvisosGuardado::Texto(eng::Store::Notice aviso) { return Texto(aviso, TextoJuego::GetIdiomaActual()); }

std::string TextoAvisosGuardado::Texto(eng::Store::Notice aviso, int indice_idioma) {
    // Matches by notice and not by position, so the rows may stand in any order. A notice without
    // a row falls through to an empty string.
    for (const Aviso& a : kAvisos)
        if (a.aviso == aviso) return indice_idioma == 1 ? a.ingles : a.espanol;
    return {};
}
