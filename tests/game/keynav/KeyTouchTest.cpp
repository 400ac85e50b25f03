// Synthesised touches: where key touches land, how key touches decode, and a menu item tapped
// by a synthesised touch as a finger would.
#include <SDL.h>
#include <gtest/gtest.h>

#include "KeyTestSupport.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "keynav/UseKeyBase.h"

namespace {

using Phase = eng::TouchDispatcher::Phase;
using keytest::TouchRecorder;

eng::Sprite* solidSprite(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    return eng::Sprite::createWithTexture(eng::Texture::createWithSurface(surface));
}

class KeyTouch : public keytest::KeyManagerFixture {
protected:
    void setFrame(float w, float h) {
        eng::Director::instance().getOpenGLView().setFrameSize(w, h);
    }
};

TEST_F(KeyTouch, TouchLandsExactlyOnTheDesignPoint) {
    const eng::Vec2 points[] = {{400, 240}, {1, 479}, {799, 1}, {62, 45}, {0, 0.5f}, {-3, 0}};
    for (eng::Size frame : {eng::Size(800, 480), eng::Size(1600, 960), eng::Size(400, 240)}) {
        setFrame(frame.width, frame.height);
        for (const eng::Vec2& p : points) {
            TouchRecorder recorder;
            BKeyManage::onTouthBegin(&manager, p);
            BKeyManage::onTouthEnded(&manager, p);
            ASSERT_EQ(recorder.records.size(), 2u);
            EXPECT_EQ(recorder.records[0].phase, Phase::Began);
            EXPECT_EQ(recorder.records[1].phase, Phase::Ended);
            for (const auto& r : recorder.records) {
                EXPECT_EQ(r.id, 0);
                EXPECT_EQ(r.location, p) << "frame " << frame.width << " at " << p.x << "," << p.y
                                         << " got " << r.location.x << "," << r.location.y;
            }
        }
    }
}

TEST_F(KeyTouch, TouchLandsOnTheDesignPointInAnOddWindowSize) {
    setFrame(1366, 768);
    TouchRecorder recorder;
    BKeyManage::onTouthBegin(&manager, eng::Vec2(123.f, 321.f));
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_NEAR(recorder.records[0].location.x, 123.f, 1e-3f);
    EXPECT_NEAR(recorder.records[0].location.y, 321.f, 1e-3f);
    BKeyManage::onTouthEnded(&manager, eng::Vec2(123.f, 321.f));
}

TEST_F(KeyTouch, TargetAtTheOriginBecomesAFarOffScreenTouch) {
    TouchRecorder recorder;
    BKeyManage::onTouthBegin(&manager, eng::Vec2(0, 0));
    BKeyManage::onTouthEnded(&manager, eng::Vec2(0, 0));
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].location, eng::Vec2(-10000, 0));
    EXPECT_EQ(recorder.records[1].location, eng::Vec2(-10000, 0));
}

TEST_F(KeyTouch, AllTouthIsSeenByLayersButHitsNoItem) {
    auto* scene = eng::Scene::create();
    auto* menu = eng::Menu::create();
    int taps = 0;
    // An item stretched over the whole screen and beyond its left edge still misses it.
    auto* item = eng::MenuItemSprite::create(solidSprite(2000, 480), nullptr, nullptr,
                                             [&](eng::Ref*) { ++taps; });
    item->setPosition(0, 0);
    menu->addChild(item);
    scene->addChild(menu);
    eng::Director::instance().runWithScene(scene);
    TouchRecorder recorder;
    manager.AllTouth(true);
    manager.AllTouth(false);
    eng::Director::instance().reset();
    EXPECT_EQ(taps, 0);
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].phase, Phase::Began);
    EXPECT_EQ(recorder.records[1].phase, Phase::Ended);
    EXPECT_EQ(recorder.records[1].location, eng::Vec2(-10000, 0));
}

TEST_F(KeyTouch, SynthesisedTouchTapsAMenuItemOnItsPoint) {
    for (eng::Size frame : {eng::Size(800, 480), eng::Size(1280, 720)}) {
        setFrame(frame.width, frame.height);
        auto* scene = eng::Scene::create();
        auto* menu = eng::Menu::create();
        menu->setPosition(0, 0);
        int taps = 0;
        auto* item = eng::MenuItemSprite::create(solidSprite(40, 20), solidSprite(40, 20), nullptr,
                                                 [&](eng::Ref*) { ++taps; });
        item->setPosition(300, 100);  // centred there: covers x 280–320, y 90–110
        menu->addChild(item);
        scene->addChild(menu);
        eng::Director::instance().runWithScene(scene);

        // Just off the item's corner: no tap.
        BKeyManage::onTouthBegin(&manager, eng::Vec2(279, 89));
        BKeyManage::onTouthEnded(&manager, eng::Vec2(279, 89));
        EXPECT_EQ(taps, 0);
        // On its centre: pressed while held, tapped on the release.
        BKeyManage::onTouthBegin(&manager, eng::Vec2(300, 100));
        EXPECT_TRUE(item->isSelected());
        EXPECT_TRUE(item->getSelectedImage()->isVisible());
        BKeyManage::onTouthEnded(&manager, eng::Vec2(300, 100));
        EXPECT_EQ(taps, 1) << "frame " << frame.width;
        EXPECT_FALSE(item->isSelected());
        eng::Director::instance().reset();
    }
}

TEST_F(KeyTouch, KeyTouchOfEveryCodeDecodesBackToIt) {
    for (int code = BKEY_UP; code <= BKEY_9; ++code) {
        TouchRecorder recorder;
        manager.PointTouth(static_cast<BkeyCode>(code), true);
        manager.PointTouth(static_cast<BkeyCode>(code), false);
        ASSERT_EQ(recorder.records.size(), 2u);
        for (const auto& r : recorder.records) {
            EXPECT_EQ(r.key, code);
            EXPECT_EQ(r.location, eng::Vec2(-(code + 1.f), 480.f));
        }
    }
}

TEST(KeyTouchDecoding, PointToKey) {
    struct Case {
        eng::Vec2 point;
        BkeyCode key;
    };
    const Case cases[] = {
        {{-1, 0}, BKEY_UP},       {{-5, 0}, BKEY_OK},       {{-20, 0}, BKEY_9},
        {{-20.5f, 0}, BKEY_NONE}, {{-3, 1}, BKEY_NONE},     {{0, 0}, BKEY_NONE},
        {{-6, 0}, BKEY_BACK},     {{-11, 0}, BKEY_0},       {{-1.5f, 0}, BKEY_UP},
        {{-2, 0}, BKEY_DOWN},     {{-3, -0.5f}, BKEY_NONE}, {{5, 0}, BKEY_NONE},
        {{-10000, 0}, BKEY_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BKeyManage::PointToKey(c.point), c.key) << c.point.x << "," << c.point.y;
    }
}

TEST(KeyTouchDecoding, OnlyASingleTouchCarriesAKey) {
    eng::Touch* key = eng::Touch::create(0, eng::Vec2(-5, 480));  // view (-5, 0): OK
    eng::Touch* other = eng::Touch::create(1, eng::Vec2(-5, 480));
    EXPECT_EQ(BKeyManage::TouthToKey(key), BKEY_OK);
    EXPECT_EQ(BKeyManage::TouchesToKey({key}), BKEY_OK);
    EXPECT_EQ(BKeyManage::TouchesToKey({key, other}), BKEY_NONE);
    EXPECT_EQ(BKeyManage::TouchesToKey({}), BKEY_NONE);
    EXPECT_EQ(BKeyManage::TouthToKey(nullptr), BKEY_NONE);
    eng::AutoreleasePool::instance().drain();
}

class BoundLayer : public UseKeyBase {};

TEST_F(KeyTouch, BindingTouchLandsOnTheBoundPosition) {
    BoundLayer layer;
    layer.addKeyControl(BKEY_BACK, eng::Vec2(62, 45));
    TouchRecorder recorder;
    EXPECT_TRUE(manager.baseTouth(&layer, BKEY_BACK, true));
    EXPECT_TRUE(manager.baseTouth(&layer, BKEY_BACK, false));
    EXPECT_FALSE(manager.baseTouth(&layer, BKEY_OK, true));
    EXPECT_FALSE(manager.baseTouth(nullptr, BKEY_BACK, true));
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].phase, Phase::Began);
    EXPECT_EQ(recorder.records[0].location, eng::Vec2(62, 45));
    EXPECT_EQ(recorder.records[1].phase, Phase::Ended);
    EXPECT_EQ(recorder.records[1].location, eng::Vec2(62, 45));
}

TEST_F(KeyTouch, BindingToANodeFollowsTheNode) {
    auto* parent = eng::Node::create();
    auto* button = eng::Node::create();
    parent->setPosition(100, 50);
    parent->addChild(button);
    button->setPosition(10, 20);
    BoundLayer layer;
    layer.addKeyControl(BKEY_OK, button);
    button->setPosition(30, 40);  // moved and resized after binding
    button->setContentSize(eng::Size(40, 20));
    button->setScale(2.f, 0.5f);
    TouchRecorder recorder;
    EXPECT_TRUE(manager.baseTouth(&layer, BKEY_OK, true));
    EXPECT_TRUE(manager.baseTouth(&layer, BKEY_OK, false));
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[0].location, eng::Vec2(130, 90));
    EXPECT_EQ(layer.getKeyControl(BKEY_OK)->getKeySize(), eng::Size(80, 10));

    // Replacing and removing bindings.
    layer.addKeyControl(BKEY_OK, eng::Vec2(5, 6));
    EXPECT_EQ(layer.getKeyControl(BKEY_OK)->getKeyPoint(), eng::Vec2(5, 6));
    EXPECT_EQ(layer.getKeyControl(BKEY_OK)->getKeySize(), eng::Size());
    layer.addKeyControl(BKEY_OK, new BKeyPoint(eng::Vec2(7, 8), eng::Size(30, 12)));
    EXPECT_EQ(layer.getKeyControl(BKEY_OK)->getKeySize(), eng::Size(30, 12));
    layer.removeKeyControl(BKEY_OK);
    EXPECT_EQ(layer.getKeyControl(BKEY_OK), nullptr);
    EXPECT_FALSE(manager.baseTouth(&layer, BKEY_OK, true));
}

}  // namespace
