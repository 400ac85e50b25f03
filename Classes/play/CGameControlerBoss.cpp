// The bosses' common ground: which program runs for which boss kind, in place of the ordinary
// kind behaviour of the monster update.
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

bool CGameControler::RunBossProgram(MonsterInfomation* m) {
    switch (m->type) {
        case kBoss1:
            Boss1Run(m);
            return true;
        case kBoss2:
            Boss2Run(m);
            return true;
        case kAircraft:
            BossAircraftRun(m);
            return true;
        case kBoss3:
            Boss3Run(m);
            return true;
        case kBoss4:
            Boss4Run(m);
            return true;
        case kBoss5:
            Boss5Run(m);
            return true;
        case kBoss6:
            Boss6Run(m);
            return true;
        default:
            return false;
    }
}
