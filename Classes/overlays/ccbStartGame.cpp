/*
 * Flies the start plane as a chain of timelines that hand on through callbacks: arriving leads to
 * Start, each finished circle to Repeat, which counts and picks the next step, and leaving to
 * FlyOut. Timer meanwhile carries the hero, or the rope and box, along with holder A until the
 * drop. Watch ends the flight when an awaited timeline stops without its callback. Both ways out
 * end in Leave. setAnimationManager must come before Appear, which uses the player and the
 * controller unchecked.
 */
#include "overlays/ccbStartGame.h"

#include <string>

#include "app/CommonDraw.h"
#include "app/LevelRanges.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "overlays/OverlayLayout.h"
#include "play/CGameControler.h"

namespace {

const char* const kFile = "24.ccbi";
const char* const kLoaderName = "ccbStartGame";
const char* const kArrive = "Default Timeline";
const char* const kCircle = "Default Timeline2";
const char* const kLeave = "Default Timeline3";
const char* const kStartCallback = "start";
const char* const kRepeatCallback = "repeat";
const char* const kFlyOutCallback = "flyout";
const char* const kTimerKey = "Timer";
const char* const kWatchKey = "Watch";

constexpr int kHolderATag = 101;
constexpr int kHolderBTag = 102;
constexpr float kTimerInterval = 1.f / 90.f;
// The hero hangs this far above holder A.
constexpr float kHeroHang = 194.f;
// Above this height the view rises with the hero; the background moves a quarter as far.
constexpr float kViewFollowY = 240.f;
constexpr float kBackFollow = 0.25f;
// Plane mode: the hero is let go on the first circle and the plane leaves on the fourth.
constexpr int kDropRepeat = 1;
constexpr int kLeaveRepeat = 4;
// Box mode: the box is let go on the first circle and the plane leaves on the second.
constexpr int kBoxLeaveRepeat = 2;

const char* const kPlaneBody = "tu8/feijiti.png";
const char* const kPlaneTrail = "tu8/1.plist";
const eng::Vec2 kTrailPosition(440.f, 210.f);

const char* const kRopePicture = "guide/box/ganzi.png";
const char* const kBoxPicture = "guide/box/1.png";
const char* const kBoxFrames = "guide/box/";
constexpr float kRopeDrop = 20.f;
constexpr float kBoxHang = 115.f;
const eng::Vec2 kRopeFollow(50.f, 0.f);
const eng::Vec2 kBoxFollow(40.f, -105.f);
const eng::Vec2 kBoxFall(0.f, -155.f);
constexpr float kBoxFallSeconds = 1.f;
constexpr int kBoxOpenFrames = 2;
const eng::Rect kBoxFrame(0.f, 0.f, 106.f, 108.f);
constexpr float kBoxFrameSeconds = 0.1f;
constexpr float kBoxOpenWait = 0.5f;

// Three mission pictures per level, numbered from 3 x level, top to bottom.
constexpr int kMissionsPerLevel = 3;
constexpr float kMissionX = 480.f;
constexpr float kMissionY[kMissionsPerLevel] = {93.f, 53.f, 13.f};

// Off the stage now, freed at the end of the frame: the action or callback in progress that
// asked for it still runs to its end.
void RemoveAtFrameEnd(eng::Node* node) {
    // The extra reference, given back when the autorelease pool drains, keeps the node alive after
    // its parent lets go of it.
    node->retain();
    node->autorelease();
    node->removeFromParent(true);
}

// The boss levels, the levels that start without the plane and the tutorial fly holder B.
constexpr bool FliesHolderB(int level) {
    return !IsDropInLevel(level) || IsBossLevel(level);
}

}  // namespace

ccbStartGame* ccbStartGame::create() {
    return eng::makeAutoreleased<ccbStartGame>();
}

std::shared_ptr<const eng::NodeLoader> ccbStartGame::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbStartGame::create);
}

ccbStartGame* ccbStartGame::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbStartGame>(kFile, kLoaderName, loader(), player);
}

// A holder the file lacks stays null here; CanFly is where that is reported.
void ccbStartGame::onNodeLoaded(eng::Node* /*node*/) {
    m_pHolderA = getChildByTag(kHolderATag);
    m_pHolderB = getChildByTag(kHolderBTag);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
}

eng::TimelineCallback ccbStartGame::resolveTimelineCallback(const std::string& name) {
    // Every name asked for is noted, known or not, so that CanFly can later tell which callbacks
    // the file really uses.
    m_callbackNames.insert(name);
    if (name == kStartCallback) return [this](eng::Node* node) { Start(node); };
    if (name == kRepeatCallback) return [this](eng::Node* node) { Repeat(node); };
    if (name == kFlyOutCallback) return [this](eng::Node* node) { FlyOut(node); };
    return nullptr;
}

// Gathers all that is missing into one log line instead of stopping at the first gap. Call it
// after setAnimationManager: until then there is no player, so all three timelines count as
// missing, and m_bSpecial does not yet say whether holder B is needed.
bool ccbStartGame::CanFly() const {
    std::string missing;
    for (const char* timeline : {kArrive, kCircle, kLeave}) {
        if (!m_pAnimationManager || !m_pAnimationManager->hasTimeline(timeline))
            missing += std::string(" timeline \"") + timeline + "\"";
    }
    for (const char* callback : {kStartCallback, kRepeatCallback, kFlyOutCallback}) {
        if (!m_callbackNames.count(callback))
            missing += std::string(" callback \"") + callback + "\"";
    }
    // Holder A is needed even where holder B is the one on show, because Timer reads the flight
    // path from A.
    if (!m_pHolderA) missing += " holder " + std::to_string(kHolderATag);
    if (m_bSpecial && !m_pHolderB) missing += " holder " + std::to_string(kHolderBTag);
    if (missing.empty()) return true;
    eng::log("%s: the flight lacks%s", kFile, missing.c_str());
    return false;
}

void ccbStartGame::setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler) {
    m_pAnimationManager = player;
    m_pControler = controler;
    m_bSpecial = FliesHolderB(controler->m_iLevel);
    ShowHolder();
    // The plane's body and trail hang on the visible holder only.
    eng::Node* holder = m_bSpecial ? m_pHolderB : m_pHolderA;
    if (!holder) return;
    if (eng::Sprite* body = eng::Sprite::create(kPlaneBody)) {
        body->setAnchorPoint(eng::Vec2(0.f, 0.f));
        holder->addChild(body);
    }
    if (eng::ParticleSystem* trail = eng::ParticleSystem::create(kPlaneTrail)) {
        trail->setPosition(kTrailPosition);
        holder->addChild(trail);
    }
}

void ccbStartGame::ShowHolder() {
    if (m_pHolderA) m_pHolderA->setVisible(!m_bSpecial);
    if (m_pHolderB) m_pHolderB->setVisible(m_bSpecial);
}

void ccbStartGame::Appear(const eng::Vec2& position, const eng::Vec2& /*target*/, int mode) {
    m_iRepeatCount = 0;
    m_iMode = mode;
    setPosition(position);
    Play(kArrive);
    eng::Node* hero = m_pControler->GetHero()->GetArmature();
    if (mode == kBoxMode) {
        // Rope and box are placed outside this layer, the rope just behind the plane and the box
        // just in front of the hero. They therefore do not move or hide with the plane: Timer has
        // to carry them and GuideBox has to take them away.
        m_pRope = common::SpriteOrBlank(kRopePicture);
        m_pRope->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        m_pRope->setPosition(position.x, position.y - kRopeDrop);
        getParent()->addChild(m_pRope.get(), getLocalZOrder() - 1);
        m_pBox = common::SpriteOrBlank(kBoxPicture);
        m_pBox->setAnchorPoint(eng::Vec2(0.5f, 0.2f));
        m_pBox->setPosition(position.x, position.y - kBoxHang);
        hero->getParent()->addChild(m_pBox.get(), hero->getLocalZOrder() + 1);
    } else {
        // Puts the hero at the plane's entry point at once, before the first Timer step moves him.
        hero->setPosition(position);
        // The pictures hang on holder A, so they are left out where holder B flies in its place.
        if (!m_bSpecial) AddMissionPictures();
    }
    schedule([this](float dt) { Timer(dt); }, kTimerKey, kTimerInterval);
    schedule([this](float dt) { Watch(dt); }, kWatchKey);
}

void ccbStartGame::AddMissionPictures() {
    // Level 2 starts at 3 x 2 = 6 and shows 6.png, 7.png and 8.png at heights 93, 53 and 13.
    int first = kMissionsPerLevel * m_pControler->m_iLevel;
    for (int i = 0; i < kMissionsPerLevel; ++i) {
        std::string path = "Tile/QuestionInfo/" + std::to_string(first + i) + ".png";
        eng::Sprite* mission = eng::Sprite::create(path);
        // A missing picture leaves its own row empty; the others keep their heights.
        if (!mission) continue;
        mission->setAnchorPoint(eng::Vec2(0.f, 0.f));
        mission->setPosition(kMissionX, kMissionY[i]);
        m_pHolderA->addChild(mission);
    }
}

void ccbStartGame::Timer(float /*dt*/) {
    const eng::Vec2& holder = m_pHolderA->getPosition();
    if (m_iMode == kBoxMode) {
        // The holder's position is relative to this layer, while rope and box live outside it, so
        // the layer's own position is added.
        eng::Vec2 at = holder + getPosition();
        m_pRope->setPosition(at + kRopeFollow);
        m_pBox->setPosition(at + kBoxFollow);
        return;
    }
    CGameControler* game = m_pControler;
    // With the holder at height 120 and the floor at 0 the hero hangs at 120 + 194 = 314.
    float x = holder.x, y = holder.y + kHeroHang + float(game->m_iFloorY);
    game->m_fHeroX = x;
    game->m_fHeroY = y;
    game->GetHero()->GetArmature()->setPosition(x, y);
    if (y <= kViewFollowY) return;
    // Scales design units to the window's height. For a hero at 314, 74 above the limit, the front
    // map goes down by 74 x sy and the background by 18.5 x sy.
    float sy = eng::Director::instance().getWinSize().height / eng::kDesignHeight;
    game->GetBack()->setPositionY(sy * (kViewFollowY - y) * kBackFollow);
    game->GetFront()->setPositionY(sy * (kViewFollowY - y));
}

void ccbStartGame::Start(eng::Node* /*node*/) {
    if (m_bLeaving) return;
    Play(kCircle);
    // Comes after Play, so that the level's choice of holder overrides any visibility the timeline
    // sets as it starts.
    ShowHolder();
}

// Counts finished circles. In plane mode the first drops the hero, the first three each start
// another circle and the fourth sends the plane off. In box mode the first drops the box and
// circles once more, and the second sends the plane off.
void ccbStartGame::Repeat(eng::Node* /*node*/) {
    if (m_bLeaving) return;
    int c = ++m_iRepeatCount;
    if (m_iMode == kBoxMode) {
        if (c == kDropRepeat) {
            // Timer must stop before the box falls, or it would keep setting the box back under
            // the plane.
            unschedule(kTimerKey);
            StartBoxDrop();
            Play(kCircle);
        } else if (c == kBoxLeaveRepeat) {
            Play(kLeave);
        }
        return;
    }
    if (c == kDropRepeat) {
        Timer(0.f);  // let go where the plane is on this very step
        unschedule(kTimerKey);
        // GiveUp reads this to tell whether the hero is already on the map or still has to be
        // brought in.
        m_bHeroDropped = true;
        m_pControler->HeroStart();
    }
    if (c == kLeaveRepeat) {
        Play(kLeave);
    } else if (c < kLeaveRepeat) {
        Start(nullptr);
    }
    // Later circles come from artwork that calls "repeat" while leaving: the plane goes on.
}

// Falls for 1 second, plays the opening frames, waits half a second and then calls GuideBox. The
// sequence runs on the box, not on this layer, but its last step calls back into this object,
// which must still exist by then.
void ccbStartGame::StartBoxDrop() {
    m_bBoxDropping = true;
    auto* open = eng::Animate::create(common::CreateAnimationFrame(
        kBoxFrames, kBoxOpenFrames, kBoxFrame, kBoxFrameSeconds, false));
    m_pBox->runAction(eng::Sequence::create({eng::MoveBy::create(kBoxFallSeconds, kBoxFall), open,
                                             eng::DelayTime::create(kBoxOpenWait),
                                             eng::CallFunc::create([this] { GuideBox(); })}));
}

void ccbStartGame::FlyOut(eng::Node* /*node*/) {
    if (m_bLeaving) return;
    m_strAwaited.clear();
    // In box mode play does not begin here; GuideBox hands on to the controller once the box has
    // opened.
    if (m_iMode == kPlaneMode) m_pControler->GameStart();
    Leave();
}

void ccbStartGame::GuideBox() {
    // Cleared before the Leave below, which would otherwise only hide the plane again and never
    // remove it.
    m_bBoxDropping = false;
    // The box's own action calls this.
    RemoveAtFrameEnd(m_pRope.get());
    RemoveAtFrameEnd(m_pBox.get());
    // Dropping these references is fine while the box's action is still running, since the pool
    // holds the nodes until the frame ends.
    m_pRope.reset();
    m_pBox.reset();
    m_pControler->SupplyBoxOpened();
    // A plane that flew out before the box opened waited, hidden, for this.
    if (m_bLeaving) Leave();
}

void ccbStartGame::Play(const std::string& timeline) {
    // Noted whether or not the timeline starts: if it does not, Watch finds another name, or none,
    // running and gives the flight up.
    m_strAwaited = timeline;
    m_pAnimationManager->runTimeline(timeline);
}

void ccbStartGame::Watch(float /*dt*/) {
    if (m_bLeaving || m_strAwaited.empty()) return;
    // A callback that hands on goes through Play, which changes the awaited name too, so the two
    // differ only when a timeline ended or failed to start.
    if (m_pAnimationManager->runningTimeline() == m_strAwaited) return;
    GiveUp(("\"" + m_strAwaited + "\" ended without its callback").c_str());
}

// Finishes what the flight still owed. A box not yet dropped is dropped now, while one already
// falling finishes by itself. A hero already on the map starts play, and one still in the air
// comes in without the plane.
void ccbStartGame::GiveUp(const char* why) {
    eng::log("%s: %s; the level goes on without the plane", kFile, why);
    m_strAwaited.clear();
    unschedule(kTimerKey);
    if (m_iMode == kBoxMode) {
        if (m_iRepeatCount < kDropRepeat) StartBoxDrop();
    } else if (m_bHeroDropped) {
        m_pControler->GameStart();
    } else {
        m_pControler->StartWithoutPlane();
    }
    Leave();
}

void ccbStartGame::Leave() {
    // From here on Start, Repeat, FlyOut and Watch do nothing, so a late callback cannot start a
    // timeline or leave twice.
    m_bLeaving = true;
    // The box still falling needs the plane until GuideBox; it only hides until then.
    if (m_bBoxDropping) {
        setVisible(false);
        // Stops Timer and Watch but not the box's sequence, which brings the second call of Leave.
        unscheduleAllCallbacks();
        return;
    }
    RemoveAtFrameEnd(this);
}
