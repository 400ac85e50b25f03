// Numbers the monster code shares between its spawning, update, behaviour and projectile steps.
#pragma once

constexpr int kMonsterMapZ = 3;   // monsters, their bars and projectiles on the map
constexpr int kRockMapZ = 2;      // the ambusher's rock below them
constexpr float kBarLift = 50.f;  // the health bar floats this far above the head
constexpr float kGravity = 0.7f;
constexpr float kMaxFallSpeed = -10.f;
constexpr int kCorpseFrames = 100;
constexpr float kHeroHalfWidth = 20.f;
constexpr int kFlyingPart = -1;  // projectile kind of a flying head or body part
