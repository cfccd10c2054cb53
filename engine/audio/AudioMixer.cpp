/*
 * Holds output groups and the decibel parameters that drive them, and turns the two into linear
 * gains. A group stores the index of its parameter, so groups naming the same one share its level.
 * AddGroup, Load and SetFloat raise the revision, by which a device notices that its applied gains
 * are out of date.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
[[maybe_unused]] const bool registered = ContentValidator::Register("audio/mixer.json", [] {
    return ContentValidator::ErrorsOf([] { AudioMixer().Load(Content::FileOf("audio/mixer.json")); });
});
}  // namespace

float AudioMixer::DecibelsToGain(float dB) {
    if (std::isnan(dB) || dB <= kSilenceDb) return 0.0f;
    // 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10, the largest gain possible.
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

AudioGroupId AudioMixer::AddGroup(const std::string& name, const std::string& volumeParam) {
    // For a name already present volumeParam is ignored, so the first entry in a mixer file wins.
    AudioGroupId existing = FindGroup(name);
    if (existing != kNoAudioGroup) return existing;
    int param = -1;
    if (!volumeParam.empty()) {
        param = FindParam(volumeParam);
        if (param < 0) {
            params.push_back({volumeParam, 0.0f});
            param = int(params.size()) - 1;
        }
    }
    groups.push_back({name, param});
    ++revision;
    // The id is the group's index; groups are only appended here, so earlier ids stay valid.
    return AudioGroupId(groups.size()) - 1;
}

bool AudioMixer::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("audio: cannot read mixer '" + path + "'");
        return false;
    }
    // The last argument turns exceptions off; a syntax error gives a discarded value, tested
    // below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("groups") ||
        !doc["groups"].is_array()) {
        Log::Error("audio: mixer '" + path + "' is not an object with a \"groups\" array");
        return false;
    }
    // Filled on the side, so a bad group halfway through the file leaves the current groups and
    // levels untouched.
    AudioMixer loaded;
    for (size_t i = 0; i < doc["groups"].size(); ++i) {
        const auto& g = doc["groups"][i];
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
            (g.contains("volume") && !g["volume"].is_string())) {
            Log::Error("audio: mixer '" + path + "' group " + std::to_string(i) +
                       " needs a string \"name\" and an optional string \"volume\"");
            return false;
        }
        loaded.AddGroup(g["name"].get<std::string>(), g.value("volume", std::string()));
    }
    // The new parameters all start at 0 dB, so levels set before a load are lost and must be set
    // again after it.
    params = std::move(loaded.params);
    groups = std::move(loaded.groups);
    // Counts on from this mixer's own revision instead of taking over the loaded one: a device
    // that had applied revision 3 would miss a file whose three groups also brought it to 3.
    ++revision;
    return true;
}

AudioGroupId AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return AudioGroupId(i);
    return kNoAudioGroup;
}

const std::string& AudioMixer::GroupName(AudioGroupId group) const {
    static const std::string none;
    return group >= 0 && size_t(group) < groups.size() ? groups[size_t(group)].name : none;
}

int AudioMixer::FindParam(std::string_view name) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return int(i);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view param, float dB) {
    int i = FindParam(param);
    if (i < 0) {
        Log::Error("audio: the mixer has no volume parameter '" + std::string(param) + "'");
        return false;
    }
    // NaN needs its own case, as clamp would pass it through.
    params[size_t(i)].dB = std::isnan(dB) ? kSilenceDb : std::clamp(dB, kSilenceDb, kMaxDb);
    ++revision;
    return true;
}

bool AudioMixer::GetFloat(std::string_view param, float& dB) const {
    int i = FindParam(param);
    // An unknown name leaves dB as the caller set it and, unlike in SetFloat, logs nothing.
    if (i < 0) return false;
    dB = params[size_t(i)].dB;
    return true;
}

float AudioMixer::GroupGain(AudioGroupId group) const {
    if (group < 0 || size_t(group) >= groups.size()) return 1.0f;
    int p = groups[size_t(group)].param;
    // A group without a parameter plays at full gain, the same as no group.
    return p < 0 ? 1.0f : DecibelsToGain(params[size_t(p)].dB);
}

}  // namespace eng
