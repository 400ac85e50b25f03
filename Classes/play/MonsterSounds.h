// The monsters' death and hit sounds, per kind 0-17 (null: the kind makes none), and the sound
// slot each one takes. A slot plays at most one sound per frame, so a crowd killed or hit at once
// makes one voice of each family: slot 0 the first soldier, 1 the female voice, 2 the second-life
// soldier, 3 the male voices, 4 the bomber bird, 5 the dog. The bosses' death cries (slot -1)
// always play.
#pragma once

#include "app/GameTables.h"

constexpr int kSlotAlways = -1;

inline constexpr const char* kMonsterDeathSound[kMonsterKinds] = {"MS4/1Dead.mp3",
                                                                  "MS3/1_10Dead.mp3",
                                                                  "MS/Monster/female/dead.mp3",
                                                                  "MS3/4Dead.mp3",
                                                                  "MS/Monster/male/dead.mp3",
                                                                  "MS3/BOSS1dead.mp3",
                                                                  "MS/Monster/hawk/dead.mp3",
                                                                  "MS/Monster/dog/dead.mp3",
                                                                  "MS/Monster/boss1/dead.mp3",
                                                                  "MS/Monster/female/dead.mp3",
                                                                  "MS3/1_10Dead.mp3",
                                                                  "MS/Monster/male/dead.mp3",
                                                                  "MS/Monster/boss1/dead.mp3",
                                                                  nullptr,
                                                                  nullptr,
                                                                  nullptr,
                                                                  nullptr,
                                                                  nullptr};

inline constexpr const char* kMonsterHitSound[kMonsterKinds] = {"MS4/1BeAttack.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS4/3BeAttack.mp3",
                                                                "MS3/4BeAttack.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/boss1/beAttacked.mp3",
                                                                "MS/Monster/hawk/beAttacked.mp3",
                                                                "MS/Monster/dog/beAttacked.mp3",
                                                                "MS/Monster/boss1/beAttacked.mp3",
                                                                "MS/Monster/female/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3",
                                                                "MS/Monster/male/beAttacked.mp3"};

// The slot of each kind's voice, for its death and its hit sounds alike.
inline constexpr int kMonsterSoundSlot[kMonsterKinds] = {
    0, 3, 1, 2, 3, kSlotAlways, 4, 5, kSlotAlways, 1, 3, 3, kSlotAlways, 3, 3, 3, 3, 3};
