// A progress bar over a sprite's picture: only the part of the picture that the percentage
// uncovers is drawn.
//
// Bar geometry in the unit square of the picture (0 left/bottom, 1 right/top): along an axis
// whose change rate is 1 the visible part is percentage/100 of the picture long, along an axis
// whose rate is 0 it is the whole picture. The visible part is centred on the midpoint and
// pushed back inside the picture, so a midpoint of 0 grows from the left (or bottom), 1 from the
// right (or top) and 0.5 from the middle outwards.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    static constexpr float kMaxPercentage = 100.f;

    // nullptr when there is no sprite (a picture that could not be read).
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return m_sprite; }
    void setSprite(Sprite* sprite);
    // Clamped to 0–100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Per axis: 1 follows the percentage, 0 stays whole (values are clamped to 0–1).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_rate; }

    // The uncovered part of the picture in its unit square (y up).
    Rect visibleUnitRect() const;

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    ProgressTimer() { m_anchor = Vec2(0.5f, 0.5f); }

    Sprite* m_sprite = nullptr;  // retained
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1.f, 1.f};
};

}  // namespace eng
