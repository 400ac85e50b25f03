/*
 * Creates the hero and passes muzzle flashes and new monsters on to his armatures.
 */
#include "play/CFlashControl.h"

#include "app/GameTables.h"

CFlashControl* CFlashControl::Create(int heroType, eng::Node* map) {
    auto* holder = new CFlashControl();
    holder->autorelease();
    holder->m_pHero = CHero::Create(heroType, map);
    holder->addChild(holder->m_pHero);
    return holder;
}

void CFlashControl::Fire(int kind, float facing) {
    // The knife has no flash, and a negative kind means none.
    if (m_iSlot == 0 || kind < 0) return;
    eng::Armature* flash = m_pHero->GetFire();
    flash->setScaleX(facing);
    flash->getAnimation()->playByIndex(kind);
}

eng::Armature* CFlashControl::CreateMonster(MonsterInfomation* m) {
    // The kind's files must be loaded before an armature can be made from them; m->type indexes
    // the table unchecked.
    m_pHero->LoadMonsterKind(m->type);
    eng::Armature* armature = eng::Armature::create(kMonsterArmature[m->type]);
    if (!armature) return nullptr;
    armature->setPosition(m->x, m->y);
    m_pHero->SetMonster(armature);
    m->pArmature = armature;
    return armature;
}
