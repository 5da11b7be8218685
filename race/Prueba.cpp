/*
 * Logs the shared counter's value when the component starts.
 */
#include "race/Prueba.h"

#include <string>

#include "engine/core/Log.h"

void Prueba_2::onStart() { eng::log::info(std::to_string(Prueba::enemyCount)); }
