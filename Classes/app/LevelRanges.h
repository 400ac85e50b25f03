// The level numbers and what each range of them is: the tutorial, the six chapters of six levels
// (the sixth of each a boss level), the numbers up to 48 that the per-level rules treat as chapter
// levels, and the two sets of special levels. Each range and kind is a small predicate that the
// game and the host share, so that no file spells a bound of its own.
#pragma once

// Level kinds, fixed by the level number (LevelKind).
constexpr int kKindPlain = 0;
constexpr int kKindSurvival = 1;  // won when its time runs out
constexpr int kKindEscort = 2;    // won when the escort waves are over
constexpr int kKindDistance = 3;  // a board counts down the distance to the section's end
constexpr int kKindSpecial = 4;   // the first special set
constexpr int kKindBoss = 5;
constexpr int kKindTutorial = 6;
constexpr int kKindSpecial2 = 7;  // the second special set

constexpr int kTutorialLevel = -2;
constexpr int kLevelsPerChapter = 6;
constexpr int kChapterCount = 6;
// Levels 0-35: the ones the player picks from the chapters, with a slot each in the record.
constexpr int kChapterLevelCount = kChapterCount * kLevelsPerChapter;
constexpr int kLastChapterLevel = kChapterLevelCount - 1;
// Levels 0-48: the per-level rules (kind, music, map layers, finish mark) treat them all as
// chapter levels, though the chapters hold 0-35 only.
constexpr int kLastOrdinaryLevel = 48;
// Levels 49-54, a descent from a high floor, and 55-60, the second set.
constexpr int kFirstSpecialLevel = kLastOrdinaryLevel + 1;
constexpr int kLastSpecial1Level = 54;
constexpr int kFirstSpecial2Level = kLastSpecial1Level + 1;
constexpr int kLastLevel = 60;
// Per-level tables have one entry for each level 0-60.
constexpr int kLevelTableSize = kLastLevel + 1;
// Levels 0-29 open with the hero dropping in; later ones start with the hero placed.
constexpr int kLastDropInLevel = 29;
// The sixth boss's level: a boss level although 30 % 6 is 0, and its arena tops a tall map.
constexpr int kBoss6Level = 30;

// Every negative level plays as the tutorial.
constexpr bool IsTutorialLevel(int level) {
    return level < 0;
}
constexpr bool IsChapterLevel(int level) {
    return level >= 0 && level <= kLastChapterLevel;
}
constexpr bool IsOrdinaryLevel(int level) {
    return level >= 0 && level <= kLastOrdinaryLevel;
}
// Both special sets, 49-60.
constexpr bool IsSpecialLevel(int level) {
    return level >= kFirstSpecialLevel && level <= kLastLevel;
}
// The first special set, 49-54: the map is viewed from its high floor.
constexpr bool IsDescentLevel(int level) {
    return level >= kFirstSpecialLevel && level <= kLastSpecial1Level;
}
constexpr bool IsSpecial2Level(int level) {
    return level >= kFirstSpecial2Level && level <= kLastLevel;
}
constexpr bool IsDropInLevel(int level) {
    return level >= 0 && level <= kLastDropInLevel;
}
// Levels up to 29, the tutorial too, open with the start plane; later ones start at once.
constexpr bool HasPlaneIntro(int level) {
    return level <= kLastDropInLevel;
}
// The levels a player can start: the tutorial, the chapters and both special sets.
constexpr bool IsPlayableLevel(int level) {
    return level == kTutorialLevel || IsChapterLevel(level) || IsSpecialLevel(level);
}

constexpr int LevelChapter(int level) {
    return level / kLevelsPerChapter;
}
constexpr int ChapterLastLevel(int chapter) {
    return chapter * kLevelsPerChapter + kLevelsPerChapter - 1;
}

constexpr int LevelKind(int level) {
    if (level > kLastSpecial1Level) return kKindSpecial2;
    if (IsTutorialLevel(level)) return kKindTutorial;
    if (level > kLastOrdinaryLevel) return kKindSpecial;
    if (level == 7 || level == 13) return kKindSurvival;
    if (level == 2 || level == 15 || level == 19) return kKindEscort;
    if (level == 9 || level == 21) return kKindDistance;
    if (level % kLevelsPerChapter == kLevelsPerChapter - 1 || level == kBoss6Level)
        return kKindBoss;
    return kKindPlain;
}

constexpr bool IsBossLevel(int level) {
    return LevelKind(level) == kKindBoss;
}
constexpr bool IsEscortLevel(int level) {
    return LevelKind(level) == kKindEscort;
}
// Survival and distance levels count a limit down on a board, and their HUD has its own form.
constexpr bool IsLimitKind(int kind) {
    return kind == kKindSurvival || kind == kKindDistance;
}
