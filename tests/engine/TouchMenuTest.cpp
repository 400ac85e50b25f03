/*
 * Sends touches through the dispatcher and checks who reacts to them by comparing a log of
 * strings. Buttons and the recording layer append to the same log, which each test owns, so one
 * exact comparison shows both who answered and in what order. Most tests place touches directly in
 * design coordinates; one goes through the view, to check the conversion from device pixels. The
 * last tests have a callback take its own menu out of the scene while the touch is still being
 * handled.
 */
#include "EngineTestSupport.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::TouchDispatcher;
using Phase = eng::TouchDispatcher::Phase;

class RecordingLayer : public eng::Layer {
public:
    // The new layer is handed to autorelease, so the caller has to add it to the scene to keep it.
    // The log is held as a bare pointer, so it must outlive every touch the layer receives.
    static RecordingLayer* create(std::vector<std::string>* log, std::string name) {
        auto* l = new RecordingLayer(log, std::move(name));
        l->autorelease();
        return l;
    }
    void onTouchesBegan(const std::vector<eng::Touch*>& t) override { note("began", t); }
    void onTouchesEnded(const std::vector<eng::Touch*>& t) override { note("ended", t); }

private:
    RecordingLayer(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    // Writes one entry per touch, not per call, with x cut to a whole number: a touch beginning at
    // (600, 100) gives "layer.began@600". The y coordinate is not recorded.
    void note(const char* what, const std::vector<eng::Touch*>& t) {
        for (auto* touch : t)
            m_log->push_back(m_name + "." + what + "@" +
                             std::to_string(int(touch->getLocation().x)));
    }
    std::vector<std::string>* m_log;
    std::string m_name;
};

class TouchMenuTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    // A 100 × 40 button centred at (x, y).
    eng::MenuItemSprite* button(float x, float y, std::vector<std::string>* log, std::string name) {
        auto* normal =
            eng::Sprite::createWithTexture(enginetest::solidTexture(100, 40, {0, 0, 255, 255}));
        auto* pressed =
            eng::Sprite::createWithTexture(enginetest::solidTexture(100, 40, {0, 255, 0, 255}));
        // The callback copies the name and the log pointer, so the name lives on after this call,
        // but the log itself must still exist when the button fires.
        auto* item = eng::MenuItemSprite::create(normal, pressed, nullptr,
                                                 [log, name](eng::Ref*) { log->push_back(name); });
        item->setPosition(x, y);
        return item;
    }
    // Presses and releases at one point with the same touch id. Leaving out the release would keep
    // touch 0 held when the next tap begins.
    void tap(float x, float y) {
        TouchDispatcher::instance().handleDesignTouch(Phase::Began, 0, {x, y});
        TouchDispatcher::instance().handleDesignTouch(Phase::Ended, 0, {x, y});
    }
    eng::Scene* scene = nullptr;
};

TEST_F(TouchMenuTest, MenuClaimsTouchesOnItsItemsAndLayersSeeTheRest) {
    std::vector<std::string> log;
    auto* layer = RecordingLayer::create(&log, "layer");
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    auto* menu = eng::Menu::create({button(200, 100, &log, "ok")});
    // With the menu at the origin, item positions are design coordinates: the button covers x 150
    // to 250 and y 80 to 120, so the tap at x 600 misses it.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    tap(200, 100);
    tap(600, 100);
    tap(-10000, 0);  // far off screen: no item, but layers still see it
    // The whole log is compared, so a claimed touch that also reached the layer, in either phase,
    // would show up as an extra "@200" entry.
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "layer.began@600", "layer.ended@600",
                                             "layer.began@-10000", "layer.ended@-10000"}));
}

TEST_F(TouchMenuTest, ItemShowsPressedWhileHeldAndFiresOnlyWhenReleasedOnIt) {
    std::vector<std::string> log;
    auto* item = button(200, 100, &log, "ok");
    auto* menu = eng::Menu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    auto& touches = TouchDispatcher::instance();
    touches.handleDesignTouch(Phase::Began, 0, {200, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // The point (400, 300) lies outside the button, so the item drops its pressed state while the
    // finger is still down.
    touches.handleDesignTouch(Phase::Moved, 0, {400, 300});
    EXPECT_FALSE(item->isSelected());
    touches.handleDesignTouch(Phase::Ended, 0, {400, 300});
    EXPECT_TRUE(log.empty());
    // The dispatcher must forget the touch on release even though no item fired.
    EXPECT_EQ(touches.activeTouchCount(), 0);
}

TEST_F(TouchMenuTest, HiddenMenusAndItemsIgnoreTouches) {
    std::vector<std::string> log;
    auto* hiddenItem = button(200, 100, &log, "hidden-item");
    hiddenItem->setVisible(false);
    auto* menu = eng::Menu::create({hiddenItem});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    auto* hiddenMenu = eng::Menu::create({button(500, 100, &log, "in-hidden-menu")});
    hiddenMenu->setPosition(0, 0);
    auto* holder = eng::Node::create();
    // Here the menu and its item stay visible themselves and only their parent is hidden, so a
    // check of the menu's own flag would not be enough.
    holder->setVisible(false);
    holder->addChild(hiddenMenu);
    scene->addChild(holder);
    tap(200, 100);
    tap(500, 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchMenuTest, ViewPixelsMapBackToDesignThroughTheStretch) {
    eng::Director::instance().getOpenGLView().setFrameSize(1600, 960);
    std::vector<std::string> log;
    auto* menu = eng::Menu::create({button(200, 100, &log, "ok")});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    int id = 0;
    // The frame is twice the design size. Device x 400 becomes 200; device y 760 becomes 380 from
    // the top, and 480 - 380 gives 100 from the bottom, the button's centre.
    float x = 400, y = (480 - 100) * 2;  // device pixels, top-left origin
    auto& view = eng::Director::instance().getOpenGLView();
    view.handleTouchesBegin(1, &id, &x, &y);
    view.handleTouchesEnd(1, &id, &x, &y);
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));
}

TEST_F(TouchMenuTest, CallbackThatRemovesItsMenuIsSafe) {
    std::vector<std::string> log;
    eng::Menu* menu = nullptr;
    auto* item = button(200, 100, &log, "ok");
    // The menu is captured by reference because it is created only after its item; the callback
    // reads the pointer at the time of the tap.
    item->setCallback([&](eng::Ref*) { menu->removeFromParent(); });
    menu = eng::Menu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    tap(200, 100);
    enginetest::stepFrames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

}  // namespace

TEST_F(TouchMenuTest, AnItemMayRemoveItsOwnMenu) {
    // A second menu registered after the first one is still walked after the first is gone.
    std::vector<std::string> log;
    auto* menu = eng::Menu::create({button(200, 100, &log, "close")});
    eng::RefPtr<eng::Menu> kept(menu);  // looked at after it is gone from the scene
    menu->setPosition(0, 0);
    auto* item = dynamic_cast<eng::MenuItem*>(menu->getChildren().front());
    // This replaces the callback that button() installed. It holds a bare menu pointer, since an
    // owning one would make a cycle from menu to item to callback and back.
    item->setCallback([menu, &log](eng::Ref*) {
        log.push_back("close");
        menu->removeFromParent(true);
    });
    scene->addChild(menu);
    auto* other = eng::Menu::create({button(600, 100, &log, "other")});
    other->setPosition(0, 0);
    scene->addChild(other);
    tap(200, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    EXPECT_EQ(menu->getParent(), nullptr);
    tap(600, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "other"}));
}
