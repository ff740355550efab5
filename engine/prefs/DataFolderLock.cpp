/*
 * Guards a folder with a non-blocking flock. The lock lives as long as the open descriptor, which
 * the returned object owns: destroying that object closes it and frees the folder.
 */
#include "engine/prefs/DataFolderLock.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::Attempt DataFolderLock::Acquire(const std::filesystem::path& dataFolder, bool writable) {
    const std::filesystem::path file = dataFolder / kFileName;
    // O_CLOEXEC keeps the descriptor out of programs the game starts; an inherited copy would hold
    // the lock after the game ended.
    const int fd = writable ? ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)
                            : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file in a read-only folder is an expected case and stays quiet.
        if (writable || errno != ENOENT)
            Log::Warning("[DataFolderLock] cannot open '{}': {}; a second copy of the game would not be noticed",
                         file.string(), std::strerror(errno));
        return {};
    }
    if (::flock(fd, (writable ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return {Result::HeldElsewhere, nullptr};
        Log::Warning("[DataFolderLock] cannot lock '{}': {}; a second copy of the game would not be noticed",
                     file.string(), std::strerror(error));
        return {};
    }
    return {Result::Acquired, std::make_unique<DataFolderLock>(Key{}, fd)};
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
