// The mixer: named output groups, each scaled by a named volume parameter in decibels
// ("SoundVolume", "MusicVolume"). Groups and parameters are data (content/audio/mixer.json).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Index of an output group in its mixer; kNoAudioGroup plays at the voice's own volume.
using AudioGroupId = int;
inline constexpr AudioGroupId kNoAudioGroup = -1;

class AudioMixer {
public:
    // At or below this a parameter is silence (gain 0), so 20·log10(0) = -inf is harmless.
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // 10^(dB/20), 0 at or below kSilenceDb and for NaN.
    static float DecibelsToGain(float dB);

    // A group driven by volumeParam (made at 0 dB when new; empty = always 0 dB). A name already
    // present keeps its group and returns it.
    AudioGroupId AddGroup(const std::string& name, const std::string& volumeParam);
    // Replaces the groups with those of a mixer file: {"groups": [{"name", "volume"}...]}; load
    // it before voices pick groups, as ids may change. A broken file logs an error naming it and
    // leaves the mixer as it was.
    bool Load(const std::string& path);

    AudioGroupId FindGroup(std::string_view name) const;
    const std::string& GroupName(AudioGroupId group) const;
    size_t GroupCount() const { return groups.size(); }

    // Clamped into [kSilenceDb, kMaxDb] (NaN counts as silence). An unknown name logs an error
    // and returns false.
    bool SetFloat(std::string_view param, float dB);
    bool GetFloat(std::string_view param, float& dB) const;

    // Linear gain of a group's parameter; 1 for kNoAudioGroup or an unknown id.
    float GroupGain(AudioGroupId group) const;
    // Grows at every change that can alter a gain; devices re-apply gains when it moves.
    uint64_t Revision() const { return revision; }

private:
    struct Param {
        std::string name;
        float dB = 0.0f;
    };
    struct Group {
        std::string name;
        int param = -1;
    };
    int FindParam(std::string_view name) const;

    std::vector<Param> params;
    std::vector<Group> groups;
    uint64_t revision = 0;
};

}  // namespace eng
