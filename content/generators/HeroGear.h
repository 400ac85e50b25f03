// The hero's weapon pictures: the guns the hand bone shows and the blades of the blade bone,
// by display index, drawn with the grip at the picture's pivot and the barrel or blade pointing
// right. The same names and pictures go into both heroes' weapon sheets, so whichever sheet
// was loaded last shows the same weapon.
#pragma once

#include <string>
#include <vector>

#include "content/armature/FrameSet.h"
#include "engine/base/Types.h"

namespace content {
namespace gear {

// Display order of bone "shou1": guns 3, 4, 5, 7, 8, 9, 10, 11, 12, 16, 17.
extern const std::vector<std::string> kGunFrames;
// Display order of bone "dao": blades 2, 6, 13, 14.
extern const std::vector<std::string> kBladeFrames;

// Where each gun's barrel ends, from its grip (the picture's pivot), x forward and y up.
extern const std::vector<eng::Vec2> kGunMuzzles;

// Adds the first `count` guns or blades to the set.
void addGuns(armature::FrameSet& frames, size_t count);
void addBlades(armature::FrameSet& frames, size_t count);

}  // namespace gear
}  // namespace content
