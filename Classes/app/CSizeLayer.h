// A layer with a size whose children are drawn only inside its rectangle on screen: its
// position, with its size scaled by its own and its ancestors' scales. Nested clipping layers
// draw only where their rectangles overlap.
#pragma once

#include "engine/scene/Layer.h"

namespace common {

class CSizeLayer : public eng::Layer {
public:
    static CSizeLayer* createWithSize(const eng::Size& size);

    // Every form takes what it is not given from the child, and sorts the children at once.
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;

    void visit(eng::Renderer& renderer, const eng::DrawState& parent) override;
    // The rectangle drawing is kept to, in design coordinates.
    eng::Rect viewRect() const;

private:
    CSizeLayer() = default;
};

}  // namespace common
