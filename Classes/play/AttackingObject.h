// One live attack of the hero (knife swing, bullet, blast or flame), owned by the controller's
// attack list.
#pragma once

namespace eng {
class Node;
}

// How a monster was hit: the `how` handed down the damage, kill and task steps.
constexpr int kHowKnife = 0;
constexpr int kHowShot = 1;  // a bullet or the flame
constexpr int kHowBlast = 2;

struct AttackingObject {
    static constexpr int kKnife = 0;
    static constexpr int kBlast = -1;
    static constexpr int kFlame = -2;

    eng::Node* node = nullptr;  // its picture on the map, removed with it
    int kind = kKnife;          // 1 or 2: a bullet of that slot
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    float vx = 0.f;
    float vy = 0.f;
    int dir = 1;
    float speed = 0.f;
    float angle = 0.f;  // radians
    int damage = 0;
    int frames = 0;  // knife: frames left in the swing
    int life = -1;   // frames left; -1 never ends by age
    int shotId = 0;
    int weapon = -1;  // the weapon id it came from where the owner keeps no slot (-1 none)
    int bursts = 1;   // a gun-9 rocket bursts into homing rockets
    bool checksWalls = true;
};
