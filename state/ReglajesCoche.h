#pragma once
// Gear-change speed tables in km/h, indexed by gear change i (0-5): change i is
// the shift from gear i+1 up to gear i+2 (the garage shows " 1 - 2" to " 6 - 7").
#include <array>

class ReglajesCoche {
public:
    static constexpr int numero_cambios_marcha = 6;

    // Default gear-change speeds: the saved speeds' default, the garage's lower
    // limit and read-out zero point, and the opponents' shift speeds.
    static constexpr std::array<float, numero_cambios_marcha> array_velocidad_predeterminada{115, 165, 195,
                                                                                             220, 240, 270};
    // Upper limits of the garage's gear settings.
    static constexpr std::array<float, numero_cambios_marcha> array_velocidad_maxima_marchas{130, 171, 201,
                                                                                             230, 265, 300};
};
