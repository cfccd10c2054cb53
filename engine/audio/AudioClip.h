// A decoded sound: interleaved 16-bit PCM with its channel count and sample rate. Loaded once
// (WAV, Ogg Vorbis and whatever else libsndfile reads) and shared by every voice that plays it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    // Mono or stereo only (what every back end can play). An unreadable or unsupported file logs
    // an error naming it and gives null.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same without the log, safe on any thread: null with `error` set (the line Load logs).
    // The file is read whole, then decoded from memory.
    static std::shared_ptr<AudioClip> Read(const std::string& path, std::string& error);
    static std::shared_ptr<AudioClip> Decode(const std::string& name, std::string_view bytes, std::string& error);

    const std::string& Name() const { return name; }
    const std::vector<int16_t>& Samples() const { return samples; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int64_t Frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
    // Seconds at pitch 1.
    double Length() const;

private:
    std::string name;
    std::vector<int16_t> samples;
    int channels;
    int sampleRate;
};

}  // namespace eng
