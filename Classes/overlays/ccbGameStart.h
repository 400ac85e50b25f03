// The wave banner of the escort levels, read from "14.ccbi": shows the number of the coming wave
// for 1.5 s. The controller keeps one, hidden, for the whole level and reuses it for every wave.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class CGameControler;

class ccbGameStart : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kFirstNumber = 1;
    static constexpr int kLastNumber = 9;
    static constexpr float kShowSeconds = 1.5f;

    static ccbGameStart* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The banner of "14.ccbi" with its timeline player, or nullptr (logged).
    static ccbGameStart* ReadFromFile(eng::TimelinePlayer** player);

    // The banner asks nothing of the controller; it is passed as to every overlay.
    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);
    // Shows wave n (1-9; another n shows the banner without a number) and hides the banner 1.5 s
    // after the latest call.
    void Wave(int n);
    void Start(float dt);

    // Puts the nine hidden number pictures into the number holder (tag 102).
    void onNodeLoaded(eng::Node* node) override;

private:
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    eng::Node* m_pNumberHolder = nullptr;
};
