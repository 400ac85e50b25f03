// The state files' "keys": the key stack's layers, bottom to top, with their grids, focus and
// highlights.
#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "host/KeyState.h"
#include "keynav/BKeyManage.h"
#include "keynav/ChosenBox.h"
#include "keynav/UseKeyBase.h"

class KeyStateLayer : public eng::Layer, public UseKeyBase {
public:
    static KeyStateLayer* create() {
        auto* layer = new KeyStateLayer();
        layer->autorelease();
        layer->setThis(layer);
        return layer;
    }
};

namespace {

class KeyStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousManager = BKeyManage::getKeyManager();
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        manager.init(nullptr);
    }
    void TearDown() override {
        m_bottom = eng::RefPtr<KeyStateLayer>();
        m_top = eng::RefPtr<KeyStateLayer>();
        eng::AutoreleasePool::instance().drain();
        eng::Director::instance().reset();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
        if (m_previousManager) m_previousManager->init();
    }

    BKeyManage manager;
    eng::RefPtr<KeyStateLayer> m_bottom;
    eng::RefPtr<KeyStateLayer> m_top;

private:
    BKeyManage* m_previousManager = nullptr;
    std::string m_previousRoot;
};

TEST_F(KeyStateTest, EachLayerBottomToTopWithItsGridFocusAndHighlight) {
    m_bottom = eng::RefPtr<KeyStateLayer>(KeyStateLayer::create());
    m_bottom->setChosenBox(ChosenBoxHand::createChosenBox());
    m_bottom->addItemKeyPoint(new BKeyPoint(eng::Vec2(100, 50), eng::Size(40, 20)),
                              new BKeyPoint(eng::Vec2(200, 50), eng::Size(60, 30)));
    m_bottom->addItemKeyPoint(new BKeyPoint(eng::Vec2(100, 150), eng::Size(40, 20)));
    m_bottom->setShowChosenBox(true);
    m_bottom->setKeyIndex(0, 1);
    m_top = eng::RefPtr<KeyStateLayer>(KeyStateLayer::create());
    m_top->setKeyPenetrate(true);
    m_top->setControl(false);

    Json::Value keys = host::keyStackState();
    ASSERT_EQ(keys.size(), 2u);
    const Json::Value& bottom = keys[0];
    EXPECT_EQ(bottom["class"].asString(), "KeyStateLayer");
    EXPECT_TRUE(bottom["control"].asBool());
    EXPECT_FALSE(bottom["penetrate"].asBool());
    ASSERT_EQ(bottom["rows"].size(), 2u);
    EXPECT_EQ(bottom["rows"][0].asInt(), 2);
    EXPECT_EQ(bottom["rows"][1].asInt(), 1);
    EXPECT_EQ(bottom["focus"][0].asInt(), 0);
    EXPECT_EQ(bottom["focus"][1].asInt(), 1);
    EXPECT_EQ(bottom["point"]["position"][0].asFloat(), 200.f);
    EXPECT_EQ(bottom["point"]["size"][1].asFloat(), 30.f);
    EXPECT_EQ(bottom["highlight"]["kind"].asString(), "hand");
    // Covered by the top layer: its highlight is not seen.
    EXPECT_FALSE(bottom["highlight"]["visible"].asBool());
    EXPECT_EQ(bottom["highlight"]["position"][0].asFloat(), 200.f);

    const Json::Value& top = keys[1];
    EXPECT_FALSE(top["control"].asBool());
    EXPECT_TRUE(top["penetrate"].asBool());
    EXPECT_EQ(top["rows"].size(), 0u);
    EXPECT_TRUE(top["point"].isNull());
    EXPECT_EQ(top["highlight"]["kind"].asString(), "none");

    m_top = eng::RefPtr<KeyStateLayer>();
    eng::AutoreleasePool::instance().drain();
    keys = host::keyStackState();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys[0]["highlight"]["visible"].asBool());
}

}  // namespace
