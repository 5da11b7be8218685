/*
 * Turns a circuit's layout into its plan and keeps the result for later calls. CrearPlano draws
 * and samples the lap, puts s = 0 on the start line, then hands one PlanoCircuito from step to
 * step, where later steps read the fields that earlier ones filled. Places are given as arc length
 * s plus a sideways offset, and the stretch before the line has negative s. A layout that fits
 * badly still yields a plan, with the trouble written into avisos.
 */
#include "content/circuits/PlanoCircuito.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "state/VariablesGlobales.h"

namespace content::circuitos {

namespace {

using A = AjustesPlano;

// Eases from 0 to 1 with no slope at either end, so the pit lane leaves and rejoins the track
// without a kink: 0.25 gives 0.156 and 0.5 gives 0.5.
float Suave(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Distance from each centreline sample, along its normal on each side, to the
// nearest part of the centreline that is not the sample's own stretch.
class Holguras {
public:
    // Files each centreline segment under the grid cells its bounding box touches, so that a ray
    // later tests only nearby segments. The line is held by reference and must outlive this
    // object.
    explicit Holguras(const LineaCentral& linea) : linea_(linea) {
        for (int i = 0; i < linea.tamano(); ++i) {
            const Vec2 a = linea[i].p, b = linea[i + 1].p;
            Recorrer(a, b, [&](long long k) { celdas_[k].push_back(i); });
        }
    }

    // Casts a ray sideways from sample i and returns the nearest hit, or kDistanciaLibreMaxima
    // when nothing is met. A segment filed in several cells may be tested more than once, which
    // doesn't change the minimum.
    float Distancia(int i, float lado) const {
        const Muestra& mu = linea_[i];
        const Vec2 dir = Derecha(mu.t) * lado;
        const Vec2 fin = mu.p + dir * A::kDistanciaLibreMaxima;
        float mejor = A::kDistanciaLibreMaxima;
        Recorrer(mu.p, fin, [&](long long k) {
            auto it = celdas_.find(k);
            if (it == celdas_.end()) return;
            for (int j : it->second) {
                // Without this the ray would hit the segments touching its own sample at distance
                // 0.
                if (std::fabs(linea_.Diferencia(mu.s, linea_[j].s)) < A::kVentanaPropia) continue;
                if (auto t = RayoContraSegmento(mu.p, dir, linea_[j].p, linea_[j + 1].p)) mejor = std::min(mejor, *t);
            }
        });
        return mejor;
    }

private:
    static constexpr float kCelda = 20.0f;
    template <class F>
    static void Recorrer(const Vec2& a, const Vec2& b, F&& f) {
        const int x0 = Celda(std::min(a.x, b.x)), x1 = Celda(std::max(a.x, b.x));
        const int z0 = Celda(std::min(a.y, b.y)), z1 = Celda(std::max(a.y, b.y));
        // x fills the upper 32 bits of the key. z goes through unsigned so that a negative cell
        // doesn't spread its sign bits over x.
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) f((static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z));
    }
    // Rounds down rather than towards zero, so -5 falls in cell -1 and not in cell 0 together with
    // +5.
    static int Celda(float v) { return static_cast<int>(std::floor(v / kCelda)); }
    const LineaCentral& linea_;
    std::unordered_map<long long, std::vector<int>> celdas_;
};

// Answers with the arc length of a sample, not of a point between two, so the start line lands on
// a sample. The first one wins a tie.
float ArcoMasCercano(const LineaCentral& linea, const Vec2& q) {
    float mejor = INFINITY, s = 0;
    for (const Muestra& mu : linea.muestras()) {
        const float d = glm::length(mu.p - q);
        if (d < mejor) {
            mejor = d;
            s = mu.s;
        }
    }
    return s;
}

// Keeps neighbouring values within `pendiente` × step of each other by lowering the higher.
void LimitarPendiente(std::vector<float>& d, float maximo_salto) {
    const int n = static_cast<int>(d.size());
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        // The list is a closed loop, and going round it twice carries a low value past the seam
        // between last and first. With a step of 0.4, the loop 10, 5, 10 becomes 5.4, 5, 5.4 after
        // both directions.
        for (int i = 0; i < 2 * n; ++i) {
            const int a = i % n, b = (i + 1) % n;
            d[b] = std::min(d[b], d[a] + maximo_salto);
        }
        for (int i = 2 * n; i > 0; --i) {
            const int a = i % n, b = (i - 1) % n;
            d[b] = std::min(d[b], d[a] + maximo_salto);
        }
    }
}

void CalcularMuros(PlanoCircuito& pl) {
    const LineaCentral& linea = pl.linea;
    const int n = linea.tamano();
    const float nominal = pl.medio_ancho + pl.trazado->escapatoria;
    const float minimo = pl.medio_ancho + A::kEscapatoriaMinima;
    const Holguras holguras(linea);
    const float lado_pit = pl.lado_pit();
    for (float lado : {-1.0f, 1.0f}) {
        std::vector<float> d(n), limite(n);
        for (int i = 0; i < n; ++i) {
            // Each side gets half the gap, less its clearance and its own thickness. Two parts 40
            // m apart get 17.5 m each, which leaves 3 m between the outer faces.
            float lim = holguras.Distancia(i, lado) * 0.5f - A::kHolguraEntreMuros - A::kGrosorMuro;
            const float k = linea[i].k * lado;  // > 0: this side is the inside of the bend
            // An offset beyond the bend's radius would fold the wall line over itself; a 40 m
            // radius allows 32 m.
            if (k > 0) lim = std::min(lim, A::kFraccionRadioInterior / k);
            limite[i] = lim;
            // The minimum run-off wins over the limit, so a wall can still end up past it; the
            // check below reports that.
            d[i] = std::max(minimo, std::min(nominal, lim));
        }
        // Must come before the pit widening: smoothing only lowers values and could pull the wall
        // back into the pit lane.
        LimitarPendiente(d, A::kPendienteMuro * linea.paso());
        for (int i = 0; i < n; ++i) {
            if (lado == lado_pit && pl.pit[i] > 0)
                d[i] = std::max(d[i], pl.pit[i] + A::kAnchoPitlane * 0.5f + A::kMargenMuroPit);
            // Reports only the first sample of a run that exceeds the limit, not every sample in
            // it.
            if (d[i] > limite[i] + 1e-3f && (i == 0 || d[i - 1] <= limite[i - 1] + 1e-3f))
                pl.avisos.push_back("wall " + std::string(lado < 0 ? "left" : "right") + " too close to another part of the track at s=" +
                                    std::to_string(static_cast<int>(linea[i].s)));
        }
        (lado < 0 ? pl.muro_izquierdo : pl.muro_derecho) = std::move(d);
    }
}

void CalcularPit(PlanoCircuito& pl) {
    const LineaCentral& linea = pl.linea;
    pl.pit.assign(linea.tamano(), 0.0f);
    for (int i = 0; i < linea.tamano(); ++i) pl.pit[i] = pl.PitEn(linea[i].s);
}

void CalcularLineasMuro(PlanoCircuito& pl) {
    const int n = pl.linea.tamano();
    std::vector<float> izq(n), der(n);
    for (int i = 0; i < n; ++i) {
        // PlanoCircuito stores both offsets as positive, but an offset to the left is negative
        // here. Half the thickness moves from the inner face to the middle of the wall.
        izq[i] = -(pl.muro_izquierdo[i] + A::kGrosorMuro * 0.5f);
        der[i] = pl.muro_derecho[i] + A::kGrosorMuro * 0.5f;
    }
    pl.linea_muro_izquierdo = Simplificar(pl.linea.Desplazada(izq), A::kToleranciaMuro, A::kTramoMaximoMuro);
    pl.linea_muro_derecho = Simplificar(pl.linea.Desplazada(der), A::kToleranciaMuro, A::kTramoMaximoMuro);

    // The pit wall stands in the verge between the track and the pit lane, where the verge is whole.
    const float lado = pl.lado_pit();
    // The wall stands only where the lane's inner edge has cleared nine tenths of the verge, 2.7 m
    // of 3, which leaves the tapers open for cars to cross.
    const float borde = pl.medio_ancho + A::kSeparacionPitlane * 0.9f;
    const float offset = pl.medio_ancho + A::kSeparacionPitlane * 0.5f;
    Polilinea muro;
    for (float s = pl.s_entrada_pit; s <= pl.s_salida_pit; s += pl.linea.paso()) {
        if (pl.PitEn(s) - A::kAnchoPitlane * 0.5f < borde) {
            // The lane's offset rises once and falls once, so the first narrow sample after the
            // wall has begun is its end.
            if (!muro.puntos.empty()) break;
            continue;
        }
        muro.puntos.push_back(pl.linea.Punto(s) + pl.linea.Normal(s) * (offset * lado));
    }
    pl.linea_muro_pit = Simplificar(muro, A::kToleranciaMuro, A::kTramoMaximoMuro);
}

void CalcularPuertas(PlanoCircuito& pl) {
    const LineaCentral& linea = pl.linea;
    for (int k = 0; k < A::kPuertas; ++k) {
        Puerta pu;
        pu.indice = k;
        pu.s = linea.longitud() * k / A::kPuertas;
        const int i = linea.IndiceMasCercano(pu.s);
        // Wall to wall, over the few samples the gate is deep.
        float izq = 0, der = 0;
        // Rounded up so the samples cover the whole depth: with 2 m steps, 3 m each way takes two
        // samples on either side.
        const int medio = static_cast<int>(std::ceil(A::kFondoPuerta * 0.5f / linea.paso()));
        for (int d = -medio; d <= medio; ++d) {
            izq = std::max(izq, pl.muro_izquierdo[(i + d + linea.tamano()) % linea.tamano()]);
            der = std::max(der, pl.muro_derecho[(i + d + linea.tamano()) % linea.tamano()]);
        }
        izq += A::kGrosorMuro;
        der += A::kGrosorMuro;
        pu.t = linea.Tangente(pu.s);
        // The walls may be at different distances, so the gate's middle leaves the centreline: 10
        // m left and 20 m right give a width of 30 m centred 5 m to the right.
        pu.centro = linea.Punto(pu.s) + Derecha(pu.t) * ((der - izq) * 0.5f);
        pu.ancho = izq + der;
        pu.fondo = A::kFondoPuerta;
        pl.puertas.push_back(pu);
    }
}

void CalcularHuecos(PlanoCircuito& pl) {
    for (int q = 0; q < A::kHuecos; ++q) {
        Hueco h;
        // Slots count backwards from the line: the pole is at -12 m and the twelfth at -100 m.
        h.s = -(A::kPrimerHueco + A::kEntreHuecos * q);
        // The pole stands on the side away from the pit lane; the grid is staggered.
        const float lateral = (q % 2 == 0 ? -1.0f : 1.0f) * pl.lado_pit() * A::kLateralHueco;
        h.t = pl.linea.Tangente(h.s);
        h.p = pl.linea.Punto(h.s) + Derecha(h.t) * lateral;
        pl.huecos.push_back(h);
    }
}

// Slowest speed at which an opponent can take the track between s0 and s1.
float VelocidadMinima(const LineaCentral& linea, float s0, float s1) {
    float k = 0;
    for (float s = s0; s <= s1; s += linea.paso()) k = std::max(k, std::fabs(linea.Curvatura(s)));
    // From v² × k = lateral acceleration: a 40 m radius gives about 24.5 m/s. With the 70 m/s
    // threshold, bends tighter than about 327 m get braking nodes.
    return k > 0 ? std::sqrt(A::kAceleracionLateral / k) : INFINITY;
}

void CalcularRuta(PlanoCircuito& pl) {
    const LineaCentral& linea = pl.linea;
    const int n = std::max(12, static_cast<int>(std::lround(linea.longitud() / A::kEntreNodos)));
    // The spacing is stretched or shrunk to divide the lap evenly, so no odd gap is left before
    // node 0: 4000 m gives 133 nodes 30.08 m apart.
    const float entre = linea.longitud() / n;
    int entrada = -1;
    float mejor = INFINITY;
    for (int j = 0; j < n; ++j) {
        Nodo no;
        no.s = linea.Normalizar(A::kPrimerNodo + entre * j);
        no.p = linea.Punto(no.s);
        no.escala = A::kEscalaNodo;
        no.frenada = VelocidadMinima(linea, no.s - A::kFrenadaAntes, no.s + A::kFrenadaDespues) < A::kVelocidadFrenada;
        const float antes = linea.Diferencia(no.s, pl.s_entrada_pit);  // > 0: the node is before the pit entry
        // Of the nodes at least 20 m before the entry, the one closest to 30 m before it is
        // tagged.
        if (antes >= 20.0f && std::fabs(antes - A::kEntradaPitAntes) < mejor) {
            mejor = std::fabs(antes - A::kEntradaPitAntes);
            entrada = j;
        }
        pl.ruta.push_back(no);
    }
    if (entrada >= 0) pl.ruta[entrada].entrada_pit = true;

    const float inicio = pl.s_entrada_pit + 10.0f, fin = pl.s_salida_pit - 10.0f;
    // At least two nodes, so the division by m - 1 below is never by zero. A 300 m chain gets 9
    // nodes 37.5 m apart, within the 40 m spacing.
    const int m = std::max(2, static_cast<int>(std::ceil((fin - inicio) / A::kEntreNodosPit)) + 1);
    for (int j = 0; j < m; ++j) {
        Nodo no;
        no.s = inicio + (fin - inicio) * j / (m - 1);
        no.p = pl.PuntoPit(no.s);
        no.escala = A::kEscalaNodoPit;
        no.frenada = true;  // pit-lane speed
        pl.ruta_pit.push_back(no);
    }
    // Back onto the racing line at the first main node well past the pit exit.
    float mas_cerca = INFINITY;
    for (int j = 0; j < n; ++j) {
        const float d = linea.Diferencia(pl.s_salida_pit + 15.0f, pl.ruta[j].s);
        // Negative distances are nodes behind the rejoining point and are passed over, so
        // opponents aren't sent backwards.
        if (d >= 0 && d < mas_cerca) {
            mas_cerca = d;
            pl.nodo_reentrada = j;
        }
    }
}

void CalcularBoxes(PlanoCircuito& pl) {
    // Leaves out both tapers and a box depth more, so the boxes stand where the lane runs at its
    // full offset.
    const float desde = pl.s_entrada_pit + A::kRampaPitlane + A::kFondoBox;
    const float hasta = pl.s_salida_pit - A::kRampaPitlane - A::kFondoBox;
    const int total = 1 + VariablesGlobales::numero_pilotos_ia;
    const float centro = (desde + hasta) * 0.5f;
    // Centres the row in the usable stretch; twelve boxes span 137.5 m. If that is too long they
    // are still placed, overrunning both ends equally. The first box, furthest back along the lap,
    // is the player's.
    const float primero = centro - A::kEntreBoxes * (total - 1) * 0.5f;
    if (hasta - desde < A::kEntreBoxes * (total - 1)) pl.avisos.push_back("pit lane too short for twelve boxes");
    for (int b = 0; b < total; ++b) {
        Box box;
        box.s = primero + A::kEntreBoxes * b;
        box.p = pl.PuntoPit(box.s);
        box.t = pl.linea.Tangente(box.s);
        box.ancho = A::kAnchoPitlane;
        box.fondo = A::kFondoBox;
        if (b == 0)
            pl.box_player = box;
        else
            pl.boxes_ia.push_back(box);
    }
}

void ComprobarRectaSalida(PlanoCircuito& pl) {
    // Distance from the line to the last slot plus 20 m to spare: 12 + 88 + 20 = 120 m.
    const float detras = A::kPrimerHueco + A::kEntreHuecos * (A::kHuecos - 1) + 20.0f;
    float atras = 0, delante = 0;
    // Walks away from the line until the radius drops to kRadioRecta. The half-lap bound ends the
    // walk when no bend is found, and the 1e-6 floor avoids dividing by zero on a straight.
    while (atras < pl.linea.longitud() * 0.5f && 1.0f / std::max(1e-6f, std::fabs(pl.linea.Curvatura(-atras))) > A::kRadioRecta)
        atras += pl.linea.paso();
    while (delante < pl.linea.longitud() * 0.5f &&
           1.0f / std::max(1e-6f, std::fabs(pl.linea.Curvatura(delante))) > A::kRadioRecta)
        delante += pl.linea.paso();
    if (atras < detras) pl.avisos.push_back("grid not on a straight (" + std::to_string(int(atras)) + " m behind the line)");
    if (atras + delante < A::kRectaSalidaMinima)
        pl.avisos.push_back("start straight only " + std::to_string(int(atras + delante)) + " m");
}

}  // namespace

float PlanoCircuito::lado_pit() const { return trazado->lado_pit == Lado::derecha ? 1.0f : -1.0f; }

float PlanoCircuito::Muro(int i, float lado) const {
    const int n = linea.tamano();
    // Wraps indices from either side, so -1 means the last sample.
    i = ((i % n) + n) % n;
    return lado < 0 ? muro_izquierdo[i] : muro_derecho[i];
}

float PlanoCircuito::PitEn(float s) const {
    // Measured from the line with a sign, to compare with an entry that is negative and an exit
    // that is positive.
    const float rel = linea.Diferencia(0.0f, s);
    if (rel < s_entrada_pit || rel > s_salida_pit) return 0.0f;
    const float lleno = medio_ancho + A::kSeparacionPitlane + A::kAnchoPitlane * 0.5f;
    // The product of the entry and exit ramps. With a half width of 6 m the full offset is 14 m,
    // and 30 m into the entry taper it is 7 m.
    return lleno * Suave((rel - s_entrada_pit) / A::kRampaPitlane) * Suave((s_salida_pit - rel) / A::kRampaPitlane);
}

Vec2 PlanoCircuito::PuntoPit(float s) const { return linea.Punto(s) + linea.Normal(s) * (PitEn(s) * lado_pit()); }

PlanoCircuito CrearPlano(const TrazadoCircuito& trazado) {
    PlanoCircuito pl;
    // Only the address is kept, so the layout must live as long as the plan.
    pl.trazado = &trazado;
    const auto& fila = VariablesGlobales::tabla_circuitos[trazado.indice];
    pl.escena = std::string(fila.escena);
    pl.tiempo_base = fila.tiempo_base;
    pl.longitud_objetivo = fila.tiempo_base * A::kVelocidadMediaIA * trazado.correccion_longitud;
    pl.medio_ancho = trazado.ancho_pista * 0.5f;

    pl.contorno = DibujarContorno(trazado, pl.longitud_objetivo, A::kRadioMinimo);
    if (!pl.contorno.valido) pl.avisos.push_back("the drawing gives no start straight");
    const LineaCentral cruda = LineaCentral::DesdePuntosControl(pl.contorno.control, A::kPaso);
    // With no samples the steps below have nothing to work on; the plan goes back with its walls,
    // gates and nodes empty.
    if (cruda.tamano() == 0) return pl;
    pl.linea = cruda.ConOrigenEn(ArcoMasCercano(cruda, pl.contorno.salida));
    const float recta = pl.contorno.longitud_recta_salida, f = pl.contorno.fraccion_salida;
    // f is the share of the straight behind the line. A 600 m straight with f = 0.4 and 100 m
    // extra at each end puts the entry at -340 m, while the exit at 460 m is cut to 380 m.
    pl.s_entrada_pit = -std::min(f * recta + trazado.pit_antes, A::kPitAntesMaximo);
    pl.s_salida_pit = std::min((1 - f) * recta + trazado.pit_despues, A::kPitDespuesMaximo);

    // The order matters: the walls read the pit offsets, and the wall lines and gates read the
    // finished walls.
    CalcularPit(pl);
    CalcularMuros(pl);
    CalcularLineasMuro(pl);
    CalcularPuertas(pl);
    CalcularHuecos(pl);
    CalcularRuta(pl);
    CalcularBoxes(pl);
    ComprobarRectaSalida(pl);
    return pl;
}

const PlanoCircuito& Plano(int indice) {
    static std::array<std::unique_ptr<PlanoCircuito>, VariablesGlobales::numero_circuitos> planos;
    static std::mutex cerrojo;
    // Held while the plan is built, so two threads asking for the same circuit don't build it
    // twice.
    std::lock_guard<std::mutex> guardia(cerrojo);
    // An index out of range throws. The plans sit behind pointers that are not replaced once set,
    // so returned references stay valid.
    auto& p = planos.at(static_cast<std::size_t>(indice));
    if (!p) p = std::make_unique<PlanoCircuito>(CrearPlano(Trazados().at(static_cast<std::size_t>(indice))));
    return *p;
}

}  // namespace content::circuitos
