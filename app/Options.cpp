/*
 * Turns the argument list into an Options record in one pass from left to right. Flags set a field
 * directly, options with a value take the argument after them, and whole numbers pass a
 * digits-only check before they are stored. The default data folder goes in first, so that an
 * explicit one replaces it. Parsing stops at the first bad argument with a message in the error
 * string; what came before it stays applied, so a record from a failed call is only half filled.
 */
#include "app/Options.h"

#include <cstdlib>

namespace app {
namespace {
// The digit check keeps out signs and spaces, which std::stoull would accept, and the 19-digit
// limit keeps it from throwing: 9999999999999999999 still fits in 64 bits. On failure `out` keeps
// its old value.
bool parseUnsigned(const std::string& s, std::uint64_t& out) {
    if (s.empty() || s.size() > 19) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stoull(s);
    return true;
}
}  // namespace

std::filesystem::path defaultDataDir() {
    // A variable set to an empty string counts as unset. With neither variable the folder is
    // relative to the working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "monoplaza";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/monoplaza";
    return std::filesystem::path(".monoplaza");
}

std::string usage() {
    return "usage: monoplaza [options]\n"
           "  --windowed | --fullscreen   window mode (windowed by default)\n"
           "  --size WxH                  window size in pixels (1280x720)\n"
           "  --headless                  no window, no sound device\n"
           "  --frames N                  stop after N frames\n"
           "  --dt S                      every frame lasts S seconds (fixed time)\n"
           "  --scene NAME                start in scene NAME\n"
           "  --input FILE                play a scripted input file\n"
           "  --screenshot FILE           save a PNG of the frame after --frames N\n"
           "  --data-dir DIR              saved data folder ($XDG_DATA_HOME/monoplaza)\n"
           "  --seed N                    random seed\n"
           "  --dump-store                print the saved data after the run\n"
           "  --ads=fail                  every rewarded video fails to load\n"
           "  --dev                       draw the development view and add the development aids\n"
           "  --help, --version\n";
}

bool parseOptions(int argc, char** argv, Options& opt, std::string& error) {
    opt.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own index on, so the value is not read again as an option. It is taken
        // as it stands: "--scene --dev" asks for a scene named "--dev".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") opt.help = true;
        else if (a == "--version") opt.version = true;
        else if (a == "--headless") opt.headless = true;
        else if (a == "--fullscreen") opt.fullscreen = true;
        else if (a == "--windowed") opt.fullscreen = false;
        else if (a == "--dump-store") opt.dumpStore = true;
        else if (a == "--ads=fail") opt.adsFail = true;
        else if (a == "--dev") opt.developmentView = true;
        else if (a == "--frames") {
            // A non-empty error means value() has already reported a missing argument, and that
            // message is kept. This relies on the caller passing in an empty string.
            if (!value(v) || !parseUnsigned(v, opt.frames)) return error.empty() ? (error = "bad --frames " + v, false) : false;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v) || !parseUnsigned(v, s)) return error.empty() ? (error = "bad --seed " + v, false) : false;
            // Stored only once parsed, so "--seed 0" stays distinct from no seed at all.
            opt.seed = s;
        } else if (a == "--dt") {
            if (!value(v)) return false;
            char* end = nullptr;
            float d = std::strtof(v.c_str(), &end);
            // An empty value gives d = 0 and fails, "0.02s" leaves `end` at the 's', and !(d > 0)
            // also turns away NaN, which d <= 0 would let through.
            if (!end || *end || !(d > 0) || d > 1) {
                error = "bad --dt " + v + " (seconds, 0 < S <= 1)";
                return false;
            }
            opt.dt = d;
        } else if (a == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            std::uint64_t w = 0, h = 0;
            // Splits at the first 'x': "1280x720" gives 1280 and 720, while "800x600x2" fails on
            // "600x2". The upper limit also keeps the casts to int in range.
            if (x == std::string::npos || !parseUnsigned(v.substr(0, x), w) || !parseUnsigned(v.substr(x + 1), h) ||
                w < 16 || h < 16 || w > 16384 || h > 16384) {
                error = "bad --size " + v + " (WxH)";
                return false;
            }
            opt.width = static_cast<int>(w);
            opt.height = static_cast<int>(h);
        } else if (a == "--scene") {
            if (!value(opt.scene)) return false;
        } else if (a == "--input") {
            if (!value(opt.inputScript)) return false;
        } else if (a == "--screenshot") {
            if (!value(opt.screenshot)) return false;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder, not an empty value";
                return false;
            }
            opt.dataDir = v;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace app
