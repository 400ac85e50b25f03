// A one-screen arena for the boss programs: flat ground, the boss spawned from its map entry
// through the ordinary spawn path, the boss armatures and effect frames copied in from the
// content pack. Frame 1 is the first frame the boss's program runs: after its appear delay, or
// the spawn frame itself for a boss that has none (boss 2), which StartBoss has then stepped.
#pragma once

#include <filesystem>
#include <string>

#include "MonsterFixture.h"
#include "play/MonsterTables.h"

namespace bosstest {

using namespace monstertest;

class BossProgramTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path pack(QB_ASSETS_DIR);
        for (const char* folder : {"Animation/boss1skill2", "Animation/boss2skill1",
                                   "Animation/fire", "Animation/rock"}) {
            fs::create_directories(fs::path(m_folder) / folder);
            fs::copy(pack / folder, fs::path(m_folder) / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        for (const auto& entry : fs::directory_iterator(pack / "Monster")) {
            std::string name = entry.path().filename().string();
            if (name.rfind("jsboss", 0) == 0 || name == "boss2part.png")
                CopyFromPack("Monster/" + name);
        }
    }
    // Starts a one-screen level with the boss of `kind` at `bossX` and the hero at `heroX`,
    // and steps until the boss's program is about to run its first frame (or has run it).
    MonsterInfomation* StartBoss(int kind, float bossX, float heroX) {
        MapPlan plan;
        plan.screens = 1;
        plan.rects = {{0.f, 0.f, 800.f, kGroundTop}};
        plan.spawns = {{IdOf(kind), bossX, kFeetY}};
        Start(plan, heroX, heroX);
        Step(1);
        EXPECT_EQ(m_game->m_vecMonster.size(), 1u);
        if (m_game->m_vecMonster.empty()) return nullptr;
        MonsterInfomation* boss = m_game->m_vecMonster[0];
        while (boss->appearDelay > 0) Step(1);
        return boss;
    }
    // Keeps the hero up in the air at (x, y) as if mid-jump.
    void HoldHeroInAir(float x, float y) {
        m_game->m_fHeroX = x;
        m_game->m_fHeroY = y;
        m_game->m_fFallSpeed = 0.f;
    }
    int MonstersOfKind(int kind) const {
        int n = 0;
        for (const MonsterInfomation* m : m_game->m_vecMonster) n += m->type == kind;
        return n;
    }
};

}  // namespace bosstest
