// Pictures of the supply and post-battle panel on the whole content pack, drawn at 800 x 480
// through the frame loop, to be looked at: the supply form with its offer card before and after
// the offer is bought, the post-battle form after a win (the prize draw) and after a loss, and a
// prize announced over it. They go to test-shots/itempanel/ in the working folder.
#include <gtest/gtest.h>

#include "../play/PackShotFixture.h"
#include "overlays/ccbGameoverMenu.h"
#include "overlays/ccbGetItemLayer.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kSecond = 70;

class ItemPanelShotTest : public leveltest::PackShotTest {
protected:
    ItemPanelShotTest() : PackShotTest("itempanel") {}

    void SetUp() override {
        PackShotTest::SetUp();
        ASSERT_TRUE(m_settings.ready());
        for (int& own : GameApp::s_WeaponOwn) own = 0;
        GameApp::s_WeaponOwn[2] = GameApp::s_WeaponOwn[GameApp::s_WeaponUse[1]] = 1;
        GameApp::s_Money = 29440;
        GameApp::s_Medal = 200;
        GameApp::s_Healbox = 1;
        GameApp::s_GrenadeNum = 0;
        for (int& claimed : GameApp::s_Achieve) claimed = 1;
    }
    // Level 0 in play, then lost or won, with the post-battle form open over the result screens.
    ccbGetItemLayer& PostBattle(bool won) {
        CGameControler* game = StartLevel(0, 0);
        FramesAlive(kSecond);
        if (won) {
            game->Win(0.f);
            game->ShowOverBtn(0.f);
        } else {
            game->Lose(0.f);
            game->m_pGameoverMenu->Over(nullptr);
        }
        EXPECT_NE(game->m_pItemLayer, nullptr);
        FramesAlive(2 * kSecond);
        return *game->m_pItemLayer;
    }

    testsupport::SettingsFolder m_settings;
};

TEST_F(ItemPanelShotTest, TheSupplyFormShowsTheOfferCard) {
    CGameControler* game = StartLevel(0, 0);
    FramesAlive(kSecond);
    game->m_bNpcTalkStarted = true;
    game->m_iGrenadeNum = 0;
    game->onTouchFighter(1);
    ASSERT_NE(game->m_pItemLayer, nullptr);
    FramesAlive(2 * kSecond);
    ASSERT_NE(game->m_pItemLayer->GetOffer(), 0);
    Shoot("supply-form-offer-card");
    GameApp::s_Money = GameApp::s_Medal = 99999;
    game->m_pItemLayer->OnBuy1(nullptr);
    ASSERT_EQ(game->m_pItemLayer->GetOffer(), 0);
    FramesAlive(1);
    Shoot("supply-form-offer-bought");
}

TEST_F(ItemPanelShotTest, ThePostBattleFormAfterAWinOffersTheDraw) {
    GameApp::s_WeaponOwn[9] = GameApp::s_WeaponOwn[11] = 1;
    ccbGetItemLayer& panel = PostBattle(true);
    ASSERT_EQ(panel.GetOffer(), 0);
    Shoot("post-battle-win");
    panel.OnBuy1(nullptr);
    ASSERT_NE(panel.GetPrizePanel(), nullptr);
    FramesAlive(kSecond / 2);
    EXPECT_FALSE(panel.GetPrizePanel()->IsFinished());
    Shoot("prize-announcing");
}

TEST_F(ItemPanelShotTest, ThePostBattleFormAfterALoss) {
    PostBattle(false);
    Shoot("post-battle-loss");
}

}  // namespace
