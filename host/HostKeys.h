// The host's key codes: keyboard keys, gamepad buttons and the runner's script key names become
// the Android key-event codes the game's key entry points expect.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace host {

// Android key-event codes the host sends.
namespace android {
constexpr int kUnknown = 0;
constexpr int kBack = 4;
constexpr int kDigit0 = 7;  // 7–16: digits 0–9
constexpr int kDpadUp = 19;
constexpr int kDpadDown = 20;
constexpr int kDpadLeft = 21;
constexpr int kDpadRight = 22;
constexpr int kDpadCenter = 23;
constexpr int kA = 29;
constexpr int kD = 32;
constexpr int kS = 47;
constexpr int kW = 51;
constexpr int kSpace = 62;
constexpr int kEnter = 66;
constexpr int kBackslash = 73;
constexpr int kButtonA = 96;
constexpr int kButtonB = 97;
constexpr int kButtonX = 99;
constexpr int kButtonY = 100;
constexpr int kButtonL1 = 102;
constexpr int kButtonR1 = 103;
constexpr int kButtonL2 = 104;
constexpr int kButtonR2 = 105;
constexpr int kButtonStart = 108;
constexpr int kEscape = 111;
constexpr int kNumpad0 = 144;  // 144–153: keypad digits 0–9
}  // namespace android

// The code of a keyboard key (by its position), or android::kUnknown.
int keyboardKeyCode(SDL_Scancode scancode);
// The code of a gamepad button, or android::kUnknown.
int controllerButtonKeyCode(SDL_GameControllerButton button);
// The code of a gamepad trigger axis (pressed past half way), or android::kUnknown.
int controllerTriggerKeyCode(SDL_GameControllerAxis axis);

// A script's key: a remote key by name (UP, DOWN, LEFT, RIGHT, OK, BACK, L1, L2, R1, R2, any
// case), a single digit 0–9 for that digit key, or a host key code written with two or more
// characters ("04", "23", "-1"). Nothing for anything else.
std::optional<int> scriptKeyCode(const std::string& name);

}  // namespace host
