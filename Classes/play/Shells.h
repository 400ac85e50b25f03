// One spent casing thrown out by a gun, owned by the controller's casing list.
#pragma once

namespace eng {
class Node;
}

struct Shells {
    eng::Node* node = nullptr;
    float x = 0.f;
    float y = 0.f;
    float vx = 0.f;
    float vy = 0.f;
    float rotation = 0.f;  // degrees
    int life = 100;        // frames
};
