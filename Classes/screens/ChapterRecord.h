// What the chapter screen reads of the progress record: whether a chapter is open, its stars
// and whether its boss is beaten. Stored values outside their range are read clamped, so a
// damaged record draws and counts no more than a chapter can hold.
#pragma once

#include <algorithm>

#include "app/GameApp.h"
#include "app/LevelRanges.h"

// Stars of a chapter's five ordinary levels.
constexpr int kMaxChapterStars = (kLevelsPerChapter - 1) * GameApp::kMaxStars;

// The level's stored stars, 0-3.
inline int LevelStars(int level) {
    return std::clamp(GameApp::s_LevelStar[level], 0, GameApp::kMaxStars);
}

// Any stored state other than locked opens the level.
inline bool LevelOpen(int level) {
    return GameApp::s_LevelOpen[level] != GameApp::kLevelLocked;
}

inline bool ChapterOpen(int chapter) {
    return LevelOpen(chapter * kLevelsPerChapter);
}

inline int ChapterStarSum(int chapter) {
    int sum = 0;
    for (int i = 0; i < kLevelsPerChapter - 1; ++i)
        sum += LevelStars(chapter * kLevelsPerChapter + i);
    return sum;
}

// The gallery's bosses: boss b is fought again in level 55 + b, once its level is won. The
// sixth boss's level is 30; the fifth has no fight of its own.
constexpr int kBossWithoutFight = 4;
constexpr int kLastBoss = 5;

inline int BossLevel(int boss) {
    return boss == kLastBoss ? kBoss6Level : boss * kLevelsPerChapter + kLevelsPerChapter - 1;
}
inline bool BossBeaten(int boss) {
    return GameApp::s_LevelOpen[BossLevel(boss)] == GameApp::kLevelCompleted;
}
inline bool BossFightOpen(int boss) {
    return boss != kBossWithoutFight && BossBeaten(boss);
}
// The level that fights the boss again.
constexpr int BossFightLevel(int boss) {
    return boss == kLastBoss ? kLastLevel : kFirstSpecial2Level + boss;
}
