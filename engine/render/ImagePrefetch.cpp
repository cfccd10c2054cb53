/*
 * Passes decoded surfaces from the load worker to the main thread through one map keyed by file
 * name. Start adds an unfinished entry and queues the job; the worker fills that entry and
 * signals; Take waits for it, removes it and hands the surface over. The mutex guards the map and
 * the entries' fields.
 */
#include "engine/render/ImagePrefetch.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/content/LoadWorker.h"
#include "engine/render/ImageFile.h"

namespace eng {

namespace {

struct Decode {
    bool done = false;
    SDL_Surface* surface = nullptr;
    std::string error;
};

struct State {
    std::mutex mutex;
    std::condition_variable finished;
    std::unordered_map<std::string, std::shared_ptr<Decode>> byFile;

    // Surfaces nobody took are freed at exit, after the worker (made later) has stopped.
    ~State() {
        for (auto& [file, d] : byFile)
            if (d->surface) SDL_FreeSurface(d->surface);
    }
};

State& Shared() {
    static State state;
    return state;
}

std::atomic<bool> enabled{false};

}  // namespace

void ImagePrefetch::SetEnabled(bool value) { enabled = value; }

void ImagePrefetch::Start(const std::string& file) {
    if (!enabled || file.empty()) return;
    State& s = Shared();
    auto decode = std::make_shared<Decode>();
    {
        std::lock_guard lock(s.mutex);
        // A file already queued keeps its first entry and gets no second job.
        if (!s.byFile.emplace(file, decode).second) return;
    }
    LoadWorker::Run([file, decode] {
        std::string error;
        // Decoded outside the lock, so Start and Pending need not wait for it.
        SDL_Surface* surface = ImageFile::Load(file, error);
        State& st = Shared();
        {
            std::lock_guard lock(st.mutex);
            decode->surface = surface;
            decode->error = std::move(error);
            decode->done = true;
        }
        st.finished.notify_all();
    });
}

SDL_Surface* ImagePrefetch::Take(const std::string& file, std::string& error, bool& queued) {
    State& s = Shared();
    std::unique_lock lock(s.mutex);
    auto it = s.byFile.find(file);
    queued = it != s.byFile.end();
    if (!queued) return nullptr;
    std::shared_ptr<Decode> decode = it->second;
    // The wait releases the mutex so the worker can store its result; the predicate also covers a
    // decode that finished earlier.
    s.finished.wait(lock, [&] { return decode->done; });
    // With the entry gone, a later Start can queue the file again.
    s.byFile.erase(file);
    error = std::move(decode->error);
    return std::exchange(decode->surface, nullptr);
}

size_t ImagePrefetch::Pending() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.byFile.size();
}

}  // namespace eng
