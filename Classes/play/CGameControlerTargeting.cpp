// The automatic targeting that fights for the player while no direction or jump is held: it
// finds the nearest monster, takes the knife near it and the gun further off, faces it and
// presses the attack; with no monster about it breaks the crates next to the hero.
#include <cmath>

#include "play/CGameControler.h"

namespace {

// Plays the hero's attack for the player. checkHeroAndMonDistance is the entry point: it stores
// the knife reach in m_fAutoReach, picks a target through finderNearstMonster, and then changes
// weapon, turns the hero and presses or releases the attack, in that order. Without a target it
// looks for a breakable object beside the hero. Monsters are measured in screen positions, map
// objects in map coordinates.
constexpr float kSightX = 400.f;
constexpr float kSightY = 50.f;
constexpr float kBoxReachX = 100.f;
constexpr float kBoxReachY = 25.f;
const char* const kDeathMovements[] = {"nadaosiwang",  "naqiangsiwang",  "nadaosiwangA",
                                       "nadaosiwangB", "naqiangsiwangA", "naqiangsiwangB"};

// Where a node sits on the screen.
eng::Vec2 WorldPosition(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// A monster made of parts counts as alive while one part has health left, whatever hp says; with
// the parts empty, hp decides.
bool OutOfHealth(const MonsterInfomation& m) {
    for (int hp : m.partHp)
        if (hp >= 1) return false;
    return m.hp < 1;
}

}  // namespace

// Recognises death by the name of the movement being played, so a renamed death animation must be
// changed in the list too.
bool CGameControler::HeroDying() const {
    const std::string& movement = GetHero()->GetArmature()->getAnimation()->getCurrentMovementID();
    for (const char* name : kDeathMovements)
        if (movement == name) return true;
    return false;
}

// Returns null when there is no target or the hero is dying. Monsters without an armature have no
// position on screen and are skipped.
MonsterInfomation* CGameControler::finderNearstMonster() {
    if (m_vecMonster.empty() || HeroDying()) return nullptr;
    eng::Vec2 hero = WorldPosition(GetHero()->GetArmature());
    MonsterInfomation* nearest = nullptr;
    float nearestDistance = kSightX;
    for (MonsterInfomation* m : m_vecMonster) {
        if (!m->pArmature) continue;
        eng::Vec2 at = WorldPosition(m->pArmature);
        if (std::fabs(at.y - hero.y) > kSightY || OutOfHealth(*m)) continue;
        float distance = std::fabs(at.x - hero.x);
        // A first monster at exactly 400 is still accepted. After that a candidate must be
        // strictly nearer, so of two at equal distance the earlier in the list wins.
        if (distance > nearestDistance || (nearest && distance == nearestDistance)) continue;
        nearest = m;
        nearestDistance = distance;
    }
    return nearest;
}

void CGameControler::checkHeroAndMonDistance(float distance) {
    bool steering = m_iKeyState[kKeyLeft] || m_iKeyState[kKeyRight] || m_iKeyState[kKeyJump];
    if (steering || !m_bAutoFight) return;
    m_fAutoReach = distance;
    MonsterInfomation* m = finderNearstMonster();
    m_pAutoTarget = m;
    if (!m) {
        autoAttackCheckForBox(false);
        return;
    }
    // The weapon comes first because the attack step asks which one is in hand.
    autoChangeFighterCheckForMonster(m);
    autoTowardCheckForHero(m);
    autoAttackCheckForMonster(m);
}

// Knife within reach, gun beyond it if slot 1 has ammunition. With a reach of 100, a monster at 80
// puts the gun away and one at 250 draws it; without ammunition the knife stays in hand.
void CGameControler::autoChangeFighterCheckForMonster(MonsterInfomation* m) {
    float distance =
        std::fabs(WorldPosition(m->pArmature).x - WorldPosition(GetHero()->GetArmature()).x);
    bool near = distance < m_fAutoReach;
    if ((near && GunInHand()) || (!near && !GunInHand() && m_iSlotAmmo[1] > 0)) SwapWeaponSlot();
}

void CGameControler::autoTowardCheckForHero(MonsterInfomation* m) {
    if (!m_vecMonster.empty()) changeHeroToward(m);
}

void CGameControler::changeHeroToward(MonsterInfomation* m) {
    float heroX = WorldPosition(GetHero()->GetArmature()).x;
    // A monster without an armature is taken to stand at the hero's x, which turns the hero right,
    // as does an exact tie.
    float monsterX = m->pArmature ? WorldPosition(m->pArmature).x : heroX;
    float toward = heroX > monsterX ? -1.f : 1.f;
    if (toward != m_fFacing) m_fFacing = toward;
}

void CGameControler::autoTowardCheckForHero(MapObject* object) {
    float toward = m_fHeroX > object->x ? -1.f : 1.f;
    if (toward != m_fFacing) m_fFacing = toward;
}

void CGameControler::autoAttackCheckForMonster(MonsterInfomation* m) {
    float distance =
        std::fabs(WorldPosition(m->pArmature).x - WorldPosition(GetHero()->GetArmature()).x);
    // The gun attacks at whatever distance the target was found; the knife waits until the monster
    // is within reach.
    if (GunInHand() || distance < m_fAutoReach) {
        onTouchFighter2(1);
    } else {
        loseAttack(0.f);
        // Set again after the release, because checkHeroAndMonDistance does nothing while this
        // flag is off.
        m_bAutoFight = true;
    }
}

// Objects an attack still breaks: a crate or an oil can on show, a wall that still stands.
bool CGameControler::StillBreakable(const MapObject& object) const {
    if (!object.bAlive || !object.pSprite) return false;
    return object.type == kObjectCrate || object.type == kObjectOilCan ||
           (object.type == kObjectBreakableWall && object.bSolid);
}

// Takes the first breakable object in list order within reach, not the nearest, and attacks one at
// a time. The reach is below 100 points sideways and below 25 up or down. With none there, the
// attack is released.
void CGameControler::autoAttackCheckForBox(bool /*pressed*/) {
    MapObject* objects = m_pFront->GetMapObjects();
    for (int i = 0; i < m_pFront->GetObjectNum(); ++i) {
        MapObject& o = objects[i];
        if (!StillBreakable(o) || std::fabs(o.x - m_fHeroX) >= kBoxReachX ||
            std::fabs(o.y - m_fHeroY) >= kBoxReachY)
            continue;
        autoTowardCheckForHero(&o);
        onTouchFighter2(1);
        return;
    }
    loseAttack(0.f);
}
