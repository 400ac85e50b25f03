// Pictures that stay rectangles on screen, turned, mirrored and scaled, are drawn with the
// back end's turned copy; the textured quad they took before is the reference. Each scene is
// drawn both ways and the two frames must agree but for the edges: at most 0.5 % of the
// frame's pixels may differ by more than 24 levels of 255 in any channel. Real skews still
// take the quad.
#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ClippingLayer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kPictureWidth = 160, kPictureHeight = 100;
constexpr int kLevels = 24;
constexpr double kMostApart = 0.005;  // of the frame's pixels
constexpr eng::Color4B kBackground(40, 60, 80, 255);

// RGBA of the test picture at (x, y), top-left origin: a gentle colour ramp (neighbouring
// pixels differ by a level or two, so a sampling shift inside the picture does not count), a
// white block in the top-left corner that shows any wrong turn or mirror, a half-transparent
// band on the right and a clear notch in the bottom-right corner.
eng::Color4B picturePixel(int x, int y) {
    if (x < 40 && y < 25) return eng::Color4B(255, 255, 255, 255);
    if (x >= kPictureWidth - 20 && y >= kPictureHeight - 20) return eng::Color4B(0, 0, 0, 0);
    uint8_t alpha = x >= kPictureWidth - 30 ? 128 : 255;
    return eng::Color4B(uint8_t(60 + x), uint8_t(40 + y * 2), 200, alpha);
}

// Where the picture sits in a sheet, among pixels of a colour it never shows.
constexpr int kSheetX = 13, kSheetY = 7, kSheetMargin = 30;
constexpr eng::Color4B kSheetFill(255, 0, 255, 255);

// The picture as stored: upright, or turned 90° clockwise as a sheet packer stores frames;
// alone, or inside a larger sheet at (kSheetX, kSheetY).
eng::Texture* pictureTexture(bool storedTurned, bool inSheet) {
    const int w = storedTurned ? kPictureHeight : kPictureWidth;
    const int h = storedTurned ? kPictureWidth : kPictureHeight;
    const int x0 = inSheet ? kSheetX : 0, y0 = inSheet ? kSheetY : 0;
    const int sheetW = inSheet ? w + kSheetMargin : w, sheetH = inSheet ? h + kSheetMargin : h;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < sheetH; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < sheetW; ++x) {
            const int px = x - x0, py = y - y0;
            eng::Color4B c = kSheetFill;
            if (px >= 0 && py >= 0 && px < w && py < h) {
                c = storedTurned ? picturePixel(py, kPictureHeight - 1 - px) : picturePixel(px, py);
            }
            uint8_t* p = row + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return eng::Texture::createWithSurface(s, "turn test picture");
}

struct Scene {
    const char* name;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    bool flipX = false, flipY = false;
    float parentRotation = 0;
    float parentScaleX = 1, parentScaleY = 1;
    eng::Color3B color = eng::Color3B::white();
    uint8_t opacity = 255;
    bool additive = false;
    bool clipped = false;       // inside a clipping layer smaller than the turned picture
    bool storedTurned = false;  // a sheet frame stored turned a quarter
    bool inSheet = false;       // a rectangle of a larger texture
    eng::Vec2 at = eng::Vec2(400, 240);
    int targetWidth = 800, targetHeight = 480;
    bool skewed = false;  // not a rectangle on the target: the quad either way
};

void PrintTo(const Scene& s, std::ostream* out) {
    *out << s.name;
}

Scene turned(const char* name, float rotation) {
    Scene s;
    s.name = name;
    s.rotation = rotation;
    return s;
}

std::vector<Scene> scenes() {
    std::vector<Scene> all = {turned("Upright", 0),           turned("Turned30", 30),
                              turned("QuarterTurn", 90),      turned("HalfTurn", 180),
                              turned("ThreeQuarters", 270),   turned("Odd17Point3", 17.3f),
                              turned("OddMinus123", -123.7f), turned("AlmostWhole", 359.995f)};
    auto add = [&all](const char* name, float rotation, auto&& change) {
        Scene s = turned(name, rotation);
        change(s);
        all.push_back(s);
    };
    add("MirroredTurned30", 30, [](Scene& s) { s.flipX = true; });
    add("UpsideDownTurned30", 30, [](Scene& s) { s.flipY = true; });
    add("BothMirrorsTurned75", 75, [](Scene& s) { s.flipX = s.flipY = true; });
    add("NegativeScaleTurned140", 140, [](Scene& s) { s.scaleX = -1.3f; });
    add("UniformScaleTurned50", 50, [](Scene& s) { s.scaleX = s.scaleY = 1.7f; });
    add("PerAxisScaleTurned60", 60, [](Scene& s) { s.scaleX = 2.f, s.scaleY = 0.6f; });
    add("UnderATurnedScaledParent", 20, [](Scene& s) {
        s.parentRotation = 35;
        s.parentScaleX = s.parentScaleY = 0.8f;
        s.scaleX = 1.4f;
    });
    add("ParentPerAxisScaleUnderATurn", 40, [](Scene& s) {
        s.parentScaleX = 1.5f, s.parentScaleY = 0.7f;
        s.skewed = true;
    });
    add("ColourAndOpacity", 25, [](Scene& s) {
        s.color = eng::Color3B(255, 128, 64);
        s.opacity = 150;
    });
    add("Additive", 65, [](Scene& s) {
        s.additive = true;
        s.opacity = 200;
    });
    add("PartlyClipped", 35, [](Scene& s) { s.clipped = true; });
    add("PartlyOffTheTarget", 55, [](Scene& s) { s.at = eng::Vec2(30, 20); });
    add("SheetFrameUpright", 0, [](Scene& s) { s.storedTurned = true; });
    add("SheetFrameTurned30", 30, [](Scene& s) { s.storedTurned = true; });
    add("SheetFrameMirroredTurned200", 200, [](Scene& s) {
        s.storedTurned = true;
        s.flipX = true;
    });
    add("RectangleOfASheetTurned30", 30, [](Scene& s) { s.inSheet = true; });
    add("RectangleOfASheetMirrored", 0, [](Scene& s) {
        s.inSheet = true;
        s.flipX = true;
    });
    add("RectangleOfASheetUpsideDownTurned100", 100, [](Scene& s) {
        s.inSheet = true;
        s.flipY = true;
    });
    add("RectangleOfASheetScaledTurned20", 20, [](Scene& s) {
        s.inSheet = true;
        s.scaleX = s.scaleY = 1.25f;
    });
    add("SheetFrameInASheetTurned45", 45, [](Scene& s) {
        s.inSheet = s.storedTurned = true;
        s.flipY = true;
    });
    add("LargerTarget", 33, [](Scene& s) { s.targetWidth = 1280, s.targetHeight = 768; });
    add("StretchedTargetSkewsTurns", 33, [](Scene& s) {
        s.targetWidth = 1100;
        s.skewed = true;
    });
    return all;
}

// In the reference every picture but an upright, unmirrored one takes the quad; turns within
// 0.01° of none count as none.
bool referenceIsQuad(const Scene& s) {
    const float turn = std::fmod(std::fabs(s.rotation + s.parentRotation), 360.f);
    const bool unturned = turn < 0.01f || turn > 359.99f;
    const bool mirrored = s.flipX != s.flipY || s.scaleX < 0;
    return s.storedTurned || s.skewed || !unturned || mirrored || (s.flipX && s.flipY);
}

class TurnedCopyTest : public enginetest::EngineTest, public ::testing::WithParamInterface<Scene> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Scene& s = GetParam();
        renderer = eng::Renderer::createOffscreen(s.targetWidth, s.targetHeight);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        renderer.reset();
        EngineTest::TearDown();
    }
    // The scene on a new picture, so that nothing one way of drawing set on the picture's
    // device copy carries over to the other.
    void build(const Scene& s) {
        eng::Director::instance().reset();
        eng::Scene* root = eng::Scene::create();
        eng::Director::instance().runWithScene(root);
        root->addChild(eng::LayerColor::create(kBackground));
        eng::Node* holder = root;
        eng::Vec2 at = s.at;
        if (s.clipped) {
            const eng::Vec2 corner(300, 195);
            auto* clip = eng::ClippingLayer::create(eng::Size(200, 90));
            clip->setPosition(corner);
            root->addChild(clip);
            holder = clip;
            at = at - corner;
        }
        auto* parent = eng::Node::create();
        parent->setPosition(at);
        parent->setRotation(s.parentRotation);
        parent->setScale(s.parentScaleX, s.parentScaleY);
        holder->addChild(parent);
        eng::Texture* texture = pictureTexture(s.storedTurned, s.inSheet);
        const eng::Rect frame(s.inSheet ? kSheetX : 0, s.inSheet ? kSheetY : 0, kPictureWidth,
                              kPictureHeight);
        eng::Sprite* sprite = s.storedTurned
                                  ? eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::create(
                                        texture, frame, true, eng::Vec2(), frame.size))
                                  : eng::Sprite::createWithTexture(texture, frame);
        sprite->setRotation(s.rotation);
        sprite->setScale(s.scaleX, s.scaleY);
        sprite->setFlipX(s.flipX);
        sprite->setFlipY(s.flipY);
        sprite->setColor(s.color);
        sprite->setOpacity(s.opacity);
        if (s.additive) sprite->setBlendMode(eng::BlendMode::Additive);
        parent->addChild(sprite);
    }
    std::vector<uint8_t> frame(bool quads) {
        build(GetParam());
        renderer->setTurnedAsQuads(quads);
        eng::Director::instance().drawScene(*renderer);
        return renderer->readPixels();
    }

    std::unique_ptr<eng::Renderer> renderer;
};

TEST_P(TurnedCopyTest, CopyAgreesWithTheQuadButForTheEdges) {
    const Scene& s = GetParam();
    std::vector<uint8_t> reference = frame(true);
    EXPECT_EQ(renderer->geometriesDrawn(), referenceIsQuad(s) ? 1 : 0);
    std::vector<uint8_t> copied = frame(false);
    EXPECT_EQ(renderer->geometriesDrawn(), s.skewed ? 1 : 0);
    EXPECT_EQ(renderer->copiesDrawn(), s.skewed ? 0 : 1);
    ASSERT_EQ(copied.size(), reference.size());
    ASSERT_FALSE(copied.empty());
    const size_t apart = enginetest::pixelsApart(reference, copied, kLevels);
    const size_t pixels = copied.size() / 4;
    RecordProperty("pixels_apart", int(apart));
    EXPECT_LE(double(apart), kMostApart * double(pixels))
        << apart << " of " << pixels << " pixels differ by more than " << kLevels;
    // The picture shows at all.
    EXPECT_GT(enginetest::pixelsNotOf(copied, kBackground), pixels / 200);
}

INSTANTIATE_TEST_SUITE_P(Renderer, TurnedCopyTest, ::testing::ValuesIn(scenes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
