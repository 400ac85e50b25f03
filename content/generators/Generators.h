// Every generator of the content pack, and the pack that runs them in a fixed order.
#pragma once

#include "content/ContentPack.h"

namespace content {

// The pictures and the coin sheet of the engine's demo scene, under "demo/".
void writeDemoContent(ContentWriter& writer);
// The level maps, their tile sheets and the background maps, under "Tile/" (content/maps).
void writeLevelMaps(ContentWriter& writer);

// The layout files a running level loads (HUD, pause, result, supply, banners, boss overlays,
// start plane, skill cut-in, and the loading screen the menus share), with their pictures under
// "layout/".
void writeOverlayLayouts(ContentWriter& writer);
void writeChapterLayout(ContentWriter& writer);  // "1.ccbi", the chapter screen

// The heroes' armatures and sheets, and the gun and blade sheets their hands show.
void writeHeroArmatures(ContentWriter& writer);
// "20.ccbi", hero selection, with portraits drawn from the heroes' armatures written before.
void writeHeroChoiceLayout(ContentWriter& writer);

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

// Frame sequences of the fights under "Animation/" (fire, hits, explosions, gas, rocks, drops,
// boss attacks) and the grenade, bomb and oil-can pictures beside them.
void writeAnimationFrames(ContentWriter& writer);
// Frame sequences of the skills, heals, revival, weapon upgrade and blast-wall hint.
void writeSkillFrames(ContentWriter& writer);
// Menu frame sequences under "Animation/" and the HUD portraits of the three heroes.
void writeMenuAnimations(ContentWriter& writer);

// The level pictures under "Tile/": skies, map objects, badges, task texts and talk pages.
void writeTilePictures(ContentWriter& writer);

// The HUD of play under "tu4/", the start plane of "tu8/" and the wave numbers of "tu10/".
void writeHudPictures(ContentWriter& writer);

// Drops, ammunition, bullets, the shop's weapon pictures and names, and the prize pictures.
void writeItemPictures(ContentWriter& writer);

// The tutorial and shop guide pictures under "guide/" and the key prompts of "KeyPrompt/".
void writeGuidePictures(ContentWriter& writer);
// Loose pictures of play: the pack root's, "Monster/" bars and gore, "Role/" and "sell/".
void writePlayPictures(ContentWriter& writer);

// The front-end screens: "tu/", "tuUI/", "LevelName/", "tu2/", "tu14/", "tu16/", "tu18/".
void writeMenuPictures(ContentWriter& writer);
// "11.ccbi", the title screen, and "21.ccbi", its help pages.
void writeTitleLayout(ContentWriter& writer);
// "17.ccbi", the comic, and "16.ccbi", the first-login splash.
void writeStartupLayouts(ContentWriter& writer);
// "22.ccbi", the daily login wheel.
void writeWheelLayout(ContentWriter& writer);
// "2.ccbi", the level menu of a chapter, with its pictures under "layout/2/".
void writeLevelMenuLayout(ContentWriter& writer);
// The shop's pictures under "tu3/".
void writeShopPictures(ContentWriter& writer);
// "5.ccbi", the shop of the menu scene, with its pictures under "layout/5/".
void writeShopLayout(ContentWriter& writer);
// The level result of "tu5/" and the title screen, achievements and leaderboard of "tu7/".
void writeResultPictures(ContentWriter& writer);

// The particle effects (emitter property lists) and the particle pictures beside them.
void writeParticles(ContentWriter& writer);
// The 96 music loops and sound effects under the game's ".mp3" names.
void writeSounds(ContentWriter& writer);
// "tips.xml", the loading tips keyed "0" to "17".
void writeTips(ContentWriter& writer);

// All generators, in the order the pack is written.
ContentPack standardPack();

}  // namespace content
