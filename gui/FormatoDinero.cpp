#include "gui/FormatoDinero.h"

namespace gui {

std::string FormatearDinero(std::int64_t dinero) {
    // The magnitude as unsigned, so that the most negative value negates safely.
    const bool negativo = dinero < 0;
    std::uint64_t magnitud = negativo ? 0u - static_cast<std::uint64_t>(dinero) : static_cast<std::uint64_t>(dinero);
    const std::string digitos = std::to_string(magnitud);
    std::string agrupado;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += kSeparadorMiles;
        agrupado += digitos[i];
    }
    return std::string("$") + (negativo ? "-" : "") + agrupado;
}

}  // namespace gui
