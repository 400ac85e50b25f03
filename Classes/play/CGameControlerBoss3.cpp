// Boss3's attack program. It stands still until its program is written here.
#include "play/CGameControler.h"

void CGameControler::Boss3Run(MonsterInfomation*) {}
