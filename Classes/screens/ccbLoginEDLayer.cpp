#include "screens/ccbLoginEDLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CSizeLayer.h"
#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/ParticleSystem.h"
#include "overlays/OverlayLayout.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "screens/LoginWheelOwner.h"
#include "screens/MainMenu.h"

using namespace loginwheel;

namespace {

const char* const kFile = "22.ccbi";
const char* const kLoaderName = "ccbLoginEDLayer";
const char* const kAppearTimeline = "Default Timeline2";
const char* const kStartTimeline = "Default Timeline";
const char* const kPrizeCloseTimeline = "Default Timeline3";
const char* const kBackCloseTimeline = "Default Timeline4";
const char* const kTimerKey = "Timer";
const char* const kStartKey = "Start";
const char* const kKeysKey = "refuseMainControl";
const char* const kSelfControlKey = "initSelfControl";

// The reel frame (root child 101) and what the code puts in it.
const eng::Vec2 kReelBackAt(273.f, 175.f);
const eng::Size kReelSize(424.f, 138.f);
const eng::Vec2 kReelAt(106.f, 160.f);
// In the reel: place 1, under the selection frame.
const eng::Vec2 kSelectedAt(165.f, 75.f);
constexpr float kPlacePitch = 160.f;
constexpr float kPlaceLeft = 5.f;
constexpr float kReelPictureY = 75.f;
constexpr float kStripeRightX = 100.f;
constexpr float kStripeLeftX = -290.f;
constexpr float kStripeY = 42.f;
const eng::Rect kSelectionFrameRect(0.f, 0.f, 108.f, 102.f);
constexpr float kFrameDelay = 0.1f;

// A tile: the prize picture and its sparkles centred on it.
const eng::Vec2 kTileCentre(46.f, 44.f);
const eng::Vec2 kCentred(0.5f, 0.5f);
const eng::Rect kSparkleRect(0.f, 0.f, 92.f, 89.f);
const eng::Rect kShineRect(0.f, 0.f, 90.f, 88.f);
constexpr int kShineFrames = 9;
const eng::Vec2 kCostAt(435.f, 50.f);

// The third-day panel (root child 103): its code-made pictures carry this tag, so a reopening
// can replace them.
constexpr int kThirdDayPictureTag = 50;
const eng::Vec2 kGiftAt(141.f, 70.f);
const eng::Vec2 kGiftNoteAt(141.f, 180.f);
const eng::Vec2 kWeaponShineAnchor(0.8f, 0.2f);
const eng::Vec2 kWeaponShineAt(168.f, 33.f);
const eng::Vec2 kWeaponNoteAt(145.f, 180.f);
constexpr int kGiftWeapon = 7;

const eng::Color4B kShade(20, 20, 20, 230);
const eng::Size kShadeSize(1800.f, 600.f);
constexpr int kHiddenRootChild = 5;  // the "come back tomorrow" ribbon
constexpr int kReelFrameZ = 5;
constexpr int kPrizePanelZ = 5;

// The draws: a slot's row is the n-th free one of its tier, n in 1-20; a pass of RandomResult
// takes the n-th slot of its tier, n in 1-8, and keeps it by its chance in per cent, with
// tiers 5 and 6 counting as 0 and 1; each reel place opens on one of three slots.
constexpr int kRowDrawSpread = 20;
constexpr int kPassDrawSpread = 8;
constexpr int kPerCent = 100;
constexpr int kPassTiers = 5;
constexpr int kSlotsPerPlace = 3;
// Choices the reel makes at one turn before it takes any slot.
constexpr int kMaxChoices = 100;
// Where the reel starts while nothing is chosen yet.
constexpr int kUndecidedSlot = 5;

std::string ItemPicture(int index) {
    return "tu16/item/" + std::to_string(index) + ".png";
}

// Tiers whose tiles sparkle, and those that also shine.
bool Sparkles(int tier) {
    return tier == 3 || tier == 4 || tier == 6;
}
bool Shines(int tier) {
    return tier == 4 || tier == 6;
}

// A count of the record raised by `amount` but kept to `cap`; one already above it stays.
int AddCapped(int value, int amount, int cap) {
    return value >= cap ? value : std::min(cap, value + amount);
}

template <typename NodeKind>
void RemoveAndForget(NodeKind*& node) {
    eng::Node* removed = node;
    common::RemoveNode(removed);
    node = nullptr;
}

// Every slot's tier has at least as many prize rows as slots drawing from it, so a day's draw
// always finds a free row for every slot.
constexpr bool TiersCoverSlots() {
    for (int tier : kSlotTiers) {
        int slots = 0, rows = 0;
        for (int other : kSlotTiers) slots += other == tier ? 1 : 0;
        for (const PrizeEntry& e : kPrizes) rows += e.tier == tier ? 1 : 0;
        if (rows < slots) return false;
    }
    return true;
}
static_assert(TiersCoverSlots(), "a slot tier has fewer prize rows than slots");

constexpr bool RowsNumberedInOrder() {
    for (int i = 0; i < kPrizeCount; ++i) {
        if (kPrizes[size_t(i)].index != i) return false;
    }
    return true;
}
static_assert(RowsNumberedInOrder(), "a prize row's index is not its place in the table");

// The node of the file's root with the tag, or an empty stand-in (logged) so the wheel still
// works without its art.
eng::Node* RootChild(eng::Node* root, int tag) {
    if (eng::Node* child = root->getChildByTag(tag)) return child;
    eng::log("%s: no root child tagged %d; an empty one stands in", kFile, tag);
    eng::Node* standIn = eng::Node::create();
    root->addChild(standIn, 0, tag);
    return standIn;
}

}  // namespace

ccbLoginEDLayer* ccbLoginEDLayer::s_pccbLoginEDLayer = nullptr;

ccbLoginEDLayer* ccbLoginEDLayer::create() {
    return eng::makeAutoreleased<ccbLoginEDLayer>();
}

std::shared_ptr<const eng::NodeLoader> ccbLoginEDLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbLoginEDLayer::create);
}

ccbLoginEDLayer* ccbLoginEDLayer::ReadFromFile(LoginWheelOwner* owner) {
    eng::TimelinePlayer* player = nullptr;
    auto* wheel = ReadOverlayLayout<ccbLoginEDLayer>(kFile, kLoaderName, loader(), &player);
    if (!wheel) {
        eng::log("%s: no daily wheel opens", kFile);
        return nullptr;
    }
    wheel->setAnimationManager(player, owner);
    return wheel;
}

ccbLoginEDLayer::ccbLoginEDLayer() = default;

ccbLoginEDLayer::~ccbLoginEDLayer() {
    if (s_pccbLoginEDLayer == this) s_pccbLoginEDLayer = nullptr;
}

void ccbLoginEDLayer::setAnimationManager(eng::TimelinePlayer* manager, LoginWheelOwner* owner) {
    m_pAnimationManager = manager;
    m_pOwner = owner;
}

eng::MenuItem::Callback ccbLoginEDLayer::resolveMenuCallback(const std::string& name) {
    if (name == "On1") return [this](eng::Ref* sender) { OnStart(sender); };
    if (name == "On2") return [this](eng::Ref* sender) { OnBack(sender); };
    return nullptr;
}

void ccbLoginEDLayer::onNodeLoaded(eng::Node* /*node*/) {
    // The ribbon is the file's sixth child, counted before the reel frame is moved up.
    const std::vector<eng::Node*>& children = getChildren();
    eng::Node* ribbon = children.size() > kHiddenRootChild ? children[kHiddenRootChild] : nullptr;
    s_pccbLoginEDLayer = this;
    m_pGrid = RootChild(this, kGridTag);
    m_pReelFrame = RootChild(this, kReelFrameTag);
    m_pThirdDay = RootChild(this, kThirdDayTag);
    reorderChild(m_pReelFrame, kReelFrameZ);
    buildReel();
    buildThirdDayPanel();
    addPrizePanel();
    if (ribbon) ribbon->setVisible(false);
}

void ccbLoginEDLayer::buildReel() {
    eng::Sprite* back = common::SpriteOrBlank("tu16/zhuanpan/limian.png");
    back->setPosition(kReelBackAt);
    m_pReelFrame->addChild(back, -5);

    m_pReel = common::CSizeLayer::createWithSize(kReelSize);
    m_pReel->setPosition(kReelAt);
    m_pReelFrame->addChild(m_pReel, -1);

    const float stripeX[] = {kStripeRightX, kStripeLeftX};
    for (size_t i = 0; i < m_pStripes.size(); ++i) {
        m_pStripes[i] = common::SpriteOrBlank("tu16/zhuanpan/pao.png");
        m_pStripes[i]->setAnchorPoint(eng::Vec2(0.f, 0.f));
        m_pStripes[i]->setPosition(stripeX[i], kStripeY);
        m_pReel->addChild(m_pStripes[i], -2);
    }

    eng::ParticleSystem* glowBehind = eng::ParticleSystem::create("tu16/zhuanpan/beihou.plist");
    glowBehind->setAnchorPoint(kCentred);
    glowBehind->setPosition(kSelectedAt);
    m_pReel->addChild(glowBehind, -2);

    eng::Sprite* frame = common::CreateAnimation(
        "tu16/zhuanpan/xuanzhong1.png", kSelectedAt, kCentred, "tu16/zhuanpan/xuanzhong", 2,
        kSelectionFrameRect, true, false, kFrameDelay, nullptr);
    m_pReel->addChild(frame, -2);
}

void ccbLoginEDLayer::buildThirdDayPanel() {
    while (eng::Node* old = m_pThirdDay->getChildByTag(kThirdDayPictureTag)) {
        old->removeFromParent();
    }
    auto add = [this](eng::Sprite* picture, const eng::Vec2& at) {
        picture->setPosition(at);
        m_pThirdDay->addChild(picture, 0, kThirdDayPictureTag);
        return picture;
    };
    for (int i = 0; i < MarksFor(GameApp::s_PrizeDayNum); ++i) {
        add(common::SpriteOrBlank("tu16/an.png"), kMarkPositions[size_t(i)]);
    }
    if (GameApp::s_WeaponOwn[kGiftWeapon] != 0) {
        add(common::SpriteOrBlank("tu16/qian.png"), kGiftAt);
        add(common::SpriteOrBlank("tu16/jiangli500.png"), kGiftNoteAt);
        return;
    }
    add(common::SpriteOrBlank("tu16/qiang1.png"), kGiftAt);
    eng::Sprite* shine = add(common::SpriteOrBlank("tu16/qiang2.png"), kWeaponShineAt);
    shine->setAnchorPoint(kWeaponShineAnchor);
    shine->runAction(eng::RepeatForever::create(
        eng::Sequence::createWith(eng::ScaleTo::create(0.5f, 1.3f), eng::ScaleTo::create(0.2f, 1.f),
                                  eng::DelayTime::create(1.5f))));
    add(common::SpriteOrBlank("tu16/santian.png"), kWeaponNoteAt);
}

void ccbLoginEDLayer::addPrizePanel() {
    m_pPrizePanel = ccbGetPrizeLayer::ReadFromFile();
    if (!m_pPrizePanel) return;
    m_pPrizePanel->setPosition(0.f, 0.f);
    addChild(m_pPrizePanel, kPrizePanelZ);
}

void ccbLoginEDLayer::initPrize() {
    if (GameApp::s_PrizeSave[0] >= 0) {
        for (int i = 0; i < kSlotCount; ++i) {
            int& saved = GameApp::s_PrizeSave[i];
            if (!IsPrizeIndex(saved)) {
                eng::log("ccbLoginEDLayer: saved slot %d holds prize %d; prize 0 stands in", i,
                         saved);
                saved = 0;
            }
            m_slots[size_t(i)] = saved;
        }
        return;
    }
    // Each fresh draw starts from a full table: a second draw in one layer would otherwise find
    // nothing left for the one-row tier and never end.
    for (PrizeEntry& entry : m_prizes) entry.taken = false;
    for (int i = 0; i < kSlotCount; ++i) {
        const int tier = kSlotTiers[size_t(i)];
        std::vector<PrizeEntry*> free;
        for (PrizeEntry& entry : m_prizes) {
            if (entry.tier == tier && !entry.taken) free.push_back(&entry);
        }
        // The n-th free row of the tier, counted cyclically through the table from row 0.
        const int n = int(lrand48() % kRowDrawSpread) + 1;
        PrizeEntry* chosen = free[size_t((n - 1) % int(free.size()))];
        chosen->taken = true;
        m_slots[size_t(i)] = chosen->index;
        GameApp::s_PrizeSave[i] = chosen->index;
    }
    GameApp::SaveEveryDayItem();
}

void ccbLoginEDLayer::Appear() {
    setVisible(true);
    m_bSpinning = false;
    if (m_pOwner) m_pOwner->m_bWheelActive = true;
    removeChildByTag(kShadeTag);
    eng::LayerColor* shade = eng::LayerColor::create(kShade, kShadeSize.width, kShadeSize.height);
    shade->setPosition(0.f, 0.f);
    addChild(shade, -10, kShadeTag);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kAppearTimeline);
    addTiles();
    addCost();
    fillReel();
    // The day's count has moved on since the file was read.
    buildThirdDayPanel();
    scheduleOnce([this](float dt) { initSelfControl(dt); }, kKeysAfterAppear, kSelfControlKey);
}

void ccbLoginEDLayer::addTiles() {
    for (int i = 0; i < kSlotCount; ++i) m_pGrid->removeChildByTag(kFirstTileTag + i);
    for (int i = 0; i < kSlotCount; ++i) {
        const PrizeEntry& entry = Slot(i);
        eng::Sprite* tile = common::SpriteOrBlank("tu16/di.png");
        tile->setPosition(SlotTilePosition(i));
        m_pGrid->addChild(tile, 0, kFirstTileTag + i);
        if (Sparkles(entry.tier)) {
            tile->addChild(common::CreateAnimation("tu16/san1.png", kTileCentre, kCentred,
                                                   "tu16/san", 2, kSparkleRect, true, false,
                                                   kFrameDelay, nullptr));
        }
        if (Shines(entry.tier)) {
            tile->addChild(common::CreateAnimation("Animation/prize4/1.png", kTileCentre, kCentred,
                                                   "Animation/prize4/", kShineFrames, kShineRect,
                                                   true, false, kFrameDelay, nullptr));
        }
        eng::Sprite* picture = common::SpriteOrBlank(ItemPicture(entry.index));
        picture->setPosition(kTileCentre);
        tile->addChild(picture);
    }
}

void ccbLoginEDLayer::addCost() {
    m_pGrid->removeChildByTag(kCostTag);
    eng::Sprite* cost =
        common::SpriteOrBlank(GameApp::s_PrizeFree != 0 ? "tu16/mianfei.png" : "tu16/500.png");
    cost->setPosition(kCostAt);
    m_pGrid->addChild(cost, 0, kCostTag);
}

void ccbLoginEDLayer::fillReel() {
    for (int p = 0; p < kPlaces; ++p) m_pReel->removeChildByTag(kFirstReelTag + p);
    for (int p = 0; p < kPlaces; ++p) {
        m_iPlaceSprite[size_t(p)] = p;
        const int slot = kSlotsPerPlace * p + int(lrand48() % kSlotsPerPlace);
        m_iPlaceSlot[size_t(p)] = slot;
        eng::Sprite* picture = common::SpriteOrBlank(ItemPicture(Slot(slot).index));
        picture->setPosition(kPlacePitch * float(p) + kPlaceLeft, kReelPictureY);
        m_pReel->addChild(picture, -2, kFirstReelTag + p);
        m_pItems[size_t(p)] = picture;
    }
}

void ccbLoginEDLayer::initSelfControl(float /*dt*/) {
    if (m_pOwner) m_pOwner->initKey(LoginWheelOwner::kKeyWheel);
}

void ccbLoginEDLayer::OnStart(eng::Ref* /*sender*/) {
    if (m_bSpinning) return;
    if (GameApp::s_PrizeFree != 0) {
        GameApp::s_PrizeFree = 0;
    } else if (GameApp::s_Money < kSpinPrice) {
        // A paid spin needs the coins for it, as any price in the game does.
        eng::log("ccbLoginEDLayer: %d coins do not pay a spin of %d", GameApp::s_Money, kSpinPrice);
        return;
    } else {
        GameApp::s_Money -= kSpinPrice;
    }
    if (eng::Node* hint = m_pGrid->getChildByTag(kHintTag)) hint->removeFromParent();
    m_bSpinning = true;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kStartTimeline);
    if (m_pOwner) m_pOwner->clearAllKey();
    scheduleOnce([this](float dt) { Start(dt); }, kStartDelay, kStartKey);
}

void ccbLoginEDLayer::Start(float /*dt*/) {
    m_iTick = 0;
    m_iOffset = 0;
    m_iSpeed = kStartSpeed;
    m_bDecided = false;
    m_iChosen = kUndecidedSlot;
    if (m_pPrizePanel) m_pPrizePanel->SetFinished(false);
    schedule([this](float dt) { Timer(dt); }, kTimerKey, kTickSeconds);
}

void ccbLoginEDLayer::Timer(float /*dt*/) {
    if (m_iTick < kPrizeTick) ++m_iTick;
    if (m_bDecided) {
        if (!m_bJustDecided && m_iOffset == 0) {
            stopPhase();
            return;
        }
        m_bJustDecided = false;
    }
    m_iOffset += m_iSpeed;
    if (m_iOffset > kRotateAfter) rotate();
    placeReel();
}

void ccbLoginEDLayer::rotate() {
    m_iOffset = 0;
    std::rotate(m_iPlaceSprite.rbegin(), m_iPlaceSprite.rbegin() + 1, m_iPlaceSprite.rend());
    std::rotate(m_iPlaceSlot.rbegin(), m_iPlaceSlot.rbegin() + 1, m_iPlaceSlot.rend());
    const int sprite = m_iPlaceSprite[0];
    RemoveAndForget(m_pItems[size_t(sprite)]);
    const int slot = drawPlaceZeroSlot();
    m_iPlaceSlot[0] = slot;
    eng::Sprite* picture = common::SpriteOrBlank(ItemPicture(Slot(slot).index));
    picture->setAnchorPoint(kCentred);
    picture->setPosition(kPlaceLeft, kReelPictureY);
    m_pReel->addChild(picture, 0, kFirstReelTag + sprite);
    m_pItems[size_t(sprite)] = picture;
}

int ccbLoginEDLayer::drawPlaceZeroSlot() {
    for (int choices = 0;; ++choices) {
        int slot;
        if (m_iTick > kDecideAfterTick && !m_bDecided) {
            // A saved day from a damaged record may keep only slots that are in view; the reel
            // then takes any slot rather than turn for ever.
            slot = choices < kMaxChoices ? RandomResult() : int(lrand48() % kSlotCount);
            m_bJustDecided = true;
            m_iChosen = slot;
            m_bDecided = true;
        } else {
            slot = int(lrand48() % kSlotCount);
        }
        // A slot already in view is drawn again; a choice that collided is made anew.
        if (slot != m_iPlaceSlot[1] && slot != m_iPlaceSlot[2]) return slot;
        m_bDecided = false;
    }
}

void ccbLoginEDLayer::placeReel() {
    for (int p = 0; p < kPlaces; ++p) {
        if (eng::Sprite* item = m_pItems[size_t(m_iPlaceSprite[size_t(p)])]) {
            item->setPositionX(PlaceX(p));
        }
    }
    m_pStripes[0]->setPositionX(float(m_iOffset) + kStripeRightX);
    m_pStripes[1]->setPositionX(float(m_iOffset) + kStripeLeftX);
}

float ccbLoginEDLayer::PlaceX(int place) const {
    return kPlacePitch * float(place) + float(m_iOffset) + kPlaceLeft;
}

void ccbLoginEDLayer::stopPhase() {
    if (m_iTick == kPrizeTick) {
        GetPrize();
        m_pGlow = eng::ParticleSystem::create("tu16/zhuanpan/xuanzhong.plist");
        m_pGlow->setAnchorPoint(kCentred);
        m_pGlow->setPosition(kSelectedAt);
        m_pReel->addChild(m_pGlow, 1);
    }
    ++m_iTick;
    if (m_iTick == kAnnounceTick) {
        m_pGlow->setVisible(false);
        RemoveAndForget(m_pGlow);
        Next();
    }
    // Without a panel the announcement is over as soon as it is due.
    const bool announced = m_pPrizePanel ? m_pPrizePanel->IsFinished() : m_iTick >= kAnnounceTick;
    if (!announced) return;
    unschedule(kTimerKey);
    afterPanel();
}

void ccbLoginEDLayer::afterPanel() {
    if (Slot(m_iChosen).kind == kPrizeSpinAgain) {
        scheduleOnce([this](float dt) { Start(dt); }, 0.f, kStartKey);
        return;
    }
    if (GameApp::s_FirstLogin == 2) {
        GameApp::s_FirstLogin = 3;
        GameApp::SaveGuide();
        GameApp::ChangeScene(MainMenu::StartMenu(0, 0, true));
        return;
    }
    closeAfterPrize();
}

void ccbLoginEDLayer::closeAfterPrize() {
    if (m_pOwner) {
        m_pOwner->m_bEntering = false;
        m_pOwner->m_bPrizeUp = false;
    }
    removeChildByTag(kShadeTag);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kPrizeCloseTimeline);
    setVisible(false);
}

int ccbLoginEDLayer::RandomResult() {
    for (int target = kFirstPassTarget; target >= 0; --target) {
        std::vector<int> candidates;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (Slot(slot).tier % kPassTiers == target) candidates.push_back(slot);
        }
        const int n = int(lrand48() % kPassDrawSpread) + 1;
        if (candidates.empty()) continue;
        const int slot = candidates[size_t((n - 1) % int(candidates.size()))];
        if (int(lrand48() % kPerCent) < Slot(slot).chance) return slot;
    }
    // Only slots restored from a damaged record can leave every pass without a taker; any slot
    // then serves, drawn so that the reel can always find one not in view.
    eng::log("ccbLoginEDLayer: no slot kept in any pass; one is drawn at random");
    return int(lrand48() % kSlotCount);
}

void ccbLoginEDLayer::GetPrize() {
    const PrizeEntry& prize = Slot(m_iChosen);
    switch (prize.kind) {
        case kPrizeCoins:
            GameApp::s_Money = AddCapped(GameApp::s_Money, prize.amount, GameApp::kCountLimit);
            break;
        case kPrizeMedals:
            GameApp::s_Medal = AddCapped(GameApp::s_Medal, prize.amount, kMedalCap);
            break;
        case kPrizeGrenades:
            GameApp::s_GrenadeNum = AddCapped(GameApp::s_GrenadeNum, prize.amount, kGrenadeCap);
            break;
        case kPrizeHealPacks:
            GameApp::s_Healbox =
                AddCapped(GameApp::s_Healbox, prize.amount, GameApp::kMaxHealBoxes);
            break;
        case kPrizeSkillRefills: {
            int refills = prize.amount;
            // The first refill fills a gauge that is not full; the rest are stored.
            if (GameApp::s_SkillEnergy[0] < GameApp::kFullSkillGauge) {
                GameApp::s_SkillEnergy[0] = GameApp::kFullSkillGauge;
                --refills;
            }
            GameApp::m_Sell2 = AddCapped(GameApp::m_Sell2, refills, GameApp::kCountLimit);
            break;
        }
        default:
            break;  // the rows that grant nothing, and the free re-spin
    }
    GameApp::SaveGetPrize();
    GameApp::SaveStatus();
}

void ccbLoginEDLayer::Next() {
    const PrizeEntry& prize = Slot(m_iChosen);
    if (m_pPrizePanel) {
        m_pPrizePanel->initPrize(prize.index);
        m_pPrizePanel->Appear();
    }
    if (prize.kind != kPrizeSpinAgain) {
        scheduleOnce([this](float dt) { refuseMainControl(dt); }, kKeysAfterPrize, kKeysKey);
    }
}

void ccbLoginEDLayer::OnBack(eng::Ref* /*sender*/) {
    if (m_bSpinning || GameApp::s_FirstLogin == 2) return;
    m_bSpinning = true;
    if (m_pOwner) {
        m_pOwner->m_bEntering = false;
        m_pOwner->m_bPrizeUp = false;
    }
    removeChildByTag(kShadeTag);
    // The close timeline takes the board away; a file without it would leave the board up.
    if (!m_pAnimationManager || !m_pAnimationManager->runTimeline(kBackCloseTimeline)) {
        setVisible(false);
    }
    if (m_pOwner) m_pOwner->clearAllKey();
    scheduleOnce([this](float dt) { refuseMainControl(dt); }, kKeysAfterClose, kKeysKey);
}

void ccbLoginEDLayer::refuseMainControl(float /*dt*/) {
    if (!m_pOwner) return;
    m_pOwner->m_bWheelActive = false;
    m_pOwner->initKey(LoginWheelOwner::kKeyTitleButtons);
    m_pOwner->backCallBack(true);
}
