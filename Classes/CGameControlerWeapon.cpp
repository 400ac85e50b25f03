// SCAFFOLD: replaced by the weapons work.
#include "CGameControler.h"

// The bodies from here on ignore their arguments and leave the controller's state as it was.
void CGameControler::SetUpWeapons() {}
void CGameControler::checkWeaponType() {}
void CGameControler::checkAttack(float) {}
void CGameControler::CreateAttack() {}
void CGameControler::AttackRun() {}
void CGameControler::AttackCheck() {}
void CGameControler::BulletAimMonster(eng::Node*) {}
void CGameControler::ShellRun() {}
void CGameControler::onTouchFighter2(int) {}
void CGameControler::onTouchChangeFigher() {}
void CGameControler::onTouchChangeFigher2() {}
void CGameControler::ceaseFire() {}
void CGameControler::loseAttack(float) {}
void CGameControler::CallBackGas(eng::Node*) {}
// Null is the answer for no target; checkHeroAndMonDistance turns to the crates when it gets it.
MonsterInfomation* CGameControler::finderNearstMonster() {
    return nullptr;
}
// Like the monster finder, it answers with null for nothing found.
MapObject* CGameControler::findNearstBox() {
    return nullptr;
}
// These targeting steps take a monster or an object and neither turn the hero, change his weapon
// nor press the attack.
void CGameControler::checkHeroAndMonDistance(float) {}
void CGameControler::autoChangeFighterCheckForMonster(MonsterInfomation*) {}
void CGameControler::autoTowardCheckForHero(MonsterInfomation*) {}
void CGameControler::autoTowardCheckForHero(MapObject*) {}
void CGameControler::changeHeroToward(MonsterInfomation*) {}
void CGameControler::autoAttackCheckForMonster(MonsterInfomation*) {}
void CGameControler::autoAttackCheckForBox(bool) {}
