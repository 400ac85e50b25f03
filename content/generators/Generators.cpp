#include "content/generators/Generators.h"

namespace content {

ContentPack standardPack() {
    ContentPack pack;
    pack.add("demo", writeDemoContent);
    pack.add("overlay layouts", writeOverlayLayouts);
    pack.add("maps", writeLevelMaps);
    pack.add("hero armatures", writeHeroArmatures);
    pack.add("muzzle flash", writeMuzzleFlash);
    pack.add("monster armatures", writeMonsterArmatures);
    pack.add("boss armatures", writeBossArmatures);
    pack.add("boss machines", writeBossMachines);
    pack.add("figure armatures", writeFigureArmatures);
    return pack;
}

}  // namespace content
