// The pause menu of "7.ccbi": resume, replay, return to the menus, the sound switch and, in the
// tutorial only, the supply button that refills the hero and resumes play. The controller makes
// one with the level and keeps it, off screen, until the level ends; its timelines slide it in
// and out, and its focus grid goes in 1 s after it has opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class CGameControler;

class ccbPauseMenu : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kSoundHolderTag = 1;
    static constexpr int kSupplyGlowTags[] = {101, 102, 103};
    static constexpr int kHintTag = 988;
    static constexpr int kHintZ = 20;
    static constexpr float kGridDelay = 1.f;     // from Appear to the focus grid
    static constexpr float kResumeDelay = 0.6f;  // from resume to play
    // The sound switch answers touches this close to its centre, in design units.
    static constexpr float kSwitchReach = 60.f;

    static ccbPauseMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The menu of "7.ccbi" with its timeline player, or nullptr (logged).
    static ccbPauseMenu* ReadFromFile(eng::TimelinePlayer** player);
    // The level music the sound switch starts: the tutorial's own, else by the level's number.
    static std::string MusicName(int level, int levelKind);

    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);

    // The controller has paused: the menu slides in (the argument is not used).
    void Appear(int);
    // 1 s after Appear: the pause focus grid, while the menu is still open from that Appear.
    void ReturnCallBack(float dt);
    // Resume (also called with no sender by the tutorial's refill).
    void OnBack(eng::Ref* sender);
    // 0.6 s after resume: play goes on.
    void BackTime(float dt);
    void OnReplay(eng::Ref* sender);
    void OnReturn(eng::Ref* sender);
    // The tutorial's supply button.
    void OnFull(eng::Ref* sender);
    // The sound icons: shown only while the menu is active, the one of the sound setting.
    void MusicShow();

    bool HasFocus() const { return m_bHasFocus; }
    bool IsActive() const { return m_bActive; }

    // The sound icons into holder 1 and the supply button's three animations into 101-103.
    void onNodeLoaded(eng::Node* node) override;
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    // The sound switch.
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;

private:
    bool IsTutorial() const;
    bool ExitAsked() const;
    // Replay or return: the menu dies with the level, so nothing may act after either.
    bool MayLeave() const;
    void SwitchSound();

    bool m_bHasFocus = false;
    bool m_bActive = false;
    bool m_bLeaving = false;
    eng::Sprite* m_pSupplyAnimation = nullptr;
    eng::Sprite* m_pSoundOn = nullptr;
    eng::Sprite* m_pSoundOff = nullptr;
    CGameControler* m_pControler = nullptr;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
};
