// The hero's attacks against the monsters: bullets against walls, the screen edge and monsters,
// blasts, knife swings and the flame; the gun-9 rocket's burst into homing rockets.
#include <stdlib.h>

#include <cmath>
#include <optional>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "play/CGameControler.h"
#include "play/WeaponFigures.h"

namespace {

constexpr float kRadiansPerDegree = 0.0174532925f;
constexpr float kBulletHalf = 3.f;  // bullets hit monsters with a 6 x 6 box
constexpr float kBulletWallBox = 6.f;
constexpr float kScreenWidth = 800.f;
// The square of 200, so the blast test compares squared distances and needs no square root.
constexpr float kBlastReachSquared = 40000.f;
constexpr float kHoldBeforeHits = 0.1f;  // knife and flame spare the first moment of a press
constexpr float kLongReach = 50.f;       // the long knives reach this much higher
constexpr float kBotSwingLift = 50.f;
// Frames left in a swing from which the blade cuts (the bot's blade stops cutting early).
constexpr int kShortCut = 20;
constexpr int kLightCut = 17;
constexpr int kBotCutStart = 19;
constexpr int kBotCutEnd = 8;
constexpr int kLongCut = 20;
constexpr int kHeavyCut = 16;
constexpr int kHitEffectZ = 4;
constexpr int kBurstEffectZ = 5;
constexpr int kFragmentZ = 9;
constexpr int kHomingZ = 10;
constexpr int kTargetChoices = 4;
constexpr float kTargetReachX = 420.f;
constexpr float kTargetReachY = 480.f;
constexpr float kScreenMiddle = 400.f;
constexpr int kHomingFrames = 10;
constexpr int kHomingLife = 20;
constexpr float kHomingSpeed = 10.f;
constexpr float kTinyDistance = 0.5f;
const char* const kFragmentPicture = "bullet/9/1.png";
const char* const kCutSound = "MS/Sound/EfMonsterBeCutted.mp3";

struct Fragment {
    float rotation;
    float dx;  // times the rocket's facing, backwards
    float dy;
    float seconds;
};
const Fragment kFragments[] = {
    {180.f, -50.f, 0.f, 0.6f}, {240.f, -30.f, 40.f, 0.5f}, {120.f, -30.f, -40.f, 0.5f}};

// A picture that plays its frames once and goes.
eng::Sprite* OneShotEffect(const char* prefix, int frames, const eng::Size& size,
                           const eng::Vec2& anchor, const eng::Vec2& at) {
    std::string first = std::string(prefix) + "1.png";
    eng::Sprite* effect = common::SpriteOrBlank(first.c_str());
    effect->setAnchorPoint(anchor);
    effect->setPosition(at);
    common::RunNewAnimation(effect, prefix, frames, eng::Rect(0.f, 0.f, size.width, size.height),
                            false, false, 0.1f, [effect] { effect->removeFromParent(true); });
    return effect;
}

}  // namespace

// A record whose life is 0 keeps the starting verdict and is removed untested. Positive kinds are
// bullets; what is neither a bullet nor a blast, the knife swings and the flame, goes to
// CheckSwing.
void CGameControler::AttackCheck() {
    m_MonsterBoxes.Take(m_vecMonster);
    for (size_t i = 0; i < m_vecAttack.size();) {
        AttackingObject* a = m_vecAttack[i];
        AttackVerdict verdict = AttackVerdict::Remove;
        if (a->life != 0) {
            if (a->kind > 0)
                verdict = CheckBullet(a);
            else if (a->kind == AttackingObject::kBlast)
                verdict = CheckBlast(a);
            else
                verdict = CheckSwing(a);
        }
        // A kill that started the boss reward phase has deleted every record: stop at once.
        if (verdict == AttackVerdict::Abort) return;
        // Removal moves the next record into slot i, so the index advances only when the record
        // stays; stepping on after a removal would skip a record.
        if (verdict == AttackVerdict::Remove)
            RemoveAttack(i);
        else
            ++i;
    }
}

void CGameControler::RemoveAttack(size_t index) {
    AttackingObject* a = m_vecAttack[index];
    // The flame's record is also held in m_pFlameShot, so both flame pointers are cleared before
    // the delete and cannot be left pointing at freed memory.
    if (a == m_pFlameShot) {
        m_pFlameShot = nullptr;
        m_pFlameSprite = nullptr;
    }
    common::RemoveNode(a->node);
    delete a;
    m_vecAttack.erase(m_vecAttack.begin() + long(index));
}

void CGameControler::RemoveFlame() {
    for (size_t i = 0; i < m_vecAttack.size(); ++i) {
        if (m_vecAttack[i] != m_pFlameShot) continue;
        RemoveAttack(i);
        return;
    }
}

bool CGameControler::HitEndsCheck(MonsterInfomation* m, int damage, int how) {
    // The call stands first because the hit itself may start the boss box phase, and the flag must
    // be read afterwards. On true the caller has to return Abort without touching its record
    // again.
    return MonsterBeAttack(m, damage, how) == 1 && m_bBossBoxPhase;
}

bool CGameControler::OffScreen(float x) const {
    // Shifts a map position to the screen through the hero, whose place is known in both. With the
    // hero at 1000 on the map and 300 on the screen, x 1500 gives 800 and still counts as on
    // screen; 1501 does not.
    float screenX = x - m_fHeroX + m_fHeroScreenX;
    return screenX < 0.f || screenX > kScreenWidth;
}

// The wall test of the hero's box also lands the hero on platforms it touches; a shot or casing
// touching one must leave the hero as it is.
bool CGameControler::WallAt(float x, float y, float halfWidth, float height) {
    float fallSpeed = m_fFallSpeed;
    int jumps = m_iJumpCount;
    bool onPlatform = m_bOnPlatform, touching = m_bTouchObject;
    bool wall = CheckInWall(x, y, halfWidth, height);
    m_fFallSpeed = fallSpeed;
    m_iJumpCount = jumps;
    m_bOnPlatform = onPlatform;
    m_bTouchObject = touching;
    return wall;
}

CGameControler::AttackVerdict CGameControler::CheckBullet(AttackingObject* a) {
    bool bursts = GunId() == weapon::kRocketGun && a->bursts != 0;
    // The wall test runs only for a shot that is still on the screen and checks walls. Homing
    // rockets have it switched off and so pass through walls.
    bool gone =
        OffScreen(a->x) || (a->checksWalls && WallAt(a->x, a->y, kBulletWallBox, kBulletWallBox));
    if (gone) {
        if (bursts) RocketBurst(*a);
        return AttackVerdict::Remove;
    }
    const float left = a->x - kBulletHalf, bottom = a->y - kBulletHalf, side = 2 * kBulletHalf;
    // Near may give no list, and then the fallback below tests the monsters one by one.
    // BulletMeets makes the full test itself, so both ways judge a hit by the same rule.
    if (const std::vector<int>* near = m_MonsterBoxes.Near(m_vecMonster.size(), left, side)) {
        for (int j : *near) {
            if (m_MonsterBoxes.Misses(j, left, bottom, side)) continue;
            if (std::optional<AttackVerdict> v = BulletMeets(a, m_vecMonster[size_t(j)])) return *v;
        }
    } else {
        for (size_t j = 0; j < m_vecMonster.size(); ++j)
            if (std::optional<AttackVerdict> v = BulletMeets(a, m_vecMonster[j])) return *v;
    }
    return AttackVerdict::Keep;
}

// The bullet against one monster, in list order: the verdict that ends the bullet's pass, or
// none when it goes on to the next monster.
std::optional<CGameControler::AttackVerdict> CGameControler::BulletMeets(AttackingObject* a,
                                                                         MonsterInfomation* m) {
    if (!m->active || m->hidden) return std::nullopt;
    if (!RectInRect(a->x - kBulletHalf, 2 * kBulletHalf, m->x - m->halfWidth, 2 * m->halfWidth) ||
        !RectInRect(a->y - kBulletHalf, 2 * kBulletHalf, m->y, m->height))
        return std::nullopt;
    int gun = GunId();
    bool everyHit = gun == weapon::kRocketGun || gun == weapon::kTripleGun;
    // Shot ids grow, so a monster last hit by shot 12 lets shots 11 and 12 pass and takes 13. The
    // two guns above skip this test, so their shots can strike the same monster again.
    if (!everyHit && m->lastShotId >= a->shotId) return std::nullopt;
    m->lastShotId = a->shotId;
    // A monster that takes no damage can still stop the bullet: only the effect and the hit are
    // left out.
    if (m->damageable) {
        ShowShotHit(*a);
        if (HitEndsCheck(m, a->damage, kHowShot)) return AttackVerdict::Abort;
    }
    if (m_bGunPierces || m_strBulletPicture.empty()) return std::nullopt;
    if (gun == weapon::kRocketGun && a->bursts != 0) RocketBurst(*a);
    return AttackVerdict::Remove;
}

void CGameControler::ShowShotHit(const AttackingObject& a) {
    eng::Sprite* hit = OneShotEffect("Animation/MonsterBeShotted/", 5, eng::Size(142.f, 90.f),
                                     eng::Vec2(0.2f, 0.5f), eng::Vec2(a.x, a.y));
    hit->setScaleX(m_fHeroX > a.x ? 1.f : -1.f);
    m_pFront->GetTileMap()->addChild(hit, kHitEffectZ);
}

CGameControler::AttackVerdict CGameControler::CheckBlast(AttackingObject* a) {
    if (m_bBossBoxPhase) return AttackVerdict::Remove;
    for (size_t j = 0; j < m_vecMonster.size(); ++j) {
        MonsterInfomation* m = m_vecMonster[j];
        if (!m->active || m->hidden || !m->damageable) continue;
        float dx = m->x - a->x, dy = m->y - a->y;
        // The distance runs to the monster's base point, not its box, and the limit itself is out
        // of reach: 120 across and 160 up gives 14400 + 25600 = 40000, a miss.
        if (dx * dx + dy * dy >= kBlastReachSquared) continue;
        if (HitEndsCheck(m, a->damage, kHowBlast)) return AttackVerdict::Abort;
    }
    return AttackVerdict::Remove;
}

// The frames of a swing in which the blade cuts, by hero and knife.
bool CGameControler::SwingWindow(const AttackingObject& a) const {
    int knife = m_iSlotWeapon[0], hero = GameApp::s_HeroType;
    // A stun switches off the three hero rules, while the long and heavy knives cut regardless. A
    // stunned bot holding one of those falls through to that knife's window.
    bool free = m_iStunFrames <= 0;
    int f = a.frames;
    if (hero == kFirstHero && knife == weapon::kKnifeShort && free) return f <= kShortCut;
    if (hero == kSecondHero && knife == weapon::kKnifeLight && free) return f <= kLightCut;
    if (hero == kBotHero && free) return f >= kBotCutEnd && f <= kBotCutStart;
    if (knife == weapon::kKnifeLong) return f <= kLongCut;
    if (knife == weapon::kKnifeHeavy) return f <= kHeavyCut;
    return false;
}

CGameControler::AttackVerdict CGameControler::CheckSwing(AttackingObject* a) {
    bool flame = a->kind == AttackingObject::kFlame;
    bool cuts = !m_bBossBoxPhase && (flame || SwingWindow(*a));
    if (cuts) {
        int knife = m_iSlotWeapon[0];
        bool longKnife = knife == weapon::kKnifeLong || knife == weapon::kKnifeHeavy;
        // The extra reach is added to each monster's height rather than to the blade's box: a
        // monster at y 100 with height 60 is tested from 100 to 210.
        float reach = !flame && longKnife ? kLongReach : 0.f;
        // A blade follows the hero, the flame its own record's x. The box extends the way the
        // attack faces: a hero at 500 with width 80 and dir -1 covers 420 to 500.
        float left = (flame ? a->x : m_fHeroX) - (a->dir < 0 ? a->width : 0.f);
        float bottom = m_fHeroY + (GameApp::s_HeroType == kBotHero ? kBotSwingLift : 0.f);
        bool cutHeard = false;
        for (size_t j = 0; j < m_vecMonster.size(); ++j) {
            MonsterInfomation* m = m_vecMonster[j];
            // A swing is tested over many frames, and the id keeps it from hitting a monster
            // twice. The hold test leaves the id alone, so a monster spared early can still be hit
            // later in the press.
            if (m->lastShotId >= a->shotId || !m->active || m->hidden ||
                m_fAttackHoldTime < kHoldBeforeHits)
                continue;
            if (!RectInRect(left, a->width, m->x - m->halfWidth, 2 * m->halfWidth) ||
                !RectInRect(bottom, a->height, m->y, m->height + reach))
                continue;
            m->lastShotId = a->shotId;
            if (!flame && !cutHeard) {
                GameApp::AudioPlayEffect(kCutSound);
                cutHeard = true;
            }
            if (m->damageable && HitEndsCheck(m, a->damage, flame ? kHowShot : kHowKnife))
                return AttackVerdict::Abort;
        }
    }
    // Only a knife swing ends by its frames; the flame stays until RemoveFlame takes it away or
    // its life is 0.
    if (!flame && a->frames <= 0) return AttackVerdict::Remove;
    return AttackVerdict::Keep;
}

void CGameControler::RocketBurst(const AttackingObject& a) {
    eng::Node* map = m_pFront->GetTileMap();
    map->addChild(OneShotEffect("Animation/grenade/d", 6, eng::Size(81.f, 99.f),
                                eng::Vec2(0.5f, 0.5f), eng::Vec2(a.x, a.y)),
                  kBurstEffectZ);
    GameApp::AudioPlayEffect("MS/Weapon/grenade.mp3");
    float dir = float(a.dir);
    // The offsets are mirrored by dir: a rocket at x 300 with dir 1 sends its fragments to x 250,
    // 270 and 270, the last two 40 above and 40 below.
    for (const Fragment& f : kFragments) {
        eng::Sprite* fragment = common::SpriteOrBlank(kFragmentPicture);
        fragment->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        fragment->setScaleX(dir);
        fragment->setPosition(a.x, a.y);
        fragment->setRotation(f.rotation);
        map->addChild(fragment, kFragmentZ);
        // The callback captures only the controller, because the record a is deleted soon after
        // the burst while the fragments are still flying.
        fragment->runAction(eng::Sequence::create(
            {eng::MoveBy::create(f.seconds, eng::Vec2(f.dx * dir, f.dy)),
             eng::CallFuncN::create([this](eng::Node* node) { BulletAimMonster(node); })}));
    }
}

// The target of a homing rocket: one of the first few monsters near the screen, at random.
MonsterInfomation* CGameControler::RocketTarget() {
    // The draw gives 0 to 3 suitable monsters to pass over. If there are fewer, the last suitable
    // one is kept: with two in reach, draws 1, 2 and 3 all give the second. With none the result
    // is null.
    int skip = int(lrand48() % kTargetChoices);
    MonsterInfomation* target = nullptr;
    for (MonsterInfomation* m : m_vecMonster) {
        if (!m->active) continue;
        if (std::fabs(m->x - m_fHeroX + m_fHeroScreenX - kScreenMiddle) >= kTargetReachX ||
            std::fabs(m->y - m_fHeroY) >= kTargetReachY)
            continue;
        target = m;
        if (skip-- == 0) break;
    }
    return target;
}

void CGameControler::BulletAimMonster(eng::Node* fragment) {
    auto* a = new AttackingObject();
    // A rocket outlives the shot: with the knife in hand by now it still flies as a gun's.
    a->kind = GunInHand() ? m_iWeaponSlot : 1;
    a->width = float(m_iSlotBoxWidth[1]);
    a->height = float(m_iSlotBoxHeight[1]);
    a->damage = m_iSlotDamage[1];
    a->frames = kHomingFrames;
    a->life = kHomingLife;
    a->speed = kHomingSpeed;
    // A fresh id, higher than the parent rocket's, lets this rocket hit a monster the parent has
    // already struck, whichever gun is in use by then.
    a->shotId = m_iNextShotId++;
    // A homing rocket must not burst in its turn, or each one would split into three more without
    // end.
    a->bursts = 0;
    a->checksWalls = false;
    a->x = fragment->getPositionX();
    a->y = fragment->getPositionY();
    if (MonsterInfomation* target = RocketTarget()) {
        a->dir = a->x > target->x ? -1 : 1;
        float dx = target->x - a->x;
        if (std::fabs(dx) < kTinyDistance) dx = 1.f;
        // Multiplying by dir makes a positive angle mean upwards on both sides: a target 100 left
        // and 100 up has slope -1, or -45 degrees, which becomes 45, so vx is about -7.07 and vy
        // 7.07.
        a->angle = std::atan((target->y + target->height / 2 - a->y) / dx) * float(a->dir);
        a->vx = a->speed * std::cos(a->angle) * float(a->dir);
        a->vy = a->speed * std::sin(a->angle);
    } else {
        a->dir = fragment->getRotation() != 0.f ? -1 : 1;
        a->vx = a->speed * float(a->dir);
        a->vy = 0.f;
    }
    eng::Sprite* rocket = common::SpriteOrBlank(kFragmentPicture);
    rocket->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    rocket->setPosition(a->x, a->y);
    rocket->setScaleX(float(a->dir));
    rocket->setRotation(-a->angle * float(a->dir) / kRadiansPerDegree);
    m_pFront->GetTileMap()->addChild(rocket, kHomingZ);
    a->node = rocket;
    m_vecAttack.push_back(a);
    // Goes last, since the fragment's position and rotation are read above.
    fragment->removeFromParent(true);
}
