#include "host/autoplay/AutoplayBot.h"

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "play/CGameControler.h"

namespace host {

namespace {

// The tutorial is won when its hero part has been picked up (or through the result check).
constexpr int kTutorialPartStage = 20;

bool IsWon(const CGameControler& g) {
    return g.m_bWon || (IsTutorialLevel(g.m_iLevel) && g.m_iGuideStage >= kTutorialPartStage);
}

// Next starts the following level from every level but 23 (where it does nothing) and those
// after 34 (where it leads to the menus).
bool NextLeadsOn(int level) {
    constexpr int kNextRefused = 23;
    return IsChapterLevel(level) && level != kNextRefused && level < kLastChapterLevel;
}

}  // namespace

bool AutoplayBot::beforeFrame() {
    if (m_done) return false;
    const CGameControler* g = CGameControler::GetGameControler();
    if (m_controller && g != m_controller) leaveLevel(true, "");
    if (m_done) return false;
    if (g && g != m_controller) startLevel(*g);
    if (g) watch(*g);
    m_pad.deliver();
    return !m_done;
}

void AutoplayBot::finish() {
    m_pad.letGo();
    // A run of many levels ends inside one: that one is not counted.
    if (m_controller && !m_keepPlaying) leaveLevel(false, "the run ended first");
    m_controller = nullptr;
    m_done = true;
}

void AutoplayBot::startLevel(const CGameControler& g) {
    m_controller = &g;
    m_pilot = std::make_unique<LevelPilot>(choiceFor(g.m_iLevel));
    m_play = LevelPlay();
    m_play.level = g.m_iLevel;
    m_play.hero = GameApp::s_HeroType;
    m_play.difficulty = g.m_iDifficult;
    m_levelFrames = 0;
}

void AutoplayBot::watch(const CGameControler& g) {
    ++m_levelFrames;
    if (!m_play.won && IsWon(g)) {
        m_play.won = true;
        m_play.framesToWin = m_levelFrames;
    }
    m_play.stars = g.m_iStars;
    if (m_levelFrames > kLevelFrameCap) {
        leaveLevel(false, m_play.won ? "not left in time" : "not won in time");
        m_done = true;
        return;
    }
    PilotIntent intent = m_pilot->decide(g, m_pad.held());
    m_play.deaths = m_pilot->deaths();
    m_pad.want(intent.key, intent.tap);
}

void AutoplayBot::leaveLevel(bool left, const char* why) {
    m_pad.letGo();
    m_play.left = left;
    m_play.framesToLeave = m_levelFrames;
    m_play.rssKb = residentKb();
    m_play.why = !m_play.won && left ? "lost" : why;
    m_report.add(m_play);
    eng::log("autoplay: level %d, hero %d: %s in %d frames, %d stars, %d deaths", m_play.level,
             m_play.hero, m_play.finished() ? "finished" : m_play.why.c_str(), m_play.framesToWin,
             m_play.stars, m_play.deaths);
    m_controller = nullptr;
    m_pilot.reset();
    if (!m_keepPlaying || !m_play.finished()) m_done = true;
}

ResultChoice AutoplayBot::choiceFor(int level) const {
    if (!m_keepPlaying) return ResultChoice::Menu;
    return NextLeadsOn(level) ? ResultChoice::Next : ResultChoice::Replay;
}

}  // namespace host
