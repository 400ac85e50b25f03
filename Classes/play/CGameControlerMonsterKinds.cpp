// What each ordinary monster kind does in a frame: ground soldiers patrol, chase and swing
// (in escort levels they go for the escorted person), the cleaver thrower lobs cleavers, the
// flying bomber drops bombs, the rifleman fires a fan of three shots, the heavy soldier walks
// in and swings. Bosses and the boss's aircraft run their own programs.
#include <cmath>

#include "app/GameApp.h"
#include "app/LevelTables.h"
#include "play/CGameControler.h"
#include "play/MonsterRules.h"
#include "play/MonsterTables.h"

namespace {

// RunKindBehaviour gives a monster one step per call: a boss program takes it first, otherwise its
// kind picks one routine. The routines share attackTimer as their state: 0 allows a new attack,
// starting one sets it to -1, and a swing lands when it reads exactly -12. They therefore test the
// hit before they decide on moving or attacking. Thrown and fired things are handed over as
// Chopper entries, which carry their own damage, delay and direction.
constexpr float kEngageX = 200.f;
constexpr float kEngageY = 88.f;
constexpr float kChaseAllSight = 1600.f;
constexpr float kCloseEnough = 20.f;
constexpr float kSwingReachX = 40.f;
constexpr float kSwingReachY = 88.f;
constexpr float kHitReachY = 44.f;
constexpr int kHitFrame = -12;
constexpr float kEscortStop = 40.f;
constexpr float kThrowReachY = 300.f;
constexpr float kThrowHand = 1.2f;
constexpr int kThrowWait = 14;
constexpr float kCleaverWidth = 40.f;
constexpr float kCleaverHeight = 5.f;
constexpr float kBombWidth = 12.f;
constexpr float kBombHeight = 20.f;
constexpr float kBulletSize = 10.f;
constexpr float kBomberSpeed = 2.5f;
constexpr float kBomberTurn = 200.f;
constexpr float kEscortFlyMin = -50.f;
constexpr float kEscortFlyMax = 1650.f;
constexpr float kBombReach = 15.f;
constexpr int kBombWait = 16;
constexpr float kRifleReach = 600.f;
constexpr float kShotSpeed = 5.f;
constexpr float kHeavyEngageX = 800.f;
constexpr float kHeavyEngageY = 70.f;
constexpr float kHeavySwingReach = 180.f;
constexpr float kHeavyHitReach = 250.f;
constexpr int kSwingAnim = 1;
constexpr int kOwnSetKind = 11;  // walks with animation 1 and swings with 2

const char* SwingSound(int kind) {
    switch (kind) {
        case 0:
        case 2:
        case 9:
            return "MS/Monster/female/attack.mp3";
        case 7:
            return "MS/Monster/dog/attack.mp3";
        default:
            return "MS/Monster/male/attack.mp3";
    }
}

// A kind listed here walks and swings through GroundSoldierRun, or EscortSoldierRun in escort
// levels. One left out needs its own case in RunKindBehaviour, or it does nothing.
bool IsGroundSoldier(int kind) {
    switch (kind) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 7:
        case 9:
        case 11:
            return true;
        default:
            return false;
    }
}

int WalkAnim(int kind) {
    return kind == kOwnSetKind ? 1 : 0;
}

}  // namespace

void CGameControler::RunKindBehaviour(MonsterInfomation* m) {
    if (RunBossProgram(m)) return;
    if (IsGroundSoldier(m->type)) {
        if (m_iLevelKind == kKindEscort) {
            EscortSoldierRun(m);
        } else {
            GroundSoldierRun(m);
        }
        return;
    }
    switch (m->type) {
        case kCleaverThrower:
            CleaverThrowerRun(m);
            break;
        case kBomber:
            BomberRun(m);
            break;
        case kRifleman:
            RiflemanRun(m);
            break;
        case 15:
            HeavySoldierRun(m);
            break;
        default:
            break;
    }
}

// A hero at exactly the same x counts as being to the right.
void CGameControler::FaceHero(MonsterInfomation* m) const {
    m->dir = m->x > m_fHeroX ? -1 : 1;
}

// The reach is a box around the monster, not a circle, and its edges count as inside.
bool CGameControler::HeroWithin(const MonsterInfomation* m, float dx, float dy) const {
    return std::fabs(m_fHeroX - m->x) <= dx && std::fabs(m_fHeroY - m->y) <= dy;
}

void CGameControler::StartSwing(MonsterInfomation* m, const char* sound) {
    GameApp::AudioPlayEffect(sound);
    // Being enraged outranks the kind. Kind 11 needs animation 2 because its animation 1 is the
    // walk.
    int anim = m->enraged ? kEnragedAttackAnim : m->type == kOwnSetKind ? 2 : kSwingAnim;
    PlayMonsterAnim(m, anim, kMonsterAnimFrames[m->type] / 2, false);
    m->attackTimer = -1;
}

void CGameControler::GroundSoldierRun(MonsterInfomation* m) {
    bool attacking = m->attackTimer < 0;
    // The reach is tested again when the blow lands, so the hero can step away in time. It is also
    // lower than the reach that starts a swing: a hero 60 above draws a swing (limit 88) but is
    // not hit (limit 44).
    if (m->attackTimer == kHitFrame && HeroWithin(m, kSwingReachX, kHitReachY))
        BeAttack(kMonsterDamage[m->type]);
    // Patrolling is ruled out during a swing, so a hero who leaves the area does not send the
    // soldier off in the middle of it.
    if (!HeroWithin(m, kEngageX, kEngageY) && !m_bChaseAll && !attacking) {
        MonsterMove(m, WalkAnim(m->type), true);
        return;
    }
    float sight = m_bChaseAll ? kChaseAllSight : kMonsterSight[m->type];
    FaceHero(m);
    if (std::fabs(m_fHeroX - m->x) > sight) {
        MonsterMove(m, WalkAnim(m->type), false);
        return;
    }
    if (attacking) return;
    if (m->attackTimer == 0 && HeroWithin(m, kSwingReachX, kSwingReachY)) {
        StartSwing(m, SwingSound(m->type));
        return;
    }
    // Stopping within 20 keeps the soldier from stepping back and forth across the hero, since
    // FaceHero turns it toward him each frame.
    if (std::fabs(m_fHeroX - m->x) > kCloseEnough) MonsterMove(m, WalkAnim(m->type), false);
}

void CGameControler::EscortSoldierRun(MonsterInfomation* m) {
    // The escorted person stands at the map's centre; the ground does not matter here.
    float centre = float(m_iMapScreens) * eng::kDesignWidth / 2;
    // No distance is tested: a swing starts only within 40 of the centre, and the return below
    // keeps the soldier in place while the timer is negative.
    if (m->attackTimer == kHitFrame) EscortHit(kMonsterDamage[m->type]);
    if (m->attackTimer < 0) return;
    m->dir = m->x > centre ? -1 : 1;
    if (std::fabs(centre - m->x) > kEscortStop) {
        int walk = m->enraged ? kEnragedWalkAnim : WalkAnim(m->type);
        // Started only on a change, as playing it again every frame would hold the walk at its
        // beginning.
        if (m->anim != walk) PlayMonsterAnim(m, walk, kMonsterAnimFrames[m->type], true);
        m->x += float(m->dir) * kMonsterSpeed[m->type];
        return;
    }
    if (m->attackTimer == 0) StartSwing(m, SwingSound(m->type));
}

void CGameControler::CleaverThrowerRun(MonsterInfomation* m) {
    FaceHero(m);
    if (m_iLevelKind == kKindTutorial) return;
    // A wide thrower reaches farther: a halfWidth of 30 gives 15 + 40 = 55. The same reach decides
    // between a swing and a throw.
    float meleeReach = m->halfWidth / 2 + kSwingReachX;
    if (m->attackTimer == kHitFrame && HeroWithin(m, meleeReach, kHitReachY))
        BeAttack(kMonsterDamage[m->type]);
    if (m->attackTimer != 0) return;
    if (HeroWithin(m, meleeReach, kHitReachY)) {
        StartSwing(m, SwingSound(m->type));
        return;
    }
    if (!HeroWithin(m, kMonsterSight[m->type], kThrowReachY)) return;
    PlayMonsterAnim(m, kSwingAnim, kMonsterAnimFrames[m->type] / 2, false);
    m->attackTimer = -1;
    // The cleaver starts behind the thrower, at 1.2 times its height, and stays hidden while its
    // timer of 14 holds the wait for the throwing movement.
    Chopper* c = AddChopper(kCleaverThrower, "caidao.png", m->x - float(m->dir) * m->halfWidth,
                            m->y + m->height * kThrowHand, kCleaverWidth, kCleaverHeight,
                            kMonsterDamage[m->type]);
    c->timer = kThrowWait;
    c->dir = m->dir;
    if (c->node) c->node->setVisible(false);
}

void CGameControler::BomberRun(MonsterInfomation* m) {
    m->x += float(m->dir) * kBomberSpeed;
    bool outside = m_iLevelKind == kKindEscort ? m->x < kEscortFlyMin || m->x > kEscortFlyMax
                                               : std::fabs(m->x - m->homeX) > kBomberTurn;
    // Turn back only when heading farther out, so the bomber cannot stick at the edge.
    float outward =
        m_iLevelKind == kKindEscort ? m->x - (kEscortFlyMin + kEscortFlyMax) / 2 : m->x - m->homeX;
    // In an escort level the middle is 800: at 1652 flying right, outward is 852 and the bomber
    // turns. Still outside on the next frame, it would now be heading inward, and the product is
    // negative, so it does not turn again.
    if (outside && outward * float(m->dir) > 0.f) m->dir = -m->dir;
    // Only the horizontal distance counts, so height does not stop a bomb.
    if (m->attackTimer != 0 || std::fabs(m->x - m_fHeroX) > kBombReach) return;
    GameApp::AudioPlayEffect("MS/Monster/hawk/attack.mp3");
    PlayMonsterAnim(m, kSwingAnim, kMonsterAnimFrames[m->type], false);
    m->attackTimer = -1;
    Chopper* c = AddChopper(kBomber, "Animation/grenade/dan1.png", m->x, m->y, kBombWidth,
                            kBombHeight, kMonsterDamage[m->type]);
    c->timer = kBombWait;
}

void CGameControler::RiflemanRun(MonsterInfomation* m) {
    if (std::fabs(m_fHeroX - m->x) > kRifleReach) {
        MonsterMove(m, 0, true);
        return;
    }
    FaceHero(m);
    if (m->attackTimer != 0) return;
    PlayMonsterAnim(m, kSwingAnim, kMonsterAnimFrames[m->type] / 2, false);
    m->attackTimer = -1;
    struct Barrel {
        float x, y, vx, vy, rotation;
    };
    // Offsets and speeds are for facing right; dir mirrors x, vx and the rotation. vx is a share
    // of kShotSpeed but vy is already a full speed: the second shot moves 0.866 * 5 = 4.33 across
    // and 2.5 up, about 5 in all, like the level one. A change to kShotSpeed alone would therefore
    // bend the fan.
    const Barrel barrels[3] = {{54.f, 68.f, 1.f, 0.f, 0.f},
                               {10.f, 87.f, 0.866f, 2.5f, -30.f},
                               {34.f, 56.f, 0.966f, -1.3f, 15.f}};
    float dir = float(m->dir);
    for (const Barrel& b : barrels) {
        Chopper* c = AddChopper(kRifleman, "bullet/5/3.png", m->x + dir * b.x, m->y + b.y,
                                kBulletSize, kBulletSize, kMonsterDamage[m->type]);
        c->vx = dir * kShotSpeed * b.vx;
        c->vy = b.vy;
        c->rotation = b.rotation * dir;
        c->dir = m->dir;
        if (c->node) {
            c->node->setAnchorPoint(eng::Vec2(0.75f, 0.5f));
            c->node->setRotation(c->rotation);
            c->node->setScaleX(dir);
        }
    }
}

void CGameControler::HeavySoldierRun(MonsterInfomation* m) {
    bool attacking = m->attackTimer < 0;
    // The blow reaches 250 although a swing starts within 180, so backing off by less than 70 does
    // not save the hero. The height limit is 44 for both.
    if (m->attackTimer == kHitFrame && HeroWithin(m, kHeavyHitReach, kHitReachY))
        BeAttack(kMonsterDamage[m->type]);
    if (!HeroWithin(m, kHeavyEngageX, kHeavyEngageY) && !m_bChaseAll && !attacking) {
        MonsterMove(m, 0, true);
        return;
    }
    FaceHero(m);
    if (attacking) return;
    if (m->attackTimer == 0 && HeroWithin(m, kHeavySwingReach, kHitReachY)) {
        StartSwing(m, "MS/Monster/male/attack.mp3");
        return;
    }
    if (std::fabs(m_fHeroX - m->x) > kHeavySwingReach) MonsterMove(m, 0, false);
}
