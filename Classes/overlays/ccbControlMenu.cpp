/*
 * Adds the health display to the file's artwork and picks the timelines for the level form and the
 * weapon slot. The markers are made in the constructor and the bars once the file's nodes are
 * loaded, all of them hidden. Appear starts the timer that leads to GameStart, and ShowBlood drops
 * its values until then; afterwards each ShowBlood call picks a bar, sets its fill and moves the
 * low-health blink by one step. The blink therefore runs at the rate at which the caller reports
 * health. setAnimationManager has to come before Appear, which needs both the level and the
 * player.
 */
#include "overlays/ccbControlMenu.h"

#include <string>

#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "overlays/OverlayLayout.h"
#include "play/ControlButtons.h"
#include "play/GuideRules.h"

namespace {

const char* const kFile = "6.ccbi";
const char* const kLoaderName = "ccbControlMenu";
const char* const kStartTimeline = "Default Timeline";
const char* const kStartLimitTimeline = "Default Timeline2";
const char* const kTypeTimelinePrefix = "Default Timeline";
constexpr int kFirstTypeTimeline = 3;  // type 0 plays "Default Timeline3"
const char* const kStartKey = "GameStart";
const char* const kNormalMarker = "tu4/zhengchang.png";
const char* const kWarningMarker = "tu4/hong.png";
const char* const kBarPictures[] = {"tu4/xue1.png", "tu4/xue2.png", "tu4/xue3.png"};
// The controls that have artwork in the file, each in its group.
constexpr int kControlsWithArt[] = {kButtonLeft, kButtonRight,  kButtonGrenade,
                                    kButtonJump, kButtonChange, kButtonPause};
const eng::Vec2 kMarkerPosition(107.f, 409.f);
const eng::Vec2 kBarPosition(116.f, 409.f);
// The bars empty downwards: the visible part grows from the bottom, in height only.
const eng::Vec2 kBarMidpoint(0.f, 1.f);
const eng::Vec2 kBarChangeRate(0.f, 1.f);

eng::Sprite* HiddenMarker(const char* picture) {
    eng::Sprite* marker = eng::Sprite::create(picture);
    if (!marker) return nullptr;
    marker->setPosition(kMarkerPosition);
    marker->setVisible(false);
    return marker;
}

eng::ProgressTimer* HiddenBar(const char* picture) {
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create(picture));
    if (!bar) return nullptr;
    bar->setPosition(kBarPosition);
    bar->setMidpoint(kBarMidpoint);
    bar->setBarChangeRate(kBarChangeRate);
    bar->setPercentage(eng::ProgressTimer::kMaxPercentage);
    bar->setVisible(false);
    return bar;
}

void ShowOnly(eng::Node* shown, eng::Node* hidden) {
    if (shown) shown->setVisible(true);
    if (hidden) hidden->setVisible(false);
}

}  // namespace

ccbControlMenu* ccbControlMenu::create() {
    return eng::makeAutoreleased<ccbControlMenu>();
}

std::shared_ptr<const eng::NodeLoader> ccbControlMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbControlMenu::create);
}

ccbControlMenu* ccbControlMenu::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbControlMenu>(kFile, kLoaderName, loader(), player);
}

ccbControlMenu::Bar ccbControlMenu::BarFor(int health) {
    // Tested from the lowest band up, so each test needs only its upper bound: 34 gives Low, 35
    // and 78 give Middle, 79 gives High. Zero and negative values also land in Low.
    if (health <= kLowHealth) return Bar::Low;
    if (health <= kMiddleHealth) return Bar::Middle;
    return Bar::High;
}

ccbControlMenu::ccbControlMenu() {
    m_pNormalMarker = HiddenMarker(kNormalMarker);
    m_pWarningMarker = HiddenMarker(kWarningMarker);
    // A picture that gives no sprite leaves its pointer null; ShowOnly accepts that, so the other
    // marker still works.
    for (eng::Sprite* marker : {m_pNormalMarker, m_pWarningMarker}) {
        if (marker) addChild(marker, kMarkerZ);
    }
}

void ccbControlMenu::onNodeLoaded(eng::Node* /*node*/) {
    if (eng::Node* frame = getChildByTag(kLifeFrameTag)) {
        // With this z the frame is drawn over the bars (5) and the markers (4).
        reorderChild(frame, kLifeFrameZ);
    } else {
        eng::log("%s: no bar frame (tag %d); the health bar shows unframed", kFile, kLifeFrameTag);
    }
    m_pHighBar = HiddenBar(kBarPictures[0]);
    m_pMiddleBar = HiddenBar(kBarPictures[1]);
    m_pLowBar = HiddenBar(kBarPictures[2]);
    for (eng::ProgressTimer* bar : {m_pHighBar, m_pMiddleBar, m_pLowBar}) {
        if (bar) addChild(bar, kBarZ);
    }
}

void ccbControlMenu::setAnimationManager(eng::TimelinePlayer* player, int level) {
    m_pAnimationManager = player;
    m_iLevel = level;
}

void ccbControlMenu::Appear() {
    // The timer is set before the player is checked, so a HUD without timelines still begins to
    // show health after the delay.
    scheduleOnce([this](float dt) { GameStart(dt); }, kStartDelay, kStartKey);
    if (!m_pAnimationManager) return;
    m_pAnimationManager->runTimeline(IsLimitKind(LevelKind(m_iLevel)) ? kStartLimitTimeline
                                                                      : kStartTimeline);
}

void ccbControlMenu::GameStart(float /*dt*/) {
    m_bStarted = true;
}

eng::ProgressTimer* ccbControlMenu::GetBar(Bar bar) const {
    switch (bar) {
        case Bar::High:
            return m_pHighBar;
        case Bar::Middle:
            return m_pMiddleBar;
        case Bar::Low:
            return m_pLowBar;
    }
    return nullptr;
}

const char* ccbControlMenu::ShownBarName() const {
    struct Named {
        Bar bar;
        const char* name;
    };
    static const Named kNames[] = {{Bar::High, "high"}, {Bar::Middle, "middle"}, {Bar::Low, "low"}};
    for (const Named& named : kNames) {
        // ShowBlood leaves at most one bar visible, so the first visible one is the answer. A band
        // whose bar could not be made reads as "none".
        eng::ProgressTimer* bar = GetBar(named.bar);
        if (bar && bar->isVisible()) return named.name;
    }
    return "none";
}

void ccbControlMenu::ShowBlood(int health) {
    // An early value is dropped, not stored: m_iHealth stays at 100 and no bar shows until the
    // first call after GameStart.
    if (!m_bStarted) return;
    m_iHealth = health;
    Bar shown = BarFor(health);
    for (Bar bar : {Bar::High, Bar::Middle, Bar::Low}) {
        if (eng::ProgressTimer* node = GetBar(bar)) node->setVisible(bar == shown);
    }
    // The fill is the health itself, not its share of the band: 50 shows the middle bar half full,
    // and 34 shows the low bar about a third full.
    if (eng::ProgressTimer* node = GetBar(shown)) node->setPercentage(float(health));
    ShowBloodGrid();
}

void ccbControlMenu::ShowBloodGrid() {
    // Above the low band the counter is left alone, so the next low spell goes on from the step
    // where the last one stopped.
    if (m_iHealth > kLowHealth) {
        ShowOnly(m_pNormalMarker, m_pWarningMarker);
        return;
    }
    if (++m_iBlinkCounter > kBlinkWrap) m_iBlinkCounter = 1;
    // Whole-number division groups the steps: counts 1-7 give 0 and show the warning marker, 8-15
    // give 1 and show the normal one, 16-23 give 2 and show the warning again. The very first low
    // step therefore shows the warning at once.
    bool normalPhase = (m_iBlinkCounter / kBlinkFrames) % 2 == 1;
    if (normalPhase) {
        ShowOnly(m_pNormalMarker, m_pWarningMarker);
    } else {
        ShowOnly(m_pWarningMarker, m_pNormalMarker);
    }
}

void ccbControlMenu::SetType(int type) {
    // The type becomes part of a timeline name, so it is checked first; a rejected type leaves the
    // current button set showing. For example, kTypeGun is 1, and 1 + 3 plays "Default Timeline4".
    if (type < kTypeKnife || type > kTypeGunLimit) {
        eng::log("HUD: no button set %d", type);
        return;
    }
    if (!m_pAnimationManager) return;
    // A timeline missing from the file is logged by the player.
    m_pAnimationManager->runTimeline(kTypeTimelinePrefix +
                                     std::to_string(type + kFirstTypeTimeline));
}

void ccbControlMenu::ShowGuideControls(int guideButtons) {
    // Each group is set both ways, so a later call can hide artwork as well as reveal it. A
    // control without a group in the file is skipped.
    for (int button : kControlsWithArt) {
        if (eng::Node* group = getChildByTag(kControlGroupTag + button))
            group->setVisible(guide::ControlShown(button, guideButtons));
    }
}

bool ccbControlMenu::IsControlShown(int button) const {
    const eng::Node* group = getChildByTag(kControlGroupTag + button);
    return group && group->isVisible();
}
