/*
 * Connects content paths to decoded clips through one cache shared by blocking and background
 * loads. StartRead splits the work: the worker decodes into a shared result, and handOver later
 * moves it into the cache or logs the error.
 */
#include "engine/audio/AudioClipAsset.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/LoadWorker.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Every sound under content/audio decodes into a clip that can play.
[[maybe_unused]] const bool registered = ContentValidator::Register("sounds", [] {
    std::vector<std::string> problems;
    // Loads past the cache, so checking the sounds does not fill it.
    for (const std::string& rel : ContentValidator::FilesUnder("audio", {".wav", ".ogg", ".flac"}))
        for (std::string& line : ContentValidator::ErrorsOf([&] { AudioClip::Load(Content::FileOf(rel)); }))
            problems.push_back(std::move(line));
    return problems;
});

AudioClipCache& Clips() {
    static AudioClipCache cache;
    return cache;
}
}  // namespace

std::shared_ptr<AudioClip> AssetLoader<AudioClip>::Load(const std::string& path) { return Clips().Get(Content::FileOf(path)); }

bool AssetLoader<AudioClip>::IsLoaded(const std::string& path) { return Clips().Find(Content::FileOf(path)) != nullptr; }

std::shared_ptr<BackgroundRead> AssetLoader<AudioClip>::StartRead(const std::string& path) {
    struct Decoded {
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };
    auto read = std::make_shared<BackgroundRead>();
    read->path = path;
    auto decoded = std::make_shared<Decoded>();
    std::string file = Content::FileOf(path);
    // Reads what the worker wrote, so it may run only once ready has been seen set. The cache has
    // no lock, which is why the worker leaves the Put to this step.
    read->handOver = [file, decoded] {
        if (decoded->clip) Clips().Put(file, std::move(decoded->clip));
        else Log::Error(decoded->error);
    };
    LoadWorker::Run([file, decoded, done = read] {
        decoded->clip = AudioClip::Read(file, decoded->error);
        // The release store comes last, so a thread that sees it with an acquire load also sees
        // the finished clip or error.
        done->ready.store(true, std::memory_order_release);
    });
    return read;
}

}  // namespace eng
