// The stored profile text: reading never crashes, and a record it accepts writes a text that reads
// back without repair and writes the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/Player/PlayerDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const PlayerDataReadResult first = PlayerDataJson::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.player) return 0;
    const std::string written = PlayerDataJson::Write(*first.player);
    const PlayerDataReadResult second = PlayerDataJson::Read(written);
    if (!second.player || second.repaired || PlayerDataJson::Write(*second.player) != written) std::abort();
    return 0;
}
