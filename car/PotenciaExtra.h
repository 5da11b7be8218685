#pragma once
// The extra engine power a rewarded video grants in a strategy scene: the
// player's engine torque times kFactor in the next circuit run, and only there.
namespace PotenciaExtra {

inline constexpr float kFactor = 1.05f;

// Granted by the reward; kept until a circuit run takes it.
void Conceder();
bool Pendiente();
// The factor for the run starting now (kFactor once after a grant, else 1);
// the grant is used up.
float Consumir();

}  // namespace PotenciaExtra
