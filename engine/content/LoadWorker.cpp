/*
 * Runs queued jobs one after another on a single background thread. Callers push under a mutex and
 * wake the loop, which runs each job with the mutex released, so that queuing goes on meanwhile.
 * Draining waits on a second condition until the queue is empty and no job is running.
 */
#include "engine/content/LoadWorker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {

namespace {

class Worker {
public:
    // Jobs still queued at shutdown are run before the join, because the loop returns only once
    // the queue is empty.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Run(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            // The thread starts with the first job, so a program that queues none has no thread to
            // join.
            if (!thread.joinable()) thread = std::thread([this] { Loop(); });
        }
        wake.notify_all();
    }

    void Drain() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the last job has left it while still running, which busy
        // covers. A job that drained its own worker would wait for itself forever.
        idle.wait(lock, [&] { return jobs.empty() && !busy; });
    }

private:
    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;  // stopping, nothing left
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            job = nullptr;  // what it holds goes before the main thread hears it is idle
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

std::atomic<bool> lockstep{true};

Worker& Instance() {
    static Worker worker;
    return worker;
}

}  // namespace

void LoadWorker::Run(std::function<void()> job) { Instance().Run(std::move(job)); }
void LoadWorker::Drain() { Instance().Drain(); }
void LoadWorker::SetLockstep(bool value) { lockstep = value; }
bool LoadWorker::Lockstep() { return lockstep; }

}  // namespace eng
