// Any text as a scene and as a template: the loader reports what is wrong and never crashes, and
// whatever it builds instantiates into a world object for object.
#include <cstdint>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/PrototypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetEcho(false), true);
    (void)quiet;
    eng::LoadContext read("fuzz.json");
    std::optional<eng::Json> json =
        eng::Content::ParseJson(std::string(reinterpret_cast<const char*>(data), size), read);
    if (!json) return 0;
    for (bool isScene : {true, false}) {
        eng::LoadContext ctx("fuzz.json");
        std::shared_ptr<eng::Prototype> prototype = eng::PrototypeBuilder::Build(*json, isScene, ctx);
        if (!prototype) continue;
        // Built but never constructed: no component callback runs, the world frees it all.
        eng::World world;
        prototype->Instantiate(world, nullptr);
        if (world.ObjectCount() != prototype->objects.size()) __builtin_trap();
    }
    return 0;
}
