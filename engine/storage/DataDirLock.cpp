// flock on a file the lock never writes: the kernel drops it when the process ends however it
// ends, so a killed game leaves no stale lock behind.
#include "engine/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/DataDir.h"

namespace eng {

DataDirLock::DataDirLock(const std::string& directory) {
    const std::string file = DataDir::Join(directory, "swarmhold.lock");
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (opened < 0) {
        problem = "cannot open the lock file " + file + ": " +
                  (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno));
        return;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        problem = busy ? "another Swarmhold is using " + directory : "cannot lock " + file + ": " + std::strerror(errno);
        ::close(opened);
        return;
    }
    fd = opened;
}

DataDirLock::~DataDirLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace eng
