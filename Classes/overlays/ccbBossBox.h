// The reward box of a won boss fight, read from "26.ccbi": it plays its own timeline when read,
// and the timeline's "over" callback tells the controller the box is done, after which the level
// is won.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class CGameControler;

class ccbBossBox : public eng::Layer, public eng::LayoutOwner {
public:
    static ccbBossBox* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The box of "26.ccbi" with its timeline player, or nullptr (logged).
    static ccbBossBox* ReadFromFile(eng::TimelinePlayer** player);

    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);
    // The file's timeline ends by calling "over": without that the box would never end.
    bool EndsItself() const { return m_bOverBound; }
    // The timeline has ended: the controller's m_bBossBoxDone.
    void Over(eng::Node* node);

    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

private:
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    CGameControler* m_pControler = nullptr;
    bool m_bOverBound = false;
};
