#pragma once
// Pilot names as the game keeps and shows them. A name lands in labels that
// understand colour markup, so it never carries '<' or '>', nor control
// characters, and it holds at most 11 characters (code points, not bytes, so a
// cut never splits a letter). Names are cleaned where they are typed and again
// wherever a saved one is read, because older saved data may hold anything.
#include <string>
#include <string_view>

namespace NombresPilotos {

inline constexpr int kMaximoCaracteres = 11;

// The name without '<', '>', control characters or broken UTF-8, cut to
// kMaximoCaracteres code points.
std::string Limpiar(std::string_view nombre);
// Number of code points of a UTF-8 text (a broken byte counts as one).
int ContarCaracteres(std::string_view texto);

// Saved names, cleaned on reading. The pilot's name takes the reader's own
// default (each screen has its own); opponent k (1-11) defaults to its default name.
std::string LeerNombrePiloto(std::string_view predeterminado);
std::string LeerNombrePilotoIA(int k);

}  // namespace NombresPilotos
