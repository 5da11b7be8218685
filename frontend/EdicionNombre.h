#pragma once
// One name edit on the on-screen keyboard, shared by the pilot-profile and
// grid-configuration scenes. The keyboard opens empty and the edited name
// follows what is typed (cleaned: no markup or control characters, at most 11
// characters). When the edit ends, a cancelled keyboard or an empty text puts
// back the name from before the edit, so a name is never lost by backing out.
#include <string>

class EdicionNombre {
public:
    // Opens the keyboard for a name that reads `anterior` now; an edit still
    // open is ended first (as confirmed).
    void Abrir(const std::string& anterior);
    bool Abierta() const { return abierta; }
    // Last in every frame, once opened: the name as it must show now. While the
    // keyboard is open that is the cleaned text typed so far; in the frame it is
    // done, the final name; afterwards the edit is closed and `nombre` is kept.
    void Seguir(std::string& nombre);
    // Ends an open edit as confirmed (the scene is being left) and closes the keyboard.
    void Terminar(std::string& nombre);

private:
    std::string Final(const std::string& escrito, bool cancelada) const;

    bool abierta = false;
    std::string nombre_anterior;
};
