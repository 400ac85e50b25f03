// The start plane, read from "24.ccbi". In plane mode it carries the hero in, drops him onto the
// map, circles and flies out, and play begins; in box mode (the tutorial) it lowers a supply box
// on a rope and the box opens onto the trial-weapon step.
//
// Artwork that misses what the flight needs ("start", "repeat" at the end of "Default
// Timeline2", "flyout") never holds the level in its intro: the plane leaves at once and the
// hero drops in without it.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class CGameControler;

class ccbStartGame : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kPlaneMode = 0;
    static constexpr int kBoxMode = 1;

    static ccbStartGame* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The plane of "24.ccbi" with its timeline player, or nullptr (logged).
    static ccbStartGame* ReadFromFile(eng::TimelinePlayer** player);

    // Whether the file holds the three timelines and the three callbacks of the flight; logs
    // what is missing.
    bool CanFly() const;
    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);
    // `target` is where the artwork aims the flight; the plane follows its timelines.
    void Appear(const eng::Vec2& position, const eng::Vec2& target, int mode);
    void Timer(float dt);
    void Start(eng::Node* node);
    void Repeat(eng::Node* node);
    void FlyOut(eng::Node* node);
    void GuideBox();

    int GetMode() const { return m_iMode; }
    int GetRepeatCount() const { return m_iRepeatCount; }
    bool IsSpecial() const { return m_bSpecial; }
    eng::Node* GetHolderA() const { return m_pHolderA; }
    eng::Node* GetHolderB() const { return m_pHolderB; }

    void onNodeLoaded(eng::Node* node) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

private:
    void Play(const std::string& timeline);
    void ShowHolder();
    void StartBoxDrop();
    void AddMissionPictures();
    // Once a frame: a timeline that ended without handing on means artwork the flight cannot
    // use.
    void Watch(float dt);
    void GiveUp(const char* why);
    // Leaves the scene at the end of the frame, so that no callback in progress outlives it.
    void Leave();

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    CGameControler* m_pControler = nullptr;
    eng::Node* m_pHolderA = nullptr;
    eng::Node* m_pHolderB = nullptr;
    bool m_bSpecial = false;
    int m_iMode = kPlaneMode;
    int m_iRepeatCount = 0;
    eng::RefPtr<eng::Sprite> m_pRope;
    eng::RefPtr<eng::Sprite> m_pBox;
    std::set<std::string> m_callbackNames;  // the callbacks the file names
    std::string m_strAwaited;               // the timeline whose callback is due
    bool m_bHeroDropped = false;
    bool m_bBoxDropping = false;  // the box sequence runs: GuideBox is still to come
    bool m_bLeaving = false;
};
