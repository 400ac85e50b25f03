// The game's fixed name tables (bones, pictures, maps, monster files) and the weapon table.
// Constant for the whole run; each table is indexed only within its entry count.
#pragma once

#include <iterator>
#include <string>

#include "app/LevelRanges.h"

constexpr int kMonsterKinds = 18;
constexpr int kWeaponIds = 18;
constexpr int kObjectPictures = 19;

// Head and arm bones of the hero's armature, turned to the aiming angle.
inline constexpr const char* kHeroBones[3] = {"tou", "shou1", "shou2"};

// Bones of the muzzle-flash armature, turned to the aiming angle with the hero's bones.
inline constexpr const char* kFlashBones[16] = {
    "qhuohua11",   "qhuohua110",  "qhuohua130",  "qhuohua131",  "qhuohua13", "sdhuo 1",
    "qhuohua14",   "qhuohua1402", "qhuohua9",    "qhuohua8",    "qhuohua82", "qhuohua148",
    "qhuohua1408", "qhuohua",     "qhuoguang15", "qhuoguang150"};

// Sky picture drawn behind each level.
inline constexpr const char* kLevelBackground[kLevelTableSize] = {
    // 0-5, 6-11, 12-17, 18-23: one sky per chapter
    "Tile/beijing1.png", "Tile/beijing1.png", "Tile/beijing1.png", "Tile/beijing1.png",
    "Tile/beijing1.png", "Tile/beijing1.png", "Tile/beijing2.png", "Tile/beijing2.png",
    "Tile/beijing2.png", "Tile/beijing2.png", "Tile/beijing2.png", "Tile/beijing2.png",
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png",
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing4.png", "Tile/beijing4.png",
    "Tile/beijing4.png", "Tile/beijing4.png", "Tile/beijing4.png", "Tile/beijing4.png",
    // 24-29
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png",
    "Tile/beijing3.png", "Tile/beijing3.png",
    // 30-31, 32-41
    "Tile/beijing1.png", "Tile/beijing1.png", "Tile/beijing3.png", "Tile/beijing3.png",
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png",
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png",
    // 42, 43, 44-48
    "Tile/beijing1.png", "Tile/beijing2.png", "Tile/beijing3.png", "Tile/beijing3.png",
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing3.png",
    // 49-54 and 55-60
    "Tile/beijing1.png", "Tile/beijing2.png", "Tile/beijing3.png", "Tile/beijing3.png",
    "Tile/beijing3.png", "Tile/beijing3.png", "Tile/beijing1.png", "Tile/beijing2.png",
    "Tile/beijing3.png", "Tile/beijing4.png", "Tile/beijing3.png", "Tile/beijing1.png"};

// Background tile map of each level; chapter levels alternate between two maps per chapter.
inline constexpr const char* kLevelBackMap[kLevelTableSize] = {
    // 0-23
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/a1levmg.tmx", "Tile/a2levmg.tmx",
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/b1levmg.tmx", "Tile/b2levmg.tmx",
    "Tile/b1levmg.tmx", "Tile/b2levmg.tmx", "Tile/b1levmg.tmx", "Tile/b2levmg.tmx",
    "Tile/c1levmg.tmx", "Tile/c2levmg.tmx", "Tile/c1levmg.tmx", "Tile/c2levmg.tmx",
    "Tile/c1levmg.tmx", "Tile/c2levmg.tmx", "Tile/d1levmg.tmx", "Tile/d2levmg.tmx",
    "Tile/d1levmg.tmx", "Tile/d2levmg.tmx", "Tile/d1levmg.tmx", "Tile/d2levmg.tmx",
    // 24-42
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/a1levmg.tmx", "Tile/a2levmg.tmx",
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/a1levmg.tmx", "Tile/a2levmg.tmx",
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/a1levmg.tmx", "Tile/a2levmg.tmx",
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/a1levmg.tmx", "Tile/a2levmg.tmx",
    "Tile/a1levmg.tmx", "Tile/a2levmg.tmx", "Tile/a1levmg.tmx",
    // 43, 44, 45-48
    "Tile/b1levmg.tmx", "Tile/c1levmg.tmx", "Tile/a1levmg.tmx", "Tile/a1levmg.tmx",
    "Tile/a1levmg.tmx", "Tile/a1levmg.tmx",
    // 49-54 and 55-60
    "Tile/a2levmg.tmx", "Tile/b2levmg.tmx", "Tile/c2levmg.tmx", "Tile/c2levmg.tmx",
    "Tile/c2levmg.tmx", "Tile/c2levmg.tmx", "Tile/a2levmg.tmx", "Tile/b2levmg.tmx",
    "Tile/c2levmg.tmx", "Tile/d2levmg.tmx", "Tile/a2levmg.tmx", "Tile/a2levmg.tmx"};

// Map-object pictures; an empty name means the object takes no picture from here.
inline constexpr const char* kObjectPicture[kObjectPictures] = {"Tile/xiangzi.png",
                                                                "Tile/xiangzi.png",
                                                                "Tile/a1.png",
                                                                "Tile/a2.png",
                                                                "Tile/b1.png",
                                                                "Tile/b2.png",
                                                                "",
                                                                "",
                                                                "",
                                                                "Tile/a8.png",
                                                                "Tile/a5.png",
                                                                "Tile/a6.png",
                                                                "Tile/a5.png",
                                                                "Tile/a6.png",
                                                                "",
                                                                "Tile/a7.png",
                                                                "Tile/b7.png",
                                                                "Tile/b1.png",
                                                                "Tile/b2.png"};

// Per monster kind: the sprite-sheet name (picture and frame list "Monster/<name>.png" and
// ".plist"), the armature data file and the armature name the monster is created by.
inline constexpr const char* kMonsterSheet[kMonsterKinds] = {
    "js1dz",     "js2dz",     "js4dz",        "js5dz",  "js3dz",      "jsboss1dz",
    "js9dz",     "js10dz",    "jsboss2_main", "js7dz",  "js8dz",      "js6dz",
    "jsboss3_1", "jsboss4_1", "jsboss5_1",    "js11dz", "jsboss5_fj", "jsboss6_1"};
inline constexpr const char* kMonsterArmatureFile[kMonsterKinds] = {
    "Monster/js1dz.json",   "Monster/js2dz.json",      "Monster/js4dz.json",
    "Monster/js5dz.json",   "Monster/js3dz.json",      "Monster/jsboss1dz.json",
    "Monster/js9dz.json",   "Monster/js10dz.json",     "Monster/jsboss2_main.json",
    "Monster/js7dz.json",   "Monster/js8dz.json",      "Monster/js6dz.json",
    "Monster/jsboss3.json", "Monster/jsboss4.json",    "Monster/jsboss5.json",
    "Monster/js11dz.json",  "Monster/jsboss5_fj.json", "Monster/jsboss6.json"};
inline constexpr const char* kMonsterArmature[kMonsterKinds] = {
    "js1dz",   "js2dz",   "js4dz",          "js5dz",  "js3dz",         "jsboss1dz",
    "js9dz",   "js10dz",  "jsboss2_shenti", "js7dz",  "js8dz",         "js6dz",
    "jsboss3", "jsboss4", "jsboss5",        "js11dz", "jsboss5_feiji", "jsboss6"};

// The sprite-sheet picture and frame list of a monster kind ("Monster/js1dz.png", ".plist").
std::string MonsterSheetPicture(int kind);
std::string MonsterSheetFrames(int kind);

// Weapon table, by weapon id. Fire interval = base - step x level; damage = base + step x level.
inline constexpr int kWeaponIntervalBase[kWeaponIds] = {0,  0,  35, 12, 4,  20, 35, 8,  25,
                                                        15, 10, 5,  4,  35, 35, 35, 20, 16};
inline constexpr int kWeaponIntervalStep[kWeaponIds] = {};
inline constexpr int kWeaponDamageBase[kWeaponIds] = {8,  300, 50, 30, 15,  40, 150, 30,  90,
                                                      60, 40,  25, 25, 300, 60, 100, 150, 100};
inline constexpr int kWeaponDamageStep[kWeaponIds] = {0,  0,  10, 10, 10,  10, 50, 10, 20,
                                                      20, 10, 10, 10, 100, 20, 20, 30, 20};
// The slot of `s_WeaponUse` each weapon id is carried in: ids 0 and 1 only in the third.
enum class WeaponSlotKind : unsigned char { kThird, kKnife, kGun };
inline constexpr WeaponSlotKind kWeaponSlotKind[] = {
    WeaponSlotKind::kThird, WeaponSlotKind::kThird, WeaponSlotKind::kKnife, WeaponSlotKind::kGun,
    WeaponSlotKind::kGun,   WeaponSlotKind::kGun,   WeaponSlotKind::kKnife, WeaponSlotKind::kGun,
    WeaponSlotKind::kGun,   WeaponSlotKind::kGun,   WeaponSlotKind::kGun,   WeaponSlotKind::kGun,
    WeaponSlotKind::kGun,   WeaponSlotKind::kKnife, WeaponSlotKind::kKnife, WeaponSlotKind::kKnife,
    WeaponSlotKind::kGun,   WeaponSlotKind::kGun};
static_assert(std::size(kWeaponSlotKind) == kWeaponIds, "one slot kind for each weapon id");
constexpr bool IsWeaponOfKind(int id, WeaponSlotKind kind) {
    return id >= 0 && id < kWeaponIds && kWeaponSlotKind[id] == kind;
}
// Rounds in one ammunition pack of each gun.
inline constexpr int kWeaponMagazine[kWeaponIds] = {0,  0,  12,  7,   30,  40, 30, 30, 50,
                                                    15, 35, 100, 100, 100, 0,  0,  45, 35};
// Display on the hero's armature for ids 2-17 (20 and above: a blade display).
constexpr int kFirstDisplayedWeapon = 2;
inline constexpr signed char kWeaponDisplay[16] = {20, 0, 1, 2,  21, 3,  4, 5,
                                                   6,  7, 8, 22, 23, 30, 9, 10};
