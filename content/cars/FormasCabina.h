#pragma once
// The cockpit's shapes as the driver sees them, in the player car's space
// (z forward, heights above the ground, the model's origin on the ground):
// a padded rim round the opening over a carbon shell that runs down onto the
// body, the dark floor inside, the headrest round the back of the helmet,
// mirrors on stalks, and a steering wheel with a shaped rim, rubber grips,
// buttons and rotary switches.
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace content {

struct MedidasCabina {
    // The opening, nose side and tail side, and its half width at the driver's hips.
    static constexpr float kFrente = 0.86f, kFondo = 0.05f, kMedioAncho = 0.21f;
    // The wheel's centre; the wheel faces the driver (-z).
    static constexpr eng::Vec3 kCentroVolante{0, 0.655f, 0.70f};
    // The mirror glasses' middles (the right one; the left is its mirror image).
    static constexpr eng::Vec3 kCristalEspejo{0.47f, 0.715f, 1.019f};
    // The shift lights across the top of the wheel, left to right: three
    // green, three red, one blue.
    static constexpr int kLucesCambio = 7;
};

struct FormasCabina {
    // Fixed to the car: carbon shell, mirror housings and stalks (carbon
    // weave); padding, headrest and floor (trim sheet); the mirrors' glass.
    eng::MeshPtr carcasa, acolchado, espejos;
    // About the wheel's centre: its carbon body and rim, its grips and
    // buttons (trim sheet), its display and shift lights (LucesVolante's
    // picture), and the column and hub that turn with it.
    eng::MeshPtr volante, mandos, luces, columna;
};

const FormasCabina& CrearFormasCabina();

// Half width of the cockpit opening at z (0 beyond its ends): a rounded
// oblong, narrower towards the footwell. The body is cut along it.
float MedioAnchoAberturaCabina(float z);

}  // namespace content
