// Figures of the hero's weapons beyond the weapon table: which guns pierce or throw no casings,
// the muzzle-flash animation of each gun, the knives' swing sounds and the hero animations that
// each knife and gun poses with.
#pragma once

#include <array>

namespace weapon {

constexpr int kKnifePoseCount = 7;
constexpr int kKnifeSwingPose = 4;  // the fifth knife pose is the swing
constexpr int kGunPoseCount = 2;

// Weapon ids with a behaviour of their own.
constexpr int kKnifeShort = 2;
constexpr int kQuickGun = 4;
constexpr int kFanGun = 5;  // three bullets fanned out
constexpr int kKnifeLong = 6;
constexpr int kCarbine = 7;
constexpr int kShotgun = 8;     // an invisible, piercing blast of short range
constexpr int kRocketGun = 9;   // rockets burst into homing rockets
constexpr int kSpreadGun = 10;  // bullets spread and spin
constexpr int kPiercingGun = 11;
constexpr int kFlamethrower = 12;  // a standing flame instead of bullets
constexpr int kKnifeHeavy = 13;
constexpr int kKnifeLight = 14;
constexpr int kKnifeBot = 15;   // the bot's blade, whose level picks its swing
constexpr int kTripleGun = 16;  // three parallel bullets for three cartridges
constexpr int kHeavyGun = 17;

// True for an id of the weapon table.
bool IsWeapon(int id);
// The muzzle-flash animation of a gun; -1 for none.
int FlashKind(int gun);
bool Pierces(int gun);
bool NoShells(int gun);
// The swing sound of a knife; empty for a silent one.
const char* KnifeSound(int knife);
// Knife poses 1-7 as hero animation numbers.
const std::array<int, kKnifePoseCount>& KnifePoses(int knife);
// The gun-holding animations of a hero type with a gun.
std::array<int, kGunPoseCount> GunPoses(int heroType, int gun);

}  // namespace weapon
