/*
 * Picks the discounted weapon for the current week of the month and runs its stock down, all on
 * GameApp's static sale fields. Load has to run before Update, which compares today with the
 * stored day, replaces an outdated sale and then charges the hours gone by. SaleBuy leaves the
 * payment to ShopPurchase and is the one place here that saves the sale; after Load or Update that
 * is up to the caller.
 */
#include "shop/ShopSale.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"

namespace {

using G = GameApp;

// The draw's eight numbers 0-7 become entries from 5 on, skipping 7.
constexpr int kDrawCount = 8;
constexpr int kFirstCandidate = 5;
constexpr int kSkippedEntry = 7;
constexpr int kHoursPerDay = 24;
constexpr int kLastDay = 31;
constexpr int kLastHour = 23;
// Each hour away takes a random 0-3 from the stock.
constexpr int kHourlyFallChoices = 4;
constexpr float kStockNumberBaseX = 58.f;
constexpr float kStockDigitShift = 26.6f;

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Logs the field when it is outside its domain; true when it is inside.
bool checkField(const char* field, int value, int low, int high) {
    if (inRange(value, low, high)) return true;
    eng::log("shop: sale value %s %d is outside %d-%d; a new sale starts", field, value, low, high);
    return false;
}

// Every field is checked, so each bad one has its log line.
bool storedSaleUsable() {
    bool usable = true;
    if (!ShopSale::IsSaleCandidate(G::s_ShopOnSell[0])) {
        eng::log("shop: sale entry %d is none of the sale's weapons; a new sale starts",
                 G::s_ShopOnSell[0]);
        usable = false;
    }
    usable &= checkField("s_OnSaleDay", G::s_OnSaleDay, 0, kLastDay);
    usable &= checkField("s_OnSaleHour", G::s_OnSaleHour, 0, kLastHour);
    usable &= checkField("s_OnSaleNum", G::s_OnSaleNum, 1, ShopSale::kFullStock);
    usable &= checkField("s_OnSaleTimes", G::s_OnSaleTimes, 0, 1);
    return usable;
}

int stockFall(int hours) {
    int fall = 0;
    for (int i = 0; i < hours; ++i) fall += int(lrand48() % kHourlyFallChoices);
    return fall;
}

int stockDigitsShort(int stock) {
    if (stock < 10) return 2;
    return stock < 100 ? 1 : 0;
}

}  // namespace

// Days 28 to 31 divide to 4, so the cap keeps them in week 3. Day 0, stored by StartNewSale for
// the first week, gives week 0.
int ShopSale::week(int day) {
    return std::min(day / kDaysInWeek, kWeeksInMonth - 1);
}

int ShopSale::DrawEntry() {
    // A draw of 1 gives 6, a draw of 2 gives 7 and so 8, and a draw of 7 gives 12 and so 13.
    const int entry = kFirstCandidate + int(lrand48() % kDrawCount);
    return entry >= kSkippedEntry ? entry + 1 : entry;
}

bool ShopSale::IsSaleCandidate(int entry) {
    return inRange(entry, kFirstCandidate, kFirstCandidate + kDrawCount) && entry != kSkippedEntry;
}

void ShopSale::Load() {
    G::LoadOnSale();
    // A record without a sale yet starts its first one; it is no damage worth a log line.
    if (G::s_ShopOnSell[0] == kNoSaleEntry || !storedSaleUsable())
        StartNewSale(eng::Clock::instance().localTime().tm_mday);
}

void ShopSale::Update(int today, int hour) {
    if (week(today) != week(G::s_OnSaleDay)) StartNewSale(today);
    // Negative after a month change: the stock then does not fall.
    const int hours = (today - G::s_OnSaleDay) * kHoursPerDay + hour - G::s_OnSaleHour;
    G::s_OnSaleDay = today;
    G::s_OnSaleHour = hour;
    OnSaleMin(stockFall(hours));
}

void ShopSale::UpdateNow() {
    const std::tm now = eng::Clock::instance().localTime();
    Update(now.tm_mday, now.tm_hour);
}

void ShopSale::StartNewSale(int today) {
    G::s_ShopOnSell[0] = DrawEntry();
    G::s_OnSaleHour = 0;
    // The sale is dated to the start of its week, not to now, so the next Update also charges the
    // hours before this visit: on day 10 it stores day 7, and an Update at 5 o'clock counts 3 * 24
    // + 5 = 77 hours.
    G::s_OnSaleDay = week(today) * kDaysInWeek;
    G::s_OnSaleTimes = 1;
    G::s_OnSaleNum = kFullStock;
}

void ShopSale::OnSaleMin(int n) {
    G::s_OnSaleNum -= std::max(n, 0);
    // One fall can need several refills: 2 less 205 is -203, and three refills make it 97.
    while (G::s_OnSaleNum < 1) {
        G::s_OnSaleNum += kRefill;
        G::s_OnSaleTimes = 0;
    }
}

bool ShopSale::ShowsLimitedLabel() {
    return G::s_OnSaleTimes != 0;
}

bool ShopSale::EntryOwned() {
    const int entry = G::s_ShopOnSell[0];
    return ShopCatalogue::IsCatalogueEntry(entry) && G::s_WeaponOwn[entry] != 0;
}

float ShopSale::StockNumberX() {
    return kStockNumberBaseX + kStockDigitShift * float(stockDigitsShort(G::s_OnSaleNum));
}

bool ShopSale::CanSaleBuy() {
    return ShopCatalogue::WeaponCanUse(G::s_ShopOnSell[0]) && !EntryOwned();
}

bool ShopSale::SaleBuy() {
    if (!CanSaleBuy()) return false;
    // Opened before Buy so that the purchase's saves and SaveOnSale share one group. Buy can still
    // refuse, as CanSaleBuy does not look at the balance.
    common::SaveGroup group;
    if (!ShopPurchase::Buy(G::s_ShopOnSell[0])) return false;
    if (EntryOwned()) OnSaleMin(1);
    G::SaveOnSale();
    return true;
}
