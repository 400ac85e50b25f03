// Every generator of the content pack, and the pack that runs them in a fixed order.
#pragma once

#include "content/ContentPack.h"

namespace content {

// The pictures and the coin sheet of the engine's demo scene, under "demo/".
void writeDemoContent(ContentWriter& writer);

// Frame sequences of the fights under "Animation/" (fire, hits, explosions, gas, rocks, drops,
// boss attacks) and the grenade, bomb and oil-can pictures beside them.
void writeAnimationFrames(ContentWriter& writer);
// Frame sequences of the skills, heals, revival, weapon upgrade and blast-wall hint.
void writeSkillFrames(ContentWriter& writer);
// Menu frame sequences under "Animation/" and the HUD portraits of the three heroes.
void writeMenuAnimations(ContentWriter& writer);

// All generators, in the order the pack is written.
ContentPack standardPack();

}  // namespace content
