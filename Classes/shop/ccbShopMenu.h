// The shop screen of the menu scene, read from "5.ccbi": the catalogue as pages of four cards
// after a weekly-sale page, a detail view of one entry with its figures and the buy, upgrade and
// equip controls, the slot bar of the two equipped weapons, the coin and medal counters, and the
// live preview of the hero with the selected weapon. Touch and the remote drive the same
// handlers: each view installs a focus grid whose points are the taps a finger would make. The
// first visit after the tutorial level runs a scripted shop tutorial.
//
// The menu scene builds it once and calls Appear each time the player opens it; OnReturn puts
// it away again and hands the player back to the chapter view or the level menu.
//
// Sources: construction, the build and the timer here; the views, touches and purchases in
// ccbShopMenuViews.cpp; the focus grids in ccbShopMenuKeys.cpp; the tutorial in
// ccbShopMenuGuide.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "keynav/UseKeyBase.h"
#include "screens/MenuScreens.h"
#include "shop/ShopCatalogue.h"

namespace eng {
class Menu;
class MenuItem;
class Sprite;
}  // namespace eng
class ShopPreview;

class ccbShopMenu : public MenuShopScreen,
                    public eng::LayoutOwner,
                    public UseKeyBase,
                    public ShopCatalogue {
public:
    // The live shop: set when its layout has loaded, cleared by the destructor.
    static ccbShopMenu* s_pccbShopMenu;

    // Pages of the list view: the sale page, four pages of cards, and a last page of two.
    static constexpr int kSalePage = 0;
    static constexpr int kLastPage = 5;
    static constexpr int kPageCount = kLastPage + 1;
    // The tick counter stops here (a settle delay after page changes).
    static constexpr int kTickLimit = 281;
    // Focus grid states: 0-5 the list view's pages, 10 a detail with one control, 11 with two.
    static constexpr int kKeyStateDetail = 10;
    static constexpr int kKeyStateOwned = 11;
    // The shop tutorial runs at this first-login stage and moves the record to the next.
    static constexpr int kShopTutorialStage = 3;
    static constexpr int kShopTutorialOverStage = 4;
    // The shop tutorial: the entry it buys, and its last step.
    static constexpr int kGuideEntry = 4;
    static constexpr int kGuideLastStep = 16;

    static ccbShopMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    ~ccbShopMenu() override;

    // ---- The menu scene's calls ----
    void setAnimationManager(eng::TimelinePlayer* player) override;
    eng::TimelinePlayer* getAnimationManager() const override { return m_pAnimationManager.get(); }
    void Appear() override;
    using UseKeyBase::initKey;
    void initKey(int state) override;
    int ShownView() const override { return m_iView; }
    void OnReturn(eng::Ref* sender) override;
    void OnShopBack(eng::Ref* sender) override;

    // ---- List view ----
    void VisibleSet(float dt);
    void onLeftSlither(eng::Ref* sender);
    void onRightSlither(eng::Ref* sender);
    // The page step both page changes share: true to the right.
    void IndexChange(bool right);

    // ---- Detail view ----
    // Opens the detail of display position n, or of entry n when `direct`; false (the list
    // stays) for an entry the current hero cannot use.
    bool SetWeaponShow(int n, int direct);
    // End of the detail-to-detail switch: opens the pending entry.
    void ChangeShow(eng::Node* node);
    // The controls of the selected entry.
    void OnBuy(eng::Ref* sender);
    void OnUpgrade(eng::Ref* sender);
    void OnEquip(eng::Ref* sender);
    void OnSaleBuy(eng::Ref* sender);
    // Puts an entry in its slot and shows it on the slot bar.
    void SetWeaponUse(int entry);

    // ---- Leaving, counters, timer, keys ----
    void ReturnCallBack(float dt);
    void MoneyShow();
    void Timer(float dt);
    void clearAllKey();
    // Keys, and with them the highlight, go to the chapter screen below the shop.
    void LetKeysThrough();

    // ---- Touches ----
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;

    // ---- Shop tutorial ----
    void GuideCheck();
    // Talk n in the guide's bubble (lowered: 100 further down).
    void GuideTalk(int n, int lowered);
    // The tutorial goes on after a talk that another follows.
    void GuideTalkNext(float dt);
    // The guide's pointing finger at (x, y).
    void GuideFingerCreate(int x, int y);
    // The swipe hint: an arrow and the hand that swipes along it.
    void GuideFingerMove();
    // Removes every hint of the tutorial.
    void GuideFingerClear();

    // ---- Layout hooks ----
    void onNodeLoaded(eng::Node* node) override;
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

    // ---- For state files and tests ----
    int GetPage() const { return m_iPage; }
    int GetTicks() const { return m_iTicks; }
    int GetSelected() const { return m_iSelected; }
    bool IsTutorialDone() const { return m_bTutorialDone; }
    int GetGuideStep() const { return m_iGuideStep; }
    bool IsEquipRunning() const { return m_bEquipRunning; }
    bool IsSwitchReady() const { return m_bSwitchReady; }
    bool IsActive() const { return m_bActive; }
    bool IsLeaving() const { return m_bLeaving; }
    int GetKeyState() const { return m_iKeyState; }
    int GetSaleEntry() const { return m_iSaleEntry; }
    ShopPreview* GetPreview() const { return m_pPreview; }
    eng::Node* GetCard(int entry) const;
    eng::Node* GetSaleBoard() const { return m_pSaleBoard; }
    eng::Node* GetDetailPanel() const { return m_pDetail; }
    eng::Node* GetSlotBar() const { return m_pSlotBar; }
    eng::Node* GetBottomBar() const { return m_pBottomBar; }
    eng::Node* GetCardHolder() const { return m_pCards; }
    // The number a card shows as its price, or -1 when it has none.
    int CardPrice(int entry) const;
    // What the detail view shows of its controls and marks.
    bool BuyShown() const;
    bool UpgradeShown() const;
    bool EquipShown() const;
    bool EquippedShown() const;
    bool MaxShown() const;
    int StarsFilled() const;

private:
    ccbShopMenu();

    // Build steps of the loaded layout.
    eng::Node* Holder(int tag);
    void AddBottomBar();
    void AddCounters();
    void AddPageMarkers();
    void AddCard(int entry);
    void AddSaleBoard();
    void AddPageButtons();
    void AddDetailPanel();
    void AddDetailFigures();
    void AddSlotBar();
    // The board's labels, buy button, obtained mark and stock number after a stock change.
    void ShowSaleState();

    // Views.
    void ShowPageMarkers(bool shown);
    void ShowCardsOfPage(int page);
    void ShowDetail(int entry);
    void ShowWeaponFigures(int entry);
    void ShowConsumableFigures(int entry);
    void ShowFigure(eng::Node* figure, int value);
    // The card's power and the given price.
    void RedrawCard(int entry, int price);
    void TurnPage(bool right);
    bool PageTurning() const;
    void OpenSlot(int slot);
    void TapCard(int slot);
    void TapSaleBoard();
    void ShowComingSoon();
    void EquipSwitch(float dt);
    void EquipOver(float dt);
    bool Play(const char* timeline);

    // Keys.
    void KeysOfSalePage();
    void KeysOfCardPage();
    void KeysOfDetail(bool owned);
    void SetKeyPrompts(const char* ok, const char* back);

    // Tutorial.
    bool InTutorial() const { return !m_bTutorialDone; }
    // Whether a control may act at this moment of the tutorial (always outside it).
    bool GuideAllows(int step) const { return !InTutorial() || m_iGuideStep == step; }
    // Shows what entering a step shows, and moves on from it.
    void GuideEnter(int step);
    void GuideHighlight(float dt);
    void GuideHighlightOver(float dt);
    void EndTutorial();
    void SkipTutorial();

    // State of the Part.
    int m_iPage = 0;
    int m_iView = 0;
    int m_iTicks = 0;
    int m_iSelected = 0;
    bool m_bEquipRunning = false;
    bool m_bSwitchReady = true;
    int m_iPendingEntry = 0;
    int m_iEquipEntry = 0;  // the entry of the equip running
    eng::Vec2 m_TouchStart{-1, -1};
    bool m_bActive = false;
    bool m_bLeaving = false;
    bool m_bTutorialDone = true;
    int m_iGuideStep = 0;
    int m_iGuideDelay = 0;
    int m_iGuideTalk = 0;
    bool m_bGuideWaiting = false;   // a timed hint of the current step is still to come
    bool m_bGuideUpgraded = false;  // the upgrade the tutorial asks for was made
    int m_iKeyState = -1;
    int m_iSaleEntry = 0;
    bool m_bChangeShowBound = false;  // the layout's switch timeline calls "changeshow"

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    eng::Sprite* m_pBackground = nullptr;
    eng::Node* m_pBottomBar = nullptr;
    eng::Sprite* m_pPromptBack = nullptr;
    eng::Sprite* m_pPromptOk = nullptr;
    eng::Sprite* m_pArrowLeft = nullptr;
    eng::Sprite* m_pArrowRight = nullptr;
    eng::Node* m_pCards = nullptr;
    eng::Node* m_pCoins = nullptr;
    eng::Node* m_pMedals = nullptr;
    eng::Node* m_pStage = nullptr;
    eng::Node* m_pSlotBar = nullptr;
    eng::Node* m_pDetail = nullptr;
    eng::Node* m_pMarkers[kPageCount] = {};
    eng::Node* m_pCard[kCatalogueEntries] = {};
    eng::Node* m_pSaleBoard = nullptr;
    ShopPreview* m_pPreview = nullptr;
    // Detail panel.
    eng::MenuItem* m_pBuy = nullptr;
    eng::MenuItem* m_pEquip = nullptr;
    eng::MenuItem* m_pUpgrade = nullptr;
    eng::Sprite* m_pEquipped = nullptr;
    eng::Sprite* m_pMax = nullptr;
    eng::Sprite* m_pSaleMark = nullptr;
    eng::Sprite* m_pStarFull[GameApp::kMaxWeaponLevel] = {};
    eng::Sprite* m_pStarEmpty[GameApp::kMaxWeaponLevel] = {};
    eng::Sprite* m_pHealIcon = nullptr;
    eng::Sprite* m_pGrenadeIcon = nullptr;
    eng::Sprite* m_pDamage = nullptr;
    eng::Sprite* m_pSpeed = nullptr;
    eng::Sprite* m_pPower = nullptr;
    eng::Sprite* m_pLife = nullptr;
    eng::Sprite* m_pRounds = nullptr;
    eng::Sprite* m_pLowRounds = nullptr;
    eng::Sprite* m_pCoinPlate = nullptr;
    eng::Sprite* m_pMedalPlate = nullptr;
};
