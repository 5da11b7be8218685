#pragma once
// Developer log: one line per message to stderr and to the log file, with the
// name of the object it concerns when there is one.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {
void message(LogLevel level, std::string_view text, const Object* context = nullptr);
inline void debug(std::string_view t, const Object* c = nullptr) { message(LogLevel::Debug, t, c); }
inline void info(std::string_view t, const Object* c = nullptr) { message(LogLevel::Info, t, c); }
inline void warning(std::string_view t, const Object* c = nullptr) { message(LogLevel::Warning, t, c); }
inline void error(std::string_view t, const Object* c = nullptr) { message(LogLevel::Error, t, c); }

// Lowest level written to stderr (the file gets everything from Info up; Debug
// lines go to the file only when `setFileLevel(Debug)`).
void setStderrLevel(LogLevel level);
void setFileLevel(LogLevel level);
void openFile(const std::string& path);
void closeFile();

// Tests can capture lines instead of (not besides) the normal outputs.
void startCapture();
std::vector<std::string> stopCapture();
}  // namespace log

}  // namespace eng
