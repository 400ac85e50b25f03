/*
 * Keeps a layer's drawing inside a rectangle by putting the ordinary layer visit between a scissor
 * push and its pop. The shorter addChild forms fill in the order or tag from the child and end in
 * the three-argument one.
 */
#include "app/CSizeLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace common {

CSizeLayer* CSizeLayer::createWithSize(const eng::Size& size) {
    auto* layer = new CSizeLayer();
    layer->autorelease();
    layer->setContentSize(size);
    return layer;
}

void CSizeLayer::addChild(eng::Node* child) {
    if (child) addChild(child, child->getZOrder(), child->getTag());
}

void CSizeLayer::addChild(eng::Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->getTag());
}

void CSizeLayer::addChild(eng::Node* child, int zOrder, int tag) {
    eng::Layer::addChild(child, zOrder, tag);
    sortAllChildren();
}

eng::Rect CSizeLayer::viewRect() const {
    eng::Size window = eng::Director::instance().getWinSize();
    float scaleX = 1.f, scaleY = 1.f;
    // The walk starts at this layer, so its own scale counts: at 0.5 under a parent at 2, a
    // 100-wide layer stays 100 wide.
    for (const eng::Node* node = this; node; node = node->getParent()) {
        scaleX *= node->getScaleX();
        scaleY *= node->getScaleY();
    }
    return eng::Rect(getPositionX() * window.width / eng::kDesignWidth,
                     getPositionY() * window.height / eng::kDesignHeight,
                     getContentSize().width * scaleX, getContentSize().height * scaleY);
}

void CSizeLayer::visit(eng::Renderer& renderer, const eng::DrawState& parent) {
    // Leaving before the push keeps pushes and pops paired.
    if (!isVisible()) return;
    // Inside an outer clipping layer the two rectangles intersect; where they do not meet,
    // nothing is drawn.
    renderer.pushScissor(viewRect());
    eng::Layer::visit(renderer, parent);
    renderer.popScissor();
}

}  // namespace common
