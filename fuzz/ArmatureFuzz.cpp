// Armature files: the armature reader, then each armature read is built with a picture for every
// display it names and plays every one of its animations for a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureFileReader.h"

namespace {

constexpr int kFramesPerAnimation = 6;

void addDisplayFrames(const eng::ArmatureData& data) {
    for (const eng::BoneData& bone : data.bones) {
        for (const eng::DisplayData& display : bone.displays) {
            fuzzsupport::providePicture(display.frameName);
        }
    }
}

void playEveryAnimation(const eng::ArmatureData& data) {
    addDisplayFrames(data);
    eng::Armature* armature = eng::Armature::create(std::make_shared<eng::ArmatureData>(data));
    if (!armature) return;
    eng::ArmatureAnimation* animation = armature->getAnimation();
    for (int i = 0; i < animation->getMovementCount(); ++i) {
        animation->playByIndex(i);
        for (int frame = 0; frame < kFramesPerAnimation; ++frame) {
            armature->update(eng::kFrameInterval);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    fuzzsupport::picture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<std::vector<eng::ArmatureData>> armatures =
        eng::parseArmatureFile(fuzzsupport::text(data, size), "fuzz.json");
    if (armatures) {
        for (const eng::ArmatureData& armature : *armatures) playEveryAnimation(armature);
    }
    fuzzsupport::resetEngine();
    return 0;
}
