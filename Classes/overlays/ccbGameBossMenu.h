// The boss warning, read from "12.ccbi": shown over the level as the hero enters the boss arena
// and taken away when the boss intro ends. All its animation is in the file.
#pragma once

#include <memory>

#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class ccbGameBossMenu : public eng::Layer, public eng::LayoutOwner {
public:
    static ccbGameBossMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The warning of "12.ccbi" with its timeline player, or nullptr (logged).
    static ccbGameBossMenu* ReadFromFile(eng::TimelinePlayer** player);
};
