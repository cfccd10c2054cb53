/*
 * Queues events in memory, stores them in a file and sends them from one background thread.
 * ReportEvent adds a line to `pending` and wakes the sender, which appends the batch to the queue
 * file, then posts the file's lines in order and rewrites the file without those accepted. Flush
 * waits for one such round, and Shutdown flushes, stops and joins the thread. The sender leaves
 * its error texts in `messages` for the main thread to log.
 */
#include "engine/analytics/AnalyticsLibrary.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace eng {

// `mutex` guards the pending lines, the stop and flush fields and the messages. The options are
// fixed before the thread starts, and the two `reported` flags belong to the sender alone, so they
// need no lock.
struct AnalyticsLibrary::State {
    AnalyticsOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::string> pending;  // lines not yet in the file
    bool stop = false;
    bool flushRequested = false;
    // Flush takes a number from flushAsked and waits until flushDone reaches it, so several
    // waiting calls can be answered by one round.
    uint64_t flushDone = 0, flushAsked = 0;
    std::condition_variable flushed;
    std::thread sender;
    bool reportedWriteError = false;
    bool reportedSendError = false;
    // Lines for the log, written by the main thread: the log is not for worker threads.
    std::vector<std::string> messages;
};

std::unique_ptr<AnalyticsLibrary::State>& AnalyticsLibrary::Instance() {
    static std::unique_ptr<State> state;
    return state;
}

void AnalyticsLibrary::LogMessages() {
    State* s = Instance().get();
    if (!s) return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(s->mutex);
        // Swapped out under the lock and logged after it is released, so slow logging does not
        // hold up the sender.
        lines.swap(s->messages);
    }
    for (const std::string& line : lines) Log::Error(line);
}

namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // The _r form fills the caller's struct instead of a shared static one, which other threads
    // could overwrite.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Appends lines to the queue file without following a planted link; false when it could not.
bool AppendLines(const std::string& file, const std::vector<std::string>& lines) {
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    size_t done = 0;
    // write may take fewer bytes than it was given, so the loop continues from where it stopped.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    return ::close(fd) == 0;
}

std::vector<std::string> ReadLines(const std::string& file) {
    std::vector<std::string> lines;
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // A file that cannot be opened reads as an empty queue, which is the normal case before the
    // first event.
    if (fd < 0) return lines;
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Replaces the queue file with the lines still unsent: a new file written beside it, then renamed.
bool RewriteLines(const std::string& file, const std::vector<std::string>& lines) {
    // Kept in the same directory, so the rename stays on one file system and replaces the queue in
    // one step.
    std::string temp = file + ".tmp." + std::to_string(::getpid());
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    // A short write counts as failure here, and the old queue file then stays in place.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Flushed to disk before the rename, so the new name does not point at unwritten data after a
    // crash. `ok` stands last so that fsync and close run even after an earlier failure.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

void AnalyticsLibrary::Activate(const AnalyticsOptions& options) {
    auto& state = Instance();
    if (state) {
        Log::Error("analytics: already active; the second activation is ignored");
        return;
    }
    // An empty endpoint is a valid choice and gives no error; a refused one is reported here and
    // cleared below, which leaves only the file queue.
    if (!options.endpoint.empty() && !Http::IsAllowedUrl(options.endpoint)) {
        Log::Error("analytics: the endpoint setting is not an http or https address; events stay queued");
    }
    state = std::make_unique<State>();
    state->options = options;
    // A pause of 0 would resend in a tight loop while the endpoint fails.
    state->options.retrySeconds = std::max(1.0, options.retrySeconds);
    if (!Http::IsAllowedUrl(options.endpoint)) state->options.endpoint.clear();
    // The thread keeps a plain pointer; this holds because Shutdown joins it before the state is
    // freed.
    State* s = state.get();
    s->sender = std::thread([s] {
        std::unique_lock lock(s->mutex);
        bool backingOff = false;
        auto retryAt = std::chrono::steady_clock::now();
        auto ready = [s] { return s->stop || s->flushRequested || !s->pending.empty(); };
        while (true) {
            if (backingOff)
                s->wake.wait_until(lock, retryAt, ready);
            else
                s->wake.wait(lock, ready);
            // The flags, the flush number and the lines are copied under one lock, so a flush
            // numbered `asked` covers every event queued before it.
            bool stopping = s->stop;
            bool flushing = s->flushRequested;
            uint64_t asked = s->flushAsked;
            s->flushRequested = false;
            std::vector<std::string> lines(s->pending.begin(), s->pending.end());
            s->pending.clear();
            // File and network work runs unlocked, so ReportEvent can queue meanwhile.
            lock.unlock();

            if (!lines.empty() && !AppendLines(s->options.queueFile, lines)) {
                if (!s->reportedWriteError) {
                    std::lock_guard relock(s->mutex);
                    s->messages.push_back("analytics: cannot write the queue file " + s->options.queueFile +
                                          "; these events are lost");
                }
                s->reportedWriteError = true;
            }
            // With a 30-second pause, an event arriving 10 seconds after a failure wakes the
            // thread and is stored but not sent. Sending resumes at 30 seconds, or earlier if
            // Flush asks.
            bool due = !backingOff || flushing || std::chrono::steady_clock::now() >= retryAt;
            // No sending once stop is set; Shutdown has already had its attempt through Flush.
            if (!s->options.endpoint.empty() && due && !stopping) {
                // Reads the whole file rather than this batch, so lines left by an earlier run or
                // a failed round go out too.
                std::vector<std::string> queued = ReadLines(s->options.queueFile);
                size_t sent = 0;
                backingOff = false;
                for (; sent < queued.size(); ++sent) {
                    HttpRequest request;
                    request.url = s->options.endpoint;
                    request.headers.push_back("X-Api-Key: " + s->options.apiKey);
                    request.connectTimeoutSeconds = 5;
                    request.totalTimeoutSeconds = 15;
                    HttpResponse r = Http::Post(request, queued[sent], "application/json");
                    if (!r.Success()) {
                        // Logged once per outage: the flag silences repeats until a line is
                        // accepted again.
                        if (!s->reportedSendError) {
                            std::lock_guard relock(s->mutex);
                            s->messages.push_back("analytics: sending failed (" +
                                                  (r.error.empty() ? "status " + std::to_string(r.status) : r.error) +
                                                  "); the events stay queued");
                        }
                        s->reportedSendError = true;
                        backingOff = true;
                        retryAt = std::chrono::steady_clock::now() +
                                  std::chrono::milliseconds(static_cast<int64_t>(s->options.retrySeconds * 1000));
                        // Stops at the first failure, so lines stay in order and none is skipped.
                        break;
                    }
                    s->reportedSendError = false;
                }
                // If 2 of 5 lines were accepted, the last 3 are written back. Lines leave the file
                // only here, so stopping before this point means they are sent again.
                if (sent > 0)
                    RewriteLines(s->options.queueFile, std::vector<std::string>(queued.begin() + sent, queued.end()));
            }
            lock.lock();
            if (flushing) {
                s->flushDone = std::max(s->flushDone, asked);
                s->flushed.notify_all();
            }
            // Events queued during the round get another turn, so they reach the file before the
            // thread ends.
            if (stopping && s->pending.empty()) break;
        }
    });
    if (options.logging) Log::Info("analytics: active");
}

bool AnalyticsLibrary::IsActive() { return Instance() != nullptr; }

void AnalyticsLibrary::ReportEvent(const std::string& name, const std::string& payloadJson) {
    State* s = Instance().get();
    if (!s) {
        Log::Error("analytics: event \"" + name + "\" reported before activation; dropped");
        return;
    }
    LogMessages();
    nlohmann::json line = {{"time", UtcNow()}, {"name", name}, {"payload", payloadJson}};
    // dump escapes line breaks, which keeps each event on one line, and `replace` substitutes
    // invalid UTF-8 where the default would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    {
        std::lock_guard lock(s->mutex);
        s->pending.push_back(std::move(text));
    }
    s->wake.notify_one();
}

void AnalyticsLibrary::Flush() {
    State* s = Instance().get();
    if (!s) return;
    std::unique_lock lock(s->mutex);
    uint64_t ticket = ++s->flushAsked;
    s->flushRequested = true;
    s->wake.notify_one();
    // Blocks the caller until the round is over, including any HTTP requests in it.
    s->flushed.wait(lock, [s, ticket] { return s->flushDone >= ticket; });
    // LogMessages locks the same mutex, which is not recursive, so it must be released first.
    lock.unlock();
    LogMessages();
}

void AnalyticsLibrary::Shutdown() {
    auto& state = Instance();
    if (!state) return;
    // Has to come before `stop` is set, because a stopping round no longer sends.
    Flush();
    {
        std::lock_guard lock(state->mutex);
        state->stop = true;
    }
    state->wake.notify_one();
    state->sender.join();
    state.reset();
}

}  // namespace eng
