// The one background thread that reads and decodes content for asynchronous loads. Jobs run in
// the order given; they must touch nothing the main thread uses (no log, no caches): what they
// make is handed over on the main thread.
#pragma once
#include <functional>

namespace eng {

class LoadWorker {
public:
    static void Run(std::function<void()> job);
    // Returns once every job given so far has run.
    static void Drain();

    // Headless runs and tests step frames as fast as the CPU allows and must see the same frames
    // in every run: in lockstep (the default) a load asked whether it is done in a frame after
    // the one that started it waits for the worker, so it is done in the same frame every run.
    // A windowed game turns it off: a load then takes the frames the worker needs.
    static void SetLockstep(bool value);
    static bool Lockstep();
};

}  // namespace eng
