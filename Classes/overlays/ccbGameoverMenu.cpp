/*
 * Shows a finished level's result and writes what the level earned into the static progress record
 * in GameApp. The caller hands over the timeline player, the level and the controller first, then
 * calls Win or Lose once, since both read these straight away. After a win, StartDigit starts
 * Timer, which moves kills, combo and coins towards the controller's figures, waits for the bonus
 * sign to fade, adds the bonus and then calls ShowStar. After a loss nothing is counted up; the
 * layout's "over" callback offers the post-battle panel or the form's own buttons. Without a
 * controller the figures count as zero.
 */
#include "overlays/ccbGameoverMenu.h"

#include <cstdio>
#include <string>

#include "app/CommonDraw.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "app/common.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Sprite.h"
#include "overlays/OverlayLayout.h"
#include "overlays/ccbGameoverBtnMenu.h"
#include "play/CGameControler.h"

namespace {

const char* const kFile = "8.ccbi";
const char* const kLoaderName = "ccbGameoverMenu";
const char* const kLossTimeline = "Default Timeline";
const char* const kWinTimeline = "Default Timeline2";
const char* const kLossLoopTimeline = "Default Timeline copy";
const char* const kWinButtonsTimeline = "Default Timeline2 copy";
const char* const kWinMusic = "MS/Music/EfWinBG.mp3";
const char* const kLossMusic = "MS/Music/Lose.mp3";
const char* const kTickSound = "MS4/numadd.mp3";
const char* const kDigitKey = "startDigit";

// A win opens the next level up to this one; later levels open from the chapter screen.
constexpr int kLastLevelOpenedByWin = 29;

constexpr int kComboCoins = 10;  // the bonus pays this per hit of the best combo

// The count-up's numbers, on the strip of 20 x 19 digits.
const char* const kDigitStrip = "tu5/suzi.png";
constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 19;
constexpr int kNumberZ = 1;
const eng::Vec2 kKillsAt(654.f, 388.f);
const eng::Vec2 kComboAt(619.f, 301.f);
const eng::Vec2 kCoinsAt(573.f, 205.f);
constexpr float kKillsScale = 1.f;
constexpr float kComboScale = 1.1f;
constexpr float kCoinsScale = 1.2f;
// Combo counts from tick 31, coins from tick 61.
constexpr int kComboFromTick = 30;
constexpr int kCoinsFromTick = 60;
// Small sums count in small steps.
constexpr int kSmallCoins = 99;
constexpr int kSmallCoinStep = 2;
constexpr int kLargeCoinStep = 10;
// Chosen by the combo, not by the coins: a combo of 9 adds 90 in 90 steps of 1, a combo of 10 adds
// 100 in 20 steps of 5.
constexpr int kSmallCombo = 9;
constexpr int kSmallTotalStep = 1;
constexpr int kLargeTotalStep = 5;

// The bonus sign: after the coins, at a place that moves right with the coins' digits.
const char* const kBonusPicture = "tu5/jia.png";
const eng::Vec2 kBonusAt(619.f, 213.f);
constexpr float kBonusDigitShift = 19.f;
const eng::Vec2 kBonusNumberAt(15.f, 0.f);
constexpr float kBonusShowSeconds = 1.f;
constexpr float kBonusFadeSeconds = 0.5f;

// Task marks, and the task's text 124 points to the left of its mark.
const char* const kTaskDone = "tu5/kuai.png";
const char* const kTaskNotDone = "tu5/kuai2.png";
const eng::Vec2 kTaskTextAt(-124.f, -12.f);
constexpr int kTaskSlots = 3;

// Star slots, from the board's x.
const char* const kBossSlot = "tu5/boss/hei.png";
const char* const kStarSlot = "tu5/xingxing/hei.png";
const eng::Vec2 kBossSlotAt(623.f + 310.f, 100.f);
// These places assume a board at x 0; AddStarSlots takes the board's real x off before it adds the
// slots as its children.
const eng::Vec2 kStarSlotsAt[] = {
    {554.f + 308.f, 91.f}, {625.f + 308.f, 129.f}, {696.f + 308.f, 98.f}};

// The sixth level of each chapter, the special sets and level 30 rate with the boss stamp.
constexpr bool RatesWithBossStamp(int level) {
    return IsBossLevel(level) || level > kLastOrdinaryLevel;
}
// The sixth level of each chapter has no tasks to show; levels past 48 neither.
constexpr bool ShowsTaskMarks(int level) {
    // Levels are numbered from 0, so the sixth of a chapter leaves a remainder of 5: levels 5, 11,
    // 17 and so on are turned down here.
    return IsOrdinaryLevel(level) && level % kLevelsPerChapter != kLevelsPerChapter - 1;
}
constexpr bool IsTaskId(int id) {
    // Id 0 marks an empty slot. The check also keeps ids within the range AddTaskMarks uses to
    // index m_bTaskDone.
    return id >= 1 && id < CGameControler::kTaskKinds;
}

// How many digit places the bonus sign moves right of the coins.
int BonusShift(int coins) {
    // The result is the number of digits less one, but a single digit is treated like two: 7 and
    // 42 both give 1, 350 gives 2.
    if (coins <= 99) return 1;
    if (coins <= 999) return 2;
    if (coins <= 9999) return 3;
    return 0;
}

}  // namespace

ccbGameoverMenu* ccbGameoverMenu::create() {
    return eng::makeAutoreleased<ccbGameoverMenu>();
}

std::shared_ptr<const eng::NodeLoader> ccbGameoverMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGameoverMenu::create);
}

ccbGameoverMenu* ccbGameoverMenu::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbGameoverMenu>(kFile, kLoaderName, loader(), player);
}

// The level is the 0-based index into GameApp::s_LevelOpen. It has to be set before Win or Lose,
// which use it for the record, the task pictures and the star slots.
void ccbGameoverMenu::setAnimationManager(eng::TimelinePlayer* player, int level) {
    m_pAnimationManager = player;
    m_iLevel = level;
}

// Kept as a plain pointer, so the controller must stay alive while the panel can still tick or
// take a press. Null is allowed and is checked before use.
void ccbGameoverMenu::SetGame(CGameControler* controler) {
    m_pControler = controler;
}

void ccbGameoverMenu::onNodeLoaded(eng::Node* node) {
    m_pRoot = node;
    m_pStarBoard = getChildByTag(kStarBoardTag);
}

// Maps the names in the layout to the loss form's buttons; a name not listed gives no callback.
eng::MenuItem::Callback ccbGameoverMenu::resolveMenuCallback(const std::string& name) {
    if (name == "On1") return [this](eng::Ref* sender) { OnShop(sender); };
    if (name == "On2") return [this](eng::Ref* sender) { OnReturn(sender); };
    if (name == "On3") return [this](eng::Ref* sender) { OnReplay(sender); };
    return nullptr;
}

eng::TimelineCallback ccbGameoverMenu::resolveTimelineCallback(const std::string& name) {
    if (name == "over") return [this](eng::Node* node) { Over(node); };
    if (name == "repeat") return [this](eng::Node* node) { Next(node); };
    return nullptr;
}

void ccbGameoverMenu::Play(const char* timeline) {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(timeline);
}

// One flag serves the whole panel, so after the first missing piece the later ones are skipped
// without a log line.
void ccbGameoverMenu::LogMissingOnce(const std::string& what) {
    if (m_bMissingLogged) return;
    m_bMissingLogged = true;
    eng::log("%s: %s; the result panel goes on without it", kFile, what.c_str());
}

// The level marks are changed before StoreTallies runs its saves. The record receives
// m_iLevelMoney, while the count-up on screen runs to m_iShownMoney.
void ccbGameoverMenu::Win(int /*share*/) {
    m_bWin = true;
    OpenNextLevel();
    scheduleOnce([this](float dt) { StartDigit(dt); }, kDigitDelay, kDigitKey);
    Play(kWinTimeline);
    GameApp::AudioPlayBgm(kWinMusic, false);
    if (ShowsTaskMarks(m_iLevel)) AddTaskMarks();
    AddStarSlots();
    StoreTallies(m_pControler ? m_pControler->m_iLevelMoney : 0);
}

void ccbGameoverMenu::Lose(int /*share*/) {
    m_bWin = false;
    StoreTallies(m_pControler ? m_pControler->m_iShownMoney : 0);
    Play(kLossTimeline);
    GameApp::AudioPlayBgm(kLossMusic, false);
}

void ccbGameoverMenu::OpenNextLevel() {
    const int L = m_iLevel;
    // Only a locked level is changed, so replaying a level doesn't turn a completed successor back
    // into a merely open one. Level 28 opens 29; level 29 opens nothing. The lower bound keeps a
    // negative level out of the array.
    if (L >= 0 && L < kLastLevelOpenedByWin && GameApp::s_LevelOpen[L + 1] == GameApp::kLevelLocked)
        GameApp::s_LevelOpen[L + 1] = GameApp::kLevelOpen;
    // The record keeps the chapter levels only: a special level has no slot to mark.
    if (IsChapterLevel(L)) GameApp::s_LevelOpen[L] = GameApp::kLevelCompleted;
}

void ccbGameoverMenu::AddTaskMarks() {
    for (int i = 0; i < kTaskSlots; ++i) {
        eng::Node* slot = getChildByTag(kFirstTaskSlotTag + i);
        if (!slot) {
            LogMissingOnce("no task slot (tag " + std::to_string(kFirstTaskSlotTag + i) + ")");
            continue;
        }
        // Levels without tasks have empty slots: their marks show as not done.
        const int id = m_pControler ? m_pControler->m_iTaskId[i] : 0;
        // Without a controller the id is 0 and IsTaskId fails first, so the null pointer is not
        // followed.
        const bool done = IsTaskId(id) && m_pControler->m_bTaskDone[id];
        if (eng::Sprite* mark = eng::Sprite::create(done ? kTaskDone : kTaskNotDone)) {
            mark->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            slot->addChild(mark);
        }
        char text[48];
        // Pictures are numbered through all levels, three per level: level 4 uses 12, 13 and 14.
        // The longest int still gives 34 characters with the terminator, which fits the buffer.
        std::snprintf(text, sizeof text, "Tile/QuestionInfo/%d.png", m_iLevel * kTaskSlots + i);
        // A level's text picture is optional; without it the slot shows the mark alone.
        if (!eng::FileUtils::instance().exists(text)) continue;
        if (eng::Sprite* picture = eng::Sprite::create(text)) {
            picture->setAnchorPoint(eng::Vec2(0.f, 0.f));
            picture->setPosition(kTaskTextAt);
            slot->addChild(picture);
        }
    }
}

void ccbGameoverMenu::AddStarSlots() {
    if (!m_pStarBoard) {
        LogMissingOnce("no star board (tag " + std::to_string(kStarBoardTag) + ")");
        return;
    }
    // Children are placed relative to the board, so its x is taken off and its y is left alone.
    // With the board at x 400, the boss slot at 933 goes to 533.
    const eng::Vec2 shift(m_pStarBoard->getPositionX(), 0.f);
    auto add = [this, shift](const char* picture, const eng::Vec2& at) {
        if (eng::Sprite* slot = eng::Sprite::create(picture)) {
            slot->setPosition(at - shift);
            m_pStarBoard->addChild(slot);
        }
    };
    if (RatesWithBossStamp(m_iLevel)) {
        add(kBossSlot, kBossSlotAt);
        return;
    }
    for (const eng::Vec2& at : kStarSlotsAt) add(kStarSlot, at);
}

// Money and kills are added to the record, while grenades, heal boxes, ammunition and skill values
// replace what it held. A second call for the same level would therefore pay the money and count
// the kills twice.
void ccbGameoverMenu::StoreTallies(int coins) {
    if (!m_pControler) {
        eng::log("%s: no level to take the tallies from; the record stays", kFile);
        return;
    }
    const CGameControler& game = *m_pControler;
    // A best combo of 12 with 350 coins adds 12 * 10 + 350 = 470.
    GameApp::s_Money += game.m_iBestCombo * kComboCoins + coins;
    GameApp::s_GrenadeNum = game.m_iGrenadeNum;
    GameApp::s_Healbox = game.m_iHealBoxes;
    // The gun the level fired: one bought during play is carried from the next level on.
    const int gun = game.m_iSlotWeapon[1];
    // The slot may hold a value that is no weapon index, so it is checked before it indexes the
    // record.
    if (gun >= 0 && gun < GameApp::kWeaponCount) GameApp::s_BulletNum[gun] = game.m_iSlotAmmo[1];
    GameApp::s_SkillEnergy[0] = game.m_iSkillEnergy;
    GameApp::s_SkillEnergy[1] = game.m_iSlotAmmo[0];
    GameApp::s_KillMonster += game.m_iKillCount;
    // The skill spends m_Sell2 as it uses a refill, so the record already holds what is left.
    common::SaveGroup group;
    // The three saves have to stay within the lifetime of `group`, which ends with this method; a
    // save moved to the caller would no longer belong to the step.
    GameApp::SaveStatus();
    GameApp::SaveLevel(m_iLevel);
    GameApp::SaveAchievement();
}

void ccbGameoverMenu::StartDigit(float /*dt*/) {
    schedule([this](float dt) { Timer(dt); }, kTimerKey, kTickInterval);
}

// Kills start at once, combo and coins join later, and each number has its own done flag. The
// hand-over is tested at the top, so ShowStar comes one tick after the last number finishes. A
// long kill count can be that last number, even when the total is already complete.
void ccbGameoverMenu::Timer(float /*dt*/) {
    if (AllCounted() && !m_bHandedOver) {
        m_bHandedOver = true;
        unschedule(kTimerKey);
        if (m_pControler) m_pControler->ShowStar();
    }
    ++m_iTicks;
    bool advanced = false;
    CountKills(advanced);
    if (m_iTicks > kComboFromTick) CountCombo(advanced);
    // CountCoins must stop once it is done, because CountTotal goes on with the same m_iCoinsShown
    // and would be pulled back to the plain coins.
    if (m_iTicks > kCoinsFromTick && !m_bCoinsDone) CountCoins(advanced);
    // The sign appears in the tick that finishes the coins. The total can start in the next tick
    // at the earliest, and only after AddOver has set m_bBonusDone.
    if (m_bCoinsDone && !m_bBonusShown) {
        ShowBonusSign();
    } else if (m_bBonusShown && m_bBonusDone && !m_bTotalDone) {
        CountTotal(advanced);
    }
    // One sound per tick, however many numbers moved in it.
    if (advanced) GameApp::AudioPlayEffect(kTickSound);
}

// Goes up by one per tick and sets its flag on the tick after the last step: 3 kills are done on
// tick 4, none on tick 1.
void ccbGameoverMenu::CountKills(bool& advanced) {
    const int kills = m_pControler ? m_pControler->m_iKillCount : 0;
    if (m_iKillsShown < kills) {
        ++m_iKillsShown;
        advanced = true;
    } else {
        m_bKillsDone = true;
    }
    DrawNumber(m_iKillsShown, kKillsAt, kKillsTag, kKillsScale);
}

void ccbGameoverMenu::CountCombo(bool& advanced) {
    const int combo = m_pControler ? m_pControler->m_iBestCombo : 0;
    if (m_iComboShown < combo) {
        ++m_iComboShown;
        advanced = true;
    } else {
        m_bComboDone = true;
    }
    DrawNumber(m_iComboShown, kComboAt, kComboTag, kComboScale);
}

void ccbGameoverMenu::CountCoins(bool& advanced) {
    const int target = m_pControler ? m_pControler->m_iShownMoney : 0;
    // Up to 99 coins go in twos, larger sums in tens. A target of 25 runs 2, 4 up to 26 and is
    // drawn as 25 on the next tick; 250 takes 25 steps and lands exactly.
    const int step = target <= kSmallCoins ? kSmallCoinStep : kLargeCoinStep;
    if (m_iCoinsShown < target) {
        m_iCoinsShown += step;  // may pass the target for one tick
        advanced = true;
    } else {
        m_iCoinsShown = target;
        m_bCoinsDone = true;
    }
    DrawNumber(m_iCoinsShown, kCoinsAt, kCoinsTag, kCoinsScale);
}

void ccbGameoverMenu::ShowBonusSign() {
    // Set before anything else so that Timer enters this method once, also when the picture can't
    // be made.
    m_bBonusShown = true;
    const int bonus = m_pControler ? m_pControler->m_iBestCombo * kComboCoins : 0;
    eng::Sprite* sign = eng::Sprite::create(kBonusPicture);
    if (!sign) {
        // Without its picture the bonus is only counted.
        AddOver();
        return;
    }
    // With 350 coins the shift is 2 digits, so the sign stands at x 619 + 2 * 19 = 657.
    sign->setPosition(kBonusAt + eng::Vec2(kBonusDigitShift * float(BonusShift(m_iCoinsShown)), 0));
    common::ShowNumber(sign, bonus, kDigitWidth, kDigitHeight, kBonusNumberAt.x, kBonusNumberAt.y,
                       kDigitStrip, kCoinsTag, kNumberZ, kCoinsScale, false);
    addChild(sign, 0, kBonusSignTag);
    // The number is a child of the sign, so its tag doesn't clash with the coins drawn on the
    // panel. It gets a fade of its own with the sign's times, and both are gone after 1.5 seconds.
    if (eng::Node* number = sign->getChildByTag(kCoinsTag)) {
        number->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kBonusShowSeconds), eng::FadeOut::create(kBonusFadeSeconds)}));
    }
    sign->runAction(eng::Sequence::create({eng::DelayTime::create(kBonusShowSeconds),
                                           eng::FadeOut::create(kBonusFadeSeconds),
                                           eng::CallFunc::create([this] { AddOver(); })}));
}

// Reached from the sign's own action or directly when there is no sign; the flag is what lets
// Timer begin CountTotal.
void ccbGameoverMenu::AddOver() {
    removeChildByTag(kBonusSignTag, true);
    m_bBonusDone = true;
}

// Starts from the coins already shown and adds the bonus: 350 coins and a combo of 12 go from 350
// to 470 in 24 steps of 5. The bonus is a multiple of 10, so both step sizes land on the target. A
// combo of 0 is done at once.
void ccbGameoverMenu::CountTotal(bool& advanced) {
    const int combo = m_pControler ? m_pControler->m_iBestCombo : 0;
    const int target = combo * kComboCoins + (m_pControler ? m_pControler->m_iShownMoney : 0);
    const int step = combo <= kSmallCombo ? kSmallTotalStep : kLargeTotalStep;
    if (m_iCoinsShown < target) {
        m_iCoinsShown += step;
        advanced = true;
    } else {
        m_iCoinsShown = target;
        m_bTotalDone = true;
    }
    DrawNumber(m_iCoinsShown, kCoinsAt, kCoinsTag, kCoinsScale);
}

void ccbGameoverMenu::DrawNumber(int value, const eng::Vec2& at, int tag, float scale) {
    common::ShowNumber(this, value, kDigitWidth, kDigitHeight, at.x, at.y, kDigitStrip, tag,
                       kNumberZ, scale, false);
}

void ccbGameoverMenu::StartBtn() {
    Play(kWinButtonsTimeline);
}

// The controller gets the first chance to put its panel over the form; the keys go to the form
// only if it reports that it did not open one.
void ccbGameoverMenu::Over(eng::Node* /*node*/) {
    Play(kLossLoopTimeline);
    // Without the post-battle panel the loss form's own buttons take the keys at once.
    if (m_pControler && !m_pControler->OpenPostBattlePanel(false))
        m_pControler->initKey(CGameControler::kKeyLost);
}

// Runs the timeline again each time the layout calls "repeat", so the form keeps moving.
void ccbGameoverMenu::Next(eng::Node* /*node*/) {
    Play(kLossLoopTimeline);
}

bool ccbGameoverMenu::PanelOpen() const {
    return m_pControler && m_pControler->m_bPostBattleOpen;
}

ccbGameoverBtnMenu* ccbGameoverMenu::ButtonRow() const {
    ccbGameoverBtnMenu* row = m_pControler ? m_pControler->m_pGameoverBtnMenu : nullptr;
    if (!row) eng::log("%s: no button row to leave the level by", kFile);
    return row;
}

// The three button handlers work alike: they do nothing under an open post-battle panel, and
// otherwise let the row act, so leaving a level has one implementation. The sender is not passed
// on.
void ccbGameoverMenu::OnShop(eng::Ref* /*sender*/) {
    if (PanelOpen()) return;
    if (ccbGameoverBtnMenu* row = ButtonRow()) row->OnShop(nullptr);
}

void ccbGameoverMenu::OnReturn(eng::Ref* /*sender*/) {
    if (PanelOpen()) return;
    if (ccbGameoverBtnMenu* row = ButtonRow()) row->OnReturn(nullptr);
}

void ccbGameoverMenu::OnReplay(eng::Ref* /*sender*/) {
    if (PanelOpen()) return;
    if (ccbGameoverBtnMenu* row = ButtonRow()) row->OnReplay(nullptr);
}
