// Every generator of the content pack, and the pack that runs them in a fixed order.
#pragma once

#include "content/ContentPack.h"

namespace content {

// The pictures and the coin sheet of the engine's demo scene, under "demo/".
void writeDemoContent(ContentWriter& writer);

// The heroes' armatures and sheets, and the gun and blade sheets their hands show.
void writeHeroArmatures(ContentWriter& writer);

// The muzzle-flash armature with one flash per gun kind.
void writeMuzzleFlash(ContentWriter& writer);

// The ordinary monster kinds' armatures and sheets under "Monster/".
void writeMonsterArmatures(ContentWriter& writer);

// All generators, in the order the pack is written.
ContentPack standardPack();

}  // namespace content
