#include "keynav/ChosenBox.h"

#include <iterator>

#include "engine/scene/Sprite.h"

namespace {

// The highlight's own drawing order; the layer that shows it lifts it above its content.
constexpr int kOwnZOrder = 2;
const char* const kCornerPicture = "ChosenBox.png";  // drawn as the top-left corner
const char* const kHandPicture = "guide/shop/shou1.png";

// Which side of the box each corner bracket sits on; the picture is mirrored to match.
struct CornerPlace {
    bool right;
    bool top;
};
constexpr CornerPlace kCornerPlaces[] = {
    {false, true},   // top left
    {true, true},    // top right
    {false, false},  // bottom left
    {true, false},   // bottom right
};
static_assert(std::size(kCornerPlaces) == ChosenBox::kCorners, "one place per corner");

}  // namespace

ChosenBox* ChosenBox::createChosenBox() {
    auto* box = new ChosenBox();
    box->autorelease();
    box->initChosenBox();
    return box;
}

void ChosenBox::initChosenBox() {
    setZOrder(kOwnZOrder);
    for (int i = 0; i < kCorners; ++i) {
        eng::Sprite* corner = eng::Sprite::create(kCornerPicture);
        if (!corner) continue;
        const CornerPlace& place = kCornerPlaces[i];
        corner->setFlipX(place.right);
        corner->setFlipY(!place.top);
        corner->setAnchorPoint(eng::Vec2(place.right ? 1.f : 0.f, place.top ? 1.f : 0.f));
        addChild(corner);
        m_corners[i] = corner;
    }
    scheduleUpdate();
}

void ChosenBox::setChosenBoxSize(const eng::Size& size) {
    m_boxSize = size;
    setContentSize(size);
    m_fSizeIndex = 0.f;
    setSizeIndex(0.f);
}

void ChosenBox::setSizeIndex(float sizeIndex) {
    float out = kMargin + sizeIndex;
    for (int i = 0; i < kCorners; ++i) {
        if (!m_corners[i]) continue;
        const CornerPlace& place = kCornerPlaces[i];
        m_corners[i]->setPosition(place.right ? m_boxSize.width + out : -out,
                                  place.top ? m_boxSize.height + out : -out);
    }
}

void ChosenBox::update(float /*dt*/) {
    if (m_bRising) {
        m_fSizeIndex += kPulseStep;
        if (m_fSizeIndex >= kPulseMax) {
            m_fSizeIndex = kPulseMax;
            m_bRising = false;
        }
    } else {
        m_fSizeIndex -= kPulseStep;
        if (m_fSizeIndex <= 0.f) {
            m_fSizeIndex = 0.f;
            m_bRising = true;
        }
    }
    setSizeIndex(m_fSizeIndex);
}

ChosenBoxHand* ChosenBoxHand::createChosenBox() {
    auto* hand = new ChosenBoxHand();
    hand->autorelease();
    hand->initChosenBox();
    return hand;
}

void ChosenBoxHand::initChosenBox() {
    setZOrder(kOwnZOrder);
    eng::Sprite* hand = eng::Sprite::create(kHandPicture);
    if (!hand) return;
    // The fingertip is the picture's top-right corner.
    hand->setAnchorPoint(eng::Vec2(1.f, 1.f));
    addChild(hand);
}
