// Small helpers shared by the engine tests: in-memory pictures and a clean director per test.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace enginetest {

// A texture of the given size filled with one colour.
inline eng::Texture* solidTexture(int w, int h, eng::Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return eng::Texture::createWithSurface(s, "solid");
}

// Steps the director by whole frames of 1/70 s.
inline void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
}

// Leaves the director, scheduler, actions and touches empty around each test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
    }
};

}  // namespace enginetest
