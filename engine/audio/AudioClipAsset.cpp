#include "engine/audio/AudioClipAsset.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/content/ContentValidator.h"

namespace eng {

namespace {
// Every sound under content/audio decodes into a clip that can play.
[[maybe_unused]] const bool registered = ContentValidator::Register("sounds", [] {
    std::vector<std::string> problems;
    for (const std::string& rel : ContentValidator::FilesUnder("audio", {".wav", ".ogg", ".flac"}))
        for (std::string& line : ContentValidator::ErrorsOf([&] { AudioClip::Load(Content::FileOf(rel)); }))
            problems.push_back(std::move(line));
    return problems;
});
}  // namespace

std::shared_ptr<AudioClip> AssetLoader<AudioClip>::Load(const std::string& path) {
    static AudioClipCache cache;
    return cache.Get(Content::FileOf(path));
}

}  // namespace eng
