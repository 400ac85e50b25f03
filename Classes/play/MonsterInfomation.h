// One live monster of the level, owned by the controller's monster list (created with new,
// deleted when its corpse is cleared away). Positions are map coordinates: x the centre, y the
// feet; the hit box is [x - halfWidth, x + halfWidth] x [y, y + height].
#pragma once

namespace eng {
class Armature;
class Node;
class ProgressTimer;
}  // namespace eng

struct MonsterInfomation {
    static constexpr int kBossTimers = 7;
    static constexpr int kParts = 3;

    eng::Node* pFallRock = nullptr;   // the rock falling on a kind-4 ambusher
    eng::Node* pRockCover = nullptr;  // the rock a kind-4 ambusher hides in
    eng::Node* pBarBack = nullptr;    // health bar background
    eng::ProgressTimer* pBar = nullptr;
    eng::Node* pBurn = nullptr;  // burning while hit by the flamethrower
    eng::Armature* pArmature = nullptr;
    eng::Node* pExtra = nullptr;
    eng::Armature* pPart[kParts] = {};  // boss parts and shadows
    int type = 0;
    float homeX = 0.f;  // spawn position; the patrol centre
    float homeY = 0.f;
    float x = 0.f;
    float y = 0.f;
    float halfWidth = 0.f;
    float height = 0.f;
    float vx = 0.f;  // a diving aircraft's horizontal speed
    float vy = 0.f;  // vertical speed while falling
    int hp = 0;
    int hpMax = 0;
    int anim = 4;
    int dir = -1;  // facing, +1 right
    int turnDir = 0;
    int barTimer = 0;
    bool active = true;
    bool reacts = true;
    bool secondLife = false;
    bool reviving = false;
    bool enraged = false;
    bool hidden = false;
    int rockTimer = 100;
    int corpseTimer = 100;  // -1: the body bursts
    int appearDelay = 20;
    int attackTimer = 0;  // 0 ready; negative during an attack; positive cooldown
    int hitStun = 0;
    int bossTimer[kBossTimers] = {1, 0, 0, 0, 0, 0, 0};
    int partHp[kParts] = {};
    int bossPhase = 0;
    int soundTimer = 0;
    int soundId = -1;
    bool frozen = false;
    int lastShotId = -1;  // the last shot that hit it
    bool burned = false;  // killed by the flamethrower: leaves ashes
    bool damageable = true;
    bool partAlive[kParts] = {true, true, true};
    int secondForm = 0;  // boss 3: 1 once it has taken its leaping form
};
