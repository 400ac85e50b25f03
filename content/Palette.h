// The named colours of the placeholder art. Every generator picks from this one set, so screens,
// sprites and sheets share a flat, readable look; real artwork can replace any file later.
#pragma once

#include <algorithm>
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

// The same colour with another opacity.
constexpr Color4B withAlpha(Color4B c, uint8_t a) {
    return {c.r, c.g, c.b, a};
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
