#pragma once
// The saved-data folder, used by one game at a time: the first to start holds
// an exclusive lock on a file in it for as long as it runs (the system lets go
// of it when the process ends, however it ends), so two games never save over
// each other's counters.
#include <filesystem>
#include <string>

namespace eng::platform {

class DataFolder {
public:
    enum class State {
        Ready,        // the folder is ours for this process's life
        Unavailable,  // usable for nothing but reading: the session runs in memory
        InUse,        // another running game holds it
        Unusable,     // not a folder, or it can't be created
    };

    // Creates `dir` when missing and takes its lock.
    static DataFolder claim(const std::filesystem::path& dir);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    State state() const { return state_; }
    // What is wrong, in words for the player (empty when Ready).
    const std::string& message() const { return message_; }

    // The lock file's name inside the folder.
    static constexpr const char* kLockFile = "monoplaza.lock";

private:
    DataFolder(State state, std::string message, int fd = -1) : state_(state), message_(std::move(message)), fd_(fd) {}

    State state_;
    std::string message_;
    int fd_ = -1;  // the locked file, while held
};

}  // namespace eng::platform
