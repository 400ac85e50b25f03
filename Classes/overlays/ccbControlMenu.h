// The heads-up control layer of a level, read from "6.ccbi": the file's artwork and the timelines
// that slide it in and show which weapon slot is in hand; the layer adds the hero's health bar
// (three coloured bars) and the low-health marker that blinks under 35. In the tutorial it shows
// only the controls the guide has shown. The controller drives it; it takes no touches and no
// keys.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

class ccbControlMenu : public eng::Layer, public eng::LayoutOwner {
public:
    // The file's node that frames the bars; it is raised above them.
    static constexpr int kLifeFrameTag = 3012;
    static constexpr int kLifeFrameZ = 10;
    // The file's group holding a control's artwork: this + the control button's number (the
    // weapon change's group holds the knife and gun tabs).
    static constexpr int kControlGroupTag = 3020;
    static constexpr int kMarkerZ = 4;
    static constexpr int kBarZ = 5;
    // Health bands: at or under kLowHealth the low bar and the blink, above kMiddleHealth the
    // high bar, the middle bar between.
    static constexpr int kLowHealth = 34;
    static constexpr int kMiddleHealth = 78;
    // The blink counter runs 1 … kBlinkWrap; the markers alternate every kBlinkFrames.
    static constexpr int kBlinkWrap = 200;
    static constexpr int kBlinkFrames = 8;
    static constexpr float kStartDelay = 1.5f;
    // SetType's four button sets.
    static constexpr int kTypeKnife = 0;
    static constexpr int kTypeGun = 1;
    static constexpr int kTypeKnifeLimit = 2;
    static constexpr int kTypeGunLimit = 3;

    enum class Bar { High, Middle, Low };

    static ccbControlMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The layer of "6.ccbi" with its timeline player, or nullptr (logged).
    static ccbControlMenu* ReadFromFile(eng::TimelinePlayer** player);
    // The bar a health value shows on.
    static Bar BarFor(int health);

    ccbControlMenu();

    // The level decides which form the HUD slides in with.
    void setAnimationManager(eng::TimelinePlayer* player, int level);
    // Play starts: slides the HUD in (the limit form in survival and distance levels) and lets
    // the health show 1.5 s later.
    void Appear();
    void GameStart(float dt);
    // The hero's health, 0-100 (capped by the caller); ignored until started.
    void ShowBlood(int health);
    // One step of the low-health blink.
    void ShowBloodGrid();
    // The button set of the slot in hand: "Default Timeline3" … "Default Timeline6".
    void SetType(int type);
    // The tutorial's rule for what the player sees: a control's artwork shows only once the
    // guide shows that control. Other levels never call it and see every control.
    void ShowGuideControls(int guideButtons);
    // Whether the player sees the artwork of control button `button` (false without its group).
    bool IsControlShown(int button) const;

    // Raises the bar frame (tag 3012) and adds the three hidden bars.
    void onNodeLoaded(eng::Node* node) override;

    const eng::TimelinePlayer* GetAnimationManager() const { return m_pAnimationManager.get(); }
    bool IsStarted() const { return m_bStarted; }
    int GetShownHealth() const { return m_iHealth; }
    int GetBlinkCounter() const { return m_iBlinkCounter; }
    eng::ProgressTimer* GetBar(Bar bar) const;
    // "high", "middle" or "low" for the bar on screen, "none" before the first health shown.
    const char* ShownBarName() const;
    eng::Sprite* GetNormalMarker() const { return m_pNormalMarker; }
    eng::Sprite* GetWarningMarker() const { return m_pWarningMarker; }

private:
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    int m_iLevel = 0;
    int m_iHealth = 100;
    int m_iBlinkCounter = 0;
    bool m_bStarted = false;
    eng::Sprite* m_pNormalMarker = nullptr;
    eng::Sprite* m_pWarningMarker = nullptr;
    eng::ProgressTimer* m_pHighBar = nullptr;
    eng::ProgressTimer* m_pMiddleBar = nullptr;
    eng::ProgressTimer* m_pLowBar = nullptr;
};
