// What state files say: the main layer's class, the providers' values, sorted keys.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "host/SceneNames.h"
#include "host/StateFile.h"
#include "host/StateProviders.h"

namespace {

// Checks what a state holds and how it is written. Two small layer classes are registered with
// SceneNames, which names a scene by its children; buildState then puts that name beside the frame
// number and the values of the registered providers, and stateText turns the result into text. The
// registries and the director are singletons, so the tests undo what they add.
class MenuLayer : public eng::Layer {
public:
    static MenuLayer* create() {
        auto* layer = new MenuLayer();
        layer->autorelease();
        return layer;
    }
};

// Derives from MenuLayer on purpose: a ShopLayer is also a MenuLayer, and the tests expect the
// more exact name for it.
class ShopLayer : public MenuLayer {
public:
    static ShopLayer* create() {
        auto* layer = new ShopLayer();
        layer->autorelease();
        return layer;
    }
};

class SceneNamesTest : public ::testing::Test {
protected:
    // The derived class is registered ahead of its base. A dynamic_cast to MenuLayer succeeds for
    // a ShopLayer too, so the order matters to any lookup that takes the first match.
    void SetUp() override {
        host::SceneNames::instance().clear();
        host::SceneNames::instance().addClass<ShopLayer>("ShopLayer");
        host::SceneNames::instance().addClass<MenuLayer>("MenuLayer");
    }
    void TearDown() override {
        host::SceneNames::instance().clear();
        eng::Director::instance().reset();
    }
    std::string nameOf(eng::Scene* scene) { return host::SceneNames::instance().nameOf(scene); }
};

// The order of the children decides: the shop layer was added before the menu layer, so it names
// the scene.
TEST_F(SceneNamesTest, TheFirstRegisteredChildNamesTheScene) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Layer::create());  // not registered: passed over
    scene->addChild(ShopLayer::create());
    scene->addChild(MenuLayer::create());
    EXPECT_EQ(nameOf(scene), "ShopLayer");

    eng::Scene* menu = eng::Scene::create();
    menu->addChild(MenuLayer::create());
    EXPECT_EQ(nameOf(menu), "MenuLayer");

    // A scene without a registered child, and no scene at all, both give an empty name and not an
    // error.
    eng::Scene* plain = eng::Scene::create();
    plain->addChild(eng::Layer::create());
    EXPECT_EQ(nameOf(plain), "");
    EXPECT_EQ(nameOf(nullptr), "");
}

TEST_F(SceneNamesTest, ATransitionIsNamedByItsIncomingScene) {
    eng::Scene* first = eng::Scene::create();
    first->addChild(MenuLayer::create());
    eng::Scene* next = eng::Scene::create();
    next->addChild(ShopLayer::create());
    eng::Director& director = eng::Director::instance();
    director.runWithScene(first);
    director.replaceScene(
        eng::TransitionScene::create(eng::TransitionScene::Kind::FadeBlack, 1.f, next));
    // The replacement takes effect in the main loop, so one step is needed before the transition
    // is the running scene. Its length of one second keeps it from being finished by then.
    director.mainLoop(eng::kFrameInterval);
    // Guards the next check: once the transition is over, the shop scene itself would give the
    // same name and the test would prove nothing.
    ASSERT_NE(dynamic_cast<eng::TransitionScene*>(director.getRunningScene()), nullptr);
    EXPECT_EQ(host::buildState(1)["scene"].asString(), "ShopLayer");
}

// The providers capture local variables by reference and run anew on every buildState, so the
// second state shows money as 5 where the first showed 120.
TEST(StateProviders, ValuesGoUnderTheirKeysAndNullValuesAreLeftOut) {
    host::StateProviders& providers = host::StateProviders::instance();
    int money = 120;
    bool inLevel = false;
    ASSERT_TRUE(providers.add("record", [&](Json::Value& v) { v["s_Money"] = money; }));
    // When it sets nothing, the value stays null and the whole key is missing from the state,
    // instead of appearing as null.
    ASSERT_TRUE(providers.add("controller", [&](Json::Value& v) {
        if (inLevel) v["m_iLevel"] = 3;
    }));
    // The keys "frame" and "scene" are filled by buildState itself, so a provider may not take
    // them. An empty function is refused as well.
    EXPECT_FALSE(providers.add("frame", [](Json::Value& v) { v = 1; }));
    EXPECT_FALSE(providers.add("scene", [](Json::Value& v) { v = "x"; }));
    EXPECT_FALSE(providers.add("empty", nullptr));

    Json::Value state = host::buildState(7);
    EXPECT_EQ(state["frame"].asUInt(), 7u);
    EXPECT_EQ(state["record"]["s_Money"].asInt(), 120);
    EXPECT_FALSE(state.isMember("controller"));

    inLevel = true;
    money = 5;
    state = host::buildState(8);
    EXPECT_EQ(state["controller"]["m_iLevel"].asInt(), 3);
    EXPECT_EQ(state["record"]["s_Money"].asInt(), 5);

    // These lambdas refer to locals of this test, so they must not stay registered after it
    // returns.
    providers.remove("record");
    providers.remove("controller");
    EXPECT_FALSE(host::buildState(9).isMember("record"));
}

// Both values hold the same content, set in opposite orders at the top level and inside "alpha".
// Equal text for equal content is what lets two state files be compared directly.
TEST(StateFile, KeysAreSortedWhateverOrderTheyWereSetIn) {
    Json::Value a, b;
    a["zeta"] = 1;
    a["alpha"]["y"] = 2.5;
    a["alpha"]["x"] = true;
    b["alpha"]["x"] = true;
    b["alpha"]["y"] = 2.5;
    b["zeta"] = 1;
    std::string text = host::stateText(a);
    EXPECT_EQ(text, host::stateText(b));
    EXPECT_LT(text.find("\"alpha\""), text.find("\"zeta\""));
    EXPECT_LT(text.find("\"x\""), text.find("\"y\""));
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
