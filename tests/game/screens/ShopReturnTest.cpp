// The shop left for the level menu it was opened over, in the menu scene the game builds on the
// whole content pack, as a finished level's shop button opens it: the level menu comes with its
// own look (no chapter banner, no boss button) and its own keys at once, and a focus the player
// moves before the menu has come to rest stays where it was moved.
#include <gtest/gtest.h>

#include "MenuStaticsSnapshot.h"
#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "keynav/BKeyManage.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/ccbLayer.h"
#include "screens/ccbLevelMenu.h"
#include "shop/ccbShopMenu.h"
#include "support/PackStage.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

// Frames of the 70 per second loop: the shop settled after it opens, its way out (1.0 s), and
// the level menu's rest (0.7 s).
constexpr int kShopSettled = 130;
constexpr int kShopOut = 71;
constexpr int kMenuRest = 50;
// The chapter screen's "CHAPTERS" banner: the file's only picture of its size, drawn at z 6.
constexpr float kBannerWidth = 240.f;
constexpr int kBannerZ = 6;

class ShopReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_settings.ready());
        m_keys.init(nullptr);
        BKeyManage::removeAllBlocker();
        GameApp::DataInit();
        // Level 0 won, level 1 open: the level menu's focus goes to level 1, at (1, 1).
        for (int& open : GameApp::s_LevelOpen) open = GameApp::kLevelLocked;
        GameApp::s_LevelOpen[0] = GameApp::kLevelCompleted;
        GameApp::s_LevelOpen[1] = GameApp::kLevelOpen;
        GameApp::s_HeroType = 0;
        GameApp::s_FirstLogin = GameApp::kTutorialOverStage;
    }
    void TearDown() override { BKeyManage::removeAllBlocker(); }

    // The shop as the result screen's shop button opens it over chapter 0, left at once.
    ccbLayer* LeaveShop() {
        eng::Director::instance().runWithScene(MainMenu::StartMenu(0, 0, true));
        Step(kShopSettled);
        EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
        ccbShopMenu* shop = ccbShopMenu::s_pccbShopMenu;
        EXPECT_NE(shop, nullptr);
        if (!shop) return nullptr;
        shop->OnReturn(nullptr);
        Step(kShopOut);
        return ccbLayer::s_pccbLayer;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    void Stroke(BkeyCode code) {
        m_keys.KeyToTouth(code, true);
        m_keys.KeyToTouth(code, false);
        Step(1);
    }
    // The level grid of set-up 200: the shop row, then the two rows of three levels.
    static void ExpectLevelGrid(const ccbLayer& layer) {
        ASSERT_EQ(layer.getItemNum(), 3);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(layer.getRowPointNum(row), 3) << row;
        EXPECT_TRUE(layer.getControl());
    }
    static const eng::Node* Banner(ccbLayer& layer) {
        for (eng::Node* child : layer.getChildren()) {
            if (child->getLocalZOrder() == kBannerZ &&
                child->getContentSize().width == kBannerWidth)
                return child;
        }
        return nullptr;
    }

private:
    testsupport::SettingsFolder m_settings;
    testsupport::RecordSnapshot m_record;
    testsupport::MenuStaticsSnapshot m_menuStatics;
    BKeyManage m_keys;
    testsupport::PackStage m_stage{QB_ASSETS_DIR};  // last: goes first
};

TEST_F(ShopReturnTest, TheLevelMenuComesWithItsOwnKeysAtOnce) {
    ccbLayer* layer = LeaveShop();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
    ExpectLevelGrid(*layer);
    EXPECT_EQ(layer->getKeyIndexY(), 1);
    EXPECT_EQ(layer->getKeyIndexX(), 1);
}

TEST_F(ShopReturnTest, NothingOfTheChapterViewShowsOverTheLevelMenu) {
    ccbLayer* layer = LeaveShop();
    ASSERT_NE(layer, nullptr);
    Step(kMenuRest);
    EXPECT_FALSE(layer->BossButton()->isVisible());
    const eng::Node* banner = Banner(*layer);
    ASSERT_NE(banner, nullptr);
    EXPECT_LT(banner->getPositionX() + kBannerWidth / 2, 0.f) << "the banner is off the screen";
    EXPECT_FALSE(ccbShopMenu::s_pccbShopMenu->GetBottomBar()->isVisible())
        << "the shop's own bar goes with it";
    // The shop button stays, as over the level menu reached from the chapter view.
    EXPECT_TRUE(layer->ShopButton()->isVisible());
    ExpectLevelGrid(*layer);
}

TEST_F(ShopReturnTest, AFocusMovedBeforeTheMenuRestsStaysAndOkStartsItsLevel) {
    ccbLayer* layer = LeaveShop();
    ASSERT_NE(layer, nullptr);
    Stroke(BKEY_LEFT);
    EXPECT_EQ(layer->getKeyIndexX(), 0);
    Step(kMenuRest);
    EXPECT_EQ(layer->getKeyIndexY(), 1);
    EXPECT_EQ(layer->getKeyIndexX(), 0) << "the menu's rest leaves the focus where it was moved";
    const eng::Scene* menu = eng::Director::instance().getRunningScene();
    Stroke(BKEY_OK);
    Step(2);
    EXPECT_NE(eng::Director::instance().getRunningScene(), menu) << "level 0 starts";
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView) << "as a level leaves the menus";
}

}  // namespace
