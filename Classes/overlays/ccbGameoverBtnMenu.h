// The row of buttons after a won level, read from "9.ccbi": continue to the next level, shop,
// replay, back to the menu, another hero. It goes idle -> shown -> chosen: once a button has
// acted every later press is ignored, as the scene change it started is under way.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}
class CGameControler;

class ccbGameoverBtnMenu : public eng::Layer, public eng::LayoutOwner {
public:
    // The live row, read by the post-battle panel; null while there is none.
    static ccbGameoverBtnMenu* s_pccbGameoverBtnMenu;

    static ccbGameoverBtnMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The row of "9.ccbi" with its timeline player, or nullptr (logged).
    static ccbGameoverBtnMenu* ReadFromFile(eng::TimelinePlayer** player);

    ccbGameoverBtnMenu();
    ~ccbGameoverBtnMenu() override;

    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);
    // Brings the row in.
    void Win();
    // After a loss the row stays away.
    void Lose() {}

    // Buttons "On1"-"On5"; the panels call them with no sender.
    void OnContinue(eng::Ref* sender);
    void OnShop(eng::Ref* sender);
    void OnReplay(eng::Ref* sender);
    void OnReturn(eng::Ref* sender);
    void OnRechoseHero(eng::Ref* sender);
    // The post-battle panel's achievement button.
    void OnGetAchieve(eng::Ref* sender);

    bool IsShown() const { return m_bShown; }
    bool IsChosen() const { return m_bChosen; }

    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;

private:
    // Whether a press may act: not while the post-battle panel is open (pressed buttons only),
    // not after a choice.
    bool MayAct(eng::Ref* sender) const;
    // The choice is made: logs where it leads and shows the scene through GameApp::ChangeScene.
    void Leave(eng::Scene* scene, const char* what);

    bool m_bShown = false;
    bool m_bChosen = false;
    CGameControler* m_pControler = nullptr;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
};
