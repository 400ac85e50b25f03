/*
 * Decides how the tutorial moves on while keeping no state: CheckStage and AnswerHint take the
 * current figures and return new ones, which the caller must store. The two work in turn. For the
 * walk, jump and attack hints, CheckStage leaves stage equal to next, which holds the stage; the
 * matching answer raises next, and the following CheckStage call can then test that stage's own
 * condition. The remaining functions compare a button level, hint or page with fixed values to say
 * what shows and which touch counts.
 */
#include "play/GuideRules.h"

#include <iterator>

#include "app/GameNumbers.h"
#include "play/ControlButtons.h"

namespace guide {

namespace {

constexpr int kGuidePositions = 10;
constexpr int kFullSkill = 100;
constexpr int kSkillCrowd = 8;       // monsters alive before the skill is taught
constexpr int kSupplyHealBoxes = 2;  // heal boxes left when the supply box comes

// The camera limits the stages set.
constexpr int kWalkLimit = 1700;
constexpr int kAttackLimit = 2600;
constexpr int kWeaponLimit = 3300;
constexpr int kGrenadeLimit = 3800;
constexpr int kSkillGaugeLimit = 4800;
constexpr int kBossLimit = 5600;
constexpr int kJumpReach = 800;

// Stage steps that test the hero's x against the camera limit, by how far short of it.
constexpr float kClearedReach = 520.f;
constexpr float kGrenadeReach = 490.f;
constexpr float kAttackAgainReach = 800.f;

constexpr int kAttackStage = 4;
constexpr int kAttackAgainStage = 5;

// The first button each level of m_iGuideButtons shows, by button (0: always shown).
constexpr int kShownFrom[kControlButtons] = {1, 1, 3, 2, 0, 6, 5, 7, 0};
static_assert(std::size(kShownFrom) == kControlButtons);

Step Keep(const Situation& s) {
    return {Action::None, s.stage, s.next, s.limit};
}

Step To(Action action, int stage, int next, int limit) {
    return {action, stage, next, limit};
}

}  // namespace

// Stages outside 0 to 9 give 0, so the number block is never read beyond the guide's ten entries.
int GuidePosition(int stage) {
    if (stage < 0 || stage >= kGuidePositions) return 0;
    return kGameNumbers[size_t(kNumGuideX + stage)];
}

Step CheckStage(const Situation& s) {
    const float x = s.heroX;
    // Equal figures mean the stage waits for its hint to be answered, so none of the cases below
    // may run. Only stage 5 can still act: with the limit at 2600, its hint repeats from x 1800
    // on.
    if (s.stage == s.next) {
        // Page 7 repeats the attack hint once, while the hero waits short of the limit.
        bool attackAgain =
            s.stage == kAttackAgainStage && x >= float(s.limit) - kAttackAgainReach && s.page != 7;
        return attackAgain ? Step{Action::AttackAgain, s.stage, s.next, s.limit} : Keep(s);
    }
    switch (s.stage) {
        case 0:
            return To(Action::FirstTalk, s.next, s.next, s.limit);
        case 1:
            // The mark is tested first: with it on the map, a hero at 950 gets MoveMark, and
            // FirstJump has to wait until the mark is reported gone.
            if (s.markOnMap && x >= 700.f) return To(Action::MoveMark, 1, s.next, s.limit);
            if (x >= 920.f) return To(Action::FirstJump, s.next, s.next, s.limit);
            break;
        case 2:
            if (x >= 1080.f) return To(Action::SecondJump, s.next, s.next, s.limit);
            break;
        case 3:
            if (s.markOnMap && x >= 1200.f) return To(Action::Attack, 4, s.next, s.limit);
            break;
        case kAttackStage:
            // Stage and next both become 5, so the check for dead monsters in case 5 stays closed
            // until an attack answer turns next into 6.
            return To(Action::Advance, 5, s.next, s.limit);
        case 5:
            // With the limit at 2600 this needs x of at least 2080. The step sets next one ahead
            // of the stage, so stage 6 is open at once, without a hint.
            if (s.monstersAlive == 0 && s.next == 6 && x >= float(s.limit) - kClearedReach)
                return To(Action::Advance, 6, 7, kWeaponLimit);
            break;
        case 6:
            // With the part taken but every grenade spent (the grenade button shows from page
            // 6), one is given, or the stage could never move on.
            if (s.next == 7 && s.weaponTaken) {
                Action action = s.grenades > 0 ? Action::Advance : Action::GiveGrenade;
                return To(action, 7, 8, kGrenadeLimit);
            }
            break;
        case 7:
            // With the limit at 3800 this holds from x 3310. A monster must be alive, because
            // stage 8 ends as soon as none is left.
            if (x >= float(s.limit) - kGrenadeReach && s.monstersAlive >= 1)
                return To(Action::Grenade, 8, s.next, s.limit);
            break;
        case 8:
            if (s.monstersAlive == 0) return To(Action::Advance, 9, 10, kSkillGaugeLimit);
            break;
        case 9:
            // next skips to 12 and so stays ahead of the stage through 10 and 11. Stage 11 has no
            // case, so its figures are kept as they are.
            if (s.skillEnergy >= kFullSkill) return To(Action::Advance, 10, 12, s.limit);
            break;
        case 10:
            if (s.monstersAlive >= kSkillCrowd) return To(Action::Skill, 11, s.next, s.limit);
            break;
        case 12:
            // Tested only when next is no longer 12; the pause answer of page 12 makes it 13.
            if (s.healBoxes <= kSupplyHealBoxes) return To(Action::SupplyTalk, 13, s.next, s.limit);
            break;
        default:
            break;
    }
    return Keep(s);
}

std::optional<Answer> AnswerHint(int page, Asked asked, int stage, int next, int limit) {
    switch (page) {
        case 3:
            if (asked == Asked::Walk) return Answer{kWalkLimit, stage + 1, 0};
            break;
        case 4:
        case 5:
            // While the hint waits, next still equals the stage, so this is the current stage's
            // position: stage 2 gets entry 2 plus 800, and next becomes 3.
            if (asked == Asked::Jump) return Answer{GuidePosition(next) + kJumpReach, stage + 1, 0};
            break;
        case 6:
        case 7:
            if (asked == Asked::Attack)
                return Answer{stage == kAttackStage ? kAttackLimit : limit, stage + 1, 0};
            break;
        case 8:
            if (asked == Asked::AnyTouch) return Answer{limit, next, 9};
            break;
        case 10:
            if (asked == Asked::Grenade) return Answer{limit, 9, 0};
            break;
        case 11:
            if (asked == Asked::Skill) return Answer{kBossLimit, next, 0};
            break;
        case 12:
            if (asked == Asked::Pause) return Answer{limit, 13, 0};
            break;
        default:
            break;
    }
    return std::nullopt;
}

// At level 3 the walk, jump and grenade buttons pass (1, 2 and 3), while button 6 needs 5. The
// weapon change has 0 here and would pass from the start, so ControlShown asks IconsShown for it
// instead.
bool ButtonShown(int button, int guideButtons) {
    if (button < 0 || button >= kControlButtons) return false;
    return guideButtons >= kShownFrom[button];
}

bool IconsShown(int guideButtons) {
    return guideButtons >= 4;
}

bool ControlShown(int button, int guideButtons) {
    return button == kButtonChange ? IconsShown(guideButtons) : ButtonShown(button, guideButtons);
}

// The same threshold as IconsShown, 4 and up; the two must change together, or the drag would work
// without its icons.
bool DragAllowed(int guideButtons) {
    return guideButtons > 3;
}

bool HintFreezes(int hint) {
    return hint != 3;
}

// Pages 6 and 7 fall to the default because their hint, 3, does not freeze the game. Page 8
// accepts any touch, even one on no button (-1).
bool HintTakes(int page, int button) {
    switch (page) {
        case 3:
            return button == kButtonLeft || button == kButtonRight;
        case 4:
        case 5:
            return button == kButtonJump;
        case 8:
            return true;
        case 10:
            return button == kButtonGrenade;
        case 11:
            return button == kButtonSkill || button == kButtonBombOrSkill;
        case 12:
            return button == kButtonPause;
        default:
            return false;
    }
}

}  // namespace guide
