// Boss 5's fullest troop show on its one-screen level, for the benchmarks that step or draw it:
// the boss, its troops and heavy soldier, the five aircraft and their shots, the hero kept alive.
// Alone, the hero does not fight back, so that the show's crowd stays whole; as the busiest boss
// moment, the crowd of CrowdedFight.h (60 monsters, 200 shots, 100 items) joins it and the hero
// fights by itself, the same fight every time.
#pragma once

#include <optional>

#include "CrowdedFight.h"
#include "play/MonsterTables.h"

namespace crowd {

constexpr int kBoss5Level = 59;
constexpr int kShowFrames = 14 * 71;
constexpr size_t kBusiestMonsters = 60;

class Boss5Show {
public:
    enum class Crowded { kNo, kYes };

    explicit Boss5Show(Crowded crowded = Crowded::kNo) {
        CGameControler* game = m_level.game();
        game->GameLoadingSecond();
        game->GameStart();
        game->m_bAutoFight = false;
        for (int i = 0; i < 300; ++i) step();  // the drop-in lands; the boss is on the map
        for (MonsterInfomation* m : game->m_vecMonster)
            if (m->type == kBoss5) game->MonsterBeAttack(m, 11001, 2);
        for (int i = 0; i < kShowFrames; ++i) step();
        if (crowded == Crowded::kNo) return;
        m_crowd.emplace(kBusiestMonsters);
        game->m_bAutoFight = true;
        for (int i = 0; i < 120; ++i) step();
    }

    CGameControler* game() const { return m_level.game(); }

    void step() {
        if (m_crowd) m_crowd->topUp(m_level.game());
        m_level.game()->m_iHealth = CGameControler::kFullHealth;
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }

private:
    ArmedRecord m_record;
    FixedRandom m_random;
    LevelBench m_level{kBoss5Level};
    std::optional<Crowd> m_crowd;
};

}  // namespace crowd
