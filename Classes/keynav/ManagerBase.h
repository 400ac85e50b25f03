// Base of the game's manager objects, which the manager registry creates at start-up and
// steps with the game.
#pragma once

namespace eng {
class Node;
}

class ManagerBase {
public:
    virtual ~ManagerBase() = default;

    // Remembers the node the manager works for (may be null) and runs its own set-up.
    void init(eng::Node* node);

    virtual void init() {}
    virtual void updata(float /*dt*/) {}

protected:
    eng::Node* m_pNode = nullptr;
};
