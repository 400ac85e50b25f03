// The result's rating as it flies in: up to three stars, or the stamp of a boss level with its
// burst. Each piece starts large in the middle and shrinks onto its slot of the result panel.
#include <iterator>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "play/CGameControler.h"

namespace {

// Plays the rating animation of the result screen. The three numbered callbacks lead to
// ShowStarMovie with their slot index, while a boss level's stamp goes through ShowStarBoss. Both
// hand their sprite to FlyOnto, which runs the flight and then calls back to start the piece's
// frame animation. For the stamp that callback also sets off the burst.
const char* const kStarSound = "MS3/star.mp3";
const eng::Vec2 kFlyFrom(300.f, 240.f);
constexpr float kFlyScale = 8.f;
constexpr float kFlySeconds = 0.2f;
constexpr float kFrameSeconds = 0.1f;

const char* const kStarPicture = "tu5/xingxing/3.png";
const char* const kStarFrames = "tu5/xingxing/";
constexpr int kStarFrameCount = 12;
const eng::Rect kStarRect(0.f, 0.f, 154.f, 140.f);
// Indexed by the star number 0 to 2, from left to right; the middle slot lies higher than its
// neighbours.
const eng::Vec2 kStarSlots[] = {{552.f, 92.f}, {623.f, 130.f}, {694.f, 99.f}};
constexpr int kStarZ = 24;

const char* const kStampPicture = "tu5/boss/ku1.png";
const char* const kStampFrames = "tu5/boss/ku";
constexpr int kStampFrameCount = 2;
const eng::Rect kStampRect(0.f, 0.f, 129.f, 123.f);
const eng::Vec2 kStampSlot(623.f, 100.f);
// One above kBurstZ, so the stamp stays in front of the burst that goes off at the same slot.
constexpr int kStampZ = 25;

const char* const kBurstPicture = "tu5/boss/1.png";
const char* const kBurstFrames = "tu5/boss/";
constexpr int kBurstFrameCount = 8;
const eng::Rect kBurstRect(0.f, 0.f, 360.f, 235.f);
constexpr float kBurstScale = 1.5f;
const eng::Vec2 kBurstAnchor(0.46f, 0.5f);
constexpr int kBurstZ = 24;

// Large in the middle, then onto `slot` at scale 1, then `landed`.
void FlyOnto(eng::Sprite* sprite, const eng::Vec2& slot, std::function<void()> landed) {
    sprite->setPosition(kFlyFrom);
    sprite->setScale(kFlyScale);
    sprite->runAction(
        eng::Sequence::create({eng::Spawn::create({eng::ScaleTo::create(kFlySeconds, 1.f),
                                                   eng::MoveTo::create(kFlySeconds, slot)}),
                               eng::CallFunc::create(std::move(landed))}));
}

}  // namespace

void CGameControler::ShowStarMovie1(float /*dt*/) {
    ShowStarMovie(0);
}

void CGameControler::ShowStarMovie2(float /*dt*/) {
    ShowStarMovie(1);
}

void CGameControler::ShowStarMovie3(float /*dt*/) {
    ShowStarMovie(2);
}

// Star must be 0, 1 or 2, as it indexes the slots unchecked. The frame animation waits for the
// landing, so the still picture is what flies.
void CGameControler::ShowStarMovie(int star) {
    GameApp::AudioPlayEffect(kStarSound);
    eng::Sprite* sprite = common::SpriteOrBlank(kStarPicture);
    FlyOnto(sprite, kStarSlots[star], [sprite] {
        common::RunNewAnimation(sprite, kStarFrames, kStarFrameCount, kStarRect, false, false,
                                kFrameSeconds, nullptr);
    });
    addChild(sprite, kStarZ);
    // Counts the star as it sets off, not when it lands 0.2 seconds later.
    ++m_iStarsShown;
}

// Follows the same path as a star but leaves m_iStarsShown alone.
void CGameControler::ShowStarBoss(float /*dt*/) {
    GameApp::AudioPlayEffect(kStarSound);
    eng::Sprite* stamp = common::SpriteOrBlank(kStampPicture);
    FlyOnto(stamp, kStampSlot, [this, stamp] {
        // The burst starts on landing, at the moment the stamp's own frames begin.
        ShowStarBoss1();
        common::RunNewAnimation(stamp, kStampFrames, kStampFrameCount, kStampRect, false, false,
                                kFrameSeconds, nullptr);
    });
    addChild(stamp, kStampZ);
}

void CGameControler::ShowStarBoss1() {
    eng::Sprite* burst =
        common::CreateAnimation(kBurstPicture, kStampSlot, kBurstAnchor, kBurstFrames,
                                kBurstFrameCount, kBurstRect, false, false, kFrameSeconds, nullptr);
    burst->setScale(kBurstScale);
    burst->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kFrameSeconds * kBurstFrameCount), eng::RemoveSelf::create()}));
    addChild(burst, kBurstZ);
}
