// The per-kind monster table: one entry per monster kind 0-17 in each array.
#pragma once

#include "app/GameTables.h"

// Six kinds to a row here, so kind 8 is the third figure of the second row, 10000. The tables run
// in parallel: a new kind needs its figure at the same place in each of them, because C++ fills a
// list that is too short with zeros and reports no error.
inline constexpr int kMonsterHp[kMonsterKinds] = {100,   120,   180,   200,  150, 7000,
                                                  100,   100,   10000, 250,  100, 100,
                                                  30000, 40000, 80000, 3000, 800, 60000};
// Kinds 1, 8, 12 and 14 have speed 0, so code that divides by a speed must expect it.
inline constexpr float kMonsterSpeed[kMonsterKinds] = {0.8f, 0.f, 1.5f, 1.f,  1.2f, 1.f,
                                                       2.5f, 2.f, 0.f,  1.5f, 0.5f, 0.8f,
                                                       0.f,  1.f, 0.f,  0.6f, 1.f,  2.f};
inline constexpr float kMonsterHalfWidth[kMonsterKinds] = {40, 40, 40, 40, 40, 50,  65, 60, 80,
                                                           40, 40, 40, 40, 80, 190, 40, 30, 40};
inline constexpr float kMonsterHeight[kMonsterKinds] = {80, 80, 80, 80,  80,  100, 53, 60, 100,
                                                        80, 80, 80, 120, 120, 120, 80, 60, 120};
inline constexpr float kMonsterSight[kMonsterKinds] = {200, 300, 200, 200, 200, 800, 200, 400, 800,
                                                       200, 300, 300, 800, 800, 800, 800, 800, 800};
inline constexpr int kMonsterDamage[kMonsterKinds] = {5,  8,  10, 12, 11, 20, 8,  8, 10,
                                                      15, 15, 20, 20, 10, 10, 30, 5, 10};
inline constexpr int kMonsterCooldown[kMonsterKinds] = {65, 90, 80, 80,  75,  105, 90,  130, 230,
                                                        90, 80, 70, 130, 110, 0,   108, 0,   0};
// The six boss kinds and kind 16 have 0 here; kind 15 has 10 and the others 25.
inline constexpr int kMonsterHitStun[kMonsterKinds] = {25, 25, 25, 25, 25, 0, 25, 25, 0,
                                                       25, 25, 25, 0,  0,  0, 10, 0,  0};
// Not tied to kMonsterStartAnim: kind 11 has a delay of 65 with start animation 0, while kinds 2
// and 12 have start animation 4 and no delay.
inline constexpr int kMonsterAppearDelay[kMonsterKinds] = {65, 0, 0,  65, 65, 65, 0,  0, 0,
                                                           65, 0, 65, 0,  0,  0,  65, 0, 0};
inline constexpr int kMonsterStartAnim[kMonsterKinds] = {4, 0, 4, 4, 4, 7, 0, 0, 0,
                                                         4, 0, 0, 4, 0, 0, 3, 0, 0};
inline constexpr int kMonsterAnimFrames[kMonsterKinds] = {60, 60, 60, 60, 60, 40, 60, 18, 40,
                                                          60, 60, 60, 60, 60, 60, 60, 60, 60};
// Coins of the coin bag a kill may drop; 0 where the kind drops nothing (kinds 6 and 16).
inline constexpr int kMonsterDropValue[kMonsterKinds] = {5,  5,  10, 10, 10, 5, 0, 15, 5,
                                                         15, 20, 20, 5,  5,  5, 5, 0,  5};
// True for kinds 3 and 4 alone, the two that the kEnraged indexes below belong to.
inline constexpr bool kMonsterSecondLife[kMonsterKinds] = {
    false, false, false, true,  true,  false, false, false, false,
    false, false, false, false, false, false, false, false, false};
// Animation indexes; -1: the kind has none.
inline constexpr int kMonsterHitAnim[kMonsterKinds] = {5, 5, 5, 5,  5,  6,  4, 4,  -1,
                                                       5, 3, 3, -1, -1, -1, 4, -1, -1};
// Kinds 5, 10, 11, 13, 14, 16 and 17 have the same index here and in the gun table; the others
// differ, as kind 0 does with 3 here and 2 there.
inline constexpr int kMonsterKnifeDeathAnim[kMonsterKinds] = {3, 4, 3, 3, 3,  8, 3, 3, 3,
                                                              3, 4, 4, 9, 12, 9, 6, 4, 7};
inline constexpr int kMonsterGunDeathAnim[kMonsterKinds] = {2, 3, 2, 2, 2,  8, 2, 2, 2,
                                                            2, 4, 4, 8, 12, 9, 5, 4, 7};
// Kinds 3 and 4 in their second life.
constexpr int kEnragedWalkAnim = 7;
// These stand apart from the tables, where kinds 3 and 4 have hit animation 5 and separate knife
// and gun deaths, 3 and 2; the second life has a single death index.
constexpr int kEnragedAttackAnim = 8;
constexpr int kEnragedDeathAnim = 9;
constexpr int kEnragedHitAnim = 10;

// Kinds the code treats by name.
constexpr int kCleaverThrower = 1;
constexpr int kRockAmbusher = 4;
constexpr int kBoss1 = 5;
constexpr int kBomber = 6;
constexpr int kBoss2 = 8;
constexpr int kRifleman = 10;
constexpr int kBoss3 = 12;
constexpr int kBoss4 = 13;
constexpr int kBoss5 = 14;
constexpr int kAircraft = 16;  // boss 5's aircraft, not a boss itself
constexpr int kBoss6 = 17;

// The arrays check no bounds, so test a kind with this before indexing them: 0 and 17 pass, -1 and
// 18 do not.
inline constexpr bool IsMonsterKind(int kind) {
    return kind >= 0 && kind < kMonsterKinds;
}
// Compares kind by kind because the boss numbers are not a range: 16 lies between 14 and 17 and
// gives false. It reads no table, so a kind out of range is also just false.
inline constexpr bool IsBossKind(int kind) {
    return kind == kBoss1 || kind == kBoss2 || kind == kBoss3 || kind == kBoss4 || kind == kBoss5 ||
           kind == kBoss6;
}
