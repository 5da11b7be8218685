#pragma once
// Changes the saved money by a signed amount, worked in 64 bits and kept to the
// range the store holds, so that no prize or charge can wrap the balance around.
// The balance may go below 0 (a paid repair does not check it).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/VariablesGlobales.h"

inline std::int32_t SaturarDinero(std::int64_t dinero) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(dinero, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

inline void SumarDinero(std::int64_t cantidad) {
    VariablesGlobales::SetDinero(SaturarDinero(static_cast<std::int64_t>(VariablesGlobales::GetDinero()) + cantidad));
}
