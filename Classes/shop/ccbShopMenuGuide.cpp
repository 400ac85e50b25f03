// The shop tutorial of the first visit after the tutorial level: talks, a highlight, a swipe
// hint and a pointing finger lead the player to page right onto page 3, open entry 4, buy,
// equip and upgrade it, and go back to the list, which ends the tutorial. A step that waits for
// something the player cannot do (the entry already bought or equipped by an earlier run, no
// money for the upgrade) moves on at once, so the tutorial can always be finished.
#include <cstdio>
#include <iterator>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shop/ShopPurchase.h"
#include "shop/ccbShopMenu.h"

namespace {

constexpr int kTalkTags[] = {490, 491, 492};
constexpr int kHighlightTag = 493;  // the full-screen highlight, and later the finger
constexpr int kFingerTag = 493;
constexpr int kSwipeTag = 494;
constexpr int kTalkZ = 30;
constexpr int kFingerZ = 50;
constexpr int kSwipeZ = 49;
constexpr float kLowered = 100;
const eng::Vec2 kBubbleAt(400, 290);
const eng::Vec2 kPresenterAt(660, 300);
const eng::Vec2 kTextAt(420, 310);
constexpr int kPresenterFrames = 4;
const eng::Rect kPresenterFrame(0, 0, 138, 158);
constexpr int kFingerFrames = 2;
const eng::Rect kFingerFrame(0, 0, 94, 125);
const eng::Vec2 kFingerAnchor(0.9f, 0.95f);
constexpr int kHighlightFrames = 2;
const eng::Rect kHighlightFrame(0, 0, 800, 480);
const eng::Vec2 kSwipeArrowAt(345, 270);
const eng::Vec2 kSwipeHandAt(372, 260);
constexpr float kSwipeDistance = -200;
constexpr float kSwipeSeconds = 1;
constexpr float kFrameSeconds = 0.1f;
constexpr float kHighlightDelay = 2;
constexpr float kHighlightSeconds = 4;
// A talk that the next one follows stays up this long.
constexpr float kTalkReadSeconds = 3;

// What entering a step shows, and the step it leads to: at once, or (`read`) once its talk has
// been read. Steps without a row of their own wait for the player (see GuideCheck).
struct GuideStep {
    int step;
    int talk;  // 0: none
    bool lowered;
    bool finger;
    eng::Vec2 fingerAt;
    int next;
    bool read;
};
constexpr GuideStep kShownSteps[] = {
    {0, 1, false, false, {}, 1, false},
    {2, 2, false, false, {}, 3, false},  // with the swipe hint
    {4, 3, false, true, {207, 366}, 5, false},
    {6, 4, false, true, {334, 189}, 7, false},
    {9, 5, false, true, {207, 184}, 10, false},
    {11, 6, true, true, {-2000, -2000}, 15, true},
    {15, 7, true, false, {}, 16, false},
};
static_assert(std::size(kShownSteps) == 7, "the steps that show a talk");

const GuideStep* ShownStep(int step) {
    for (const GuideStep& s : kShownSteps)
        if (s.step == step) return &s;
    return nullptr;
}

void AddAnimation(eng::Node* parent, const char* prefix, int frames, const eng::Rect& frame,
                  eng::Vec2 at, eng::Vec2 anchor, bool repeat, int z, int tag) {
    const std::string first = std::string(prefix) + "1.png";
    eng::Sprite* sprite = common::CreateAnimation(first.c_str(), at, anchor, prefix, frames, frame,
                                                  repeat, false, kFrameSeconds, {});
    parent->addChild(sprite, z, tag);
}

}  // namespace

void ccbShopMenu::GuideCheck() {
    if (m_iGuideDelay > 0) {
        --m_iGuideDelay;
        return;
    }
    if (m_bGuideWaiting) return;
    if (ShownStep(m_iGuideStep)) {
        GuideEnter(m_iGuideStep);
        return;
    }
    switch (m_iGuideStep) {
        case 1:
            m_bGuideWaiting = true;
            scheduleOnce([this](float dt) { GuideHighlight(dt); }, kHighlightDelay,
                         "guideHighlight");
            break;
        case 7:
            // Bought, or bought by an earlier run, or out of reach: the equip comes next.
            if (GameApp::s_WeaponOwn[kGuideEntry] || !ShopPurchase::CanBuy(kGuideEntry))
                m_iGuideStep = 8;
            break;
        case 8:
            if (ShopPurchase::IsEquipped(kGuideEntry) || !ShopPurchase::CanEquip(kGuideEntry))
                m_iGuideStep = 9;
            break;
        case 10:
            if (m_bGuideUpgraded || !ShopPurchase::CanUpgrade(kGuideEntry)) m_iGuideStep = 11;
            break;
        default:  // 3, 5 and 16 move on through the page, card and back controls
            break;
    }
}

void ccbShopMenu::GuideEnter(int number) {
    const GuideStep& step = *ShownStep(number);
    if (step.step == 2) GuideFingerMove();
    if (step.talk) GuideTalk(step.talk, step.lowered);
    if (step.finger) GuideFingerCreate(int(step.fingerAt.x), int(step.fingerAt.y));
    if (!step.read) {
        m_iGuideStep = step.next;
        return;
    }
    m_bGuideWaiting = true;
    scheduleOnce([this](float dt) { GuideTalkNext(dt); }, kTalkReadSeconds, "guideNext");
}

void ccbShopMenu::GuideHighlight(float /*dt*/) {
    for (int tag : kTalkTags) removeChildByTag(tag);
    AddAnimation(this, "guide/shop/xianshi", kHighlightFrames, kHighlightFrame,
                 eng::Vec2(eng::kDesignWidth / 2, eng::kDesignHeight / 2), eng::Vec2(0.5f, 0.5f),
                 true, kTalkZ, kHighlightTag);
    scheduleOnce([this](float dt) { GuideHighlightOver(dt); }, kHighlightSeconds,
                 "guideHighlightOver");
}

void ccbShopMenu::GuideHighlightOver(float /*dt*/) {
    removeChildByTag(kHighlightTag);
    m_bGuideWaiting = false;
    m_iGuideStep = 2;
}

void ccbShopMenu::GuideTalkNext(float /*dt*/) {
    m_bGuideWaiting = false;
    if (const GuideStep* shown = ShownStep(m_iGuideStep)) m_iGuideStep = shown->next;
}

void ccbShopMenu::GuideTalk(int n, int lowered) {
    for (int tag : kTalkTags) removeChildByTag(tag);
    m_iGuideTalk = n;
    const eng::Vec2 down(0, lowered ? -kLowered : 0);
    eng::Sprite* bubble = common::SpriteOrBlank("guide/dikuang2.png");
    bubble->setAnchorPoint(eng::Vec2(0, 0));
    bubble->setPosition(kBubbleAt + down);
    addChild(bubble, kTalkZ, kTalkTags[0]);
    AddAnimation(this, "guide/zhihui", kPresenterFrames, kPresenterFrame, kPresenterAt + down,
                 eng::Vec2(0.5f, 0.5f), false, kTalkZ, kTalkTags[1]);
    char text[32];
    std::snprintf(text, sizeof text, "guide/shop/%d.png", n);
    eng::Sprite* words = common::SpriteOrBlank(text);
    words->setAnchorPoint(eng::Vec2(0, 0));
    words->setPosition(kTextAt + down);
    addChild(words, kTalkZ, kTalkTags[2]);
}

void ccbShopMenu::GuideFingerCreate(int x, int y) {
    removeChildByTag(kFingerTag);
    AddAnimation(this, "guide/shop/shou", kFingerFrames, kFingerFrame,
                 eng::Vec2(float(x), float(y)), kFingerAnchor, true, kFingerZ, kFingerTag);
}

void ccbShopMenu::GuideFingerMove() {
    removeChildByTag(kSwipeTag);
    eng::Sprite* arrow = common::SpriteOrBlank("guide/shop/fangxiang.png");
    arrow->setAnchorPoint(eng::Vec2(1, 0.5f));
    arrow->setPosition(kSwipeArrowAt);
    arrow->setFlipX(true);
    addChild(arrow, kSwipeZ, kSwipeTag);
    // The hand swipes along the arrow; it stays hidden, the arrow showing the way.
    eng::Sprite* hand = common::SpriteOrBlank("guide/shop/shou2.png");
    hand->setPosition(arrow->convertToNodeSpace(kSwipeHandAt));
    hand->setVisible(false);
    arrow->addChild(hand);
    const eng::Vec2 home = hand->getPosition();
    hand->runAction(eng::RepeatForever::create(
        eng::Sequence::createWith(eng::MoveBy::create(kSwipeSeconds, eng::Vec2(kSwipeDistance, 0)),
                                  eng::Place::create(home))));
}

void ccbShopMenu::GuideFingerClear() {
    for (int tag = kTalkTags[0]; tag <= kSwipeTag; ++tag) removeChildByTag(tag);
}

void ccbShopMenu::EndTutorial() {
    m_bTutorialDone = true;
    GameApp::s_FirstLogin = kShopTutorialOverStage;
    // What the stage guards goes to storage before the stage does.
    GameApp::SaveStatus();
    GameApp::SaveGuide();
    GuideFingerClear();
}

void ccbShopMenu::SkipTutorial() {
    eng::log("ccbShopMenu: hero %d cannot use entry %d; the shop tutorial is skipped",
             GameApp::s_HeroType, kGuideEntry);
    EndTutorial();
}
