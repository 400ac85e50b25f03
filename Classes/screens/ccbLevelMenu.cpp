/*
 * Shows the six levels of one chapter as a grid of slots and starts the one the player picks.
 * Appear takes the chapter from the chapter screen, rebuilds the slots from the game record and
 * plays the menu in; a delayed SetTouch then opens it to touches and hands the keys to the chapter
 * screen, which runs them for this grid. A touch must begin and end on the same slot to reach
 * Choose, which decides between a notice, nothing and a start. Return plays the menu out and,
 * after a delay, gives status and keys back to the chapter screen. The menu status shared through
 * MainMenu decides whether touches count.
 */
#include "screens/ccbLevelMenu.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"

// Set when the layout has loaded; cleared by StartLevel or the destructor.
ccbLevelMenu* ccbLevelMenu::s_pccbLevelMenu = nullptr;

namespace {

const char* const kInTimeline = "Default Timeline";
const char* const kOutTimeline = "Default Timeline copy";
// Names for the delayed calls. Return needs this one to cancel a SetTouch that has not run yet.
const char* const kSetTouchKey = "SetTouch";
const char* const kReturnKey = "ReturnCallBack";
constexpr float kSetTouchDelay = 0.7f;
constexpr float kReturnDelay = 0.5f;

// The chapter screen's key set-ups around the level menu.
constexpr int kChapterViewKeys = 100;
// Has to equal ccbLayer::kKeysLevelMenu, as the value above has to equal kKeysChapterView; initKey
// clears the keys and stops at a mode it does not know.
constexpr int kLevelGridKeys = 200;

// The last slot, index 5, holds the chapter's boss level.
constexpr int kBossSlot = ccbLevelMenu::kSlotCount - 1;

// Slot pictures: the background (centred on the slot), the picture on it (in the background's
// own coordinates), and the number badge with its digit.
const char* const kOpenBackground = "tu2/xiaoguankai.png";
const char* const kLockedBackground = "tu2/xiaoguan.png";
const char* const kBossBackground = "tu2/di2.png";
const char* const kOpenPicture = "tu2/suzi/tou.png";
const eng::Vec2 kOpenPicturePosition(110.f, 53.f);
const eng::Vec2 kBossPicturePosition(100.f, 53.f);
const char* const kNumberBadge = "tu2/suzi/shang.png";
const eng::Vec2 kNumberPosition(50.f, 79.f);
const char* const kPerfectMark = "tu2/1.png";
const eng::Vec2 kPerfectPosition(-70.f, -6.f);
const char* const kNoFireMark = "tu2/2.png";
const eng::Vec2 kNoFirePosition(-37.f, -26.f);
const char* const kStar = "tu2/xing.png";
constexpr int kBackgroundZ = 0;
constexpr int kNumberZ = 1;
constexpr int kMarkZ = 2;

// A touch picks a slot within this distance of its centre (a slot is 211 × 107).
constexpr float kSlotHalfWidth = 105.5f;
// Half of the slot's height: 107 / 2.
constexpr float kSlotHalfHeight = 53.5f;

const char* const kNotice = "tu14/qidai.png";
const eng::Vec2 kNoticePosition(400.f, 240.f);
constexpr int kNoticeZ = 25;
constexpr float kNoticeFade = 1.f;

// The focus for each open count 0-6: the last open level, row 1 for the first three levels and
// row 2 for the others; no open level at all leaves it on the first.
constexpr LevelGridFocus kFocusByOpenCount[] = {{1, 0}, {1, 0}, {1, 1}, {1, 2},
                                                {2, 0}, {2, 1}, {2, 2}};
static_assert(std::size(kFocusByOpenCount) == ccbLevelMenu::kSlotCount + 1,
              "one focus for each open count, none to all six");

// The record's entries of a level; a level the record has no entry for is locked and bare.
int LevelOpen(int level) {
    // The range check has to come before the array access: a chapter page beyond the record gives
    // level numbers past its end.
    return IsChapterLevel(level) ? GameApp::s_LevelOpen[level] : GameApp::kLevelLocked;
}
int LevelStars(int level) {
    return IsChapterLevel(level) ? ShownStars(GameApp::s_LevelStar[level]) : 0;
}
bool LevelPerfect(int level) {
    return IsChapterLevel(level) && GameApp::s_LevelPerfect[level] != 0;
}
bool LevelUnfire(int level) {
    return IsChapterLevel(level) && GameApp::s_LevelUnfire[level] != 0;
}

// Adds a picture to a parent; a picture that cannot be read is left out (the engine logs it).
eng::Sprite* AddPicture(eng::Node* parent, const std::string& file, const eng::Vec2& at, int z,
                        int tag = eng::Node::kInvalidTag) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return nullptr;
    picture->setPosition(at);
    parent->addChild(picture, z, tag);
    return picture;
}

// Removes until none is left, as several children may carry the same tag.
void RemoveTagged(eng::Node* parent, int tag) {
    while (parent->getChildByTag(tag)) parent->removeChildByTag(tag);
}

}  // namespace

// Works from a count, so it takes the open levels to be the first ones of the chapter. With four
// open the focus is {2, 0}, the fourth level; row 0 of the key grid is the shop. A count outside 0
// to 6 gives the first level.
LevelGridFocus LastOpenLevelFocus(int openCount) {
    if (openCount < 0 || openCount > ccbLevelMenu::kSlotCount) return kFocusByOpenCount[0];
    return kFocusByOpenCount[openCount];
}

// Sets the stars in a shallow arc from top to bottom: star 0 at (48, 23), star 1 at (68, 1) and
// star 2 at (48, -21), relative to the slot.
eng::Vec2 LevelStarPosition(int star) {
    return eng::Vec2(68.f - 20.f * float(std::abs(1 - star)), 22.f * float(2 - star) - 21.f);
}

// Keeps a stored value within 0 to kMaxStars, so the star loop in FillSlot stays within the tags
// it later clears.
int ShownStars(int stored) {
    return std::clamp(stored, 0, GameApp::kMaxStars);
}

ccbLevelMenu* ccbLevelMenu::create() {
    auto* menu = new ccbLevelMenu();
    menu->autorelease();
    return menu;
}

std::shared_ptr<const eng::NodeLoader> ccbLevelMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbLevelMenu::create);
}

ccbLevelMenu::ccbLevelMenu() = default;

// Clears the pointer only if it still names this menu, so a newer one is not lost.
ccbLevelMenu::~ccbLevelMenu() {
    if (s_pccbLevelMenu == this) s_pccbLevelMenu = nullptr;
}

void ccbLevelMenu::setAnimationManager(eng::TimelinePlayer* player) {
    m_pAnimationManager = player;
}

void ccbLevelMenu::onNodeLoaded(eng::Node* /*node*/) {
    s_pccbLevelMenu = this;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The layout tags the slots from 1, the array counts from 0. A slot that is not found
        // stays null, and FillSlot and SlotAt skip it.
        m_slots[slot] = getChildByTag(slot + 1);
        if (!m_slots[slot])
            eng::log("ccbLevelMenu: the layout has no slot %d (tag %d)", slot, slot + 1);
    }
}

// Level numbers run on through the chapters from 0, so slot 3 of chapter 0 is level 3. The result
// can lie past the record; callers check with IsChapterLevel.
int ccbLevelMenu::SlotLevel(int slot) const {
    return m_iChapter * kLevelsPerChapter + slot;
}

void ccbLevelMenu::Appear() {
    // FillSlot adds to this count, so it has to start at 0 on each showing.
    m_iOpenCount = 0;
    if (MenuChapterScreen* main = MainMenu::GetMenuMain()) {
        main->HideChapterControls();
        main->SetSpriteDisable(false);
        // Must be known before the slots are filled, since SlotLevel computes from it.
        m_iChapter = main->GetLevel();
    } else {
        eng::log("ccbLevelMenu::Appear: no chapter screen; chapter %d stays, by touch only",
                 m_iChapter);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) FillSlot(slot);
    m_iPressedSlot = -1;
    m_bKeysTaken = false;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kInTimeline);
    // Touches and keys wait until the menu has had time to come in.
    scheduleOnce([this](float dt) { SetTouch(dt); }, kSetTouchDelay, kSetTouchKey);
}

void ccbLevelMenu::FillSlot(int slot) {
    eng::Node* node = m_slots[slot];
    if (!node) return;
    // Everything a previous Appear put there goes, whether or not its background could be read,
    // so that showing the menu again leaves one set of marks and stars.
    for (int tag = kNoFireTag; tag < kFirstStarTag + GameApp::kMaxStars; ++tag) {
        // The sweep reaches the tags from kNoFireTag up to the last star. A new kind of mark needs
        // a tag in that range, or it would pile up with each Appear.
        RemoveTagged(node, tag);
    }

    const int level = SlotLevel(slot);
    const bool open = LevelOpen(level) != GameApp::kLevelLocked;
    const bool boss = slot == kBossSlot;
    const char* background = !open ? kLockedBackground : boss ? kBossBackground : kOpenBackground;
    m_slotBackgrounds[slot] = background;
    // The picture hangs on the plate and so goes with it when the plate's tag is removed. If the
    // plate cannot be read the picture is left out too, while the badge below is still added.
    if (eng::Sprite* plate =
            AddPicture(node, background, eng::Vec2(), kBackgroundZ, kBackgroundTag)) {
        if (open && boss) {
            // File numbers start at 1: chapter 0 uses boss1.png.
            AddPicture(plate, "tu2/suzi/boss" + std::to_string(m_iChapter + 1) + ".png",
                       kBossPicturePosition, 0);
        } else if (open) {
            AddPicture(plate, kOpenPicture, kOpenPicturePosition, 0);
        }
    }
    // Counts open slots, the boss included, whether or not their pictures loaded. TakeKeys turns
    // the sum into the first focus.
    if (open) ++m_iOpenCount;

    // Locked slots get their number too, hence the place before the early return.
    if (eng::Sprite* badge = AddPicture(node, kNumberBadge, eng::Vec2(), kNumberZ, kNumberTag)) {
        AddPicture(badge, "tu2/suzi/" + std::to_string(slot + 1) + ".png", kNumberPosition, 0);
    }

    // The boss slot shows neither stars nor marks.
    if (!open || boss) return;
    if (LevelPerfect(level)) AddPicture(node, kPerfectMark, kPerfectPosition, kMarkZ, kPerfectTag);
    if (LevelUnfire(level)) AddPicture(node, kNoFireMark, kNoFirePosition, kMarkZ, kNoFireTag);
    const int stars = LevelStars(level);
    for (int j = 0; j < stars; ++j) {
        // A tag of its own for each star lets the sweep above remove them one by one.
        AddPicture(node, kStar, LevelStarPosition(j), kMarkZ, kFirstStarTag + j);
    }
}

void ccbLevelMenu::SetTouch(float /*dt*/) {
    setTouchEnabled(true);
    // A further call before the next Appear leaves the keys alone and so does not throw the
    // player's focus back.
    if (!m_bKeysTaken) TakeKeys();
}

void ccbLevelMenu::TakeKeys() {
    m_bKeysTaken = true;
    MenuChapterScreen* main = MainMenu::GetMenuMain();
    if (!main) return;
    // initKey puts the focus on the first level, so the move to the last open one has to come
    // after it.
    main->initKey(kLevelGridKeys);
    const LevelGridFocus focus = LastOpenLevelFocus(m_iOpenCount);
    main->setKeyShow(true, focus.row, focus.column);
}

// Starts the way back; the menu status changes only in ReturnCallBack, once the out timeline has
// had its 0.5 s.
void ccbLevelMenu::Return() {
    setTouchEnabled(false);
    // A menu that goes before it came to rest must not take the keys afterwards.
    unschedule(kSetTouchKey);
    m_iOpenCount = 0;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kOutTimeline);
    if (MenuChapterScreen* main = MainMenu::GetMenuMain()) main->BottomBack();
    scheduleOnce([this](float dt) { ReturnCallBack(dt); }, kReturnDelay, kReturnKey);
}

void ccbLevelMenu::ReturnCallBack(float /*dt*/) {
    // The status changes even when there is no chapter screen to tell.
    MainMenu::SetStatus(kMenuStatusChapterView);
    MenuChapterScreen* main = MainMenu::GetMenuMain();
    if (!main) return;
    main->Back();
    main->initKey(kChapterViewKeys);
    // Needed after initKey, because the chapter view's set-up leaves the keys switched off.
    main->setKeyShow(true);
    main->ShowReturnControl();
    main->leveMenuBack();
}

// Only the out timeline plays: status, chapter and the chapter screen's keys stay as they are,
// since the shop covers the menu rather than ending it.
void ccbLevelMenu::ShopReturn() {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kOutTimeline);
}

// Slot positions are in design units, so they are scaled to the window first: in a window twice
// the design width, a slot at x 143 is looked for at 286. Returns -1 when no slot is hit; a point
// exactly on the edge misses.
int ccbLevelMenu::SlotAt(const eng::Vec2& location) const {
    const eng::Size window = eng::Director::instance().getWinSize();
    const float sx = window.width / eng::kDesignWidth;
    const float sy = window.height / eng::kDesignHeight;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const eng::Node* node = m_slots[slot];
        if (!node) continue;
        const eng::Vec2& at = node->getPosition();
        if (std::abs(location.x - at.x * sx) < kSlotHalfWidth &&
            std::abs(location.y - at.y * sy) < kSlotHalfHeight) {
            return slot;
        }
    }
    return -1;
}

void ccbLevelMenu::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    // While a slot is held, further touches are ignored, so the first one decides.
    if (m_iPressedSlot >= 0 || MainMenu::GetStatus() != kMenuStatusLevelMenu || MainMenu::m_bShop)
        return;
    for (const eng::Touch* touch : touches) {
        m_iPressedSlot = SlotAt(touch->getLocation());
        if (m_iPressedSlot >= 0) return;
    }
}

void ccbLevelMenu::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    const int pressed = m_iPressedSlot;
    // Cleared before any check, so a release that does not count still frees the menu for the next
    // press.
    m_iPressedSlot = -1;
    if (pressed < 0 || MainMenu::GetStatus() != kMenuStatusLevelMenu) return;
    for (const eng::Touch* touch : touches) {
        // The release must be on the slot that was pressed; sliding off it cancels the choice.
        if (SlotAt(touch->getLocation()) == pressed) {
            Choose(pressed);
            return;
        }
    }
}

void ccbLevelMenu::Choose(int slot) {
    MenuChapterScreen* main = MainMenu::GetMenuMain();
    if (main && main->IsSharePanelOpen()) return;
    const int level = SlotLevel(slot);
    // A level past the record's chapters is not in the game yet.
    if (!IsChapterLevel(level)) {
        // Has to come before the locked check: LevelOpen reports such a level as locked, and the
        // notice would never appear.
        ShowNotice();
        return;
    }
    if (LevelOpen(level) == GameApp::kLevelLocked) return;
    if (GameApp::s_FirstLogin == GameApp::kFirstLevelStage) {
        // The first level after the tutorial is the chapter's first; picking it ends the guide.
        if (slot != 0) return;
        GameApp::s_FirstLogin = GameApp::kTutorialOverStage;
        GameApp::SaveGuide();
    }
    StartLevel(level);
}

void ccbLevelMenu::StartLevel(int level) {
    // Put back before the scene changes, so the shared status no longer names a menu that is going
    // away.
    MainMenu::SetStatus(kMenuStatusChapterView);
    s_pccbLevelMenu = nullptr;
    // initKey hangs the level grid's highlight on the running scene rather than on the chapter
    // screen, so it is taken off before that scene is replaced.
    if (MenuChapterScreen* main = MainMenu::GetMenuMain()) main->RemoveFocusMarker();
    GameApp::ChangeScene(MainMenu::StartGame(level, MainMenu::GetDifficult()));
}

void ccbLevelMenu::ShowNotice() {
    // A second tap replaces the notice still fading, so it starts again at full strength instead
    // of stacking.
    RemoveTagged(this, kNoticeTag);
    eng::Sprite* notice = AddPicture(this, kNotice, kNoticePosition, kNoticeZ, kNoticeTag);
    if (!notice) return;
    // The notice removes itself after its fade of one second; nothing else has to keep track of
    // it.
    notice->runAction(
        eng::Sequence::createWith(eng::FadeOut::create(kNoticeFade), eng::RemoveSelf::create()));
}
