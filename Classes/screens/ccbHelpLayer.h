// The help pages of "21.ccbi", built hidden into the title screen's achievements container. Each
// of its six items opens one page with its own timeline; a touch while a page is open plays the
// page's closing timeline, which ends the page. The title screen never shows the layer, so its
// pages stay closed unless a future screen does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class LoginMenu;

class ccbHelpLayer : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kPages = 6;

    static ccbHelpLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The layer of "21.ccbi" with its timeline player, or nullptr (logged).
    static ccbHelpLayer* ReadFromFile(eng::TimelinePlayer** player);

    void setAnimationManager(eng::TimelinePlayer* player, LoginMenu* owner);

    // Opens page p (item "On1" ... "On6" opens pages 1, 2, 3, 5, 4, 6); nothing while a page is
    // open.
    void OpenPage(int page);
    // A page's opening timeline has ended: touches may close it.
    void OK(eng::Node* node);
    // A page's closing timeline has ended.
    void END(eng::Node* node);
    void Show();
    int OpenedPage() const { return m_iPage; }

    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;

private:
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    LoginMenu* m_pOwner = nullptr;
    int m_iPage = 0;  // 0: none open
};
