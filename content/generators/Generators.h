// Every generator of the content pack, and the pack that runs them in a fixed order.
#pragma once

#include "content/ContentPack.h"

namespace content {

// The pictures and the coin sheet of the engine's demo scene, under "demo/".
void writeDemoContent(ContentWriter& writer);
// The level maps, their tile sheets and the background maps, under "Tile/" (content/maps).
void writeLevelMaps(ContentWriter& writer);

// The layout files a running level loads (HUD, pause, result, supply, banners, boss overlays,
// start plane, skill cut-in), with their pictures under "layout/".
void writeOverlayLayouts(ContentWriter& writer);

// The heroes' armatures and sheets, and the gun and blade sheets their hands show.
void writeHeroArmatures(ContentWriter& writer);

// The muzzle-flash armature with one flash per gun kind.
void writeMuzzleFlash(ContentWriter& writer);

// The ordinary monster kinds' armatures and sheets under "Monster/".
void writeMonsterArmatures(ContentWriter& writer);

// The walking bosses (1, 3, 4 and 6) with their extra sheets.
void writeBossArmatures(ContentWriter& writer);
// Boss 2's body and heads, boss 5's fortress and its gunship.
void writeBossMachines(ContentWriter& writer);

// The escorted woman, the man-eating flower and the leaping fish.
void writeFigureArmatures(ContentWriter& writer);

// All generators, in the order the pack is written.
ContentPack standardPack();

}  // namespace content
