/*
 * Walks UTF-8 text by hand to filter and measure names. Limpiar and ContarCaracteres both step
 * with LargoSecuencia; Limpiar then decodes each whole sequence and keeps what Permitido accepts.
 * The two reading functions pass the stored or default string through Limpiar, so defaults are
 * filtered as well.
 */
#include "state/NombresPilotos.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"

namespace NombresPilotos {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is broken.
std::size_t LargoSecuencia(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (b < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, so they count as broken.
    if ((b & 0xE0) == 0xC0 && b >= 0xC2) n = 2;
    else if ((b & 0xF0) == 0xE0) n = 3;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) n = 4;
    else return 0;
    // A sequence cut off by the end of the text is broken; this also keeps the loop below inside
    // the string.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

// The code point of a valid sequence of length n.
char32_t Decodificar(std::string_view s, std::size_t i, std::size_t n) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives its payload bits and each continuation byte six more: C3 B1 starts as 3,
    // then (3 << 6) | 0x31 = 0xF1, the letter ñ.
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

bool Permitido(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;  // control characters
    if (c == U'<' || c == U'>') return false;                             // markup
    if (c >= 0xD800 && c < 0xE000) return false;                          // surrogates are no characters
    return true;
}

}  // namespace

std::string Limpiar(std::string_view nombre) {
    std::string out;
    int caracteres = 0;
    // Only kept characters count towards the limit: "<b>Ana" becomes "bAna" and uses four.
    for (std::size_t i = 0; i < nombre.size() && caracteres < kMaximoCaracteres;) {
        const std::size_t n = LargoSecuencia(nombre, i);
        if (n == 0) {
            ++i;  // a broken byte is dropped
            continue;
        }
        if (Permitido(Decodificar(nombre, i, n))) {
            out.append(nombre.substr(i, n));
            ++caracteres;
        }
        i += n;
    }
    return out;
}

int ContarCaracteres(std::string_view texto) {
    int n = 0;
    for (std::size_t i = 0; i < texto.size(); ++n) {
        const std::size_t l = LargoSecuencia(texto, i);
        // Stepping one byte over a broken one guarantees that the loop ends.
        i += l == 0 ? 1 : l;
    }
    return n;
}

std::string LeerNombrePiloto(std::string_view predeterminado) {
    return Limpiar(eng::Engine::current().store().getString(ClavesGuardado::nombre_piloto, std::string(predeterminado)));
}

std::string LeerNombrePilotoIA(int k) {
    return Limpiar(eng::Engine::current().store().getString(ClavesGuardado::NombrePilotoIA(k),
                                                            ClavesGuardado::NombrePilotoIAPredeterminado(k)));
}

}  // namespace NombresPilotos
