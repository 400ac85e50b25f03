// The full-screen cut-in of a hero's special skill, read from "19.ccbi": one timeline per hero
// type over a dimmed screen. The controller stands still while it plays; the timeline's end
// ("over", "over2", "over3") hides the layer and hands play back. The remote's keys are held
// back while it plays, so no key press waits to act on the frame play resumes.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "keynav/KeyEventBlocker.h"

class CGameControler;

class ccbSkillLayer : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kDimTag = 10;
    static constexpr int kDimZ = -1;

    static ccbSkillLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The layer of "19.ccbi" with its timeline player, or nullptr (logged).
    static ccbSkillLayer* ReadFromFile(eng::TimelinePlayer** player);

    ~ccbSkillLayer() override;

    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);
    // The cut-ins of hero types 0, 1 and 2; the controller then makes the layer visible.
    void Appear();
    void Appear2();
    void Appear3();
    // The cut-in's end: the dimming goes, the layer hides and the controller runs again.
    void over(eng::Node* node);

    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

    const eng::TimelinePlayer* GetAnimationManager() const { return m_pAnimationManager.get(); }
    // True from a cut-in's start until its end.
    bool IsPlaying() const { return m_bPlaying; }

private:
    void Play(const char* timeline);

    CGameControler* m_pControler = nullptr;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    bool m_bPlaying = false;
    eng::RefPtr<KeyEventBlocker> m_pKeyBlocker;  // put on the key manager while playing
};
