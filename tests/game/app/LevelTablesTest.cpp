#include <gtest/gtest.h>

#include "app/LevelTables.h"

namespace {

TEST(LevelTablesTest, KindByLevelNumber) {
    struct Case {
        int level, kind;
    };
    const Case cases[] = {
        {-2, kKindTutorial}, {0, kKindPlain},     {1, kKindPlain},     {2, kKindEscort},
        {15, kKindEscort},   {19, kKindEscort},   {7, kKindSurvival},  {13, kKindSurvival},
        {9, kKindDistance},  {21, kKindDistance}, {5, kKindBoss},      {30, kKindBoss},
        {35, kKindBoss},     {29, kKindBoss},     {24, kKindPlain},    {48, kKindPlain},
        {49, kKindSpecial},  {54, kKindSpecial},  {55, kKindSpecial2}, {60, kKindSpecial2}};
    for (const Case& c : cases) EXPECT_EQ(LevelKind(c.level), c.kind) << "level " << c.level;
}

TEST(LevelTablesTest, SectionCounts) {
    EXPECT_EQ(LevelSectionCount(-2), 1);
    EXPECT_EQ(LevelSectionCount(0), 3);
    EXPECT_EQ(LevelSectionCount(2), 1);
    EXPECT_EQ(LevelSectionCount(4), 4);
    EXPECT_EQ(LevelSectionCount(23), 4);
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
    const Case cases[] = {{-2, "MS/Music/level2/1.mp3"}, {0, "MS/Music/level1/1.mp3"},
                          {1, "MS/Music/level1/2.mp3"},  {5, "MS/Music/level1/2.mp3"},
                          {6, "MS/Music/level2/1.mp3"},  {30, "MS/Music/level1/1.mp3"},
                          {31, "MS/Music/level6/2.mp3"}, {49, "MS/Music/level1/1.mp3"},
                          {50, "MS/Music/level2/1.mp3"}, {54, "MS/Music/level6/1.mp3"},
                          {57, "MS/Music/level3/1.mp3"}, {60, "MS/Music/level1/1.mp3"}};
    for (const Case& c : cases) EXPECT_EQ(LevelMusic(c.level), c.music) << "level " << c.level;
}

TEST(LevelTablesTest, SectionMapNames) {
    EXPECT_EQ(LevelMapPath(3, 2), "Tile/3_2.tmx");
    EXPECT_EQ(LevelDecorPath(3, 2), "Tile/3_2jg.tmx");
}

}  // namespace
