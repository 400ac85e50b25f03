// The level's tasks as play goes on: switched on at the level start, counted down by kills and
// coins; the coins themselves; and the knife-combo badge.
#include "app/CommonDraw.h"
#include "app/GameNumbers.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "play/CGameControler.h"

namespace {

// Keeps the level's tasks and the knife combo. SwitchTasksOn copies the level's tasks from
// kGameNumbers into arrays indexed by task id; CountKillTasks and GetMoney then count those values
// down and mark tasks done. CreateCombo watches the combo counter and its timer and has
// ShowComboBadge put up a badge that removes itself.
constexpr int kTaskLevels = 24;  // the task table has rows for levels 0-23
constexpr int kTaskSlots = 3;
constexpr int kTaskKills = 3;
constexpr int kTaskCoins = 5;
constexpr int kTaskKnifeKills = 7;
constexpr int kCoinsPerPickup = 2;  // every pickup counts double

const char* const kBadgePicture = "lianji.png";
const char* const kBadgeWord = "lianjiWord.png";
const char* const kBadgeDigits = "lianjinum.png";
constexpr int kDigitWidth = 29;
constexpr int kDigitHeight = 40;
constexpr int kBadgeNumberTag = 888;
const eng::Vec2 kBadgeText(42.f, 80.f);
constexpr float kBadgeLead = 30.f;
constexpr float kBadgeRise = 150.f;
constexpr int kBadgeAboveHero = 3;
constexpr float kTextStartScale = 1.3f;
constexpr float kTextEndScale = 0.8f;
constexpr float kTextFade = 0.2f;
constexpr float kTextShrink = 0.1f;
constexpr float kBadgeLife = 0.8f;

// Ids serve as array indexes, so a table value outside the range is refused; 0 leaves the slot
// without a task.
bool IsTaskId(int id) {
    return id > 0 && id < CGameControler::kTaskKinds;
}

// A task's monster parameter: 0 any kind, else the kind + 1.
bool TaskMatches(int param, int kind) {
    return param == 0 || param == kind + 1;
}

// The text starts invisible at 1.3 times its size, fades in over 0.2 seconds and then shrinks in
// 0.1, well within the badge's 0.8 seconds.
void PopIn(eng::Node* text) {
    text->setScale(kTextStartScale);
    text->setOpacity(0);
    text->runAction(eng::Sequence::create(
        {eng::FadeIn::create(kTextFade), eng::ScaleTo::create(kTextShrink, kTextEndScale)}));
}

}  // namespace

void CGameControler::SwitchTasksOn() {
    if (m_iLevel < 0 || m_iLevel >= kTaskLevels) return;
    for (int slot = 0; slot < kTaskSlots; ++slot) {
        // The table holds three rows per level: level 4, slot 2 is row 14. The id, value and
        // parameter blocks use the same row number.
        int row = m_iLevel * kTaskSlots + slot;
        int id = kGameNumbers[kNumTaskId + row];
        if (!IsTaskId(id)) continue;
        m_iTaskId[slot] = id;
        m_bTaskOn[id] = true;
        // Progress is kept by id, not by slot, so if a level listed one id twice the later slot's
        // numbers would replace the earlier.
        m_iTaskValue[id] = kGameNumbers[kNumTaskValue + row];
        m_iTaskParam[id] = kGameNumbers[kNumTaskParam + row];
    }
}

void CGameControler::CountKillTasks(int kind, int how) {
    // Knife kills count for their own task only while no kill task runs.
    if (m_bTaskOn[kTaskKills]) {
        CountKillTask(kTaskKills, kind);
    } else if (how == kHowKnife && m_bTaskOn[kTaskKnifeKills]) {
        CountKillTask(kTaskKnifeKills, kind);
    }
}

void CGameControler::CountKillTask(int id, int kind) {
    if (!TaskMatches(m_iTaskParam[id], kind)) return;
    // The star comes at once, with the kill that brings the count to exactly 0.
    if (--m_iTaskValue[id] != 0) return;
    m_bTaskDone[id] = true;
    ++m_iStars;
}

void CGameControler::GetMoney(int coins) {
    int gained = kCoinsPerPickup * coins;
    m_iLevelMoney += gained;
    if (!m_bTaskOn[kTaskCoins]) return;
    m_iTaskValue[kTaskCoins] -= gained;
    // Tests below 1 because the steps can jump over 0: from 3, two single coins lead to 1 and then
    // -1. Further coins set the same flag again, and m_iStars is not touched here.
    if (m_iTaskValue[kTaskCoins] < 1) m_bTaskDone[kTaskCoins] = true;
}

// Meant to run repeatedly, as each call takes one step off the combo timer. When it runs out, the
// count and the shown flag are cleared together, so the next combo can have a badge again.
void CGameControler::CreateCombo() {
    if (m_iComboTimer > 0 && --m_iComboTimer == 0) {
        m_iCombo = 0;
        m_bComboShown = false;
    }
    // The badge comes up once per combo, as soon as the count is at least 2; later hits do not
    // change the number on it.
    if (m_bComboShown || m_iCombo < 2) return;
    m_bComboShown = true;
    ShowComboBadge();
}

void CGameControler::ShowComboBadge() {
    eng::Armature* hero = GetHero()->GetArmature();
    eng::Node* parent = hero->getParent();
    eng::Sprite* badge = eng::Sprite::create(kBadgePicture);
    if (!parent || !badge) return;
    badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Starts 30 points ahead of the hero on the side he faces and 150 above him.
    badge->setPosition(m_fHeroX + m_fFacing * kBadgeLead, m_fHeroY + kBadgeRise);
    if (eng::Sprite* word = eng::Sprite::create(kBadgeWord)) {
        word->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        word->setPosition(kBadgeText);
        badge->addChild(word);
        PopIn(word);
    }
    common::ShowNumber(badge, m_iCombo, kDigitWidth, kDigitHeight, kBadgeText.x, kBadgeText.y,
                       kBadgeDigits, kBadgeNumberTag, 0, 1.f, false);
    eng::Node* number = badge->getChildByTag(kBadgeNumberTag);
    // Number and word share the point kBadgeText: the number ends there and the word begins there,
    // so a longer number grows to the left.
    number->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    PopIn(number);
    badge->runAction(
        eng::Sequence::create({eng::DelayTime::create(kBadgeLife), eng::RemoveSelf::create()}));
    // Added beside the hero and not to him, so the badge stays where it appeared while he moves
    // on.
    parent->addChild(badge, hero->getZOrder() + kBadgeAboveHero);
}
