// Keeps a second running game off a data directory: an exclusive lock on swarmhold.lock there,
// held for as long as the object lives. Two games on one directory would overwrite each other's
// saves.
#pragma once
#include <string>

namespace eng {

class DataDirLock {
public:
    // Takes the lock without waiting; Held() says whether it was taken, Problem() why not.
    explicit DataDirLock(const std::string& directory);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    bool Held() const { return fd >= 0; }
    // The lock is held by another process: another game runs on this directory.
    bool Busy() const { return busy; }
    // "another Swarmhold is using DIR", or why the lock file could not be opened; "" when held.
    const std::string& Problem() const { return problem; }

private:
    int fd = -1;
    bool busy = false;
    std::string problem;
};

}  // namespace eng
