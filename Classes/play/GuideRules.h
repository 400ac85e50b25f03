// The tutorial guide's rules as plain functions of the level's state: which stage step is due,
// what a hint's answer does, which control buttons show and which hints freeze the game. The
// controller applies them (CGameControlerGuide.cpp).
#pragma once

#include <optional>

namespace guide {

// What the guide sees on a grounded frame.
struct Situation {
    int stage = 0;
    int next = 1;
    float heroX = 0.f;
    int limit = 0;  // the camera's right limit
    int monstersAlive = 0;
    int grenades = 0;
    bool weaponTaken = false;
    int skillEnergy = 0;
    int healBoxes = 0;
    bool markOnMap = false;  // the place marker of pages 3-5 (not the moved one of stage 1)
    int page = 1;            // the talk page last shown
};

enum class Action {
    None,         // nothing is due
    Advance,      // only the figures change
    FirstTalk,    // page 1
    MoveMark,     // the page-3 marker moves on
    FirstJump,    // page 4, buttons 2, hint 2
    SecondJump,   // page 5, buttons 2, hint 2
    Attack,       // page 6, buttons 3, hint 3
    AttackAgain,  // page 7 with hint 3
    GiveGrenade,  // the weapon part is taken but no grenade is left: one is given
    Grenade,      // a grenade given; page 10, buttons 5, hint 5
    Skill,        // page 11, buttons 6, hint 6
    SupplyTalk,   // page 13
};

struct Step {
    Action action = Action::None;
    int stage = 0;
    int next = 1;
    int limit = 0;
};

// The step due in this situation; with Action::None the figures are unchanged.
Step CheckStage(const Situation& s);

// What a hint asks for.
enum class Asked { Walk, Jump, Attack, AnyTouch, Grenade, Skill, Pause };

struct Answer {
    int limit = 0;
    int next = 0;
    int nextPage = 0;  // a talk page that follows at once (0: none)
};

// The answer to the hint of `page` when the player does `asked`; none when the hint asks for
// something else.
std::optional<Answer> AnswerHint(int page, Asked asked, int stage, int next, int limit);

// The guide position of a stage (the gameplay number block); 800 is added where it is used.
int GuidePosition(int stage);

// Buttons shown by m_iGuideButtons (button 6 is refreshed into view only while grenades are
// carried; the controller applies that).
bool ButtonShown(int button, int guideButtons);
// The weapon-change icons and the weapon-change drag.
bool IconsShown(int guideButtons);
// What the player sees of a control, the controller's pictures and the HUD's artwork alike: a
// button by ButtonShown, the weapon change (button 4) as its icons.
bool ControlShown(int button, int guideButtons);
bool DragAllowed(int guideButtons);
// Every hint freezes the game but the automatic attack's (3).
bool HintFreezes(int hint);
// The control button (-1: none) a frozen hint of `page` takes: only the one it asks for.
bool HintTakes(int page, int button);

}  // namespace guide
