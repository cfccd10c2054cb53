// The key-value store's file text: never crashes, and what the reader accepts writes back to the
// same values, with the written text a fixed point of writing and reading.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/storage/StoreJson.h"

namespace {

bool SameFloats(const eng::StoreValues& a, const eng::StoreValues& b) {
    if (a.floats.size() != b.floats.size()) return false;
    for (auto i = a.floats.begin(), j = b.floats.begin(); i != a.floats.end(); ++i, ++j)
        if (i->first != j->first || std::memcmp(&i->second, &j->second, sizeof(float)) != 0) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::StoreValues read;
    if (!eng::StoreJson::Read(text, read).empty()) return 0;
    const std::string written = eng::StoreJson::Write(read);
    eng::StoreValues again;
    if (!eng::StoreJson::Read(written, again).empty()) __builtin_trap();
    if (again.ints != read.ints || again.strings != read.strings || !SameFloats(again, read)) __builtin_trap();
    if (eng::StoreJson::Write(again) != written) __builtin_trap();
    return 0;
}
