#pragma once
// Money sums: the saved money is a 32-bit int, so a prize or a charge is
// worked in 64 bits and the result held at the int range instead of wrapping.
#include <cstdint>
#include <limits>

namespace frontend {

inline std::int32_t SumarDinero(std::int32_t dinero, std::int64_t cantidad) {
    const std::int64_t suma = static_cast<std::int64_t>(dinero) + cantidad;
    if (suma > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (suma < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(suma);
}

}  // namespace frontend
