#pragma once
// The garage's and upgrade scenes' pictures, drawn by code and registered under
// "Garaje/..." paths: arrows, bars, the performance and tree icons, the repair,
// paint, settings and alert icons, the hold buttons and the carousel's dots.
namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kImagenFlechaDerecha = "Garaje/FlechaDerecha";
inline constexpr const char* kImagenFlechaIzquierda = "Garaje/FlechaIzquierda";
inline constexpr const char* kImagenBarra = "Garaje/Barra";              // performance and setting bars
inline constexpr const char* kImagenBarraEstado = "Garaje/BarraEstado";  // maintenance condition
inline constexpr const char* kImagenFondoBarra = "Garaje/FondoBarra";
inline constexpr const char* kImagenIconoVelocidad = "Garaje/IconoVelocidad";
inline constexpr const char* kImagenIconoAceleracion = "Garaje/IconoAceleracion";
inline constexpr const char* kImagenIconoAgarre = "Garaje/IconoAgarre";
inline constexpr const char* kImagenIconoFrenada = "Garaje/IconoFrenada";
inline constexpr const char* kImagenIconoLlave = "Garaje/IconoLlave";
inline constexpr const char* kImagenIconoPintura = "Garaje/IconoPintura";
inline constexpr const char* kImagenIconoAjustes = "Garaje/IconoAjustes";
inline constexpr const char* kImagenIconoAlerta = "Garaje/IconoAlerta";
inline constexpr const char* kImagenIconoVideo = "Garaje/IconoVideo";
inline constexpr const char* kImagenBotonMas = "Garaje/BotonMas";
inline constexpr const char* kImagenBotonMenos = "Garaje/BotonMenos";
inline constexpr const char* kImagenPunto = "Garaje/Punto";
inline constexpr const char* kImagenMarcoCoche = "Garaje/MarcoCoche";
inline constexpr const char* kImagenTransparente = "Garaje/Transparente";
// Icons of the five upgrade trees, in tree order.
inline constexpr const char* kImagenesIconoArbol[5] = {"Garaje/IconoMotor", "Garaje/IconoTransmision",
                                                        "Garaje/IconoNeumaticos", "Garaje/IconoSuspension",
                                                        "Garaje/IconoAerodinamica"};

void registrarImagenesGaraje(eng::Engine& engine);

}  // namespace content
