/*
 * Pairs each content generator with a readable label and collects the pairs in one ContentPack,
 * which is returned by value. Nothing is drawn or written while the list is built; the functions
 * are handed over for the pack to call with a writer later. The order of the add calls is the
 * order of writing, so a generator that reads another one's output has to be added after it.
 */
#include "content/generators/Generators.h"

namespace content {

ContentPack standardPack() {
    ContentPack pack;
    pack.add("demo", writeDemoContent);
    pack.add("animation frames", writeAnimationFrames);
    pack.add("skill frames", writeSkillFrames);
    pack.add("menu animations", writeMenuAnimations);
    pack.add("tile pictures", writeTilePictures);
    pack.add("hud pictures", writeHudPictures);
    pack.add("item pictures", writeItemPictures);
    pack.add("guide pictures", writeGuidePictures);
    pack.add("play pictures", writePlayPictures);
    pack.add("menu pictures", writeMenuPictures);
    pack.add("shop pictures", writeShopPictures);
    pack.add("shop layout", writeShopLayout);
    pack.add("result pictures", writeResultPictures);
    pack.add("particles", writeParticles);
    pack.add("sounds", writeSounds);
    pack.add("tips", writeTips);
    pack.add("overlay layouts", writeOverlayLayouts);
    pack.add("title layout", writeTitleLayout);
    pack.add("wheel layout", writeWheelLayout);
    pack.add("startup layouts", writeStartupLayouts);
    pack.add("chapter layout", writeChapterLayout);
    pack.add("level menu layout", writeLevelMenuLayout);
    pack.add("maps", writeLevelMaps);
    pack.add("hero armatures", writeHeroArmatures);
    // Stays below the hero armatures, since its portraits are taken from what that step has
    // written.
    pack.add("hero choice layout", writeHeroChoiceLayout);
    pack.add("muzzle flash", writeMuzzleFlash);
    pack.add("monster armatures", writeMonsterArmatures);
    pack.add("boss armatures", writeBossArmatures);
    pack.add("boss machines", writeBossMachines);
    pack.add("figure armatures", writeFigureArmatures);
    return pack;
}

}  // namespace content
