#include <SDL.h>

#include "DrawTestSupport.h"
#include "EngineTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr eng::Color4B kRed(255, 0, 0, 255);
constexpr eng::Color4B kBlack(0, 0, 0, 255);
constexpr eng::Color4B kWhite(255, 255, 255, 255);

class RendererTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        renderer = eng::Renderer::createOffscreen();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // renderer.
        ASSERT_NE(renderer, nullptr);
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    // Pixel at design coordinates (x, y), y up.
    eng::Color4B at(float x, float y) { return renderer->readPixel(int(x), int(479 - y)); }
    void draw() { eng::Director::instance().drawScene(*renderer); }
    // The square is already in the scene when it is returned, with its anchor still at the centre;
    // callers only need to place it. A fractional size is cut to whole pixels.
    eng::Sprite* redSquare(float size) {
        auto* s =
            eng::Sprite::createWithTexture(enginetest::solidTexture(int(size), int(size), kRed));
        scene->addChild(s);
        return s;
    }
    std::unique_ptr<eng::Renderer> renderer;
    eng::Scene* scene = nullptr;
};

TEST_F(RendererTest, SpriteSitsOnItsAnchorAtItsPosition) {
    auto* s = redSquare(20);
    s->setPosition(100, 100);  // anchor at the centre: covers 90..110
    draw();
    EXPECT_EQ(at(91, 91), kRed);
    EXPECT_EQ(at(109, 109), kRed);
    EXPECT_EQ(at(88, 100), kBlack);
    EXPECT_EQ(at(112, 100), kBlack);
    s->setAnchorPoint(eng::Vec2(0, 0));  // now covers 100..120
    draw();
    EXPECT_EQ(at(91, 100), kBlack);
    EXPECT_EQ(at(118, 118), kRed);
    // Two frames have been drawn by now, yet the count is 1: it covers the latest frame only.
    EXPECT_EQ(renderer->copiesDrawn(), 1);
}

TEST_F(RendererTest, ScaleMirrorAndRotationTakeTheCopyPathAndOnlyASkewTheQuadPath) {
    auto* s = redSquare(20);
    s->setPosition(200, 200);
    s->setScaleX(-3.f);  // mirrored, 60 wide
    draw();
    EXPECT_EQ(at(172, 200), kRed);
    EXPECT_EQ(at(228, 200), kRed);
    EXPECT_EQ(at(233, 200), kBlack);
    EXPECT_EQ(renderer->copiesDrawn(), 1);
    s->setScale(1.f);
    s->setRotation(45);
    draw();
    EXPECT_EQ(renderer->copiesDrawn(), 1);
    EXPECT_EQ(renderer->geometriesDrawn(), 0);
    EXPECT_EQ(at(200, 212), kRed);    // a diamond reaches 14 px up ...
    EXPECT_EQ(at(212, 212), kBlack);  // ... but not into the old corner
    // Squeezed across the turn by its parent, the square becomes a rhombus.
    auto* parent = eng::Node::create();
    parent->setPosition(400, 240);
    parent->setScale(2.f, 1.f);
    scene->addChild(parent);
    s->retain();
    s->removeFromParent();
    s->setPosition(0, 0);
    parent->addChild(s);
    s->release();
    draw();
    EXPECT_EQ(renderer->geometriesDrawn(), 1);
    EXPECT_EQ(renderer->copiesDrawn(), 0);
    EXPECT_EQ(at(400 + 24, 240), kRed);    // the long diagonal, 2 × 14 px to each side ...
    EXPECT_EQ(at(400, 240 + 16), kBlack);  // ... and the short one unchanged
}

TEST_F(RendererTest, RotatedSheetFramesAndQuarterTurnedQuadsKeepTheirPicture) {
    // Upright the picture is 40 × 20, red left and green right; the sheet stores it turned 90°
    // clockwise (20 × 40, red on top).
    SDL_Surface* stored = SDL_CreateRGBSurfaceWithFormat(0, 20, 40, 32, SDL_PIXELFORMAT_RGBA32);
    // Surface rows count from the top, so y 0..20 is the upper half of the stored picture.
    SDL_Rect top{0, 0, 20, 20}, bottom{0, 20, 20, 20};
    SDL_FillRect(stored, &top, SDL_MapRGBA(stored->format, 255, 0, 0, 255));
    SDL_FillRect(stored, &bottom, SDL_MapRGBA(stored->format, 0, 255, 0, 255));
    eng::Texture* sheet = eng::Texture::createWithSurface(stored, "sheet");
    auto* frame = eng::SpriteFrame::create(sheet, eng::Rect(0, 0, 40, 20), true, eng::Vec2(),
                                           eng::Size(40, 20));
    auto* s = eng::Sprite::createWithSpriteFrame(frame);
    s->setAnchorPoint(eng::Vec2(0, 0));
    s->setPosition(100, 100);
    scene->addChild(s);
    draw();
    // Two heights at the same x are both red, with green further right. Drawn as stored, without
    // turning it back, the picture would have red above green instead.
    EXPECT_EQ(at(105, 105), kRed);
    EXPECT_EQ(at(105, 115), kRed);
    EXPECT_EQ(at(135, 105), eng::Color4B(0, 255, 0, 255));
    // A quad whose picture runs up the screen: the stored picture's top edge (red) lands on
    // the quad's right edge.
    renderer->beginFrame();
    // The first two corners share x 300 and the last two x 320. The 40 px height of the stored
    // picture is pressed into these 20 px of width, so the colours meet at x 310.
    eng::Quad turned{eng::Vec2(300, 100), eng::Vec2(300, 140), eng::Vec2(320, 100),
                     eng::Vec2(320, 140)};
    renderer->drawTexture(sheet, eng::Rect(0, 0, 20, 40), false, turned, kWhite);
    EXPECT_EQ(at(315, 105), kRed);
    EXPECT_EQ(at(315, 135), kRed);
    EXPECT_EQ(at(305, 120), eng::Color4B(0, 255, 0, 255));
}

TEST_F(RendererTest, OpacityAndColourCascadeFromParents) {
    auto* parent = eng::Node::create();
    scene->addChild(parent);
    auto* s =
        eng::Sprite::createWithTexture(enginetest::solidTexture(20, 20, {255, 255, 255, 255}));
    s->setPosition(50, 50);
    parent->addChild(s);
    // Set on the parent only. White times red leaves just the red channel, and opacity 128 over
    // the black background gives 255 × 128 / 255 = 128; the tolerance allows for rounding.
    parent->setOpacity(128);
    parent->setColor(eng::Color3B(255, 0, 0));
    draw();
    eng::Color4B p = at(50, 50);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 0);
}

TEST_F(RendererTest, ScissorClipsAndNestedScissorsIntersect) {
    auto* back = eng::LayerColor::create(kRed);
    scene->addChild(back);
    draw();
    // Starts from a cleared target: draw has just painted everything red, and the black checks
    // below depend on that being gone.
    renderer->beginFrame();
    renderer->pushScissor(eng::Rect(100, 100, 200, 100));
    // The overlap is x 250..300, y 150..200. (240, 160) lies only in the outer rectangle and (260,
    // 205) only in the inner one, so each would turn red if the other rectangle were ignored.
    renderer->pushScissor(eng::Rect(250, 150, 200, 200));
    back->visit(*renderer, eng::DrawState());
    renderer->popScissor();
    // Each pop undoes one push, so the outer rectangle must be in force again here.
    EXPECT_TRUE(renderer->hasScissor());
    renderer->popScissor();
    EXPECT_EQ(at(260, 160), kRed);
    EXPECT_EQ(at(240, 160), kBlack);  // outside the inner rectangle
    EXPECT_EQ(at(260, 205), kBlack);  // outside the outer rectangle
}

TEST_F(RendererTest, ColourLayerFillsTheScreenAndScreenshotsAreWritten) {
    scene->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 255, 255)));
    draw();
    // This and the next check read opposite corners of the 800 × 480 design area.
    EXPECT_EQ(at(0, 0), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(799, 479), eng::Color4B(0, 0, 255, 255));
    std::string path = ::testing::TempDir() + "/renderer_shot.png";
    EXPECT_TRUE(renderer->savePNG(path));
    EXPECT_NE(std::fopen(path.c_str(), "rb"), nullptr);
}

TEST_F(RendererTest, StretchesDesignSizeExactlyToTheTarget) {
    // Twice the design width at the same height, so x doubles and y does not: the square at
    // 100..120 must cover columns 200..240. Pixels are read directly because at asks the fixture's
    // own renderer. Row 470 is design y 9, inside the square.
    auto big = eng::Renderer::createOffscreen(1600, 480);
    auto* s = redSquare(20);
    s->setAnchorPoint(eng::Vec2(0, 0));
    s->setPosition(100, 0);
    eng::Director::instance().drawScene(*big);
    EXPECT_EQ(big->readPixel(201, 470), kRed);
    EXPECT_EQ(big->readPixel(239, 470), kRed);
    EXPECT_EQ(big->readPixel(241, 470), kBlack);
}

// A gradient picture, opaque, or with one barely see-through pixel so that it must be blended.
eng::Texture* gradient(bool holed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(x * 6), p[1] = uint8_t(y * 8), p[2] = 90, p[3] = 255;
        }
    }
    if (holed) static_cast<uint8_t*>(s->pixels)[3] = 254;
    return eng::Texture::createWithSurface(s, "gradient");
}

// Opaque pictures are copied without blending, which must look exactly like blending them:
// tinted, mirrored, or made see-through as a whole alike.
TEST_F(RendererTest, OpaquePicturesLookAsIfBlended) {
    scene->addChild(eng::LayerColor::create(eng::Color4B(30, 40, 50, 255)));
    auto frameOf = [this](bool holed, bool mirrored, uint8_t opacity) {
        auto* s = eng::Sprite::createWithTexture(gradient(holed));
        s->setPosition(100.3f, 200.6f);
        s->setColor(eng::Color3B(128, 200, 255));
        s->setOpacity(opacity);
        s->setFlipX(mirrored);
        scene->addChild(s);
        draw();
        s->removeFromParent();
        return renderer->readPixels();
    };
    for (bool mirrored : {false, true}) {
        for (uint8_t opacity : {uint8_t(255), uint8_t(130)}) {
            SCOPED_TRACE(std::string(mirrored ? "mirrored" : "upright") + " at opacity " +
                         std::to_string(opacity));
            std::vector<uint8_t> opaque = frameOf(false, mirrored, opacity);
            std::vector<uint8_t> blended = frameOf(true, mirrored, opacity);
            ASSERT_FALSE(opaque.empty());
            EXPECT_EQ(enginetest::pixelsApart(opaque, blended, 1), 0u);
            EXPECT_NE(opaque, frameOf(false, mirrored, 0));  // the picture shows
        }
    }
}

}  // namespace

// A window draws with SDL's software renderer only behind a GL driver that rasterises on the
// processor; a graphics card's driver built with the same compiler keeps the GL renderer.
TEST(RendererDriver, OnlyProcessorRasterisersAreTakenForSoftware) {
    const struct {
        const char* name;
        bool onProcessor;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Mali-G52", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::Renderer::drawsOnProcessor(c.name), c.onProcessor);
    }
}
