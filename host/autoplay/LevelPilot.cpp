#include "host/autoplay/LevelPilot.h"

#include <cmath>
#include <cstdio>

#include "app/LevelRanges.h"
#include "host/HostKeys.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace host {

namespace {

using C = CGameControler;

constexpr int kUp = android::kDpadUp;
constexpr int kDown = android::kDpadDown;
constexpr int kLeft = android::kDpadLeft;
constexpr int kRight = android::kDpadRight;
constexpr int kOk = android::kDpadCenter;
constexpr int kBack = android::kBack;

// Frames between two taps on a panel: each tap's set-up change has settled by then.
constexpr int kTapGap = 12;
// The automatic targeting reaches monsters within 400 px and 50 px up or down; the bot stands a
// little inside that, and a little behind the hero, where the targeting turns him round.
constexpr float kFightAhead = 380.f;
constexpr float kFightBehind = 250.f;
constexpr float kFightRise = 50.f;
// A fight that kills nothing for this long is one the gun cannot reach: walk on a while.
constexpr int kFightPatience = 5 * 70;
constexpr int kWalkOn = 70;
// The targeting breaks crates within 100 px and 25 px up or down.
constexpr float kCrateReach = 95.f;
constexpr float kCrateRise = 25.f;
// Walking that gets no further for this long meets a wall: jump; much longer, a dead end.
constexpr int kStallJump = 15;
constexpr float kProgress = 0.5f;
constexpr int kStallBack = 6 * 70;
constexpr int kBackOff = 50;
// The second jump, when one is due, goes off near the top of the first.
constexpr float kSecondJumpSpeed = 6.f;
// A double jump's first press reaches the game within this many frames (a release, the press).
constexpr int kJumpArrives = 4;
// A single jump from a walk clears a pit this wide; a wider one (looked for this far ahead)
// takes a double jump.
constexpr float kWidePit = 180.f;
constexpr float kPitScan = 400.f;
// The tower's next platform is jumped at from this near its span, or from the edge of the
// floor.
constexpr float kClimbReach = 150.f;
constexpr float kClimbEdge = 15.f;
// Ground this far ahead of the feet, and no deeper than this below them, is walkable.
constexpr float kPitLook = 70.f;
constexpr float kPitDepth = 160.f;
constexpr float kStepUp = 30.f;
// A pit's edge under a low ceiling is jumped from further back, out from under the ceiling.
constexpr float kEarlyPitLook = 260.f;
constexpr float kHeadRoom = 150.f;
// A ledge to climb onto is jumped at from this far from its edge (a single jump rises 290 px).
constexpr float kLedgeJumpNear = 55.f;
constexpr float kLedgeJumpFar = 120.f;
constexpr float kSingleJumpRise = 250.f;
constexpr float kLedgeFit = 40.f;
constexpr float kHeroHalf = 20.f;
// Close enough to pick a key up, and to stand by a monster or a place.
constexpr float kPrizeNear = 8.f;
constexpr float kPlaceNear = 40.f;
// Drops this near on the hero's floor are picked up.
constexpr float kItemReach = 400.f;
// Something the hero reaches standing where it is.
constexpr float kStandReach = 60.f;
// Escort levels: the hero keeps within this of the escorted person in the section's middle.
constexpr float kEscortRange = 500.f;
constexpr float kGuardOffset = 80.f;
constexpr float kScreenHalf = 400.f;
// Grenades at a boss, one every two seconds.
constexpr int kGrenadeGap = 140;
// Boss 6 is fought from where its blows miss: its slam reaches 240 px (the bot keeps 270 while
// one is due, from 45 walking frames before it to its end), its punch 130 (150 while it is
// ready or running). Backed up against the arena's edge, the hero jumps over it instead.
constexpr int kBoss6SlamTimer = 2;
constexpr int kBoss6PunchTimer = 1;
constexpr int kSlamWarning = 45;
constexpr int kSlamOver = -50;
constexpr int kPunchOver = -40;
constexpr float kSlamClear = 270.f;
constexpr float kPunchClear = 150.f;
constexpr float kEdgeRoom = 60.f;
constexpr float kScreenLeft = 20.f;
constexpr float kScreenRight = 780.f;

// Where the hero touches a key: it sits 30 px right of its object's x.
float KeyX(const MapObject& key) {
    return key.x + 30.f + key.width / 2;
}

// The rectangle whose top holds a point at (x, y), give or take a little.
const CrashRect* LedgeAt(const CGameControler& g, float x, float y) {
    for (const CrashRect& rect : g.GetFront()->GetCrashRects()) {
        float top = rect.y + rect.height;
        if (SpanHolds(rect, x) && std::fabs(top - y) < kLedgeFit) return &rect;
    }
    return nullptr;
}

// Something solid hangs low over the hero's head at x.
bool CeilingOver(const CGameControler& g, float x) {
    float head = g.m_fHeroY + CGameControler::kHeroHeight;
    for (const CrashRect& rect : g.GetFront()->GetCrashRects()) {
        if (SpanHolds(rect, x) && rect.y >= head - 1.f && rect.y < head + kHeadRoom) return true;
    }
    return false;
}

// No floor to walk onto at x: nothing within a step up or a short drop of the feet.
bool NoFloorAt(const CGameControler& g, float x) {
    for (const CrashRect& rect : g.GetFront()->GetCrashRects()) {
        float top = rect.y + rect.height;
        if (SpanHolds(rect, x) && top <= g.m_fHeroY + kStepUp && top >= g.m_fHeroY - kPitDepth)
            return false;
    }
    for (const CrashSlope& slope : g.GetFront()->GetCrashSlopes()) {
        float top = slope.y + SlopeRise(slope, x);
        if (SpanHolds(slope, x) && top <= g.m_fHeroY + kStepUp + slope.height &&
            top >= g.m_fHeroY - kPitDepth)
            return false;
    }
    return true;
}

PilotIntent Hold(int key) {
    return {key, false};
}
PilotIntent Nothing() {
    return {};
}

bool IsFoe(const MonsterInfomation& m) {
    return m.active && m.hp > 0 && !m.hidden && m.type != kAircraft;
}

// How far from boss 6 its coming blows call for: 0 while none is due.
float Boss6Clearance(const MonsterInfomation& boss) {
    int slam = boss.bossTimer[kBoss6SlamTimer];
    int punch = boss.bossTimer[kBoss6PunchTimer];
    if (slam <= kSlamWarning && slam >= kSlamOver) return kSlamClear;
    if (punch <= 0 && punch >= kPunchOver) return kPunchClear;
    return 0.f;
}

// The hero can step further in direction `dir`: floor ahead, and the screen's edge not near.
bool RoomToBackOff(const CGameControler& g, int dir) {
    float screenX = g.m_fHeroScreenX + float(dir) * kEdgeRoom;
    if (screenX < kScreenLeft || screenX > kScreenRight) return false;
    return !NoFloorAt(g, g.m_fHeroX + float(dir) * kEdgeRoom);
}

}  // namespace

PilotIntent LevelPilot::decide(const CGameControler& g, int padHeld) {
    ++m_frame;
    m_padHeld = padHeld;
    if (g.m_iKeySetUp != m_lastKeySetUp) {
        if (g.m_iKeySetUp == C::kKeyRevival) ++m_deaths;
        m_lastKeySetUp = g.m_iKeySetUp;
        // A panel's keys are installed a moment before it takes them.
        m_lastTap = m_frame;
    }
    if (g.m_iKeySetUp != C::kKeyPlay) return onPanels(g);
    return inPlay(g);
}

PilotIntent LevelPilot::paced(int key) {
    if (m_frame - m_lastTap < kTapGap) return Nothing();
    m_lastTap = m_frame;
    return {key, true};
}

PilotIntent LevelPilot::onPanels(const CGameControler& g) {
    switch (g.m_iKeySetUp) {
        case C::kKeyRevival:  // the first button revives, free below 100 medals
        case C::kKeyTitle:    // the tutorial's trial weapons
            return paced(kOk);
        case C::kKeyPause:  // only the tutorial pauses: its one button refills
            return paced(IsTutorialLevel(g.m_iLevel) ? kOk : kBack);
        case C::kKeyPostBattle:
        case C::kKeySupply:
        case C::kKeyExitColumn:
        case C::kKeyExit:  // Back answers no
            return paced(kBack);
        case C::kKeyResultRow:
            return onResultRow(g);
        case C::kKeyLost:  // shop, replay, menu: the menu
            return toFocus(g, 0, 2);
        default:
            return Nothing();
    }
}

PilotIntent LevelPilot::onResultRow(const CGameControler& g) {
    // Next (0, 0) and Replay (0, 1) on the top row, Shop and Menu (1, 1) below.
    switch (m_choice) {
        case ResultChoice::Next:
            return toFocus(g, 0, 0);
        case ResultChoice::Replay:
            return toFocus(g, 0, 1);
        case ResultChoice::Menu:
            break;
    }
    return toFocus(g, 1, 1);
}

PilotIntent LevelPilot::toFocus(const CGameControler& g, int row, int column) {
    if (g.getKeyIndexY() < row) return paced(kDown);
    if (g.getKeyIndexY() > row) return paced(kUp);
    if (g.getKeyIndexX() < column) return paced(kRight);
    if (g.getKeyIndexX() > column) return paced(kLeft);
    return paced(kOk);
}

PilotIntent LevelPilot::inPlay(const CGameControler& g) {
    if (g.m_bGuidePaused) return answerHint(g);
    if (g.m_bStopped || g.m_bWalkOut || g.m_bCameraToArena || g.m_bWon || g.m_bHeroDead ||
        g.ChoiceOpen())
        return Nothing();
    if (g.m_iStunFrames > 0 || g.m_iGrenadeThrow > 0) return Nothing();
    if (g.m_iJumpCount > 0) return airborne(g);
    // A double jump on its way: the direction is being let go, the press comes next.
    if (m_jumpPhase == 1 && m_frame - m_jumpAsked < kJumpArrives) return Nothing();
    m_climbTo = nullptr;
    // Standing: no second jump is due. A jump asked for while a direction is held reaches the
    // game a frame late (the key is let go first), so this makes it a single one; a jump from a
    // standstill gets its second. The walking rules below are tuned to that.
    m_jumpPhase = 0;
    PilotIntent extra = attackExtras(g);
    if (extra.key != RemotePad::kNoKey) return extra;
    if (m_backFrames > 0) {
        --m_backFrames;
        return Hold(m_backKey);
    }
    // Boss 6 on the hero's floor (the tower's waits on top until the hero is up there).
    for (const MonsterInfomation* m : g.m_vecMonster) {
        if (IsFoe(*m) && m->type == kBoss6 && std::fabs(m->y - g.m_fHeroY) < kFightRise)
            return keepClearOf(g, *m);
    }
    // Escort levels: the hero stands on the side of the escorted person the nearest monster
    // comes from.
    if (IsEscortLevel(g.m_iLevel)) {
        float centre = g.m_iMapScreens * kScreenHalf;
        if (const MonsterInfomation* m = nearestTo(g, centre)) {
            float side = m->x > centre ? 1.f : -1.f;
            if ((g.m_fHeroX - centre) * side < 0.f)
                return walkToward(g, centre + side * kGuardOffset, kPlaceNear);
        }
    }
    const MonsterInfomation* foe = nearestFoe(g);
    if (m_forceWalk > 0) --m_forceWalk;
    if (foe && m_forceWalk == 0) {
        if (m_fightFrames == 0) m_fightKills = g.m_iKillCount;
        if (g.m_iKillCount != m_fightKills) {
            m_fightFrames = 0;
            m_fightKills = g.m_iKillCount;
        }
        if (++m_fightFrames < kFightPatience) return Nothing();
        m_fightFrames = 0;
        m_forceWalk = kWalkOn;
    } else {
        m_fightFrames = 0;
    }
    if (m_forceWalk == 0 && crateInReach(g)) return Nothing();
    if (IsEscortLevel(g.m_iLevel)) {
        float centre = g.m_iMapScreens * kScreenHalf;
        for (const MonsterInfomation* m : g.m_vecMonster) {
            if (IsFoe(*m) && std::fabs(m->x - centre) < kEscortRange + kFightAhead)
                return walkToward(g, m->x, kPlaceNear);
        }
        return walkToward(g, centre, kPlaceNear);
    }
    if (g.m_bInBossArena) {
        for (const MonsterInfomation* m : g.m_vecMonster) {
            if (IsFoe(*m)) return walkToward(g, m->x, kPlaceNear);
        }
    }
    // Drops of a fallen boss (the tutorial's hero part among them) are picked up.
    if (g.m_bInBossArena && !g.m_vecItem.empty())
        return walkToward(g, g.m_vecItem.front()->x, kPlaceNear);
    if (const ItemObject* item = nearestItem(g)) return walkToward(g, item->x, kPrizeNear);
    // A gate waits for kills: fetch the monsters left behind.
    if (g.m_iSectionQuota > 0) {
        if (const MonsterInfomation* m = nearestWalker(g)) return walkToward(g, m->x, kPlaceNear);
    }
    if (const MapObject* key = nearestKey(g)) return goTo(g, KeyX(*key), key->y);
    if (g.m_iLevel == kBoss6Level && !g.m_bInBossArena) {
        if (const CrashRect* ledge = nextLedgeUp(g)) return climb(g, *ledge);
    }
    return walkRight(g);
}

PilotIntent LevelPilot::goTo(const CGameControler& g, float x, float y) {
    float rise = y - g.m_fHeroY;
    if (rise < kStandReach) return walkToward(g, x, kPrizeNear);
    const CrashRect* ledge = LedgeAt(g, x, y);
    if (!ledge) {
        // Nothing to stand on up there: jump for it from below.
        if (std::fabs(x - g.m_fHeroX) < kHeroHalf) return startJump(0, rise > kSingleJumpRise);
        return walkToward(g, x, kPrizeNear);
    }
    float left = ledge->x, right = ledge->x + ledge->width;
    // Out from under the ledge first, to the nearer side.
    if (g.m_fHeroX + kHeroHalf >= left && g.m_fHeroX - kHeroHalf <= right) {
        bool toLeft = g.m_fHeroX - left < right - g.m_fHeroX;
        return Hold(toLeft ? kLeft : kRight);
    }
    bool ledgeRight = g.m_fHeroX < left;
    float edge = ledgeRight ? left : right;
    float d = std::fabs(edge - g.m_fHeroX);
    if (d < kLedgeJumpNear) return Hold(ledgeRight ? kLeft : kRight);
    if (d <= kLedgeJumpFar) return startJump(ledgeRight ? kRight : kLeft, rise > kSingleJumpRise);
    return walkToward(g, edge, kPlaceNear);
}

PilotIntent LevelPilot::climb(const CGameControler& g, const CrashRect& ledge) {
    float left = ledge.x, right = ledge.x + ledge.width;
    float dx = g.m_fHeroX < left ? left - g.m_fHeroX : std::max(g.m_fHeroX - right, 0.f);
    int dir = g.m_fHeroX < ledge.x + ledge.width / 2 ? 1 : -1;
    // Beyond reach the climb walks on to the floor's very edge (a platform above may hang low
    // over the floor's middle) and jumps from there.
    bool atEdge = NoFloorAt(g, g.m_fHeroX + float(dir) * kClimbEdge);
    if (dx > kClimbReach && !atEdge) return pressOn(g, dir);
    m_climbTo = &ledge;
    return startDoubleJump(dir > 0 ? kRight : kLeft);
}

PilotIntent LevelPilot::answerHint(const CGameControler& g) {
    // The hint's number is the buttons shown; each asks for its button.
    switch (g.m_iGuideButtons) {
        case 1:
        case 4:  // any key
            return paced(kRight);
        case 2:
            return paced(kUp);
        case 5:
            return paced(kOk);
        case 6:
            return paced(kDown);
        case 7:
            return paced(kBack);
        default:
            return Nothing();
    }
}

PilotIntent LevelPilot::airborne(const CGameControler& g) {
    bool canJumpAgain = g.m_iJumpCount < 2;
    // A climbing jump keeps its second until out from under a platform it bumped into.
    bool underCeiling = m_climbTo && CeilingOver(g, g.m_fHeroX);
    if (m_jumpPhase == 1 && m_doubleJump && canJumpAgain && g.m_fFallSpeed < kSecondJumpSpeed &&
        !underCeiling) {
        m_jumpPhase = 0;
        return {kUp, true};
    }
    if (m_climbTo) {
        // Over the platform's middle the hero turns back and forth, so that he comes down on it.
        float middle = m_climbTo->x + m_climbTo->width / 2;
        return Hold(g.m_fHeroX < middle ? kRight : kLeft);
    }
    return m_jumpKey == RemotePad::kNoKey ? Nothing() : Hold(m_jumpKey);
}

PilotIntent LevelPilot::attackExtras(const CGameControler& g) {
    if (IsTutorialLevel(g.m_iLevel)) return Nothing();  // the guide asks for each in turn
    const MonsterInfomation* foe = nearestFoe(g);
    if (!foe) return Nothing();
    if (g.m_iSkillEnergy >= 100) return paced(kDown);
    if (g.m_iGrenadeNum > 0 && !g.GrenadeOut() && IsBossKind(foe->type) &&
        m_frame - m_lastGrenade > kGrenadeGap) {
        m_lastGrenade = m_frame;
        return {kOk, true};
    }
    return Nothing();
}

PilotIntent LevelPilot::keepClearOf(const CGameControler& g, const MonsterInfomation& boss) {
    float dx = g.m_fHeroX - boss.x;
    int away = dx >= 0.f ? 1 : -1;
    int awayKey = away > 0 ? kRight : kLeft, towardKey = away > 0 ? kLeft : kRight;
    if (std::fabs(dx) < Boss6Clearance(boss)) {
        if (RoomToBackOff(g, away)) return Hold(awayKey);
        return startDoubleJump(towardKey);  // over it, to the open side
    }
    // Out of reach of the targeting: closer.
    if (std::fabs(dx) > kFightAhead) return Hold(towardKey);
    // Facing away after backing off: turned round, so that the targeting fires.
    if (g.m_fFacing * dx > 0.f) return paced(towardKey);
    return Nothing();
}

PilotIntent LevelPilot::walkRight(const CGameControler& g) {
    return walk(g, 1);
}

PilotIntent LevelPilot::walkToward(const CGameControler& g, float x, float near) {
    if (std::fabs(x - g.m_fHeroX) < near) return Nothing();
    return walk(g, x > g.m_fHeroX ? 1 : -1);
}

PilotIntent LevelPilot::walk(const CGameControler& g, int dir) {
    int key = dir > 0 ? kRight : kLeft;
    int away = dir > 0 ? kLeft : kRight;
    if (g.m_iKeyState[dir > 0 ? C::kKeyRight : C::kKeyLeft] == 0) {
        m_lastX = g.m_fHeroX;
        return pressOn(g, dir);
    }
    if ((g.m_fHeroX - m_lastX) * float(dir) > kProgress) {
        m_stallFrames = 0;
    } else {
        ++m_stallFrames;
    }
    m_lastX = g.m_fHeroX;
    if (m_stallFrames >= kStallBack) {
        m_stallFrames = 0;
        return backOff(away);
    }
    float ahead = g.m_fHeroX + float(dir) * kPitLook;
    bool ceiling = CeilingOver(g, g.m_fHeroX) || CeilingOver(g, ahead);
    if (pitWithin(g, dir, kPitLook)) {
        if (!ceiling) return startJump(key, true);
        // Under a ceiling the jump would bump the head into the pit: back off and jump early.
        m_earlyJump = true;
        return backOff(away);
    }
    // The jump rises fast enough to clear a ceiling that starts a little ahead.
    bool overHead =
        CeilingOver(g, g.m_fHeroX) || CeilingOver(g, g.m_fHeroX + float(dir) * kHeroHalf);
    if (m_earlyJump && !overHead && CeilingOver(g, ahead) && pitWithin(g, dir, kEarlyPitLook)) {
        m_earlyJump = false;
        return startJump(key, true);
    }
    // A wall before a wide pit: the jump over it has to carry on across the pit.
    if (m_stallFrames >= kStallJump && m_stallFrames % kStallJump == 0)
        return widePitAhead(g, dir) ? startDoubleJump(key) : startJump(key, true);
    return Hold(key);
}

PilotIntent LevelPilot::pressOn(const CGameControler& g, int dir) {
    int key = dir > 0 ? kRight : kLeft;
    if (g.m_iKeyState[dir > 0 ? C::kKeyRight : C::kKeyLeft] != 0) return Hold(key);
    // Landing from a fall lets the held direction go: let go of it and press it again.
    m_repress = !m_repress;
    return m_repress ? Hold(key) : Nothing();
}

PilotIntent LevelPilot::backOff(int key) {
    m_backKey = key;
    m_backFrames = kBackOff;
    return Hold(key);
}

PilotIntent LevelPilot::startJump(int key, bool twice) {
    m_jumpPhase = 1;
    m_jumpKey = key;
    m_doubleJump = twice && m_padHeld == RemotePad::kNoKey;
    return {kUp, true};
}

PilotIntent LevelPilot::startDoubleJump(int key) {
    startJump(key, true);
    m_doubleJump = true;
    m_jumpAsked = m_frame;
    return {kUp, true};
}

bool LevelPilot::widePitAhead(const CGameControler& g, int dir) const {
    constexpr float kStep = 10.f;
    float start = -1.f;
    for (float ahead = 0.f; ahead <= kPitScan; ahead += kStep) {
        bool pit = NoFloorAt(g, g.m_fHeroX + float(dir) * ahead);
        if (pit && start < 0.f) start = ahead;
        if (!pit && start >= 0.f) return ahead - start > kWidePit;
    }
    return start >= 0.f;
}

const MapObject* LevelPilot::nearestKey(const CGameControler& g) const {
    const MapObject* objects = g.GetFront()->GetMapObjects();
    const MapObject* best = nullptr;
    for (int i = 0; i < g.GetFront()->GetObjectNum(); ++i) {
        const MapObject& o = objects[i];
        if (o.type != kObjectKey || o.bSpent) continue;
        if (!best || std::fabs(KeyX(o) - g.m_fHeroX) < std::fabs(KeyX(*best) - g.m_fHeroX))
            best = &o;
    }
    return best;
}

const MonsterInfomation* LevelPilot::nearestTo(const CGameControler& g, float x) const {
    const MonsterInfomation* best = nullptr;
    for (const MonsterInfomation* m : g.m_vecMonster) {
        if (!IsFoe(*m)) continue;
        if (!best || std::fabs(m->x - x) < std::fabs(best->x - x)) best = m;
    }
    return best;
}

const MonsterInfomation* LevelPilot::nearestWalker(const CGameControler& g) const {
    const MonsterInfomation* best = nullptr;
    for (const MonsterInfomation* m : g.m_vecMonster) {
        if (!IsFoe(*m) || m->type == kBomber) continue;
        if (!best || std::fabs(m->x - g.m_fHeroX) < std::fabs(best->x - g.m_fHeroX)) best = m;
    }
    return best;
}

const ItemObject* LevelPilot::nearestItem(const CGameControler& g) const {
    const ItemObject* best = nullptr;
    for (const ItemObject* item : g.m_vecItem) {
        float dx = std::fabs(item->x - g.m_fHeroX);
        if (dx > kItemReach || std::fabs(item->y - g.m_fHeroY) > kStandReach) continue;
        if (!best || dx < std::fabs(best->x - g.m_fHeroX)) best = item;
    }
    return best;
}

const CrashRect* LevelPilot::nextLedgeUp(const CGameControler& g) const {
    const CrashRect* best = nullptr;
    for (const CrashRect& rect : g.GetFront()->GetCrashRects()) {
        float top = rect.y + rect.height;
        if (top < g.m_fHeroY + kStandReach || top > g.m_fHeroY + 2 * kSingleJumpRise) continue;
        if (!best || top < best->y + best->height) best = &rect;
    }
    return best;
}

const MonsterInfomation* LevelPilot::nearestFoe(const CGameControler& g) const {
    const MonsterInfomation* best = nullptr;
    float bestDistance = 0.f;
    for (const MonsterInfomation* m : g.m_vecMonster) {
        if (!IsFoe(*m)) continue;
        float dx = (m->x - g.m_fHeroX) * g.m_fFacing;
        float rise = std::fabs(m->y - g.m_fHeroY);
        bool boss = IsBossKind(m->type);
        if (!boss && rise > kFightRise) continue;
        if (dx > kFightAhead || dx < -kFightBehind) continue;
        float distance = std::fabs(dx);
        if (!best || distance < bestDistance) {
            best = m;
            bestDistance = distance;
        }
    }
    return best;
}

bool LevelPilot::crateInReach(const CGameControler& g) const {
    const MapObject* objects = g.GetFront()->GetMapObjects();
    for (int i = 0; i < g.GetFront()->GetObjectNum(); ++i) {
        const MapObject& o = objects[i];
        if (o.type != kObjectCrate || !o.pSprite || o.bSpent) continue;
        if (std::fabs(o.x - g.m_fHeroX) < kCrateReach && std::fabs(o.y - g.m_fHeroY) < kCrateRise)
            return true;
    }
    return false;
}

bool LevelPilot::pitWithin(const CGameControler& g, int dir, float distance) const {
    constexpr float kStep = 30.f;
    for (float ahead = kPitLook; ahead <= distance; ahead += kStep) {
        if (NoFloorAt(g, g.m_fHeroX + float(dir) * ahead)) return true;
    }
    return false;
}

}  // namespace host
