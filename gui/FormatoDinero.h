#pragma once
// Money as the menus show it: "$" and the whole amount with its digits grouped
// by thousands, a negative amount with its minus sign after the dollar sign
// ($-1,500). Worked in 64 bits, so the most negative int is shown as it is.
#include <cstdint>
#include <string>

namespace gui {

inline constexpr char kSeparadorMiles = ',';

std::string FormatearDinero(std::int64_t dinero);

}  // namespace gui
