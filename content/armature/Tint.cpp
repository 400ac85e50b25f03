#include "content/armature/Tint.h"

namespace content {
namespace armature {

namespace {

struct TintColour {
    const char* name;
    eng::Color4B colour;
    float amount;  // how far every pixel moves towards the colour, 0-1
};

// Strong enough to read at a glance in a small picture, weak enough to keep the outlines.
constexpr TintColour kTints[] = {
    {"hurt", {255, 70, 60, 255}, 0.55f},   {"rage", {200, 20, 30, 255}, 0.45f},
    {"frost", {120, 200, 255, 255}, 0.5f}, {"heal", {90, 235, 110, 255}, 0.45f},
    {"pale", {200, 200, 205, 255}, 0.6f},  {"dark", {40, 30, 70, 255}, 0.55f},
};

const TintColour& tintColour(Tint tint) {
    return kTints[static_cast<int>(tint)];
}

uint8_t mix(uint8_t from, uint8_t to, float amount) {
    return static_cast<uint8_t>(from + (to - from) * amount + 0.5f);
}

}  // namespace

const char* tintName(Tint tint) {
    return tintColour(tint).name;
}

Canvas tinted(const Canvas& picture, Tint tint) {
    const TintColour& t = tintColour(tint);
    Canvas out(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            eng::Color4B p = picture.pixel(x, y);
            if (p.a == 0) continue;
            out.setPixel(x, y,
                         {mix(p.r, t.colour.r, t.amount), mix(p.g, t.colour.g, t.amount),
                          mix(p.b, t.colour.b, t.amount), p.a});
        }
    }
    return out;
}

}  // namespace armature
}  // namespace content
