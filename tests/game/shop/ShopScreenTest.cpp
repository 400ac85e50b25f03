// The shop screen built headless from the pack: what taps open and refuse, the purchases seen
// on the cards and in the detail view, the equip on the slot bar and the detail switch.
#include <gtest/gtest.h>

#include "ShopScreenFixture.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPreview.h"
#include "shop/ShopScreenLayout.h"

namespace shoptest {
namespace {

// Card slots as the layout puts them on screen, and the slot bar's two pictures.
const eng::Vec2 kSlot1(200, 359), kSlot2(440, 359), kSlot3(200, 229), kSlot4(440, 229);
const eng::Vec2 kMeleeSlot(247, 33), kGunSlot(372, 33);

TEST_F(ShopScreenTest, ATapOpensACardButADragOrAnUnsettledPageOpensNothing) {
    Open();
    PageTo(1);
    struct Case {
        const char* name;
        eng::Vec2 from, to;
        int waitFrames;  // after the page change
        int view;
    };
    const Case cases[] = {
        {"drag of 16 points", kSlot3, kSlot3 + eng::Vec2(16, 0), 60, 0},
        {"drag of 16 points upwards", kSlot3, kSlot3 + eng::Vec2(0, 16), 60, 0},
        {"tap before the 20th tick", kSlot3, kSlot3, 30, 0},
        {"tap with 15 points of slack", kSlot3, kSlot3 + eng::Vec2(15, 15), 60, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shop->onRightSlither(nullptr);
        Step(40);
        shop->onLeftSlither(nullptr);
        Step(c.waitFrames);
        Drag(c.from, c.to);
        EXPECT_EQ(shop->ShownView(), c.view);
        if (shop->ShownView()) {
            EXPECT_EQ(shop->GetSelected(), 2);  // display position 2
            shop->OnShopBack(nullptr);
            Step(40);
        }
    }
}

TEST_F(ShopScreenTest, EveryCardsNameLiesInsideItsFrame) {
    ASSERT_NE(Open(), nullptr);
    // The card's frame is drawn 3-6 pixels in from its edge; a name keeps clear of it.
    constexpr float kMargin = 8.f;
    for (int entry = 0; entry < kCatalogueEntries; ++entry) {
        SCOPED_TRACE(entry);
        eng::Node* card = shop->GetCard(entry);
        ASSERT_NE(card, nullptr);
        const eng::Node* name = nullptr;
        for (eng::Node* child : card->getChildren()) {
            if (child->getPosition() == shoplayout::kCardNameAt) name = child;
        }
        ASSERT_NE(name, nullptr);
        // The whole picture, which holds any name drawn into it.
        const eng::Rect box = name->getBoundingBox();
        const eng::Size size = card->getContentSize();
        EXPECT_GT(box.size.width, 0.f);
        EXPECT_GE(box.minX(), kMargin);
        EXPECT_LE(box.maxX(), size.width - kMargin);
        EXPECT_GE(box.minY(), kMargin);
        EXPECT_LE(box.maxY(), size.height - kMargin);
    }
}

// The sale card's shine traces that card's rim: through its whole loop it covers the card
// exactly, never a second outline beside it.
TEST_F(ShopScreenTest, TheSaleShineLiesOnItsOwnCard) {
    ASSERT_NE(Open(), nullptr);
    const int entry = shop->GetSaleEntry();
    // Card pages follow the sale page.
    PageTo(ShopCatalogue::DisplayPosition(entry) / shoplayout::kCardsPerPage + 1);
    eng::Node* card = shop->GetCard(entry);
    ASSERT_NE(card, nullptr);
    eng::Node* shine = card->getChildByTag(shoplayout::kSaleShineTag);
    ASSERT_NE(shine, nullptr);
    const eng::Size size = card->getContentSize();
    const eng::Rect cardBox(0, 0, size.width, size.height);
    constexpr int kFramesPerPicture = 7;  // 0.1 s a picture
    for (int picture = 0; picture < shoplayout::kSaleShineFrames; ++picture) {
        SCOPED_TRACE(picture);
        const eng::Rect box = shine->getBoundingBox();
        EXPECT_GE(box.minX(), cardBox.minX());
        EXPECT_GE(box.minY(), cardBox.minY());
        EXPECT_LE(box.maxX(), cardBox.maxX());
        EXPECT_LE(box.maxY(), cardBox.maxY());
        EXPECT_EQ(box.size.width, size.width);
        EXPECT_EQ(box.size.height, size.height);
        Step(kFramesPerPicture);
    }
}

TEST_F(ShopScreenTest, ACardOfAnotherHeroKeepsTheList) {
    Open();
    PageTo(1);
    Tap(kSlot4);  // entry 14, the second hero's blade
    EXPECT_EQ(shop->ShownView(), 0);
    EXPECT_EQ(shop->GetKeyState(), 1);
}

TEST_F(ShopScreenTest, TheLastPagesLowerSlotsShowTheNoticeAndOpenNothing) {
    GameApp::s_HeroType = kSecondHero;  // entry 16 is hers
    Open();
    PageTo(5);
    for (eng::Vec2 slot : {kSlot3, kSlot4}) {
        Tap(slot);
        EXPECT_EQ(shop->ShownView(), 0);
        EXPECT_NE(shop->getChildByTag(101), nullptr);
    }
    Step(160);
    EXPECT_EQ(shop->getChildByTag(101), nullptr);  // faded out and gone
    Tap(kSlot1);
    EXPECT_EQ(shop->GetSelected(), 16);
}

TEST_F(ShopScreenTest, AWeaponArrivesFullyLoadedAndThreeUpgradesReachTheMaxMark) {
    Open();
    PageTo(3);
    Tap(kSlot1);  // entry 4, 700 coins
    ASSERT_EQ(shop->GetSelected(), 4);
    EXPECT_TRUE(shop->BuyShown());
    EXPECT_EQ(shop->CardPrice(4), 700);
    shop->OnBuy(nullptr);
    EXPECT_EQ(GameApp::s_BulletNum[4], 999);
    EXPECT_EQ(GameApp::s_Money, 2300);
    EXPECT_FALSE(shop->BuyShown());
    EXPECT_TRUE(shop->EquipShown());
    EXPECT_EQ(shop->CardPrice(4), 1050);  // the first upgrade
    EXPECT_EQ(shop->GetKeyState(), ccbShopMenu::kKeyStateOwned);
    GameApp::s_Money = 100000;
    const int prices[] = {1400, 1750, 0};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        shop->OnUpgrade(nullptr);
        EXPECT_EQ(GameApp::s_WeaponLevel[4], level);
        EXPECT_EQ(shop->StarsFilled(), level);
        EXPECT_EQ(shop->CardPrice(4), prices[level - 1]);
    }
    EXPECT_TRUE(shop->MaxShown());
    EXPECT_FALSE(shop->UpgradeShown());
    shop->OnUpgrade(nullptr);
    EXPECT_EQ(GameApp::s_WeaponLevel[4], 3);
}

TEST_F(ShopScreenTest, ConsumablesShowTheMaxMarkAtTheirLimit) {
    struct Case {
        const char* name;
        int position;  // on page 1
        int* count;
        int before, after;
    };
    const Case cases[] = {{"heal pack", 0, &GameApp::s_Healbox, 2, 3},
                          {"grenade", 1, &GameApp::s_GrenadeNum, 98, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        *c.count = c.before;
        Open();
        PageTo(1);
        Tap(c.position == 0 ? kSlot1 : kSlot2);
        ASSERT_EQ(shop->GetSelected(), c.position);
        EXPECT_TRUE(shop->BuyShown());
        shop->OnBuy(nullptr);
        EXPECT_EQ(*c.count, c.after);
        EXPECT_FALSE(shop->BuyShown());
        EXPECT_TRUE(shop->MaxShown());
        shop->OnBuy(nullptr);
        EXPECT_EQ(*c.count, c.after);
        TearDown();
    }
}

TEST_F(ShopScreenTest, APurchaseShortOfMoneyLeavesTheFileAsItWas) {
    Open();
    PageTo(3);
    Tap(kSlot1);
    ASSERT_EQ(shop->GetSelected(), 4);
    GameApp::s_Money = 699;
    GameApp::SaveStatus();
    const std::string before = FileBytes();
    const auto values = RecordValues();
    shop->OnBuy(nullptr);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(RecordValues(), values);
    EXPECT_TRUE(shop->BuyShown());
}

TEST_F(ShopScreenTest, AnEquipSwapsTheSlotPictureAndBackWaitsForIt) {
    GameApp::s_WeaponOwn[4] = 1;
    Open();
    EXPECT_TRUE(SlotShown(3));
    PageTo(3);
    Tap(kSlot1);
    ASSERT_TRUE(shop->EquipShown());
    shop->OnEquip(nullptr);
    EXPECT_TRUE(shop->IsEquipRunning());
    shop->OnShopBack(nullptr);  // refused while the equip runs
    EXPECT_EQ(shop->ShownView(), 1);
    Step(30);  // 0.4 s: the slot changes
    EXPECT_EQ(GameApp::s_WeaponUse[1], 4);
    EXPECT_TRUE(SlotShown(4));
    EXPECT_FALSE(SlotShown(3));
    EXPECT_TRUE(shop->EquippedShown());
    Step(25);  // another 0.3 s: the equip is over and saved
    EXPECT_FALSE(shop->IsEquipRunning());
    EXPECT_EQ(Stored()["l1"], "4");
    shop->OnShopBack(nullptr);
    EXPECT_EQ(shop->ShownView(), 0);
}

TEST_F(ShopScreenTest, TheSlotBarSwitchesDetailsThroughTheTurnOver) {
    Open();
    Tap(kMeleeSlot);
    EXPECT_EQ(shop->ShownView(), 1);
    EXPECT_EQ(shop->GetSelected(), 2);
    Step(40);
    Tap(kMeleeSlot);  // the detail already open: nothing
    EXPECT_TRUE(shop->IsSwitchReady());
    Tap(kGunSlot);
    EXPECT_FALSE(shop->IsSwitchReady());
    EXPECT_EQ(shop->GetSelected(), 2);
    Step(30);  // the panel has turned over: "changeshow"
    EXPECT_TRUE(shop->IsSwitchReady());
    EXPECT_EQ(shop->GetSelected(), 3);
    EXPECT_EQ(shop->GetPreview()->AutoFireTicks() > 0, true);
}

TEST_F(ShopScreenTest, LeavingDuringTheFlameAndComingBackRunsClean) {
    GameApp::s_HeroType = kBotHero;
    GameApp::s_WeaponOwn[12] = 1;
    GameApp::s_WeaponUse[0] = 15;
    GameApp::s_WeaponUse[1] = 12;
    Open();
    Tap(kGunSlot);
    ASSERT_EQ(shop->GetSelected(), 12);
    Step(40);
    EXPECT_TRUE(shop->GetPreview()->HasFlame());
    shop->OnShopBack(nullptr);
    Step(40);
    shop->OnReturn(nullptr);
    EXPECT_FALSE(shop->GetPreview()->HasFlame());
    EXPECT_EQ(shop->GetPreview()->ShotCount(), 0);
    Step(80);
    shop->Appear();
    Step(40);
    Tap(kGunSlot);
    Step(60);
    EXPECT_TRUE(shop->GetPreview()->HasFlame());
    EXPECT_EQ(shop->GetPreview()->ShotCount(), 1);
}

}  // namespace
}  // namespace shoptest
