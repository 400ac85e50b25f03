// The two focus highlights: four corner brackets around the focused point that pulse outwards
// and back, and a pointing hand whose fingertip sits on it.
#pragma once

#include "keynav/BKeyChosenBoxBase.h"

namespace eng {
class Sprite;
}

class ChosenBox : public BKeyChosenBoxBase {
public:
    enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCorners };
    // How far the brackets stand out of the point at rest, and how far the pulse pushes them.
    static constexpr float kMargin = 5.f;
    static constexpr float kPulseMax = 5.f;
    static constexpr float kPulseStep = 0.3f;

    // A new, autoreleased highlight whose pulse runs while it is on stage.
    static ChosenBox* createChosenBox();

    // Takes the size, restarts the pulse at 0 (in the direction it was going) and places the
    // brackets.
    void setChosenBoxSize(const eng::Size& size) override;
    // Places the brackets around the box's rectangle, pushed out by the margin and `sizeIndex`.
    virtual void setSizeIndex(float sizeIndex);
    // One pulse step per frame, whatever the frame's length.
    void update(float dt) override;

    float getSizeIndex() const { return m_fSizeIndex; }
    // A corner bracket, or nullptr when its picture is missing.
    eng::Sprite* getCorner(Corner corner) const { return m_corners[corner]; }

private:
    ChosenBox() = default;
    void initChosenBox();

    eng::Sprite* m_corners[kCorners] = {};  // children
    eng::Size m_boxSize;
    float m_fSizeIndex = 0.f;
    bool m_bRising = true;
};

class ChosenBoxHand : public BKeyChosenBoxBase {
public:
    // A new, autoreleased hand.
    static ChosenBoxHand* createChosenBox();

    // The hand points at the focus position whatever the point's size: it keeps no size, so
    // that its centring anchor leaves the fingertip on the position.
    void setChosenBoxSize(const eng::Size& /*size*/) override {}

private:
    ChosenBoxHand() = default;
    void initChosenBox();
};
