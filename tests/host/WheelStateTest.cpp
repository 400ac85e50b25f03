// The "wheel" section of state files: absent without a login wheel, and with one its flags, the
// ten slots' prize rows and the reel's three places.
#include <gtest/gtest.h>

#include <set>

#include "app/GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "host/StateProviders.h"
#include "host/WheelState.h"
#include "screens/LoginWheelOwner.h"
#include "screens/ccbLoginEDLayer.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

// The least owner a wheel can be read with: its callbacks do nothing, so the wheel's own state is
// all the test sees.
class Title : public eng::Layer, public LoginWheelOwner {
public:
    static Title* create() { return eng::makeAutoreleased<Title>(); }
    void initKey(int /*mode*/) override {}
    void clearAllKey() override {}
    void backCallBack(bool /*show*/) override {}
};

// The asset root, director, state providers and texture cache are shared by the whole test
// program. SetUp() therefore notes the old root before changing it, and TearDown() undoes each
// change so that later tests start without this wheel.
class WheelStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        host::registerWheelState();
    }
    void TearDown() override {
        host::StateProviders::instance().remove("wheel");
        eng::Director::instance().reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }
    // Builds a new object on each call, so a result is a snapshot that later changes to the wheel
    // do not touch.
    static Json::Value State() {
        Json::Value state(Json::objectValue);
        host::StateProviders::instance().fill(state);
        return state;
    }

    // Members are built before SetUp() and destroyed after TearDown(), so the record and settings
    // helpers cover the whole test.
    testsupport::RecordSnapshot m_record;
    testsupport::SettingsFolder m_settings;
    std::string m_previousRoot;
};

TEST_F(WheelStateTest, NoSectionWithoutAWheel) {
    // The provider is registered here, yet the key itself must be missing, not present with a null
    // value.
    EXPECT_FALSE(State().isMember("wheel"));
}

TEST_F(WheelStateTest, TheOpenWheelReportsItsFlagsSlotsAndPlaces) {
    eng::RefPtr<eng::Scene> scene(eng::Scene::create());
    eng::Director::instance().runWithScene(scene.get());
    Title* title = Title::create();
    scene->addChild(title);
    ccbLoginEDLayer* wheel = ccbLoginEDLayer::ReadFromFile(title);
    ASSERT_NE(wheel, nullptr);
    title->addChild(wheel, 11);
    GameApp::s_PrizeSave[0] = -1;
    GameApp::s_PrizeFree = 1;
    wheel->initPrize();
    wheel->Appear();
    wheel->OnStart(nullptr);

    const Json::Value w = State()["wheel"];
    ASSERT_TRUE(w.isObject());
    EXPECT_TRUE(w["visible"].asBool());
    EXPECT_TRUE(w["m_bSpinning"].asBool());
    // No frame is stepped between OnStart() and the snapshot, so the wheel is spinning but still
    // at tick 0 and undecided.
    EXPECT_EQ(w["m_iTick"].asInt(), 0);
    EXPECT_FALSE(w["m_bDecided"].asBool());
    EXPECT_TRUE(w["m_iChosen"].isInt());
    ASSERT_EQ(w["slots"].size(), 10u);
    for (Json::ArrayIndex i = 0; i < 10; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // Compared with the game's own table as it stands after initPrize(), so the test does not
        // depend on which prizes were dealt.
        EXPECT_EQ(w["slots"][i]["index"].asInt(), GameApp::s_PrizeSave[i]);
        EXPECT_EQ(w["slots"][i]["tier"].asInt(), loginwheel::kSlotTiers[i]);
    }
    ASSERT_EQ(w["places"].size(), 3u);
    std::set<int> slots;
    for (Json::ArrayIndex p = 0; p < 3; ++p) {
        slots.insert(w["places"][p]["slot"].asInt());
        // The three places stand at x 5, 165 and 325, all exact in a float.
        EXPECT_EQ(w["places"][p]["x"].asFloat(), 160.f * float(p) + 5.f);
    }
    // A set drops duplicates, so a size of 3 proves that the places show three different slots.
    EXPECT_EQ(slots.size(), 3u);
}

}  // namespace
