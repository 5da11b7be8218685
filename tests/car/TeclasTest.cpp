// Keys stand in for fingers: in every scheme a held key gives the car the same
// throttle and steering inputs as a finger on the zone it stands for, and the
// steering keys tilt the device where the scheme steers by tilt.
#include <cmath>
#include <vector>

#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

using eng::PadButton;

struct Pulsacion {
    int paso;  // frame of the change
    PadButton tecla;
    bool abajo;
};

struct Entradas {
    float motor, giro;
    bool operator==(const Entradas&) const = default;
};

class TeclasTest : public CocheTest {
protected:
    void Esquema(int esquema) {
        Cargar();
        cuerpo->setConstraints(eng::RigidBodyConstraints::All);
        controles->ActualizarControles(esquema);
        Pasos(1);
    }
    void Tecla(PadButton b, bool abajo, eng::PadSource fuente = eng::PadSource::Arrows) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Pad;
        e.pad = b;
        e.padSource = fuente;
        e.down = abajo;
        engine.input().push(e);
    }
    // The inputs frame by frame over `pasos` frames, with each change made
    // through `aplicar` before its frame.
    std::vector<Entradas> Correr(const std::vector<Pulsacion>& plan, int pasos,
                                 const std::function<void(const Pulsacion&)>& aplicar) {
        std::vector<Entradas> r;
        for (int f = 0; f < pasos; ++f) {
            for (const Pulsacion& p : plan)
                if (p.paso == f) aplicar(p);
            Pasos(1);
            r.push_back({control->GetInputMotor(), control->GetInputGiro()});
        }
        return r;
    }
};

// Each zone a key stands for in a scheme, for the fingers to press instead
// (-1: none; scheme 1 has no throttle on the screen).
int ZonaDe(int esquema, PadButton b) {
    using C = Controles;
    switch (b) {
        case PadButton::Left: return esquema == 3 ? C::kMitadIzquierdaVolante : C::kIzquierda;
        case PadButton::Right: return esquema == 3 ? C::kMitadDerechaVolante : C::kDerecha;
        case PadButton::Up: return esquema == 2 ? C::kMitadDerecha : (esquema == 1 ? -1 : C::kAcelerador);
        case PadButton::Down: return esquema == 1 ? C::kMitadInferior : (esquema == 2 ? C::kMitadIzquierda : C::kFrenar);
    }
    return 0;
}

TEST_F(TeclasTest, KeysGiveTheInputsOfFingersOnTheirZones) {
    // Throttle, a steering hold with a reversal, braking while steering, both pedals at once.
    const std::vector<Pulsacion> plan = {
        {1, PadButton::Up, true},     {3, PadButton::Right, true},  {12, PadButton::Right, false},
        {12, PadButton::Left, true},  {20, PadButton::Up, false},   {20, PadButton::Down, true},
        {26, PadButton::Up, true},    {30, PadButton::Left, false}, {30, PadButton::Down, false},
        {34, PadButton::Up, false}};
    const int kPasos = 40;
    for (int esquema : {0, 1, 2}) {
        // Tilt steers in scheme 2; its pedals are compared here.
        std::vector<Pulsacion> del_esquema;
        for (const Pulsacion& p : plan)
            if (esquema != 2 || p.tecla == PadButton::Up || p.tecla == PadButton::Down) del_esquema.push_back(p);
        Esquema(esquema);
        const auto con_teclas = Correr(del_esquema, kPasos, [&](const Pulsacion& p) { Tecla(p.tecla, p.abajo); });

        Esquema(esquema);
        const auto con_dedos = Correr(del_esquema, kPasos, [&](const Pulsacion& p) {
            const int dedo = 50 + static_cast<int>(p.tecla);
            if (ZonaDe(esquema, p.tecla) < 0) return;
            const eng::Vec2 donde = Centro(ZonaDe(esquema, p.tecla));
            if (p.abajo) Tocar(dedo, donde);
            else Soltar(dedo, donde);
        });
        ASSERT_EQ(con_teclas.size(), con_dedos.size());
        for (std::size_t f = 0; f < con_teclas.size(); ++f) {
            EXPECT_EQ(con_teclas[f].motor, con_dedos[f].motor) << "scheme " << esquema << " frame " << f;
            EXPECT_FLOAT_EQ(con_teclas[f].giro, con_dedos[f].giro) << "scheme " << esquema << " frame " << f;
        }
        // The plan did steer and use both pedals (scheme 1 accelerates by itself).
        auto hubo = [&](auto pred) { return std::any_of(con_teclas.begin(), con_teclas.end(), pred); };
        EXPECT_TRUE(hubo([](const Entradas& e) { return e.motor == -1; })) << esquema;
        if (esquema != 2) {
            EXPECT_TRUE(hubo([](const Entradas& e) { return e.giro > 0; })) << esquema;
            EXPECT_TRUE(hubo([](const Entradas& e) { return e.giro < 0; })) << esquema;
        }
    }
}

// On the on-screen wheel a held key's finger slides from the centre to the
// rim, so the steering winds up as a finger drawn outwards would.
TEST_F(TeclasTest, Scheme3SteeringKeysWindTheWheelLikeASlidingFinger) {
    Esquema(3);
    const eng::Rect izq = Zona(Controles::kMitadIzquierdaVolante)->pixelInset;
    const float centro = izq.x + izq.w, mitad = izq.w, y = izq.y + izq.h / 2;
    const float s = parametros->GetSensibilidadControles();
    const float t = AjustesControles::kSegundosDedoVolante;

    Tecla(PadButton::Up, true);
    Tecla(PadButton::Right, true);
    std::vector<float> con_tecla;
    for (int f = 0; f < 30; ++f) {
        Pasos(1);
        con_tecla.push_back(control->GetInputGiro());
        EXPECT_EQ(control->GetInputMotor(), 1);
    }
    Tecla(PadButton::Right, false);
    Tecla(PadButton::Left, true);
    Pasos(10);
    const float izquierda = control->GetInputGiro();
    Tecla(PadButton::Left, false);
    Tecla(PadButton::Up, false);
    Pasos(2);
    EXPECT_EQ(control->GetInputGiro(), 0);
    EXPECT_EQ(control->GetInputMotor(), 0);

    Esquema(3);
    Tocar(1, {centro, y});
    std::vector<float> con_dedo;
    for (int f = 0; f < 30; ++f) {
        Pasos(1);
        con_dedo.push_back(control->GetInputGiro());
        Mover(1, {centro + std::min(1.0f, (f + 1) * kPaso / t) * (mitad - 0.5f), y});
    }
    for (std::size_t f = 0; f < con_dedo.size(); ++f) EXPECT_NEAR(con_tecla[f], con_dedo[f], 1e-3f) << f;
    EXPECT_NEAR(con_tecla[20], std::min(1.0f, s * 20 * kPaso / t), 0.01f);
    EXPECT_NEAR(izquierda, -std::min(1.0f, s * 9 * kPaso / t), 0.02f);
}

TEST_F(TeclasTest, Scheme2SteeringKeysTiltTheDevice) {
    Esquema(2);
    const float s = parametros->GetSensibilidadControles();
    Tecla(PadButton::Right, true, eng::PadSource::Letters);  // D
    Pasos(5);
    const float a = eng::InputState::kTiltRampPerSecond * 5 * kPaso;
    EXPECT_NEAR(control->GetInputGiro(), std::min(1.0f, s * ControlCochePlayer::ValorInclinacion(a)), 1e-4f);
    Tecla(PadButton::Right, false, eng::PadSource::Letters);
    Pasos(20);
    EXPECT_EQ(control->GetInputGiro(), 0);
}

// While the pause menu or the strategy panel has the controls disabled, keys
// press nothing; they drive again once the controls come back.
TEST_F(TeclasTest, KeysPressNothingWhileTheControlsAreDisabled) {
    Esquema(0);
    controles->setEnabled(false);
    Tecla(PadButton::Up, true);
    Pasos(2);
    EXPECT_EQ(eng::Input::touchCount(), 0);
    EXPECT_EQ(control->GetInputMotor(), 0);
    controles->setEnabled(true);
    Pasos(1);
    EXPECT_EQ(control->GetInputMotor(), 1);
    // A scheme change takes the held key's finger where the new scheme has it.
    controles->ActualizarControles(3);
    Pasos(1);
    EXPECT_EQ(control->GetInputMotor(), 1);
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::touch(0).position, Centro(Controles::kAcelerador));
}

// A steering key held through a medium corner at the opponents' speed there
// (100-125 km/h), with the throttle held or let off, turns the car round the
// corner: the tail never swings out into a spin.
TEST_F(TeclasTest, HoldingASteeringKeyThroughACornerFollowsItWithoutSpinning) {
    for (const bool gas : {true, false})
        for (const float kmh : {100.0f, 125.0f}) {
            OpcionesEscena op;
            op.mas = [](eng::Scene& s) { Suelo(s, "Carretera", -2000, 2000, -2000, 5950); };  // room to turn
            Cargar(op);
            controles->ActualizarControles(0);
            DarSalida();
            Tecla(PadButton::Up, true);
            for (int i = 0; i < 3000 && Kmh() < kmh; ++i) Pasos(1);
            if (!gas) Tecla(PadButton::Up, false);
            Tecla(PadButton::Left, true);
            const eng::Vec3 rumbo0 = coche->transform().forward();
            float deriva = 0;  // the largest angle between heading and travel
            for (int i = 0; i < 150; ++i) {
                Pasos(1);
                const eng::Vec3 v = cuerpo->velocity(), f = coche->transform().forward();
                if (glm::length(v) > 3)
                    deriva = std::max(deriva, std::fabs(std::atan2(f.z * v.x - f.x * v.z, f.x * v.x + f.z * v.z)) *
                                                  eng::kRad2Deg);
            }
            Tecla(PadButton::Left, false);
            Tecla(PadButton::Up, false);
            const eng::Vec3 f = coche->transform().forward();
            const float giro = std::fabs(std::atan2(rumbo0.z * f.x - rumbo0.x * f.z, glm::dot(rumbo0, f))) * eng::kRad2Deg;
            const std::string que = std::to_string(int(kmh)) + " km/h" + (gas ? " on the throttle" : " coasting");
            EXPECT_LT(deriva, 20.0f) << que;
            EXPECT_GT(giro, 45.0f) << que << ": it turned";
            EXPECT_GT(Velocidad(), 8.0f) << que;
        }
}

}  // namespace
}  // namespace coche_test
