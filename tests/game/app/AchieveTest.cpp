/*
 * Checks the rules by which achievements gain progress and what they pay. Achievements are
 * numbered from 0 and fall into groups of neighbouring numbers. Some groups are counted by events,
 * which AchieveAdd::Add stores in s_AchieveNum; others are worked out from the record, such as
 * coins, stars and opened levels, whenever GetNumNow is called. All of this is static state in
 * GameApp, so the tests rely on starting from a cleared record.
 */
#include <gtest/gtest.h>

#include "RecordFixture.h"
#include "app/AchieveAdd.h"
#include "app/GameApp.h"

namespace {

using G = GameApp;
using Achievements = RecordTest;

// Position i in both lists belongs to achievement first + i, so the lists of a row must be equally
// long. In the row starting at 8, achievement 10 needs 200 and pays 15 medals.
struct GroupRow {
    int first;
    std::vector<int> needs;
    std::vector<int> medals;
};
// Each row starts where the one before it ends, and the last covers 55 to 58, which makes 59
// achievements. A new group has to keep the numbers unbroken.
const GroupRow kGroupRows[] = {
    {0, {10, 100, 1000, 10000}, {5, 10, 15, 20}},
    {4, {50, 500, 5000, 50000}, {5, 10, 15, 20}},
    {8, {10, 50, 200, 500}, {5, 10, 15, 20}},
    {12, {5000, 20000, 50000, 200000}, {5, 10, 15, 30}},
    {16, {1, 5, 10, 15, 25}, {5, 10, 15, 20, 50}},
    {21, {1, 5, 10, 15, 25}, {5, 10, 15, 20, 50}},
    {26, {10, 20}, {20, 40}},
    {28, {10, 20}, {30, 60}},
    {30, {10, 20, 40, 75}, {5, 10, 20, 30}},
    {34, {1, 1, 1, 1, 1, 1}, {5, 10, 15, 20, 25, 30}},
    {40, {1, 10, 50, 200}, {5, 10, 20, 30}},
    {44, {1, 10, 50, 200}, {10, 15, 25, 40}},
    {48, {1, 10, 50, 200}, {15, 25, 40, 60}},
    {52, {1, 5, 10}, {5, 10, 20}},
    {55, {3, 10, 20, 50}, {5, 10, 15, 20}},
};

// Copies all 63 slots, four more than there are achievements, so that a write past the last
// achievement shows up too.
std::vector<int> Counters() {
    return std::vector<int>(G::s_AchieveNum, G::s_AchieveNum + 63);
}

TEST_F(Achievements, NeedsAndMedalsFollowTheGroupTable) {
    int covered = 0;
    for (const GroupRow& row : kGroupRows) {
        for (size_t i = 0; i < row.needs.size(); ++i) {
            const int index = row.first + static_cast<int>(i);
            EXPECT_EQ(AchieveAdd::GetNumNeed(index), row.needs[i]) << index;
            EXPECT_EQ(AchieveAdd::GetMedal(index), row.medals[i]) << index;
            ++covered;
        }
    }
    EXPECT_EQ(covered, AchieveAdd::kCount);
    for (int outside : {-1, 59, 62, 100}) {
        EXPECT_EQ(AchieveAdd::GetNumNeed(outside), 0);
        EXPECT_EQ(AchieveAdd::GetMedal(outside), 0);
        EXPECT_EQ(AchieveAdd::GetNumNow(outside), 0);
    }
}

TEST_F(Achievements, AnEventRaisesEveryMemberOfItsGroupAndNothingElse) {
    struct Case {
        int code;
        int first;
        int last;
    };
    // The codes gameplay reports, and other members of the same groups.
    const Case cases[] = {{1, 0, 3},    {5, 4, 7},    {8, 8, 11}, {41, 40, 43}, {45, 44, 47},
                          {49, 48, 51}, {53, 52, 54}, {0, 0, 3},  {11, 8, 11},  {54, 52, 54}};
    for (const Case& c : cases) {
        // Counters add up across calls, so they are cleared before each case.
        std::fill(G::s_AchieveNum, G::s_AchieveNum + 63, 0);
        // The code may be any member of a group and still raises the whole group: 5 raises 4 to 7,
        // just as 11 raises 8 to 11.
        AchieveAdd::Add(c.code, 0, 0);
        std::vector<int> expected(63, 0);
        for (int i = c.first; i <= c.last; ++i) expected[i] = 1;
        EXPECT_EQ(Counters(), expected) << "code " << c.code;
    }
}

TEST_F(Achievements, LiveGroupsAndUnknownCodesCountNothing) {
    // Groups 12 to 15, 30 to 33 and 34 to 39 take their progress from the record, so events must
    // leave their counters alone. The other codes belong to no achievement.
    for (int code : {12, 15, 30, 33, 34, 39, 59, 62, 63, -1, 1000}) {
        AchieveAdd::Add(code, 50, 3);
        EXPECT_EQ(Counters(), std::vector<int>(63, 0)) << "code " << code;
    }
}

TEST_F(Achievements, CountersStopAtTheirNeed) {
    // Achievement 3 needs 10000, so the first event fills it and the second changes nothing.
    // Achievement 0 is already full at 10.
    G::s_AchieveNum[3] = 9999;
    G::s_AchieveNum[0] = 10;
    AchieveAdd::Add(1, 0, 0);
    AchieveAdd::Add(1, 0, 0);
    EXPECT_EQ(G::s_AchieveNum[0], 10);
    EXPECT_EQ(G::s_AchieveNum[3], 10000);
    EXPECT_EQ(AchieveAdd::GetNumNow(3), 10000);
    G::s_AchieveNum[3] = 12000;  // a counter above its need, as a damaged save may hold
    EXPECT_EQ(AchieveAdd::GetNumNow(3), 10000);
    // A stored value above the need is neither raised nor pulled back; only the value that is read
    // gets capped.
    AchieveAdd::add(3);
    EXPECT_EQ(G::s_AchieveNum[3], 12000);
}

TEST_F(Achievements, EachLevelCountsOncePerGroup) {
    struct Case {
        int code;
        int* marks;
        int first;
        int last;
    };
    // Each code is paired with the array that remembers, per level, that the event has already
    // happened there.
    const Case cases[] = {{17, G::s_LevelPerfect, 16, 20},
                          {22, G::s_LevelUnfire, 21, 25},
                          {26, G::s_LevelHero2, 26, 27},
                          {28, G::s_LevelHero3, 28, 29}};
    for (const Case& c : cases) {
        AchieveAdd::Add(c.code, 0, 4);
        // The repeat finds level 4 already marked and must not count again. Level 35, the last
        // valid one, then brings the count to 2, except where the need is 1, as for achievements
        // 16 and 21.
        AchieveAdd::Add(c.code, 0, 4);
        EXPECT_EQ(c.marks[4], 1);
        AchieveAdd::Add(c.code, 0, 35);
        for (int i = c.first; i <= c.last; ++i) {
            EXPECT_EQ(G::s_AchieveNum[i], std::min(2, AchieveAdd::GetNumNeed(i))) << i;
        }
        // Two levels marked: live progress counts them as well.
        EXPECT_EQ(AchieveAdd::GetNumNow(c.first), std::min(2, AchieveAdd::GetNumNeed(c.first)));
    }
}

TEST_F(Achievements, SpecialLevelsAndTheTutorialMarkNoLevel) {
    const std::vector<int> perfectBefore(G::s_LevelPerfect, G::s_LevelPerfect + 36);
    // The mark arrays have entries 0 to 35. Any other level must be turned away before it is used
    // as an index, or the write would land outside the array.
    for (int level : {-2, 36, 48, 49, 54, 55, 60}) {
        for (int code : {17, 22, 26, 28}) AchieveAdd::Add(code, 0, level);
    }
    EXPECT_EQ(Counters(), std::vector<int>(63, 0));
    EXPECT_EQ(std::vector<int>(G::s_LevelPerfect, G::s_LevelPerfect + 36), perfectBefore);
    // The neighbouring fields are untouched as well.
    EXPECT_EQ(G::s_LevelKey[0], 0);
    EXPECT_EQ(G::s_KillMonster, 0);
}

TEST_F(Achievements, ComboProgressIsTheBestComboReached) {
    // The second argument is the combo reached. Against needs of 3, 10, 20 and 50, a combo of 15
    // is stored as 3, 10, 15 and 15; the shorter one that follows must not lower it.
    AchieveAdd::Add(56, 15, 0);
    EXPECT_EQ(std::vector<int>(G::s_AchieveNum + 55, G::s_AchieveNum + 59),
              (std::vector<int>{3, 10, 15, 15}));
    AchieveAdd::Add(56, 12, 0);
    EXPECT_EQ(std::vector<int>(G::s_AchieveNum + 55, G::s_AchieveNum + 59),
              (std::vector<int>{3, 10, 15, 15}));
    AchieveAdd::Add(55, 80, 0);
    EXPECT_EQ(std::vector<int>(G::s_AchieveNum + 55, G::s_AchieveNum + 59),
              (std::vector<int>{3, 10, 20, 50}));
}

TEST_F(Achievements, LiveProgressIsReadFromTheRecord) {
    G::s_Money = 25000;
    // The same 25000 coins are read against each need: capped at 5000 and 20000, and shown in full
    // for 50000.
    EXPECT_EQ(AchieveAdd::GetNumNow(12), 5000);
    EXPECT_EQ(AchieveAdd::GetNumNow(13), 20000);
    EXPECT_EQ(AchieveAdd::GetNumNow(14), 25000);
    G::s_Money = 100;  // coins spent lower the progress
    EXPECT_EQ(AchieveAdd::GetNumNow(14), 100);
    G::s_Achieve[14] = 1;  // unless the reward was claimed
    EXPECT_EQ(AchieveAdd::GetNumNow(14), 50000);

    // Twelve levels with three stars each make 36 stars, which fills the needs of 10 and 20 but
    // not that of 40.
    for (int level = 0; level < 36; level += 3) G::s_LevelStar[level] = 3;  // 12 levels
    EXPECT_EQ(AchieveAdd::GetNumNow(30), 10);
    EXPECT_EQ(AchieveAdd::GetNumNow(31), 20);
    EXPECT_EQ(AchieveAdd::GetNumNow(32), 36);

    // No event is sent here, so the progress must come from counting the marked levels. Four
    // perfect levels give 1 of 1 and 4 of 5.
    for (int level : {0, 7, 20, 33}) G::s_LevelPerfect[level] = 1;
    G::s_LevelUnfire[35] = 1;
    for (int level = 0; level < 12; ++level) G::s_LevelHero2[level] = 1;
    EXPECT_EQ(AchieveAdd::GetNumNow(16), 1);
    EXPECT_EQ(AchieveAdd::GetNumNow(17), 4);
    EXPECT_EQ(AchieveAdd::GetNumNow(21), 1);
    EXPECT_EQ(AchieveAdd::GetNumNow(22), 1);
    EXPECT_EQ(AchieveAdd::GetNumNow(26), 10);
    EXPECT_EQ(AchieveAdd::GetNumNow(27), 12);
    EXPECT_EQ(AchieveAdd::GetNumNow(28), 0);
}

TEST_F(Achievements, AChapterIsClearedWhenItsLastLevelIsWon) {
    // Only the value 2 counts as won, and only on a chapter's last level: level 4 at 2 with level
    // 5 at 1 leaves the first chapter unfinished.
    G::s_LevelOpen[4] = 2;
    G::s_LevelOpen[5] = 1;
    G::s_LevelOpen[34] = 2;
    G::s_LevelOpen[35] = 1;
    EXPECT_EQ(AchieveAdd::GetNumNow(34), 0);
    EXPECT_EQ(AchieveAdd::GetNumNow(39), 0);
    G::s_LevelOpen[5] = 2;
    EXPECT_EQ(AchieveAdd::GetNumNow(34), 1);
    EXPECT_EQ(AchieveAdd::GetNumNow(39), 0);
    G::s_LevelOpen[35] = 2;
    EXPECT_EQ(AchieveAdd::GetNumNow(39), 1);
    const int lastLevels[] = {5, 11, 17, 23, 29, 35};
    for (int chapter = 0; chapter < 6; ++chapter) {
        // Refilling with 1 clears the previous chapter's win, so exactly one achievement may show
        // 1. Chapter 2, for example, ends at level 17 and belongs to achievement 36.
        std::fill(G::s_LevelOpen, G::s_LevelOpen + 36, 1);
        G::s_LevelOpen[lastLevels[chapter]] = 2;
        for (int index = 34; index <= 39; ++index) {
            EXPECT_EQ(AchieveAdd::GetNumNow(index), index - 34 == chapter ? 1 : 0);
        }
    }
}

TEST_F(Achievements, ACounterShowsItsOwnProgressUntilClaimed) {
    G::s_AchieveNum[41] = 4;
    EXPECT_EQ(AchieveAdd::GetNumNow(41), 4);
    // Once claimed, the achievement shows its full need of 10, although the counter still holds 4.
    G::s_Achieve[41] = 1;
    EXPECT_EQ(AchieveAdd::GetNumNow(41), 10);
}

}  // namespace
