// What the daily login wheel asks of the screen it opens over (the title screen): the three
// flags the wheel writes while it is up, and the screen's key set-ups. The title screen derives
// from this and keeps these flags here, as its only copy.
#pragma once

class LoginWheelOwner {
public:
    // The title's key set-ups that the wheel applies.
    static constexpr int kKeyTitleButtons = 0;
    static constexpr int kKeyWheel = 1;  // clears the title's keys, so every key starts the wheel

    virtual ~LoginWheelOwner() = default;

    virtual void initKey(int mode) = 0;
    // Removes the screen's focus points and key bindings and hides its highlight.
    virtual void clearAllKey() = 0;
    // Highlight and key handling on (or off), focus on the first point.
    virtual void backCallBack(bool show) = 0;

    bool m_bEntering = false;     // the title's buttons are blocked
    bool m_bPrizeUp = false;      // the wheel is open: buttons and Back are blocked
    bool m_bWheelActive = false;  // the wheel holds the keys: any touch starts it
};
