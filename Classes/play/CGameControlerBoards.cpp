// The controller's own HUD: the health frame with its heartbeat, the heal boxes, the refill
// counter and the board behind the numbers; the numbers themselves (coins, play time, ammunition,
// grenades); the section-quota badge; and the time and distance boards of survival and distance
// levels with their count-up intro.
#include <algorithm>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/actions/IntervalActions.h"
#include "play/CGameControler.h"

namespace {

const char* const kDigits = "tu4/suzi.png";
constexpr int kDigitWidth = 11;
constexpr int kDigitHeight = 15;
constexpr int kNumberZ = 10;
const eng::Vec2 kAmmoAt(171.f, 348.f);
const eng::Vec2 kGrenadeAt(60.f, 327.f);
const eng::Vec2 kMoneyAt(219.f, 441.f);
const eng::Vec2 kBigMoneyAt(219.f, 444.f);
// From six digits on the number shrinks: six digits of 11 at 0.8 take about 53, less than the 55
// of five at full size.
constexpr int kBigMoney = 100000;
constexpr float kBigMoneyScale = 0.8f;
const eng::Vec2 kMinutesAt(214.f, 396.f);
const eng::Vec2 kSecondsAt(243.f, 396.f);
constexpr int kFramesPerSecond = 60;
// The pieces of the HUD the controller draws.
constexpr int kHudZ = 8;
constexpr int kHealIconZ = 9;
const eng::Vec2 kHealthFrameAt(665.f, 447.f);
constexpr float kHealIconX[CGameControler::kHealBoxSlots] = {593.f, 645.f, 697.f};
constexpr float kHealIconY = 447.f;
const eng::Vec2 kRefillAt(500.f, 446.f);
// The quota badge's and the limit board's numbers also use 888; this works because each hangs
// under a different parent, and a tag is looked up among one parent's children.
constexpr int kRefillNumberTag = 888;
const eng::Vec2 kBoardAt(414.f, 455.f);
// The heartbeat: a quick double beat, then a rest.
constexpr float kBeatScale = 1.08f;
constexpr float kBeatTime = 0.12f;
constexpr float kBeatRest = 0.6f;
// The section-quota badge.
const char* const kQuotaBadge = "Tile/wuran.png";
const char* const kQuotaDigits = "Tile/suzi2.png";
constexpr float kQuotaScale = 0.85f;
const eng::Vec2 kQuotaAt(100.f, 256.f);
constexpr int kQuotaZ = 10;
constexpr int kQuotaNumberTag = 888;
// The limit boards.
const eng::Vec2 kLimitBoardAt(400.f, 240.f);
constexpr int kLimitBoardZ = 5;
const char* const kLimitDigits = "tu4/limitN1.png";
const char* const kLimitDimDigits = "tu4/limitN2.png";
constexpr int kLimitDigitWidth = 38;
constexpr int kLimitDigitHeight = 65;
constexpr float kLimitDigitY = 28.f;
constexpr int kLimitNumberTag = 888;
constexpr int kLimitDimTag = 889;
constexpr int kLimitCountStep = 2;
constexpr float kDistanceUnit = 20.f;
constexpr float kDistanceLead = 100.f;
constexpr float kBoardPopScale = 1.5f;
constexpr float kBoardParkTime = 0.3f;
const eng::Vec2 kBoardParkAt(230.f, 428.f);
constexpr float kBoardParkScale = 0.65f;

// The live number stands right-aligned in the board's three digit places.
float LimitDigitX(int value) {
    // Each further digit moves the start about one digit width to the left: 7 starts at 151, 42 at
    // 111 and 300 at 73.
    if (value < 10) return 151.f;
    if (value < 100) return 111.f;
    return 73.f;
}

eng::Node* AddHudPicture(eng::Node* parent, const char* picture, const eng::Vec2& at, int z,
                         int tag = -1) {
    eng::Sprite* sprite = common::SpriteOrBlank(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z, tag);
    return sprite;
}

}  // namespace

void CGameControler::AddHealthHud() {
    eng::Node* frame = AddHudPicture(this, "tu4/di.png", kHealthFrameAt, kHudZ);
    auto* beat = eng::Sequence::create(
        {eng::ScaleTo::create(kBeatTime, kBeatScale), eng::ScaleTo::create(kBeatTime, 1.f),
         eng::ScaleTo::create(kBeatTime, kBeatScale), eng::ScaleTo::create(kBeatTime, 1.f),
         eng::DelayTime::create(kBeatRest)});
    frame->runAction(eng::RepeatForever::create(beat));
    for (int i = 0; i < kHealBoxSlots; ++i) {
        eng::Vec2 at(kHealIconX[i], kHealIconY);
        // Each slot gets a full and an empty icon at the same spot, told apart by tag, so the two
        // tag ranges need kHealBoxSlots free numbers each.
        AddHudPicture(this, "tu4/xuebao.png", at, kHealIconZ, kFullIconTag + i);
        AddHudPicture(this, "tu4/xuebao2.png", at, kHealIconZ, kEmptyIconTag + i);
    }
    ShowHealBox();
    m_pRefillCounter = AddHudPicture(this, "tu4/shuzidi.png", kRefillAt, kHudZ);
    m_pRefillCounter->setVisible(m_iStoredRefills > 0);
    AddHudPicture(this, "tu4/board.png", kBoardAt, kHudZ);
}

void CGameControler::ShowScore() {
    // The knife's toggle takes the number away with the flame picture (they share a tag); the
    // gun brings it back.
    if (eng::Node* ammo = getChildByTag(kAmmoNumberTag)) ammo->setVisible(GunInHand());
    if (GunInHand())
        common::ShowNumber(this, m_iSlotAmmo[1], kDigitWidth, kDigitHeight, kAmmoAt.x, kAmmoAt.y,
                           kDigits, kAmmoNumberTag, kNumberZ, 1.f, false);
    // A stopped game still refreshes the ammunition above, while refills, money, time and grenades
    // keep their last drawn values.
    if (m_bStopped) return;
    if (m_pRefillCounter) {
        m_pRefillCounter->setVisible(m_iStoredRefills > 0);
        // Centres a single digit on the counter; the digit's halves are whole-number divisions, 5
        // and 7.
        eng::Size size = m_pRefillCounter->getContentSize();
        common::ShowNumber(m_pRefillCounter, m_iStoredRefills, kDigitWidth, kDigitHeight,
                           size.width / 2 - kDigitWidth / 2, size.height / 2 - kDigitHeight / 2,
                           kDigits, kRefillNumberTag, 0, 1.f, false);
    }
    if (!IsLimitKind(m_iLevelKind)) {
        // The shown money climbs by one per call, so a gain of 50 coins takes 50 calls to arrive
        // on the HUD.
        if (m_iShownMoney < m_iLevelMoney) ++m_iShownMoney;
        int money = GameApp::s_Money + m_iShownMoney;
        bool big = money >= kBigMoney;
        eng::Vec2 at = big ? kBigMoneyAt : kMoneyAt;
        common::ShowNumber(this, money, kDigitWidth, kDigitHeight, at.x, at.y, kDigits,
                           kMoneyNumberTag, kNumberZ, big ? kBigMoneyScale : 1.f, false);
        common::ShowNumber(this, m_iTimeBlocks, kDigitWidth, kDigitHeight, kMinutesAt.x,
                           kMinutesAt.y, kDigits, kMinutesNumberTag, kNumberZ, 1.f, true);
        common::ShowNumber(this, m_iTimeFrames / kFramesPerSecond, kDigitWidth, kDigitHeight,
                           kSecondsAt.x, kSecondsAt.y, kDigits, kSecondsNumberTag, kNumberZ, 1.f,
                           true);
    }
    common::ShowNumber(this, m_iGrenadeNum, kDigitWidth, kDigitHeight, kGrenadeAt.x, kGrenadeAt.y,
                       kDigits, kGrenadeNumberTag, kNumberZ, 1.f, false);
}

void CGameControler::NeedKillShow() {
    if (m_iSectionQuota <= 0) return;
    eng::Node* badge = getChildByTag(kQuotaBadgeTag);
    // The badge is made on the first call with a quota and found by its tag afterwards, so later
    // calls only redraw the number.
    if (!badge) {
        badge = AddHudPicture(this, kQuotaBadge, kQuotaAt, kQuotaZ, kQuotaBadgeTag);
        badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        badge->setScale(kQuotaScale);
    }
    // A two-digit number starts further left to stay centred on the badge: 7 at 122, 25 at 108.
    float x = m_iSectionQuota < 10 ? 122.f : 108.f;
    common::ShowNumber(badge, m_iSectionQuota, 24, 28, x, 27.f, kQuotaDigits, kQuotaNumberTag, 0,
                       1.f, false);
}

void CGameControler::AddLimitBoard() {
    const char* picture = m_iLevelKind == kKindSurvival ? "tu4/limitT.png" : "tu4/limitM.png";
    m_pLimitBoard = AddHudPicture(this, picture, kLimitBoardAt, kLimitBoardZ);
    m_bLimitIntro = true;
    m_iLimitLeft = 0;
    // The limit must be set before LimitInit first compares the rising count with it. A distance
    // level needs none, as it measures from the hero's position.
    if (m_iLevelKind == kKindSurvival) m_iTimeLimit = SurvivalSeconds(m_iLevel);
    // Dim eights fill all three digit places as a backdrop. They have their own tag and a lower z,
    // so redrawing the live number leaves them in place behind it.
    common::ShowNumber(m_pLimitBoard, 888, kLimitDigitWidth, kLimitDigitHeight, LimitDigitX(888),
                       kLimitDigitY, kLimitDimDigits, kLimitDimTag, 0, 1.f, false);
    DrawLimit();
}

void CGameControler::DrawLimit() {
    if (!m_pLimitBoard) return;
    common::ShowNumber(m_pLimitBoard, m_iLimitLeft, kLimitDigitWidth, kLimitDigitHeight,
                       LimitDigitX(m_iLimitLeft), kLimitDigitY, kLimitDigits, kLimitNumberTag, 1,
                       1.f, false);
}

float CGameControler::DistanceLeft() const {
    // With the map's end at 4000 and the hero at 900 this gives (4000 - 900 - 100) / 20 = 150.
    // Within 100 of the end the result turns negative.
    return (float(m_iMapScreens) * eng::kDesignWidth - m_fHeroX - kDistanceLead) / kDistanceUnit;
}

bool CGameControler::LimitInit() {
    // Each call adds 2, and the count is pinned to the exact limit when it reaches or passes it:
    // for 45 seconds it runs 42, 44, 45. Only the call that ends the intro returns true.
    m_iLimitLeft += kLimitCountStep;
    bool ended = false;
    if (m_iLevelKind == kKindSurvival) {
        ended = m_iLimitLeft >= m_iTimeLimit;
        if (ended) m_iLimitLeft = m_iTimeLimit;
    } else {
        float distance = DistanceLeft();
        // Compared with the fraction kept and cut to a whole number afterwards: at 150.7 a count
        // of 150 goes on, 152 ends the intro and 150 is shown.
        ended = float(m_iLimitLeft) >= distance;
        if (ended) m_iLimitLeft = int(distance);
    }
    DrawLimit();
    if (!ended) return false;
    EndLimitIntro();
    return true;
}

void CGameControler::EndLimitIntro() {
    // The talk starts and the intro flag is cleared even without a board; only the parking move
    // below needs one.
    NPCTalkStart();
    m_bLimitIntro = false;
    if (!m_pLimitBoard) return;
    m_pLimitBoard->setScale(kBoardPopScale);
    // Spawn runs both actions at once, so the board jumps to 1.5 and then shrinks while it slides
    // to its parking place.
    m_pLimitBoard->runAction(
        eng::Spawn::create({eng::MoveTo::create(kBoardParkTime, kBoardParkAt),
                            eng::ScaleTo::create(kBoardParkTime, kBoardParkScale)}));
}

void CGameControler::LimitUpdata() {
    if (m_iLevelKind == kKindSurvival)
        m_iLimitLeft = m_iTimeLimit - PlaySeconds();
    else
        m_iLimitLeft = int(DistanceLeft());
    // Time overrun or a hero close to the map's end would give a negative count, so it is stopped
    // at 0 before drawing.
    m_iLimitLeft = std::max(m_iLimitLeft, 0);
    DrawLimit();
}
