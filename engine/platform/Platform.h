#pragma once
// Services of the desktop platform: web links and crash reports.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng::platform {

// Opens an http:// or https:// link in the system's browser. Other schemes
// and links with control characters or spaces are refused (false and a log line).
// A headless run opens nothing and logs the link instead.
bool openURL(const std::string& url);
bool isOpenableURL(const std::string& url);
// Accepted links go to `handler` instead of the browser (tests); null: the browser.
void setURLHandler(std::function<void(const std::string&)> handler);

// A record of a fatal signal in an earlier run.
struct CrashReport {
    std::string time;              // "YYYY-MM-DD HH:MM:SS" (UTC)
    std::string text;              // signal and stack
    std::filesystem::path file;
};

// The folder the crash records go to: `dataDir`/crashes.
std::filesystem::path crashFolder(const std::filesystem::path& dataDir);
// From now on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
// writes a record into crashFolder(dataDir) before the process ends.
void installCrashHandler(const std::filesystem::path& dataDir);
// The records, oldest first.
std::vector<CrashReport> crashReports(const std::filesystem::path& dataDir);
// The data folder the engine runs with (empty: none, no records).
std::vector<CrashReport> crashReports();
bool removeCrashReport(const CrashReport& report);

}  // namespace eng::platform
