/*
 * Answers questions about a weapon id from constant tables and plain comparisons. Nothing here
 * keeps state, so the functions can be called in any order. An id that a function does not know
 * gets a fallback instead of an error: no flash, the short knife's poses or the rifle poses.
 */
#include "play/WeaponFigures.h"

#include "app/GameApp.h"
#include "app/GameTables.h"

namespace weapon {

namespace {

// Flash numbers start at 0, which kCarbine uses, so "none" has to be negative.
constexpr int kNoFlash = -1;
// By weapon id; knives and the flamethrower have no flash.
constexpr int kFlashKind[kWeaponIds] = {kNoFlash, kNoFlash, kNoFlash, 6,        5, 4,
                                        kNoFlash, 0,        2,        1,        3, 7,
                                        kNoFlash, kNoFlash, kNoFlash, kNoFlash, 8, 8};

// The swing pose, index 4, is animation 12 here, 26 for the long knife and 33 for the heavy one.
constexpr std::array<int, kKnifePoseCount> kShortKnifePoses = {8, 9, 10, 11, 12, 14, 16};
constexpr std::array<int, kKnifePoseCount> kLongKnifePoses = {22, 23, 24, 25, 26, 27, 28};
constexpr std::array<int, kKnifePoseCount> kHeavyKnifePoses = {29, 30, 31, 32, 33, 34, 35};

constexpr std::array<int, kGunPoseCount> kBotGunPoses = {12, 6};
constexpr std::array<int, kGunPoseCount> kLightGunPoses = {18, 20};
constexpr std::array<int, kGunPoseCount> kRifleGunPoses = {17, 6};
constexpr std::array<int, kGunPoseCount> kHeavyGunPoses = {19, 21};

}  // namespace

bool IsWeapon(int id) {
    return id >= 0 && id < kWeaponIds;
}

int FlashKind(int gun) {
    // The range test comes first, so a negative or too large id never indexes the table.
    return IsWeapon(gun) ? kFlashKind[gun] : kNoFlash;
}

bool Pierces(int gun) {
    return gun == kShotgun || gun == kSpreadGun || gun == kPiercingGun || gun == kFlamethrower;
}

bool NoShells(int gun) {
    return gun == kSpreadGun || gun == kFlamethrower || gun == kTripleGun || gun == kHeavyGun;
}

const char* KnifeSound(int knife) {
    switch (knife) {
        case kKnifeShort:
            return "MS/Sound/EfCut.mp3";
        case kKnifeLong:
            return "MS4/5Cut.mp3";
        case kKnifeHeavy:
            return "MS4/8Cut.mp3";
        default:
            return "";
    }
}

// The reference is to a constant that lives as long as the program, so callers may keep it.
const std::array<int, kKnifePoseCount>& KnifePoses(int knife) {
    if (knife == kKnifeLong) return kLongKnifePoses;
    if (knife == kKnifeHeavy) return kHeavyKnifePoses;
    return kShortKnifePoses;
}

std::array<int, kGunPoseCount> GunPoses(int heroType, int gun) {
    // Tested before the gun, so the bot holds every gun in the same two poses.
    if (heroType == kBotHero) return kBotGunPoses;
    switch (gun) {
        case kQuickGun:
        case kFanGun:
        case kCarbine:
        case kSpreadGun:
            return kLightGunPoses;
        case kRocketGun:
        case kPiercingGun:
        case kFlamethrower:
            return kHeavyGunPoses;
        // Takes in the shotgun, the triple gun and also kHeavyGun, whose name does not put it
        // among kHeavyGunPoses.
        default:
            return kRifleGunPoses;
    }
}

}  // namespace weapon
