/*
 * Builds the shop screen on the nodes of a loaded layout and drives it from a repeating timer. The
 * constructor loads the sale and reads the tutorial state; onNodeLoaded then fills the layout's
 * holders with the cards, sale board, counters and detail panel, much of it hidden at first.
 * Appear brings the shop on and sets m_bActive, without which Timer does nothing. Balances, owned
 * weapons and slots live in GameApp's static fields and change through ShopPurchase and ShopSale,
 * so the pictures and numbers here are copies that need redrawing after a change.
 */
#include "shop/ccbShopMenu.h"

#include <cstdio>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shop/ShopPreview.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopSale.h"
#include "shop/ShopScreenLayout.h"

using namespace shoplayout;

ccbShopMenu* ccbShopMenu::s_pccbShopMenu = nullptr;

namespace {

const char* const kMusic = "MS/Music/mainmenu/ShopAchieve.mp3";
const char* const kTimerKey = "Timer";

// "tu3/qiang/%d.png" and the like for an entry.
std::string EntryPicture(const char* pattern, int entry) {
    // The pattern must hold exactly one %d: "tu3/qiang/%d.png" with entry 12 gives
    // "tu3/qiang/12.png". A path over 63 characters would be cut off by snprintf rather than
    // overrun the buffer.
    char path[64];
    std::snprintf(path, sizeof path, pattern, entry);
    return path;
}

eng::Sprite* AddSprite(eng::Node* parent, const std::string& file, eng::Vec2 at, int z = 0,
                       int tag = -1) {
    eng::Sprite* sprite = common::SpriteOrBlank(file);
    sprite->setPosition(at);
    parent->addChild(sprite, z, tag);
    return sprite;
}

// A looping frame animation of the numbered pictures after `prefix`, at `at`, anchored at its
// corner.
eng::Sprite* AddLoop(eng::Node* parent, const char* prefix, int frames, eng::Size size,
                     eng::Vec2 at, int z, int tag) {
    // Frame numbers start at 1 and follow the prefix directly, so "tu3/onsale/a" starts with
    // "tu3/onsale/a1.png" and "tu3/onsale/" with "tu3/onsale/1.png".
    const std::string first = std::string(prefix) + "1.png";
    eng::Sprite* loop =
        common::CreateAnimation(first.c_str(), at, eng::Vec2(0, 0), prefix, frames,
                                eng::Rect(0, 0, size.width, size.height), true, false, 0.1f, {});
    parent->addChild(loop, z, tag);
    return loop;
}

// A menu whose items stand at their own positions in the parent.
eng::Menu* MenuAtOrigin(std::initializer_list<eng::MenuItem*> items) {
    eng::Menu* menu = eng::Menu::create(items);
    menu->setPosition(0.f, 0.f);
    return menu;
}

const char* CardPicture(int entry) {
    if (!ShopCatalogue::IsWeapon(entry)) return "tu3/jiage.png";
    return ShopCatalogue::PaidInMedals(entry) ? "tu3/dikuang2.png" : "tu3/dikuang.png";
}

const char* CurrencyIcon(int entry) {
    return ShopCatalogue::PaidInMedals(entry) ? "tu3/xunzhang.png" : "tu3/qian.png";
}

// A badge of the owning hero for the weapons of the other heroes.
bool ShowsHeroBadge(int entry) {
    const int hero = ShopCatalogue::Exclusive(entry);
    return hero != kAnyHero && hero != GameApp::s_HeroType;
}

}  // namespace

// The new shop is handed to the autorelease pool, so it lives on only if something retains it,
// such as the parent it is added to.
ccbShopMenu* ccbShopMenu::create() {
    auto* shop = new ccbShopMenu();
    shop->autorelease();
    return shop;
}

std::shared_ptr<const eng::NodeLoader> ccbShopMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbShopMenu::create);
}

ccbShopMenu::ccbShopMenu() {
    // Until the shop installs a grid of its own, keys reach the screens below it.
    setThis(this);
    LetKeysThrough();
    m_pBackground = AddSprite(this, "tu3/ShopBg.png", kBackgroundAt, kBackgroundZ);
    m_pBackground->setVisible(false);
    // The timer is scheduled before the layout is loaded, when there is no preview yet; the
    // m_bActive test at the top of Timer keeps such early ticks from reaching it.
    schedule([this](float dt) { Timer(dt); }, kTimerKey, kTimerInterval);
    ShopSale::Load();
    // Only a first value: the loaded sale may belong to a past week, so onNodeLoaded reads the
    // entry again after ShopSale::UpdateNow.
    m_iSaleEntry = GameApp::s_ShopOnSell[0];
    m_bTutorialDone = GameApp::s_FirstLogin != kShopTutorialStage;
    if (InTutorial()) {
        m_iGuideStep = 0;
        m_iGuideDelay = kGuideFirstDelay;
        // ShopPurchase refuses to sell, upgrade or equip an entry the hero cannot use, so for such
        // a hero the tutorial is dropped before its first step.
        if (!WeaponCanUse(kGuideEntry)) SkipTutorial();
    }
}

ccbShopMenu::~ccbShopMenu() {
    // ShopSale::Update changes the stock and the time of the last visit in memory only. This save
    // keeps those changes when nothing was bought from the sale board.
    GameApp::SaveOnSale();
    if (m_pPreview) m_pPreview->StopAll();
    // Cleared only while it still points here: a newer shop may have finished loading and put
    // itself there, and its pointer has to stay.
    if (s_pccbShopMenu == this) s_pccbShopMenu = nullptr;
}

void ccbShopMenu::setAnimationManager(eng::TimelinePlayer* player) {
    m_pAnimationManager = player;
}

eng::MenuItem::Callback ccbShopMenu::resolveMenuCallback(const std::string& name) {
    if (name == "On5") return [this](eng::Ref* sender) { OnReturn(sender); };
    if (name == "On6") return [this](eng::Ref* sender) { OnShopBack(sender); };
    return nullptr;
}

eng::TimelineCallback ccbShopMenu::resolveTimelineCallback(const std::string& name) {
    if (name != "changeshow") return nullptr;
    // Records that the layout asked for this callback, so the rest of the shop can tell a timeline
    // that will call ChangeShow from a layout without it.
    m_bChangeShowBound = true;
    return [this](eng::Node* node) { ChangeShow(node); };
}

// Gives false when no player has been set, so a caller can tell that the timeline, and with it any
// callback it carries, was not started.
bool ccbShopMenu::Play(const char* timeline) {
    return m_pAnimationManager && m_pAnimationManager->runTimeline(timeline);
}

// The result is never null, which lets callers add children to it without a test. A missing holder
// is created under the requested tag, so a second request for it finds the same node and logs
// nothing more.
eng::Node* ccbShopMenu::Holder(int tag) {
    if (eng::Node* holder = getChildByTag(tag)) return holder;
    eng::log("5.ccbi: no holder tagged %d; the shop puts an empty one in its place", tag);
    eng::Node* stand = eng::Node::create();
    addChild(stand, 0, tag);
    return stand;
}

eng::Node* ccbShopMenu::GetCard(int entry) const {
    return IsCatalogueEntry(entry) ? m_pCard[entry] : nullptr;
}

// The order matters. EquipmentCheck corrects the slots before AddSlotBar shows them, and the
// holders are fetched before anything is put into them. ShowSaleState needs the board's tagged
// children, so it follows AddSaleBoard. VisibleSet comes last, when the nodes it can choose from
// are built.
void ccbShopMenu::onNodeLoaded(eng::Node* /*node*/) {
    AddBottomBar();
    s_pccbShopMenu = this;
    ShopPurchase::EquipmentCheck();
    m_pStage = Holder(kStageTag);
    m_pPreview = ShopPreview::create();
    m_pStage->addChild(m_pPreview);
    // The hero of the preview stands in the shop only: it waits for Appear.
    m_pStage->setVisible(false);
    m_pSlotBar = Holder(kSlotBarTag);
    AddCounters();
    AddPageMarkers();
    // A new week draws a new sale entry: it is known before the board and the cards show it.
    ShopSale::UpdateNow();
    m_iSaleEntry = GameApp::s_ShopOnSell[0];
    m_pCards = Holder(kCardsTag);
    AddSaleBoard();
    for (int entry = 0; entry < kCatalogueEntries; ++entry) AddCard(entry);
    ShowSaleState();
    AddPageButtons();
    AddDetailPanel();
    AddDetailFigures();
    AddSlotBar();
    reorderChild(Holder(kBackdropTag), kBackdropZ);
    reorderChild(m_pCards, kCardsZ);
    VisibleSet(0);
}

void ccbShopMenu::AddBottomBar() {
    // Shown with the shop only: the layer stays visible off screen, over the other menus.
    m_pBottomBar = AddSprite(this, "tu7/xiamian.png", eng::Vec2(0, 0), kBottomBarZ);
    m_pBottomBar->setAnchorPoint(eng::Vec2(0, 0));
    m_pBottomBar->setVisible(false);
    m_pPromptBack = AddSprite(this, "KeyPrompt/back.png", kPromptBackAt, kPromptBackZ);
    m_pPromptBack->setAnchorPoint(eng::Vec2(0, 0));
    // The OK prompt is stacked above the back prompt by that picture's real height plus the gap,
    // so a taller back picture moves it up by itself.
    const float okY = m_pPromptBack->getContentSize().height + kPromptGap;
    m_pPromptOk =
        AddSprite(this, "KeyPrompt/jinru.png", eng::Vec2(kPromptBackAt.x, okY), kPromptOkZ);
    m_pPromptOk->setAnchorPoint(eng::Vec2(0, 0));
    m_pPromptBack->setVisible(false);
    m_pPromptOk->setVisible(false);
    m_pArrowLeft = AddSprite(this, "guide/left.png", kArrowLeftAt, kArrowZ);
    m_pArrowRight = AddSprite(this, "guide/right.png", kArrowRightAt, kArrowZ);
    for (auto [arrow, swing] :
         {std::pair{m_pArrowLeft, -kArrowSwing}, std::pair{m_pArrowRight, kArrowSwing}}) {
        // Each round moves the arrow 60 units outwards and then puts it back at once: the left one
        // goes from x 244 to 184, the right one from 404 to 464. MoveBy is relative, so without
        // the Place step every round would start where the last one ended and the arrow would
        // drift off the screen.
        const eng::Vec2 home = arrow->getPosition();
        arrow->setVisible(false);
        arrow->runAction(eng::RepeatForever::create(
            eng::Sequence::createWith(eng::MoveBy::create(kArrowSwingSeconds, eng::Vec2(swing, 0)),
                                      eng::Place::create(home))));
    }
}

void ccbShopMenu::AddCounters() {
    m_pCoins = Holder(kCoinsTag);
    m_pMedals = Holder(kMedalsTag);
    reorderChild(m_pCoins, kCoinsZ);
    reorderChild(m_pMedals, kMedalsZ);
    AddSprite(m_pCoins, "tu3/qian.png", kCoinIconAt);
    AddSprite(m_pMedals, "tu3/xunzhang.png", kMedalIconAt);
    MoneyShow();
    m_pCoins->setVisible(false);
    m_pMedals->setVisible(false);
}

void ccbShopMenu::MoneyShow() {
    for (auto [holder, amount] :
         {std::pair{m_pCoins, ShownCoins()}, std::pair{m_pMedals, ShownMedals()}}) {
        if (!holder) continue;
        // From 100000 on the number is drawn smaller and a little higher. Six digits then take 6 *
        // 19 * 0.8 = 91.2 units, less than the 95 of five digits at full size.
        const bool large = amount >= kCounterLargeFrom;
        const eng::Vec2 at = large ? kCounterLargeAt : kCounterAt;
        common::ShowNumber(holder, amount, kDigitWidth, kDigitHeight, at.x, at.y, "tu3/suzi.png",
                           kCounterNumberTag, 1, large ? kCounterLargeScale : 1.f, false);
    }
}

void ccbShopMenu::AddPageMarkers() {
    // kPageCount must not exceed the six tags of kMarkerHolderTags. Both marker pictures lie on
    // the same spot under tags 1 and 2, so that one of them can be shown for the current page and
    // the other for the rest.
    for (int page = 0; page < kPageCount; ++page) {
        m_pMarkers[page] = Holder(kMarkerHolderTags[page]);
        AddSprite(m_pMarkers[page], "tu3/ye1.png", eng::Vec2(0, 0), 0, 1);
        AddSprite(m_pMarkers[page], "tu3/ye2.png", eng::Vec2(0, 0), 0, 2);
    }
}

void ccbShopMenu::AddCard(int entry) {
    // Built in the place its index would take on a page; the views re-place it by display order.
    eng::Sprite* card = AddSprite(m_pCards, CardPicture(entry), kCardPlaces[entry % kCardsPerPage]);
    card->setVisible(false);
    m_pCard[entry] = card;
    eng::Sprite* picture = AddSprite(card, EntryPicture("tu3/qiang/%d.png", entry), kCardPictureAt);
    // The negative x scale mirrors the weapon picture, so it points the other way than on the sale
    // board and the detail panel, which use the same file unmirrored.
    picture->setScale(-kCardPictureScale, kCardPictureScale);
    AddSprite(card, EntryPicture("tu3/name/%d.png", entry), kCardNameAt)->setScale(kCardNameScale);
    AddSprite(card, "tu3/yongyou.png", kOwnedAt, kOwnedZ, kOwnedTag)
        ->setVisible(GameApp::s_WeaponOwn[entry] != 0);
    // The shine is an offer to buy and is left out once the weapon is owned; the sticker marks the
    // sale entry either way. Both are fixed when the card is built, so m_iSaleEntry must be final
    // by then.
    if (entry == m_iSaleEntry) {
        if (!GameApp::s_WeaponOwn[entry])
            AddLoop(card, "tu3/onsale/", kSaleShineFrames, kSaleShineSize, eng::Vec2(0, 0),
                    kSaleShineZ, kSaleShineTag);
        AddSprite(card, "tu3/onsale/te.png", kSaleStickerAt);
    }
    if (ShowsHeroBadge(entry))
        AddSprite(card, EntryPicture("tu3/type/%d.png", Exclusive(entry)), kCardBadgeAt, kBadgeZ);
    RedrawCard(entry, Price(entry));
}

void ccbShopMenu::RedrawCard(int entry, int price) {
    eng::Node* card = m_pCard[entry];
    // The heal pack has no power figure, so its card carries a price alone.
    if (entry != kHealPackEntry)
        common::ShowNumber(card, Power(entry), kDigitWidth, kDigitHeight, kCardPowerAt.x,
                           kCardPowerAt.y, "tu3/zidansuzi.png", kPowerTag, 1, kCardFigureScale,
                           false);
    // The place follows the base price and not the price drawn, so the number does not jump when
    // the two differ: with a base price of 1000 and a price of 800 it stays at the place for long
    // prices.
    const eng::Vec2 at =
        kCatalogue[entry].basePrice >= kLongPriceFrom ? kCardLongPriceAt : kCardPriceAt;
    common::ShowNumber(card, price, kDigitWidth, kDigitHeight, at.x, at.y, "tu3/suzi.png",
                       kPriceTag, 1, kCardFigureScale, false);
}

void ccbShopMenu::AddSaleBoard() {
    eng::Sprite* board = AddSprite(m_pCards, "tu3/onsale/di.png", kBoardAt);
    board->setAnchorPoint(eng::Vec2(0, 0));
    m_pSaleBoard = board;
    const int entry = m_iSaleEntry;
    AddLoop(board, "tu3/onsale/waikuang", kBoardFrames, kBoardFrameSize, eng::Vec2(0, 0), 0, -1);
    eng::MenuItem* buy =
        eng::MenuItemImage::create("tu3/onsale/anniu1.png", "tu3/onsale/anniu1.png",
                                   [this](eng::Ref* sender) { OnSaleBuy(sender); });
    buy->setAnchorPoint(eng::Vec2(0, 0));
    eng::Menu* buyMenu = MenuAtOrigin({buy});
    // The menu itself carries the position and its one item stays at the menu's origin, anchored
    // at its corner. That lines the button up with the shine and the "obtained" picture, which use
    // the same point and the same corner.
    buyMenu->setPosition(kBoardBuyAt);
    board->addChild(buyMenu, 1, kBoardBuyTag);
    AddLoop(board, "tu3/onsale/a", kBoardBuyFrames, kBoardBuyFrameSize, kBoardBuyAt, 2,
            kBoardBuyShineTag);
    eng::Sprite* obtained =
        AddSprite(board, "tu3/onsale/yihuode.png", kBoardBuyAt, 2, kBoardObtainedTag);
    obtained->setAnchorPoint(eng::Vec2(0, 0));
    obtained->setVisible(false);
    for (auto [file, tag] : {std::pair{"tu3/onsale/xianshi.png", kLimitedTag},
                             std::pair{"tu3/onsale/jiatui.png", kExtendedTag}})
        AddSprite(board, file, kBoardLabelAt, 1, tag)->setAnchorPoint(eng::Vec2(0, 0.5f));
    const int power = Power(entry);
    common::ShowNumber(board, power, kDigitWidth, kDigitHeight, kBoardPowerAt.x, kBoardPowerAt.y,
                       "tu3/zidansuzi.png", kPowerTag, 1,
                       power >= kLongPowerFrom ? kBoardLongPowerScale : kBoardPowerScale, false);
    AddSprite(board, EntryPicture("tu3/qiang/%d.png", entry), kBoardPictureAt)
        ->setAnchorPoint(eng::Vec2(0, 0));
    AddSprite(board, EntryPicture("tu3/name/%d.png", entry), kBoardNameAt)
        ->setAnchorPoint(eng::Vec2(0, 0));
    AddSprite(board, "tu3/onsale/onsale.png", kBoardSaleAt);
    // An entry outside the catalogue would index past kCatalogue, so it counts as price 0.
    const int normal = IsCatalogueEntry(entry) ? kCatalogue[entry].basePrice : 0;
    common::ShowNumber(board, normal, kDigitWidth, kDigitHeight, kNormalPriceAt.x, kNormalPriceAt.y,
                       "tu3/zidansuzi2.png", kNormalPriceTag, 1, kBoardPriceScale, false);
    AddSprite(board, "tu3/onsale/hua.png", kStrikeAt, 2);
    // Multiplying before dividing loses less to integer division: 1999 gives 7996 / 5 = 1599,
    // while 1999 / 5 * 4 would give 1596. This number is display only. The amount charged comes
    // from ShopCatalogue::PurchasePrice, so a change of the discount has to reach both.
    common::ShowNumber(board, normal * 4 / 5, kDigitWidth, kDigitHeight, kSalePriceAt.x,
                       kSalePriceAt.y, "tu3/suzi.png", kSalePriceTag, 1, kBoardPriceScale, false);
    AddSprite(board, CurrencyIcon(entry), kBoardCurrencyAt);
    if (ShowsHeroBadge(entry))
        AddSprite(board, EntryPicture("tu3/type/%d.png", Exclusive(entry)), kBoardBadgeAt, kBadgeZ);
}

// Sets each picture both ways, so it can be called again after a purchase or a refill. The
// children are used without a null test: AddSaleBoard must go on creating all five tags. The buy
// button with its shine and the "obtained" picture share one place, and ownership decides which of
// them is seen.
void ccbShopMenu::ShowSaleState() {
    if (!m_pSaleBoard) return;
    const bool limited = ShopSale::ShowsLimitedLabel();
    m_pSaleBoard->getChildByTag(kLimitedTag)->setVisible(limited);
    m_pSaleBoard->getChildByTag(kExtendedTag)->setVisible(!limited);
    const bool owned = ShopSale::EntryOwned();
    m_pSaleBoard->getChildByTag(kBoardBuyTag)->setVisible(!owned);
    m_pSaleBoard->getChildByTag(kBoardBuyShineTag)->setVisible(!owned);
    m_pSaleBoard->getChildByTag(kBoardObtainedTag)->setVisible(owned);
    common::ShowNumber(m_pSaleBoard, GameApp::s_OnSaleNum, kStockDigitWidth, kStockDigitHeight,
                       ShopSale::StockNumberX(), kStockY, "tu4/limitN1.png", kStockTag, 1,
                       kStockScale, false);
}

void ccbShopMenu::AddPageButtons() {
    eng::MenuItem* left =
        eng::MenuItemImage::create("normalButtonBackground.png", "normalButtonBackground.png",
                                   [this](eng::Ref* sender) { onLeftSlither(sender); });
    left->setPosition(kPageLeftButtonAt);
    eng::MenuItem* right =
        eng::MenuItemImage::create("normalButtonBackground.png", "normalButtonBackground.png",
                                   [this](eng::Ref* sender) { onRightSlither(sender); });
    right->setPosition(kPageRightButtonAt);
    addChild(MenuAtOrigin({left, right}));
}

void ccbShopMenu::AddDetailPanel() {
    m_pDetail = Holder(kDetailTag);
    // Every entry's picture and name is built once and hidden, then found again by base tag plus
    // entry: entry 16 has its picture at 691 and its name at 716. More than 25 entries would run
    // the picture tags into the name tags, which start at 700.
    for (int entry = 0; entry < kCatalogueEntries; ++entry) {
        AddSprite(m_pDetail, EntryPicture("tu3/qiang/%d.png", entry), kDetailPictureAt, 0,
                  kDetailPictureTag + entry)
            ->setVisible(false);
        eng::Sprite* name = AddSprite(m_pDetail, EntryPicture("tu3/name/%d.png", entry),
                                      kDetailNameAt, 0, kDetailNameTag + entry);
        name->setScale(kDetailNameScale);
        name->setVisible(false);
    }
    m_pSaleMark = AddSprite(m_pDetail, "tu3/onsale/zhe.png", kDetailSaleMarkAt, 1, kSaleShineTag);
    m_pBuy = eng::MenuItemImage::create("tu3/goumai.png", "tu3/goumai2.png",
                                        [this](eng::Ref* sender) { OnBuy(sender); });
    m_pBuy->setPosition(kMainControlAt);
    m_pEquip = eng::MenuItemImage::create("tu3/zhuangbei1.png", "tu3/zhuangbei2.png",
                                          [this](eng::Ref* sender) { OnEquip(sender); });
    m_pEquip->setPosition(kMainControlAt);
    m_pEquip->setVisible(false);
    m_pUpgrade = eng::MenuItemImage::create("tu3/shengji.png", "tu3/shengji2.png",
                                            [this](eng::Ref* sender) { OnUpgrade(sender); });
    m_pUpgrade->setPosition(kUpgradeAt);
    m_pDetail->addChild(MenuAtOrigin({m_pBuy, m_pEquip, m_pUpgrade}), 1);
    // This picture shares its place with the buy and equip buttons, as the "max" picture does with
    // the upgrade button. Whatever fills the panel for an entry has to leave just one of each
    // group visible.
    m_pEquipped = AddSprite(m_pDetail, "tu3/yizhuangbei.png", kMainControlAt, 1);
    m_pMax = AddSprite(m_pDetail, "tu3/max.png", kUpgradeAt, 1);
    // kStarXs has three places, so kMaxWeaponLevel must not grow beyond 3 without more of them. A
    // full and an empty star lie on top of each other at each place, to be switched by level.
    for (int i = 0; i < GameApp::kMaxWeaponLevel; ++i) {
        const eng::Vec2 at(kStarXs[i], kStarY);
        m_pStarFull[i] = AddSprite(m_pDetail, "tu3/shangdianxing.png", at, kStarZ);
        m_pStarEmpty[i] = AddSprite(m_pDetail, "tu3/shangdianxing2.png", at, kStarZ);
    }
}

void ccbShopMenu::AddDetailFigures() {
    // Makes a hidden plate with a 0 on it. The number is a child of its own plate, so all plates
    // can share kFigureNumberTag, and a later ShowNumber on a plate with that tag addresses that
    // plate's figure. Damage and life share one place, as do the coin and medal price plates, so
    // only one of each pair should be shown at a time.
    auto figure = [this](const char* file, eng::Vec2 at, eng::Vec2 numberAt, const char* strip) {
        eng::Sprite* sprite = AddSprite(m_pDetail, file, at, 1);
        common::ShowNumber(sprite, 0, kDigitWidth, kDigitHeight, numberAt.x, numberAt.y, strip,
                           kFigureNumberTag, 1, kFigureScale, false);
        sprite->setVisible(false);
        return sprite;
    };
    const char* white = "tu3/zidansuzi.png";
    m_pHealIcon = AddSprite(m_pDetail, "tu3/xuebaoshu.png", kCountIconAt, 1);
    m_pGrenadeIcon = AddSprite(m_pDetail, "tu3/shouleishu.png", kCountIconAt, 1);
    m_pDamage = figure("tu3/shanghai.png", kDamageAt, kFigureNumberAt, white);
    m_pSpeed = figure("tu3/shudu.png", kSpeedAt, kFigureNumberAt, white);
    m_pPower = figure("tu3/weili.png", kPowerAt, kFigureNumberAt, white);
    m_pLife = figure("tu3/shengming.png", kLifeAt, kFigureNumberAt, white);
    m_pRounds = figure("tu3/zidan.png", kRoundsAt, kFigureNumberAt, white);
    m_pLowRounds = figure("tu3/zidan2.png", kLowRoundsAt, kLowRoundsNumberAt, "tu3/zidansuzi2.png");
    m_pCoinPlate = figure("tu3/buy1.png", kPricePlateAt, kPricePlateNumberAt, white);
    m_pMedalPlate = figure("tu3/buy2.png", kPricePlateAt, kPricePlateNumberAt, white);
    m_pHealIcon->setVisible(false);
    m_pGrenadeIcon->setVisible(false);
}

void ccbShopMenu::AddSlotBar() {
    for (int entry = 0; entry < kCatalogueEntries; ++entry) {
        const int kind = WeaponType(entry);
        // Consumables go in neither slot and get no picture here, which is why the lookups by tag
        // below and in SetWeaponUse test for null.
        if (kind != kKindMelee && kind != kKindGun) continue;
        AddSprite(m_pSlotBar, EntryPicture("tu3/qiang2/%d.png", entry),
                  kind == kKindMelee ? kMeleeSlotAt : kGunSlotAt, 0, kSlotPictureTag + entry)
            ->setVisible(false);
    }
    for (int slot : {kMeleeSlot, kGunSlot}) {
        const int entry = GameApp::s_WeaponUse[slot];
        // EquipmentCheck leaves the gun slot as it was when the hero owns no usable gun, so the
        // value may still be no catalogue entry; the slot then stays empty on the bar.
        if (!IsCatalogueEntry(entry)) continue;
        if (eng::Node* picture = m_pSlotBar->getChildByTag(kSlotPictureTag + entry))
            picture->setVisible(true);
    }
}

// The slot itself is changed by ShopPurchase, and this only swaps the two pictures. An entry
// already in a slot is refused there, so the replaced and the new entry differ and the picture
// hidden first is not the one shown next. Nothing is saved here.
void ccbShopMenu::SetWeaponUse(int entry) {
    const int replaced = ShopPurchase::SetWeaponUse(entry);
    if (replaced < 0) return;
    if (eng::Node* old = m_pSlotBar->getChildByTag(kSlotPictureTag + replaced))
        old->setVisible(false);
    if (eng::Node* shown = m_pSlotBar->getChildByTag(kSlotPictureTag + entry))
        shown->setVisible(true);
}

void ccbShopMenu::Appear() {
    GameApp::AudioPlayBgm(kMusic, true);
    m_bLeaving = false;
    m_pStage->setVisible(true);
    m_pBottomBar->setVisible(true);
    m_iPage = kSalePage;
    // Restarting the count makes the background and the counters wait again for their ticks, so
    // they come in after the opening timeline has begun and not along with it.
    m_iTicks = 0;
    m_iView = 0;
    m_bActive = true;
    MoneyShow();
    VisibleSet(0);
    setTouchEnabled(true);
    Play(kTimelineIn);
}

void ccbShopMenu::Timer(float /*dt*/) {
    if (!m_bActive) return;
    m_pPreview->UpdateShots();
    if (InTutorial()) GuideCheck();
    // Stops at kTickLimit, so a shop left open for long cannot overflow the counter. At 0.02
    // seconds a tick, the background comes in after 25 ticks or 0.5 seconds and the counters after
    // 29 or 0.58. Once m_bLeaving is set, neither is switched on again, so whatever hides them on
    // the way out is not undone by the next tick.
    if (m_iTicks < kTickLimit) ++m_iTicks;
    // From the settle tick on rather than at it: a detail opened earlier sets the ticks past it.
    if (m_iTicks >= kBackgroundTick && !m_bLeaving) m_pBackground->setVisible(true);
    if (m_iTicks >= kCountersTick && !m_bLeaving) {
        m_pCoins->setVisible(true);
        m_pMedals->setVisible(true);
    }
    m_pPreview->Animate(m_iTicks, m_iView > 0);
}
