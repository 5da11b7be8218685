/*
 * Turns each message into one line of text and routes it to stderr, to an append-mode file or into
 * a capture buffer. The functions share one LogState, so a level, file or capture set by one call
 * governs the messages that follow.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

#include "engine/core/Object.h"

namespace eng::log {
namespace {

struct LogState {
    LogLevel stderrLevel = LogLevel::Info;
    LogLevel fileLevel = LogLevel::Info;
    std::ofstream file;
    bool capturing = false;
    std::vector<std::string> captured;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void message(LogLevel level, std::string_view text, const Object* context) {
    LogState& s = state();
    std::string line;
    line.reserve(text.size() + 32);
    line += levelName(level);
    line += ": ";
    line += text;
    if (context) {
        line += " [";
        line += context->name();
        line += "]";
    }
    // Capture is tested before the levels, so even Debug lines are kept whatever the thresholds
    // say.
    if (s.capturing) {
        s.captured.push_back(line);
        return;
    }
    // The enum order does the filtering: with the default Info, Debug is dropped and Warning
    // passes.
    if (level >= s.stderrLevel) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file.is_open() && level >= s.fileLevel) s.file << line << '\n' << std::flush;
}

void setStderrLevel(LogLevel level) { state().stderrLevel = level; }
void setFileLevel(LogLevel level) { state().fileLevel = level; }

void openFile(const std::string& path) {
    // An ofstream that is already open refuses a second open, so the old file goes first.
    closeFile();
    state().file.open(path, std::ios::app);
}

void closeFile() {
    if (state().file.is_open()) state().file.close();
}

void startCapture() {
    state().capturing = true;
    state().captured.clear();
}

std::vector<std::string> stopCapture() {
    state().capturing = false;
    return std::move(state().captured);
}

}  // namespace eng::log
