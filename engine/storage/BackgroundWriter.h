// Writes one file's newest text on a thread of its own, so that the frame loop never waits on
// the disk. Only the newest text handed over is kept: a text not yet written when a newer one
// comes is dropped. Each write is atomic and synced (DataDir::TryWriteAtomic). The first failed
// write logs once that progress is not being kept; the first write that works again says so.
#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

class BackgroundWriter {
public:
    explicit BackgroundWriter(std::string path);
    // Writes what is still pending, then stops the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands the text over and returns at once; the thread starts with the first one.
    void Write(std::string text);
    // Waits until the newest text handed over has been written (or has failed).
    void Flush();

private:
    void Run();
    // Writer thread only: logs a change between failing and working.
    void Report(const std::string& problem);

    const std::string path;
    std::mutex mutex;
    std::condition_variable wake;     // work or stop for the thread
    std::condition_variable written;  // the thread is idle again
    std::optional<std::string> pending;
    bool writing = false;
    bool stopping = false;
    bool failing = false;  // writer thread only
    std::thread thread;
};

}  // namespace eng
