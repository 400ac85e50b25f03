// Property lists: the plist reader, then what the game makes of one: sprite-sheet frames,
// particle emitter values (with the embedded picture, and a few frames of the effect) and the
// loading tips.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/formats/PlistReader.h"
#include "engine/formats/SpriteSheet.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr int kTips = 18;
constexpr int kParticleFrames = 5;

void readTips(const eng::ValueMap& values) {
    for (int i = 0; i < kTips; ++i) {
        auto it = values.find(std::to_string(i));
        if (it != values.end()) it->second.asString();
    }
}

void playParticles(const eng::ValueMap& values) {
    eng::ParticleSystem* particles =
        eng::ParticleSystem::createWithDictionary(values, "", "fuzz.plist");
    if (!particles) return;
    for (int i = 0; i < kParticleFrames; ++i) particles->update(eng::kFrameInterval);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ValueMap values = eng::readPlistText(fuzzsupport::text(data, size), "fuzz.plist");
    eng::parseSpriteSheet(values, "fuzz.plist");
    playParticles(values);
    readTips(values);
    fuzzsupport::resetEngine();
    return 0;
}
