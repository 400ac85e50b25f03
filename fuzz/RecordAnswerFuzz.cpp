// Record-server answers: the input is a fetch answer's bytes, exactly as long as given (nothing
// past them may be read), checked and parsed into the six slots, whose contents must then be
// what the title screen can draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "net/RecordAnswer.h"

namespace {

bool isDrawable(const RankSlot& slot) {
    if (slot.order == 0) return slot.score == 0 && slot.name.empty();
    if (slot.order < 1 || slot.order > RecordAnswer::kMaxOrder || slot.score < 0) return false;
    // A clean name comes out of cleaning unchanged.
    return RecordAnswer::CleanName(slot.name) == slot.name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RecordAnswer::Reading reading = RecordAnswer::Read(reinterpret_cast<const char*>(data), size);
    for (const RankSlot& slot : reading.slots) {
        if (!isDrawable(slot)) abort();
    }
    if (!reading.taken) {
        for (const RankSlot& slot : reading.slots) {
            if (slot.order != 0) abort();
        }
    }
    std::string name = RecordAnswer::CleanName(fuzzsupport::text(data, size));
    if (RecordAnswer::CleanName(name) != name) abort();
    return 0;
}
