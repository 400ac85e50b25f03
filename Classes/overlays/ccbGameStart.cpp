/*
 * Makes the number pictures once, hidden, and reuses them for every wave. Wave shows the banner,
 * restarts its timeline, reveals the wanted number and sets the timer whose call to Start hides
 * the banner again. The pictures are found by tag under the holder that onNodeLoaded looked up;
 * without the holder or the player the banner still appears and still hides on time.
 */
#include "overlays/ccbGameStart.h"

#include <string>

#include "engine/layout/LayerLoader.h"
#include "engine/scene/Sprite.h"
#include "overlays/OverlayLayout.h"

namespace {

const char* const kFile = "14.ccbi";
const char* const kLoaderName = "ccbGameStart";
const char* const kWaveTimeline = "Default Timeline1";
const char* const kHideKey = "Start";
constexpr int kNumberHolderTag = 102;
constexpr int kNumberTagBase = 20;  // the picture of number n has tag 20 + n

}  // namespace

ccbGameStart* ccbGameStart::create() {
    return eng::makeAutoreleased<ccbGameStart>();
}

std::shared_ptr<const eng::NodeLoader> ccbGameStart::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGameStart::create);
}

ccbGameStart* ccbGameStart::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbGameStart>(kFile, kLoaderName, loader(), player);
}

void ccbGameStart::setAnimationManager(eng::TimelinePlayer* player, CGameControler* /*controler*/) {
    m_pAnimationManager = player;
}

void ccbGameStart::onNodeLoaded(eng::Node* /*node*/) {
    m_pNumberHolder = getChildByTag(kNumberHolderTag);
    if (!m_pNumberHolder) {
        eng::log("%s: no number holder (tag %d); waves show without their number", kFile,
                 kNumberHolderTag);
        return;
    }
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
        eng::Sprite* number = eng::Sprite::create("tu10/" + std::to_string(n) + ".png");
        // A missing picture leaves its tag unused; Wave then finds no child for that number and
        // shows the banner without it.
        if (!number) continue;
        number->setVisible(false);
        m_pNumberHolder->addChild(number, 0, kNumberTagBase + n);
    }
}

void ccbGameStart::Wave(int n) {
    setVisible(true);
    if (m_pNumberHolder) {
        // The last number shown is not remembered, so all of them are hidden first; otherwise the
        // 3 would stay visible together with the 4.
        for (int i = kFirstNumber; i <= kLastNumber; ++i) {
            if (eng::Node* number = m_pNumberHolder->getChildByTag(kNumberTagBase + i))
                number->setVisible(false);
        }
    }
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kWaveTimeline);
    // A number out of range does not return early, because the timer below must still be set or
    // the banner would stay up.
    if (n < kFirstNumber || n > kLastNumber) {
        eng::log("wave banner: no number picture for wave %d", n);
    } else if (m_pNumberHolder) {
        if (eng::Node* number = m_pNumberHolder->getChildByTag(kNumberTagBase + n))
            number->setVisible(true);
    }
    // A wave called while the last one shows takes over its time on screen.
    unschedule(kHideKey);
    scheduleOnce([this](float dt) { Start(dt); }, kShowSeconds, kHideKey);
}

void ccbGameStart::Start(float /*dt*/) {
    setVisible(false);
}
