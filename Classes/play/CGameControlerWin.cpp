// The level's outcome: the result check of every grounded and walk-out frame (the walk out of a
// section, the switch to the next, the win, the boss arena), the stars, and the win and loss
// that hand over to the result panel.
#include <algorithm>

#include "app/AchieveAdd.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/LevelRanges.h"
#include "engine/scene/Layer.h"
#include "overlays/ccbGameoverMenu.h"
#include "play/CGameControler.h"

namespace {

constexpr float kWalkOutLead = 100.f;  // the walk-out starts this far before the section's end
// On a map of 5 screens the arena begins once the camera's left edge has passed 3.6 screens.
constexpr float kArenaLead = 1.4f;     // screens before the map's end where the arena begins
constexpr float kBossIntroSeconds = 3.f;
const char* const kBossMovieKey = "BossMovie";
constexpr int kSurvivalCountdown = 10;
constexpr int kWinCountdown = 100;
constexpr int kEscortWavesToWin = 3;
const eng::Color4B kShade(20, 20, 20, 230);
constexpr int kResultShadeZ = 16;
// Achievements of a won level.
constexpr int kPerfectAchievement = 17;
constexpr int kUnfiredAchievement = 22;
constexpr int kHero1Achievement = 26;
constexpr int kHero2Achievement = 28;
// Task ids.
constexpr int kTaskQuick = 1;
constexpr int kTaskFewHeals = 2;
constexpr int kTaskFinish = 4;
constexpr int kTaskCoins = 5;
constexpr int kTaskEscort = 6;

// The sixth level of a chapter records no stars.
constexpr bool RatesStars(int level) {
    return level % kLevelsPerChapter != kLevelsPerChapter - 1;
}

}  // namespace

// Clamping keeps the index inside the three chapter entries, so a chapter index of 4 reads the
// third one.
int CGameControler::SurvivalSeconds(int level) {
    constexpr int kChapters = 3;
    return kGameNumbers[kNumSurvivalTime + std::clamp(LevelChapter(level), 0, kChapters - 1)];
}

// Waits until the section's quota is used up. Levels decided by the hero's height are handled
// first and return, so the switch on the level kind never sees them.
void CGameControler::WinCheck() {
    // A dead hero's level ends with the loss only.
    if (m_bHeroDead || m_bWon || m_iSectionQuota > 0) return;
    // The camera's left edge follows from the hero's map position less his place on the screen: at
    // 1000 on the map and 400 on the screen it is 600.
    float cameraLeft = m_fHeroX - m_fHeroScreenX;
    bool atArena =
        !m_bInBossArena && cameraLeft > (float(m_iMapScreens) - kArenaLead) * eng::kDesignWidth;
    // Here the arena also needs the hero within the lowest screen height of the map, so being far
    // enough to the right is not sufficient.
    if (IsDescentLevel(m_iLevel)) {
        if (atArena && m_fHeroY < eng::kDesignHeight) BossTrigger();
        return;
    }
    // The counterpart of the descent: the hero must be in the topmost screen height, which is
    // measured from the tile map's own size.
    if (m_iLevel == kBoss6Level) {
        eng::TileMap* map = m_pFront->GetTileMap();
        float mapHeight = map->getMapSize().height * map->getTileSize().height;
        if (atArena && m_fHeroY > mapHeight - eng::kDesignHeight) BossTrigger();
        return;
    }
    switch (m_iLevelKind) {
        case kKindSurvival:
            if (m_iLimitLeft <= 0) {
                m_bWon = true;
                m_iWinCountdown = kSurvivalCountdown;
            }
            return;
        case kKindEscort:
            // The comparison is strict, so wave 3 still has to be played and the win comes when
            // the counter reaches 4.
            if (m_iWave > kEscortWavesToWin) {
                m_bWon = true;
                m_iWinCountdown = kWinCountdown;
            }
            return;
        case kKindBoss:
        case kKindTutorial:
            if (m_iSectionIndex + 1 < m_iSectionCount) {
                // Sections before the last one end by walking out. The false keeps SectionEnd from
                // declaring a win, because the last section ends through the boss.
                SectionEnd(false);
            } else if (atArena) {
                BossTrigger();
                setControl(false);
            }
            return;
        case kKindSpecial2:
            return;  // these end through their boss
        default:
            SectionEnd(true);
    }
}

// Takes two steps on separate calls. Within 100 of the end the walk-out starts, and once it runs,
// passing the end tries the switch to the next section. SwitchMapStart stands before the flag in
// the condition so that the switch is tried whatever the flag says; a win follows only when it
// returns false and the caller allows it.
void CGameControler::SectionEnd(bool wonAtLastSection) {
    float width = float(m_iMapScreens) * eng::kDesignWidth;
    if (!m_bWalkOut && m_fHeroX > width - kWalkOutLead) {
        StartWalkOut();
    } else if (m_fHeroX > width && !SwitchMapStart() && wonAtLastSection) {
        m_bWon = true;
        m_iWinCountdown = kWinCountdown;
    }
}

void CGameControler::StartWalkOut() {
    m_bWalkOut = true;
    GetHero()->PauseMonster();
}

// Setting m_bInBossArena makes the arena test in WinCheck false, so the trigger does not repeat on
// later frames. Hero and monster animations stand still from here, and BossMovie follows after
// three seconds.
void CGameControler::BossTrigger() {
    m_bInBossArena = true;
    m_bCameraToArena = true;
    m_bChaseAll = true;
    GetHero()->PauseAction();
    m_pFront->DeleteMapObjects();
    AddBossWarning();
    scheduleOnce([this](float dt) { BossMovie(dt); }, kBossIntroSeconds, kBossMovieKey);
}

// Each task that is on and met adds one star. The time limit is inclusive: with a limit of 60,
// finishing at 60 seconds counts. The finish task needs no test since Win is what calls this, and
// the coin task relies on its done flag having been set earlier.
void CGameControler::CountStars() {
    if (m_bTaskOn[kTaskQuick] && m_iTaskValue[kTaskQuick] >= PlaySeconds()) {
        m_bTaskDone[kTaskQuick] = true;
        ++m_iStars;
    }
    if (m_bTaskOn[kTaskFewHeals] && m_iTaskValue[kTaskFewHeals] > 0) {
        m_bTaskDone[kTaskFewHeals] = true;
        ++m_iStars;
    }
    if (m_bTaskOn[kTaskFinish]) {
        m_bTaskDone[kTaskFinish] = true;
        ++m_iStars;
    }
    if (m_bTaskOn[kTaskCoins] && m_bTaskDone[kTaskCoins]) ++m_iStars;
    if (m_bTaskOn[kTaskEscort] && m_iEscortHealth >= m_iTaskValue[kTaskEscort]) {
        m_bTaskDone[kTaskEscort] = true;
        ++m_iStars;
    }
    // The better result stays: a stored 3 is not lowered by a later run with 2.
    if (IsChapterLevel(m_iLevel))
        GameApp::s_LevelStar[m_iLevel] = std::max(GameApp::s_LevelStar[m_iLevel], m_iStars);
}

void CGameControler::AddResultShade(bool stop) {
    // Done before the early return, so a call that asks to stop still stops the level when the
    // shade is already up.
    if (stop) m_bStopped = true;
    if (getChildByTag(kResultShadeTag)) return;
    auto* shade = eng::LayerColor::create(kShade, eng::kDesignWidth, eng::kDesignHeight);
    addChild(shade, kResultShadeZ, kResultShadeTag);
}

// Percentage of the section covered, by the hero's x: two screens into a map of four gives 50. The
// max avoids a division by zero, and the result is not capped, so a hero past the end yields 100
// or more.
int CGameControler::SectionShare() const {
    return int(m_fHeroX * 100.f / eng::kDesignWidth / float(std::max(m_iMapScreens, 1)));
}

// The tutorial leaves at once, without achievements, stars or a result panel.
void CGameControler::Win(float /*dt*/) {
    if (m_iLevelKind == kKindTutorial) {
        LeaveTutorial();
        return;
    }
    if (m_bPerfect) AchieveAdd::Add(kPerfectAchievement, 0, m_iLevel);
    if (m_bUnfire) AchieveAdd::Add(kUnfiredAchievement, 0, m_iLevel);
    if (GameApp::s_HeroType == 1) AchieveAdd::Add(kHero1Achievement, 0, m_iLevel);
    if (GameApp::s_HeroType == 2) AchieveAdd::Add(kHero2Achievement, 0, m_iLevel);
    if (RatesStars(m_iLevel)) CountStars();
    AddResultShade(true);
    AddItemPanel();
    if (m_pGameoverMenu) m_pGameoverMenu->Win(SectionShare());
}

// Passes false to the shade, so m_bStopped keeps its value here, and no stars are counted.
void CGameControler::Lose(float /*dt*/) {
    AddItemPanel();
    AddResultShade(false);
    if (m_pGameoverMenu) m_pGameoverMenu->Lose(SectionShare());
    setShowChosenBox(false);
}
