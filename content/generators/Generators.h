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

// All generators, in the order the pack is written.
ContentPack standardPack();

}  // namespace content
