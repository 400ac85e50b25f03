// The shop's views: the list's pages, the detail of one entry, leaving, the touches that open
// them, and the controls of the detail view and the sale board.
#include <cmath>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "screens/FirstLogin.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/MenuPages.h"
#include "shop/ShopEffects.h"
#include "shop/ShopPreview.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopSale.h"
#include "shop/ShopScreenLayout.h"
#include "shop/ccbShopMenu.h"

using namespace shoplayout;

namespace {

// Names the one-shot refill of a page. PageTurning() asks the scheduler for this same key, so the
// pending callback is itself the "turn in progress" flag and no separate bool has to be kept in
// step.
const char* const kRefillKey = "VisibleSet";
const char* const kReturnKey = "ReturnCallBack";
const char* const kEquipSwitchKey = "equipSwitch";
const char* const kEquipOverKey = "equipOver";
const char* const kCardSound = "MS3/getNoAchieve.mp3";
const char* const kNoticePicture = "tu14/qidai.png";
// The chapter view's key set-up, installed when the shop hands the player back.
constexpr int kChapterViewKeys = 100;

// The guide's steps that wait for the player's purchase, equip and upgrade.
constexpr int kGuideBuyStep = 7;
constexpr int kGuideEquipStep = 8;
constexpr int kGuideUpgradeStep = 10;
// TapCard accepts one tap in the guide: the first card of kGuideCardPage while this step is
// current. It then moves the guide on by one, to step 6.
constexpr int kGuideCardStep = 5;
constexpr int kGuideCardPage = 3;

// Where the engine's touch lands in window pixels, origin bottom left.
eng::Vec2 WindowPoint(const eng::Touch* touch) {
    // getLocation() is divided by the design size and multiplied by the window size, so a touch
    // halfway across the design width becomes half the window's width in pixels.
    const eng::Size window = eng::Director::instance().getWinSize();
    const eng::Vec2 at = touch->getLocation();
    return eng::Vec2(at.x * window.width / eng::kDesignWidth,
                     at.y * window.height / eng::kDesignHeight);
}

// The same factors as in WindowPoint. Layout constants in design units must be multiplied by them
// before they are compared with a converted touch.
eng::Vec2 WindowScale() {
    const eng::Size window = eng::Director::instance().getWinSize();
    return eng::Vec2(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
}

// A box test with inclusive borders. Both points and both half sizes must be in the same unit,
// here window pixels.
bool Within(eng::Vec2 point, eng::Vec2 centre, float halfWidth, float halfHeight) {
    return std::fabs(point.x - centre.x) <= halfWidth &&
           std::fabs(point.y - centre.y) <= halfHeight;
}

// Accepts null, so a getChildByTag lookup that finds no child can be passed straight in.
void Show(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// ---- List view ----

void ccbShopMenu::ShowPageMarkers(bool shown) {
    // Each marker has two pictures as children: tag 1 for the current page, tag 2 for the others.
    // With shown false both go dark, which is how the detail view hides the row.
    for (int page = 0; page < kPageCount; ++page) {
        Show(m_pMarkers[page]->getChildByTag(1), shown && page == m_iPage);
        Show(m_pMarkers[page]->getChildByTag(2), shown && page != m_iPage);
    }
}

// Shows nodes but hides none, so VisibleSet has to hide all cards and the board first.
void ccbShopMenu::ShowCardsOfPage(int page) {
    if (page == kSalePage) {
        m_pSaleBoard->setVisible(true);
        return;
    }
    if (page == kLastPage) {
        // The last page holds two fixed entries and does not go through DisplayEntry.
        m_pCard[kLastPageFirstEntry]->setVisible(true);
        m_pCard[kLastPageSecondEntry]->setPosition(kCardPlaces[1]);
        m_pCard[kLastPageSecondEntry]->setVisible(true);
        return;
    }
    for (int slot = 0; slot < kCardsPerPage; ++slot) {
        // Card pages count from 1 and slots here from 0. With 4 cards a page, page 2 and slot 2
        // give 4 * 1 + 2 = display position 6, which DisplayEntry turns into a catalogue entry.
        // TapCard must arrive at the same position for the same card.
        eng::Node* card = m_pCard[DisplayEntry(kCardsPerPage * (page - 1) + slot)];
        card->setPosition(kCardPlaces[slot]);
        card->setVisible(true);
    }
}

// Rebuilds the list for m_iPage from nothing. It also runs as the delayed second half of a page
// turn, when it swaps the cards and gives back the keys that IndexChange took away.
void ccbShopMenu::VisibleSet(float /*dt*/) {
    for (eng::Node* card : m_pCard) card->setVisible(false);
    m_pSaleBoard->setVisible(false);
    ShowPageMarkers(true);
    ShowCardsOfPage(m_iPage);
    // The page number serves directly as the key state; initKey picks the grid from it.
    initKey(m_iPage);
    if (MenuLoading::m_bIsShop) {
        for (eng::Node* shown :
             {static_cast<eng::Node*>(m_pArrowLeft), static_cast<eng::Node*>(m_pArrowRight),
              static_cast<eng::Node*>(m_pPromptBack), static_cast<eng::Node*>(m_pPromptOk)})
            shown->setVisible(true);
    }
}

bool ccbShopMenu::PageTurning() const {
    return isScheduled(kRefillKey);
}

// Turns one page without checking the limits, so callers must do that. m_iPage changes at once,
// while the cards stay as they are until the refill runs kPageRefillDelay later.
void ccbShopMenu::IndexChange(bool right) {
    Play(right ? kTimelinePageRight : kTimelinePageLeft);
    m_iPage += right ? 1 : -1;
    // List taps and left turns compare this counter with a minimum, so setting it to zero holds
    // them back just after a turn.
    m_iTicks = 0;
    // Without a grid no key can tap a card that is about to be replaced; VisibleSet installs the
    // new one through initKey.
    clearAllKey();
    scheduleOnce([this](float dt) { VisibleSet(dt); }, kPageRefillDelay, kRefillKey);
}

void ccbShopMenu::onRightSlither(eng::Ref* /*sender*/) {
    // Only in the list: a page change would take the detail panel off the screen under it.
    if (m_iPage >= kLastPage || m_iView != 0 || PageTurning()) return;
    // The guide allows turns to the right in step 3 alone. Reaching kGuideCardPage sets step 4, so
    // further turns are refused and the player stays on the page with the card to tap.
    if (InTutorial()) {
        if (m_iGuideStep != 3 || m_iPage >= kGuideCardPage) return;
        IndexChange(true);
        if (m_iPage == kGuideCardPage) {
            GuideFingerClear();
            m_iGuideStep = 4;
        }
        return;
    }
    IndexChange(true);
}

void ccbShopMenu::onLeftSlither(eng::Ref* /*sender*/) {
    if (m_iTicks < kPageLeftTicks || m_iView != 0 || m_iPage <= kSalePage || InTutorial() ||
        PageTurning())
        return;
    IndexChange(false);
}

// ---- Detail view ----

bool ccbShopMenu::SetWeaponShow(int n, int direct) {
    // With direct nonzero, n is already a catalogue entry; with 0 it is a position in the list and
    // is translated first.
    const int entry = direct ? n : DisplayEntry(n);
    if (!IsCatalogueEntry(entry) || !WeaponCanUse(entry)) {
        // Callers set m_iView before calling, so a refusal has to put the list view back. The
        // false result keeps them from playing the timeline to the detail.
        m_iView = 0;
        m_TouchStart = eng::Vec2(-1, -1);
        return false;
    }
    ShowPageMarkers(false);
    m_iSelected = entry;
    m_iTicks = ShopPreview::kDetailTicks;
    ShowDetail(entry);
    m_pPreview->ShowEntry(entry);
    return true;
}

void ccbShopMenu::ShowFigure(eng::Node* figure, int value) {
    figure->setVisible(true);
    common::ShowNumberUpdate(figure, value, kFigureNumberTag, 0.f, false);
}

void ccbShopMenu::ShowDetail(int entry) {
    // Goes through all entries, not just the new one, so that the picture and name of the entry
    // shown before disappear.
    for (int e = 0; e < kCatalogueEntries; ++e) {
        Show(m_pDetail->getChildByTag(kDetailPictureTag + e), e == entry);
        Show(m_pDetail->getChildByTag(kDetailNameTag + e), e == entry);
    }
    const bool owned = GameApp::s_WeaponOwn[entry] != 0;
    const bool weapon = IsWeapon(entry);
    eng::Sprite* plate = PaidInMedals(entry) ? m_pMedalPlate : m_pCoinPlate;
    m_pCoinPlate->setVisible(false);
    m_pMedalPlate->setVisible(false);
    // An owned weapon at its top level has nothing left to buy, so its price plate stays hidden.
    // Consumables keep theirs even when the stock is full.
    if (!(weapon && owned && AtMaxLevel(entry))) ShowFigure(plate, Price(entry));
    m_pSaleMark->setVisible(entry == m_iSaleEntry);
    // Weapons and consumables show different figures, and just guns show rounds. Hiding the whole
    // set first keeps figures of the previous entry from staying on the panel.
    for (eng::Node* figure : {m_pDamage, m_pSpeed, m_pPower, m_pLife, m_pRounds, m_pLowRounds})
        figure->setVisible(false);
    m_pHealIcon->setVisible(false);
    m_pGrenadeIcon->setVisible(false);
    m_pDetail->removeChildByTag(kCountNumberTag);
    if (weapon) {
        ShowWeaponFigures(entry);
    } else {
        ShowConsumableFigures(entry);
    }
    // An owned weapon gets two key points, upgrade and main control; everything else gets the main
    // one. Purchases redraw through ShowDetail too, so the grid changes as soon as a weapon
    // becomes owned.
    initKey(weapon && owned ? kKeyStateOwned : kKeyStateDetail);
}

void ccbShopMenu::ShowWeaponFigures(int entry) {
    const bool owned = GameApp::s_WeaponOwn[entry] != 0;
    const int level = ShownLevel(entry);
    ShowFigure(m_pDamage, GameApp::WeaponDamage(entry));
    ShowFigure(m_pSpeed, Speed(entry));
    ShowFigure(m_pPower, Power(entry));
    if (WeaponType(entry) == kKindGun)
        ShowFigure(LowRounds(entry) ? m_pLowRounds : m_pRounds, ShownRounds(entry));
    const bool equipped = ShopPurchase::IsEquipped(entry);
    // These three conditions exclude each other: exactly one of Buy, Equipped and Equip is
    // visible.
    m_pBuy->setVisible(!owned);
    m_pEquipped->setVisible(owned && equipped);
    m_pEquip->setVisible(owned && !equipped);
    // The Max sign is shared. Here it stands in for Upgrade, for a full consumable in place of
    // Buy, so both paths set its position each time.
    m_pMax->setPosition(kUpgradeAt);
    m_pMax->setVisible(owned && level == GameApp::kMaxWeaponLevel);
    m_pUpgrade->setVisible(owned && level < GameApp::kMaxWeaponLevel);
    // At level 2, stars 0 and 1 are full and the rest empty.
    for (int i = 0; i < GameApp::kMaxWeaponLevel; ++i) {
        m_pStarFull[i]->setVisible(i < level);
        m_pStarEmpty[i]->setVisible(i >= level);
    }
}

void ccbShopMenu::ShowConsumableFigures(int entry) {
    // Every consumable other than the heal pack is treated as the grenade.
    const bool heal = entry == kHealPackEntry;
    if (heal) {
        ShowFigure(m_pLife, kHealPackLife);
    } else {
        ShowFigure(m_pDamage, Power(entry));
    }
    (heal ? m_pHealIcon : m_pGrenadeIcon)->setVisible(true);
    common::ShowNumber(m_pDetail, heal ? ShownHealBoxes() : ShownGrenades(), kDigitWidth,
                       kDigitHeight, kCountNumberAt.x, kCountNumberAt.y, "tu3/zidansuzi.png",
                       kCountNumberTag, 2, 1.f, false);
    const bool full =
        heal ? ShownHealBoxes() >= GameApp::kMaxHealBoxes : ShownGrenades() >= kMaxShopGrenades;
    m_pBuy->setVisible(!full);
    m_pMax->setPosition(kMainControlAt);
    m_pMax->setVisible(full);
    for (eng::Node* hidden :
         {static_cast<eng::Node*>(m_pEquip), static_cast<eng::Node*>(m_pEquipped),
          static_cast<eng::Node*>(m_pUpgrade)})
        hidden->setVisible(false);
    for (int i = 0; i < GameApp::kMaxWeaponLevel; ++i) {
        m_pStarFull[i]->setVisible(false);
        m_pStarEmpty[i]->setVisible(false);
    }
}

// Ends a switch between two details, called by the timeline or directly by OpenSlot. If the detail
// was closed meanwhile, m_iView is 0 and the pending entry is not opened.
void ccbShopMenu::ChangeShow(eng::Node* /*node*/) {
    m_bSwitchReady = true;
    if (m_iView > 0) SetWeaponShow(m_iPendingEntry, 1);
}

void ccbShopMenu::OnShopBack(eng::Ref* /*sender*/) {
    if (m_iView <= 0 || m_bEquipRunning || PageTurning()) return;
    if (InTutorial()) {
        if (m_iGuideStep != kGuideLastStep) return;
        EndTutorial();
    }
    m_iView = 0;
    // A switch between details that is still turning is dropped with the detail view.
    m_bSwitchReady = true;
    m_TouchStart = eng::Vec2(-1, -1);
    ShowPageMarkers(true);
    // Something may have been bought in the detail, so the owned marks on the cards are brought up
    // to date before the list returns.
    for (int entry = 0; entry < kCatalogueEntries; ++entry)
        Show(m_pCard[entry]->getChildByTag(kOwnedTag), GameApp::s_WeaponOwn[entry] != 0);
    Play(kTimelineToList);
    initKey(m_iPage);
}

// ---- Leaving ----

void ccbShopMenu::OnReturn(eng::Ref* /*sender*/) {
    // OnReturn sets m_bLeaving and clears m_bActive, so a second press cannot schedule the
    // hand-over twice.
    if (!m_bActive || m_bLeaving || InTutorial() || PageTurning()) return;
    setShowChosenBox(false);
    m_pPromptBack->setVisible(false);
    m_pPromptOk->setVisible(false);
    m_pPreview->StopAll();
    MainMenu::m_bShop = false;
    MenuLoading::m_bIsShop = false;
    m_bLeaving = true;
    setTouchEnabled(false);
    for (eng::Node* hidden :
         {static_cast<eng::Node*>(m_pBackground), m_pBottomBar, m_pCoins, m_pMedals,
          static_cast<eng::Node*>(m_pArrowLeft), static_cast<eng::Node*>(m_pArrowRight)})
        hidden->setVisible(false);
    // Below zero means neither list nor detail: the page, card, slot and back handlers all refuse
    // this value while the closing timeline plays.
    m_iView = -1;
    m_bActive = false;
    Play(kTimelineOut);
    scheduleOnce([this](float dt) { ReturnCallBack(dt); }, kReturnDelay, kReturnKey);
    GameApp::SaveStatus();
}

void ccbShopMenu::ReturnCallBack(float /*dt*/) {
    m_pStage->setVisible(false);
    MenuChapterScreen* main = MainMenu::GetMenuMain();
    MenuLevelScreen* level = MainMenu::GetMenuLevel();
    const bool titleShop = MainMenu::GetDifficult() == kTitleShopDifficulty;
    // The finished tutorial leads to the chapter view whatever the menu status says, which is why
    // the status is set again below.
    const bool toChapterView = GameApp::s_FirstLogin == kShopTutorialOverStage ||
                               MainMenu::GetStatus() == kMenuStatusChapterView;
    const bool toLevelMenu =
        !titleShop && !toChapterView && MainMenu::GetStatus() == kMenuStatusLevelMenu && level;
    if (titleShop) {
        // Opened from the title: back through the first-login scene, which rebuilds the title.
        GameApp::ChangeScene(FirstLogin::CreateScene(false, 0));
    } else if (toChapterView) {
        MainMenu::SetStatus(kMenuStatusChapterView);
        if (main) main->AllBackWithBottom();
    } else if (toLevelMenu) {
        level->Appear();
        if (main) {
            main->AllBack();
            main->ObjectShow();
        }
    }
    clearAllKey();
    if (toLevelMenu) {
        // The level grid at once, as when the menu comes any other way; the chapter view's own
        // touches stay off under it.
        level->TakeKeys();
    } else if (main) {
        main->setTouchEnabled(true);
        main->initKey(kChapterViewKeys);
    }
    LetKeysThrough();
}

// ---- Touches ----

void ccbShopMenu::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty()) return;
    // (-1, -1) marks "no press". It is also stored for touches that come too early, and
    // onTouchesEnded drops any start that is not above zero on both axes.
    m_TouchStart = m_iTicks > kTouchStartTicks ? WindowPoint(touches.front()) : eng::Vec2(-1, -1);
}

void ccbShopMenu::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    const eng::Vec2 start = m_TouchStart;
    m_TouchStart = eng::Vec2(-1, -1);
    if (touches.empty() || start.x <= 0 || start.y <= 0) return;
    const eng::Vec2 end = WindowPoint(touches.front());
    const eng::Vec2 s = WindowScale();
    // The slack is in window pixels and is not scaled, unlike the slot sizes below.
    const bool tapX = std::fabs(end.x - start.x) <= kTapSlack;
    const bool listTap = tapX && std::fabs(end.y - start.y) <= kTapSlack &&
                         m_iTicks > kTapSettleTicks && m_iView == 0;
    if (listTap && m_iPage > kSalePage) {
        for (int slot = 0; slot < kCardsPerPage; ++slot) {
            const eng::Vec2 centre(kCardSlots[slot].x * s.x, kCardSlots[slot].y * s.y);
            if (Within(start, centre, kCardSlotHalfWidth * s.x, kCardSlotHalfHeight * s.y)) {
                TapCard(slot + 1);
                break;
            }
        }
    } else if (listTap && Within(start, eng::Vec2(kBoardCentre.x * s.x, kBoardCentre.y * s.y),
                                 kBoardHalfWidth * s.x, kBoardHalfHeight * s.y)) {
        TapSaleBoard();
    }
    // The slot bar needs neither the list view nor a steady height, so it also works from the
    // detail. Its position is judged by where the press began.
    if (tapX && start.y < kSlotBarTop * s.y && start.x > kSlotBarLeft * s.x) {
        // A press 2.5 slot widths right of the bar's left edge is cut down to slot 2. The check on
        // start.x above keeps the result from being negative, the one below drops presses past the
        // last slot.
        const int slot = int((start.x / s.x - kSlotBarLeft) / kSlotBarSlotWidth);
        if (slot < kSlotBarSlots) OpenSlot(slot);
    }
}

void ccbShopMenu::TapCard(int slot) {
    if (InTutorial()) {
        if (m_iPage != kGuideCardPage || slot != 1 || m_iGuideStep != kGuideCardStep) return;
        GuideFingerClear();
        m_iGuideStep = kGuideCardStep + 1;
    }
    if (m_iPage == kLastPage && slot > 2) {
        ShowComingSoon();
        return;
    }
    m_iView = slot;
    // Slots count from 1 here, so the 5 takes off one page of 4 and one slot: page 2, slot 3 gives
    // 8 + 3 - 5 = 6, the position ShowCardsOfPage used for that card.
    if (SetWeaponShow(kCardsPerPage * m_iPage + slot - 5, 0)) Play(kTimelineToDetail);
    GameApp::AudioPlayEffect(kCardSound);
}

void ccbShopMenu::TapSaleBoard() {
    if (InTutorial()) return;
    m_iView = 1;
    if (SetWeaponShow(GameApp::s_ShopOnSell[0], 1)) Play(kTimelineToDetail);
}

void ccbShopMenu::ShowComingSoon() {
    // Repeated taps restart the notice instead of stacking several fading copies.
    removeChildByTag(kNoticeTag);
    eng::Sprite* notice = common::SpriteOrBlank(kNoticePicture);
    notice->setPosition(kNoticeAt);
    addChild(notice, kNoticeZ, kNoticeTag);
    notice->runAction(eng::Sequence::createWith(eng::FadeOut::create(kNoticeFadeSeconds),
                                                eng::RemoveSelf::create()));
}

void ccbShopMenu::OpenSlot(int slot) {
    if (InTutorial() || PageTurning() || m_iView < 0) return;
    const int entry = GameApp::s_WeaponUse[slot];
    if (!IsCatalogueEntry(entry)) return;
    if (m_iView == 0) {
        m_iView = 1;
        m_bSwitchReady = true;
        if (SetWeaponShow(entry, 1)) Play(kTimelineToDetail);
        return;
    }
    // One switch at a time: m_bSwitchReady stays false until ChangeShow, so m_iPendingEntry cannot
    // be replaced in mid-turn.
    if (entry == m_iSelected || !m_bSwitchReady) return;
    m_bSwitchReady = false;
    m_iPendingEntry = entry;
    // Without the turn (or its end callback) the entry opens at once, so no switch sticks.
    if (!m_bChangeShowBound || !Play(kTimelineSwitch)) {
        eng::log("5.ccbi: no \"%s\" ending in \"changeshow\"; the detail switches at once",
                 kTimelineSwitch);
        ChangeShow(nullptr);
    }
}

// ---- Controls ----

void ccbShopMenu::OnBuy(eng::Ref* /*sender*/) {
    if (!GuideAllows(kGuideBuyStep)) return;
    const int entry = m_iSelected;
    if (!ShopPurchase::Buy(entry)) return;
    if (IsWeapon(entry) && entry == m_iSaleEntry) m_pCard[entry]->removeChildByTag(kSaleShineTag);
    RedrawCard(entry, Price(entry));
    if (entry == m_iSaleEntry) ShowSaleState();
    ShowDetail(entry);
    MoneyShow();
}

void ccbShopMenu::OnUpgrade(eng::Ref* /*sender*/) {
    if (!GuideAllows(kGuideUpgradeStep)) return;
    const int entry = m_iSelected;
    // Read before the upgrade, because the old level is the index of the star being gained: going
    // from level 2 to 3 fills star 2, the third one. At the maximum there is no such star, hence
    // the check before PopLevelStar.
    const int level = ShownLevel(entry);
    if (!ShopPurchase::Upgrade(entry)) return;
    if (InTutorial()) m_bGuideUpgraded = true;
    ShopEffects::ShowUpgradeBurst(m_pDetail);
    if (level < GameApp::kMaxWeaponLevel) ShopEffects::PopLevelStar(m_pStarFull[level]);
    RedrawCard(entry, UpgradedCardPrice(entry));
    ShowDetail(entry);
    MoneyShow();
}

void ccbShopMenu::OnEquip(eng::Ref* /*sender*/) {
    const int entry = m_iSelected;
    // Equipping runs in three parts: the move starts here, EquipSwitch changes the weapon after a
    // delay, and EquipOver ends it. m_bEquipRunning covers all of it and blocks both another equip
    // and Back.
    if (m_bEquipRunning || !GuideAllows(kGuideEquipStep) || !ShopPurchase::CanEquip(entry)) return;
    m_bEquipRunning = true;
    // Kept apart from m_iSelected, since a tap on the slot bar can select another entry while the
    // move runs.
    m_iEquipEntry = entry;
    Play(kTimelineEquip);
    m_pPreview->PlayEquipMove(entry);
    scheduleOnce([this](float dt) { EquipSwitch(dt); }, kEquipSwitchDelay, kEquipSwitchKey);
}

void ccbShopMenu::EquipSwitch(float /*dt*/) {
    SetWeaponUse(m_iEquipEntry);
    // Redrawn just when the equipped entry is still the one on the panel.
    if (m_iView > 0 && m_iSelected == m_iEquipEntry) ShowDetail(m_iSelected);
    scheduleOnce([this](float dt) { EquipOver(dt); }, kEquipOverDelay, kEquipOverKey);
}

void ccbShopMenu::EquipOver(float /*dt*/) {
    m_bEquipRunning = false;
    GameApp::SaveStatus();
}

void ccbShopMenu::OnSaleBuy(eng::Ref* /*sender*/) {
    if (InTutorial() || m_iView != 0 || !ShopSale::CanSaleBuy()) return;
    const int entry = GameApp::s_ShopOnSell[0];
    m_iSelected = entry;
    if (!ShopSale::SaleBuy()) return;
    m_pCard[entry]->removeChildByTag(kSaleShineTag);
    RedrawCard(entry, Price(entry));
    ShowSaleState();
    MoneyShow();
}

// ---- What the views show ----

int ccbShopMenu::CardPrice(int entry) const {
    if (!IsCatalogueEntry(entry)) return -1;
    // The cast yields null both for a missing child and for one of another type, and both report
    // -1. std::stoi throws on text that does not start with a number, so the label must hold one.
    auto* label = dynamic_cast<eng::LabelAtlas*>(m_pCard[entry]->getChildByTag(kPriceTag));
    return label ? std::stoi(label->getString()) : -1;
}

bool ccbShopMenu::BuyShown() const {
    return m_pBuy->isVisible();
}
bool ccbShopMenu::UpgradeShown() const {
    return m_pUpgrade->isVisible();
}
bool ccbShopMenu::EquipShown() const {
    return m_pEquip->isVisible();
}
bool ccbShopMenu::EquippedShown() const {
    return m_pEquipped->isVisible();
}
bool ccbShopMenu::MaxShown() const {
    return m_pMax->isVisible();
}
int ccbShopMenu::StarsFilled() const {
    int filled = 0;
    for (const eng::Sprite* star : m_pStarFull) filled += star->isVisible() ? 1 : 0;
    return filled;
}
