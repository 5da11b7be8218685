/*
 * Claims the saved-data folder by taking an flock on one file inside it, and turns each failure
 * into a state and a sentence for the player. claim() checks or creates the folder, opens the lock
 * file, locks it and then writes this process's id for a later game to read. The open descriptor
 * carries the lock: it moves with fd_ from object to object, and closing it gives the folder up.
 * So the object that claim() returns must live as long as the folder is in use.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace eng::platform {
namespace {

std::string quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }

// The process id the holder wrote into the lock file, or empty.
std::string holderOf(int fd) {
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return {};
    // Anything but digits counts as no holder: "4242\n" gives "4242", while other text leaves the
    // process out of the message.
    std::string pid(buf, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

// Only the second game's message needs it: a full disk must not stop the first.
void writeHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave old digits behind: "99\n" over "12345\n" would
    // read "99\n45\n".
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

DataFolder DataFolder::claim(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    if (dir.empty()) return {State::Unusable, "no data folder given"};
    std::error_code ec;
    const fs::file_status st = fs::status(dir, ec);
    if (fs::exists(st) && !fs::is_directory(st))
        return {State::Unusable, "the data folder " + quoted(dir) + " is not a folder"};
    if (!fs::exists(st)) {
        fs::create_directories(dir, ec);
        if (ec) return {State::Unusable, "can't create the data folder " + quoted(dir) + ": " + ec.message()};
    }

    const fs::path lockPath = dir / kLockFile;
    // Not handed on to programs the game starts: they would hold the folder too.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool writable = fd >= 0;
    // Kept now because the second open may overwrite errno, and the messages need the reason
    // writing failed.
    const int openError = errno;
    if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder's lock file
    if (fd < 0) {
        return {State::Unavailable,
                "can't use the data folder " + quoted(dir) + " (" + std::strerror(openError) + ")"};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before holderOf() and close(), which can change errno.
        const int lockError = errno;
        std::string holder = holderOf(fd);
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            return {State::InUse, "another game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                                      " is already using the data folder " + quoted(dir) +
                                      "; close it first, or start this one with --data-dir ANOTHER_FOLDER"};
        }
        return {State::Unavailable, "can't lock the data folder " + quoted(dir) + " (" + std::strerror(lockError) + ")"};
    }
    if (!writable) {
        // The lock is kept even here, so a second game on the same folder gets InUse.
        return {State::Unavailable,
                "the data folder " + quoted(dir) + " can't be written (" + std::strerror(openError) + ")", fd};
    }
    writeHolder(fd);
    return {State::Ready, {}, fd};
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : state_(other.state_), message_(std::move(other.message_)), fd_(std::exchange(other.fd_, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        // Gives up the folder held so far. Without the self-check above, a self-move would close
        // the very lock it should keep.
        if (fd_ >= 0) ::close(fd_);
        state_ = other.state_;
        message_ = std::move(other.message_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolder::~DataFolder() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng::platform
