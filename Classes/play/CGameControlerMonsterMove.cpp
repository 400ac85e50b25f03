// How monsters walk over the map: the ground under a step (flat tops and slopes), the patrol
// around the spawn point, and the range test that hides monsters far from the screen.
#include <cmath>

#include "app/LevelTables.h"
#include "play/CGameControler.h"
#include "play/MapShapes.h"
#include "play/MonsterTables.h"

namespace {

constexpr float kPatrolReach = 200.f;
constexpr float kGroundReach = 20.f;  // a flat top this close above or below the feet is ground
constexpr float kSlopeReach = 25.f;
constexpr float kStandLift = 0.7f;
constexpr float kBodyProbe = 40.f;
constexpr float kBoss1StandReach = 10.f;
// The range test around the screen's centre.
constexpr float kShowX = 420.f;
constexpr float kShowY = 480.f;
constexpr float kKeepX = 800.f;
constexpr float kKeepY = 600.f;

}  // namespace

bool CGameControler::MonsterMoveCheck1(float x, float& y) {
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        float top = rect.y + rect.height;
        if (SpanHolds(rect, x) && std::fabs(top - y) <= kGroundReach) {
            y = top + kStandLift;
            return true;
        }
    }
    for (const CrashSlope& slope : m_pFront->GetCrashSlopes()) {
        if (!SpanHolds(slope, x)) continue;
        float surface = slope.y + SlopeRise(slope, x);
        if (std::fabs(surface - y) <= kSlopeReach) {
            y = surface;
            return true;
        }
    }
    return false;
}

bool CGameControler::MonsterMoveCheck2(float x, float y) {
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        float bottom = rect.y;
        if (SpanHolds(rect, x) && bottom <= y + kBodyProbe && y <= bottom + rect.height)
            return true;
    }
    for (const CrashSlope& slope : m_pFront->GetCrashSlopes())
        if (SpanHolds(slope, x)) return true;
    return false;
}

bool CGameControler::WallAhead(float x, float y) const {
    // A block rising more than a step above the feet and reaching down to the body stops the
    // walk, even where the ground under it goes on.
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        float bottom = rect.y;
        float top = bottom + rect.height;
        if (SpanHolds(rect, x) && top > y + kGroundReach && bottom < y + kBodyProbe) return true;
    }
    return false;
}

bool CGameControler::MonsterMoveCommon(MonsterInfomation* m, bool patrol, float step) {
    if (step <= 1.f) step = kMonsterSpeed[m->type];
    float x = m->x + float(m->dir) * step;
    if (m->dir > 0 && !patrol && x >= m_fHeroX && x - m_fHeroX <= step) x = m_fHeroX;
    float y = m->y;
    if (WallAhead(x, y) || !MonsterMoveCheck1(x, y)) return false;
    m->x = x;
    m->y = y;
    if (m->pArmature) m->pArmature->setPosition(m->x, m->y);
    return true;
}

bool CGameControler::MonsterMove(MonsterInfomation* m, int anim, bool patrol) {
    int walk = m->enraged ? kEnragedWalkAnim : anim;
    if (m->anim != walk) PlayMonsterAnim(m, walk, kMonsterAnimFrames[m->type], true);
    if (m->type == kBoss1 && std::fabs(m->x - m_fHeroX) <= kBoss1StandReach) return false;
    if ((patrol || m->turnDir != 0) && !m->enraged && !m_bChaseAll) {
        if (m->x > m->homeX + kPatrolReach) {
            m->turnDir = -1;
        } else if (m->x < m->homeX - kPatrolReach) {
            m->turnDir = 1;
        } else {
            m->turnDir = 0;  // back on the home side of the limit
        }
        if (m->turnDir != 0) m->dir = m->turnDir;
    }
    if (MonsterMoveCommon(m, patrol, 0.f)) return true;
    if (std::fabs(m->x - m->homeX) > kPatrolReach) {
        m->dir = m->x > m->homeX ? -1 : 1;
    } else {
        m->dir = -m->dir;
    }
    return false;
}

bool CGameControler::SetVisible(eng::Node* armature, float x, float y) {
    float dx = std::fabs(x - (m_fHeroX - m_fHeroScreenX + eng::kDesignWidth / 2));
    float dy = std::fabs(y - m_fHeroY);
    bool shown = dx < kShowX && dy < kShowY;
    if (armature) armature->setVisible(shown);
    if (shown) return true;
    return (dx < kKeepX && dy < kKeepY) || m_iLevelKind == kKindEscort;
}

float CGameControler::GroundTopAt(float x) const {
    float ground = 0.f;
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        float top = rect.y + rect.height;
        if (SpanHolds(rect, x) && top <= eng::kDesignHeight && top + kStandLift > ground)
            ground = top + kStandLift;
    }
    return ground;
}
