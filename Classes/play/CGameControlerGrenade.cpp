// The hero's thrown grenade: its flight by hero type, its explosion on a monster or a wall with
// the blast and the screen shake, and its end.
#include <cmath>
#include <iterator>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "play/CGameControler.h"
#include "play/MapShapes.h"

namespace {

// How each hero throws: the start point from the hero's feet, the speeds (x times the facing),
// the fall of the vertical speed each frame, and the throw countdown at which it leaves the hand.
struct GrenadeFigures {
    const char* picture;
    float startX;  // times the facing
    float startY;
    float vx;  // times the facing
    float vy;
    float gravity;
    bool followsFlight;  // turned along its flight; otherwise it spins
    int leavesHandAt;
};
constexpr GrenadeFigures kGrenadeFigures[] = {
    {"Animation/grenade/0.png", 0.f, 58.67f, 7.6f, 3.8f, 0.7f, false, 26},
    {"Animation/grenade/0.png", 0.f, 58.67f, 7.6f, 3.8f, 0.7f, false, 26},
    {"Animation/grenade/grenade2.png", 56.f, 96.f, 9.f, 3.8f, 0.6f, true, 10},
};
static_assert(std::size(kGrenadeFigures) == kHeroTypes);

const GrenadeFigures& FiguresOfHero() {
    int hero = GameApp::s_HeroType;
    return kGrenadeFigures[hero >= 0 && hero < kHeroTypes ? hero : kFirstHero];
}

constexpr float kSpinDegrees = 15.f;
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kGoneBelow = -100.f;
// The grenade's reach against monsters, and its box against walls: 20 px each side, 5 px
// above and below its point.
constexpr float kMonsterReach = 20.f;
constexpr float kWallHalfWidth = 10.f;
constexpr float kWallBelow = 5.f;
constexpr float kWallHeight = 10.f;
constexpr int kGrenadeZ = 3;
constexpr int kShakeFrames = 31;
constexpr float kBlastWidth = 200.f;
constexpr int kBlastDamage = 250;
constexpr int kExplosionFrames = 6;
constexpr float kExplosionDelay = 0.1f;
const eng::Rect kExplosionRect(0.f, 0.f, 238.f, 159.f);
const eng::Vec2 kExplosionAnchor(0.5f, 0.05f);
const char* const kExplosionPrefix = "Animation/grenade/";
const char* const kExplosionSound = "MS/Weapon/grenade.mp3";

bool Overlaps(float a, float b, float c, float d) {
    return a <= c + d && c <= a + b;
}

}  // namespace

int CGameControler::GrenadeLeavesHandAt() const {
    return FiguresOfHero().leavesHandAt;
}

void CGameControler::GrenadeCreate() {
    if (GrenadeOut()) return;  // one grenade at a time
    const GrenadeFigures& f = FiguresOfHero();
    int dir = m_fFacing < 0.f ? -1 : 1;
    m_Grenade = GrenadeFlight{
        m_fHeroX + f.startX * float(dir), m_fHeroY + f.startY, f.vx * float(dir), f.vy, 0.f, dir};
    m_pGrenade = common::SpriteOrBlank(f.picture);
    m_pGrenade->setPosition(m_Grenade.x, m_Grenade.y);
    m_pGrenade->setScaleX(float(dir));
    m_pFront->GetTileMap()->addChild(m_pGrenade, kGrenadeZ);
}

void CGameControler::GrenadeRun() {
    if (!m_pGrenade || m_bGrenadeExploding) return;
    const GrenadeFigures& f = FiguresOfHero();
    GrenadeFlight& g = m_Grenade;
    g.x += g.vx;
    g.y += g.vy;
    g.vy -= f.gravity;
    if (f.followsFlight)
        g.rotation = -std::atan(g.vy / g.vx) * kDegreesPerRadian;
    else
        g.rotation += kSpinDegrees * float(g.dir);
    if (g.y < kGoneBelow) {
        GrenadeOver();
        return;
    }
    if (GrenadeMeetsMonster()) {
        GameApp::AudioPlayEffect(kExplosionSound);
        GrenadeBomb1();
        return;
    }
    if (GrenadeInWall()) {
        GameApp::AudioPlayEffect(kExplosionSound);
        GrenadeBomb();
        return;
    }
    m_pGrenade->setPosition(g.x, g.y);
    m_pGrenade->setScaleX(float(g.dir));
    m_pGrenade->setRotation(g.rotation);
}

bool CGameControler::GrenadeMeetsMonster() const {
    const GrenadeFlight& g = m_Grenade;
    for (const MonsterInfomation* m : m_vecMonster) {
        if (!m->active) continue;
        float half = m->halfWidth / 2;
        if (Overlaps(g.x - kMonsterReach, 2 * kMonsterReach, m->x - half, 2 * half) &&
            Overlaps(g.y - kMonsterReach, 2 * kMonsterReach, m->y, m->height))
            return true;
    }
    return false;
}

// The hero's wall test, on the grenade's box alone: solid objects, rectangles and slopes block
// it; a type-19 platform, which only the hero stands on, does not. Neither the hero's state nor
// its rising changes the answer.
bool CGameControler::GrenadeInWall() const {
    const float x = m_Grenade.x, bottom = m_Grenade.y - kWallBelow;
    MapObject* objects = m_pFront->GetMapObjects();
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) {
        const MapObject& o = objects[i];
        if (!o.bSolid || o.type == kObjectPlatform) continue;
        if (Overlaps(x - kWallHalfWidth, 2 * kWallHalfWidth, o.x, o.width) &&
            Overlaps(bottom, kWallHeight, o.y, o.height))
            return true;
    }
    for (const CrashRect& rect : m_pFront->GetCrashRects()) {
        if (SpanOverlaps(rect, x, kWallHalfWidth) &&
            Overlaps(bottom, kWallHeight, rect.y, rect.height))
            return true;
    }
    for (const CrashSlope& slope : m_pFront->GetCrashSlopes()) {
        if (SpanOverlaps(slope, x, kWallHalfWidth) &&
            Overlaps(bottom - slope.y, kWallHeight, 0.f, SlopeRise(slope, x)))
            return true;
    }
    return false;
}

void CGameControler::GrenadeBomb() {
    m_iShakeFrames = kShakeFrames;
    m_bGrenadeExploding = true;
    // The explosion stands upright where the grenade burst.
    m_pGrenade->setPosition(m_Grenade.x, m_Grenade.y);
    m_pGrenade->setRotation(0.f);
    m_pGrenade->setAnchorPoint(kExplosionAnchor);
    common::RunNewAnimation(m_pGrenade, kExplosionPrefix, kExplosionFrames, kExplosionRect, false,
                            false, kExplosionDelay, [this] { GrenadeOver(); });
    AddBlast(m_Grenade.x, m_Grenade.y, kBlastWidth, kBlastDamage);
}

void CGameControler::GrenadeBomb1() {
    GrenadeBomb();  // a monster is hit by the same explosion as a wall
}

void CGameControler::GrenadeOver() {
    eng::Node* picture = m_pGrenade;
    common::RemoveNode(picture);
    m_pGrenade = nullptr;
    m_bGrenadeExploding = false;
}

void CGameControler::AddBlast(float x, float y, float width, int damage) {
    auto* blast = new AttackingObject();
    blast->kind = AttackingObject::kBlast;
    blast->x = x;
    blast->y = y;
    blast->width = width;
    blast->damage = damage;
    blast->shotId = m_iNextShotId++;
    m_vecAttack.push_back(blast);
}
