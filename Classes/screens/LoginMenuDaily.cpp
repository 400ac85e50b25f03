// The title screen's daily check and its login wheel: the first visit of a calendar day counts a
// login day (the third brings a gift, kept at once) and opens the wheel; the tutorial's player
// gets the wheel on every visit.
#include <algorithm>
#include <cstdint>

#include "app/GameApp.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "screens/LoginMenu.h"
#include "screens/ccbLoginEDLayer.h"

namespace {

constexpr int64_t kMillisPerHour = 3600000;
// A stored day this many hours past today belongs to another clock: the count starts again.
constexpr int64_t kFutureDayHours = 30;
constexpr int kGiftDay = 3;
constexpr int kGiftWeapon = 7;
constexpr int kGiftRounds = 150;
constexpr int kGiftCoins = 500;
// Between the tutorial and the menus: the wheel opens on every visit.
constexpr int kAfterTutorialStage = 2;
constexpr int kWheelZ = 11;

bool IsLoginCount(int days) {
    return days >= 0 && days <= kGiftDay;
}

void GiveThirdDayGift() {
    if (GameApp::s_WeaponOwn[kGiftWeapon] != 0) {
        GameApp::s_Money = std::min(GameApp::kCountLimit, GameApp::s_Money + kGiftCoins);
        GameApp::SaveMoney();
        return;
    }
    GameApp::s_WeaponOwn[kGiftWeapon] = 1;
    GameApp::s_BulletNum[kGiftWeapon] = kGiftRounds;
    GameApp::SaveWeapon(kGiftWeapon);
    GameApp::SaveBullet(kGiftWeapon);
}

// Step 1 and 2 of a new day: the consecutive-day count, its restart and the gift.
void CountLoginDay(int today) {
    if (int64_t(GameApp::s_DateYear) - today > kFutureDayHours) GameApp::s_PrizeDayNum = 0;
    if (!IsLoginCount(GameApp::s_PrizeDayNum)) {
        eng::log("LoginMenu: a login count of %d is none of 0-%d; counted from 0",
                 GameApp::s_PrizeDayNum, kGiftDay);
        GameApp::s_PrizeDayNum = 0;
    }
    ++GameApp::s_PrizeDayNum;
    if (GameApp::s_PrizeDayNum == kGiftDay) GiveThirdDayGift();
    if (GameApp::s_PrizeDayNum > kGiftDay) GameApp::s_PrizeDayNum = 1;
}

}  // namespace

int LoginMenu::TodayStamp() {
    const eng::Clock& clock = eng::Clock::instance();
    const int64_t hours = clock.nowMillis() / kMillisPerHour;
    return int(hours - clock.localTime().tm_hour);
}

void LoginMenu::DailyCheck() {
    const std::tm now = eng::Clock::instance().localTime();
    const int today = TodayStamp();
    const bool newDay = now.tm_mon + 1 != GameApp::s_DateMonth || now.tm_mday != GameApp::s_DateDay;
    if (newDay) {
        CountLoginDay(today);
    } else if (GameApp::s_FirstLogin != kAfterTutorialStage) {
        return;
    }
    GameApp::s_PrizeFree = 1;
    GameApp::s_PrizeSave[0] = -1;
    GameApp::s_DateDay = now.tm_mday;
    GameApp::s_DateYear = today;
    GameApp::s_DateMonth = now.tm_mon + 1;
    if (!m_pWheel) {
        // The day stays counted; the title stays usable without its wheel.
        eng::log("LoginMenu: no login wheel; the day is counted without it");
        GameApp::SaveEveryDayItem();
        return;
    }
    m_bEntering = true;
    m_bPrizeUp = true;
    m_pWheel->initPrize();
    m_pWheel->Appear();
}

void LoginMenu::addWheel() {
    m_pWheel = ccbLoginEDLayer::ReadFromFile(this);
    if (!m_pWheel) return;
    m_pWheel->setPosition(0.f, 0.f);
    addChild(m_pWheel, kWheelZ);
}
