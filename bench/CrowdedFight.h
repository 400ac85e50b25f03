// A crowded fight on level 0 of the content pack, for the benchmarks that step or draw it: a
// number of live monsters (60 or 120), ten shots in flight for every three monsters (200 or 400)
// and 100 items on the ground, kept topped up while the hero fights by itself on the flat ground
// between the pit and the hill, the same fight every time. The frame budget at 70 frames per
// second is 14.3 ms.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "LevelBench.h"
#include "engine/scene/Sprite.h"
#include "support/RecordSnapshot.h"

namespace crowd {

constexpr size_t kItems = 100;
constexpr int kSoldier = 0;
constexpr int kCoinBag = 3;  // CreateItem's "what" for a coin bag

// A pending spawn on the screen, spawned on one of the next frames.
inline void AddSpawn(CGameControler* game) {
    MonsterObject spawn;
    spawn.x = game->m_fHeroX - game->m_fHeroScreenX + 100.f + float(lrand48() % 600);
    spawn.y = game->m_fHeroY;
    spawn.type = kSoldier;
    game->GetFront()->GetMonsterObjects().push_back(spawn);
}

// A slow shot high above the fight: it is moved and tested every frame without hitting.
inline void AddShot(CGameControler* game) {
    auto* shot = new AttackingObject();
    shot->kind = 1;
    shot->x = game->m_fHeroX - game->m_fHeroScreenX + float(lrand48() % 800);
    shot->y = game->m_fHeroY + 200.f;
    shot->vx = 0.01f;
    shot->width = 20.f;
    shot->height = 5.f;
    shot->shotId = game->m_iNextShotId++;
    shot->node = eng::Sprite::create("bullet/3/3.png");
    if (shot->node) {
        shot->node->setPosition(shot->x, shot->y);
        game->GetFront()->GetTileMap()->addChild(shot->node, 3);
    }
    game->m_vecAttack.push_back(shot);
}

inline void AddItem(CGameControler* game) {
    float x = game->m_fHeroX + 60.f + float(lrand48() % 300);
    float y = game->m_fHeroY;
    game->CreateItem(x, y, kCoinBag, 5);
}

// The progress record as the fight needs it, chosen before the level is built (the weapons),
// and put back afterwards.
class ArmedRecord {
public:
    ArmedRecord() {
        GameApp::s_WeaponUse[0] = 2;
        GameApp::s_WeaponUse[1] = 3;
        GameApp::s_BulletNum[3] = 999;
    }

private:
    testsupport::RecordSnapshot m_snapshot;
};

// The game's random numbers from a fixed seed while the object lives, so that every benchmark
// builds the same fight; the sequence it interrupted goes on afterwards.
class FixedRandom {
public:
    FixedRandom() {
        unsigned short seed[3] = {0x330e, 0x1234, 0x5678};
        const unsigned short* previous = seed48(seed);
        std::copy(previous, previous + 3, m_saved);
    }
    ~FixedRandom() { seed48(m_saved); }
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;

private:
    unsigned short m_saved[3];
};

// A crowd kept topped up while a fight runs: a number of live monsters (pending spawns
// count), ten shots in flight for every three monsters and kItems items on the ground.
class Crowd {
public:
    explicit Crowd(size_t monsters) : m_monsters(monsters), m_attacks(monsters * 10 / 3) {}

    void topUp(CGameControler* game) const {
        size_t pending = game->GetFront()->GetMonsterObjects().size();
        while (game->m_vecMonster.size() + pending < m_monsters) {
            AddSpawn(game);
            ++pending;
        }
        while (game->m_vecAttack.size() < m_attacks) AddShot(game);
        while (game->m_vecItem.size() < kItems) AddItem(game);
    }

private:
    size_t m_monsters;
    size_t m_attacks;
};

class CrowdedFight {
public:
    // Builds the level and fights until the crowd is complete; a map path given replaces the
    // level's first map before play.
    explicit CrowdedFight(int64_t monsters, const std::string& map = "")
        : m_crowd(size_t(monsters)) {
        CGameControler* game = m_level.game();
        if (!map.empty()) game->GetFront()->ChangeMap(map.c_str());
        game->GameLoadingSecond();
        game->GameStart();
        game->m_fHeroY = 200.f;  // lands on the ground in the first frames
        for (int i = 0; i < 60; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
        game->m_fHeroX = 1400.f;  // the flat ground between the pit and the hill
        game->m_fHeroScreenX = 400.f;
        for (int i = 0; i < 120; ++i) step();
    }

    CGameControler* game() const { return m_level.game(); }

    // One frame of the fight, with the crowd topped up first and the hero kept alive (a death
    // would open the revival choice, and the frame loop stands still while it is open).
    void step() {
        m_crowd.topUp(m_level.game());
        m_level.game()->m_iHealth = CGameControler::kFullHealth;
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }

private:
    ArmedRecord m_record;
    FixedRandom m_random;
    LevelBench m_level{0};
    Crowd m_crowd;
};

}  // namespace crowd
