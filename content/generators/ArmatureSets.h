// Writing an armature file set: the description and its sheet (picture and frame list).
#pragma once

#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/FrameSet.h"

namespace content {

// Writes `jsonPath` with the armatures and the sheet `sheetBase` + ".png"/".plist".
inline void writeArmatureSet(ContentWriter& writer, const std::string& sheetBase,
                             const armature::FrameSet& frames, const std::string& jsonPath,
                             const std::vector<const armature::ArmatureBuilder*>& armatures) {
    armature::writeArmatureFile(writer, jsonPath, armatures);
    frames.write(writer, sheetBase);
}

}  // namespace content
