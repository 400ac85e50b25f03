// A scene running on the director and an offscreen target at the design size, for pixel probes
// of node kinds; plus in-memory pictures made of coloured blocks, and whole-frame comparisons.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace enginetest {

constexpr eng::Color4B kBlack(0, 0, 0, 255);
constexpr eng::Color4B kRed(255, 0, 0, 255);
constexpr eng::Color4B kGreen(0, 255, 0, 255);
constexpr eng::Color4B kBlue(0, 0, 255, 255);
constexpr eng::Color4B kWhite(255, 255, 255, 255);

// A picture of w × h pixels split into equal vertical bands (left to right) or horizontal
// bands (top to bottom), one per colour.
inline eng::Texture* bandedTexture(int w, int h, const std::vector<eng::Color4B>& colors,
                                   bool vertical) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    int n = int(colors.size());
    for (int i = 0; i < n; ++i) {
        SDL_Rect band = vertical ? SDL_Rect{w * i / n, 0, w * (i + 1) / n - w * i / n, h}
                                 : SDL_Rect{0, h * i / n, w, h * (i + 1) / n - h * i / n};
        const eng::Color4B& c = colors[size_t(i)];
        SDL_FillRect(s, &band, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    }
    return eng::Texture::createWithSurface(s, "bands");
}

// The pixels of two RGBA frames of one size whose channels differ by more than `levels`.
inline size_t pixelsApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                          int levels) {
    size_t apart = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        bool differs = false;
        for (size_t c = 0; c < 4; ++c) differs = differs || std::abs(a[i + c] - b[i + c]) > levels;
        apart += differs;
    }
    return apart;
}

// The pixels of an RGBA frame that are not exactly `color`.
inline size_t pixelsNotOf(const std::vector<uint8_t>& frame, eng::Color4B color) {
    size_t others = 0;
    for (size_t i = 0; i + 3 < frame.size(); i += 4) {
        others += frame[i] != color.r || frame[i + 1] != color.g || frame[i + 2] != color.b ||
                  frame[i + 3] != color.a;
    }
    return others;
}

class DrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        renderer = eng::Renderer::createOffscreen();
        ASSERT_NE(renderer, nullptr);
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        renderer.reset();
        EngineTest::TearDown();
    }
    // Pixel at design coordinates (x, y), y up.
    eng::Color4B at(float x, float y) { return renderer->readPixel(int(x), int(479 - y)); }
    void draw() { eng::Director::instance().drawScene(*renderer); }

    std::unique_ptr<eng::Renderer> renderer;
    eng::Scene* scene = nullptr;
};

}  // namespace enginetest
