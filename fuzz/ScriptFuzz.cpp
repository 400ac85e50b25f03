// The headless runner's script: a script that reads must list its events in frame order, none
// past its last frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "host/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<host::Script> script =
        host::Script::parse(fuzzsupport::text(data, size), "fuzz.script", error);
    if (!script) return 0;
    int previous = 0;
    for (const host::ScriptEvent& event : script->events()) {
        if (event.frame < previous || event.frame > script->lastFrame()) abort();
        previous = event.frame;
    }
    return 0;
}
