/*
 * Builds the title screen from its layout file and runs it: the buttons sliding in, the
 * achievements list, the exit question and the ways to the other screens. LoginScene reads the
 * file and starts the entering timeline, while onNodeLoaded adds what the code draws itself.
 * menuLogic then moves the buttons frame by frame, and the keys are set up only when the last one
 * is in place. The handlers share a few flags, above all m_bEntering, m_bExitOpen and m_bLeaving,
 * which decide whether a press counts. A change of view replaces the whole key set-up through
 * initKey, and backCallBack then turns the keys on.
 */
#include "screens/LoginMenu.h"

#include <iterator>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "keynav/ChosenBox.h"
#include "net/CHttpHandle.h"
#include "overlays/ccbGetItemLayer.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/ccbChoseHero.h"
#include "screens/ccbHelpLayer.h"
#include "screens/ccbLoginEDLayer.h"

LoginMenu* LoginMenu::s_pLogin = nullptr;

namespace {

const char* const kFile = "11.ccbi";
const char* const kLoaderName = "MainMenu";
const char* const kTitleMusic = "MS/Music/mainmenu/mainmenu.mp3";
const char* const kListMusic = "MS/Music/mainmenu/ShopAchieve.mp3";
const char* const kEnterTimeline = "Default Timeline";
const char* const kListInTimeline = "Default Timeline copy";
const char* const kListOutTimeline = "Default Timeline copy copy";
const char* const kSlideKey = "menuLogic";
const char* const kListKey = "AchieveStart";
const char* const kMainKey = "initMain";

// Root children the file keeps for itself, hidden once it has loaded.
constexpr int kHiddenChildren[] = {1, 2, 3, 8, 10, 12, 14, 15};
// An index into getChildren(), like those above, not a tag: a child inserted earlier in the file
// shifts it.
constexpr int kStretchedChild = 4;
constexpr float kStretch = 1.5f;

const eng::Color4B kShade(20, 20, 20, 230);
constexpr int kListZ = 4;  // above the gift badge (3), so the dimming covers it
constexpr int kPanelZ = 5;
constexpr int kButtonMenuZ = 6;
constexpr int kBottomBarZ = 10;
constexpr int kExitShadeZ = 19;
constexpr int kExitPanelZ = 20;
constexpr int kHintGroupZ = 999999;

// The four title buttons, in their slide order; each ends with its right edge near 160 * n.
struct TitleButton {
    const char* normal;
    const char* pressed;
    void (LoginMenu::*press)(eng::Ref*);
    // The buttons start on the same spot, so this decides which covers which until they spread;
    // the first lies on top.
    int z;
    float nudge;  // added when the button reaches its place
};
const TitleButton kTitleButtons[] = {
    {"tuUI/kaishiyouxi.png", "tuUI/kaishiyouxi2.png", &LoginMenu::OnMainMenu, 4, 30.f},
    {"tuUI/shangdian.png", "tuUI/shangdian2.png", &LoginMenu::OnShop, 3, 15.f},
    {"tuUI/bangzhu.png", "tuUI/bangzhu2.png", &LoginMenu::OnAchieve, 2, 0.f},
    {"tuUI/guanyu.png", "tuUI/guanyu2.png", &LoginMenu::OnExitGame, 1, -15.f},
};
constexpr float kSlidePitch = 160.f;
constexpr float kSlideSpeed = 20.f;  // units per frame, plus the frame's seconds
const eng::Vec2 kButtonStart(0.f, 10.f);

// ---- key set-ups ----

struct FocusPoint {
    eng::Vec2 centre;
    eng::Size size;
    // An unset tap adds no link for that key to the focus point.
    std::optional<eng::Vec2> okTap;
    std::optional<eng::Vec2> upTap;
    std::optional<eng::Vec2> downTap;
};

struct KeySetUp {
    int mode;
    // Unset for the exit question, so Back does nothing there and one of the two answers has to be
    // chosen.
    std::optional<eng::Vec2> back;
    std::vector<std::vector<FocusPoint>> rows;
    // Only the state initKey leaves behind. The title has false, and menuLogic, initMain and
    // ExitNo each follow initKey with backCallBack(true).
    bool showHighlight;
};

FocusPoint Point(float x, float y, eng::Size size) {
    return {eng::Vec2(x, y), size, std::nullopt, std::nullopt, std::nullopt};
}

const eng::Size kStartBox(157.f, 82.f);
const eng::Size kButtonBox(139.f, 58.f);
const eng::Size kAnswerBox(122.f, 56.f);
const eng::Size kRowBox(528.f, 80.f);
constexpr float kRowKeyX = 460.f;
// OK taps near the right end of the row, not its centre: a box 528 wide around x 460 reaches from
// 196 to 724, and 682 lies inside it.
constexpr float kRowOkX = 682.f;
constexpr float kRowKeyY[] = {406.f, 302.f, 199.f, 96.f};
constexpr float kRowOkY[] = {410.f, 305.f, 198.f, 96.f};
static_assert(std::size(kRowKeyY) == LoginMenu::kRowsInView, "one focus point per row in view");
static_assert(std::size(kRowOkY) == LoginMenu::kRowsInView, "one OK tap per row in view");
// These two taps land on the items that addScrollItems places at x 200 and 400, y 350. Move the
// items and the taps together, or Up and Down at the ends of the list stop scrolling it.
const eng::Vec2 kUpItemTap(200.f, 351.f);
const eng::Vec2 kDownItemTap(400.f, 351.f);

std::vector<std::vector<FocusPoint>> ListRows() {
    std::vector<std::vector<FocusPoint>> rows;
    for (int i = 0; i < LoginMenu::kRowsInView; ++i) {
        FocusPoint point = Point(kRowKeyX, kRowKeyY[i], kRowBox);
        point.okTap = eng::Vec2(kRowOkX, kRowOkY[i]);
        // Only the first row in view links Up and only the last links Down, since scrolling is
        // needed just at the ends.
        if (i == 0) point.upTap = kUpItemTap;
        if (i == LoginMenu::kRowsInView - 1) point.downTap = kDownItemTap;
        rows.push_back({point});
    }
    return rows;
}

// The title's points lie over the buttons where menuLogic leaves them. The second button ends with
// its right edge near 495, and its box, 139 wide around 422, reaches from about 352 to 491. A
// change to the pitch or a nudge needs new points here.
const KeySetUp kSetUps[] = {
    {LoginMenu::kKeyTitle,
     eng::Vec2(765.f, 333.f),
     {{Point(261.f, 60.f, kStartBox), Point(422.f, 57.f, kButtonBox),
       Point(568.f, 57.f, kButtonBox), Point(712.f, 57.f, kButtonBox)}},
     false},
    {LoginMenu::kKeyExit,
     std::nullopt,
     {{Point(310.f, 156.f, kAnswerBox), Point(488.f, 156.f, kAnswerBox)}},
     true},
    {LoginMenu::kKeyList, eng::Vec2(73.f, 43.f), ListRows(), true},
};

const KeySetUp* FindSetUp(int mode) {
    for (const KeySetUp& setUp : kSetUps) {
        if (setUp.mode == mode) return &setUp;
    }
    // For a mode without a set-up, initKey stops after clearing, which leaves the screen without
    // keys.
    return nullptr;
}

BKeyPoint* NewFocusPoint(const FocusPoint& focus) {
    auto* point = new BKeyPoint(focus.centre, focus.size);
    // The pairs refer to the optionals inside focus and copy nothing, so they must not outlive
    // this call.
    const std::pair<BkeyCode, const std::optional<eng::Vec2>&> links[] = {
        {BKEY_OK, focus.okTap}, {BKEY_UP, focus.upTap}, {BKEY_DOWN, focus.downTap}};
    for (const auto& [key, tap] : links) {
        if (tap) point->addKey(key, new BKeyPoint(*tap, eng::Size()), BKeyPoint::kLinkTap);
    }
    return point;
}

eng::NodeLoaderLibrary& TitleLoaders() {
    // Built on the first call and shared by later title screens, so the loader is registered once.
    static eng::NodeLoaderLibrary library = [] {
        eng::NodeLoaderLibrary loaders = eng::NodeLoaderLibrary::withDefaults();
        loaders.registerLoader(kLoaderName, LoginMenu::loader());
        return loaders;
    }();
    return library;
}

eng::LayerColor* Shade(float width, float height) {
    return eng::LayerColor::create(kShade, width, height);
}

}  // namespace

// ---- building ----

LoginMenu* LoginMenu::create() {
    return eng::makeAutoreleased<LoginMenu>();
}

std::shared_ptr<const eng::NodeLoader> LoginMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&LoginMenu::create);
}

LoginMenu::LoginMenu() {
    // Set while the layout is being read, so it points to this screen before LoginScene returns.
    s_pLogin = this;
    setThis(this);
    CHttpHandle::GetInstance();
}

LoginMenu::~LoginMenu() {
    // A newer title screen may have taken the pointer already; then it is left alone.
    if (s_pLogin == this) s_pLogin = nullptr;
}

void LoginMenu::LoginScene(eng::Scene* scene) {
    if (!scene) return;
    // Started before the layout is read, so the music plays even if the title screen cannot be
    // built.
    GameApp::AudioPlayBgm(kTitleMusic, true);
    eng::LayoutReader reader(TitleLoaders());
    auto* title = dynamic_cast<LoginMenu*>(reader.readNodeGraphFromFile(kFile));
    if (!title) {
        eng::log("LoginMenu: no title screen (\"%s\" with the loader \"%s\")", kFile, kLoaderName);
        return;
    }
    // Has to come before Enter, which skips its timeline when there is no player.
    title->setAnimationManager(reader.getTimelinePlayer());
    const eng::Size window = eng::Director::instance().getWinSize();
    title->setPosition(0.f, 0.f);
    title->setAnchorPoint(eng::Vec2(0.f, 0.f));
    title->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
    scene->addChild(title);
    title->Enter();
    title->DailyCheck();
}

void LoginMenu::Enter() {
    setTouchEnabled(true);
    m_bEntering = false;
    m_bPrizeUp = false;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kEnterTimeline);
}

// hideFileItems goes first because it finds children by index, while the list still holds just the
// file's own nodes. initPanel goes last, as it starts the slide that ends by turning the keys on.
void LoginMenu::onNodeLoaded(eng::Node* /*node*/) {
    hideFileItems();
    addVersion();
    buildPanel();
    addScrollItems();
    addHelpLayer();
    addWheel();
    addGiftBadge();
    initPanel();
}

void LoginMenu::hideFileItems() {
    const std::vector<eng::Node*>& children = getChildren();
    for (int at : kHiddenChildren) {
        // A file with fewer children is accepted; the indexes beyond its end are skipped.
        if (at < int(children.size())) children[size_t(at)]->setVisible(false);
    }
    // Multiplies the scale set in the file: 1 becomes 1.5 and 2 becomes 3.
    if (kStretchedChild < int(children.size()))
        children[kStretchedChild]->setScaleX(children[kStretchedChild]->getScaleX() * kStretch);
}

void LoginMenu::addVersion() {
    eng::LabelTTF* version = eng::LabelTTF::create("Version: v1.1", "Arial", 25.f);
    version->setAnchorPoint(eng::Vec2(1.f, 1.f));
    version->setPosition(eng::kDesignWidth, eng::kDesignHeight);
    addChild(version, 1, kVersionTag);
}

void LoginMenu::buildPanel() {
    eng::Node* list = getChildByTag(kListTag);
    eng::Node* panel = getChildByTag(kPanelTag);
    if (!list || !panel) {
        // Building goes on after this: without the panel, the hints and the toggle are hung on the
        // title itself.
        eng::log("%s: no achievements panel (tag %d) or list (tag %d); the list stays empty", kFile,
                 kPanelTag, kListTag);
    }
    // The list's dimming covers the title under it; the panel's frame and hints stay above.
    if (list) list->setZOrder(kListZ);
    if (panel) panel->setZOrder(kPanelZ);
    if (list) {
        eng::Sprite* backdrop = common::SpriteOrBlank("tu7/di.png");
        backdrop->setPosition(54.f, 0.f);
        list->addChild(backdrop, -1);
    }
    if (panel) {
        eng::Sprite* frame = common::SpriteOrBlank("tu7/waikuang.png");
        frame->setPosition(0.f, 0.f);
        panel->addChild(frame, 0, 1);
    }
    const eng::Rect hintRect(0.f, 0.f, 40.f, 104.f);
    // One drawing serves both hints. The upper one is at y 210, as drawn and hidden; the lower one
    // is at -210, flipped and visible.
    for (eng::Sprite** hint : {&m_pUpHint, &m_pDownHint}) {
        bool up = hint == &m_pUpHint;
        *hint = common::CreateAnimation("Animation/towardtips/1.png",
                                        eng::Vec2(50.f, up ? 210.f : -210.f), eng::Vec2(0.5f, 0.5f),
                                        "Animation/towardtips/", 4, hintRect, true, false, 0.1f,
                                        nullptr);
        (*hint)->setFlipY(!up);
        (*hint)->setVisible(!up);
        // Either way the hint gets a parent to hold it, so m_pUpHint and m_pDownHint can be used
        // later without asking whether the panel exists.
        if (panel) {
            panel->addChild(*hint, 10);
        } else {
            addChild(*hint, 10);
        }
    }
    auto* toggle =
        eng::MenuItemImage::create("tu7/xianshikelingqu.png", "tu7/xianshiquanbu.png",
                                   [this](eng::Ref* sender) { ChangeAchieveShow(sender); });
    toggle->setPosition(619.f, 12.f);
    eng::Menu* toggleMenu = eng::Menu::create({toggle});
    toggleMenu->setPosition(0.f, 0.f);
    toggleMenu->setVisible(false);
    m_pToggle = toggleMenu;
    if (panel) {
        panel->addChild(toggleMenu);
    } else {
        addChild(toggleMenu);
    }
    setAchieveShow();
    // The rows exist from here on but must not show over the title while the list is closed.
    for (const Row& row : m_rows) row.sprite->setVisible(false);
}

void LoginMenu::addScrollItems() {
    struct ScrollItem {
        float x;
        void (LoginMenu::*press)(eng::Ref*);
    };
    const ScrollItem items[] = {{200.f, &LoginMenu::onClickAchieveUp},
                                {400.f, &LoginMenu::onClickAchieveDown},
                                {300.f, nullptr},
                                {100.f, nullptr}};
    eng::Menu* menu = eng::Menu::create();
    for (const ScrollItem& item : items) {
        // Copied for the lambda, because the items array is gone by the time a button is pressed.
        // Two of the four have no handler, hence the test inside.
        auto press = item.press;
        auto* button =
            eng::MenuItemImage::create("normalButtonBackground.png", "normalButtonBackground.png",
                                       [this, press](eng::Ref* sender) {
                                           if (press) (this->*press)(sender);
                                       });
        button->setPosition(item.x, 350.f);
        menu->addChild(button);
    }
    menu->setPosition(0.f, 0.f);
    // They are the list's key targets; while it is closed they would only swallow taps.
    menu->setVisible(false);
    addChild(menu);
    m_pScrollMenu = menu;
}

void LoginMenu::addHelpLayer() {
    eng::Node* list = getChildByTag(kListTag);
    eng::TimelinePlayer* player = nullptr;
    // Fills player as well as returning the layer; both are used only if the layer was read.
    m_pHelp = ccbHelpLayer::ReadFromFile(&player);
    if (m_pHelp) {
        m_pHelp->setVisible(false);
        m_pHelp->setPosition(-411.f, -251.f);
        m_pHelp->setAnimationManager(player, this);
        if (list) {
            list->addChild(m_pHelp, 1, kHelpTag);
        } else {
            addChild(m_pHelp, 1, kHelpTag);
        }
        m_pHand = common::CreateAnimation(
            "tu7/shou1.png", eng::Vec2(406.f, 160.f), eng::Vec2(0.5f, 0.5f), "tu7/shou", 2,
            eng::Rect(0.f, 0.f, 171.f, 62.f), true, false, 0.1f, nullptr);
        // Read before the mark is set to 1 below, so the hand shows only on the first title screen
        // built with this record. As a child of the help layer it stays unseen until that layer is
        // shown.
        m_pHand->setVisible(GameApp::s_HelpMark == 0);
        m_pHelp->addChild(m_pHand);
    }
    // Set and saved as the title is built, whether or not the help was opened or could be read.
    GameApp::s_HelpMark = 1;
    GameApp::SaveHelpMark();
}

void LoginMenu::addGiftBadge() {
    eng::Node* holder = getChildByTag(kGiftTag);
    if (!holder) return;
    holder->setZOrder(3);
    eng::Sprite* badge = eng::Sprite::create("tu7/jiangli/1.png");
    // A missing picture gives null; an empty sprite takes its place so that the action below has a
    // node to run on.
    if (!badge) badge = eng::Sprite::create();
    badge->setPosition(0.f, 0.f);
    eng::Animation* frames = common::CreateAnimationFrame(
        "tu7/jiangli/", 3, eng::Rect(0.f, 0.f, 117.f, 59.f), 0.1f, false);
    // Each round plays the frames once and then rests for two seconds.
    badge->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::Animate::create(frames), eng::DelayTime::create(2.f)})));
    holder->addChild(badge);
}

void LoginMenu::initPanel() {
    auto* returnHint = eng::Node::create();
    eng::Sprite* prompt = common::SpriteOrBlank("KeyPrompt/return.png");
    prompt->setAnchorPoint(eng::Vec2(0.f, 0.f));
    prompt->setPosition(30.f, 10.f);
    returnHint->addChild(prompt);
    // Stays hidden until OnAchieve opens the list.
    returnHint->setVisible(false);
    addChild(returnHint, kHintGroupZ);
    m_pReturnHint = returnHint;
    m_pOtherHint = eng::Node::create();
    m_pOtherHint->setVisible(false);
    addChild(m_pOtherHint, kHintGroupZ);

    eng::Menu* menu = eng::Menu::create();
    for (const TitleButton& b : kTitleButtons) {
        auto press = b.press;
        auto* button = eng::MenuItemImage::create(
            b.normal, b.pressed, [this, press](eng::Ref* sender) { (this->*press)(sender); });
        // With the anchor at the right edge, a button's x is its right end, and at the start x of
        // 0 the whole button lies off the left side.
        button->setAnchorPoint(eng::Vec2(1.f, 0.f));
        button->setPosition(kButtonStart);
        menu->addChild(button, b.z);
        // Same order as kTitleButtons: menuLogic takes the buttons from the front and looks up
        // their nudges by that order.
        m_pending.push_back(button);
    }
    eng::MenuItem* start = m_pending.front();
    eng::Size size = start->getContentSize();
    eng::Sprite* glow = common::CreateAnimation(
        "Animation/StartGameBtn/1.png", eng::Vec2(size.width / 2, size.height / 2 - 50.f),
        eng::Vec2(0.5f, 0.5f), "Animation/StartGameBtn/", 6, eng::Rect(0.f, 0.f, 185.f, 201.f),
        true, false, 0.1f, nullptr);
    // A child of the start button, so it slides in with it.
    start->addChild(glow, 0, kStartGlowTag);
    menu->setPosition(0.f, 0.f);
    addChild(menu, kButtonMenuZ);
    m_pButtonMenu = menu;
    // Counts from 1: it is the number of the button now being placed, not how many are done.
    m_iPlaced = 1;
    // Keys stay off during the slide; menuLogic turns them on at its end.
    setControl(false);
    schedule([this](float dt) { menuLogic(dt); }, kSlideKey);
}

// Runs once a frame. The waiting buttons move together until the front one reaches its stop, 160 *
// (m_iPlaced + 1). At 60 frames a second a step is about 20.02, so after 16 steps x is about
// 320.3, past the first stop of 320; the next frame adds the nudge of 30 and leaves the button
// near 350. The other three go on to 480, where the second gets 15, then to 640 and 800.
void LoginMenu::menuLogic(float dt) {
    float speed = dt + kSlideSpeed;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        eng::MenuItem* button = *it;
        if (button->getPositionX() < kSlidePitch * float(m_iPlaced + 1)) {
            button->setPositionX(button->getPositionX() + speed);
            continue;
        }
        button->setPositionX(button->getPositionX() + kTitleButtons[m_iPlaced - 1].nudge);
        // erase invalidates the iterator, so the loop has to end here. The remaining buttons stand
        // still for this frame and are measured against the next stop from the following one.
        m_pending.erase(it);
        ++m_iPlaced;
        break;
    }
    if (!m_pending.empty()) return;
    // Without this, menuLogic would keep running and set up the title keys anew each frame,
    // undoing any other set-up.
    unschedule(kSlideKey);
    initKey(kKeyTitle);
    backCallBack(true);
}

eng::MenuItem::Callback LoginMenu::resolveMenuCallback(const std::string& name) {
    using Press = void (LoginMenu::*)(eng::Ref*);
    static const std::pair<const char*, Press> kItems[] = {
        {"On1", &LoginMenu::OnMainMenu}, {"On2", &LoginMenu::OnShop},
        {"On3", &LoginMenu::OnHelp},     {"On4", &LoginMenu::OnAchieve},
        {"On5", &LoginMenu::OnAbout},    {"On6", &LoginMenu::OnBack},
        {"On7", &LoginMenu::OnGetPrize}, {"On8", &LoginMenu::OnExitGame},
    };
    for (const auto& [item, press] : kItems) {
        // The names come from the layout file, so they must match it exactly; an unknown name gets
        // no handler. The capture gives press a copy of its own because C++17 does not let a
        // lambda capture a structured binding directly.
        if (name == item)
            return [this, press = press](eng::Ref* sender) { (this->*press)(sender); };
    }
    return nullptr;
}

eng::TimelineCallback LoginMenu::resolveTimelineCallback(const std::string& name) {
    // Both names lead to the same handler, so either of them in a timeline brings the title
    // buttons back.
    if (name == "appear" || name == "appear1") return [this](eng::Node* node) { Appear(node); };
    if (name == "disappear") return [this](eng::Node* node) { Disappear(node); };
    if (name == "show") return [this](eng::Node* node) { Show(node); };
    return nullptr;
}

// Undoes what OnAchieve did to the button menu and the return hint.
void LoginMenu::Appear(eng::Node* /*node*/) {
    if (m_pButtonMenu) m_pButtonMenu->setVisible(true);
    if (m_pReturnHint) m_pReturnHint->setVisible(false);
    if (m_pOtherHint) m_pOtherHint->setVisible(false);
}

// ---- buttons ----

bool LoginMenu::checkEnter() const {
    // m_bEntering is true both while the list is open and once the title is being left.
    return m_bEntering || m_bExitOpen;
}

void LoginMenu::leaveTitle() {
    m_bEntering = true;
    // Needed beside m_bEntering, which OnBack alone would take for an open list: it would then
    // start the closing timeline during the change of scene.
    m_bLeaving = true;
    ccbLoginEDLayer::s_pccbLoginEDLayer = nullptr;
}

void LoginMenu::OnMainMenu(eng::Ref* /*sender*/) {
    if (checkEnter() || m_bLeaving) return;
    eng::Scene* heroes = ccbChoseHero::CreateScene();
    if (!heroes) return;  // its layout is missing (logged): the title stays usable
    leaveTitle();
    ccbGetItemLayer::s_pccbGetItemLayer = nullptr;
    GameApp::ChangeScene(heroes);
    GameApp::AudioInit1();
}

void LoginMenu::OnShop(eng::Ref* /*sender*/) {
    if (checkEnter() || m_bLeaving) return;
    MainMenu::m_bShop = true;
    leaveTitle();
    GameApp::ChangeScene(MainMenu::StartMenu(0, kTitleShopDifficulty, true));
}

void LoginMenu::OnAchieve(eng::Ref* /*sender*/) {
    // m_bLeaving needs no test of its own, since leaveTitle sets m_bEntering too.
    if (checkEnter()) return;
    for (int tag : kStrayTags) removeChildByTag(tag);
    if (m_pToggle) m_pToggle->setVisible(false);
    setShowChosenBox(false);
    // Stays true as long as the list is open and so blocks the title's buttons; OnBack needs it to
    // be true and clears it.
    m_bEntering = true;
    m_bAchieveShown = true;
    GameApp::AudioPlayBgm(kListMusic, true);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kListInTimeline);
    if (eng::Node* panel = getChildByTag(kPanelTag)) panel->setVisible(true);
    if (eng::Node* list = getChildByTag(kListTag)) {
        // In the list's own units it reaches from -1400 to 400 across and from -300 to 300 up.
        // OnBack removes it by its tag; otherwise each opening would add another layer and darken
        // the title further.
        eng::LayerColor* shade = Shade(1800.f, 600.f);
        shade->setPosition(-1400.f, -300.f);
        list->addChild(shade, -10, kListShadeTag);
    }
    // The key lets OnBack cancel the start if the list is closed again within the delay.
    scheduleOnce([this](float dt) { AchieveStart(dt); }, kListDelay, kListKey);
    for (int tag : {kPressOkTag, kVersionTag}) {
        if (eng::Node* child = getChildByTag(tag)) child->setVisible(false);
    }
    if (m_pButtonMenu) m_pButtonMenu->setVisible(false);
    if (m_pReturnHint) m_pReturnHint->setVisible(true);
    // Made at the first opening and kept; initMain only hides it, so later openings show the same
    // bar.
    if (!getChildByTag(kBottomBarTag)) {
        eng::Sprite* bar = common::SpriteOrBlank("tu7/xiamian.png");
        bar->setAnchorPoint(eng::Vec2(0.f, 0.f));
        bar->setPosition(0.f, 0.f);
        addChild(bar, kBottomBarZ, kBottomBarTag);
    }
    if (eng::Node* bar = getChildByTag(kBottomBarTag)) bar->setVisible(true);
}

void LoginMenu::OnBack(eng::Ref* /*sender*/) {
    // Counts only with the list open and nothing over it: the exit question and the prize have to
    // be closed first.
    if (!m_bEntering || m_bExitOpen || m_bPrizeUp || m_bLeaving) return;
    // A Back before the rows are in must not let them open over the closing list.
    unschedule(kListKey);
    // No key works while the list slides out; initMain sets up the title's keys after kMainDelay.
    clearAllKey();
    if (eng::Node* list = getChildByTag(kListTag)) list->removeChildByTag(kListShadeTag);
    m_bEntering = false;
    // The title music is started again only if the list had replaced it.
    if (m_bAchieveShown) {
        GameApp::AudioPlayBgm(kTitleMusic, true);
        m_bAchieveShown = false;
    }
    // A finger still down when the list closes must not go on dragging it.
    m_bDragging = false;
    if (m_pScrollMenu) m_pScrollMenu->setVisible(false);
    if (m_pHand) m_pHand->setVisible(false);
    if (m_pDownHint) m_pDownHint->setVisible(false);
    if (m_pReturnHint) m_pReturnHint->setVisible(false);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kListOutTimeline);
    scheduleOnce([this](float dt) { initMain(dt); }, kMainDelay, kMainKey);
}

void LoginMenu::initMain(float /*dt*/) {
    initKey(kKeyTitle);
    backCallBack(true);
    // Hidden only now, so the bar stays in place while the list slides out.
    if (eng::Node* bar = getChildByTag(kBottomBarTag)) bar->setVisible(false);
}

void LoginMenu::OnExitGame(eng::Ref* /*sender*/) {
    if (checkEnter() || m_bPrizeUp || m_bWheelActive) return;
    // Replaces the title's keys with the two answers, so the remote cannot reach the buttons under
    // the question.
    initKey(kKeyExit);
    backCallBack(true);
    m_bExitOpen = true;
    addChild(Shade(eng::kDesignWidth, eng::kDesignHeight), kExitShadeZ, kExitShadeTag);
    eng::Sprite* panel = common::SpriteOrBlank("tu7/exit/tuichu.png");
    panel->setPosition(400.f, 240.f);
    auto* yes = eng::MenuItemImage::create("tu7/exit/shi.png", "tu7/exit/shi2.png",
                                           [this](eng::Ref* sender) { ExitYes(sender); });
    // In the panel's own units, while the focus points of kKeyExit, (310, 156) and (488, 156), are
    // in the title's. If the panel or an answer moves, those points have to follow.
    yes->setPosition(127.f, 54.f);
    auto* no = eng::MenuItemImage::create("tu7/exit/fou.png", "tu7/exit/fou2.png",
                                          [this](eng::Ref* sender) { ExitNo(sender); });
    no->setPosition(301.f, 54.f);
    eng::Menu* answers = eng::Menu::create({yes, no});
    answers->setPosition(0.f, 0.f);
    panel->addChild(answers);
    addChild(panel, kExitPanelZ, kExitPanelTag);
}

void LoginMenu::ExitYes(eng::Ref* /*sender*/) {
    if (!m_bExitOpen) return;
    // The record has to be stored before the director is told to end.
    GameApp::SaveAll();
    eng::Director::instance().end();
}

void LoginMenu::ExitNo(eng::Ref* /*sender*/) {
    // Ignores a second press once the question has been answered.
    if (!m_bExitOpen) return;
    m_bExitOpen = false;
    removeChildByTag(kExitPanelTag);
    removeChildByTag(kExitShadeTag);
    // OnExitGame dropped the title's keys, so they are built again, with the focus back on the
    // first button.
    initKey(kKeyTitle);
    backCallBack(true);
}

// ---- keys ----

void LoginMenu::clearAllKey() {
    setThis(this);
    setShowChosenBox(false);
    removeAllKeyControl();
    removeAllKeyPoint();
}

void LoginMenu::initKey(int mode) {
    clearAllKey();
    m_iKeyMode = mode;
    // The old keys are already gone and the mode is noted, but while the wheel is active the title
    // gets no keys of its own.
    if (mode == kKeyTitle && m_bWheelActive) return;
    const KeySetUp* setUp = FindSetUp(mode);
    if (!setUp) return;
    setChosenBox(ChosenBox::createChosenBox());
    if (setUp->back) addKeyControl(BKEY_BACK, *setUp->back);
    for (const std::vector<FocusPoint>& row : setUp->rows) {
        // Adds an empty row first; its index is then getItemNum() - 1. For the list this gives
        // rows 0 to 3 with one point each.
        addItemKeyPoint(0);
        for (const FocusPoint& point : row) addKeyPoint(getItemNum() - 1, NewFocusPoint(point));
    }
    setShowChosenBox(setUp->showHighlight);
    // Only after the points are in, since it picks the first point of the first row.
    setKeyIndex(0, 0);
    setControl(setUp->showHighlight);
}

// Also puts the focus back on the first point, so a choice made before is not kept.
void LoginMenu::backCallBack(bool show) {
    setShowChosenBox(show);
    setKeyIndex(0, 0);
    setControl(show);
}

// ---- touches ----

void LoginMenu::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty()) return;
    // Comes before the other tests: with the wheel active a touch anywhere starts it and does
    // nothing else.
    if (m_bWheelActive) {
        if (m_pWheel) m_pWheel->OnStart(nullptr);
        return;
    }
    if (!m_bAchieveShown || m_bExitOpen) return;
    m_bDragging = true;
    // The height at which the drag starts; only the first finger is followed.
    m_fLastTouchY = touches.front()->getLocation().y;
}

void LoginMenu::onTouchesMoved(const std::vector<eng::Touch*>& touches) {
    // Moves are dropped while the list moves by itself, so the finger and that movement do not
    // both shift the rows.
    if (touches.empty() || !m_bDragging || !m_bAchieveShown || m_bListMoving) return;
    dragTo(touches.front()->getLocation().y);
}

void LoginMenu::onTouchesEnded(const std::vector<eng::Touch*>& /*touches*/) {
    m_bDragging = false;
}

// The system can take a touch away without ending it; without this the drag would stay on with no
// finger down.
void LoginMenu::onTouchesCancelled(const std::vector<eng::Touch*>& /*touches*/) {
    m_bDragging = false;
}
