/*
 * Checks the drawing helpers of the common namespace and the clipping layer against real picture
 * files and rendered pixels. The fixture points the process-wide asset root at a fresh temporary
 * folder and starts the director on an empty scene, so the helpers load the numbered pictures a
 * test has just written. A picture's red value is ten times its number, which lets a test read a
 * frame's texture back and tell which file it was cut from. Timed behaviour is driven by stepping
 * the main loop by hand, and clipping is checked by drawing offscreen and reading single pixels.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CSizeLayer.h"
#include "app/CommonDraw.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

// An asset folder of its own with numbered pictures, each filled with its own shade of red.
class CommonDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/qb-draw-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // Read before the new root is set: TearDown hands this value back to the shared FileUtils,
        // which outlives the test.
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(m_folder);
        eng::Director::instance().reset();
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene);
    }
    void TearDown() override {
        eng::Director::instance().reset();
        // The texture cache is a singleton too, so it is emptied here to keep this test's pictures
        // from reaching a later test.
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        std::filesystem::remove_all(m_folder);
    }
    void writePicture(const std::string& path, int w, int h, uint8_t red) {
        // Saving a PNG does not create directories, so the parent folder, such as tu4 for
        // "tu4/suzi.png", has to exist first.
        std::filesystem::create_directories(
            std::filesystem::path(m_folder + "/" + path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
        IMG_SavePNG(s, (m_folder + "/" + path).c_str());
        SDL_FreeSurface(s);
    }
    // Each turn advances the director by one fixed interval instead of the wall clock, so timing
    // results do not depend on the machine's speed.
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // The red of the picture a frame cuts from: which numbered file it is.
    static int fileNumberOf(eng::SpriteFrame* frame) {
        // One pixel is enough because a picture has a single colour: red 30 gives file 3. The red
        // is stored in a uint8_t, so numbers up to 25 work; 26 would wrap from 260 to 4.
        return frame->getTexture()->pixelAt(0, 0).r / 10;
    }
    std::string m_folder, m_previousRoot;
    eng::Scene* m_scene = nullptr;
};

// Two digits are a minimum width and not a limit: 5 becomes "05", while 123 keeps its three
// digits.
TEST_F(CommonDrawTest, NumberTextPadsOnlyWhenAskedForTwoDigits) {
    struct Case {
        int number;
        bool twoDigits;
        const char* text;
    };
    for (Case c : {Case{5, true, "05"}, Case{123, true, "123"}, Case{5, false, "5"},
                   Case{0, true, "00"}, Case{42, false, "42"}}) {
        EXPECT_EQ(common::NumberText(c.number, c.twoDigits), c.text) << c.number;
    }
}

TEST_F(CommonDrawTest, ShowNumberMakesOneLabelAndMovesAndRewritesIt) {
    // With cells 11 wide, a picture 110 wide holds ten of them, one for each digit.
    writePicture("tu4/suzi.png", 110, 15, 10);
    auto* parent = eng::Node::create();
    m_scene->addChild(parent);
    common::ShowNumber(parent, 5, 11, 15, 10, 20, "tu4/suzi.png", 77, 3, 1.f, true);
    // Same tag 77 as the call before, so the label already there must be found and changed. A
    // second label would raise the child count to 2.
    common::ShowNumber(parent, 123, 11, 15, 40, 50, "tu4/suzi.png", 77, 3, 2.f, true);
    ASSERT_EQ(parent->getChildrenCount(), 1);
    auto* label = dynamic_cast<eng::LabelAtlas*>(parent->getChildByTag(77));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "123");
    EXPECT_EQ(label->getPosition(), eng::Vec2(40, 50));
    EXPECT_EQ(label->getScale(), 2.f);
    EXPECT_EQ(label->getZOrder(), 3);
    common::ShowNumberUpdate(parent, 7, 77, 0.f, true);
    EXPECT_EQ(label->getString(), "07");
    EXPECT_EQ(label->getScale(), 2.f);  // scale 0 leaves it
    common::ShowNumberUpdate(parent, 7, 77, 0.5f, false);
    EXPECT_EQ(label->getString(), "7");
    EXPECT_EQ(label->getScale(), 0.5f);
}

TEST_F(CommonDrawTest, FramesAreTheNumberedFilesInOrderOrReversed) {
    for (int i = 1; i <= 6; ++i)
        writePicture("guide/san" + std::to_string(i) + ".png", 8, 8, uint8_t(10 * i));
    eng::Animation* forward =
        common::CreateAnimationFrame("guide/san", 6, eng::Rect(0, 0, 8, 8), 0.1f, false);
    ASSERT_EQ(forward->frames().size(), 6u);
    EXPECT_EQ(fileNumberOf(forward->frames().front()), 1);
    EXPECT_EQ(fileNumberOf(forward->frames().back()), 6);
    EXPECT_FLOAT_EQ(forward->duration(), 0.6f);
    eng::Animation* backward =
        common::CreateAnimationFrame("guide/san", 6, eng::Rect(0, 0, 8, 8), 0.1f, true);
    EXPECT_EQ(fileNumberOf(backward->frames().front()), 6);
    EXPECT_EQ(fileNumberOf(backward->frames().back()), 1);
}

TEST_F(CommonDrawTest, CachedTextureFramesUseTheWholeFirstPicture) {
    for (int i = 1; i <= 3; ++i)
        writePicture("heal/h" + std::to_string(i) + ".png", 12, 9, uint8_t(10 * i));
    eng::Texture* textures[3] = {};
    common::AddTextureCacheArray(textures, "heal/h", 3);
    // Draining the pool carries out pending releases, so the counts read below show lasting owners
    // alone.
    eng::AutoreleasePool::instance().drain();
    for (eng::Texture* t : textures) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getReferenceCount(), 2);  // the cache's and the array owner's
    }
    eng::Animation* animation = common::CreateAnimationFrame(textures, 3, 0.05f, false);
    ASSERT_EQ(animation->frames().size(), 3u);
    // This overload is given no rectangle, so the frame takes its size from the picture, 12 by 9.
    EXPECT_EQ(animation->frames()[2]->getRect(), eng::Rect(0, 0, 12, 9));
    EXPECT_EQ(fileNumberOf(animation->frames()[2]), 3);
    // The array owns one reference to each texture, so whoever called AddTextureCacheArray must
    // release them or they leak.
    for (eng::Texture* t : textures) t->release();
}

TEST_F(CommonDrawTest, RepeatedAnimationCallsBackAfterEveryRound) {
    for (int i = 1; i <= 2; ++i)
        writePicture("fx/b" + std::to_string(i) + ".png", 4, 4, uint8_t(10 * i));
    int rounds = 0;
    eng::Sprite* sprite =
        common::CreateAnimation("fx/b1.png", eng::Vec2(5, 6), eng::Vec2(0, 0), "fx/b", 2,
                                eng::Rect(0, 0, 4, 4), true, false, 0.1f, [&] { ++rounds; });
    m_scene->addChild(sprite);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(5, 6));
    step(14 * 3);  // three rounds of 0.2 s
    EXPECT_EQ(rounds, 3);
    // An action still running after three rounds shows that the animation repeats instead of
    // stopping.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
}

TEST_F(CommonDrawTest, MissingFirstPictureStillGivesASprite) {
    eng::setLogEnabled(false);
    eng::Sprite* sprite =
        common::CreateAnimation("none/x1.png", eng::Vec2(), eng::Vec2(), "none/x", 3,
                                eng::Rect(0, 0, 4, 4), false, false, 0.1f, nullptr);
    // Logging comes back on before the assertion, because a failing ASSERT leaves the test at once
    // and would keep it off for later tests.
    eng::setLogEnabled(true);
    ASSERT_NE(sprite, nullptr);
}

TEST_F(CommonDrawTest, NestedClippingLayersDrawOnlyInsideBoth) {
    auto renderer = eng::Renderer::createOffscreen();
    auto* outer = common::CSizeLayer::createWithSize(eng::Size(300, 200));
    outer->setPosition(100, 100);  // 100..400 × 100..300
    auto* inner = common::CSizeLayer::createWithSize(eng::Size(300, 300));
    // The clip rectangle starts at the layer's own position, without the outer layer's (100, 100)
    // added. The overlap of the two is therefore 250..400 × 200..300, which holds the point (300,
    // 250).
    inner->setPosition(250, 200);  // 250..550 × 200..500
    auto* red = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255));
    red->setPosition(-400, -400);
    // Large enough to lie under all the points read below, so a black pixel there means clipping
    // and not the edge of the red.
    red->setContentSize(eng::Size(2000, 2000));
    inner->addChild(red);
    outer->addChild(inner);
    m_scene->addChild(outer);
    eng::Director::instance().drawScene(*renderer);
    // readPixel counts rows from the top, the scene from the bottom; on a picture 480 high, y =
    // 250 is row 229.
    auto at = [&](int x, int y) { return renderer->readPixel(x, 479 - y); };
    const eng::Color4B kRed(255, 0, 0, 255), kBlack(0, 0, 0, 255);
    EXPECT_EQ(at(300, 250), kRed);    // inside both
    EXPECT_EQ(at(200, 250), kBlack);  // only inside the outer
    EXPECT_EQ(at(450, 250), kBlack);  // only inside the inner
    EXPECT_EQ(at(300, 350), kBlack);  // only inside the inner
    // The clip must be lifted once the layers are drawn, or whatever is drawn next would be cut as
    // well.
    EXPECT_FALSE(renderer->hasScissor());
    // Rectangles that do not meet draw nothing.
    inner->setPosition(500, 350);
    eng::Director::instance().drawScene(*renderer);
    // Inner now covers 500..800 × 350..650 and outer still 100..400 × 100..300. The first point
    // lies in inner alone, the second in outer alone.
    EXPECT_EQ(at(550, 400), kBlack);
    EXPECT_EQ(at(300, 250), kBlack);
}

TEST_F(CommonDrawTest, ClippingSizeFollowsTheScalesOfTheLayerAndItsAncestors) {
    auto* holder = eng::Node::create();
    holder->setScale(2.f, 0.5f);
    auto* layer = common::CSizeLayer::createWithSize(eng::Size(100, 100));
    layer->setPosition(10, 20);
    layer->setScale(1.5f);
    holder->addChild(layer);
    // Width is 100 × 1.5 × 2 = 300 and height 100 × 1.5 × 0.5 = 75. The position stays (10, 20),
    // as the holder's scale applies to the size alone.
    EXPECT_EQ(layer->viewRect(), eng::Rect(10, 20, 300, 75));
}

}  // namespace
