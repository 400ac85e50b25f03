/*
 * Turns a press on the result row into a single way out of the level. Each handler first asks
 * MayAct, then chooses a scene, mostly from the controller's level and difficulty, and passes it
 * to Leave, which marks the row as chosen. OnReturn goes through the controller's GameOver instead
 * and sets the mark itself. setAnimationManager has to come before any press, since without a
 * controller every handler is refused.
 */
#include "overlays/ccbGameoverBtnMenu.h"

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "overlays/OverlayLayout.h"
#include "play/CGameControler.h"
#include "screens/FirstLogin.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/ccbChoseHero.h"

namespace {

const char* const kFile = "9.ccbi";
const char* const kLoaderName = "ccbGameoverBtnMenu";
const char* const kRowInTimeline = "Default Timeline2";

// Continue after level 23 leads nowhere: the next chapter opens from the chapter screen.
constexpr int kLevelWithoutContinue = 23;
// The chapter view is opened with no difficulty of its own.
constexpr int kNoDifficulty = -1;

constexpr bool ContinuesToNextLevel(int level) {
    return level < kLastChapterLevel;
}

}  // namespace

ccbGameoverBtnMenu* ccbGameoverBtnMenu::s_pccbGameoverBtnMenu = nullptr;

ccbGameoverBtnMenu* ccbGameoverBtnMenu::create() {
    return eng::makeAutoreleased<ccbGameoverBtnMenu>();
}

std::shared_ptr<const eng::NodeLoader> ccbGameoverBtnMenu::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbGameoverBtnMenu::create);
}

ccbGameoverBtnMenu* ccbGameoverBtnMenu::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbGameoverBtnMenu>(kFile, kLoaderName, loader(), player);
}

ccbGameoverBtnMenu::ccbGameoverBtnMenu() {
    s_pccbGameoverBtnMenu = this;
}

ccbGameoverBtnMenu::~ccbGameoverBtnMenu() {
    // A newer row may already have put itself in the pointer before this one is destroyed; the
    // test keeps that row from being cleared.
    if (s_pccbGameoverBtnMenu == this) s_pccbGameoverBtnMenu = nullptr;
}

void ccbGameoverBtnMenu::setAnimationManager(eng::TimelinePlayer* player,
                                             CGameControler* controler) {
    m_pAnimationManager = player;
    m_pControler = controler;
}

eng::MenuItem::Callback ccbGameoverBtnMenu::resolveMenuCallback(const std::string& name) {
    if (name == "On1") return [this](eng::Ref* sender) { OnContinue(sender); };
    if (name == "On2") return [this](eng::Ref* sender) { OnShop(sender); };
    if (name == "On3") return [this](eng::Ref* sender) { OnReplay(sender); };
    if (name == "On4") return [this](eng::Ref* sender) { OnReturn(sender); };
    if (name == "On5") return [this](eng::Ref* sender) { OnRechoseHero(sender); };
    // OnGetAchieve has no name in this list, so a button in the file cannot be bound to it here;
    // it is reached by a direct call.
    return nullptr;
}

void ccbGameoverBtnMenu::Win() {
    m_bShown = true;
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kRowInTimeline);
}

bool ccbGameoverBtnMenu::MayAct(eng::Ref* sender) const {
    if (!m_pControler) {
        eng::log("%s: no level to leave", kFile);
        return false;
    }
    // A null sender means a direct call, which has to work while the post-battle panel is open; a
    // call that carries a sender is held back until the panel closes.
    if (sender && m_pControler->m_bPostBattleOpen) return false;
    return !m_bChosen;
}

void ccbGameoverBtnMenu::Leave(eng::Scene* scene, const char* what) {
    eng::log("result row: %s", what);
    // Nothing resets this mark, so a row serves for one choice only.
    m_bChosen = true;
    GameApp::ChangeScene(scene);
}

void ccbGameoverBtnMenu::OnContinue(eng::Ref* sender) {
    if (!MayAct(sender)) return;
    const int level = m_pControler->m_iLevel;
    // Returns before Leave, so m_bChosen stays false and the other buttons still work after a
    // press on continue.
    if (level == kLevelWithoutContinue) return;
    if (ContinuesToNextLevel(level)) {
        Leave(MainMenu::StartGame(level + 1, m_pControler->m_iDifficult), "the next level");
    } else {
        Leave(MainMenu::StartMenu(kMenuChapterView, kNoDifficulty, false), "the chapter view");
    }
}

void ccbGameoverBtnMenu::OnShop(eng::Ref* sender) {
    if (!MayAct(sender)) return;
    // The chapter is worked out from the level just played, and the last argument is true here
    // where the chapter view passes false.
    Leave(
        MainMenu::StartMenu(LevelChapter(m_pControler->m_iLevel), m_pControler->m_iDifficult, true),
        "the shop");
}

void ccbGameoverBtnMenu::OnReplay(eng::Ref* sender) {
    if (!MayAct(sender)) return;
    Leave(MainMenu::StartGame(m_pControler->m_iLevel, m_pControler->m_iDifficult),
          "the level again");
}

void ccbGameoverBtnMenu::OnReturn(eng::Ref* sender) {
    if (!MayAct(sender)) return;
    // This path does not use Leave, so the mark is set here; without it a second press would call
    // GameOver again.
    m_bChosen = true;
    eng::log("result row: the menus");
    m_pControler->GameOver(0.f);
}

void ccbGameoverBtnMenu::OnRechoseHero(eng::Ref* sender) {
    if (!MayAct(sender)) return;
    // Without its layout hero selection is absent, and the row stays for another choice.
    if (eng::Scene* scene = ccbChoseHero::CreateScene()) Leave(scene, "hero selection");
}

void ccbGameoverBtnMenu::OnGetAchieve(eng::Ref* sender) {
    if (!MayAct(sender)) return;
    // The achievements list lives on the title screen, which the first-login scene builds.
    Leave(FirstLogin::CreateScene(true, 1), "the title screen's achievements");
}
