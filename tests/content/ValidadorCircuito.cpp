/*
 * Checks a loaded circuit scene against its plan and gives back one line of text for each problem
 * found. ValidarCircuito hands the same report to a series of independent checks, which append to
 * it and do not stop the ones that follow. They look at names, components, checkpoint gates,
 * routes, pit boxes, surfaces and walls, and at the cars when asked. Positions are compared mostly
 * as arc lengths along the centreline, so that "ahead" and "behind" have a meaning on a closed
 * track.
 */
#include "ValidadorCircuito.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "car/opponents/EntradaPitStopIA.h"
#include "car/opponents/Waypoint.h"
#include "content/circuits/ConstructorCircuito.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "race/ConfiguradorPartida.h"
#include "race/CreadorMuros.h"
#include "race/EntradaPitStop.h"
#include "race/Posicionador.h"

namespace validacion {

namespace {

using namespace content::circuitos;
using E = EscenaCircuito;
using A = AjustesPlano;

// Each of these names must belong to exactly one object, whether active or not; a second one would
// make a lookup by name ambiguous.
const char* const kNombres[] = {
    "GameLogic", "LogicaPitStop", "MenuEstrategia", "ObjetoCamaraExterior", "ObjetoCamaraCabina", "CamaraExterior",
    "CamaraCabina", "Luz_1", "HUDEstadoCarroceria", "ControlACELERADOR", "ControlFRENAR", "ControlDERECHA",
    "ControlIZQUIERDA", "ControlMITAD_INFERIOR", "ControlMITAD_IZQUIERDA", "ControlMITAD_DERECHA",
    "ControlMITAD_IZQUIERDA_VOLANTE", "ControlMITAD_DERECHA_VOLANTE"};
const char* const kComponentesGameLogic[] = {"GameLogic",   "GUICarrera",   "Cronometro",          "GestionarSalida",
                                             "GestionadorClasificacion", "ClimaCarrera", "CambioCamara",
                                             "MenuEstrategia", "Controles", "MenuAjustes_Y_Pausa",
                                             "GestionSonidosEscena"};
// Looked for only when the cars are in the scene. The count covers all objects, so an opponent's
// car must not reuse these names.
const char* const kPartesPlayer[] = {"ObjetivoCamaraExterior", "ObjetivoCamaraCabina_0", "ObjetivoCamaraCabina_1",
                                     "ObjetivoCamaraCabina_2", "VolanteMonoplazaPlayer", "MeshRuedaMonoplaza_0",
                                     "MeshRuedaMonoplaza_1", "MeshRuedaMonoplaza_2", "MeshRuedaMonoplaza_3",
                                     "SonidosPlayer", "FrontRightWheelColliderPlayer"};

// Car 0 is the player and the opponents are shifted by one: car 1 is "Player_IA_0" and car 11 is
// "Player_IA_10".
std::string Tag(int coche) { return coche == 0 ? "Player" : "Player_IA_" + std::to_string(coche - 1); }

// Collects the problems in the order they are found; one call adds one line.
class Informe {
public:
    template <class... T>
    void operator()(const T&... partes) {
        // The fold expression streams the arguments one after another, so text and numbers can be
        // mixed in a call without conversions.
        std::ostringstream os;
        (os << ... << partes);
        lineas.push_back(os.str());
    }
    std::vector<std::string> lineas;
};

// Arc length of the centreline point nearest to a world point.
float ArcoDe(const PlanoCircuito& p, const eng::Vec3& q) {
    // The result is the arc of the nearest sample, with no interpolation, so it is only as fine as
    // the sample spacing. Height is ignored, the first of two equal distances wins, and a line
    // without samples gives 0.
    float mejor = INFINITY, s = 0;
    for (const Muestra& mu : p.linea.muestras()) {
        const float d = glm::length(mu.p - EnElPlano(q));
        if (d < mejor) {
            mejor = d;
            s = mu.s;
        }
    }
    return s;
}

// Whether a world point lies inside a box collider's volume.
bool Dentro(const eng::BoxCollider& caja, const eng::Vec3& q) {
    // Working in the box's own axes lets a turned box be tested with three plain comparisons. The
    // centre is subtracted because the box may be offset from its object; a point exactly on a
    // face counts as inside.
    const eng::Vec3 local = caja.transform().inverseTransformPoint(q) - caja.center();
    const eng::Vec3 medio = caja.size() * 0.5f;
    return std::fabs(local.x) <= medio.x && std::fabs(local.y) <= medio.y && std::fabs(local.z) <= medio.z;
}

// One trigger among the object's colliders is enough; solid colliders beside it do not matter.
bool TriggerPropio(const eng::Object& o) {
    for (eng::Collider* c : o.getComponents<eng::Collider>())
        if (c->isTrigger()) return true;
    return false;
}

void Nombres(const eng::Scene& s, Informe& mal) {
    std::map<std::string, int> cuenta;
    // The count runs over all objects, hidden ones included, whereas `find` returns only active
    // ones. Using both tells a missing name from one that is merely switched off.
    for (eng::Object* o : s.objects()) ++cuenta[o->name()];
    std::vector<std::string> nombres(std::begin(kNombres), std::end(kNombres));
    for (int k = 1; k <= 12; ++k) nombres.push_back("Punto_" + std::to_string(k));
    for (const std::string& n : nombres) {
        // The touch controls hide the zones of the other schemes once they have
        // looked them up, the view switch the camera rig not in use, and the
        // strategy panel its root.
        const bool zona = n.rfind("Control", 0) == 0;
        // Matches the two camera objects and their two rigs, since any of them may be hidden by
        // the current view.
        const bool camara = n.find("Camara") != std::string::npos;
        const bool se_oculta = zona || camara || n == "MenuEstrategia";
        // Indexing the map creates a zero entry for an unknown name, so a missing object is
        // reported as appearing 0 times.
        if (cuenta[n] != 1) mal("\"", n, "\" appears ", cuenta[n], " times");
        else if (!se_oculta && !s.find(n)) mal("\"", n, "\" is not active");
    }
    // The two sides are equal when both cameras are found or neither is; exactly one must be
    // active.
    if ((s.find("ObjetoCamaraExterior") != nullptr) == (s.find("ObjetoCamaraCabina") != nullptr))
        mal("not exactly one of the two race cameras is shown");
}

void Componentes(const eng::Scene& s, const OpcionesValidacion& op, Informe& mal) {
    auto requiere = [&](const char* objeto, const char* tipo) {
        // Component types listed as pending are skipped wherever they would be required.
        if (op.pendientes.count(tipo)) return;
        // An object that `find` does not return is passed over here, because its name is already
        // counted in Nombres.
        const eng::Object* o = s.find(objeto);
        if (o && !o->getComponent(tipo)) mal("\"", objeto, "\" lacks ", tipo);
    };
    for (const char* c : kComponentesGameLogic) requiere("GameLogic", c);
    requiere("LogicaPitStop", "EntradaPitStop");
    requiere("LogicaPitStop", "AudioSource");
    requiere("ObjetoCamaraExterior", "Camera");
    requiere("ObjetoCamaraExterior", "ControlCamaraAcelerometro");
    requiere("ObjetoCamaraCabina", "Camera");
    requiere("CamaraExterior", "CarSmoothFollow");
    requiere("CamaraCabina", "CamaraCabina");
    requiere("Luz_1", "Light");
    for (const char* z : {"HUDEstadoCarroceria", "ControlACELERADOR", "ControlFRENAR", "ControlDERECHA",
                          "ControlIZQUIERDA", "ControlMITAD_INFERIOR", "ControlMITAD_IZQUIERDA", "ControlMITAD_DERECHA",
                          "ControlMITAD_IZQUIERDA_VOLANTE", "ControlMITAD_DERECHA_VOLANTE"})
        requiere(z, "ScreenTexture");
    if (const eng::Object* pit = s.find("LogicaPitStop"); pit && !TriggerPropio(*pit))
        mal("\"LogicaPitStop\" has no trigger of its own");

    // There must be a single race set-up in the scene, and its object must also carry the
    // rear-light control.
    const auto configuradores = s.findComponents<ConfiguradorPartida>();
    if (configuradores.size() != 1) mal(configuradores.size(), " race set-ups");
    for (auto* c : configuradores)
        if (!c->object().getComponent("ControlLucesTraseras")) mal("the race set-up's object lacks ControlLucesTraseras");
    // The rain object is there, inactive, holding the rain effect.
    int lluvias = 0;
    // The rain is searched for by component among all objects, because it is expected to be
    // inactive and `find` would not return it.
    for (eng::Object* o : s.objects())
        if (o->getComponent("Lluvia")) {
            ++lluvias;
            if (o->activeSelf()) mal("the rain object is active at load");
        }
    if (lluvias != 1) mal(lluvias, " rain objects");
    if (s.findAllWithTag(E::kTagGente).empty()) mal("no crowd source tagged SonidoGente");
    for (eng::Object* o : s.findAllWithTag(E::kTagGente))
        if (!o->getComponent<eng::AudioSource>()) mal("a crowd object has no sound source");
    // The minimap layer must stay out of the two race cameras; other cameras may see it.
    for (eng::Camera* c : s.findComponents<eng::Camera>())
        if (c->seesLayer(E::kCapaMinimapa) && (c->object().name() == "ObjetoCamaraExterior" || c->object().name() == "ObjetoCamaraCabina"))
            mal("\"", c->object().name(), "\" sees the minimap layer");
}

// Triggers are grouped by parent, each parent being one gate. Every gate needs one trigger per
// car, hence 10 x 12 = 120.
void Puertas(const eng::Scene& s, const PlanoCircuito& p, Informe& mal) {
    std::map<const eng::Object*, std::vector<Posicionador*>> puertas;
    const auto triggers = s.findComponents<Posicionador>();
    if (triggers.size() != 120) mal(triggers.size(), " checkpoint triggers instead of 120");
    for (Posicionador* t : triggers) {
        if (!TriggerPropio(t->object())) mal("checkpoint trigger \"", t->object().name(), "\" has no trigger of its own");
        puertas[t->object().parent()].push_back(t);
    }
    if (puertas.size() != 10) mal(puertas.size(), " gates instead of 10");
    std::vector<float> arcos;
    for (auto& [puerta, ts] : puertas) {
        // The set drops repeated tags, so 12 triggers with 11 tags reveal a duplicate, and the
        // loop below names the car left out.
        std::set<std::string> tags;
        for (Posicionador* t : ts) tags.insert(t->tag_coche);
        if (ts.size() != 12 || tags.size() != 12) mal("gate \"", puerta ? puerta->name() : "?", "\": ", ts.size(), " triggers, ", tags.size(), " tags");
        for (int k = 0; k < 12; ++k)
            if (!tags.count(Tag(k))) mal("gate \"", puerta ? puerta->name() : "?", "\" has no trigger for ", Tag(k));
        // Without a parent there is no position to measure, so such a group is reported above but
        // adds no arc.
        if (!puerta || ts.empty()) continue;
        const float s_puerta = ArcoDe(p, puerta->transform().position());
        arcos.push_back(s_puerta);
        // The pit lane beside the gate lies inside every box.
        const float pit = p.PitEn(s_puerta);
        if (pit > 0) {
            // The normal is multiplied by the pit side so that it points towards the pit lane.
            const Vec2 n = p.linea.Normal(s_puerta) * p.lado_pit();
            // Three points across the lane, its middle and 45% of its width to either side, are
            // tested 1 m above the road. The `break` ends only the loop over triggers, so a gate
            // can be reported once per point.
            for (float f : {-0.45f, 0.0f, 0.45f}) {
                const Vec2 q = p.linea.Punto(s_puerta) + n * (pit + f * A::kAnchoPitlane);
                for (Posicionador* t : ts)
                    if (auto* caja = t->object().getComponent<eng::BoxCollider>();
                        !caja || !Dentro(*caja, EnElSuelo(q, A::kAlturaCarretera + 1.0f))) {
                        mal("gate \"", puerta->name(), "\" misses the pit lane beside it");
                        break;
                    }
            }
        }
        for (Posicionador* t : ts) {
            auto* caja = t->object().getComponent<eng::BoxCollider>();
            if (!caja || caja->size().z < 4.0f) mal("gate \"", puerta->name(), "\" is less than 4 m deep");
        }
    }
    // Gate 0 ahead of every slot, none behind gate 9.
    std::sort(arcos.begin(), arcos.end());
    // The order only makes sense with all ten arcs. Subtracting the lap length places the last
    // gate behind the origin: on a 5000 m lap, a gate at 4900 becomes -100, and each slot must lie
    // strictly between -100 and the first gate.
    if (arcos.size() == 10) {
        const float g0 = arcos.front(), g9 = arcos.back() - p.linea.longitud();
        for (int k = 1; k <= 12; ++k) {
            const eng::Object* h = s.find("Punto_" + std::to_string(k));
            if (!h) continue;
            const float sh = p.linea.Diferencia(0, ArcoDe(p, h->transform().position()));
            if (!(sh < g0 && sh > g9)) mal("\"", h->name(), "\" is not between gate 9 and gate 0");
        }
    }
}

void Rutas(const eng::Scene& s, const PlanoCircuito& p, Informe& mal) {
    const eng::Object* primero = s.find("Waypoint_0");
    const Waypoint* w0 = primero ? dynamic_cast<const Waypoint*>(primero->getComponent("Waypoint")) : nullptr;
    // Every later check starts from this node, so the function cannot go on without it.
    if (!w0) {
        mal("no first route node \"Waypoint_0\" with a Waypoint");
        return;
    }
    // Slots and first node are both measured from the origin of the line, and a slot level with
    // the node already counts as ahead of it.
    const float s0 = p.linea.Diferencia(0, ArcoDe(p, primero->transform().position()));
    for (int k = 1; k <= 12; ++k)
        if (const eng::Object* h = s.find("Punto_" + std::to_string(k)))
            if (p.linea.Diferencia(0, ArcoDe(p, h->transform().position())) >= s0) mal("\"", h->name(), "\" is ahead of the first route node");
    if (!Waypoint::CadenaCerrada(w0)) mal("the main route does not close");
    int entradas = 0, nodos = 0;
    const Waypoint* w = w0;
    // The test comes last because the walk starts on the very node that ends it. The cap of 100000
    // nodes stops a chain that loops back to some node other than the first.
    do {
        if (w->es_punto_entrada_pitlane) ++entradas;
        ++nodos;
        w = w->GetNext();
    } while (w && w != w0 && nodos < 100000);
    if (entradas != 1) mal(entradas, " pit-entry nodes on the main route");
    const auto etiquetados = s.findAllWithTag(E::kTagEntradaPitlane);
    // The pit chain has to start from one definite node, so with none or several its link to the
    // main route is not examined.
    if (etiquetados.size() != 1) {
        mal(etiquetados.size(), " nodes tagged WaypointEntradaPitlane");
        return;
    }
    const auto* pit = dynamic_cast<const Waypoint*>(etiquetados.front()->getComponent("Waypoint"));
    if (!pit || !Waypoint::Reune(pit, w0)) mal("the pit-lane chain does not rejoin the main route");
}

void Boxes(const eng::Scene& s, Informe& mal) {
    std::set<std::string> tags;
    const auto boxes = s.findComponents<EntradaPitStopIA>();
    for (EntradaPitStopIA* b : boxes) {
        tags.insert(b->tag_ia);
        if (!TriggerPropio(b->object())) mal("pit box \"", b->object().name(), "\" has no trigger of its own");
        if (b->tiempo_parada <= 0) mal("pit box \"", b->object().name(), "\" has no stop time");
    }
    // Comparing both numbers catches two boxes assigned to the same opponent; the loop then names
    // the cars without a box, from Tag(1) to Tag(11), leaving the player out.
    if (boxes.size() != 11 || tags.size() != 11) mal(boxes.size(), " opponent pit boxes, ", tags.size(), " distinct tags");
    for (int k = 1; k <= 11; ++k)
        if (!tags.count(Tag(k))) mal("no pit box for ", Tag(k));
}

void Superficies(const eng::Scene& s, const PlanoCircuito& p, Informe& mal) {
    int carreteras = 0;
    for (const char* tag : {"Carretera", "Base"})
        for (eng::Object* o : s.findAllWithTag(tag)) {
            if (o->name() == "Suelo") continue;  // the ground beyond the walls lies a little lower
            auto* mc = o->getComponent<eng::MeshCollider>();
            // Tagged objects without a collision mesh are passed over before the count, so only a
            // road with a mesh satisfies the check for road colliders.
            if (!mc || !mc->mesh()) continue;
            if (std::string(tag) == "Carretera") ++carreteras;
            // Vertices are taken to world space, so the object's own position counts too. The
            // tolerance is a tenth of a millimetre, and one bad vertex is enough to report the
            // surface once.
            for (const eng::Vec3& v : mc->mesh()->vertices)
                if (std::fabs(o->transform().transformPoint(v).y - A::kAlturaCarretera) > 1e-4f) {
                    mal("surface \"", o->name(), "\" is not at the road height");
                    break;
                }
        }
    if (carreteras == 0) mal("no road collider tagged Carretera");
    // Walls: every piece tagged, and every piece of the two closed walls (with
    // its board and the thick part of its collider) facing away from the track.
    int piezas = 0;
    for (CreadorMuros* c : s.findComponents<CreadorMuros>())
        for (eng::Object* pieza : c->object().children()) {
            if (!pieza->getComponent<eng::BoxCollider>()) continue;
            ++piezas;
            if (!pieza->compareTag("Muro")) mal("wall piece not tagged Muro");
            // Pit-wall pieces count towards the total and need the tag, but the facing rule does
            // not apply to them.
            if (c->es_muro_pitlane) continue;
            const eng::Vec3 centro = pieza->transform().position(), x = pieza->transform().right();
            // Distance in plan from a point to the nearest centreline sample.
            auto fuera = [&](const eng::Vec3& q) {
                const Vec2 a = EnElPlano(q);
                const float sa = ArcoDe(p, q);
                return glm::length(a - p.linea.Punto(sa));
            };
            // A point 4 m along the piece's +x must be farther from the centreline than one 4 m
            // the other way. For a piece 10 m out and facing outwards that is 14 against 6; equal
            // distances fail as well.
            if (fuera(centro + x * 4.0f) <= fuera(centro - x * 4.0f))
                mal("a piece of \"", c->object().name(), "\" faces the track");
        }
    if (piezas < 20) mal("only ", piezas, " wall pieces");
}

// Each of the 12 car tags must belong to exactly one object, and the player's parts must each
// exist once.
void Coches(const eng::Scene& s, Informe& mal) {
    for (int k = 0; k < 12; ++k) {
        const auto con_tag = s.findAllWithTag(Tag(k));
        if (con_tag.size() != 1) mal(con_tag.size(), " objects tagged ", Tag(k));
    }
    std::map<std::string, int> cuenta;
    for (eng::Object* o : s.objects()) ++cuenta[o->name()];
    for (const char* parte : kPartesPlayer)
        if (cuenta[parte] != 1) mal("car part \"", parte, "\" appears ", cuenta[parte], " times");
}

}  // namespace

std::vector<std::string> ValidarCircuito(const eng::Scene& s, const PlanoCircuito& p, const OpcionesValidacion& op) {
    Informe mal;
    Nombres(s, mal);
    Componentes(s, op, mal);
    Puertas(s, p, mal);
    Rutas(s, p, mal);
    Boxes(s, mal);
    Superficies(s, p, mal);
    // In a scene loaded without cars this check would report every tag and part, so the caller
    // decides whether it runs.
    if (op.con_coches) Coches(s, mal);
    // An empty list means that no check found a problem.
    return mal.lineas;
}

}  // namespace validacion
