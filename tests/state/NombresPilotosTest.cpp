// Pilot names are cleaned of markup and control characters and cut to eleven
// characters counted as code points, wherever they come from.
#include <gtest/gtest.h>

#include <string>

#include "state/NombresPilotos.h"

namespace {

TEST(NombresPilotosTest, NamesLoseMarkupAndControlCharactersAndKeepElevenCodePoints) {
    struct Caso {
        std::string entrada;
        std::string limpio;
    };
    const Caso casos[] = {
        {"Ana", "Ana"},
        {"A<color=#f00>B", "Acolor=#f00"},             // markup gone, then cut to eleven
        {"</color>Eva", "/colorEva"},
        {"Te\no\tTab\x7f", "TeoTab"},                   // line break, tab, delete
        {std::string("Bo\0b", 4), "Bob"},
        {"Abcdefghijklmn", "Abcdefghijk"},              // fourteen characters, eleven kept
        {"ÑandúÑandúÑandú", "ÑandúÑandúÑ"},             // two-byte letters are never split
        {"🏁🏁🏁🏁🏁🏁🏁🏁🏁🏁🏁🏁", "🏁🏁🏁🏁🏁🏁🏁🏁🏁🏁🏁"},
        {"Lu\xc2\x85z", "Luz"},                        // a control character of the second range
        {"Ro\xffsa\xe2\x82", "Rosa"},                  // broken bytes are dropped
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        const std::string limpio = NombresPilotos::Limpiar(c.entrada);
        EXPECT_EQ(limpio, c.limpio);
        EXPECT_LE(NombresPilotos::ContarCaracteres(limpio), NombresPilotos::kMaximoCaracteres);
        EXPECT_EQ(NombresPilotos::Limpiar(limpio), limpio);  // cleaning twice changes nothing
    }
}

}  // namespace
