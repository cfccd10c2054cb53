/*
 * Turns a sound file into 16-bit samples in memory. Load calls Read and logs its error; Read
 * fetches the whole file and hands the bytes to Decode, which lets libsndfile pull them through
 * the callbacks of MemoryIo. Failures travel up as a null clip with the error text filled in, and
 * only Load writes to the log.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name(std::move(name)), samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {}

double AudioClip::Length() const {
    // Frames counts one sample per channel, so 88200 stereo samples at 44100 Hz last one second.
    return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string error;
    std::shared_ptr<AudioClip> clip = Read(path, error);
    if (!clip) Log::Error(error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Read(const std::string& path, std::string& error) {
    // Opening at the end makes tellg give the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes;
    std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size >= 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    // A read that comes up short sets the stream's fail state, so a partly read file is refused
    // here; an empty one passes and is left to Decode.
    if (size < 0 || !in) {
        error = "audio: cannot read clip '" + path + "': cannot open the file";
        return nullptr;
    }
    return Decode(path, bytes, error);
}

namespace {

// libsndfile reading from memory.
struct Memory {
    std::string_view bytes;
    sf_count_t at = 0;
};

// Each callback gets the Memory given to sf_open_virtual as its last argument, so the lambdas
// capture nothing and convert to plain function pointers.
SF_VIRTUAL_IO MemoryIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* m) { return static_cast<sf_count_t>(static_cast<Memory*>(m)->bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* p) {
        auto* m = static_cast<Memory*>(p);
        sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : static_cast<sf_count_t>(m->bytes.size());
        // Clamping keeps at within the bytes, which read relies on: in 100 bytes, a seek to 150
        // lands on 100 and one to -10 from the end on 90.
        m->at = std::clamp<sf_count_t>(base + offset, 0, static_cast<sf_count_t>(m->bytes.size()));
        return m->at;
    };
    io.read = [](void* out, sf_count_t count, void* p) {
        auto* m = static_cast<Memory*>(p);
        // At position 90 of 100 a request for 16 bytes gives 10, and the next gives 0, which marks
        // the end.
        sf_count_t n = std::clamp<sf_count_t>(count, 0, static_cast<sf_count_t>(m->bytes.size()) - m->at);
        std::memcpy(out, m->bytes.data() + m->at, static_cast<size_t>(n));
        m->at += n;
        return n;
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* m) { return static_cast<Memory*>(m)->at; };
    return io;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, std::string_view bytes, std::string& error) {
    // The open file holds a pointer to this local, so every path closes the file before returning.
    Memory memory{bytes};
    SF_VIRTUAL_IO io = MemoryIo();
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        // With no handle to ask, a null one makes libsndfile report why the last open failed.
        error = "audio: cannot read clip '" + name + "': " + sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        error = "audio: clip '" + name + "' has " + std::to_string(info.channels) + " channels at " +
                std::to_string(info.samplerate) + " Hz; only mono or stereo can play";
        sf_close(file);
        return nullptr;
    }
    // Float files are scaled into the 16-bit range instead of wrapping at full scale.
    sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    // The header's frame count is a hint only (a garbled header may claim anything): read in
    // blocks, reserving no more than a few bytes of output per input byte.
    std::vector<int16_t> samples;
    // A header claiming a million stereo frames in 1000 bytes of input reserves only 4000 samples;
    // a longer clip still grows the vector as blocks arrive.
    samples.reserve(static_cast<size_t>(std::clamp<sf_count_t>(info.frames * info.channels, 0,
                                                               static_cast<sf_count_t>(bytes.size()) * 4)));
    std::vector<int16_t> block(size_t(16384) * info.channels);
    for (;;) {
        // Counts frames, not samples, hence the factor of channels below. Zero can mean the end or
        // a failure, which sf_error tells apart after the loop.
        sf_count_t got = sf_readf_short(file, block.data(), 16384);
        if (got <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + got * info.channels);
    }
    const int err = sf_error(file);
    // Copied into a string before sf_close, as the handle cannot be asked afterwards.
    std::string why = err ? sf_strerror(file) : "";
    sf_close(file);
    if (err) {
        error = "audio: cannot decode clip '" + name + "': " + why;
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, std::move(samples), info.channels, info.samplerate);
}

}  // namespace eng
