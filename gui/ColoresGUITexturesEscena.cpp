/*
 * Saves and reads the theme colours in the engine's store, one float per channel under a key that
 * ends in the slot number. At creation the three colour fields go through the setters, and the
 * getters give back what was saved last. GuardarColor and LeerColor build the same keys
 * separately, so a changed prefix must be changed in both.
 */
#include "gui/ColoresGUITexturesEscena.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Store.h"

namespace {

// Slot 1, for example, fills RedColor_GUI_1, GreenColor_GUI_1, BlueColor_GUI_1 and
// AlphaColor_GUI_1.
void GuardarColor(int slot, float r, float g, float b, float a) {
    eng::Store& store = eng::Engine::current().store();
    const std::string n = std::to_string(slot);
    store.setFloat("RedColor_GUI_" + n, r);
    store.setFloat("GreenColor_GUI_" + n, g);
    store.setFloat("BlueColor_GUI_" + n, b);
    store.setFloat("AlphaColor_GUI_" + n, a);
}

eng::Color LeerColor(int slot) {
    const eng::Store& store = eng::Engine::current().store();
    const std::string n = std::to_string(slot);
    // The default applies channel by channel: a slot with only red saved gives that red with the
    // default green, blue and alpha.
    const eng::Color d = ColoresGUITexturesEscena::kColorPredeterminado;
    return eng::Color(store.getFloat("RedColor_GUI_" + n, d.r), store.getFloat("GreenColor_GUI_" + n, d.g),
                      store.getFloat("BlueColor_GUI_" + n, d.b), store.getFloat("AlphaColor_GUI_" + n, d.a));
}

}  // namespace

void ColoresGUITexturesEscena::SetColorGUITexture_0(float r, float g, float b, float a) { GuardarColor(0, r, g, b, a); }
void ColoresGUITexturesEscena::SetColorGUITexture_1(float r, float g, float b, float a) { GuardarColor(1, r, g, b, a); }
void ColoresGUITexturesEscena::SetColorGUITexture_2(float r, float g, float b, float a) { GuardarColor(2, r, g, b, a); }
eng::Color ColoresGUITexturesEscena::GetColorGUITexture_0() { return LeerColor(0); }
eng::Color ColoresGUITexturesEscena::GetColorGUITexture_1() { return LeerColor(1); }
eng::Color ColoresGUITexturesEscena::GetColorGUITexture_2() { return LeerColor(2); }

// Overwrites all three slots, so colours saved earlier through the setters do not survive the
// creation of this component.
void ColoresGUITexturesEscena::onCreate() {
    const eng::Color& c0 = color_guitextures_botones_0;
    const eng::Color& c1 = color_guitextures_fondos_paneles_inferiores;
    const eng::Color& c2 = color_guitextures_fondos_paneles_superiores;
    SetColorGUITexture_0(c0.r, c0.g, c0.b, c0.a);
    SetColorGUITexture_1(c1.r, c1.g, c1.b, c1.a);
    SetColorGUITexture_2(c2.r, c2.g, c2.b, c2.a);
}
