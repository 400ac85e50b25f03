// The tutorial guide's rules as tables: the stage steps, the hint answers and the buttons each
// count of shown buttons brings.
#include <gtest/gtest.h>

#include <string>

#include "play/ControlButtons.h"
#include "play/GuideRules.h"

namespace {

using guide::Action;
using guide::Asked;

// One case for guide::CheckStage: the fields up to page are the situation passed in, and action
// with the to-fields is the step expected back. Rows are filled by position, so a new or moved
// field means editing every row.
struct StageRow {
    const char* name;
    // In each row where the stage changes, next is already ahead of it. With stage 1 and next 1
    // the guide holds until the walk hint is answered, which raises next to 2.
    int stage, next;
    float heroX;
    int limit, alive, grenades;
    bool weaponTaken;
    int energy, healBoxes;
    bool mark;
    // The page last shown, which keeps a hint from repeating: at stage 5 the attack page comes up
    // while page is 6 and not once it is 7.
    int page;
    Action action;
    // A row that expects no change repeats its input here, so the checks also catch a stage, next
    // or limit that moves too early.
    int toStage, toNext, toLimit;
};

TEST(GuideRules, StageTable) {
    // Many rows stand in pairs on either side of a threshold: 700 moves the marker and 699 does
    // not, energy 100 advances and 99 waits, eight alive bring the skill hint and seven do not.
    // Change both rows of a pair when a threshold changes.
    const StageRow rows[] = {
        {"0 shows page 1", 0, 1, 200, 5600, 0, 0, false, 0, 3, false, 1, Action::FirstTalk, 1, 1,
         5600},
        {"1 waits for the walk hint", 1, 1, 950, 1700, 0, 0, false, 0, 3, true, 3, Action::None, 1,
         1, 1700},
        {"1 moves the marker", 1, 2, 700, 1700, 0, 0, false, 0, 3, true, 3, Action::MoveMark, 1, 2,
         1700},
        {"1 before 700", 1, 2, 699, 1700, 0, 0, false, 0, 3, true, 3, Action::None, 1, 2, 1700},
        {"1 at 920: page 4", 1, 2, 920, 1700, 0, 0, false, 0, 3, false, 3, Action::FirstJump, 2, 2,
         1700},
        {"2 at 1080: page 5", 2, 3, 1080, 1800, 0, 0, false, 0, 3, true, 4, Action::SecondJump, 3,
         3, 1800},
        {"3 at 1200 with the marker", 3, 4, 1200, 2000, 0, 0, false, 0, 3, true, 5, Action::Attack,
         4, 4, 2000},
        {"3 without the marker", 3, 4, 1300, 2000, 0, 0, false, 0, 3, false, 5, Action::None, 3, 4,
         2000},
        {"4 moves on", 4, 5, 1300, 2600, 1, 0, false, 0, 3, false, 6, Action::Advance, 5, 5, 2600},
        {"5 page 7 near the limit", 5, 5, 1800, 2600, 1, 0, false, 0, 3, false, 6,
         Action::AttackAgain, 5, 5, 2600},
        {"5 page 7 only once", 5, 5, 2000, 2600, 1, 0, false, 0, 3, false, 7, Action::None, 5, 5,
         2600},
        {"5 short of page 7", 5, 5, 1799, 2600, 1, 0, false, 0, 3, false, 6, Action::None, 5, 5,
         2600},
        {"5 cleared at the limit", 5, 6, 2080, 2600, 0, 0, false, 0, 3, false, 7, Action::Advance,
         6, 7, 3300},
        {"5 a monster left", 5, 6, 2080, 2600, 1, 0, false, 0, 3, false, 7, Action::None, 5, 6,
         2600},
        {"6 grenade and part", 6, 7, 3000, 3300, 0, 1, true, 0, 3, false, 8, Action::Advance, 7, 8,
         3800},
        {"6 part without grenade: one given", 6, 7, 3000, 3300, 0, 0, true, 0, 3, false, 8,
         Action::GiveGrenade, 7, 8, 3800},
        {"6 grenade without part", 6, 7, 3000, 3300, 0, 1, false, 0, 3, false, 7, Action::None, 6,
         7, 3300},
        {"7 near the limit with a monster", 7, 8, 3310, 3800, 1, 1, true, 0, 3, false, 9,
         Action::Grenade, 8, 8, 3800},
        {"7 no monster", 7, 8, 3310, 3800, 0, 1, true, 0, 3, false, 9, Action::None, 7, 8, 3800},
        {"8 cleared", 8, 9, 3400, 3800, 0, 0, true, 0, 3, false, 10, Action::Advance, 9, 10, 4800},
        {"9 gauge full", 9, 10, 4000, 4800, 0, 0, true, 100, 3, false, 10, Action::Advance, 10, 12,
         4800},
        {"9 gauge short", 9, 10, 4000, 4800, 0, 0, true, 99, 3, false, 10, Action::None, 9, 10,
         4800},
        {"10 eight alive", 10, 12, 4300, 4800, 8, 0, true, 100, 3, false, 10, Action::Skill, 11, 12,
         4800},
        {"10 seven alive", 10, 12, 4300, 4800, 7, 0, true, 100, 3, false, 10, Action::None, 10, 12,
         4800},
        {"11 waits for the boss", 11, 12, 5000, 5600, 0, 0, true, 0, 3, false, 11, Action::None, 11,
         12, 5600},
        {"12 two heal boxes", 12, 13, 5000, 5600, 1, 0, true, 0, 2, false, 12, Action::SupplyTalk,
         13, 13, 5600},
        {"12 three heal boxes", 12, 14, 5000, 5600, 1, 0, true, 0, 3, false, 12, Action::None, 12,
         14, 5600},
        {"12 before the pause hint", 12, 12, 5000, 5600, 1, 0, true, 0, 1, false, 12, Action::None,
         12, 12, 5600},
        {"14 does nothing", 14, 13, 5000, 5600, 0, 0, true, 0, 1, false, 13, Action::None, 14, 13,
         5600},
    };
    for (const StageRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Filled by position, so the order has to follow guide::Situation. Swapping neighbours of
        // the same type, such as stage and next, would still compile.
        guide::Situation s{r.stage,       r.next,   r.heroX,     r.limit, r.alive, r.grenades,
                           r.weaponTaken, r.energy, r.healBoxes, r.mark,  r.page};
        guide::Step step = guide::CheckStage(s);
        EXPECT_EQ(step.action, r.action);
        EXPECT_EQ(step.stage, r.toStage);
        EXPECT_EQ(step.next, r.toNext);
        EXPECT_EQ(step.limit, r.toLimit);
    }
}

// One touch given to a hint page. When answers is false the last three values are fillers that are
// never compared.
struct AnswerRow {
    const char* name;
    int page;
    Asked asked;
    int stage, next, limit;
    bool answers;
    // nextPage is 0 in each accepted row except page 8's, where the touch leads straight on to
    // page 9.
    int toLimit, toNext, nextPage;
};

TEST(GuideRules, HintAnswers) {
    // Traced: a walk on page 3 with next 1 and limit 5600 gives limit 1700 and next 2, which is
    // what lets stage 1 go on. Page 7's attack raises next from 5 to 6 but leaves the limit at
    // 2600.
    const AnswerRow rows[] = {
        {"3 walk", 3, Asked::Walk, 1, 1, 5600, true, 1700, 2, 0},
        {"3 jump", 3, Asked::Jump, 1, 1, 5600, false, 0, 0, 0},
        {"4 jump", 4, Asked::Jump, 2, 2, 1700, true, 1800, 3, 0},
        {"5 jump", 5, Asked::Jump, 3, 3, 1800, true, 2000, 4, 0},
        {"5 walk", 5, Asked::Walk, 3, 3, 1800, false, 0, 0, 0},
        {"6 attack at stage 4", 6, Asked::Attack, 4, 4, 2000, true, 2600, 5, 0},
        {"7 attack at stage 5", 7, Asked::Attack, 5, 5, 2600, true, 2600, 6, 0},
        {"6 grenade", 6, Asked::Grenade, 4, 4, 2000, false, 0, 0, 0},
        {"8 any touch", 8, Asked::AnyTouch, 6, 7, 3300, true, 3300, 7, 9},
        {"10 grenade", 10, Asked::Grenade, 8, 8, 3800, true, 3800, 9, 0},
        {"10 jump", 10, Asked::Jump, 8, 8, 3800, false, 0, 0, 0},
        {"11 skill", 11, Asked::Skill, 11, 12, 4800, true, 5600, 12, 0},
        {"12 pause", 12, Asked::Pause, 12, 12, 5600, true, 5600, 13, 0},
        {"12 walk", 12, Asked::Walk, 12, 12, 5600, false, 0, 0, 0},
        {"9 nothing", 9, Asked::AnyTouch, 6, 7, 3300, false, 0, 0, 0},
    };
    for (const AnswerRow& r : rows) {
        SCOPED_TRACE(r.name);
        auto answer = guide::AnswerHint(r.page, r.asked, r.stage, r.next, r.limit);
        // Fatal on purpose: an unexpected answer must not go on to be compared with the filler
        // zeros. It ends the whole test, so later rows do not run after a mismatch.
        ASSERT_EQ(answer.has_value(), r.answers);
        // Both sides agree that there is no answer, so there is nothing to dereference.
        if (!answer) continue;
        EXPECT_EQ(answer->limit, r.toLimit);
        EXPECT_EQ(answer->next, r.toNext);
        EXPECT_EQ(answer->nextPage, r.nextPage);
    }
}

TEST(GuideRules, ButtonsShownByCount) {
    // Rows: m_iGuideButtons 0-7; columns: buttons 0-8 (4 is never placed; 8 carries the gauge).
    const char* const shown[] = {
        "000000001", "110000001", "110100001", "111100001",
        "111100001", "111100101", "111101101", "111101111",
    };
    for (int n = 0; n < 8; ++n) {
        // The index into the row's string is unchecked, so each string needs one character for
        // every button.
        for (int b = 0; b < kControlButtons; ++b) {
            // The column for this button is only a placeholder that keeps the later columns in
            // line with their indices.
            if (b == kButtonChange) continue;
            SCOPED_TRACE("buttons " + std::to_string(n) + ", button " + std::to_string(b));
            // For example, count 2 reads "110100001": buttons 0, 1, 3 and 8 show, and count 3 adds
            // button 2.
            EXPECT_EQ(guide::ButtonShown(b, n), shown[n][b] == '1');
        }
        // Counts 3 and 4 show the same buttons; what the fourth step brings is the icons and the
        // weapon drag.
        EXPECT_EQ(guide::IconsShown(n), n >= 4) << n;
        EXPECT_EQ(guide::DragAllowed(n), n >= 4) << n;
    }
}

// Hints are numbered apart from pages: page 12's pause hint, for one, is hint 7.
TEST(GuideRules, OnlyTheAttackHintLetsTheGameRun) {
    for (int hint = 1; hint <= 7; ++hint) EXPECT_EQ(guide::HintFreezes(hint), hint != 3) << hint;
}

TEST(GuideRules, AFrozenHintTakesOnlyItsButton) {
    struct Row {
        int page;
        int takes;  // the one button taken; -2: any touch
    };
    // Pages 3 and 11 are checked separately below, since page 3 takes two buttons and does not fit
    // a row with one.
    const Row rows[] = {
        {4, kButtonJump}, {5, kButtonJump}, {10, kButtonGrenade}, {12, kButtonPause}, {8, -2}};
    for (const Row& r : rows) {
        // Starts at -1, which is no button's index, so a touch beside the buttons is covered too:
        // page 8 must take it and the other rows must refuse it.
        for (int b = -1; b < kControlButtons; ++b) {
            SCOPED_TRACE("page " + std::to_string(r.page) + ", button " + std::to_string(b));
            EXPECT_EQ(guide::HintTakes(r.page, b), r.takes == -2 || b == r.takes);
        }
    }
    EXPECT_TRUE(guide::HintTakes(3, kButtonLeft));
    EXPECT_TRUE(guide::HintTakes(3, kButtonRight));
    EXPECT_FALSE(guide::HintTakes(3, kButtonJump));
    EXPECT_TRUE(guide::HintTakes(11, kButtonBombOrSkill));
    EXPECT_FALSE(guide::HintTakes(11, kButtonGrenade));
}

}  // namespace
