// The level's result on the controller: the result panel and its button row made at level load,
// the hand-over from the panel's count-up to the stars and the row, and the way back to the
// menus.
#include <algorithm>
#include <iterator>

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "overlays/ccbGameoverBtnMenu.h"
#include "overlays/ccbGameoverMenu.h"
#include "play/CGameControler.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"

namespace {

const char* const kShowOverBtnKey = "showOverBtn";
const char* const kShowStarBossKey = "ShowStarBoss";
const char* const kShowStarKeys[] = {"ShowStarMovie1", "ShowStarMovie2", "ShowStarMovie3"};
constexpr float kFirstStarAfter = 0.3f;
// The row comes after the stars have flown in, one every 0.7 s.
constexpr float kStarSeconds = 0.7f;
constexpr float kRowAfterStars = 0.6f;
constexpr float kRowAfterBossStamp = 1.3f;
// From level 30 on the way back leads to the chapter view.
constexpr int kFirstLevelBackToChapterView = 30;
constexpr int kNoDifficulty = -1;

// The levels whose rating flies in as the boss stamp rather than as stars.
constexpr bool FliesBossStamp(int level) {
    return level % kLevelsPerChapter == kLevelsPerChapter - 1 || level > kLastOrdinaryLevel;
}

}  // namespace

void CGameControler::AddResultScreens() {
    eng::TimelinePlayer* player = nullptr;
    if (ccbGameoverMenu* panel = ccbGameoverMenu::ReadFromFile(&player)) {
        panel->setAnimationManager(player, m_iLevel);
        panel->SetGame(this);
        m_pGameoverMenu = panel;
    } else {
        // An empty panel still stores the tallies when the level ends.
        m_pGameoverMenu = ccbGameoverMenu::create();
        m_pGameoverMenu->setAnimationManager(nullptr, m_iLevel);
        m_pGameoverMenu->SetGame(this);
    }
    m_pGameoverMenu->setPosition(0.f, 0.f);
    addChild(m_pGameoverMenu, kGameoverMenuZ, kGameoverMenuTag);

    player = nullptr;
    m_pGameoverBtnMenu = ccbGameoverBtnMenu::ReadFromFile(&player);
    if (!m_pGameoverBtnMenu) m_pGameoverBtnMenu = ccbGameoverBtnMenu::create();
    m_pGameoverBtnMenu->setAnimationManager(player, this);
    m_pGameoverBtnMenu->setPosition(0.f, 0.f);
    addChild(m_pGameoverBtnMenu, kGameoverBtnMenuZ, kGameoverBtnMenuTag);
}

void CGameControler::ShowStar() {
    if (FliesBossStamp(m_iLevel)) {
        scheduleOnce([this](float dt) { ShowOverBtn(dt); }, kRowAfterBossStamp, kShowOverBtnKey);
        scheduleOnce([this](float dt) { ShowStarBoss(dt); }, kFirstStarAfter, kShowStarBossKey);
        return;
    }
    scheduleOnce([this](float dt) { ShowOverBtn(dt); },
                 float(m_iStars) * kStarSeconds + kRowAfterStars, kShowOverBtnKey);
    using Movie = void (CGameControler::*)(float);
    constexpr Movie kMovies[] = {&CGameControler::ShowStarMovie1, &CGameControler::ShowStarMovie2,
                                 &CGameControler::ShowStarMovie3};
    static_assert(std::size(kMovies) == std::size(kShowStarKeys));
    for (int star = 0; star < std::min(m_iStars, int(std::size(kMovies))); ++star) {
        Movie movie = kMovies[star];
        scheduleOnce([this, movie](float dt) { (this->*movie)(dt); },
                     kFirstStarAfter + float(star) * kStarSeconds, kShowStarKeys[star]);
    }
}

void CGameControler::ShowOverBtn(float /*dt*/) {
    if (m_pGameoverMenu && m_pGameoverMenu->IsWon()) {
        if (m_pGameoverBtnMenu) m_pGameoverBtnMenu->Win();
        m_pGameoverMenu->StartBtn();
        // Without the post-battle panel the row takes the keys at once.
        if (!OpenPostBattlePanel(true)) initKey(kKeyResultRow);
        return;
    }
    if (m_pGameoverBtnMenu) m_pGameoverBtnMenu->Lose();
    if (!OpenPostBattlePanel(false)) initKey(kKeyLost);
}

void CGameControler::GameOver(float /*dt*/) {
    eng::Scene* menu = m_iLevel >= kFirstLevelBackToChapterView
                           ? MainMenu::StartMenu(kMenuChapterView, kNoDifficulty, false)
                           : MainMenu::StartMenu(LevelChapter(m_iLevel), m_iDifficult, false);
    GameApp::ChangeScene(menu);
}
