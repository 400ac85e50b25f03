/*
 * Sells a gun, heal packs, ammunition and grenades for the player's balance, and draws a prize for
 * medals when no gun is left to offer. Appear2 picks the offer, draws the boxes and gives the keys
 * to the panel after a delay; DisAppear gives them back. The panel serves both the time after a
 * battle and a supply stop during play, and InSupplyForm tells them apart, because in play some
 * counts live in the controller as well as in the GameApp record. Each completed purchase or prize
 * ends with a save. The exits are passed to the result button row, and MayPress guards them and
 * the purchases alike.
 */
#include "overlays/ccbGetItemLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/AchieveAdd.h"
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameTables.h"
#include "engine/actions/Animate.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "overlays/ItemPanelTables.h"
#include "overlays/OverlayLayout.h"
#include "overlays/ccbGameoverMenu.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "play/CGameControler.h"
#include "shop/ShopCatalogue.h"

namespace {

using namespace itempanel;

const char* const kFile = "25.ccbi";
const char* const kLoaderName = "ccbGetItemLayer";
const char* const kOpenTimeline = "Default Timeline";
const char* const kOpenAfterLossTimeline = "Default Timeline3";
const char* const kCloseTimeline = "Default Timeline2";
const char* const kGridKey = "initZhanhouMenu";
const char* const kBarKey = "disZD";
const char* const kBuySound = "MS2/buy.mp3";

// Digit strips, both 19 x 24 per digit.
const char* const kDigits = "tu3/zidansuzi.png";
const char* const kPriceDigits = "tu3/zidansuzi2.png";
constexpr int kDigitWidth = 19;
constexpr int kDigitHeight = 24;

// Where each box's numbers go, from its bottom-left corner.
const eng::Vec2 kHealStockAt(94.f, 59.f);
const eng::Vec2 kAmmoStockAt(78.f, 57.f);
const eng::Vec2 kGrenadeStockAt(83.f, 57.f);
const eng::Vec2 kPriceAt(70.f, 24.f);
constexpr float kStockScale = 0.8f;
constexpr float kAmmoStockScale = 0.7f;
constexpr float kPriceScale = 0.8f;
constexpr float kBoughtScale = 1.5f;
constexpr float kBoughtShrink = 0.2f;

// The offer card, in the offer holder.
const eng::Vec2 kOwnedLabelAt(388.f, 42.f);
const eng::Vec2 kGunAt(-50.f, 0.f);
const eng::Vec2 kNameAt(-108.f, 52.f);
const eng::Vec2 kCurrencyAt(98.f, 48.f);
const eng::Vec2 kCurrencyAnchor(0.5f, 0.25f);
const eng::Vec2 kOfferPriceAt(41.f, 5.f);
const eng::Vec2 kOfferFigureAt(79.f, -33.f);
constexpr float kGunScale = 0.7f;
constexpr float kGunPulseScale = 1.1f;
constexpr float kOfferNumberScale = 0.8f;

// The achievement reward's glow: three frames, then a pause.
const eng::Rect kGlowFrame(0.f, 0.f, 115.f, 85.f);
constexpr int kGlowFrames = 3;
constexpr float kGlowFrameTime = 0.1f;
constexpr float kGlowPause = 2.f;

// appearInFigher reads anchors, positions, pictures and kPromptTags with one index, so a new
// prompt needs an entry in each of them.
const eng::Vec2 kPromptAnchors[] = {{0.5f, 0.f}, {1.f, 0.f}};
const eng::Vec2 kPromptPositions[] = {{400.f, 10.f}, {800.f, 10.f}};
const char* const kPromptPictures[] = {"KeyPrompt/buzu.png", "KeyPrompt/return.png"};
static_assert(std::size(kPromptPictures) == std::size(ccbGetItemLayer::kPromptTags));

const eng::Color4B kShade(20, 20, 20, 230);

int Clamp(int value, int cap) {
    return std::clamp(value, 0, cap);
}

// Adds to a count up to its cap; a count already past it (a damaged record) is not lowered.
int AddCapped(int value, int amount, int cap) {
    // With a cap of 99, 98 plus 5 gives 99, while 120 stays 120. A negative count is treated as 0,
    // so -3 plus 2 gives 2.
    if (value >= cap) return value;
    return std::min(std::max(value, 0) + amount, cap);
}

bool IsGun(int entry) {
    // The range check comes first, so WeaponType is asked only about real entries. PackPrice
    // relies on this before it indexes its table.
    return ShopCatalogue::IsCatalogueEntry(entry) && ShopCatalogue::WeaponType(entry) == kKindGun;
}

// An achievement counted up to its need and not claimed yet.
bool RewardWaits() {
    for (int i = ccbGetItemLayer::kFirstAchievement; i <= ccbGetItemLayer::kLastAchievement; ++i) {
        if (AchieveAdd::GetNumNow(i) == AchieveAdd::GetNumNeed(i) && GameApp::s_Achieve[i] == 0)
            return true;
    }
    return false;
}

}  // namespace

ccbGetItemLayer* ccbGetItemLayer::s_pccbGetItemLayer = nullptr;

ccbGetItemLayer* ccbGetItemLayer::create() {
    return eng::makeAutoreleased<ccbGetItemLayer>();
}

std::shared_ptr<const eng::NodeLoader> ccbGetItemLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGetItemLayer::create);
}

ccbGetItemLayer* ccbGetItemLayer::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbGetItemLayer>(kFile, kLoaderName, loader(), player);
}

// Walks the table over the guns this hero may carry and returns the last unowned one before the
// next owned one. For owned, unowned, unowned, owned, unowned it returns the third. If no owned
// gun follows, the last unowned one wins, and 0 means that nothing is left to sell.
int ccbGetItemLayer::ChooseOffer(int heroType) {
    int offer = 0;
    for (int entry : kOfferWalk) {
        const int hero = ShopCatalogue::Exclusive(entry);
        if (hero != heroType && hero != kAnyHero) continue;
        if (GameApp::s_WeaponOwn[entry] == 0) {
            offer = entry;
        } else if (offer != 0) {
            break;
        }
    }
    return offer;
}

int ccbGetItemLayer::OfferPrice(int entry) {
    return ShopCatalogue::PurchasePrice(entry);
}

// Multiplies before the integer division so that less of the fraction is lost. A speed of zero or
// below is replaced first, as it can't serve as a divisor, and negative damage counts as 0.
int ccbGetItemLayer::OfferFigure(int entry) {
    int speed = GameApp::WeaponSpeed(entry);
    if (speed <= 0) speed = kNoSpeed;
    return std::max(GameApp::WeaponDamage(entry), 0) * kFigureScale / speed;
}

// A price of 0 doubles as the answer "not a gun", and OnBuy3 depends on it.
int ccbGetItemLayer::PackPrice(int gun) {
    return IsGun(gun) ? kPackPrice[gun] : 0;
}

// The newest panel takes over the shared pointer.
ccbGetItemLayer::ccbGetItemLayer() {
    s_pccbGetItemLayer = this;
}

ccbGetItemLayer::~ccbGetItemLayer() {
    // If a newer panel was built before this one went away, the pointer already belongs to the
    // newer one and has to stay.
    if (s_pccbGetItemLayer == this) s_pccbGetItemLayer = nullptr;
}

// The controller may be null; the panel then works on the GameApp record alone.
void ccbGetItemLayer::setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler) {
    m_pAnimationManager = player;
    m_pControler = controler;
}

// Looks the layout's name up in a table of member functions and wraps the match in a lambda. A new
// button needs a row in the table and a new count in the assertion; an unknown name gives no
// callback.
eng::MenuItem::Callback ccbGetItemLayer::resolveMenuCallback(const std::string& name) {
    using Handler = void (ccbGetItemLayer::*)(eng::Ref*);
    struct Binding {
        const char* name;
        Handler handler;
    };
    static constexpr Binding kBindings[] = {
        {"On1", &ccbGetItemLayer::OnBuy1},     {"On2", &ccbGetItemLayer::OnBuy2},
        {"On3", &ccbGetItemLayer::OnBuy3},     {"On4", &ccbGetItemLayer::OnBuy4},
        {"On5", &ccbGetItemLayer::DisAppear},  {"On6", &ccbGetItemLayer::OnShop},
        {"On7", &ccbGetItemLayer::OnContinue}, {"On8", &ccbGetItemLayer::OnReturn},
        {"On9", &ccbGetItemLayer::OnReplay},   {"On10", &ccbGetItemLayer::OnRechoseHero},
    };
    static_assert(std::size(kBindings) == 10, "the file's ten callbacks");
    for (const Binding& b : kBindings) {
        if (name == b.name) {
            Handler handler = b.handler;
            return [this, handler](eng::Ref* sender) { (this->*handler)(sender); };
        }
    }
    return nullptr;
}

void ccbGetItemLayer::onNodeLoaded(eng::Node* node) {
    m_pRoot = node;
    m_bRewardShown = false;
    if (RewardWaits()) AddRewardButton();
    AddPrizePanel();
    AddBottomBar();
}

void ccbGetItemLayer::AddRewardButton() {
    eng::Node* holder = m_pRoot->getChildByTag(kRewardHolderTag);
    if (!holder) {
        eng::log("%s: no reward holder (tag %d); the reward waits for the achievements list", kFile,
                 kRewardHolderTag);
        return;
    }
    // Set only once the holder is found, so appearInFigher hides the button and glow only where
    // they were built.
    m_bRewardShown = true;
    auto* item = eng::MenuItemImage::create("tu7/jiangli/di.png", "tu7/jiangli/di.png",
                                            [this](eng::Ref* sender) { OnGetAchieve(sender); });
    item->setPosition(0.f, 0.f);
    eng::Menu* menu = eng::Menu::create({item});
    menu->setPosition(0.f, 0.f);
    holder->addChild(menu);
    m_pRewardButton = menu;

    m_pRewardGlow = common::SpriteOrBlank("tu7/jiangli/1.png");
    m_pRewardGlow->setPosition(0.f, 0.f);
    eng::Animation* frames =
        common::CreateAnimationFrame("tu5/anniu/", kGlowFrames, kGlowFrame, kGlowFrameTime, false);
    m_pRewardGlow->runAction(eng::RepeatForever::create(eng::Sequence::createWith(
        eng::Animate::create(frames), eng::DelayTime::create(kGlowPause))));
    holder->addChild(m_pRewardGlow);
}

void ccbGetItemLayer::AddPrizePanel() {
    m_pPrizePanel = ccbGetPrizeLayer::ReadFromFile();
    if (!m_pPrizePanel) return;
    m_pPrizePanel->setPosition(0.f, 0.f);
    addChild(m_pPrizePanel, kPrizePanelZ);
    // MayPress refuses everything while the prize panel is unfinished, so an idle panel has to
    // report that it is finished or no button would work.
    m_pPrizePanel->SetFinished(true);
}

void ccbGetItemLayer::AddBottomBar() {
    eng::Sprite* bar = common::SpriteOrBlank("tu7/xiamian.png");
    bar->setAnchorPoint(eng::Vec2(0.f, 0.f));
    bar->setPosition(0.f, 0.f);
    // The same constant serves as z-order and as tag; disZD finds the bar by the tag.
    addChild(bar, kBottomBarTag, kBottomBarTag);
}

// True only with a controller present, which is why callers use m_pControler without another check
// after it.
bool ccbGetItemLayer::InSupplyForm() const {
    return m_pControler && m_pControler->m_iSupplyPanel != 0;
}

void ccbGetItemLayer::Appear1(int v) {
    Appear2(v);
}

// The offer is chosen first because ShowOffer and the later purchase both read m_iOffer. The
// argument only selects the opening timeline in InitBtn.
void ccbGetItemLayer::Appear2(int v) {
    m_iOffer = ChooseOffer(GameApp::s_HeroType);
    // Without a gun the first box sells the prize draw, and OnBuy1 refuses that while this flag is
    // set.
    if (m_iOffer == 0) m_bDrawReady = false;
    ShowOffer();
    InitBtn(v);
    // A panel opened again within the delay would otherwise still have the earlier timer pending.
    unschedule(kGridKey);
    scheduleOnce([this](float dt) { initZhanhouMenu(dt); }, kGridDelay, kGridKey);
}

void ccbGetItemLayer::ShowOffer() {
    eng::Node* holder = getChildByTag(kOfferTag);
    if (!holder) {
        eng::log("%s: no offer holder (tag %d); the offer is sold without its card", kFile,
                 kOfferTag);
        return;
    }
    // The holder is reused at each opening, so the previous card and gun must go first.
    holder->removeAllChildren();
    if (m_iOffer == 0) {
        holder->addChild(common::SpriteOrBlank("tu18/shang3.png"));
        return;
    }
    eng::Sprite* card = common::SpriteOrBlank("tu18/shang.png");
    eng::Sprite* owned = common::SpriteOrBlank("tu18/yongyou1.png");
    owned->setPosition(kOwnedLabelAt);
    card->addChild(owned);
    holder->addChild(card);

    // The entry's number is also its picture's name: entry 7 uses "tu3/qiang/7.png" and
    // "tu5/name/7.png".
    const std::string number = std::to_string(m_iOffer);
    eng::Sprite* gun = common::SpriteOrBlank("tu3/qiang/" + number + ".png");
    gun->setPosition(kGunAt);
    gun->setScale(kGunScale);
    // Grows from 0.7 to 1.1 in 0.1 seconds, shrinks back in 0.3 and rests for 1, so the pulse
    // repeats every 1.4 seconds.
    gun->runAction(eng::RepeatForever::create(eng::Sequence::createWith(
        eng::ScaleTo::create(0.1f, kGunPulseScale), eng::ScaleTo::create(0.3f, kGunScale),
        eng::DelayTime::create(1.f))));
    holder->addChild(gun, 1, 1);
    eng::Sprite* name = common::SpriteOrBlank("tu5/name/" + number + ".png");
    name->setPosition(kNameAt);
    holder->addChild(name);

    const bool medals = ShopCatalogue::PaidInMedals(m_iOffer);
    eng::Sprite* sign = common::SpriteOrBlank(medals ? "tu3/xunzhang.png" : "tu3/qian.png");
    sign->setAnchorPoint(kCurrencyAnchor);
    sign->setPosition(kCurrencyAt);
    holder->addChild(sign, 2, 2);
    // Both numbers hang on the currency sign and are placed from it. Here kStockTag marks the
    // price and kPriceTag the figure, unlike in the boxes.
    common::ShowNumber(sign, OfferPrice(m_iOffer), kDigitWidth, kDigitHeight, kOfferPriceAt.x,
                       kOfferPriceAt.y, kPriceDigits, kStockTag, 0, kOfferNumberScale, false);
    common::ShowNumber(sign, OfferFigure(m_iOffer), kDigitWidth, kDigitHeight, kOfferFigureAt.x,
                       kOfferFigureAt.y, kDigits, kPriceTag, 0, kOfferNumberScale, false);
}

void ccbGetItemLayer::InitBtn(int v) {
    setVisible(true);
    m_bActive = true;
    // While this is set, the loss form's buttons ignore presses; DisAppear clears it.
    if (m_pControler) m_pControler->m_bPostBattleOpen = true;
    if (m_pAnimationManager)
        m_pAnimationManager->runTimeline(v ? kOpenTimeline : kOpenAfterLossTimeline);
    // The shade lies behind the panel's content at z -1. The check keeps a second opening without
    // a close from stacking another one and darkening the scene further.
    if (!getChildByTag(kShadeTag))
        addChild(eng::LayerColor::create(kShade, eng::kDesignWidth, eng::kDesignHeight), -1,
                 kShadeTag);
    DrawStock(kHealBoxTag, Clamp(HealPacks(), GameApp::kMaxHealBoxes), kHealStockAt, kStockScale);
    DrawPrice(kHealBoxTag, kHealPackPrice);
    DrawAmmoBox();
    DrawStock(kGrenadeBoxTag, ShopCatalogue::ShownGrenades(), kGrenadeStockAt, kStockScale);
    DrawPrice(kGrenadeBoxTag, kGrenadePrice);
}

void ccbGetItemLayer::DrawStock(int boxTag, int stock, const eng::Vec2& at, float scale) {
    eng::Node* box = getChildByTag(boxTag);
    if (!box) return;
    common::ShowNumber(box, stock, kDigitWidth, kDigitHeight, at.x, at.y, kDigits, kStockTag, 0,
                       scale, false);
}

void ccbGetItemLayer::DrawPrice(int boxTag, int price) {
    eng::Node* box = getChildByTag(boxTag);
    if (!box) return;
    common::ShowNumber(box, price, kDigitWidth, kDigitHeight, kPriceAt.x, kPriceAt.y, kDigits,
                       kPriceTag, 0, kPriceScale, false);
}

// Ammunition is sold for the gun in use, so buying the offered gun changes what the ammunition box
// shows and sells.
int ccbGetItemLayer::AmmoGun() const {
    return GameApp::s_WeaponUse[kGunSlot];
}

// When the slot holds no catalogue entry, both stock and price are drawn as 0.
void ccbGetItemLayer::DrawAmmoBox() {
    const int gun = AmmoGun();
    const int stock = ShopCatalogue::IsCatalogueEntry(gun) ? ShopCatalogue::ShownRounds(gun) : 0;
    DrawStock(kAmmoBoxTag, stock, kAmmoStockAt, kAmmoStockScale);
    DrawPrice(kAmmoBoxTag, PackPrice(gun));
}

// Turns the panel into its form for use during play: reward button and exits are hidden and key
// prompts added, which backInBuJiLayer takes away again.
void ccbGetItemLayer::appearInFigher() {
    if (m_bRewardShown) {
        if (m_pRewardButton) m_pRewardButton->setVisible(false);
        if (m_pRewardGlow) m_pRewardGlow->setVisible(false);
    }
    const auto& children = getChildren();
    if (children.size() < kFirstExitPosition + kExits)
        eng::log(
            "%s: %zu root children, fewer than the %zu the exits need; the missing ones are "
            "skipped",
            kFile, children.size(), kFirstExitPosition + kExits);
    // The exits are found by their position among the root's children, not by tag, so the order of
    // nodes in the layout matters here. The second bound covers a layout with fewer children.
    for (size_t i = kFirstExitPosition; i < kFirstExitPosition + kExits && i < children.size(); ++i)
        children[i]->setVisible(false);
    if (m_pControler) m_pControler->initKey(CGameControler::kKeyPlay);
    for (size_t i = 0; i < std::size(kPromptTags); ++i) {
        eng::Sprite* prompt = common::SpriteOrBlank(kPromptPictures[i]);
        prompt->setAnchorPoint(kPromptAnchors[i]);
        prompt->setPosition(kPromptPositions[i]);
        addChild(prompt, kPromptZ, kPromptTags[i]);
    }
}

// Refuses when the result row has already made a choice, when an exit is under way, or while a
// prize is being drawn or shown. This keeps a second press from leaving twice or spending during a
// draw.
bool ccbGetItemLayer::MayPress() const {
    const ccbGameoverBtnMenu* row = ccbGameoverBtnMenu::s_pccbGameoverBtnMenu;
    if (row && row->IsChosen()) return false;
    if (m_bLeaving || IsDrawing()) return false;
    return !m_pPrizePanel || m_pPrizePanel->IsFinished();
}

// Buying and closing also need the panel to be open; the exits ask MayPress alone.
bool ccbGetItemLayer::MayBuy() const {
    return m_bActive && MayPress();
}

// In play the controller's count is the current one; otherwise the record's is.
int ccbGetItemLayer::HealPacks() const {
    return InSupplyForm() ? m_pControler->m_iHealBoxes : GameApp::s_Healbox;
}

void ccbGetItemLayer::SetHealPacks(int count) {
    // The record moves by as many as the level: a level left unfinished keeps what was paid for.
    const int added = count - Clamp(HealPacks(), GameApp::kMaxHealBoxes);
    // The difference is taken before the level's count changes. With 2 packs in the level and 5 in
    // the record, a new count of 3 makes the record 6, not 3.
    GameApp::s_Healbox = AddCapped(GameApp::s_Healbox, added, GameApp::kMaxHealBoxes);
    if (!InSupplyForm()) return;
    m_pControler->m_iHealBoxes = count;
    m_pControler->ShowHealBox();
}

void ccbGetItemLayer::ShowBought(int boxTag, int stock) {
    GameApp::AudioPlayEffect(kBuySound);
    eng::Node* box = getChildByTag(boxTag);
    eng::Node* number = box ? box->getChildByTag(kStockTag) : nullptr;
    // The number exists only if InitBtn found the box and drew it; the purchase stands without it.
    if (!number) return;
    common::ShowNumberUpdate(box, stock, kStockTag, 0.f, false);
    number->setScale(kBoughtScale);
    number->runAction(eng::ScaleTo::create(kBoughtShrink, 1.f));
}

void ccbGetItemLayer::Saved() {
    GameApp::SaveStatus();
}

// One button has two uses: it sells the offered gun, or the prize draw when m_iOffer is 0. If the
// balance is too small, either one returns before anything has changed.
void ccbGetItemLayer::OnBuy1(eng::Ref* /*sender*/) {
    if (!MayBuy()) return;
    if (m_iOffer != 0) {
        const int price = OfferPrice(m_iOffer);
        // A reference, so that the test and the payment below work on the same currency.
        int& balance = ShopCatalogue::PaidInMedals(m_iOffer) ? GameApp::s_Medal : GameApp::s_Money;
        if (balance < price) return;
        balance -= price;
        // The gun goes into the slot before the box is redrawn, because DrawAmmoBox reads the slot
        // to pick the gun whose rounds and price it shows.
        GameApp::s_WeaponUse[kGunSlot] = m_iOffer;
        DrawAmmoBox();
        GameApp::AudioPlayEffect(kBuySound);
        GameApp::s_WeaponOwn[m_iOffer] = 1;
        // With the offer cleared, this gun can't be paid for twice; its button is hidden as well.
        m_iOffer = 0;
        if (eng::Node* buy = getChildByTag(kOfferBuyTag)) buy->setVisible(false);
        Saved();
        return;
    }
    if (m_bDrawReady || GameApp::s_Medal < kDrawMedals) return;
    // The medals go now and the prize follows when the prize panel is finished. The save at the
    // end of Pay covers both.
    GameApp::s_Medal -= kDrawMedals;
    // The remainder plus 1 gives a number from 1 to kDrawSpread, which DrawnRow turns into a prize
    // row.
    m_iDrawnPrize = DrawnRow(int(lrand48() % kDrawSpread) + 1);
    if (!m_pPrizePanel) {
        Pay(m_iDrawnPrize);
        return;
    }
    m_pPrizePanel->initPrize(m_iDrawnPrize);
    m_pPrizePanel->Appear();
    // Polls until the panel is finished. This needs initPrize or Appear to have reset the finished
    // state, or the first tick would pay before the prize is seen.
    schedule([this](float dt) { GetPrizeCheck(dt); }, kPrizeCheckKey, kPrizeTick);
}

// Sells one pack at a time. SetHealPacks takes the new total, not the amount added, and brings
// record and level up together.
void ccbGetItemLayer::OnBuy2(eng::Ref* /*sender*/) {
    if (!MayBuy()) return;
    const int count = Clamp(HealPacks(), GameApp::kMaxHealBoxes);
    if (count >= GameApp::kMaxHealBoxes || GameApp::s_Money < kHealPackPrice) return;
    GameApp::s_Money -= kHealPackPrice;
    SetHealPacks(count + 1);
    ShowBought(kHealBoxTag, count + 1);
    Saved();
}

void ccbGetItemLayer::OnBuy3(eng::Ref* /*sender*/) {
    if (!MayBuy()) return;
    const int gun = AmmoGun();
    const int price = PackPrice(gun);
    // Has to come before the rounds are read: a price other than 0 shows that `gun` is a catalogue
    // gun and can index the tables.
    if (price == 0) return;
    const int rounds = Clamp(GameApp::s_BulletNum[gun], GameApp::kMaxAmmo);
    if (rounds >= GameApp::kMaxAmmo || GameApp::s_Money < price) return;
    GameApp::s_Money -= price;
    // A pack holds one magazine and is cut off at the cap, for the full price: a gun 10 rounds
    // short of the cap gains 10 at most.
    GameApp::s_BulletNum[gun] = std::min(rounds + kWeaponMagazine[gun], GameApp::kMaxAmmo);
    ShowBought(kAmmoBoxTag, GameApp::s_BulletNum[gun]);
    Saved();
}

void ccbGetItemLayer::OnBuy4(eng::Ref* /*sender*/) {
    if (!MayBuy()) return;
    const int count = Clamp(GameApp::s_GrenadeNum, kMaxGrenades);
    if (count >= kMaxGrenades || GameApp::s_Money < kGrenadePrice) return;
    GameApp::s_Money -= kGrenadePrice;
    // Grenades are written to the record alone, also during play, unlike heal packs.
    GameApp::s_GrenadeNum = count + 1;
    ShowBought(kGrenadeBoxTag, count + 1);
    Saved();
}

void ccbGetItemLayer::GetPrizeCheck(float /*dt*/) {
    if (m_pPrizePanel && !m_pPrizePanel->IsFinished()) return;
    // Stopped before paying, so that a draw pays once.
    unschedule(kPrizeCheckKey);
    Pay(m_iDrawnPrize);
}

void ccbGetItemLayer::Pay(int prize) {
    // A row number outside the table is moved to the nearest end, so the lookup stays inside it.
    const PrizeRow& row = kPrizes[std::clamp(prize, 0, kPrizeRows - 1)];
    switch (row.kind) {
        case PrizeKind::Coins:
            GameApp::s_Money = AddCapped(GameApp::s_Money, row.amount, GameApp::kCountLimit);
            break;
        case PrizeKind::Medals:
            GameApp::s_Medal = AddCapped(GameApp::s_Medal, row.amount, kMaxMedals);
            break;
        case PrizeKind::Grenades:
            GameApp::s_GrenadeNum = AddCapped(GameApp::s_GrenadeNum, row.amount, kMaxGrenades);
            DrawStock(kGrenadeBoxTag, ShopCatalogue::ShownGrenades(), kGrenadeStockAt, kStockScale);
            break;
        case PrizeKind::HealPacks: {
            // The new total is worked out here because SetHealPacks expects a total and the box is
            // drawn with the same number.
            const int count = std::min(Clamp(HealPacks(), GameApp::kMaxHealBoxes) + row.amount,
                                       GameApp::kMaxHealBoxes);
            SetHealPacks(count);
            DrawStock(kHealBoxTag, count, kHealStockAt, kStockScale);
            break;
        }
        case PrizeKind::SkillRefills:
            RefillSkill(row.amount);
            break;
    }
    Saved();
}

void ccbGetItemLayer::RefillSkill(int refills) {
    // During play the level's own gauge is the one the level end stores.
    int& gauge = InSupplyForm() ? m_pControler->m_iSkillEnergy : GameApp::s_SkillEnergy[0];
    // A gauge that isn't full uses up one refill at once and the rest are stored: 3 refills give a
    // full gauge and 2 in stock, or 3 in stock if it was full already. The amount must be at least
    // 1, or the stock would go down.
    if (gauge < GameApp::kFullSkillGauge) {
        gauge = GameApp::kFullSkillGauge;
        --refills;
    }
    GameApp::m_Sell2 = AddCapped(GameApp::m_Sell2, refills, GameApp::kCountLimit);
}

// Closes the panel and returns control to where it was opened from: the running level, the result
// row after a win, or the loss form. It passes the same test as a purchase, so the panel can't be
// closed in the middle of a draw.
void ccbGetItemLayer::DisAppear(eng::Ref* /*sender*/) {
    if (!MayBuy()) return;
    if (m_pControler) m_pControler->m_bPostBattleOpen = false;
    m_bActive = false;
    // A close within the opening delay must cancel the pending key change, which would otherwise
    // fire after the keys have been handed on.
    unschedule(kGridKey);
    removeChildByTag(kShadeTag);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kCloseTimeline);
    if (InSupplyForm()) {
        // Ends the supply form: from here InSupplyForm is false, and heal packs and the skill
        // gauge are read from the record again.
        m_pControler->m_iSupplyPanel = 0;
        m_pControler->m_bStopped = false;
        backInBuJiLayer();
    } else if (m_pControler) {
        // Without a result menu this counts as not won, and the keys go to the loss form.
        const bool won = m_pControler->m_pGameoverMenu && m_pControler->m_pGameoverMenu->IsWon();
        m_pControler->ResultMenusTakeTouches(true);
        m_pControler->initKey(won ? CGameControler::kKeyResultRow : CGameControler::kKeyLost);
    }
    Saved();
    // The bar stays on for kBarDelay after the closing timeline has started, and disZD then hides
    // it.
    scheduleOnce([this](float dt) { disZD(dt); }, kBarDelay, kBarKey);
}

void ccbGetItemLayer::backInBuJiLayer() {
    // The prompts go even without a controller, since appearInFigher adds them again each time.
    for (int tag : kPromptTags) removeChildByTag(tag);
    if (!m_pControler) return;
    m_pControler->initKey(CGameControler::kKeyPlay);
    m_pControler->reloadResCount();
}

void ccbGetItemLayer::disZD(float /*dt*/) {
    if (eng::Node* bar = getChildByTag(kBottomBarTag)) bar->setVisible(false);
}

// The form is looked up when the delay ends, not when the panel was opened, so the keys match the
// state at that moment.
void ccbGetItemLayer::initZhanhouMenu(float dt) {
    if (InSupplyForm())
        initZhanhouMenuInWar(dt);
    else
        initZhanhouMenuNormal(dt);
}

void ccbGetItemLayer::initZhanhouMenuNormal(float /*dt*/) {
    // Closed meanwhile: the keys already belong to what the close handed them to.
    if (m_bActive && m_pControler) m_pControler->initKey(CGameControler::kKeyPostBattle);
}

void ccbGetItemLayer::initZhanhouMenuInWar(float /*dt*/) {
    // The same test as in the normal form: a panel closed during the delay leaves the keys alone.
    if (m_bActive && m_pControler) m_pControler->initKey(CGameControler::kKeySupply);
}

// The shared path of all exits: it checks that a press is allowed, then calls the given handler on
// the result row. With `leaves` set, the panel first marks itself as leaving, and MayPress refuses
// further purchases and exits from then on.
void ccbGetItemLayer::Exit(void (ccbGameoverBtnMenu::*handler)(eng::Ref*), bool leaves) {
    if (!MayPress()) return;
    if (leaves) m_bLeaving = true;
    ccbGameoverBtnMenu* row = ccbGameoverBtnMenu::s_pccbGameoverBtnMenu;
    if (!row) {
        eng::log("%s: no result row to leave the level by", kFile);
        return;
    }
    (row->*handler)(nullptr);
}

void ccbGetItemLayer::OnShop(eng::Ref* /*sender*/) {
    Exit(&ccbGameoverBtnMenu::OnShop, false);
}

void ccbGetItemLayer::OnContinue(eng::Ref* /*sender*/) {
    Exit(&ccbGameoverBtnMenu::OnContinue, false);
}

void ccbGetItemLayer::OnReturn(eng::Ref* /*sender*/) {
    Exit(&ccbGameoverBtnMenu::OnReturn, false);
}

void ccbGetItemLayer::OnReplay(eng::Ref* /*sender*/) {
    Exit(&ccbGameoverBtnMenu::OnReplay, false);
}

// This exit and OnGetAchieve pass true and so block the panel themselves; the other four leave
// that to the row's IsChosen.
void ccbGetItemLayer::OnRechoseHero(eng::Ref* /*sender*/) {
    Exit(&ccbGameoverBtnMenu::OnRechoseHero, true);
}

void ccbGetItemLayer::OnGetAchieve(eng::Ref* /*sender*/) {
    Exit(&ccbGameoverBtnMenu::OnGetAchieve, true);
}
