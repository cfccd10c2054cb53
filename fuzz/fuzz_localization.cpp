// The localization table documents: parsing never crashes, and every entry it reads holds texts
// under the three language names only.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/Manager/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const LocalizationTable table =
        LocalizationManager::ParseXmlToDict(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const auto& [key, texts] : table)
        for (const auto& [language, text] : texts)
            if (language != "English" && language != "Russian" && language != "Turkey") std::abort();
    return 0;
}
