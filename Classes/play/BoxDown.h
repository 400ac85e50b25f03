// One crate falling in a boss's reward phase: its picture on the map layer and where it is. The
// controller owns the record until the crate lands and becomes a map object.
#pragma once

namespace eng {
class Node;
}

struct BoxDown {
    eng::Node* pSprite = nullptr;
    float x = 0.f;
    float y = 0.f;
};
