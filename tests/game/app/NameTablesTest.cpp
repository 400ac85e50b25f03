/*
 * Compares the game's name tables, entry by entry, with expected copies kept here: backgrounds per
 * level, object pictures, monster files, bone names and button pictures. The two level tables are
 * described as groups of levels that share a name, built with Span and Join, and ExpectLevelTable
 * checks both the names and that no level is left out or listed twice. The other tests walk the
 * table and the expected list with the same index, so inserting or reordering an entry in a table
 * means doing the same here.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameTables.h"
#include "play/ControlButtons.h"

namespace {

// The levels need not be neighbours: one row may hold 49, 55 and 60.
struct LevelRange {
    std::vector<int> levels;
    const char* name;
};

// Both ends are included when the step lands on them: Span(24, 42, 2) gives 24, 26 and so on up to
// 42. If first is above last the result is empty. The step must be positive, or the loop would not
// come to an end.
std::vector<int> Span(int first, int last, int step = 1) {
    std::vector<int> levels;
    for (int level = first; level <= last; level += step) levels.push_back(level);
    return levels;
}

// Duplicates are kept on purpose, so that parts which overlap are still counted twice by
// ExpectLevelTable.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> levels;
    for (const auto& part : parts) levels.insert(levels.end(), part.begin(), part.end());
    return levels;
}

// Checks every row and that the rows cover every level exactly once.
void ExpectLevelTable(const char* const (&table)[kLevelTableSize],
                      const std::vector<LevelRange>& rows) {
    // Counts how often the rows name each level. The level is used as an index into both this
    // vector and the table without a check, so rows may only hold 0 to kLevelTableSize - 1.
    std::vector<int> seen(kLevelTableSize, 0);
    for (const LevelRange& row : rows) {
        for (int level : row.levels) {
            EXPECT_STREQ(table[level], row.name) << "level " << level;
            ++seen[level];
        }
    }
    // A 0 in the printed vector marks a level no row names, a 2 one that two rows name. The rows
    // of both level tests name 0 to 60, which needs a table size of 61.
    EXPECT_EQ(seen, std::vector<int>(kLevelTableSize, 1));
}

// One picture serves each block of six levels up to 23, but 24 to 29 go back to beijing3 instead
// of a fifth picture. From 49 on the picture changes level by level.
TEST(NameTables, BackgroundPictureByLevel) {
    ExpectLevelTable(kLevelBackground, {
                                           {Span(0, 5), "Tile/beijing1.png"},
                                           {Span(6, 11), "Tile/beijing2.png"},
                                           {Span(12, 17), "Tile/beijing3.png"},
                                           {Span(18, 23), "Tile/beijing4.png"},
                                           {Span(24, 29), "Tile/beijing3.png"},
                                           {{30, 31}, "Tile/beijing1.png"},
                                           {Span(32, 41), "Tile/beijing3.png"},
                                           {{42}, "Tile/beijing1.png"},
                                           {{43}, "Tile/beijing2.png"},
                                           {Span(44, 48), "Tile/beijing3.png"},
                                           {{49, 55, 60}, "Tile/beijing1.png"},
                                           {{50, 56}, "Tile/beijing2.png"},
                                           {{51, 52, 53, 54, 57, 59}, "Tile/beijing3.png"},
                                           {{58}, "Tile/beijing4.png"},
                                       });
}

// Up to level 23 each block of six alternates between two maps, even levels first. The alternation
// goes on from 24 to 42 with the a1 and a2 maps. Map and picture are chosen independently: level
// 24 pairs a1levmg with beijing3.
TEST(NameTables, BackgroundMapByLevel) {
    ExpectLevelTable(kLevelBackMap,
                     {
                         {{0, 2, 4}, "Tile/a1levmg.tmx"},
                         {{1, 3, 5}, "Tile/a2levmg.tmx"},
                         {{6, 8, 10}, "Tile/b1levmg.tmx"},
                         {{7, 9, 11}, "Tile/b2levmg.tmx"},
                         {{12, 14, 16}, "Tile/c1levmg.tmx"},
                         {{13, 15, 17}, "Tile/c2levmg.tmx"},
                         {{18, 20, 22}, "Tile/d1levmg.tmx"},
                         {{19, 21, 23}, "Tile/d2levmg.tmx"},
                         {Join({Span(24, 42, 2), Span(45, 48)}), "Tile/a1levmg.tmx"},
                         {Join({Span(25, 41, 2), {49, 55, 59, 60}}), "Tile/a2levmg.tmx"},
                         {{43}, "Tile/b1levmg.tmx"},
                         {{44}, "Tile/c1levmg.tmx"},
                         {{50, 56}, "Tile/b2levmg.tmx"},
                         {{51, 52, 53, 54, 57}, "Tile/c2levmg.tmx"},
                         {{58}, "Tile/d2levmg.tmx"},
                     });
}

TEST(NameTables, MapObjectPictures) {
    // The position is the table index, so the empty entries must stay to keep later ones in place.
    // Should kObjectPictures grow, the added slots here would be null, which EXPECT_STREQ does not
    // accept as equal to a string, not even an empty one.
    const char* expected[kObjectPictures] = {"Tile/xiangzi.png",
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
    for (int i = 0; i < kObjectPictures; ++i) EXPECT_STREQ(kObjectPicture[i], expected[i]) << i;
    // States outright that a slot without a picture holds an empty string and not a null pointer.
    for (int empty : {6, 7, 8, 14}) EXPECT_STREQ(kObjectPicture[empty], "");
}

TEST(NameTables, MonsterFilesByKind) {
    struct Row {
        const char* sheet;
        const char* file;
        const char* armature;
    };
    // The row number is the monster kind, and it is unrelated to the number in the name: kind 2 is
    // js4dz and kind 4 is js3dz. The three names cannot be derived from one another either: kind
    // 12 has sheet jsboss3_1 but file and armature jsboss3, and kind 8 differs only in its
    // armature, jsboss2_shenti.
    const Row rows[kMonsterKinds] = {
        {"js1dz", "Monster/js1dz.json", "js1dz"},
        {"js2dz", "Monster/js2dz.json", "js2dz"},
        {"js4dz", "Monster/js4dz.json", "js4dz"},
        {"js5dz", "Monster/js5dz.json", "js5dz"},
        {"js3dz", "Monster/js3dz.json", "js3dz"},
        {"jsboss1dz", "Monster/jsboss1dz.json", "jsboss1dz"},
        {"js9dz", "Monster/js9dz.json", "js9dz"},
        {"js10dz", "Monster/js10dz.json", "js10dz"},
        {"jsboss2_main", "Monster/jsboss2_main.json", "jsboss2_shenti"},
        {"js7dz", "Monster/js7dz.json", "js7dz"},
        {"js8dz", "Monster/js8dz.json", "js8dz"},
        {"js6dz", "Monster/js6dz.json", "js6dz"},
        {"jsboss3_1", "Monster/jsboss3.json", "jsboss3"},
        {"jsboss4_1", "Monster/jsboss4.json", "jsboss4"},
        {"jsboss5_1", "Monster/jsboss5.json", "jsboss5"},
        {"js11dz", "Monster/js11dz.json", "js11dz"},
        {"jsboss5_fj", "Monster/jsboss5_fj.json", "jsboss5_feiji"},
        {"jsboss6_1", "Monster/jsboss6.json", "jsboss6"},
    };
    for (int kind = 0; kind < kMonsterKinds; ++kind) {
        EXPECT_STREQ(kMonsterSheet[kind], rows[kind].sheet) << kind;
        EXPECT_STREQ(kMonsterArmatureFile[kind], rows[kind].file) << kind;
        EXPECT_STREQ(kMonsterArmature[kind], rows[kind].armature) << kind;
    }
    // Both paths are built from the sheet name, not from the armature's file. Kind 17 shows the
    // difference: its frames are in jsboss6_1.plist while its armature file is jsboss6.json.
    EXPECT_EQ(MonsterSheetPicture(0), "Monster/js1dz.png");
    EXPECT_EQ(MonsterSheetFrames(0), "Monster/js1dz.plist");
    EXPECT_EQ(MonsterSheetPicture(8), "Monster/jsboss2_main.png");
    EXPECT_EQ(MonsterSheetFrames(17), "Monster/jsboss6_1.plist");
}

TEST(NameTables, BonesInTheirOrder) {
    // Copying into strings makes the comparison go by text and order instead of by pointer. The
    // counts 3 and 16 are fixed here, so the tables must hold at least that many names.
    const std::vector<std::string> hero(kHeroBones, kHeroBones + 3);
    EXPECT_EQ(hero, (std::vector<std::string>{"tou", "shou1", "shou2"}));
    const std::vector<std::string> flash(kFlashBones, kFlashBones + 16);
    // The match is exact, and the space in "sdhuo 1" belongs to the name.
    EXPECT_EQ(flash, (std::vector<std::string>{
                         "qhuohua11", "qhuohua110", "qhuohua130", "qhuohua131", "qhuohua13",
                         "sdhuo 1", "qhuohua14", "qhuohua1402", "qhuohua9", "qhuohua8", "qhuohua82",
                         "qhuohua148", "qhuohua1408", "qhuohua", "qhuoguang15", "qhuoguang150"}));
}

TEST(NameTables, ControlButtonPictures) {
    // The pressed picture has to be listed because its name follows no single pattern: taodown
    // becomes tao2down, skillbtn1 becomes skillbtn2, and the last two buttons use one picture for
    // both states.
    const std::pair<const char*, const char*> expected[kControlButtons] = {
        {"tu4/zuo.png", "tu4/zuo2.png"},
        {"tu4/you.png", "tu4/you2.png"},
        {"tu4/gongji.png", "tu4/gongji2.png"},
        {"tu4/tao.png", "tu4/tao2.png"},
        {"tu4/huanqiang.png", "tu4/huanqiang2.png"},
        {"tu4/skillbtn1.png", "tu4/skillbtn2.png"},
        {"tu4/taodown.png", "tu4/tao2down.png"},
        {"tu4/zhanting1.png", "tu4/zhanting1.png"},
        {"tu4/an.png", "tu4/an.png"},
    };
    for (int i = 0; i < kControlButtons; ++i) {
        EXPECT_STREQ(kControlButtonLook[i].picture, expected[i].first) << i;
        EXPECT_STREQ(kControlButtonLook[i].pressed, expected[i].second) << i;
    }
}

}  // namespace
