/*
 * Checks the lookups that sort level numbers into kinds, ranges and chapters, and those that give
 * a level's section count, music and map paths. The expected answers are written out as literals,
 * mostly at the numbers where an answer changes, so moving a range by one level makes a row fail.
 * The tests share no state and need no set-up, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "app/LevelRanges.h"
#include "app/LevelTables.h"

namespace {

TEST(LevelTablesTest, KindByLevelNumber) {
    struct Case {
        int level, kind;
    };
    // Kinds do not follow one numeric rule: 29, 30 and 35 are bosses while 24 is plain, and 2, 15
    // and 19 are escorts in three different chapters.
    const Case cases[] = {
        {-2, kKindTutorial}, {0, kKindPlain},     {1, kKindPlain},     {2, kKindEscort},
        {15, kKindEscort},   {19, kKindEscort},   {7, kKindSurvival},  {13, kKindSurvival},
        {9, kKindDistance},  {21, kKindDistance}, {5, kKindBoss},      {30, kKindBoss},
        {35, kKindBoss},     {29, kKindBoss},     {24, kKindPlain},    {48, kKindPlain},
        {49, kKindSpecial},  {54, kKindSpecial},  {55, kKindSpecial2}, {60, kKindSpecial2}};
    for (const Case& c : cases) EXPECT_EQ(LevelKind(c.level), c.kind) << "level " << c.level;
}

// What each level number is, written out level by level from the rules: chapters 0-35, the
// per-level rules' range 0-48, descent 49-54, second set 55-60, drop-in 0-29.
TEST(LevelTablesTest, RangesByLevelNumber) {
    struct Case {
        int level;
        bool tutorial, chapter, ordinary, special, descent, special2, dropIn, playable;
    };
    // Rows come in pairs around each edge: 29/30, 35/36, 48/49, 54/55 and 60/61. Two results are
    // easy to get wrong: -1 is a tutorial level yet not playable, and 36 to 48 are ordinary levels
    // yet neither chapter levels nor playable.
    const Case cases[] = {
        {-2, true, false, false, false, false, false, false, true},
        {-1, true, false, false, false, false, false, false, false},
        {0, false, true, true, false, false, false, true, true},
        {29, false, true, true, false, false, false, true, true},
        {30, false, true, true, false, false, false, false, true},
        {35, false, true, true, false, false, false, false, true},
        {36, false, false, true, false, false, false, false, false},
        {48, false, false, true, false, false, false, false, false},
        {49, false, false, false, true, true, false, false, true},
        {54, false, false, false, true, true, false, false, true},
        {55, false, false, false, true, false, true, false, true},
        {60, false, false, false, true, false, true, false, true},
        {61, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The checks below do not print the level themselves, so the trace is what ties a failure
        // to its row.
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(IsTutorialLevel(c.level), c.tutorial);
        EXPECT_EQ(IsChapterLevel(c.level), c.chapter);
        EXPECT_EQ(IsOrdinaryLevel(c.level), c.ordinary);
        EXPECT_EQ(IsSpecialLevel(c.level), c.special);
        EXPECT_EQ(IsDescentLevel(c.level), c.descent);
        EXPECT_EQ(IsSpecial2Level(c.level), c.special2);
        EXPECT_EQ(IsDropInLevel(c.level), c.dropIn);
        EXPECT_EQ(IsPlayableLevel(c.level), c.playable);
    }
}

TEST(LevelTablesTest, ChaptersAndTheirBossLevels) {
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const int last = ChapterLastLevel(chapter);
        // Six levels to a chapter, counted from 0: chapter 0 ends at level 5, chapter 4 at 29.
        EXPECT_EQ(last, 6 * chapter + 5);
        EXPECT_EQ(LevelChapter(last), chapter);
        EXPECT_TRUE(IsBossLevel(last));
    }
    // Level 30 is a boss although its chapter, 5, ends at 35, so a boss test cannot merely ask for
    // a chapter's last level.
    EXPECT_TRUE(IsBossLevel(30));
    EXPECT_FALSE(IsBossLevel(24));
    for (int level : {2, 15, 19}) EXPECT_TRUE(IsEscortLevel(level)) << level;
    EXPECT_FALSE(IsEscortLevel(55));
}

TEST(LevelTablesTest, EscortSpawnIds) {
    EXPECT_EQ(EscortKind(101), 0);
    // This is not a plain offset from 101, which would give 116 for 217. An id that is no escort
    // gives -1, because 0 is a valid kind.
    EXPECT_EQ(EscortKind(217), 16);
    EXPECT_EQ(EscortKind(100), -1);
}

TEST(LevelTablesTest, SectionCounts) {
    EXPECT_EQ(LevelSectionCount(-2), 1);
    EXPECT_EQ(LevelSectionCount(0), 3);
    EXPECT_EQ(LevelSectionCount(2), 1);
    EXPECT_EQ(LevelSectionCount(4), 4);
    EXPECT_EQ(LevelSectionCount(23), 4);
    // These six levels have no sections at all, though their neighbours 23 and 30 have four and
    // one, so callers must cope with a count of 0.
    for (int level = 24; level <= 29; ++level) EXPECT_EQ(LevelSectionCount(level), 0);
    EXPECT_EQ(LevelSectionCount(30), 1);
    EXPECT_EQ(LevelSectionCount(31), 0);
    EXPECT_EQ(LevelSectionCount(48), 0);
    EXPECT_EQ(LevelSectionCount(49), 1);
    EXPECT_EQ(LevelSectionCount(60), 1);
}

TEST(LevelTablesTest, MusicByLevel) {
    struct Case {
        int level;
        const char* music;
    };
    // Level 5 keeps the track of level 1 and the change comes at 6; 30 and 31 differ although they
    // are neighbours.
    const Case cases[] = {{-2, "MS/Music/level2/1.mp3"}, {0, "MS/Music/level1/1.mp3"},
                          {1, "MS/Music/level1/2.mp3"},  {5, "MS/Music/level1/2.mp3"},
                          {6, "MS/Music/level2/1.mp3"},  {30, "MS/Music/level1/1.mp3"},
                          {31, "MS/Music/level6/2.mp3"}, {49, "MS/Music/level1/1.mp3"},
                          {50, "MS/Music/level2/1.mp3"}, {54, "MS/Music/level6/1.mp3"},
                          {57, "MS/Music/level3/1.mp3"}, {60, "MS/Music/level1/1.mp3"}};
    for (const Case& c : cases) EXPECT_EQ(LevelMusic(c.level), c.music) << "level " << c.level;
}

TEST(LevelTablesTest, SectionMapNames) {
    // Two different numbers are used so that swapped arguments would give 2_3 and fail.
    EXPECT_EQ(LevelMapPath(3, 2), "Tile/3_2.tmx");
    EXPECT_EQ(LevelDecorPath(3, 2), "Tile/3_2jg.tmx");
}

}  // namespace
