// A layer whose children are drawn only inside its own rectangle on screen: the content
// rectangle taken through the world transform (so the ancestors' positions and scales count),
// as an axis-aligned box. Clipping layers inside clipping layers draw only in the intersection
// of their rectangles (nothing, when they do not meet), and each restores the clipping it found
// when it is done.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {

class ClippingLayer : public Layer {
public:
    static ClippingLayer* create(const Size& size);

    // The clipping rectangle in design coordinates for the given parent transform.
    Rect clippingRect(const AffineTransform& parentTransform) const;

    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    explicit ClippingLayer(const Size& size);
};

}  // namespace eng
