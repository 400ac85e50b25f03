/*
 * Draws a sprite's picture cut down to the part a percentage uncovers. The setters clamp and store
 * their values; draw() turns them into a rectangle through visibleUnitRect(), clips the picture to
 * it and sends one quad to the renderer. The sprite serves as a source of texture, frame, flips
 * and tint, read afresh at each draw, while the place on screen comes from the timer's own
 * transform.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

float clamp01(float v) {
    return std::max(0.f, std::min(1.f, v));
}

// The visible interval [lo, lo + extent] of one axis, centred on the midpoint and kept in [0, 1].
void visibleSpan(float midpoint, float extent, float& lo, float& hi) {
    // With midpoint 0 and extent 0.3 the span starts as [-0.15, 0.15] and is pushed to [0, 0.3];
    // with midpoint 1 it goes from [0.85, 1.15] to [0.7, 1]. The far end must move before the near
    // end is set, or the overshoot is lost.
    lo = midpoint - extent / 2;
    hi = midpoint + extent / 2;
    if (lo < 0) hi -= lo, lo = 0;
    if (hi > 1) lo -= hi - 1, hi = 1;
}

// The span [lo, hi] reflected in the middle of [0, size].
void mirrorSpan(float& lo, float& hi, float size) {
    // In a size of 100, [0, 30] becomes [70, 100]. The new lo waits in a temporary because hi is
    // worked out from the old one.
    float mirroredLo = size - hi;
    hi = size - lo;
    lo = mirroredLo;
}

// Multiplies two channels where 255 stands for 1: 255 leaves the other value as it is, and 128
// with 128 gives 64.
uint8_t mix(uint8_t a, uint8_t b) {
    return uint8_t(unsigned(a) * b / 255);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = new ProgressTimer();
    timer->autorelease();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == m_sprite) return;
    // Retained before the old sprite is released, in case the old one holds the last reference to
    // the new one.
    if (sprite) sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::max(0.f, std::min(kMaxPercentage, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_rate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

Rect ProgressTimer::visibleUnitRect() const {
    // At 40 percent a rate of 0.5 gives an extent of 0.5 + 0.4 * 0.5 = 0.7, which around a
    // midpoint of 0.5 shows 0.15 to 0.85.
    float shown = m_percentage / kMaxPercentage;
    // A rate between 0 and 1 blends the two behaviours: the part shown shrinks more slowly.
    float extentX = 1 - m_rate.x + shown * m_rate.x;
    float extentY = 1 - m_rate.y + shown * m_rate.y;
    float x0, x1, y0, y1;
    visibleSpan(m_midpoint.x, extentX, x0, x1);
    visibleSpan(m_midpoint.y, extentY, y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!m_sprite || !m_sprite->getTexture()) return;
    const Size& content = m_sprite->getContentSize();
    const Rect& source = m_sprite->getTextureRect();
    SpriteFrame* frame = m_sprite->getSpriteFrame();
    bool rotated = frame && frame->isRotated();
    Vec2 offset = frame ? frame->getOffset() : Vec2();
    float w = source.size.width, h = source.size.height;
    if (w <= 0 || h <= 0) return;

    // Work in the unmirrored picture's place; a mirrored sprite shows the mirrored region.
    Rect unit = visibleUnitRect();
    float vx0 = unit.minX() * content.width, vx1 = unit.maxX() * content.width;
    float vy0 = unit.minY() * content.height, vy1 = unit.maxY() * content.height;
    // The quad is mirrored again further down, so the uncovered part stays on the midpoint's side
    // of the screen: [0, 30] of 100 is cut from the picture at [70, 100] and drawn from 30 to 0.
    if (m_sprite->isFlipX()) mirrorSpan(vx0, vx1, content.width);
    if (m_sprite->isFlipY()) mirrorSpan(vy0, vy1, content.height);
    Rect picture((content.width - w) / 2 + offset.x, (content.height - h) / 2 + offset.y, w, h);
    // The percentage counts the trimmed margins too: a picture at 20 to 80 in a content width of
    // 100 shows only 20 to 30 at 30 percent from the left.
    Rect clip = picture.intersection(Rect(vx0, vy0, vx1 - vx0, vy1 - vy0));
    if (clip.size.width <= 0 || clip.size.height <= 0) return;

    float fx0 = (clip.minX() - picture.minX()) / w, fx1 = (clip.maxX() - picture.minX()) / w;
    float fy0 = (clip.minY() - picture.minY()) / h, fy1 = (clip.maxY() - picture.minY()) / h;
    // Texture rows run downwards, so an upright part starts at its top edge, 1 - fy1. In a rotated
    // frame the picture's height runs along texture x and its width along texture y, yet the size
    // stays in unrotated terms.
    Rect part = rotated ? Rect(source.origin.x + fy0 * h, source.origin.y + fx0 * w,
                               (fx1 - fx0) * w, (fy1 - fy0) * h)
                        : Rect(source.origin.x + fx0 * w, source.origin.y + (1 - fy1) * h,
                               (fx1 - fx0) * w, (fy1 - fy0) * h);

    float left = clip.minX(), right = clip.maxX(), bottom = clip.minY(), top = clip.maxY();
    if (m_sprite->isFlipX()) left = content.width - left, right = content.width - right;
    if (m_sprite->isFlipY()) bottom = content.height - bottom, top = content.height - top;
    const AffineTransform& t = state.transform;
    Quad quad{t.apply(Vec2(left, bottom)), t.apply(Vec2(right, bottom)), t.apply(Vec2(left, top)),
              t.apply(Vec2(right, top))};
    const Color3B& tint = m_sprite->getColor();
    Color4B color(mix(state.color.r, tint.r), mix(state.color.g, tint.g),
                  mix(state.color.b, tint.b), mix(state.opacity, m_sprite->getOpacity()));
    renderer.drawTexture(m_sprite->getTexture(), part, rotated, quad, color);
}

}  // namespace eng
