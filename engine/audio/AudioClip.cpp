#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name(std::move(name)), samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {}

double AudioClip::Length() const {
    return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("audio: cannot read clip '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        Log::Error("audio: clip '" + path + "' has " + std::to_string(info.channels) +
                   " channels at " + std::to_string(info.samplerate) +
                   " Hz; only mono or stereo can play");
        sf_close(file);
        return nullptr;
    }
    // Float files are scaled into the 16-bit range instead of wrapping at full scale.
    sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    std::vector<int16_t> samples;
    std::vector<int16_t> block(size_t(4096) * info.channels);
    for (;;) {
        sf_count_t got = sf_readf_short(file, block.data(), 4096);
        if (got <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + got * info.channels);
    }
    const int err = sf_error(file);
    std::string why = err ? sf_strerror(file) : "";
    sf_close(file);
    if (err) {
        Log::Error("audio: cannot decode clip '" + path + "': " + why);
        return nullptr;
    }
    return std::make_shared<AudioClip>(path, std::move(samples), info.channels,
                                       info.samplerate);
}

}  // namespace eng
