/*
 * Runs the hero selection from its layout to the change of scene. CreateScene reads the layout,
 * onNodeLoaded fills the holders with names and buttons, and the layout's timelines call Appear
 * and over by name. A press either unlocks a hero, which writes and saves GameApp's statics and
 * swaps the button, or chooses one, which sets m_bChosen and plays a timeline whose end callback
 * opens the menu scene. While m_bChosen or m_bGuide is set, presses, the focus row and the scan
 * sound are off. In the guide, timers move the screen on instead of presses.
 */
#include "screens/ccbChoseHero.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "keynav/BKeyPoint.h"
#include "keynav/ChosenBox.h"
#include "screens/FirstLogin.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"

namespace {

using C = ccbChoseHero;
using G = GameApp;

const char* const kFile = "20.ccbi";
const char* const kLoaderName = "ccbChoseHero";
const char* const kBuildTimeline = "Default Timeline";

// Each hero's holder, buttons (normal / pressed picture, and what a press calls) and the
// timeline its choice plays. The first hero is never locked.
struct ButtonArt {
    const char* normal;
    const char* pressed;
    void (ccbChoseHero::*press)(eng::Ref*);
};
struct HeroSlot {
    int holderTag;
    int buttonZ;
    ButtonArt select;
    ButtonArt unlock;
    const char* chosenTimeline;
};
// SetButton and Choose index this table by hero type, so the order of the rows matters. The holder
// tags do not follow it: they run 2, 1, 3.
const HeroSlot kHeroes[] = {
    {C::kFirstHolderTag,
     0,
     {"tu14/xuanze.png", "tu14/xuanze2.png", &C::OnHero1},
     {nullptr, nullptr, nullptr},
     "Default Timeline1"},
    {C::kSecondHolderTag,
     0,
     {"tu14/xuanze.png", "tu14/xuanze2.png", &C::OnHero2},
     {"tu14/liji.png", "tu14/liji2.png", &C::OnBuy2},
     "Default Timeline2"},
    // Above the picture and the scan, which hang just below it.
    {C::kThirdHolderTag,
     3,
     {"tu14/xuan.png", "tu14/xuan2.png", &C::OnHero3},
     {"tu14/lijikaiqi.png", "tu14/lijikaiqi2.png", &C::OnBuy3},
     "Default Timeline3"},
};
// Catches a missing row, but not two rows in the wrong order.
static_assert(std::size(kHeroes) == kHeroTypes, "one slot per hero");

// Name animations: six numbered frames after the prefix, the sixth one at rest.
constexpr int kNameFrames = 6;
constexpr float kNameHeight = 201.f;
constexpr float kNameAWidth = 59.f;
constexpr float kNameBWidth = 55.f;
constexpr float kNameFrameSeconds = 0.1f;
// Between sweeps: 1 s plus a random 0-1.9 s, so the two names blink apart.
constexpr float kNamePause = 1.f;
constexpr long kNamePauseSteps = 20;
constexpr float kNamePauseStep = 0.1f;

// The third hero: its picture and scan hang from just below its button.
const eng::Vec2 kBodyAt(0.f, -10.f);
// Top middle: the picture and the scan hang downwards from 10 below the holder's origin.
const eng::Vec2 kBodyAnchor(0.5f, 1.f);
// The picture is added after the scan has started, so the scan needs the higher z to stay in front
// of it.
constexpr int kScanZ = 1;
constexpr int kBodyZ = 0;
const eng::Rect kBodyFrame(0.f, 0.f, 342.f, 373.f);
constexpr int kScanFrames = 6;
constexpr float kScanFrameSeconds = 0.1f;
constexpr float kScanPause = 3.f;
const char* const kScanSound = "MS4/bodyscan.mp3";
const char* const kLockedBody = "tu14/jixie/wuse.png";
const char* const kBuiltBody = "tu14/jixie/youse.png";
// The unlocked third hero's button and picture come a moment after the press.
constexpr float kBuiltHeroDelay = 0.1f;
const char* const kBuiltHeroKey = "ShowBuiltHero";

// What each unlock gives.
constexpr int kSecondHeroWeapons[] = {14, 17, 13, 16};
// Part of the list above; weapons 14 and 13 are granted without a change to their bullet counts.
constexpr int kSecondHeroFullGuns[] = {17, 16};
// The sixth boss's level is also the second hero's own, offered by the chapter screen.
constexpr int kSecondHeroLevel = kBoss6Level;
constexpr int kThirdHeroWeapon = 15;
constexpr int kThirdHeroSpareGun = 8;
constexpr int kThirdHeroGrenades = 10;
constexpr int kThirdHeroCoins = 1000;

// The guide: a frame, a pointing hand and a text page, each page 3 s.
constexpr int kGuideZ = 30;
const eng::Vec2 kGuideFrameAt(400.f, 290.f);
const eng::Vec2 kGuideHandAt(660.f, 300.f);
const eng::Vec2 kGuideTextAt(420.f, 310.f);
const eng::Rect kGuideHandFrame(0.f, 0.f, 138.f, 158.f);
constexpr int kGuideHandFrames = 4;
constexpr float kGuideHandSeconds = 0.1f;
constexpr float kGuidePageSeconds = 3.f;
// The show-piece fades into the first-login scene.
constexpr float kGuideLeaveFadeSeconds = 1.f;
const char* const kGuidePage1 = "guide/14.png";
const char* const kGuidePage2 = "guide/15.png";

// The focus row, left to right: the first hero, the third (its OK taps its button above the
// card), the second.
struct FocusCard {
    eng::Vec2 centre;
    eng::Size size;
    bool okOnButton;
};
// The card's own centre, at y 232, falls on the picture hanging below the button, so OK needs this
// separate point to tap.
const eng::Vec2 kThirdButton(400.f, 400.f);
// Ordered by place on the screen, not by hero type: the middle entry is the third hero. Do not
// index it with a hero type.
const FocusCard kFocusRow[] = {
    {{107.f, 235.f}, {199.f, 359.f}, false},
    {{410.f, 232.f}, {333.f, 360.f}, true},
    {{695.f, 235.f}, {199.f, 359.f}, false},
};
static_assert(std::size(kFocusRow) == kHeroTypes, "one focus card per hero");
constexpr int kHeroRowState = 0;

const eng::Vec2 kDirectionPromptAt(30.f, 10.f);
const eng::Vec2 kContinuePromptAt(770.f, 10.f);

// The menus open on the chapter view, with no difficulty of their own.
constexpr int kNoDifficulty = -1;

// The flag reads backwards: nonzero means locked, and OnBuy2 unlocks by writing 0.
bool SecondHeroLocked() {
    return G::s_Hero2 != 0;
}
// Any nonzero value means locked. Show sets it to kHero3Parts when it takes the tutorial's part
// back, and OnBuy3 sets it to 0.
bool ThirdHeroLocked() {
    return G::s_Hero3 != 0;
}
bool InTutorialGuide() {
    return G::s_FirstLogin == G::kTutorialWonStage;
}

// Off the stage now, freed at the end of the frame: a menu whose own tap replaced it is still
// finishing that tap.
void RemoveAtFrameEnd(eng::Node* node) {
    // This retain and the pool's later release cancel out; in between, the node survives the
    // reference that removeFromParent drops.
    node->retain();
    node->autorelease();
    node->removeFromParent(true);
}

// The lookup gives one match at a time, so it is repeated until none is left. It ends because each
// removal detaches the node at once, even though the node is freed later.
void RemoveChildrenByTag(eng::Node* parent, int tag) {
    while (eng::Node* child = parent->getChildByTag(tag)) RemoveAtFrameEnd(child);
}

}  // namespace

ccbChoseHero* ccbChoseHero::s_pccbChoseHero = nullptr;

eng::Scene* ccbChoseHero::CreateScene() {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    library.registerLoader(kLoaderName, loader());
    eng::LayoutReader reader(library);
    // The cast gives null both when nothing was read and when the root is of another class, so the
    // one check below covers both.
    auto* screen = dynamic_cast<ccbChoseHero*>(reader.readNodeGraphFromFile(kFile));
    if (!screen) {
        eng::log("ccbChoseHero: no hero selection (\"%s\" with the loader \"%s\"); the scene stays",
                 kFile, kLoaderName);
        return nullptr;
    }
    const eng::Size window = eng::Director::instance().getWinSize();
    screen->setAnchorPoint(eng::Vec2(0.f, 0.f));
    // Each axis is scaled by itself, so the design area fills the window whatever its shape: a
    // window twice the design width and exactly the design height gives (2, 1). The anchor at (0,
    // 0) keeps the bottom left corner in place.
    screen->setScale(window.width / eng::kDesignWidth, window.height / eng::kDesignHeight);
    // The reader is local to this function, so the screen holds its own reference to the player;
    // Choose needs it long after the reader is gone.
    screen->setAnimationManager(reader.getTimelinePlayer());
    if (eng::TimelinePlayer* player = screen->getAnimationManager())
        player->runTimeline(kBuildTimeline);
    screen->setPosition(0.f, 0.f);
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    layer->addChild(screen);
    scene->addChild(layer);
    return scene;
}

// Only the autorelease pool holds the new screen, so a caller must add it to a parent or retain it
// before the pool is drained.
ccbChoseHero* ccbChoseHero::create() {
    auto* screen = new ccbChoseHero();
    screen->autorelease();
    return screen;
}

std::shared_ptr<const eng::NodeLoader> ccbChoseHero::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbChoseHero::create);
}

ccbChoseHero::ccbChoseHero() {
    G::AudioStopB();
    setKeypadEnabled(true);
}

ccbChoseHero::~ccbChoseHero() {
    // Another screen may have set the pointer since; only the screen it still names may clear it.
    if (s_pccbChoseHero == this) s_pccbChoseHero = nullptr;
}

// Layout items named "On1" and "On2" end in the same handlers as the buttons from SetButton, so
// the same checks apply to them. An unknown name gives an empty callback.
eng::MenuItem::Callback ccbChoseHero::resolveMenuCallback(const std::string& name) {
    if (name == "On1") return [this](eng::Ref* sender) { OnHero1(sender); };
    if (name == "On2") return [this](eng::Ref* sender) { OnHero2(sender); };
    return nullptr;
}

eng::TimelineCallback ccbChoseHero::resolveTimelineCallback(const std::string& name) {
    if (name == "start") return [this](eng::Node* node) { Appear(node); };
    if (name == "over" || name == "over1" || name == "over2")
        return [this](eng::Node* node) { over(node); };
    return nullptr;
}

void ccbChoseHero::onNodeLoaded(eng::Node* node) {
    s_pccbChoseHero = this;
    // Must come before AddName and SetButton, which look up their holders in this root.
    m_pRoot = node;
    AddName(kNameATag, "Animation/HeroName/a6.png", &ccbChoseHero::Callback1);
    AddName(kNameBTag, "Animation/HeroName/b6.png", &ccbChoseHero::Callback2);
    setTouchEnabled(true);
    SetButton(kFirstHero, HeroButton::Select);
    SetButton(kSecondHero, SecondHeroLocked() ? HeroButton::Unlock : HeroButton::Select);
    SetButton(kBotHero, ThirdHeroLocked() ? HeroButton::Unlock : HeroButton::Select);
    if (InTutorialGuide()) {
        // Nothing in this class clears the flag again: the buttons stay dead until Guide3 changes
        // the scene. Appear's initKey also finds it set and leaves the keys cleared.
        m_bGuide = true;
        Guide1();
    }
    // Both prompts are kept as plain pointers because the screen owns them as its children; over
    // hides them later.
    m_pDirectionPrompt = common::SpriteOrBlank("KeyPrompt/direction.png");
    m_pDirectionPrompt->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_pDirectionPrompt->setPosition(kDirectionPromptAt);
    addChild(m_pDirectionPrompt);
    m_pContinuePrompt = common::SpriteOrBlank("KeyPrompt/continue.png");
    // Anchored at its bottom right corner, so the prompt reaches left from x 770, whatever its
    // width.
    m_pContinuePrompt->setAnchorPoint(eng::Vec2(1.f, 0.f));
    m_pContinuePrompt->setPosition(kContinuePromptAt);
    addChild(m_pContinuePrompt);
}

// Adds the name at its rest picture and calls `blink` once. That call starts an endless loop, as
// every round ends by starting the next. A missing holder costs only this name.
void ccbChoseHero::AddName(int holderTag, const char* firstFrame,
                           void (ccbChoseHero::*blink)(eng::Node*)) {
    eng::Node* holder = m_pRoot->getChildByTag(holderTag);
    if (!holder) {
        eng::log("%s: no name holder %d; that name is left out", kFile, holderTag);
        return;
    }
    eng::Sprite* name = common::SpriteOrBlank(firstFrame);
    name->setPosition(0.f, 0.f);
    holder->addChild(name);
    (this->*blink)(name);
}

void ccbChoseHero::Callback1(eng::Node* node) {
    BlinkName(node, "Animation/HeroName/a", kNameAWidth, &ccbChoseHero::Callback1);
}

void ccbChoseHero::Callback2(eng::Node* node) {
    BlinkName(node, "Animation/HeroName/b", kNameBWidth, &ccbChoseHero::Callback2);
}

// Queues one round: pause, sweep, then `again`, which calls back into this method with the same
// node. A repeating action would keep the pause it was created with; building each round anew
// draws a new one.
void ccbChoseHero::BlinkName(eng::Node* node, const char* prefix, float frameWidth,
                             void (ccbChoseHero::*again)(eng::Node*)) {
    // A remainder of 7, for example, gives 1 + 7 * 0.1 = 1.7 s.
    const float pause = kNamePause + float(lrand48() % kNamePauseSteps) * kNamePauseStep;
    auto* sweep = eng::Animate::create(common::CreateAnimationFrame(
        prefix, kNameFrames, eng::Rect(0.f, 0.f, frameWidth, kNameHeight), kNameFrameSeconds,
        false));
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(pause), sweep,
         eng::CallFuncN::create([this, again](eng::Node* n) { (this->*again)(n); })}));
}

// Keeps m_buttons in step with what the holder really shows: if the holder is missing, the entry
// is left as it was, which is None from construction. Unlock must not be asked for the first hero,
// whose unlock entry has no pictures and no handler.
void ccbChoseHero::SetButton(int heroType, HeroButton button) {
    const HeroSlot& slot = kHeroes[heroType];
    eng::Node* holder = m_pRoot->getChildByTag(slot.holderTag);
    if (!holder) {
        eng::log("%s: no holder %d; hero %d has no button", kFile, slot.holderTag, heroType);
        return;
    }
    // The old menu goes first, as the new one takes the same tag.
    RemoveChildrenByTag(holder, kButtonTag);
    const ButtonArt& art = button == HeroButton::Unlock ? slot.unlock : slot.select;
    auto press = art.press;
    auto* item = eng::MenuItemImage::create(
        art.normal, art.pressed, [this, press](eng::Ref* sender) { (this->*press)(sender); });
    item->setPosition(0.f, 0.f);
    eng::Menu* menu = eng::Menu::create({item});
    menu->setPosition(0.f, 0.f);
    holder->addChild(menu, slot.buttonZ, kButtonTag);
    m_buttons[heroType] = button;
}

// A type outside the table answers None instead of reading past the array.
ccbChoseHero::HeroButton ccbChoseHero::ButtonOf(int heroType) const {
    if (heroType < 0 || heroType >= kHeroTypes) return HeroButton::None;
    return m_buttons[heroType];
}

void ccbChoseHero::Appear(eng::Node* /*node*/) {
    // Lets Show place the picture once more for this run of the scan.
    m_bBodyShown = false;
    if (eng::Node* holder = m_pRoot->getChildByTag(kThirdHolderTag)) {
        eng::Sprite* scan = common::SpriteOrBlank("tu14/jixie/yi1.png");
        scan->setAnchorPoint(kBodyAnchor);
        scan->setPosition(kBodyAt);
        holder->addChild(scan, kScanZ);
        auto* sweep = eng::Animate::create(common::CreateAnimationFrame(
            "tu14/jixie/yi", kScanFrames, kBodyFrame, kScanFrameSeconds, false));
        // One round is the sound, six frames of 0.1 s, Show and a 3 s pause, about 3.6 s in all.
        // Show is therefore called every round, and m_bBodyShown makes it act only in the first,
        // when the first sweep has passed over the empty place.
        scan->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::CallFunc::create([this] { ShowSoundEffect(); }), sweep,
             eng::CallFunc::create([this] { Show(); }), eng::DelayTime::create(kScanPause)})));
    }
    initKey(kHeroRowState);
}

// After a choice or in the guide only the sound stops; the scan itself keeps running.
void ccbChoseHero::ShowSoundEffect() {
    if (m_bChosen || m_bGuide) return;
    G::AudioPlayEffect(kScanSound);
}

void ccbChoseHero::Show() {
    if (m_bBodyShown) return;
    m_bBodyShown = true;
    if (!ThirdHeroLocked()) {
        PlaceBody(kBuiltBody);
        return;
    }
    // The locked picture is the base; in the guide it stays bare, otherwise the parts already
    // found are laid over it.
    PlaceBody(kLockedBody);
    if (InTutorialGuide()) {
        // The part found in the tutorial is taken back; it is saved with the next save of it.
        G::s_Hero3Array[0] = 0;
        G::s_Hero3 = G::kHero3Parts;
        return;
    }
    eng::Node* holder = m_pRoot->getChildByTag(kThirdHolderTag);
    eng::Node* body = holder ? holder->getChildByTag(kPictureTag) : nullptr;
    if (!body) return;
    // Parts count from 1 in the picture names and from 0 in the array, so s_Hero3Array[0] decides
    // whether ren1.png shows.
    for (int part = 1; part <= G::kHero3Parts; ++part) {
        if (G::s_Hero3Array[part - 1] == 0) continue;
        eng::Sprite* overlay =
            common::SpriteOrBlank("tu14/jixie/ren" + std::to_string(part) + ".png");
        overlay->setAnchorPoint(eng::Vec2(0.f, 0.f));
        overlay->setPosition(0.f, 0.f);
        // As children of the picture, the overlays go with it when ShowBuiltHero removes it.
        body->addChild(overlay);
    }
}

// Adds a picture without removing an earlier one. The callers see to that: Show through
// m_bBodyShown, ShowBuiltHero by clearing the tag first.
void ccbChoseHero::PlaceBody(const char* picture) {
    eng::Node* holder = m_pRoot->getChildByTag(kThirdHolderTag);
    if (!holder) return;
    eng::Sprite* body = common::SpriteOrBlank(picture);
    body->setAnchorPoint(kBodyAnchor);
    body->setPosition(kBodyAt);
    holder->addChild(body, kBodyZ, kPictureTag);
}

void ccbChoseHero::OnHero1(eng::Ref* /*sender*/) {
    Choose(kFirstHero);
}

void ccbChoseHero::OnHero2(eng::Ref* sender) {
    if (!MayPress()) return;
    // A locked hero's own button calls OnBuy2 directly. This branch serves calls that arrive here
    // whatever button is up, such as the layout's "On2".
    if (SecondHeroLocked()) {
        OnBuy2(sender);
        return;
    }
    Choose(kSecondHero);
}

void ccbChoseHero::OnHero3(eng::Ref* sender) {
    if (!MayPress()) return;
    // Between an unlock and ShowBuiltHero the flag is already 0, so a call here in that moment
    // chooses the hero.
    if (ThirdHeroLocked()) {
        OnBuy3(sender);
        return;
    }
    Choose(kBotHero);
}

// Records and saves the choice, then leaves the change of scene to over, which the timeline calls
// at its end. The type indexes kHeroes, so it must be one of the three.
void ccbChoseHero::Choose(int heroType) {
    if (!MayPress()) return;
    // Set before anything else, so that a further press during the timeline can't change the hero.
    m_bChosen = true;
    G::s_HeroType = heroType;
    G::SavaHeroType();
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kHeroes[heroType].chosenTimeline);
    clearAllKey();
}

void ccbChoseHero::OnBuy2(eng::Ref* /*sender*/) {
    // An unlocked hero is not unlocked again: a second press would grant it all once more.
    if (!MayPress() || !SecondHeroLocked()) return;
    G::s_Hero2 = 0;
    for (int weapon : kSecondHeroWeapons) G::s_WeaponOwn[weapon] = 1;
    for (int gun : kSecondHeroFullGuns) G::s_BulletNum[gun] = G::kMaxAmmo;
    // Opened, without taking back a completion.
    G::s_LevelOpen[kSecondHeroLevel] = std::max(G::s_LevelOpen[kSecondHeroLevel], G::kLevelOpen);
    // Saving starts only once all the values are set, so the saves see the finished unlock.
    G::SaveStatus();
    for (int weapon : kSecondHeroWeapons) G::SaveWeapon(weapon);
    G::SaveLevel(kSecondHeroLevel);
    SetButton(kSecondHero, HeroButton::Select);
    initKey(kHeroRowState);
}

void ccbChoseHero::OnBuy3(eng::Ref* /*sender*/) {
    if (!MayPress() || !ThirdHeroLocked()) return;
    G::s_Hero3 = 0;
    G::s_WeaponOwn[kThirdHeroWeapon] = 1;
    // A player who already owns this gun keeps its present bullet count; only a newly given one
    // comes full.
    if (G::s_WeaponOwn[kThirdHeroSpareGun] == 0) {
        G::s_WeaponOwn[kThirdHeroSpareGun] = 1;
        G::s_BulletNum[kThirdHeroSpareGun] = G::kMaxAmmo;
    }
    G::s_Healbox = G::kMaxHealBoxes;
    // Grenades may pass the 99 that other rewards stop at; both counts stay below the limit
    // that keeps later sums from overflowing.
    G::s_GrenadeNum = std::min(G::s_GrenadeNum + kThirdHeroGrenades, G::kCountLimit);
    // 250 coins become 1250; a sum past the limit is cut to kCountLimit.
    G::s_Money = std::min(G::s_Money + kThirdHeroCoins, G::kCountLimit);
    G::SaveStatus();
    G::SaveWeapon(kThirdHeroWeapon);
    G::SaveWeapon(kThirdHeroSpareGun);
    G::SaveBullet(kThirdHeroSpareGun);
    initKey(kHeroRowState);
    // The old unlock button stays up for this 0.1 s. Another press on it does nothing, because
    // s_Hero3 is already 0 and OnBuy3 returns at its first check.
    scheduleOnce([this](float) { ShowBuiltHero(); }, kBuiltHeroDelay, kBuiltHeroKey);
}

void ccbChoseHero::ShowBuiltHero() {
    eng::Node* holder = m_pRoot->getChildByTag(kThirdHolderTag);
    if (!holder) return;
    // Takes away the locked picture together with its part overlays, if the scan had placed it by
    // now.
    RemoveChildrenByTag(holder, kPictureTag);
    SetButton(kBotHero, HeroButton::Select);
    PlaceBody(kBuiltBody);
    // The built picture is the one the scan would place; it must not add a second.
    m_bBodyShown = true;
    // If a hero was chosen during the delay, this leaves the keys cleared.
    initKey(kHeroRowState);
}

void ccbChoseHero::over(eng::Node* /*node*/) {
    // A timeline's end counts only after a choice, and m_bLeaving lets just the first such call
    // through, so the menu scene is built once.
    if (!m_bChosen || m_bLeaving) return;
    m_bLeaving = true;
    m_pDirectionPrompt->setVisible(false);
    m_pContinuePrompt->setVisible(false);
    // Page -1 is the chapter view; the last argument says that no shop was asked for.
    G::ChangeScene(MainMenu::StartMenu(kMenuChapterView, kNoDifficulty, false));
}

// Starts a chain in which each step schedules the next: page one at 0 s, page two at 3 s, the
// first-login scene at 6 s.
void ccbChoseHero::Guide1() {
    ShowGuidePage(kGuidePage1);
    scheduleOnce([this](float dt) { Guide2(dt); }, kGuidePageSeconds, "Guide2");
}

void ccbChoseHero::Guide2(float /*dt*/) {
    RemoveGuidePage();
    ShowGuidePage(kGuidePage2);
    scheduleOnce([this](float dt) { Guide3(dt); }, kGuidePageSeconds, "Guide3");
}

void ccbChoseHero::Guide3(float /*dt*/) {
    RemoveGuidePage();
    G::ChangeScene(FirstLogin::CreateScene(true, 0), kTransitionFade, kGuideLeaveFadeSeconds);
}

// The three pieces share one z, so the order of adding decides the overlap: frame, then hand, then
// text in front.
void ccbChoseHero::ShowGuidePage(const char* text) {
    eng::Sprite* frame = common::SpriteOrBlank("guide/dikuang2.png");
    frame->setAnchorPoint(eng::Vec2(0.f, 0.f));
    frame->setPosition(kGuideFrameAt);
    addChild(frame, kGuideZ, kGuideFrameTag);
    eng::Sprite* hand = common::CreateAnimation(
        "guide/zhihui1.png", kGuideHandAt, eng::Vec2(0.f, 0.f), "guide/zhihui", kGuideHandFrames,
        kGuideHandFrame, false, false, kGuideHandSeconds, nullptr);
    addChild(hand, kGuideZ, kGuideHandTag);
    eng::Sprite* page = common::SpriteOrBlank(text);
    page->setAnchorPoint(eng::Vec2(0.f, 0.f));
    page->setPosition(kGuideTextAt);
    addChild(page, kGuideZ, kGuideTextTag);
}

// Has to run before the next page is shown, as every page uses the same three tags.
void ccbChoseHero::RemoveGuidePage() {
    for (int tag : {kGuideFrameTag, kGuideHandTag, kGuideTextTag}) removeChildByTag(tag);
}

// Rebuilds the focus row from nothing. The keys are cleared before any check, so each early return
// leaves the screen without focus rather than with an old row.
void ccbChoseHero::initKey(int state) {
    clearAllKey();
    // No focus after a choice (its timeline plays out) nor during the guide, a show-piece.
    if (m_bChosen || m_bGuide) return;
    if (state != kHeroRowState) {
        eng::log("ccbChoseHero: no key set-up for state %d, the keys stay cleared", state);
        return;
    }
    setChosenBox(ChosenBox::createChosenBox());
    // Row 0 has to exist before the loop adds its points to it.
    addItemKeyPoint(0);
    for (const FocusCard& card : kFocusRow) {
        auto* point = new BKeyPoint(card.centre, card.size);
        // The linked point has no size of its own: it only gives the place where OK taps, while
        // the highlight keeps the card's size.
        if (card.okOnButton)
            point->addKey(BKEY_OK, new BKeyPoint(kThirdButton, eng::Size()), BKeyPoint::kLinkTap);
        addKeyPoint(0, point);
    }
    setShowChosenBox(true);
    // The focus starts on the leftmost card, the first hero, also after an unlock.
    setKeyIndex(0, 0);
}

// Hides the highlight and drops every key link and point. Choose calls it to end the focus for
// good, initKey to keep a new row from piling onto the old one.
void ccbChoseHero::clearAllKey() {
    setThis(this);
    setShowChosenBox(false);
    removeAllKeyControl();
    removeAllKeyPoint();
}
