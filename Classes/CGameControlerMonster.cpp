// SCAFFOLD: replaced by the monster work.
#include "CGameControler.h"

// Gives each monster step a fixed result: the step methods do nothing, the move calls and checks
// report false and write nothing back, and SetVisible answers true without touching its node.
void CGameControler::MonsterFresh() {}
void CGameControler::VIPCheck() {}
void CGameControler::MonsterRun() {}
void CGameControler::MonsterAttackRun() {}
bool CGameControler::MonsterMove(MonsterInfomation*, int, bool) {
    return false;
}
bool CGameControler::MonsterMoveCommon(MonsterInfomation*, bool, float) {
    return false;
}
bool CGameControler::MonsterMoveCheck1(float, float&) {
    return false;
}
bool CGameControler::MonsterMoveCheck2(float, float) {
    return false;
}
bool CGameControler::SetVisible(eng::Node*, float, float) {
    return true;
}
