// Pictures of the engine demonstration: from the content pack when it has them, else drawn in
// memory so that the demonstration runs without the pack.
#pragma once

#include <string>
#include <vector>

namespace eng {
class SpriteFrame;
class Texture;
}  // namespace eng

namespace host {

// Paths of the demonstration's pictures in the content pack.
namespace demo {
constexpr const char* kLogo = "demo/logo.png";
constexpr const char* kHero = "demo/hero.png";
constexpr const char* kButton = "demo/button.png";
constexpr const char* kButtonPressed = "demo/button_pressed.png";
// Ten digits 0–9 side by side, each kDigitWidth × kDigitHeight.
constexpr const char* kDigits = "demo/digits.png";
constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 28;
// A sheet with the frames of a turning coin, "coin_0.png" to "coin_3.png".
constexpr const char* kSheet = "demo/sheet.plist";
constexpr int kCoinFrames = 4;
}  // namespace demo

// The picture at one of the paths above: the pack's (a missing file is reported as any other),
// or one drawn in memory. nullptr only if not even that could be made.
eng::Texture* demoTexture(const std::string& path);
// The frames of the turning coin: the sheet's, or drawn in memory.
std::vector<eng::SpriteFrame*> demoCoinFrames();
// The focus marker that the direction keys move; always drawn in memory.
eng::Texture* demoCursorTexture();

}  // namespace host
