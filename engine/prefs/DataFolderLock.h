#pragma once
// One copy of the game per data folder. The running copy holds a lock on "zentrix.lock" in the
// folder for its whole run; a second copy on the same folder finds it taken and must not start,
// since two copies saving into one store would overwrite each other's progress.
//
//     auto lock = DataFolderLock::Acquire(dir, /*writable=*/true);
//     if (lock.result == DataFolderLock::Result::HeldElsewhere) return exit code 1;
//
// A writable folder gets an exclusive lock (the file is created when missing). A folder that
// cannot be written gets a shared lock on an existing lock file, so a read-only copy still
// refuses to start beside a writing one; with no lock file there is nothing to lock. The lock
// goes with the process (also when it is killed).
#include <filesystem>
#include <memory>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "zentrix.lock";

    enum class Result {
        Acquired,       // this copy holds the folder
        HeldElsewhere,  // another copy holds it
        Unavailable,    // no lock could be taken (no lock file in a read-only folder, odd file system)
    };
    struct Attempt {
        Result result = Result::Unavailable;
        std::unique_ptr<DataFolderLock> lock;  // set when Acquired
    };

    static Attempt Acquire(const std::filesystem::path& dataFolder, bool writable);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    DataFolderLock(Key, int fd) : fd_(fd) {}

private:
    int fd_ = -1;
};

}  // namespace engine
