// The chapter screen's other views and its ways out: the key set-ups of the chapter view, the
// level panel and the boss gallery; the gallery itself; the shop and back buttons; and the
// timeline transitions the level panel, the shop and the menu loading play on it.
#include <iterator>
#include <optional>
#include <vector>

#include "app/GameApp.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "keynav/BKeyPoint.h"
#include "keynav/ChosenBox.h"
#include "screens/ChapterRecord.h"
#include "screens/FirstLogin.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/MenuPages.h"
#include "screens/ccbLayer.h"

namespace {

using eng::Size;
using eng::Vec2;

// All three set-ups below bind the back key to a tap at this point.
constexpr Vec2 kBackButton{62, 45};
constexpr float kShopButtonX = 400.f;

// One stop for the highlight. The optional taps are the keys that press a fixed point while the
// focus is here; an empty one adds no link in NewPoint.
struct FocusPoint {
    Vec2 centre;
    Size size;
    std::optional<Vec2> okTap;
    std::optional<Vec2> leftTap;
    std::optional<Vec2> rightTap;
};

struct KeyTap {
    BkeyCode key;
    Vec2 point;
};

// One row of the table that initKey reads. Bindings hold whatever has the focus, while rows form
// the grid the highlight moves over; the gallery has bindings and no rows.
struct KeySetUp {
    int mode;
    float shopY;  // where the shop button stands (0: it stays)
    // Whether initKey itself shows the highlight. It is false for the chapter view, so callers
    // that want it there must turn it on after initKey.
    bool highlight;
    std::vector<KeyTap> bindings;
    std::vector<std::vector<FocusPoint>> rows;
    int row, column;  // the focus
    bool keysOn;      // the chapter view's keys wait for its "Start"
};

const Size kShopSize{90, 43};
const Size kSlotSize{145, 71};
// The OK tap lands 20 above the centre of the focus, still inside the box: half of its height of
// 43 is 21.5.
const FocusPoint kShopOverPanel{{400, 380}, kShopSize, Vec2(400, 400), {}, {}};
FocusPoint Slot(float x, float y) {
    return {{x, y}, kSlotSize, {}, {}, {}};
}

// Up from any column of the level grid lands on the shop, so its row holds it three times.
const KeySetUp kSetUps[] = {
    {ccbLayer::kKeysChapterView,
     400,
     false,
     {{BKEY_BACK, kBackButton}},
     {{{{400, 400}, kShopSize, {}, {}, {}}},
      {{{410, 240}, {200, 200}, {}, Vec2(400, 351), Vec2(200, 351)}},
      {{{402, 50}, {53, 83}, {}, {}, {}}}},
     2,
     0,
     false},
    {ccbLayer::kKeysLevelMenu,
     380,
     true,
     {{BKEY_BACK, kBackButton}},
     {{kShopOverPanel, kShopOverPanel, kShopOverPanel},
      {Slot(143, 283), Slot(404, 283), Slot(664, 283)},
      {Slot(143, 147), Slot(404, 147), Slot(664, 147)}},
     1,
     0,
     true},
    {ccbLayer::kKeysGallery,
     0,
     false,
     {{BKEY_UP, {154, 240}},
      {BKEY_LEFT, {154, 240}},
      {BKEY_DOWN, {650, 240}},
      {BKEY_RIGHT, {650, 240}},
      {BKEY_OK, {413, 240}},
      {BKEY_BACK, kBackButton}},
     {},
     0,
     0,
     true},
};
static_assert(std::size(kSetUps) == 3, "the chapter view, the level panel and the gallery");

// Returns null for a mode that has no row in the table; initKey must check for that.
const KeySetUp* FindSetUp(int mode) {
    for (const KeySetUp& setUp : kSetUps) {
        if (setUp.mode == mode) return &setUp;
    }
    return nullptr;
}

// Only the taps that are set become links. The middle stop of the chapter view, for example, gets
// LEFT and RIGHT links and no OK link.
BKeyPoint* NewPoint(const FocusPoint& focus) {
    auto* point = new BKeyPoint(focus.centre, focus.size);
    const std::pair<BkeyCode, const std::optional<Vec2>*> links[] = {
        {BKEY_OK, &focus.okTap}, {BKEY_LEFT, &focus.leftTap}, {BKEY_RIGHT, &focus.rightTap}};
    for (const auto& [key, tap] : links) {
        if (*tap) point->addKey(key, new BKeyPoint(**tap, Size()), BKeyPoint::kLinkTap);
    }
    return point;
}

// The delays OnShop gives scheduleOnce before GoToShop runs, so that the leaving timelines get
// time to play first.
constexpr float kShopDelayFromPanel = 0.6f;
constexpr float kShopDelayFromView = 0.5f;
const eng::Color3B kUnbeatenTint(25, 25, 25);

}  // namespace

// ----- Keys -----

void ccbLayer::initKey(int mode) {
    eng::log("ccbLayer::initKey");
    setThis(this);
    setShowChosenBox(false);
    // The old bindings and focus points go before the mode is looked up, so an unknown mode ends
    // with no keys at all and m_bKeyShow unchanged.
    removeAllKeyControl();
    removeAllKeyPoint();
    const KeySetUp* setUp = FindSetUp(mode);
    if (!setUp) {
        eng::log("ccbLayer: no key set-up %d; the keys stay cleared", mode);
        return;
    }
    // A shopY of 0 leaves the button where it stands. The gallery uses that, since
    // ChangeShowModeStart hides the button there anyway.
    if (setUp->shopY > 0.f) m_pShopButton->setPosition(kShopButtonX, setUp->shopY);
    if (mode == kKeysLevelMenu) m_pShopButton->setVisible(true);
    // Without rows there is nothing to highlight, so the gallery gets no new box.
    if (!setUp->rows.empty()) setChosenBox(ChosenBox::createChosenBox());
    for (const KeyTap& tap : setUp->bindings) addKeyControl(tap.key, tap.point);
    for (const std::vector<FocusPoint>& row : setUp->rows) {
        // Opens a new row; getItemNum() - 1 in the loop below is then the index of that row.
        addItemKeyPoint(0);
        for (const FocusPoint& point : row) addKeyPoint(getItemNum() - 1, NewPoint(point));
    }
    // Over the level panel the highlight draws above everything in the scene.
    if (mode == kKeysLevelMenu) setChosenBoxParent(eng::Director::instance().getRunningScene());
    setShowChosenBox(setUp->highlight);
    // The focus is an index into the rows, so it can be set only once they have been added.
    setKeyIndex(setUp->row, setUp->column);
    // Overwrites what the caller had set. Code that wants keys in the chapter view, whose keysOn
    // is false, has to ask for them after initKey returns.
    m_bKeyShow = setUp->keysOn;
    ApplyKeyGate();
}

// ----- The boss gallery -----

void ccbLayer::ChangeShowModeStart(eng::Ref* /*sender*/) {
    // A toggle between the chapter view and the gallery. The gallery keeps the chapter view's menu
    // status, so this check lets the way back through as well.
    if (MainMenu::GetStatus() != kMenuStatusChapterView || m_bSharePanel || m_bToShop) return;
    m_iTouchID = 0;
    // The branches test the mode being left: 1 means the gallery is open and is now closing. The
    // flag flips only after them.
    if (m_iShowModeCCB == 1) {
        if (m_pAnimationManager) m_pAnimationManager->runTimeline("dizuoshou copy copy");
        initKey(kKeysChapterView);
        // The chapter view's set-up leaves keys and highlight off. Coming from the gallery both
        // are wanted, so they are switched on here and the gate is applied again.
        m_bKeyShow = true;
        setShowChosenBox(true);
        ApplyKeyGate();
        m_pBossButton->setVisible(true);
        m_pShopButton->setVisible(true);
        leveMenuBack();
    } else {
        if (m_pAnimationManager) m_pAnimationManager->runTimeline("dizuoshou copy");
        initKey(kKeysGallery);
        m_pBossButton->setVisible(false);
        m_pShopButton->setVisible(false);
        HideChapterControls();
    }
    m_iShowModeCCB = m_iShowModeCCB == 1 ? 0 : 1;
    eng::log("ccbLayer::ChangeShowModeStart m_iShowModeCCB :%d", m_iShowModeCCB);
    // Must follow the flip, because HideAll arranges the screen for the mode it finds in
    // m_iShowModeCCB.
    HideAll();
}

// Arranges the screen for the current mode rather than hiding everything: in the gallery it swaps
// the carousel for one boss, otherwise it takes the bosses and arrows away. It leaves m_iBoss
// alone, so the selected boss is kept.
void ccbLayer::HideAll() {
    if (m_iShowModeCCB == 1) {
        HideNames();
        ShowBoss(m_iBoss, true);
        m_pArrows->setVisible(true);
        getChildByTag(kMiniaturesTag)->setVisible(false);
        for (int i = 0; i < kPages; ++i) {
            m_pFrames[i]->setVisible(false);
            m_pPictures[i]->setVisible(false);
        }
        m_pHideLevel->setVisible(false);
        RemoveIdleEffect();
    } else {
        for (int b = 0; b < kBosses; ++b) ShowBoss(b, false);
        m_pArrows->setVisible(false);
        setTouchEnabled(true);
        // ShowBackdrop is called for chapters 0 to 4 only; the special chapter, 5, is left out
        // here and in ShowBoss.
        if (m_iChapter < kSpecialChapter) ShowBackdrop(m_iChapter);
    }
}

// Stops at the first boss instead of wrapping: at boss 0 the same boss is hidden and shown again.
void ccbLayer::Left(eng::Ref* /*sender*/) {
    if (m_iShowModeCCB != 1) return;
    ShowBoss(m_iBoss, false);
    m_iBoss = std::max(0, m_iBoss - 1);
    ShowBoss(m_iBoss, true);
}

// The mirror of Left, stopping at the last index, kBosses - 1 = 5.
void ccbLayer::Right(eng::Ref* /*sender*/) {
    if (m_iShowModeCCB != 1) return;
    ShowBoss(m_iBoss, false);
    m_iBoss = std::min(kBosses - 1, m_iBoss + 1);
    ShowBoss(m_iBoss, true);
}

// Shows or hides what belongs to one boss. The index goes straight into the arrays, so it must be
// 0 to 5. Figure parts may be null and are checked; the name, closed picture and info are used
// without a check.
void ccbLayer::ShowBoss(int boss, bool show) {
    std::vector<eng::Node*> figure = {m_pBosses[boss]};
    // The boss at index 1 is made of four armatures, its main one and three parts, which have to
    // be shown, hidden and tinted together.
    if (boss == 1) figure.insert(figure.end(), std::begin(m_pBoss2Parts), std::end(m_pBoss2Parts));
    eng::Node* holder = getChildByTag(kBossButtonsTag);
    eng::Node* fight = BossFightButton();
    eng::Node* notOpen = holder ? holder->getChildByTag(kNotOpenTag) : nullptr;
    if (!show) {
        for (eng::Node* n : figure) {
            if (n) n->setVisible(false);
        }
        for (eng::Node* n : {m_pBossNames[boss], m_pBossClosed[boss], m_pBossInfo[boss]})
            n->setVisible(false);
        // Hiding does not touch the fight button, the "not available" picture or the backdrop. The
        // bosses share them, and the next show sets them again.
        return;
    }
    m_pNameMo->setVisible(false);
    m_pNameDian->setVisible(false);
    const bool beaten = BossBeaten(boss);
    // Two separate questions: BossFightOpen chooses between the button and the "not available"
    // picture, while beaten decides the tint and the closed picture.
    if (fight) fight->setVisible(BossFightOpen(boss));
    if (notOpen) notOpen->setVisible(!BossFightOpen(boss));
    if (!beaten) {
        for (eng::Node* n : figure) {
            if (n) n->setColor(kUnbeatenTint);
        }
        m_pBossClosed[boss]->setVisible(true);
    }
    m_pBossInfo[boss]->setVisible(true);
    m_pBossNames[boss]->setVisible(true);
    for (eng::Node* n : figure) {
        if (n) n->setVisible(true);
    }
    if (boss < kSpecialChapter) ShowBackdrop(boss);
}

void ccbLayer::BossEnter(eng::Ref* /*sender*/) {
    // The open check is repeated here because the OK key and a tap can arrive whatever the button
    // shows.
    if (m_bSharePanel || m_iShowModeCCB != 1 || !BossFightOpen(m_iBoss)) return;
    // StartLevel takes a level number, not a boss index, hence the conversion.
    StartLevel(BossFightLevel(m_iBoss), MainMenu::GetDifficult());
}

// ----- Leaving -----

void ccbLayer::OnShop(eng::Ref* /*sender*/) {
    // m_bToShop turns a second press away while the first is still waiting for its delay.
    // BottomBack and AllBack clear it again.
    if (m_bSharePanel || m_iShowModeCCB == 1 || !IntroOver() || m_bToShop) return;
    if (!MainMenu::GetMenuShop()) {
        eng::log("ccbLayer::OnShop: this menu scene has no shop; the button does nothing");
        return;
    }
    HideChapterControls();
    setShowChosenBox(false);
    m_bToShop = true;
    // While this is set, the level menu starts no new press on its slots.
    MainMenu::m_bShop = true;
    MenuLoading::m_bIsShop = true;
    if (MainMenu::GetStatus() == kMenuStatusLevelMenu) {
        SetDistouch();
        // ShopReturn only plays the level menu out. The menu status stays at the level menu, and
        // AllBack relies on that to know what lies under the shop.
        if (MenuLevelScreen* level = MainMenu::GetMenuLevel()) level->ShopReturn();
        AllMove();
        scheduleOnce([this](float dt) { GoToShop(dt); }, kShopDelayFromPanel, "GoToShop");
    } else {
        SetDistouch();
        RemoveIdleEffect();
        AllMoveWithBottom();
        SetSpriteDisable(false);
        scheduleOnce([this](float dt) { GoToShop(dt); }, kShopDelayFromView, "GoToShop");
    }
}

void ccbLayer::GoToShop(float /*dt*/) {
    MenuShopScreen* shop = MainMenu::CreateMenuShop();
    eng::Scene* running = eng::Director::instance().getRunningScene();
    if (!shop || !running) return;
    // The shop is added to the scene once; on later visits it already has a parent and is only put
    // back at z 1.
    if (!shop->getParent()) {
        running->addChild(shop, 1);
    } else {
        shop->getParent()->reorderChild(shop, 1);
    }
    shop->setVisible(true);
    shop->Appear();
}

void ccbLayer::OnReturn(eng::Ref* /*sender*/) {
    // m_bReturning blocks a repeated press once a way back has begun.
    if (m_bSharePanel || GameApp::m_bHasShopLayer || m_bReturning) return;
    eng::log("ABCDABCD");
    if (m_iShowModeCCB == 1) {
        eng::log("ccbLayer::OnReturn IF");
        // Closing the gallery returns before m_bReturning is set, so the next press can still
        // leave the chapter view.
        ChangeShowModeStart(nullptr);
        return;
    }
    eng::log("ccbLayer::OnReturn m_iShowModeCCB :%d", m_iShowModeCCB);
    const int status = MainMenu::GetStatus();
    if (status == kMenuStatusChapterView) {
        eng::log("ccbLayer::OnReturn case 0");
        m_bReturning = true;
        GameApp::ChangeScene(FirstLogin::CreateScene(false, 0));
        return;
    }
    if (status != kMenuStatusLevelMenu) return;
    MenuLevelScreen* level = MainMenu::GetMenuLevel();
    // Checked before the flag is raised, so a press that finds no level menu does not block later
    // ones.
    if (!level) return;
    m_bReturning = true;
    m_bBusy = false;
    SetTouch();
    level->Return();
}

// ----- Transitions -----

void ccbLayer::BottomMove() {
    m_pHideLevel->setVisible(false);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("dizuoshou");
}

void ccbLayer::BottomBack() {
    m_pHideLevel->setVisible(false);
    m_iTouchID = 0;
    m_bToShop = false;
    // Restarts the count to kIntroTicks: 100 ticks of 0.01 s, about one second in which OnShop
    // refuses presses.
    m_iIntro = 0;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("dizuoshou hui");
}

void ccbLayer::ButtonBack() {
    m_pHideLevel->setVisible(false);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("daditushou hui");
}

void ccbLayer::AllMove() {
    m_pHideLevel->setVisible(false);
    // Puts the count past its threshold, 105 against 100, so IntroOver() already holds.
    m_iIntro = kIntroTicks + 5;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("zhuanchang");
}

void ccbLayer::AllBack() {
    m_pHideLevel->setVisible(false);
    m_bToShop = false;
    // Reopens the back button, which OnReturn ignores while this flag is set.
    m_bReturning = false;
    SetSpriteDisable(false);
    // Under the level menu the floor and the banner stay away as they do whenever the menu is
    // up, and the view's "Start" (its buttons and keys) must not come: only the back button
    // the shop took returns.
    const bool underLevelMenu = MainMenu::GetStatus() == kMenuStatusLevelMenu;
    if (m_pAnimationManager)
        m_pAnimationManager->runTimeline(underLevelMenu ? "dizuoshou" : "zhuanchang hui");
    // Only the chapter view waits through the intro again. Under the level menu the count stays as
    // it was, past the threshold if AllMove set it on the way to the shop.
    if (MainMenu::GetStatus() == kMenuStatusChapterView) m_iIntro = 0;
}

// The chapter view's way out to the shop; AllMove is the one used from the level panel.
void ccbLayer::AllMoveWithBottom() {
    m_pHideLevel->setVisible(false);
    SetSpriteDisable(false);
    m_iIntro = kIntroTicks + 5;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline("zhuanchang dizuo");
}
