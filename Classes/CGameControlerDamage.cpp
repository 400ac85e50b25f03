// SCAFFOLD: replaced by the damage and items work. Until then a hit only takes health and a
// monster at 0 stops taking part.
#include "CGameControler.h"

int CGameControler::MonsterBeAttack(MonsterInfomation* m, int damage, int) {
    m->hp -= damage;
    if (m->hp >= 1 || !m->active) return 0;
    m->active = false;
    ++m_iKillCount;
    return 1;
}
void CGameControler::CreateItem(float&, float&, int, int) {}
void CGameControler::ItemCheck() {}
void CGameControler::GetMoney(int) {}
void CGameControler::CreateCombo() {}
void CGameControler::MonsterBeFire(eng::Node*) {}
void CGameControler::GetItemEffectOver() {}
void CGameControler::CallBackRemoveSelfP(eng::Node*, eng::Node*) {}
void CGameControler::CallBackRemoveSelf(eng::Node*) {}
void CGameControler::CallBackRemoveSelf2(eng::Node*) {}
