/*
 * Reads the saved career counters and writes them into the scene's labels in one go. The plain
 * counters go through a table of label, value and field name; the average and the rating are
 * derived afterwards, because they need at least one race.
 */
#include "frontend/EscenaLogrosYEstadisticas.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/EtiquetaEscena.h"
#include "state/VariablesGlobales.h"

namespace {
using C = ClavesGuardado;
int Contador(std::string_view clave) { return eng::Engine::current().store().getInt(clave, 0); }
}  // namespace

std::string EscenaLogrosYEstadisticas::DosDecimalesCorto(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(std::round(v * 100.0f) / 100.0f));
    // The two-decimal format guarantees a point, so stripping zeros stops there and cannot eat
    // whole digits: "10.00" becomes "10." and then "10", while "3.60" becomes "3.6".
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.004 rounds to negative zero and arrives here as "-0".
    if (s == "-0") s = "0";
    return s;
}

void EscenaLogrosYEstadisticas::AjustarGUI() {
    const int carreras = Contador(C::carreras_disputadas);
    const int puntos = Contador(C::puntos_totales_globales);
    struct Fila {
        // A reference to the component's own handle, valid because the table lives only within
        // this call.
        const eng::Handle<eng::ScreenText>& texto;
        int valor;
        const char* campo;
    };
    const Fila filas[] = {
        {guitext_datos_carreras_disputadas, carreras, "guitext_datos_carreras_disputadas"},
        {guitext_datos_campeonatos_ganados, VariablesGlobales::GetCampeonatosGanados(), "guitext_datos_campeonatos_ganados"},
        {guitext_datos_grandes_premios_ganados, Contador(C::carreras_ganadas), "guitext_datos_grandes_premios_ganados"},
        {guitext_datos_segundos_puestos, Contador(C::segundos_puestos), "guitext_datos_segundos_puestos"},
        {guitext_datos_terceros_puestos, Contador(C::terceros_puestos), "guitext_datos_terceros_puestos"},
        {guitext_datos_abandonos, Contador(C::abandonos), "guitext_datos_abandonos"},
        {guitext_datos_total_puntos_conseguidos, puntos, "guitext_datos_total_puntos_conseguidos"},
    };
    for (const Fila& f : filas) EscribirEtiqueta(f.texto, std::to_string(f.valor), f.campo, *this);

    // With no races the division below would be by zero, so placeholders are shown and
    // `media_puntos_totales` keeps its value.
    if (carreras < 1) {
        EscribirEtiqueta(guitext_datos_media_puntos_carrera, "---", "guitext_datos_media_puntos_carrera", *this);
        EscribirEtiqueta(guitext_datos_categoria_piloto, "0/10", "guitext_datos_categoria_piloto", *this);
        return;
    }
    // The division drops the fraction before the cast: 100 points in 11 races give 9, and 9 / 2.5
    // shows as "3.6/10".
    media_puntos_totales = static_cast<float>(puntos / carreras);
    EscribirEtiqueta(guitext_datos_media_puntos_carrera, DosDecimalesCorto(media_puntos_totales),
                     "guitext_datos_media_puntos_carrera", *this);
    const float valoracion = media_puntos_totales / kPuntosPorPuntoValoracion;
    EscribirEtiqueta(guitext_datos_categoria_piloto, DosDecimalesCorto(valoracion) + "/10",
                     "guitext_datos_categoria_piloto", *this);
}
