// One monster projectile or flying body part, owned by the controller's projectile list.
#pragma once

namespace eng {
class Node;
}

// Boss 3's eruption: it stands where it broke out while its picture plays (13 frames of 0.1 s)
// and burns the hero once.
constexpr int kEruptionChopper = 13;
constexpr int kEruptionFrames = 91;
// The straight bullets of boss 4 (its kind + 1), boss 6's shadows and boss 5's aircraft.
constexpr int kBossBulletChopper = 14;

struct Chopper {
    eng::Node* node = nullptr;
    int kind = 0;  // the thrower's kind (boss 4: kind + 1); -1 a flying body part
    float x = 0.f;
    float y = 0.f;
    float vx = 0.f;
    float vy = 0.f;
    float gravity = 0.f;
    float width = 0.f;
    float height = 0.f;
    float rotation = 0.f;
    int damage = 0;  // a body part keeps its spin here
    int timer = 0;   // positive: frames before it moves; 0 moving; negative: exploding
    int fuse = 0;    // explosion length
    int age = 0;     // frames in flight of a straight shot
    int dir = 1;
    bool flying = false;
    bool exploding = false;
    bool armed = false;  // an eruption that can still burn
};
