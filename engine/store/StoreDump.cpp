#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/store/Store.h"

namespace eng {
namespace {

void appendEscaped(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
}

}  // namespace

// Floats are written in the shortest decimal form that reads back (strtof,
// std::from_chars) as the same float: "0.1", "129.9", "1e-45", "-0", "inf",
// "-inf". A NaN is written "nan" / "-nan" when it is the default quiet NaN and
// "nan(0xMANTISSA)" / "-nan(0xMANTISSA)" otherwise, which strtof reads back bit
// for bit for every quiet NaN (a signalling NaN comes back quieted).
std::string formatStoreFloat(float f) {
    if (std::isnan(f)) {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        std::uint32_t mantissa = bits & 0x7fffffu;
        const char* sign = (bits >> 31) ? "-" : "";
        if (mantissa == 0x400000u) return std::string(sign) + "nan";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%snan(0x%x)", sign, static_cast<unsigned>(mantissa));
        return buf;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
}

std::string dumpStore(const Store& store) {
    std::string out;
    for (const Store::Entry& e : store.entries()) {
        appendEscaped(out, e.key);
        switch (e.type) {
            case Store::Type::Int:
                out += "\tint\t";
                out += std::to_string(e.i);
                break;
            case Store::Type::Float:
                out += "\tfloat\t";
                out += formatStoreFloat(e.f);
                break;
            case Store::Type::String:
                out += "\tstring\t";
                appendEscaped(out, e.s);
                break;
        }
        out += '\n';
    }
    return out;
}

}  // namespace eng
