// Sprite images decoded ahead on the load worker, for a game that draws in real time: a sprite
// asset made while prefetching is on queues its file, and the first draw of the sprite takes the
// decoded surface instead of decoding on the frame loop. Off by default: headless runs and tests
// decode on first draw, which keeps them light and their frames the same in every run.
// Start and Take are for the main thread; the worker only decodes (ImageFile), and a decode's
// error is logged by whoever takes it, on the main thread.
#pragma once
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace eng {

class ImagePrefetch {
public:
    static void SetEnabled(bool value);

    // Queues `file` for decoding, once; nothing while disabled.
    static void Start(const std::string& file);
    // The decoded surface of a queued `file`, owned by the caller from now on, waiting for its
    // decode when that still runs; null with `error` set when it did not decode. `queued` tells
    // whether `file` was queued at all (false: the caller decodes it itself).
    static SDL_Surface* Take(const std::string& file, std::string& error, bool& queued);
    // Files queued and not taken yet; their surfaces are freed at exit.
    static size_t Pending();
};

}  // namespace eng
