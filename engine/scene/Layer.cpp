/*
 * Sets up full-screen containers and ties layers to the touch and keypad dispatchers while they
 * are on stage. The enable flags record what a layer wants: the setters act on the dispatchers at
 * once for a running layer, otherwise onEnter registers it from the flags. onExit and the
 * destructor deregister whatever the flags say. LayerColor draws its content rectangle as one
 * solid quad.
 */
#include "engine/scene/Layer.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/render/Renderer.h"

namespace eng {

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
    m_contentSize = Size(kDesignWidth, kDesignHeight);
}

Layer::~Layer() {
    // removeHandler is also called with targeted handlers, so the cast states which base of the
    // layer is meant.
    TouchDispatcher::instance().removeHandler(static_cast<StandardTouchHandler*>(this));
    KeypadDispatcher::instance().remove(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Off stage only the flag changes, and onEnter acts on it later.
    if (!m_running) return;
    if (enabled) {
        TouchDispatcher::instance().addStandardHandler(this);
    } else {
        TouchDispatcher::instance().removeHandler(static_cast<StandardTouchHandler*>(this));
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!m_running) return;
    if (enabled) {
        KeypadDispatcher::instance().add(this);
    } else {
        KeypadDispatcher::instance().remove(this);
    }
}

void Layer::onEnter() {
    if (m_touchEnabled) TouchDispatcher::instance().addStandardHandler(this);
    if (m_keypadEnabled) KeypadDispatcher::instance().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::instance().removeHandler(static_cast<StandardTouchHandler*>(this));
    KeypadDispatcher::instance().remove(this);
    Node::onExit();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return create(color, kDesignWidth, kDesignHeight);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor(color, width, height);
    layer->autorelease();
    return layer;
}

LayerColor::LayerColor(const Color4B& color, float width, float height) {
    // The colour is split between two node fields: Color4B(255, 0, 0, 128) becomes a red m_color
    // and an m_opacity of 128. draw() takes both from the DrawState it is given, not from these
    // fields.
    m_color = Color3B(color.r, color.g, color.b);
    m_opacity = color.a;
    m_contentSize = Size(width, height);
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    const AffineTransform& t = state.transform;
    float w = m_contentSize.width, h = m_contentSize.height;
    Quad quad{t.apply(Vec2(0, 0)), t.apply(Vec2(w, 0)), t.apply(Vec2(0, h)), t.apply(Vec2(w, h))};
    renderer.drawSolid(quad, Color4B(state.color.r, state.color.g, state.color.b, state.opacity));
}

Scene* Scene::create() {
    auto* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
    m_contentSize = Size(kDesignWidth, kDesignHeight);
}

}  // namespace eng
