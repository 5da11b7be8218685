/*
 * Opens web links and keeps crash records as text files in the data folder. A link passes
 * isOpenableURL() first, then goes to the handler if one is set, to the log in a headless run, or
 * to SDL. For crashes, installCrashHandler() prepares the path prefix and the signal handlers in
 * advance, onFatalSignal() writes one file as the process dies, and a later run lists the files
 * with crashReports() and deletes them with removeCrashReport(). Writer and readers agree on the
 * name crash-SECONDS-PID.txt, so a change to it must be made on both sides.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::platform {

bool isOpenableURL(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web || url.size() <= 8 || url.size() > 2048) return false;
    // Taking the byte as unsigned keeps UTF-8 bytes from turning negative and being refused as
    // control characters.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

namespace {
std::function<void(const std::string&)> gURLHandler;
}  // namespace

void setURLHandler(std::function<void(const std::string&)> handler) { gURLHandler = std::move(handler); }

bool openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        log::warning("link refused: " + url.substr(0, 200));
        return false;
    }
    // Tested before the headless check, so a handler receives links in headless runs too.
    if (gURLHandler) {
        gURLHandler(url);
        return true;
    }
    if (Engine* e = Engine::currentOrNull(); e && e->config().headless) {
        log::info("link not opened while headless: " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::warning(std::string("link not opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

// ---- crash records -----------------------------------------------------------

namespace {

char gCrashPrefix[4096];  // "<folder>/crash-", filled before any signal can come
bool gHandlerInstalled = false;

// Async-signal-safe decimal.
char* writeNumber(char* p, unsigned long long v) {
    // 24 characters hold the 20 digits of the largest 64-bit value. The digits come out last first
    // and are copied back in reverse; do-while makes 0 give "0".
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    while (n) *p++ = tmp[--n];
    return p;
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (abort)";
        default: return "fatal signal";
    }
}

// Runs in a process whose heap may be broken or locked, so it builds the path by hand in a stack
// buffer and writes with plain system calls: no std::string, no streams, no logging.
void onFatalSignal(int sig) {
    char path[4200];
    char* p = path;
    for (const char* s = gCrashPrefix; *s; ++s) *p++ = *s;
    p = writeNumber(p, static_cast<unsigned long long>(time(nullptr)));
    *p++ = '-';
    p = writeNumber(p, static_cast<unsigned long long>(getpid()));
    for (const char* s = ".txt"; *s; ++s) *p++ = *s;
    *p = 0;
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        const char* name = signalName(sig);
        ssize_t ignored = write(fd, name, strlen(name));
        ignored = write(fd, "\n", 1);
        void* frames[64];
        const int n = backtrace(frames, 64);
        backtrace_symbols_fd(frames, n, fd);
        (void)ignored;
        close(fd);
    }
    // With the default action restored, raising the signal again ends the process as that signal
    // would have, so the parent process still sees the real cause.
    signal(sig, SIG_DFL);
    raise(sig);
}

std::string utcTime(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

bool isCrashRecordName(const std::string& name) {
    if (name.rfind("crash-", 0) != 0 || name.size() < 11 || name.substr(name.size() - 4) != ".txt") return false;
    // The 10 characters taken off are "crash-" and ".txt": "crash-1700000000-4242.txt" leaves
    // "1700000000-4242".
    const std::string mid = name.substr(6, name.size() - 10);
    return !mid.empty() && std::all_of(mid.begin(), mid.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

}  // namespace

std::filesystem::path crashFolder(const std::filesystem::path& dataDir) { return dataDir / "crashes"; }

void installCrashHandler(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(crashFolder(dataDir), ec);
    const std::string prefix = (crashFolder(dataDir) / "crash-").string();
    // The 64 bytes kept free cover what the handler appends: two numbers of up to 20 digits, a
    // dash, ".txt" and the closing zero.
    if (prefix.size() >= sizeof gCrashPrefix - 64) return;
    std::memcpy(gCrashPrefix, prefix.c_str(), prefix.size() + 1);
    // A second call only changes the folder; the handlers stay as they are.
    if (gHandlerInstalled) return;
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside the handler
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, nullptr);
    gHandlerInstalled = true;
}

std::vector<CrashReport> crashReports(const std::filesystem::path& dataDir) {
    std::vector<CrashReport> out;
    if (dataDir.empty()) return out;
    std::error_code ec;
    const auto folder = crashFolder(dataDir);
    if (!std::filesystem::is_directory(folder, ec)) return out;
    std::vector<std::pair<long long, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || !isCrashRecordName(name)) continue;
        // Reading starts after "crash-" and stops at the dash, which leaves the seconds.
        long long stamp = std::atoll(name.c_str() + 6);
        files.emplace_back(stamp, entry.path());
    }
    // Pairs compare by time first, then by path, so records of the same second keep a stable
    // order.
    std::sort(files.begin(), files.end());
    for (auto& [stamp, file] : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        // Only the first 64 KiB of a record is passed on.
        if (body.size() > 65536) body.resize(65536);
        out.push_back(CrashReport{utcTime(static_cast<std::time_t>(stamp)), body, file});
    }
    return out;
}

std::vector<CrashReport> crashReports() {
    Engine* e = Engine::currentOrNull();
    return e ? crashReports(e->config().dataDir) : std::vector<CrashReport>{};
}

bool removeCrashReport(const CrashReport& report) {
    // Only the engine's own records, never any other file.
    if (!isCrashRecordName(report.file.filename().string()) || report.file.parent_path().filename() != "crashes")
        return false;
    std::error_code ec;
    return std::filesystem::remove(report.file, ec);
}

}  // namespace eng::platform
