// Layers: full-screen containers that can take touches (as a set, after the menus) and hear the
// Back key. A layer keeps its bottom-left corner at its position and scales around its centre.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node, public StandardTouchHandler {
public:
    static Layer* create();
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Layers with the keypad enabled hear the Back key through keyBackClicked().
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    virtual void keyBackClicked() {}

    void onTouchesBegan(const std::vector<Touch*>& /*touches*/) override {}
    void onTouchesMoved(const std::vector<Touch*>& /*touches*/) override {}
    void onTouchesEnded(const std::vector<Touch*>& /*touches*/) override {}
    void onTouchesCancelled(const std::vector<Touch*>& /*touches*/) override {}

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

private:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
};

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    LayerColor(const Color4B& color, float width, float height);
};

class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

}  // namespace eng
