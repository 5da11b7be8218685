/*
 * Immediate-mode panel: onGUI asks the platform for the reports on each call and keeps no list of
 * its own, and a button acts in the same call that draws it.
 */
#include "race/Crashes.h"

#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Platform.h"

void Crashes::onGUI() {
    eng::GuiLayout::label("Crash reports:");
    for (const eng::platform::CrashReport& informe : eng::platform::crashReports()) {
        eng::GuiLayout::beginHorizontal();
        eng::GuiLayout::label("Crash: " + informe.time);
        if (eng::GuiLayout::button("Log")) eng::log::info(informe.text);
        if (eng::GuiLayout::button("Remove")) eng::platform::removeCrashReport(informe);
        eng::GuiLayout::endHorizontal();
    }
}
