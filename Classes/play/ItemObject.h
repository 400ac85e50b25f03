// One item lying on the map, owned by the controller's item list (deleted on pickup or expiry).
#pragma once

namespace eng {
class Node;
}

struct ItemObject {
    eng::Node* node = nullptr;
    eng::Node* node2 = nullptr;  // the second picture; the two alternate while it blinks
    float x = 0.f;
    float y = 0.f;
    int age = 0;  // frames since it was dropped
    int kind = 0;
    int value = 5;  // coins of a coin bag
};
