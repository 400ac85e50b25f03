// The engine demonstration shown until the game's first scene exists: pictures, a figure
// walking by a repeated action, a coin turning by a frame animation from a sprite sheet, a word
// picture standing in for a label, a button to tap that counts its taps, and a marker that the
// remote's direction keys move. OK taps the button
// through the key manager's synthesised touch, exactly as a finger would; Back ends the program.
#pragma once

#include "engine/scene/Layer.h"
#include "keynav/BkeyCode.h"

namespace eng {
class MenuItemSprite;
class Sprite;
}  // namespace eng

namespace host {

class EngineDemo : public eng::Layer {
public:
    static EngineDemo* create();
    // A new scene holding a new demonstration.
    static eng::Scene* scene();
    // The demonstration on stage, or nullptr.
    static EngineDemo* current() { return s_pEngineDemo; }
    // Names the demonstration in state files ("EngineDemo") and reports it under "demo".
    static void registerWithHost();

    ~EngineDemo() override;
    void onEnter() override;
    void onExit() override;

    // A remote key that reached the demonstration's key stack.
    void onKey(BkeyCode code, bool pressed);

    int taps() const { return m_taps; }
    eng::Vec2 cursorPosition() const;
    eng::Vec2 heroPosition() const;
    eng::Vec2 buttonPosition() const;
    bool isButtonPressed() const;

private:
    EngineDemo();
    void build();
    void addLogo();
    void addHero();
    void addButton();
    void addCounter();
    void addCoin();
    void onButton();
    void showCount();
    void moveCursor(BkeyCode code);

    eng::Sprite* m_hero = nullptr;
    eng::Sprite* m_cursor = nullptr;
    eng::MenuItemSprite* m_button = nullptr;
    eng::Sprite* m_digits[2] = {nullptr, nullptr};
    int m_taps = 0;

    static EngineDemo* s_pEngineDemo;
};

}  // namespace host
