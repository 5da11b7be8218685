#pragma once
// One point of a chain of wall points, linked to the next one. A point with no
// next point says so in the log when it is created. In the development view
// the wall builder of the chain draws the links (a circuit has hundreds of
// points, none of which has anything to do in a frame).
#include <string_view>

#include "engine/core/Component.h"

class ConexionPuntoMuro : public eng::Component {
public:
    static constexpr std::string_view kMensajeSinConexion =
        "This waypoint is not connected, you need to set the next waypoint!";

    ConexionPuntoMuro* next = nullptr;  // the following point of the chain

    // Development view: the links are drawn while this is on.
    static inline bool mostrar_enlaces = false;

    void onCreate() override;
    // The link as a line of this frame in the development view (white, blue when selected).
    void DibujarEnlace(bool seleccionado = false) const;
};
