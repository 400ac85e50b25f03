// The loading picture with a random tip from "tips.xml", read from "10.ccbi" (loader name
// "ccbLoadingMenu"). The level loading and the menu loading both use it; neither ever shows it.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class ccbGameLoadingMenu : public eng::Layer, public eng::LayoutOwner {
public:
    static ccbGameLoadingMenu* create();
    // The loader that builds this class, for a library's "ccbLoadingMenu".
    static std::shared_ptr<const eng::NodeLoader> loader();

    void setAnimationManager(eng::TimelinePlayer* player);
    void Appear() {}
    // Plays "Default Timeline zhuan".
    void Loading();
    // Plays "Default Timeline".
    void Disappear();

    // Puts the tip into the root's child with tag 1.
    void onNodeLoaded(eng::Node* node) override;

private:
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
};
