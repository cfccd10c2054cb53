/*
 * Plays voices through OpenAL by filling in the per-slot hooks of AudioDevice. Start gets the
 * clip's buffer, takes a source from the idle pool or makes one, and records it in `sources`;
 * Halt, also called by Advance for finished sounds, puts it back. Changes to gain, rate and loop
 * reach only a slot that holds a source, because Start sets all three from the voice anyway.
 * Buffers stay cached per clip until the device is destroyed.
 */
#include "engine/audio/OpenALAudioDevice.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Open(const std::string& deviceName,
                                                           std::string& whyNot) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        whyNot = deviceName.empty() ? "no default OpenAL device"
                                    : "no OpenAL device '" + deviceName + "'";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        whyNot = "OpenAL context failed";
        // The context has to go before the device it was created on.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    std::string opened = name ? name : "OpenAL";
    Log::Info("audio: playing on '" + opened + "'");
    return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(device, context, opened));
}

OpenALAudioDevice::OpenALAudioDevice(ALCdevice* device, ALCcontext* context, std::string name)
    : device(device), context(context), deviceName(std::move(name)) {}

OpenALAudioDevice::~OpenALAudioDevice() {
    // Sources still held by slots join the idle ones so that one loop deletes them all. They go
    // before the buffers, since OpenAL refuses to delete a buffer that is attached to a source,
    // and all of it needs the context to be current still.
    for (ALuint s : sources)
        if (s) idleSources.push_back(s);
    for (ALuint s : idleSources) {
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    for (auto& [clip, b] : buffers) {
        if (b.forward) alDeleteBuffers(1, &b.forward);
        if (b.reverse) alDeleteBuffers(1, &b.reverse);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint OpenALAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip, bool reversed) {
    Buffers& b = buffers[clip.get()];
    // The map is keyed by address, so holding the clip also keeps a later clip from getting the
    // same address and finding these buffers.
    b.clip = clip;
    // A reference into the map entry: alGenBuffers below writes straight into the cache, and the
    // reset to 0 on failure makes the next play try again.
    ALuint& id = reversed ? b.reverse : b.forward;
    if (id) return id;

    std::vector<int16_t> flipped;
    const std::vector<int16_t>* data = &clip->Samples();
    if (reversed) {
        // Reverse whole frames so stereo channels stay on their side.
        const int ch = clip->Channels();
        const int64_t frames = clip->Frames();
        flipped.resize(size_t(frames) * ch);
        // With 3 stereo frames, L0 R0 L1 R1 L2 R2 becomes L2 R2 L1 R1 L0 R0; for f = 0, c = 1 the
        // sample read is (3 - 1 - 0) * 2 + 1 = 5, which is R2.
        for (int64_t f = 0; f < frames; ++f)
            for (int c = 0; c < ch; ++c)
                flipped[size_t(f * ch + c)] = clip->Samples()[size_t((frames - 1 - f) * ch + c)];
        data = &flipped;
    }
    // Clears an error left by earlier calls, so that the check below speaks only for this buffer.
    alGetError();
    alGenBuffers(1, &id);
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data->data(),
                 ALsizei(data->size() * sizeof(int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("audio: OpenAL refused clip '" + clip->Name() + "'");
        if (id) alDeleteBuffers(1, &id);
        id = 0;
    }
    return id;
}

ALuint OpenALAudioDevice::TakeSource() {
    if (!idleSources.empty()) {
        ALuint s = idleSources.back();
        idleSources.pop_back();
        return s;
    }
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {
        // The device's source limit: this play is dropped. Said once so a busy battle is not a
        // wall of errors.
        if (!reportedNoSource) Log::Error("audio: OpenAL has no free source; a sound was skipped");
        reportedNoSource = true;
        return 0;
    }
    return s;
}

void OpenALAudioDevice::Acquire(uint32_t slot) {
    if (sources.size() <= slot) sources.resize(slot + 1, 0);
}

void OpenALAudioDevice::Start(uint32_t slot) {
    const Voice& v = VoiceAt(slot);
    ALuint buffer = BufferFor(v.clip, v.pitch < 0.0f);
    if (!buffer) return;
    ALuint s = TakeSource();
    if (!s) return;
    // Overwrites the entry, so the slot must hold no source at this point; an earlier one would
    // never return to the pool.
    sources[slot] = s;
    alSourcei(s, AL_BUFFER, ALint(buffer));
    alSourcef(s, AL_GAIN, SlotGain(slot));
    alSourcef(s, AL_PITCH, PlaybackRate(v.pitch));
    alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(s);
}

void OpenALAudioDevice::Halt(uint32_t slot) {
    ALuint& s = sources[slot];
    if (!s) return;
    // Stopped first because OpenAL does not let the buffer of a playing source be changed.
    // Detaching it then leaves the idle source with no claim on the clip's buffer.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    idleSources.push_back(s);
    s = 0;
}

bool OpenALAudioDevice::Playing(uint32_t slot) const {
    ALuint s = sources[slot];
    if (!s) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenALAudioDevice::ApplyGain(uint32_t slot, float gain) {
    if (sources[slot]) alSourcef(sources[slot], AL_GAIN, gain);
}

void OpenALAudioDevice::ApplyRate(uint32_t slot, float rate) {
    if (sources[slot]) alSourcef(sources[slot], AL_PITCH, rate);
}

void OpenALAudioDevice::ApplyLoop(uint32_t slot, bool loop) {
    if (sources[slot]) alSourcei(sources[slot], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// The time step is ignored because OpenAL plays by its own clock. A finished sound keeps its
// source until this runs.
void OpenALAudioDevice::Advance(double) {
    // Hand finished sources back so the next plays can reuse them.
    for (uint32_t slot = 0; slot < sources.size(); ++slot)
        if (sources[slot] && !Playing(slot)) Halt(slot);
}

}  // namespace eng
