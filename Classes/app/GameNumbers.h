// The gameplay number block: one constant array of ints read by the gameplay controller, made
// of small tables, each indexed from its own start. Float entries are stored as their 32-bit
// patterns (read them with GameNumberFloat); the second-life flags are one byte per kind, four to
// an int, lowest byte first (read them with GameNumberFlag). "Kind" tables have one entry per
// monster kind (18), "weapon" tables one per weapon id (18).
#pragma once

#include <array>

constexpr int kGameNumberCount = 795;
extern const std::array<int, kGameNumberCount> kGameNumbers;

// Where each table starts: entry count, type, contents.
constexpr int kNumButtonX = 0;               // 9 floats: control buttons, centre x
constexpr int kNumButtonHalfWidth = 9;       // 9 floats: control buttons, half width
constexpr int kNumButtonY = 18;              // 9 floats: control buttons, centre y
constexpr int kNumButtonHalfHeight = 27;     // 9 floats: control buttons, half height
constexpr int kNumViewFloor = 36;            // 3: view floor of levels 49, 50, 51
constexpr int kNumKindWalkSpeed = 39;        // kind floats: walk speed, px per frame
constexpr int kNumKindRageWalkAnim = 57;     // kind: second-life walk animation (-1 none)
constexpr int kNumKindAnimLength = 75;       // kind: animation length, frames
constexpr int kNumGuideX = 93;               // 10: tutorial guide positions by guide step
constexpr int kNumTaskId = 103;              // 72: level tasks 0-23, ids, rows of 3
constexpr int kNumTaskValue = 175;           // 72: level tasks, values
constexpr int kNumTaskParam = 247;           // 72: level tasks, parameters
constexpr int kNumMonsterSets = 319;         // 3: monster-set sizes of levels 49, 50, 51
constexpr int kNumLevelSections = 322;       // 61: map sections per level 0-60
constexpr int kNumWeaponSetUp = 383;         // 68: muzzle offsets and per-slot figures (below)
constexpr int kNumMagazine = 451;            // weapon: magazine size (as the weapon table)
constexpr int kNumKindRageHitAnim = 469;     // kind: second-life hit animation (-1 none)
constexpr int kNumKindHitAnim = 487;         // kind: hit animation (-1 none)
constexpr int kNumKindHeight = 505;          // kind floats: height
constexpr int kNumSurvivalTime = 523;        // 3: survival seconds by chapter 0-2
constexpr int kNumEscortWaves = 526;         // 5: escort waves by chapter 0-4
constexpr int kNumShotSpeed = 531;           // 3 floats: shot speed by weapon slot
constexpr int kNumItemBounds = 534;          // 10: random item kind, cumulative percent bounds
constexpr int kNumKindDropValue = 544;       // 12: kinds 0-11, drop value
constexpr int kNumKindRageFallAnim = 556;    // kind: fall-down animation of a second life
constexpr int kNumKindRageDeathAnim = 574;   // kind: enraged death animation
constexpr int kNumKindKnifeDeathAnim = 592;  // kind: death animation by knife
constexpr int kNumKindGunDeathAnim = 610;    // kind: death animation by gun or blast
constexpr int kNumKindHealth = 628;          // kind: health
constexpr int kNumKindHitStun = 646;         // kind: hit stun, frames
constexpr int kNumKindHalfWidth = 664;       // kind floats: half width
constexpr int kNumKindAppearDelay = 682;     // kind: appear delay, frames
constexpr int kNumKindSecondLife = 700;      // 18 one-byte flags in 5 ints: has a second life
constexpr int kNumKindStartAnim = 705;       // kind: start animation
constexpr int kNumKindContactDamage = 723;   // kind: contact damage
constexpr int kNumKindSight = 741;           // kind floats: sight, px
constexpr int kNumKindRageAttackAnim = 759;  // kind: second-life attack animation (-1 none)
constexpr int kNumKindAttackCooldown = 777;  // kind: attack cooldown, frames

// The weapon set-up table: first the gun muzzle offsets, (x, y) pairs for hero type 0, 1, 2 in
// turn, each hero's pairs in the order of kMuzzleGuns; then the burst length of the knife slot and
// of the gun slot.
constexpr int kMuzzleGunCount = 11;
inline constexpr int kMuzzleGuns[kMuzzleGunCount] = {3, 4, 5, 7, 8, 9, 10, 11, 12, 16, 17};
constexpr int kNumMuzzle = kNumWeaponSetUp;
constexpr int kNumSlotBurst = kNumMuzzle + 3 * kMuzzleGunCount * 2;

// Index of the muzzle x of a gun for a hero type (the y follows it); -1 for a weapon without one.
int MuzzleEntry(int heroType, int gun);

float GameNumberFloat(int index);
bool GameNumberFlag(int start, int entry);

// The vertical base of the map view for a level: the table for levels 49-51, the same floor for
// 52-54 (which the table does not cover), 0 for every other level.
int LevelViewFloor(int level);
