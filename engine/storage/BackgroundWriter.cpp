// The mutex guards only the hand-over: the thread never holds it while touching the disk.
#include "engine/storage/BackgroundWriter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace eng {

// Passes texts from callers to one writing thread through pending. Write replaces pending and
// wakes Run, which moves the text out, sets writing and saves it with the mutex released; Flush
// waits until both are clear. The destructor sets stopping and joins.
BackgroundWriter::BackgroundWriter(std::string path) : path(std::move(path)) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void BackgroundWriter::Write(std::string text) {
    if (!thread.joinable()) thread = std::thread(&BackgroundWriter::Run, this);
    std::string dropped;  // freed outside the lock
    {
        std::lock_guard lock(mutex);
        if (pending) dropped = std::move(*pending);
        pending = std::move(text);
    }
    wake.notify_one();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex);
    // pending empties before the text reaches the disk, so writing must be tested too.
    written.wait(lock, [this] { return !pending && !writing; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return pending || stopping; });
        if (!pending) return;  // stopping, and everything handed over is written
        std::string text = std::move(*pending);
        pending.reset();
        writing = true;
        lock.unlock();
        Report(DataDir::TryWriteAtomic(path, text));
        lock.lock();
        writing = false;
        // A newer text may have arrived during the write; Flush must then wait for that one as
        // well.
        if (!pending) written.notify_all();
    }
}

// Three failures in a row log one error, and the next success logs one info line.
void BackgroundWriter::Report(const std::string& problem) {
    if (!problem.empty() && !failing) {
        Log::Error("Could not save " + path + ": " + problem + "; progress is not being kept until saving works again");
    } else if (problem.empty() && failing) {
        Log::Info("Saving " + path + " works again; progress is being kept");
    }
    failing = !problem.empty();
}

}  // namespace eng
