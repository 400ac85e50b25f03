/*
 * Runs two short effects on nodes the caller owns, and neither needs a later call to end it. The
 * burst is a new child of the panel that removes itself by a timed action, while the star is
 * animated in place and gets a particle child when its shrinking ends. A null node makes either
 * call do nothing.
 */
#include "shop/ShopEffects.h"

#include "app/CommonDraw.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr const char* kBurstFirstFrame = "Animation/weaponup/1.png";
constexpr const char* kBurstPrefix = "Animation/weaponup/";
constexpr int kBurstFrames = 4;
constexpr float kBurstFrameSeconds = 0.1f;
const eng::Rect kBurstFrame(0, 0, 222, 159);
// Where the detail panel shows the weapon's picture.
const eng::Vec2 kBurstAt(220, 170);
constexpr int kBurstZ = 2;

constexpr const char* kStarSparkle = "tu3/xingxing.plist";
constexpr float kStarPopScale = 2.f;
constexpr float kStarShrinkSeconds = 0.2f;
const eng::Vec2 kSparkleAt(19, 17);

// The position is in the star's own coordinates, since the sparkle becomes its child. It takes
// itself off the star when its particles run out, so repeated upgrades leave none behind.
void addSparkle(eng::Node* star) {
    eng::ParticleSystem* sparkle = eng::ParticleSystem::create(kStarSparkle);
    if (!sparkle) return;
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(kSparkleAt);
    star->addChild(sparkle);
}

}  // namespace

namespace ShopEffects {

void ShowUpgradeBurst(eng::Node* detailPanel) {
    if (!detailPanel) return;
    eng::Sprite* burst = common::CreateAnimation(kBurstFirstFrame, kBurstAt, eng::Vec2(0.5f, 0.5f),
                                                 kBurstPrefix, kBurstFrames, kBurstFrame, false,
                                                 false, kBurstFrameSeconds, nullptr);
    // No end callback is passed to CreateAnimation, so this delay of 4 x 0.1 = 0.4 s times the
    // removal; it follows the frame count and frame time if they change.
    burst->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kBurstFrames * kBurstFrameSeconds), eng::RemoveSelf::create()}));
    detailPanel->addChild(burst, kBurstZ);
}

void PopLevelStar(eng::Node* star) {
    if (!star) return;
    // The scale jumps to 2 at once and the action then goes to an absolute 1, whatever the star's
    // scale was before.
    star->setScale(kStarPopScale);
    // The action runs on the star itself, so the star is alive whenever it calls back.
    star->runAction(eng::Sequence::create({eng::ScaleTo::create(kStarShrinkSeconds, 1.f),
                                           eng::CallFunc::create([star] { addSparkle(star); })}));
}

}  // namespace ShopEffects
