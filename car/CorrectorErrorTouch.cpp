/*
 * Alternates -1 and +1 on pixelInset.x through aux, so the inset swings between its starting value
 * and one less.
 */
#include "car/CorrectorErrorTouch.h"

#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"

void CorrectorErrorTouch::onUpdate() {
    auto* textura = object().getComponent<eng::ScreenTexture>();
    if (!textura) return;
    if (aux == 1) {
        aux = 0;
        textura->pixelInset.x += 1;
    } else {
        aux = 1;
        textura->pixelInset.x -= 1;
    }
}
