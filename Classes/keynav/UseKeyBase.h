// The remote-key side of a key-navigable layer: its key bindings, each tying a key to a fixed
// tap position or to a node (such as Back to the screen's return button).
#pragma once

#include <map>
#include <memory>

#include "engine/base/Types.h"
#include "keynav/BKeyPoint.h"
#include "keynav/BkeyCode.h"

namespace eng {
class Node;
}

class UseKeyBase {
public:
    UseKeyBase() = default;
    UseKeyBase(const UseKeyBase&) = delete;
    UseKeyBase& operator=(const UseKeyBase&) = delete;
    virtual ~UseKeyBase();

    // Binds the key to the point, which the layer then owns; a binding already there for the
    // key is deleted. A null point removes the binding.
    void addKeyControl(BkeyCode code, BKeyPoint* point);
    // Binds the key to a fixed position (zero size).
    void addKeyControl(BkeyCode code, const eng::Vec2& point);
    // Binds the key to a node, followed wherever it moves.
    void addKeyControl(BkeyCode code, eng::Node* node);
    void removeKeyControl(BkeyCode code);
    void removeAllKeyControl();
    // The binding of a key, or nullptr.
    BKeyPoint* getKeyControl(BkeyCode code) const;

protected:
    std::map<BkeyCode, std::unique_ptr<BKeyPoint>> m_keyControls;
};
