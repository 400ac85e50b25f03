/*
 * Draws a layer's subtree under a scissor rectangle that is pushed on the renderer before the
 * subtree and popped after it. The rectangle is worked out afresh on each visit from the parent
 * transform, so it follows movement and scaling.
 */
#include "engine/scene/ClippingLayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace eng {

ClippingLayer* ClippingLayer::create(const Size& size) {
    auto* layer = new ClippingLayer(size);
    layer->autorelease();
    return layer;
}

ClippingLayer::ClippingLayer(const Size& size) {
    m_contentSize = size;
}

Rect ClippingLayer::clippingRect(const AffineTransform& parentTransform) const {
    AffineTransform t = parentTransform.concat(nodeToParentTransform());
    float w = m_contentSize.width, h = m_contentSize.height;
    Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(w, 0)), t.apply(Vec2(0, h)),
                       t.apply(Vec2(w, h))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // Any corner can be the extreme once rotation is involved: a 100 × 50 layer turned by 90
    // degrees gives a 50 × 100 box.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ClippingLayer::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_visible) return;
    renderer.pushScissor(clippingRect(parent.transform));
    Layer::visit(renderer, parent);
    renderer.popScissor();
}

}  // namespace eng
