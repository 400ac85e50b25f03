/*
 * Plays the announcement of one prize at a time. The owner adds the picture with initPrize and
 * calls Appear; the layout's timeline reports its end through get, which schedules Start, and
 * Start clears the panel and raises the finished flag. The picture does not survive Start, so a
 * further announcement needs initPrize again before Appear.
 */
#include "overlays/ccbGetPrizeLayer.h"

#include <string>

#include "app/CommonDraw.h"
#include "engine/actions/IntervalActions.h"
#include "engine/layout/LayerLoader.h"
#include "overlays/OverlayLayout.h"

namespace {

const char* const kFile = "23.ccbi";
const char* const kLoaderName = "ccbGetPrizeLayer";
const char* const kShowTimeline = "Default Timeline";
const char* const kEndCallback = "get";
const char* const kHideKey = "Start";
const eng::Vec2 kLightAt(292.f, 208.f);
constexpr float kLightTurnSeconds = 2.f;
constexpr float kLightTurnDegrees = 180.f;
const eng::Vec2 kPrizeAt(200.f, 208.f);

}  // namespace

ccbGetPrizeLayer* ccbGetPrizeLayer::create() {
    return eng::makeAutoreleased<ccbGetPrizeLayer>();
}

std::shared_ptr<const eng::NodeLoader> ccbGetPrizeLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGetPrizeLayer::create);
}

ccbGetPrizeLayer* ccbGetPrizeLayer::ReadFromFile() {
    eng::TimelinePlayer* player = nullptr;
    auto* panel = ReadOverlayLayout<ccbGetPrizeLayer>(kFile, kLoaderName, loader(), &player);
    if (!panel) return nullptr;
    if (!player || !player->hasCallback(kShowTimeline, kEndCallback)) {
        eng::log("%s: \"%s\" does not call \"%s\"; prizes are paid without the panel", kFile,
                 kShowTimeline, kEndCallback);
        return nullptr;
    }
    panel->setAnimationManager(player);
    return panel;
}

void ccbGetPrizeLayer::setAnimationManager(eng::TimelinePlayer* player) {
    m_pAnimationManager = player;
}

void ccbGetPrizeLayer::onNodeLoaded(eng::Node* /*node*/) {
    eng::Sprite* light = common::SpriteOrBlank("tu17/guang.png");
    light->setPosition(kLightAt);
    // RotateBy turns on from the angle already reached, so the repeats join into one steady spin:
    // 180 degrees in 2 s, a full circle in 4 s.
    light->runAction(
        eng::RepeatForever::create(eng::RotateBy::create(kLightTurnSeconds, kLightTurnDegrees)));
    light->setVisible(false);
    addChild(light, -1, kLightTag);
}

eng::TimelineCallback ccbGetPrizeLayer::resolveTimelineCallback(const std::string& name) {
    if (name == kEndCallback) return [this](eng::Node* node) { get(node); };
    return nullptr;
}

void ccbGetPrizeLayer::initPrize(int index) {
    m_iPrize = index;
    // Row 3, for example, loads tu17/3.png. The anchor at the middle of the left edge makes
    // pictures of different widths begin at the same x, 200.
    eng::Sprite* prize = common::SpriteOrBlank("tu17/" + std::to_string(index) + ".png");
    prize->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    prize->setPosition(kPrizeAt);
    addChild(prize, 1, kPrizeTag);
}

void ccbGetPrizeLayer::Appear() {
    setVisible(true);
    // Lowered before the timeline starts, so the owner's poll cannot take the previous
    // announcement's end for this one's.
    m_bFinished = false;
    if (eng::Node* light = getChildByTag(kLightTag)) light->setVisible(true);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kShowTimeline);
}

void ccbGetPrizeLayer::get(eng::Node* /*node*/) {
    scheduleOnce([this](float dt) { Start(dt); }, kHoldSeconds, kHideKey);
}

void ccbGetPrizeLayer::Start(float /*dt*/) {
    removeChildByTag(kPrizeTag);
    if (eng::Node* light = getChildByTag(kLightTag)) light->setVisible(false);
    setVisible(false);
    // Raised last, with the picture gone and the panel hidden, so the panel is ready for the next
    // initPrize.
    m_bFinished = true;
}
