/*
 * Builds a screen element as one object with a drawable component and a placement component.
 * Positions and sizes are stored here as fractions only, and the placement turns them into screen
 * units. The drawable is returned by reference so that the caller can go on adjusting it.
 */
#include "gui/ElementosEscena.h"

#include "gui/ParametrosGUIText.h"
#include "gui/ParametrosGUITexture.h"

namespace gui {

eng::ScreenTexture& CrearTextura(eng::Scene& escena, std::string nombre, const FraccionesTextura& f,
                                 eng::TexturePtr imagen, eng::Object* padre) {
    eng::Object& o = escena.createObject(std::move(nombre), padre);
    // The layer goes into the local z and, further down, into the placement component as well, so
    // the two must agree.
    o.transform().setLocalPosition(eng::Vec3(0, 0, static_cast<float>(f.capa)));
    auto& t = o.addComponent<eng::ScreenTexture>();
    t.texture = std::move(imagen);
    auto& p = o.addComponent<ParametrosGUITexture>();
    p.posicion_x = f.x;
    p.posicion_y = f.y;
    p.posicion_z = f.capa;
    p.escala_x = f.ancho;
    p.escala_y = f.alto;
    return t;
}

eng::ScreenText& CrearTexto(eng::Scene& escena, std::string nombre, const FraccionesTexto& f, std::string texto,
                            eng::TextAnchor ancla, eng::Object* padre) {
    eng::Object& o = escena.createObject(std::move(nombre), padre);
    // A text's layer is kept only here; its placement component is given none.
    o.transform().setLocalPosition(eng::Vec3(0, 0, static_cast<float>(f.capa)));
    auto& t = o.addComponent<eng::ScreenText>();
    t.text = std::move(texto);
    t.anchor = ancla;
    // The alignment follows the anchor's horizontal part: LowerRight gives Right, and the default
    // takes the left-hand anchors.
    switch (ancla) {
        case eng::TextAnchor::UpperCenter:
        case eng::TextAnchor::MiddleCenter:
        case eng::TextAnchor::LowerCenter: t.alignment = eng::TextAlignment::Center; break;
        case eng::TextAnchor::UpperRight:
        case eng::TextAnchor::MiddleRight:
        case eng::TextAnchor::LowerRight: t.alignment = eng::TextAlignment::Right; break;
        default: t.alignment = eng::TextAlignment::Left; break;
    }
    auto& p = o.addComponent<ParametrosGUIText>();
    p.posicion_x = f.x;
    p.posicion_y = f.y;
    p.size_fuente = f.fuente;
    return t;
}

}  // namespace gui
