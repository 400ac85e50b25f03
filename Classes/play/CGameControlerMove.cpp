// The hero's motion: gravity and landing, walking, collision with map objects, rectangles and
// slopes, the camera with its parallax, and the screen shake.
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelTables.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "play/CFrontground.h"
#include "play/CGameControler.h"
#include "play/MapShapes.h"

namespace {

constexpr float kGroundProbe = 0.8f;  // the ground test looks this far below the feet
constexpr float kFallProbe = 15.f;    // ground further below than this: the hero is falling
constexpr float kGravity = 1.7499999701976776f;
constexpr float kMaxFallSpeed = -24.f;
constexpr float kAirWalkSpeed = 6.3f;
constexpr float kGroundWalkSpeed = 4.3f;
constexpr float kWalkSpeed = 6.3f;
constexpr float kPitDepth = 30.f;       // a platform below this is a pit floor
constexpr float kStepLift = 0.7f;       // feet are set this far above what they stand on
constexpr float kStepHeight = 25.f;     // higher steps block the walk
constexpr float kSlopeProbeDrop = 2.f;  // slopes are tested 2 px lower when walking
constexpr float kSlopeFastFall = -3.f;  // falling faster than this does not lock on a slope
constexpr float kNearSlope = 8.f;
constexpr float kNoTop = -100.f;
constexpr float kScreenLeftStop = 20.f;
constexpr float kScreenRightStop = 780.f;
constexpr float kScreenMiddle = 400.f;
constexpr int kKnockBackStun = 6;
constexpr float kKnockBackSpeed = 5.f;
constexpr float kKnockBackLeftStop = 80.f;
constexpr float kKnockBackRightStop = 720.f;
constexpr float kAimAhead = 100.f;
constexpr float kAimTilt = 4.f;
constexpr int kParallaxRepeat = 1600;
constexpr float kParallax = 0.5f;
constexpr float kViewRise = 240.f;  // the view follows the hero above this height
constexpr float kBackRise = 0.25f;
// The descents keep the hero's feet between these screen heights, the lower one where the
// ground of every other level shows.
constexpr float kDescentFeetLow = 96.f;
constexpr float kDescentFeetHigh = kViewRise;
constexpr float kStartLift = 110.f;  // levels placed at the start stand this high over the floor
constexpr float kArenaStartX = 200.f;
constexpr float kArenaStartY = 105.f;
constexpr float kPlacedStartX = 80.f;
constexpr float kTallArenaY = -3360.f;
constexpr float kFinishMarkLead = 200.f;
constexpr int kShakeMaxOffset = 10;

bool objectOver(const MapObject& o, float x, float halfWidth) {
    return o.x <= x + halfWidth && x - halfWidth <= o.x + o.width;
}

bool blocksHero(const MapObject& o) {
    return o.bSolid || o.type == kObjectPlatform;
}

}  // namespace

bool CGameControler::RectInRectForJump(float a, float b, float c, float d) const {
    constexpr float kJumpReach = 15.f;
    return RectInRect(a - kJumpReach, b, c, d);
}

bool CGameControler::CheckInWall(float x, float y, float halfWidth, float height) {
    MapObject* objects = m_pFront->GetMapObjects();
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) {
        const MapObject& o = objects[i];
        if (!blocksHero(o) || !objectOver(o, x, halfWidth) || !AboveHead(o.y)) continue;
        if (!RectInRect(y, height, o.y, o.height)) continue;
        m_bTouchObject = true;
        if (o.type != kObjectPlatform) return true;
        if (m_fHeroY < kPitDepth) {
            m_iJumpCount = m_iMaxJumps;  // no jumping out of a pit
        } else {
            m_fFallSpeed = 0.f;
            m_iJumpCount = 0;
            m_bOnPlatform = true;
        }
        return false;
    }
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        if (SpanOverlaps(rect, x, halfWidth) && AboveHead(rect.y) &&
            RectInRect(y, height, rect.y, rect.height))
            return true;
    }
    for (const CrashSlope& slope : m_pFront->GetCrashSlopes()) {
        if (SpanOverlaps(slope, x, halfWidth) && AboveHead(slope.y) &&
            RectInRect(y - slope.y, height, 0.f, SlopeRise(slope, x)))
            return true;
    }
    return false;
}

bool CGameControler::CheckCrash(float x, float& y, float halfWidth, float height, float lift,
                                bool blocking) {
    float top = kNoTop;
    bool found = false;
    MapObject* objects = m_pFront->GetMapObjects();
    for (int i = 0; i < m_pFront->GetObjectNum() && !found; ++i) {
        const MapObject& o = objects[i];
        if (!blocksHero(o) || !objectOver(o, x, halfWidth)) continue;
        if (!RectInRect(y, height, o.y, o.height)) continue;
        if (o.type == kObjectPlatform) return true;
        if (o.type == kObjectSinkingTrap) m_bTouchObject = true;
        top = o.y + o.height + lift + kStepLift;
        found = true;
    }
    for (const CrashSlope& slope : m_pFront->GetCrashSlopes()) {
        if (found) break;
        if (!SpanOverlaps(slope, x, halfWidth)) continue;
        float base = slope.y - kSlopeProbeDrop;
        float surface = SlopeRise(slope, x);
        if (RectInRect(y - base, height, 0.f, surface)) {
            m_iSlopeState = m_fFallSpeed < kSlopeFastFall ? 0 : 1;
            top = std::max(top, base + surface + lift + kStepLift);
            found = true;
        } else if (y - (base + surface) < kNearSlope) {
            m_iSlopeState = (m_iKeyState[kKeyLeft] || m_iKeyState[kKeyRight]) ? -1 : 0;
        }
        break;
    }
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        if (found) break;
        if (!SpanOverlaps(rect, x, halfWidth) || !RectInRect(y, height, rect.y, rect.height))
            continue;
        top = std::max(top, rect.y + rect.height + lift + kStepLift);
        found = true;
    }
    if (top <= 0.f) return false;
    if ((top > y && top - y < kStepHeight) || !blocking) {
        y = top;
        return false;
    }
    return true;
}

bool CGameControler::AboveHead(float bottom) const {
    return !m_bHeadTest || bottom >= m_fHeroY + kHeroHeight;
}

bool CGameControler::HeadBump() {
    if (m_fFallSpeed <= 0.f) return false;
    // The box tests ignore anything while the hero rises, which would let the head pass
    // through every ceiling; the head-bump test alone looks at what lies above the head (a
    // wall the rising hero is passing through is not a ceiling).
    m_bHeadTest = true;
    bool bump = CheckInWall(m_fHeroX, m_fHeroY + m_fFallSpeed, 0.f, kHeroHeight);
    m_bHeadTest = false;
    return bump;
}

bool CGameControler::SunkInShape(float x, float y) const {
    // Feet set on a surface overlap it by a hair (a slope's by 1.3 px): only the body above a
    // step's height counts, so that a spot stood on is not taken for one inside the ground.
    float bottom = y + kStepHeight, top = y + kHeroHeight;
    auto overlaps = [&](float low, float high) { return bottom <= high && low <= top; };
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        if (SpanOverlaps(rect, x, 0.f) && overlaps(rect.y, rect.y + rect.height)) return true;
    }
    for (const CrashSlope& slope : m_pFront->GetCrashSlopes()) {
        if (SpanOverlaps(slope, x, 0.f) && overlaps(slope.y, slope.y + SlopeRise(slope, x)))
            return true;
    }
    return false;
}

void CGameControler::RememberSafePosition() {
    // A jump rises through the sides of blocks: the spot it lands in may be inside one, and a
    // revival there would leave the hero stuck in the ground.
    if (SunkInShape(m_fHeroX, m_fHeroY)) return;
    m_fSafeX = m_fHeroX;
    m_fSafeY = m_fHeroY;
}

void CGameControler::HeroFall() {
    if (HeadBump()) m_fFallSpeed = 0.f;
    bool onGround = CheckInWall(m_fHeroX, m_fHeroY - kGroundProbe, 0.f, kHeroHeight);
    if (m_fFallSpeed > 0.f || !onGround) {
        m_bStanding = false;
        m_fWalkSpeed = kAirWalkSpeed;
        // A jumping or falling hero keeps going in its last direction.
        if (!m_iKeyState[kKeyLeft] && !m_iKeyState[kKeyRight])
            MoveCheck(m_bLastDirRight ? kKeyRight : kKeyLeft, 1);
        if (!CheckInWall(m_fHeroX, m_fHeroY - kFallProbe, 0.f, kHeroHeight) && !m_bOnPlatform)
            m_bFalling = true;
        m_fFallSpeed = std::max(m_fFallSpeed - kGravity, kMaxFallSpeed);
        return;
    }
    if (!m_bTouchObject && m_fFallSpeed == 0.f) RememberSafePosition();
    if (m_fFallSpeed < 0.f) {
        bool onSlope = false;
        for (const CrashSlope& slope : m_pFront->GetCrashSlopes()) {
            if (SpanOverlaps(slope, m_fHeroX, 0.f) &&
                RectInRect(m_fHeroY - kFallProbe, kHeroHeight, slope.y, slope.height)) {
                onSlope = true;
                break;
            }
        }
        if (!onSlope) {
            ReleaseDirections();
            m_fMoveSpeedX = 0.f;
            m_bStanding = true;
            m_iMotionState = 1;
            m_fWalkSpeed = kGroundWalkSpeed;
        }
    }
    if (m_iJumpCount != 0) {
        LandingEffect("Animation/JumpOver/", 5, eng::Size(89.f, 90.f), eng::Vec2(0.56f, 0.1f));
        ReleaseDirections();
        m_bStanding = true;
        m_fWalkSpeed = kGroundWalkSpeed;
    }
    m_bFalling = false;
    m_iJumpCount = 0;
    m_fFallSpeed = 0.f;
    WinCheck();
    GuideCheck();
}

void CGameControler::LandingEffect(const char* prefix, int frames, const eng::Size& size,
                                   const eng::Vec2& anchor) {
    constexpr float kFrameDelay = 0.1f;
    constexpr int kEffectZ = 4;
    std::string first = std::string(prefix) + "1.png";
    eng::Sprite* dust = common::CreateAnimation(
        first.c_str(), eng::Vec2(m_fHeroX, m_fHeroY), anchor, prefix, frames,
        eng::Rect(0.f, 0.f, size.width, size.height), false, false, kFrameDelay, nullptr);
    dust->setScaleX(m_fFacing);
    eng::Sprite* keep = dust;
    common::RunNewAnimation(dust, prefix, frames, eng::Rect(0.f, 0.f, size.width, size.height),
                            false, false, kFrameDelay, [keep] { keep->removeFromParent(true); });
    m_pFront->GetTileMap()->addChild(dust, kEffectZ);
}

void CGameControler::ReadMoveKeys() {
    m_bMoveOnScreen = false;
    bool left = m_iKeyState[kKeyLeft] != 0, right = m_iKeyState[kKeyRight] != 0;
    if (left) {
        m_fMoveSpeedX = m_fHeroScreenX > kScreenLeftStop ? -kWalkSpeed : 0.f;
        m_bMoveOnScreen = m_fHeroScreenX > kScreenMiddle || m_fHeroX <= kScreenMiddle;
        m_fFacing = -1.f;
    }
    if (right) {
        m_fMoveSpeedX = m_fHeroScreenX < kScreenRightStop ? kWalkSpeed : 0.f;
        m_bMoveOnScreen =
            m_fHeroScreenX < kScreenMiddle || m_fHeroX >= float(m_iScrollLimitX) - kScreenMiddle;
        m_fFacing = 1.f;
    }
    if (!left && !right) m_fMoveSpeedX = 0.f;
    if (left || right) ceaseFire();
}

void CGameControler::HeroMove() {
    m_fAimX = m_fHeroX + kAimAhead;
    if (m_iWeaponSlot == 0)
        m_fAimY = m_fHeroY;
    else
        m_fAimY = m_iSlopeState != 0 ? m_fHeroY - kAimTilt * float(m_iSlopeState)
                                     : m_fHeroY - kAimTilt * m_fFallSpeed;
    m_fHeroY += m_fFallSpeed;
    if (m_iStunFrames > kKnockBackStun) {
        // At its stop the push ends; a long stun (a boss's grab) would else slide the hero on
        // off the map's edge.
        if (m_fFacing > 0.f)
            m_fMoveSpeedX = m_fHeroScreenX > kKnockBackLeftStop ? -kKnockBackSpeed : 0.f;
        else
            m_fMoveSpeedX = m_fHeroScreenX < kKnockBackRightStop ? kKnockBackSpeed : 0.f;
        m_bMoveOnScreen = true;
    }
    // The step test also lifts feet that sank into the ground back onto it.
    bool blocked = CheckCrash(m_fHeroX + m_fMoveSpeedX, m_fHeroY, 0.f, kHeroHeight, 0.f, true);
    if (blocked || m_fMoveSpeedX == 0.f) return;
    m_fHeroX += m_fMoveSpeedX;
    if (m_bMoveOnScreen || m_bInBossArena) m_fHeroScreenX += m_fMoveSpeedX;
}

void CGameControler::SetLocation() {
    if (m_fLimitX > 0.f && m_fHeroX > m_fLimitX) {
        m_fHeroScreenX -= m_fHeroX - m_fLimitX;
        m_fHeroX = m_fLimitX;
    }
    eng::Armature* body = GetHero()->GetArmature();
    body->setPosition(m_fHeroX, m_fHeroY);
    body->setScaleX(m_fFacing);
    if (m_bHeroDead) return;
    FollowMuzzle();
    // The shadows and the hero's effects follow here with their rules.
    float scale = Scale();
    float offset = m_fHeroScreenX - m_fHeroX;
    // The view's left edge stays on the map: a one-screen arena never scrolls, and no view
    // shows past either end of the map.
    if (m_iMapScreens > 0) {
        float lastEdge = float(m_iMapScreens - 1) * eng::kDesignWidth;
        offset = -std::clamp(-offset, 0.f, lastEdge);
        m_fHeroScreenX = m_fHeroX + offset;
    }
    int parallax = int(offset * kParallax) % kParallaxRepeat;
    m_pBack->setPositionX(scale * float(parallax));
    m_pFront->setPositionX(scale * (offset + m_fShakeOffset));
    if (m_pBackPicture) m_pBackPicture->setPositionX(eng::kDesignWidth / 2 + m_fShakeOffset);

    float y = m_fHeroY, floor = float(m_iFloorY);
    float mapY = 0.f, backY = 0.f;
    if (y > floor + kViewRise) {
        backY = (floor + kViewRise - y) * kBackRise;
        mapY = kViewRise - y;
    } else if (y > floor) {
        mapY = -floor;
    }
    // A descent's ground starts at its floor and runs down the map: the view goes with it.
    if (IsDescentLevel(m_iLevel)) {
        mapY = DescentViewY();
        backY = 0.f;
    }
    // The boss intro shows the arena: level 30's lies at the top of its tall map.
    if (m_bCameraToArena) mapY = backY = m_iLevel == kBoss6Level ? kTallArenaY : 0.f;
    m_pFront->setPositionY(scale * mapY);
    m_pBack->setPositionY(scale * backY);
    if (m_pWinMark && !m_pWinMark->isVisible() &&
        float(m_iMapScreens - 1) * eng::kDesignWidth - kFinishMarkLead <= -offset)
        m_pWinMark->setVisible(true);
    FollowHealPictures();
}

float CGameControler::DescentViewY() {
    float y = m_fHeroY;
    if (!m_bViewPlaced) {
        m_fViewBase = y - kDescentFeetLow;
        m_bViewPlaced = true;
    }
    // A jump moves the view only once the feet rise past the upper height; a step down or a
    // fall takes it down with the hero at once.
    m_fViewBase = std::clamp(m_fViewBase, y - kDescentFeetHigh, y - kDescentFeetLow);
    float top = 0.f;
    if (eng::TileMap* map = m_pFront->GetTileMap())
        top = map->getMapSize().height * map->getTileSize().height - eng::kDesignHeight;
    m_fViewBase = std::clamp(m_fViewBase, 0.f, std::max(top, 0.f));
    return -m_fViewBase;
}

void CGameControler::PlaceHeroAtStart() {
    if (IsDropInLevel(m_iLevel)) return;
    float x = kPlacedStartX, y = float(m_iFloorY) + kStartLift;
    if (IsSpecial2Level(m_iLevel) || IsTutorialLevel(m_iLevel)) {
        x = kArenaStartX;
        y = kArenaStartY;
    }
    // The view keeps its left edge: the hero's screen position moves with him.
    m_fHeroScreenX += x - m_fHeroX;
    m_fHeroX = x;
    m_fHeroY = y;
    m_bViewPlaced = false;
    SetLocation();
}

void CGameControler::ShakeWindow() {
    if (m_iShakeFrames <= 0 || m_bStopped) return;
    --m_iShakeFrames;
    if (m_iShakeFrames == 1) {
        m_fShakeOffset = 0.f;
    } else if (m_iShakeFrames % 2 == 1) {
        float size = float(lrand48() % kShakeMaxOffset);
        m_fShakeOffset = m_fShakeOffset > 0.f ? -size : size;
    }
}

void CGameControler::HeroAim() {
    if (m_iWeaponSlot == 0) return;
    float dx = m_fAimX - m_fHeroX;
    float angle = dx != 0.f ? std::atan((m_fAimY - m_fHeroY) / dx) : 0.f;
    if (m_bFlameOn) angle = 0.f;
    if (m_bAimTarget) angle = m_fAimTargetAngle;
    constexpr float kRadiansPerDegree = 0.0174532925f;
    GetHero()->HeroAim(angle / kRadiansPerDegree, m_fFacing, GameApp::s_WeaponUse[1],
                       m_iJumpCount != 0);
}
