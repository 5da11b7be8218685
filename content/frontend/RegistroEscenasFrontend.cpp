/*
 * Registers the front end's shared assets and its own scene builders with the engine. It has to
 * run before registrarEscenasProvisionales, which skips names that already have a scene and gives
 * the others a bare frame.
 */
#include "content/frontend/EscenasFrontend.h"
#include "content/frontend/MusicaMenu.h"
#include "content/frontend/TablaEscenas.h"
#include "engine/core/Engine.h"

namespace content {

void registrarEscenasFrontend(eng::Engine& engine) {
    registrarMarcoMenus(engine);
    engine.registerAsset<eng::AudioClip>(kMusicaMenu, [] { return MusicaMenu(); });
    engine.registerScene(kEscenaPresentacion, construirEscenaPresentacion);
    engine.registerScene(kEscenaMenuPrincipal, construirMenuPrincipal);
    engine.registerScene("ESCENA_LISTADO_CLASIFICACION", construirEscenaClasificacion);
    engine.registerScene("ESCENA_LOGROS_Y_ESTADISTICAS", construirEscenaEstadisticas);
    engine.registerScene("ESCENA_MORE_GAMES", construirEscenaMoreGames);
}

}  // namespace content
