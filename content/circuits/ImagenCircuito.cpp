/*
 * Rasterises a circuit plan into an RGBA texture. The samples' bounding box fixes one scale and
 * offset from metres to pixels, then border, track, pit lane and start line are each drawn into a
 * coverage layer of their own. The layers are blended over the background last, in an order that
 * decides what hides what.
 */
#include "content/circuits/ImagenCircuito.h"

#include <algorithm>
#include <cmath>

namespace content::circuitos {

namespace {

// Coverage (0-1) of thick lines, kept per pixel as the largest one.
class Capa {
public:
    Capa(int w, int h) : w_(w), h_(h), c_(static_cast<std::size_t>(w) * h, 0.0f) {}

    void Linea(Vec2 a, Vec2 b, float radio) {
        // The box reaches a pixel beyond the radius to hold the soft edge, and is cut to the
        // picture so that lines may run outside it.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radio - 1)));
        const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radio + 1)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radio - 1)));
        const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radio + 1)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d = DistanciaPuntoSegmento(Vec2(x + 0.5f, y + 0.5f), a, b);
                float& v = c_[static_cast<std::size_t>(y) * w_ + x];
                // Coverage falls from 1 to 0 over one pixel: with radius 2 it is 1 at distance
                // 1.5, 0.5 at 2 and 0 at 2.5. Taking the maximum keeps the joints between
                // consecutive segments from adding up.
                v = std::max(v, std::clamp(radio + 0.5f - d, 0.0f, 1.0f));
            }
    }
    float operator()(int x, int y) const { return c_[static_cast<std::size_t>(y) * w_ + x]; }

private:
    int w_, h_;
    std::vector<float> c_;
};

// Blends a colour over the texture through the layer, which must have the texture's size because
// reads are not bounds checked.
void Componer(eng::Texture& t, const Capa& capa, const eng::Color& color) {
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const float a = capa(x, y) * color.a;
            if (a <= 0) continue;
            std::uint8_t* px = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
            const float fondo = px[3] / 255.0f;
            const float salida = a + fondo * (1 - a);
            const float col[3] = {color.r, color.g, color.b};
            for (int k = 0; k < 3; ++k) {
                const float antes = px[k] / 255.0f;
                // Colours are stored without alpha multiplied in, hence the division. Over a fully
                // transparent pixel the result is the pure layer colour, so the background's
                // hidden colour does not tint soft edges.
                const float v = salida > 0 ? (col[k] * a + antes * fondo * (1 - a)) / salida : 0;
                px[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            }
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(salida, 0.0f, 1.0f) * 255));
        }
}

}  // namespace

eng::TexturePtr DibujarImagenCircuito(const PlanoCircuito& plano, int ancho, int alto, const EstiloImagen& e) {
    auto tex = std::make_shared<eng::Texture>();
    tex->name = "MapasCircuitos/" + plano.escena;
    tex->width = std::max(1, ancho);
    tex->height = std::max(1, alto);
    tex->pixels.assign(static_cast<std::size_t>(tex->width) * tex->height * 4, 0);
    for (std::size_t i = 0; i < tex->pixels.size(); i += 4) {
        tex->pixels[i] = static_cast<std::uint8_t>(e.fondo.r * 255);
        tex->pixels[i + 1] = static_cast<std::uint8_t>(e.fondo.g * 255);
        tex->pixels[i + 2] = static_cast<std::uint8_t>(e.fondo.b * 255);
        tex->pixels[i + 3] = static_cast<std::uint8_t>(e.fondo.a * 255);
    }
    const LineaCentral& linea = plano.linea;
    // Without samples there is no bounding box, so the picture stays plain background.
    if (linea.tamano() == 0) return tex;

    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const Muestra& mu : linea.muestras()) {
        lo = glm::min(lo, mu.p);
        hi = glm::max(hi, mu.p);
    }
    const float corto = static_cast<float>(std::min(tex->width, tex->height));
    const float grosor = std::max(1.0f, e.grosor * corto);
    // The thickness is added to the margin because the line spreads either side of its centre. At
    // 256 pixels and default style, 15.36 + 8.96 leaves 207.36 for the track.
    const float mx = e.margen * tex->width + grosor, my = e.margen * tex->height + grosor;
    // At least 1 m each way, so that a flat extent cannot divide by zero.
    const Vec2 tam = glm::max(hi - lo, Vec2(1));
    const float escala = std::min((tex->width - 2 * mx) / tam.x, (tex->height - 2 * my) / tam.y);
    const Vec2 centro = (lo + hi) * 0.5f;
    const Vec2 medio(tex->width * 0.5f, tex->height * 0.5f);
    auto px = [&](const Vec2& p) { return medio + (p - centro) * escala; };

    Capa borde(tex->width, tex->height), pista(tex->width, tex->height), pit(tex->width, tex->height),
        salida(tex->width, tex->height);
    // Index i + 1 wraps after the last sample, which closes the outline.
    for (int i = 0; i < linea.tamano(); ++i) {
        borde.Linea(px(linea[i].p), px(linea[i + 1].p), grosor * 0.5f + std::max(1.0f, grosor * 0.25f));
        pista.Linea(px(linea[i].p), px(linea[i + 1].p), grosor * 0.5f);
    }
    Vec2 anterior = px(plano.PuntoPit(plano.s_entrada_pit));
    // s is not wrapped here, so the entry must not exceed the exit, or no pit lane is drawn.
    for (float s = plano.s_entrada_pit; s <= plano.s_salida_pit; s += linea.paso() * 2) {
        const Vec2 q = px(plano.PuntoPit(s));
        pit.Linea(anterior, q, std::max(0.5f, grosor * 0.18f));
        anterior = q;
    }
    const Vec2 n = linea.Normal(0.0f);
    // In metres, undoing the scale that px applies: the mark reaches 1.1 thicknesses to each side,
    // beyond the border.
    const float largo = grosor * 1.1f / escala;
    salida.Linea(px(linea.Punto(0) - n * largo), px(linea.Punto(0) + n * largo), std::max(1.0f, grosor * 0.22f));

    // Later layers cover earlier ones, so the pit lane disappears under the track where they meet.
    Componer(*tex, borde, e.borde);
    Componer(*tex, pit, e.pitlane);
    Componer(*tex, pista, e.pista);
    Componer(*tex, salida, e.salida);
    return tex;
}

}  // namespace content::circuitos
