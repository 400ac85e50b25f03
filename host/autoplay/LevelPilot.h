// The autoplay bot's play inside one level: it reads the running controller's figures (the same
// ones the state files report) and chooses the remote key to hold or tap this frame. In play it
// walks right, stands while the automatic targeting fights a monster or breaks a crate in reach,
// jumps walls and pits (a double jump), throws grenades and releases the skill at bosses, keeps
// near the escorted person on escort levels and answers the tutorial's hints; on the level's
// panels it revives, closes the post-battle panel and picks a button of the result row.
#pragma once

#include "host/autoplay/RemotePad.h"

class CGameControler;
struct CrashRect;
struct ItemObject;
struct MapObject;
struct MonsterInfomation;

namespace host {

// The result row's buttons the bot can leave by.
enum class ResultChoice { Next, Replay, Menu };

struct PilotIntent {
    int key = RemotePad::kNoKey;
    bool tap = false;
};

class LevelPilot {
public:
    explicit LevelPilot(ResultChoice choice) : m_choice(choice) {}

    // `padHeld`: the key the remote pad holds now (a jump asked for while one is held reaches
    // the game a frame late, the key being let go first).
    PilotIntent decide(const CGameControler& g, int padHeld);
    // Revival choices answered so far.
    int deaths() const { return m_deaths; }

private:
    PilotIntent onPanels(const CGameControler& g);
    PilotIntent onResultRow(const CGameControler& g);
    PilotIntent toFocus(const CGameControler& g, int row, int column);
    PilotIntent inPlay(const CGameControler& g);
    PilotIntent answerHint(const CGameControler& g);
    PilotIntent airborne(const CGameControler& g);
    PilotIntent attackExtras(const CGameControler& g);
    // Boss 6 fought from beyond the reach of its next blow.
    PilotIntent keepClearOf(const CGameControler& g, const MonsterInfomation& boss);
    PilotIntent walkRight(const CGameControler& g);
    // One step of walking in direction `dir`, jumping pits and walls on the way.
    PilotIntent walk(const CGameControler& g, int dir);
    PilotIntent backOff(int key);
    // Direction `dir` held, pressed anew where the game has let it go.
    PilotIntent pressOn(const CGameControler& g, int dir);
    PilotIntent walkToward(const CGameControler& g, float x, float near);
    // A jump holding `key` in the air, double when `twice` and no key is held: one asked for
    // while walking stays single. The walking rules are tuned to that.
    PilotIntent startJump(int key, bool twice);
    // A double jump whatever is held: the direction is let go, the jump waited for, and the
    // second one pressed near the top of the first, as a remote player does it.
    PilotIntent startDoubleJump(int key);
    // Onto the tower's next platform: jump toward it once within reach, steer onto it in the air.
    PilotIntent climb(const CGameControler& g, const CrashRect& ledge);
    // Toward (x, y): walking, or onto the ledge holding it.
    PilotIntent goTo(const CGameControler& g, float x, float y);
    // A tap, at most one every few frames, so that each reaches a settled key set-up.
    PilotIntent paced(int key);

    const MonsterInfomation* nearestFoe(const CGameControler& g) const;
    // The live monster nearest to x.
    const MonsterInfomation* nearestTo(const CGameControler& g, float x) const;
    // The nearest live monster that walks the ground, anywhere in the section.
    const MonsterInfomation* nearestWalker(const CGameControler& g) const;
    bool crateInReach(const CGameControler& g) const;
    // A pit within `distance` in direction `dir` (+1 right, -1 left).
    bool pitWithin(const CGameControler& g, int dir, float distance) const;
    // The pit starting within a look ahead is wider than a single jump carries the hero.
    bool widePitAhead(const CGameControler& g, int dir) const;
    const MapObject* nearestKey(const CGameControler& g) const;
    // The nearest drop lying on the hero's floor within reach.
    const ItemObject* nearestItem(const CGameControler& g) const;
    // The lowest ledge above the hero within a double jump.
    const CrashRect* nextLedgeUp(const CGameControler& g) const;

    ResultChoice m_choice;
    int m_frame = 0;
    int m_lastTap = -1000;
    int m_lastKeySetUp = 0;
    int m_deaths = 0;
    int m_jumpPhase = 0;                // 1 after the first jump, until the second
    int m_jumpKey = RemotePad::kNoKey;  // held in the air
    bool m_doubleJump = true;
    int m_padHeld = RemotePad::kNoKey;
    int m_jumpAsked = -1000;               // frame a double jump was asked for
    const CrashRect* m_climbTo = nullptr;  // the platform a climbing jump steers onto
    bool m_earlyJump = false;              // the next pit is jumped from further back
    float m_lastX = 0.f;                   // x at the last frame of walking
    int m_stallFrames = 0;                 // frames of walking without getting further
    bool m_repress = false;                // Right is let go and pressed in turn until it takes
    int m_fightFrames = 0;                 // frames stood still for the current fight
    int m_fightKills = 0;                  // kills when the fight started
    int m_forceWalk = 0;                   // frames to walk on whatever is in reach
    int m_backFrames = 0;                  // frames to walk back, out of a dead end
    int m_backKey = RemotePad::kNoKey;
    int m_lastGrenade = -1000;
};

}  // namespace host
