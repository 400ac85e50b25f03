/*
 * Reads, writes and interpolates the animated properties of nodes. currentValue and applyValue
 * mirror each other: a property uses the same slots of AnimatedValue::number in both, so a
 * captured value can be put back later. trackValueAt computes a track's value for a time without
 * touching a node; applyValue can then put the result on one.
 */
#include "engine/layout/Timeline.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace eng {

namespace {

// A key this little ahead of the time counts as reached, so a key at 0.5 is in force at 0.49995.
constexpr float kKeyEpsilon = 1e-4f;

int numberCount(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            return 2;
        case AnimatedProperty::Color:
            return 3;
        case AnimatedProperty::Image:
            return 0;
        // Rotation, opacity and visibility use one number; a new property with more needs its own
        // case, or its other numbers stay 0 between keys.
        default:
            return 1;
    }
}

bool interpolates(AnimatedProperty property) {
    return property != AnimatedProperty::Visible && property != AnimatedProperty::Image;
}

uint8_t toByte(float value) {
    // Clamping comes before the cast, which would otherwise wrap: 300 becomes 255 rather than 44,
    // and 127.6 rounds to 128.
    return uint8_t(std::lround(std::fmin(255.f, std::fmax(0.f, value))));
}

void applyImage(Sprite* sprite, const AnimatedValue& value) {
    if (value.frame) {
        // The player applies values on each step, so a frame already shown is not set again.
        if (!sprite->isFrameDisplayed(value.frame.get())) sprite->setSpriteFrame(value.frame.get());
    } else {
        sprite->setTexture(value.texture.get());
        sprite->setTextureRect(value.rect);
    }
}

}  // namespace

bool canAnimate(Node* node, AnimatedProperty property) {
    return property != AnimatedProperty::Image || dynamic_cast<Sprite*>(node) != nullptr;
}

AnimatedValue currentValue(Node* node, AnimatedProperty property) {
    AnimatedValue value;
    float* n = value.number;
    switch (property) {
        case AnimatedProperty::Position:
            n[0] = node->getPositionX(), n[1] = node->getPositionY();
            break;
        case AnimatedProperty::Scale:
            n[0] = node->getScaleX(), n[1] = node->getScaleY();
            break;
        case AnimatedProperty::Rotation:
            n[0] = node->getRotation();
            break;
        case AnimatedProperty::Opacity:
            n[0] = node->getOpacity();
            break;
        case AnimatedProperty::Visible:
            n[0] = node->isVisible() ? 1.f : 0.f;
            break;
        case AnimatedProperty::Color:
            n[0] = node->getColor().r, n[1] = node->getColor().g, n[2] = node->getColor().b;
            break;
        case AnimatedProperty::Image:
            if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                value.frame = sprite->getSpriteFrame();
                value.texture = sprite->getTexture();
                value.rect = sprite->getTextureRect();
            }
            break;
    }
    return value;
}

void applyValue(Node* node, AnimatedProperty property, const AnimatedValue& value) {
    const float* n = value.number;
    switch (property) {
        case AnimatedProperty::Position:
            node->setPosition(n[0], n[1]);
            break;
        case AnimatedProperty::Scale:
            node->setScale(n[0], n[1]);
            break;
        case AnimatedProperty::Rotation:
            node->setRotation(n[0]);
            break;
        case AnimatedProperty::Opacity:
            node->setOpacity(toByte(n[0]));
            break;
        case AnimatedProperty::Visible:
            node->setVisible(n[0] != 0.f);
            break;
        case AnimatedProperty::Color:
            node->setColor(Color3B(toByte(n[0]), toByte(n[1]), toByte(n[2])));
            break;
        case AnimatedProperty::Image:
            if (auto* sprite = dynamic_cast<Sprite*>(node)) applyImage(sprite, value);
            break;
    }
}

AnimatedValue trackValueAt(const Track& track, float time) {
    const std::vector<Keyframe>& keys = track.keys;
    // Ends on the last key reached; where two keys share a time, the later one wins.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time + kKeyEpsilon) ++i;
    const Keyframe& from = keys[i];
    // The search never tests the first key: with a first key at 0.5 and a time of 0.2 the index is
    // still 0.
    bool beforeFirst = time + kKeyEpsilon < from.time;
    if (beforeFirst || i + 1 == keys.size() || from.instant || !interpolates(track.property)) {
        return from.value;
    }
    const Keyframe& to = keys[i + 1];
    float span = to.time - from.time;
    // With keys at 1 and 3, time 1.5 gives t = 0.25, and values 10 and 50 give 20. The lower clamp
    // matters when the epsilon picked a key slightly ahead of the time, where the fraction would
    // be negative.
    float t = span > 0 ? std::fmin(1.f, std::fmax(0.f, (time - from.time) / span)) : 1.f;
    AnimatedValue value;
    for (int k = 0; k < numberCount(track.property); ++k) {
        value.number[k] = from.value.number[k] + (to.value.number[k] - from.value.number[k]) * t;
    }
    return value;
}

}  // namespace eng
