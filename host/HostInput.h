// How the host hands input to the game: keys through the native key entry points (and Back also
// as the engine's back-key notification), fingers and the mouse through the engine view's touch
// entry in view pixels.
#pragma once

#include "engine/base/Types.h"

namespace host {

// The id of the one finger (or mouse button) the host reports.
constexpr int kHostTouchId = 0;

// A key through the native key entry points; a press of a key the game reads as Back then also
// raises the engine's back-key notification (keyBackClicked on the listening layers).
void sendKey(int hostKeyCode, bool pressed);
// The game reads the host key as Back.
bool isBackKey(int hostKeyCode);

enum class TouchPhase { Began, Moved, Ended };
// A touch in view pixels (top-left origin).
void sendTouch(TouchPhase phase, float viewX, float viewY);
// A touch at a design point, converted to the view's pixels.
void sendDesignTouch(TouchPhase phase, const eng::Vec2& designPoint);

}  // namespace host
