// The named colours of the placeholder art, and the sums on colours (opacity, blends, shades).
// Every generator picks from this one set, so screens, sprites and sheets share a flat, readable
// look; real artwork can replace any file later.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Types.h"

namespace content {
namespace palette {

using eng::Color4B;

constexpr Color4B kTransparent{0, 0, 0, 0};

// Neutrals: outlines and text, panels, paper.
constexpr Color4B kInk{24, 26, 36, 255};
constexpr Color4B kShadow{52, 56, 72, 255};
constexpr Color4B kSlate{92, 100, 122, 255};
constexpr Color4B kMist{170, 178, 196, 255};
constexpr Color4B kPaper{240, 236, 222, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Sky and ground.
constexpr Color4B kNight{30, 40, 78, 255};
constexpr Color4B kSky{104, 166, 226, 255};
constexpr Color4B kHorizon{186, 220, 244, 255};
constexpr Color4B kGrass{92, 170, 82, 255};
constexpr Color4B kMoss{58, 112, 60, 255};
constexpr Color4B kEarth{132, 94, 62, 255};
constexpr Color4B kStone{128, 128, 136, 255};
constexpr Color4B kSteel{196, 204, 218, 255};

// Accents: the hero, enemies, pickups, buttons.
constexpr Color4B kHeroBlue{52, 104, 200, 255};
constexpr Color4B kSkin{238, 196, 160, 255};
constexpr Color4B kEnemyRed{204, 62, 58, 255};
constexpr Color4B kEmber{238, 128, 44, 255};
constexpr Color4B kGold{246, 196, 48, 255};
constexpr Color4B kGoldDark{178, 128, 26, 255};
constexpr Color4B kLeaf{120, 200, 96, 255};
constexpr Color4B kViolet{132, 90, 196, 255};
constexpr Color4B kTeal{40, 160, 160, 255};
constexpr Color4B kBlood{170, 20, 28, 255};

// The same colour with another opacity.
constexpr Color4B withAlpha(Color4B c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

// An opacity from 0 to 1 (clamped) as an alpha byte.
inline uint8_t alpha(float opacity) {
    return static_cast<uint8_t>(std::lround(255.f * std::max(0.f, std::min(1.f, opacity))));
}

// The colour t of the way from a to b, every channel alike; t is clamped to [0, 1].
inline Color4B mix(Color4B a, Color4B b, float t) {
    t = std::max(0.f, std::min(1.f, t));
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Moves a colour towards white (amount > 0) or black (amount < 0), amount in [-1, 1].
constexpr Color4B shade(Color4B c, float amount) {
    auto channel = [amount](uint8_t v) {
        float target = amount >= 0.f ? 255.f : 0.f;
        float t = std::min(1.f, amount >= 0.f ? amount : -amount);
        return static_cast<uint8_t>(v + (target - v) * t + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace palette
}  // namespace content
