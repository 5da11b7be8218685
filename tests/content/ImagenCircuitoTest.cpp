// The circuit pictures of the menus: drawn from the plan, the outline fills the
// picture, the background stays clear and the start/finish mark is there.
#include <gtest/gtest.h>

#include <set>

#include "content/circuits/Circuitos.h"
#include "content/circuits/ImagenCircuito.h"
#include "content/circuits/PlanoCircuito.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using namespace content::circuitos;

// Draws all eighteen plans at 200 by 120 and judges them by scanning pixels, then checks the maps
// and scenes that registration leaves in the engine. The first test calls the drawing function
// directly, while the second needs the engine fixture because it looks textures and scenes up by
// name. Pixels lie row by row in four bytes with alpha last, so in a 200 wide picture pixel (3, 2)
// starts at byte (2 * 200 + 3) * 4 = 1612.
const std::uint8_t* Pixel(const eng::Texture& t, int x, int y) {
    return &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
}

TEST(ImagenCircuito, ContornoFondoYSalida) {
    std::set<std::vector<std::uint8_t>> distintas;
    for (int i = 0; i < 18; ++i) {
        const PlanoCircuito& p = Plano(i);
        const eng::TexturePtr t = DibujarImagenCircuito(p, 200, 120);
        ASSERT_EQ(t->width, 200);
        ASSERT_EQ(t->height, 120);
        ASSERT_EQ(t->pixels.size(), 200u * 120u * 4u);
        EXPECT_EQ(Pixel(*t, 0, 0)[3], 0) << p.escena;  // clear corner
        // The outline reaches close to the margins on the longer axis.
        int x0 = 200, x1 = -1, y0 = 120, y1 = -1, blancos = 0, rojos = 0;
        for (int y = 0; y < t->height; ++y)
            for (int x = 0; x < t->width; ++x) {
                const std::uint8_t* px = Pixel(*t, x, y);
                // Less than half opaque counts as background, for the box and for both colour
                // counts. A blank picture leaves x1 - x0 at -201 and fails below.
                if (px[3] < 128) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                if (px[0] > 230 && px[1] > 230 && px[2] > 230) ++blancos;
                if (px[0] > 180 && px[1] < 80 && px[2] < 80) ++rojos;
            }
        // One axis is enough, as a long thin circuit fills only the width or only the height.
        EXPECT_TRUE(x1 - x0 > 150 || y1 - y0 > 85) << p.escena;
        EXPECT_GT(blancos, 300) << p.escena;
        EXPECT_GT(rojos, 3) << p.escena;
        distintas.insert(t->pixels);
    }
    // The set compares whole pixel buffers, so two circuits with the same picture would leave 17.
    EXPECT_EQ(distintas.size(), 18u);
}

class MapasRegistrados : public testsupport::EngineTest {};

TEST_F(MapasRegistrados, UnMapaYUnMapaCompletadoPorCircuito) {
    content::registrarCircuitos(engine);
    for (const auto& fila : VariablesGlobales::tabla_circuitos) {
        const std::string nombre = std::string(content::kPrefijoMapaCircuito) + std::string(fila.escena);
        const eng::TexturePtr mapa = engine.texture(nombre);
        const eng::TexturePtr hecho = engine.texture(nombre + content::kSufijoMapaCompletado);
        ASSERT_TRUE(mapa) << nombre;
        ASSERT_TRUE(hecho) << nombre;
        EXPECT_EQ(mapa->width, content::kAnchoMapaCircuito);
        EXPECT_NE(mapa->pixels, hecho->pixels);
        EXPECT_TRUE(engine.hasScene(fila.escena));
    }
}

}  // namespace
