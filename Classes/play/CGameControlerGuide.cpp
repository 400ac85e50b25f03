// The tutorial guide: its stages, the commander's talk pages, the hint overlays that freeze the
// game until the button they point at is used, the control buttons shown one by one, and the
// end of the tutorial with its rewards.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "overlays/ccbControlMenu.h"
#include "play/CGameControler.h"
#include "play/CHero.h"
#include "play/ControlButtons.h"
#include "play/GuideRules.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/ccbChoseHero.h"

namespace {

// Walks the player through the tutorial by turning game state into talk pages, hints and newly
// shown buttons. GuideCheck hands a snapshot of the state to guide::CheckStage, carries out the
// returned action and stores the new stage. A talk page starts a timer whose callback,
// GuideTalkLogic, chains to another page or puts up a hint, and some hints freeze the game. The
// matching button press comes back through GuideAnswer, which lifts the freeze and may open the
// next page. m_iGuidePage ties these together: it must name the current page before the timer
// fires or a hint is answered.
constexpr int kGuideZ = 30;
// Below the talk at 30 and the pointer at 31, so both stay visible over the full-screen hint
// picture.
constexpr int kHintZ = 29;
constexpr int kPointerZ = 31;
constexpr float kTalkLogicDelay = 2.f;
constexpr float kLowerPlacement = -100.f;
constexpr float kTallPageHeight = 100.f;
const char* const kTalkSound = "MS/Sound/tishichuang.mp3";
const char* const kTalkLogicKey = "GuideTalkLogic";

const eng::Vec2 kDialogAt(400.f, 240.f);
const eng::Vec2 kCommanderAt(660.f, 250.f);
const eng::Vec2 kBlinkAt(444.f, 302.f);
const eng::Vec2 kPageAt(420.f, 257.f);
const eng::Rect kCommanderFrame(0.f, 0.f, 138.f, 158.f);
const eng::Rect kBlinkFrame(0.f, 0.f, 32.f, 32.f);
constexpr int kCommanderFrames = 4;
constexpr int kBlinkFrames = 4;
constexpr float kFrameDelay = 0.1f;

// The map's place markers of pages 3, 4 and 5, and where stage 1 moves the first.
struct MapMark {
    // GuideTalk compares this with the page it opens and sets the mark when they match.
    int page;
    eng::Vec2 at;
};
constexpr int kMarkedPages = 3;
const MapMark kMapMarks[kMarkedPages] = {
    {3, {700.f, 120.f}}, {4, {1080.f, 210.f}}, {5, {1250.f, 370.f}}};
static_assert(std::size(kMapMarks) == kMarkedPages);
const eng::Vec2 kMovedMarkAt(920.f, 120.f);
const eng::Rect kMarkerFrame(0.f, 0.f, 179.f, 80.f);
const eng::Rect kArrowFrame(0.f, 0.f, 51.f, 99.f);
constexpr int kMarkerFrames = 6;
constexpr int kArrowFrames = 2;
constexpr float kArrowDelay = 0.5f;

// The pointers of pages 8 and 12.
const eng::Vec2 kDragPointerAt(652.f, 93.f);
const eng::Rect kDragPointerFrame(0.f, 0.f, 118.f, 177.f);
const eng::Vec2 kPausePointerAt(670.f, 380.f);
const eng::Rect kPausePointerFrame(0.f, 0.f, 60.f, 60.f);
constexpr float kPointerDelay = 0.3f;

// The supply box of page 13, lowered by the start plane.
constexpr int kSupplyBoxPage = 13;

// The tutorial's rewards.
constexpr int kRewardGrenades = 10;
constexpr int kRewardGun = 3;
constexpr int kRewardRounds = 140;
constexpr int kNoDifficulty = -1;

// The guide nodes that make up a talk page.
constexpr int kTalkTags[] = {CGameControler::kGuideBlinkTag, CGameControler::kGuideDialogTag,
                             CGameControler::kGuideCommanderTag, CGameControler::kGuidePageTag};

eng::Sprite* Animation(const char* first, const eng::Vec2& at, const eng::Vec2& anchor,
                       const char* prefix, int frames, const eng::Rect& rect, bool repeat,
                       float delay) {
    // A missing first picture leaves the node out; the guide goes on without it.
    if (!eng::Sprite::create(first)) return nullptr;
    return common::CreateAnimation(first, at, anchor, prefix, frames, rect, repeat, false, delay,
                                   nullptr);
}

}  // namespace

// Hints are told apart by the talk page they belong to, not by the number of their overlay
// picture.
bool CGameControler::GuideHintShown(int page) const {
    return m_bGuideHint && m_iGuidePage == page;
}

// An entry can outlast its place on the controller when the node was detached some other way. The
// parent test treats such an entry as gone.
eng::Node* CGameControler::GuideNode(int tag) const {
    auto it = m_GuideNodes.find(tag);
    if (it == m_GuideNodes.end() || it->second->getParent() != this) return nullptr;
    return it->second.get();
}

// Keeps at most one node per tag. The old one goes first even when the new one is null, so a
// missing picture clears the tag instead of leaving the previous page's picture standing.
void CGameControler::PlaceGuideNode(eng::Node* node, int zOrder, int tag) {
    RemoveGuideNode(tag);
    if (!node) return;
    addChild(node, zOrder, tag);
    m_GuideNodes[tag] = node;
}

void CGameControler::RemoveGuideNode(int tag) {
    auto it = m_GuideNodes.find(tag);
    if (it == m_GuideNodes.end()) return;
    // Detached only while it is still this controller's child; the map entry is dropped either
    // way.
    if (it->second->getParent() == this) it->second->removeFromParent(true);
    m_GuideNodes.erase(it);
}

// Opens a talk page, replacing the pieces of the one before tag by tag. Placement 1 lowers the
// whole group by 100 px; any other value leaves it in place.
void CGameControler::GuideTalk(int page, int placement) {
    const float c = placement == 1 ? kLowerPlacement : 0.f;
    RemoveGuideNode(kGuideDialogTag);
    GameApp::AudioPlayEffect(kTalkSound);
    // Set before the timer below is started, because GuideTalkLogic and GuideAnswer pick their
    // action by this number.
    m_iGuidePage = page;
    auto place = [this](eng::Node* node, int tag) { PlaceGuideNode(node, kGuideZ, tag); };
    if (eng::Sprite* dialog = eng::Sprite::create("guide/dikuang.png")) {
        dialog->setAnchorPoint(eng::Vec2(0.f, 0.f));
        dialog->setPosition(kDialogAt.x, kDialogAt.y + c);
        place(dialog, kGuideDialogTag);
    }
    place(Animation("guide/zhihui1.png", eng::Vec2(kCommanderAt.x, kCommanderAt.y + c),
                    eng::Vec2(0.f, 0.f), "guide/zhihui", kCommanderFrames, kCommanderFrame, false,
                    kFrameDelay),
          kGuideCommanderTag);
    place(
        Animation("Tile/tishi/1.png", eng::Vec2(kBlinkAt.x, kBlinkAt.y + c), eng::Vec2(0.5f, 0.5f),
                  "Tile/tishi/", kBlinkFrames, kBlinkFrame, true, kFrameDelay),
        kGuideBlinkTag);
    char path[32];
    std::snprintf(path, sizeof path, "guide/%d.png", page);
    eng::Sprite* picture = eng::Sprite::create(path);
    if (picture) {
        // Short pages stand on the anchor point, tall ones are centred near it. At y 257 an 80 px
        // page covers 257 to 337, while a 150 px page with anchor 0.6 covers 167 to 317.
        bool low = picture->getContentSize().height < kTallPageHeight || placement == 1;
        picture->setAnchorPoint(low ? eng::Vec2(0.f, 0.f) : eng::Vec2(0.f, 0.6f));
        picture->setPosition(kPageAt.x, kPageAt.y + c);
    }
    place(picture, kGuidePageTag);
    // Drops the timer of an earlier page. Left running, it would fire early and act on the new
    // page number.
    unschedule(kTalkLogicKey);
    scheduleOnce([this](float dt) { GuideTalkLogic(dt); }, kTalkLogicDelay, kTalkLogicKey);
    for (const MapMark& mark : kMapMarks) {
        if (mark.page == page) AddMapMark(mark.at, kGuideMarkerTag, kGuidePointerTag);
    }
}

// Puts an animated marker and arrow on the tile map, replacing any under the same tags, so
// repeated calls do not stack them.
void CGameControler::AddMapMark(const eng::Vec2& at, int markerTag, int arrowTag) {
    eng::Node* map = m_pFront->GetTileMap();
    map->removeChildByTag(markerTag);
    map->removeChildByTag(arrowTag);
    if (eng::Sprite* marker = Animation("guide/san1.png", at, eng::Vec2(0.5f, 0.8f), "guide/san",
                                        kMarkerFrames, kMarkerFrame, true, kFrameDelay))
        map->addChild(marker, kGuideZ, markerTag);
    if (eng::Sprite* arrow =
            Animation("guide/fangxiang1.png", at, eng::Vec2(0.5f, 0.f), "guide/fangxiang",
                      kArrowFrames, kArrowFrame, true, kArrowDelay))
        map->addChild(arrow, kGuideZ, arrowTag);
    // True only for the marks set by a talk page; the moved pair from stage 1 uses other tags and
    // leaves this false. GuideSituation passes the flag to the stage rules.
    m_bGuideMarkOnMap = markerTag == kGuideMarkerTag;
}

// Clears both pairs. GuideResume cannot do this: it removes only the controller's own guide nodes,
// and the map's arrow merely shares kGuidePointerTag with the pointer kept there.
void CGameControler::RemoveMapMarks() {
    eng::Node* map = m_pFront->GetTileMap();
    for (int tag : {kGuideMarkerTag, kGuidePointerTag, kGuideMovedMarkerTag, kGuideMovedArrowTag})
        map->removeChildByTag(tag);
    m_bGuideMarkOnMap = false;
}

// Takes away the talk page alone; a hint overlay or pointer stays until GuideResume.
void CGameControler::RemoveTalk() {
    for (int tag : kTalkTags) RemoveGuideNode(tag);
}

// Runs 2 s after a page opened and decides what follows it. From page 1 the chain is page 2 after
// 2 s, page 3 after 4 s and the first hint after 6 s. Pages without a case just get control
// switched on.
void CGameControler::GuideTalkLogic(float /*dt*/) {
    switch (m_iGuidePage) {
        case 1:
        case 2:
        case 14:
            RemoveTalk();
            GuideTalk(m_iGuidePage + 1, 0);
            break;
        case 3:
            ShowGuideButtons(1);
            GuideShield(1);
            break;
        case 8:
            if (eng::Sprite* pointer =
                    Animation("guide/xia1.png", kDragPointerAt, eng::Vec2(0.5f, 0.5f), "guide/xia",
                              2, kDragPointerFrame, true, kPointerDelay)) {
                pointer->setVisible(false);
                // Stored under the pointer tag so that GuideResume removes it along with the hint.
                PlaceGuideNode(pointer, kPointerZ, kGuidePointerTag);
            }
            ShowGuideButtons(4);
            GuideShield(4);
            break;
        case 9:
        case 15:
            RemoveTalk();
            break;
        case 12:
            if (eng::Sprite* pointer =
                    Animation("guide/a1.png", kPausePointerAt, eng::Vec2(0.5f, 0.5f), "guide/a", 2,
                              kPausePointerFrame, true, kPointerDelay))
                PlaceGuideNode(pointer, kPointerZ, kGuidePointerTag);
            ShowGuideButtons(7);
            GuideShield(7);
            break;
        case kSupplyBoxPage:
            SupplyBoxFall();
            break;
        default:
            break;
    }
    setControl(true);
}

// The number is kept because RefreshGuideButtons may run again later, for instance when the
// grenade count or a held key changes what should be visible.
void CGameControler::ShowGuideButtons(int n) {
    m_iGuideButtons = n;
    RefreshGuideButtons();
}

void CGameControler::RefreshGuideButtons() {
    if (m_iLevelKind != kKindTutorial) return;
    for (int i = 0; i < kControlButtons; ++i) {
        if (!IsButtonPlaced(i)) continue;
        // The rule lives in guide::ControlShown; this loop only applies it to buttons that have
        // been placed.
        bool shown = guide::ControlShown(i, m_iGuideButtons);
        // Button 6 comes into view only with a grenade carried; once shown it stays.
        if (i == kButtonBombOrSkill && shown && m_iGrenadeNum <= 0) continue;
        eng::Node* normal = getChildByTag(kButtonTag + i);
        eng::Node* pressed = getChildByTag(kButtonPressedTag + i);
        // Each button has a normal and a pressed picture, and the key state picks one, so the two
        // are not set visible together.
        bool held = m_iKeyState[i] != 0;
        if (normal) normal->setVisible(shown && !held);
        if (pressed) pressed->setVisible(shown && held);
    }
    // The weapon icons show the slot in hand once the weapon change is taught.
    bool icons = guide::ControlShown(kButtonChange, m_iGuideButtons);
    // At most one of the two icons is shown, following GunInHand.
    if (m_pKnifeIcon) m_pKnifeIcon->setVisible(icons && !GunInHand());
    if (m_pGunIcon) m_pGunIcon->setVisible(icons && GunInHand());
    // The visible artwork of the other controls is the HUD's.
    if (m_pControlMenu) m_pControlMenu->ShowGuideControls(m_iGuideButtons);
}

// Reads the answer off the pictures themselves, so a button being held, whose normal picture is
// hidden, still counts as shown. Outside the tutorial every button counts as shown.
bool CGameControler::GuideButtonShown(int button) const {
    if (m_iLevelKind != kKindTutorial) return true;
    const eng::Node* normal = getChildByTag(kButtonTag + button);
    const eng::Node* pressed = getChildByTag(kButtonPressedTag + button);
    return (normal && normal->isVisible()) || (pressed && pressed->isVisible());
}

// Puts up hint n. Only hints that guide::HintFreezes names stop the controller and the hero; the
// others leave the game running but still wait for an answer.
void CGameControler::GuideShield(int n) {
    if (guide::HintFreezes(n)) {
        m_bGuidePaused = true;
        pauseSchedulerAndActions();
        GetHero()->PauseHero();
    }
    // Set even if the picture below fails to load, since GuideAnswer needs it to lift the freeze.
    m_bGuideHint = true;
    char path[32];
    std::snprintf(path, sizeof path, "guide/t%d.png", n);
    eng::Sprite* overlay = eng::Sprite::create(path);
    if (overlay) {
        overlay->setAnchorPoint(eng::Vec2(0.f, 0.f));
        overlay->setPosition(0.f, 0.f);
    }
    PlaceGuideNode(overlay, kHintZ, kGuideHintTag);
}

// Ends the current hint, frozen or not, and clears its overlay, pointer and talk page.
void CGameControler::GuideResume(eng::Ref* /*sender*/) {
    // Remembered before the flag is cleared, so that scheduler and hero are resumed only if they
    // were marked as paused.
    bool wasPaused = m_bGuidePaused;
    m_bGuidePaused = false;
    m_bGuideHint = false;
    RemoveGuideNode(kGuideHintTag);
    RemoveGuideNode(kGuidePointerTag);
    RemoveTalk();
    if (!wasPaused) return;
    resumeSchedulerAndActions();
    GetHero()->ResumeHero();
}

// One guide step: talk page `page`, n buttons shown and hint n.
void CGameControler::GuideStep(int page, int n) {
    // The page comes first because the hint is answered by page number. GuideStep(4, 2), for
    // example, opens page 4, applies button set 2 and shows guide/t2.png.
    GuideTalk(page, 0);
    ShowGuideButtons(n);
    GuideShield(n);
}

// Dead monsters may still sit in the list, so its size would count too many.
int CGameControler::LiveMonsters() const {
    return int(std::count_if(m_vecMonster.begin(), m_vecMonster.end(),
                             [](const MonsterInfomation* m) { return m->active; }));
}

// Fills the structure by position; the order here must follow the order of its members.
guide::Situation CGameControler::GuideSituation() const {
    return {m_iGuideStage, m_iGuideNext,        m_fHeroX,       m_iScrollLimitX, LiveMonsters(),
            m_iGrenadeNum, m_bGuideWeaponTaken, m_iSkillEnergy, m_iHealBoxes,    m_bGuideMarkOnMap,
            m_iGuidePage};
}

// Asks the rules for the next step, performs it, then stores the stage, next value and scroll
// limit they returned. With Action::None it leaves before that, so nothing changes.
void CGameControler::GuideCheck() {
    if (m_iLevelKind != kKindTutorial) return;
    guide::Step step = guide::CheckStage(GuideSituation());
    switch (step.action) {
        case guide::Action::None:
            return;
        case guide::Action::FirstTalk:
            GuideTalk(1, 0);
            break;
        case guide::Action::MoveMark:
            RemoveMapMarks();
            AddMapMark(kMovedMarkAt, kGuideMovedMarkerTag, kGuideMovedArrowTag);
            break;
        case guide::Action::FirstJump:
            RemoveMapMarks();
            GuideStep(4, 2);
            break;
        case guide::Action::SecondJump:
            RemoveMapMarks();
            GuideStep(5, 2);
            break;
        case guide::Action::Attack:
            RemoveMapMarks();
            GuideStep(6, 3);
            break;
        case guide::Action::AttackAgain:
            // Repeats hint 3 with a new page; the button set is not touched.
            GuideTalk(7, 0);
            GuideShield(3);
            break;
        case guide::Action::GiveGrenade:
            GiveGuideGrenade();
            break;
        case guide::Action::Grenade:
            // The grenade must be counted before the buttons are refreshed, as RefreshGuideButtons
            // passes over the grenade button while none is carried.
            GiveGuideGrenade();
            GuideStep(10, 5);
            break;
        case guide::Action::Skill:
            GuideStep(11, 6);
            break;
        case guide::Action::SupplyTalk:
            GuideTalk(kSupplyBoxPage, 0);
            break;
        // Needs no picture or talk; only the values stored below move on.
        case guide::Action::Advance:
            break;
    }
    m_iGuideStage = step.stage;
    m_iGuideNext = step.next;
    m_iScrollLimitX = step.limit;
}

// Raises the level's count and the one in GameApp together so they stay in step, then reloads the
// counters with the new number.
void CGameControler::GiveGuideGrenade() {
    ++m_iGrenadeNum;
    ++GameApp::s_GrenadeNum;
    reloadResCount();
}

// Answering a hint: the button the hint asks for moves the guide on and lifts the freeze.
bool CGameControler::GuideAnswer(guide::Asked asked) {
    // False tells the caller that the press answered no hint.
    if (m_iLevelKind != kKindTutorial || !m_bGuideHint) return false;
    std::optional<guide::Answer> answer =
        guide::AnswerHint(m_iGuidePage, asked, m_iGuideStage, m_iGuideNext, m_iScrollLimitX);
    // A button that does not fit the current page leaves the hint, the freeze and the scroll limit
    // as they were.
    if (!answer) return false;
    m_iScrollLimitX = answer->limit;
    m_iGuideNext = answer->next;
    // Must come before the next talk: it removes the talk nodes and would otherwise wipe out the
    // page just opened.
    GuideResume(nullptr);
    // A page number of 0 or less means that no talk follows directly.
    if (answer->nextPage > 0) GuideTalk(answer->nextPage, 0);
    return true;
}

// This and the six wrappers below name the kind of input for GuideAnswer and return true if it
// answered the hint.
bool CGameControler::GuideAnswerWalk() {
    return GuideAnswer(guide::Asked::Walk);
}
bool CGameControler::GuideAnswerJump() {
    return GuideAnswer(guide::Asked::Jump);
}
bool CGameControler::GuideAnswerAttack() {
    return GuideAnswer(guide::Asked::Attack);
}
bool CGameControler::GuideAnswerTouch() {
    return GuideAnswer(guide::Asked::AnyTouch);
}
bool CGameControler::GuideAnswerGrenade() {
    return GuideAnswer(guide::Asked::Grenade);
}
bool CGameControler::GuideAnswerSkill() {
    return GuideAnswer(guide::Asked::Skill);
}
bool CGameControler::GuideAnswerPause() {
    return GuideAnswer(guide::Asked::Pause);
}

// Tells whether a touch must be ignored. A negative button means the touch hit none, so the
// visibility test is skipped and only the frozen hint can refuse it.
bool CGameControler::GuideTouchRefused(int button) const {
    if (m_iLevelKind != kKindTutorial) return false;
    if (button >= 0 && !GuideButtonShown(button)) return true;
    // A frozen hint takes only the button it asks for.
    return m_bGuidePaused && !guide::HintTakes(m_iGuidePage, button);
}

void CGameControler::GuideGoToChoseHero(float /*dt*/) {
    if (m_iLevelKind != kKindTutorial) return;
    // Grenades are added to the stock, while the rounds are set: 5 grenades become 15, but 30
    // rounds become 140, not 170.
    GameApp::s_GrenadeNum += kRewardGrenades;
    GameApp::s_BulletNum[kRewardGun] = kRewardRounds;
    LeaveTutorial();
}

void CGameControler::LeaveTutorial() {
    GameApp::s_FirstLogin = GameApp::kTutorialWonStage;
    // The rewards are stored before the stage that guards them: a stop in between replays the
    // tutorial instead of losing them.
    GameApp::SaveStatus();
    GameApp::SaveGuide();
    eng::Scene* next = ccbChoseHero::CreateScene();
    if (!next) eng::log("the tutorial ends without hero selection; the menus follow");
    // Without a hero selection scene the chapter view of the menus takes over, so the tutorial
    // does not end on a null scene.
    GameApp::ChangeScene(next ? next : MainMenu::StartMenu(kMenuChapterView, kNoDifficulty, false));
}
