#pragma once
// Removes the visible marker sphere of a route node when the scene starts.
#include <string_view>

#include "engine/core/Component.h"

class EliminarEsferaWaypoint : public eng::Component {
public:
    static constexpr std::string_view kNombreEsfera = "Sphere";
    void onStart() override;
};
