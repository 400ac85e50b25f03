// One frame of a crowded fight on level 0 of the content pack (the frame loop, the actions and
// the armature animations; no drawing): the argument's number of live monsters (60 or 120), ten
// shots in flight for every three monsters (200 or 400) and 100 items on the ground, kept topped
// up while the hero fights by itself. The frame budget at 70 frames per second is 14.3 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "LevelBench.h"
#include "engine/scene/Sprite.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr size_t kItems = 100;
constexpr int kSoldier = 0;
constexpr int kCoinBag = 3;  // CreateItem's "what" for a coin bag

// A pending spawn on the screen, spawned on one of the next frames.
void AddSpawn(CGameControler* game) {
    MonsterObject spawn;
    spawn.x = game->m_fHeroX - game->m_fHeroScreenX + 100.f + float(lrand48() % 600);
    spawn.y = game->m_fHeroY;
    spawn.type = kSoldier;
    game->GetFront()->GetMonsterObjects().push_back(spawn);
}

// A slow shot high above the fight: it is moved and tested every frame without hitting.
void AddShot(CGameControler* game) {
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

void AddItem(CGameControler* game) {
    float x = game->m_fHeroX + 60.f + float(lrand48() % 300);
    float y = game->m_fHeroY;
    game->CreateItem(x, y, kCoinBag, 5);
}

struct Crowd {
    size_t monsters;
    size_t attacks;
};

Crowd CrowdOf(int64_t monsters) {
    return {size_t(monsters), size_t(monsters) * 10 / 3};
}

void TopUp(CGameControler* game, const Crowd& crowd) {
    size_t pending = game->GetFront()->GetMonsterObjects().size();
    while (game->m_vecMonster.size() + pending < crowd.monsters) {
        AddSpawn(game);
        ++pending;
    }
    while (game->m_vecAttack.size() < crowd.attacks) AddShot(game);
    while (game->m_vecItem.size() < kItems) AddItem(game);
}

void BM_TimerCrowdedFight(benchmark::State& state) {
    const Crowd crowd = CrowdOf(state.range(0));
    testsupport::RecordSnapshot record;  // the weapons are chosen before the level is built
    GameApp::s_WeaponUse[0] = 2;
    GameApp::s_WeaponUse[1] = 3;
    GameApp::s_BulletNum[3] = 999;
    LevelBench level(0);
    CGameControler* game = level.game();
    game->GameLoadingSecond();
    game->GameStart();
    game->m_fHeroY = 200.f;  // lands on the ground in the first frames
    for (int i = 0; i < 60; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    game->m_fHeroX = 1400.f;  // the flat ground between the pit and the hill
    game->m_fHeroScreenX = 400.f;
    for (int i = 0; i < 120; ++i) {
        TopUp(game, crowd);
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }

    size_t monsters = 0, attacks = 0, items = 0, frames = 0;
    for (auto _ : state) {
        TopUp(game, crowd);
        eng::Director::instance().mainLoop(eng::kFrameInterval);
        monsters += game->m_vecMonster.size();
        attacks += game->m_vecAttack.size();
        items += game->m_vecItem.size();
        ++frames;
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["monsters"] = double(monsters) / double(frames);
    state.counters["attacks"] = double(attacks) / double(frames);
    state.counters["items"] = double(items) / double(frames);
    state.counters["kills"] = game->m_iKillCount;
}
BENCHMARK(BM_TimerCrowdedFight)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
