// The weekly sale with the engine clock fixed: the weeks of the month, a new week's draw and
// stock, the hourly fall and its refill, and buying from the sale board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "ShopRecordFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopSale.h"

namespace {

using G = GameApp;
using S = ShopSale;

// The same set judges the draw, IsSaleCandidate and what a loaded sale may hold.
const std::set<int> kCandidates = {5, 6, 8, 9, 10, 11, 12, 13};

// The stock's fall over `hours` as the generator, seeded as the fixture seeds it, gives it
// after `drawsBefore` other draws.
int ExpectedFall(int hours, int drawsBefore) {
    // Seeding again restarts the shared generator, so call this only after the code under test has
    // made its own draws. Both then read the same sequence from its start.
    eng::seedRandom(ShopRecordTest::kSeed);
    for (int i = 0; i < drawsBefore; ++i) lrand48();
    int fall = 0;
    // Each hour takes 0 to 3 from the stock, so 34 hours take at most 102. A stock of 200
    // therefore can't reach the refill in the tests below.
    for (int i = 0; i < hours; ++i) fall += int(lrand48() % 4);
    return fall;
}

class Sale : public ShopRecordTest {
protected:
    // This changes the record in memory only. A test that compares the file must save for itself.
    void SetSale(int entry, int day, int hour, int stock, int times) {
        G::s_ShopOnSell[0] = entry;
        G::s_OnSaleDay = day;
        G::s_OnSaleHour = hour;
        G::s_OnSaleNum = stock;
        G::s_OnSaleTimes = times;
    }
};

TEST_F(Sale, TheMonthHasFourWeeksTheLastRunningToItsEnd) {
    // Weeks begin on days 1, 7, 14 and 21, and the last takes in everything up to day 31. Day 0,
    // which no month has, falls in the first week.
    const std::pair<int, int> days[] = {{1, 0},  {6, 0},  {7, 1},  {13, 1}, {14, 2},
                                        {20, 2}, {21, 3}, {28, 3}, {31, 3}, {0, 0}};
    for (auto [day, week] : days) {
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(S::week(day), week);
    }
}

TEST_F(Sale, TheDrawGivesEveryCandidateAndNothingElse) {
    std::set<int> drawn;
    // The seed is fixed, so these 400 draws come out the same on every run.
    for (int i = 0; i < 400; ++i) drawn.insert(S::DrawEntry());
    EXPECT_EQ(drawn, kCandidates);
    for (int entry = -1; entry <= 18; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(S::IsSaleCandidate(entry), kCandidates.count(entry) == 1);
    }
}

TEST_F(Sale, ANewWeeksFirstVisitStartsFullAndFallsForTheHoursSinceTheWeekBegan) {
    // Day 3 lies in the first week and day 15 in the third, so the update must replace the sale.
    // The old stock of 150 must not carry over.
    SetSale(9, 3, 5, 150, 0);
    S::Update(15, 10);
    EXPECT_TRUE(kCandidates.count(G::s_ShopOnSell[0]));
    EXPECT_EQ(G::s_OnSaleTimes, 1);
    EXPECT_TRUE(S::ShowsLimitedLabel());
    EXPECT_EQ(G::s_OnSaleDay, 15);
    EXPECT_EQ(G::s_OnSaleHour, 10);
    // Day 14 at 0:00 to day 15 at 10:00, after the entry's draw.
    EXPECT_EQ(G::s_OnSaleNum, 200 - ExpectedFall(34, 1));
}

TEST_F(Sale, ALaterVisitInTheSameWeekFallsForTheHoursAway) {
    SetSale(11, 8, 10, 150, 1);
    S::Update(9, 12);
    EXPECT_EQ(G::s_ShopOnSell[0], 11);
    // Day 8 at 10:00 to day 9 at 12:00 is 24 + 2 = 26 hours. The entry stays, so no draw comes
    // before the hourly ones.
    EXPECT_EQ(G::s_OnSaleNum, 150 - ExpectedFall(26, 0));
}

TEST_F(Sale, AMonthChangeInsideTheSameWeekKeepsTheStock) {
    // The new date is earlier in the month but in the same last week. Time that seems to run
    // backwards takes nothing from the stock, yet the date of the visit is still updated.
    SetSale(9, 25, 10, 120, 1);
    S::Update(22, 5);
    EXPECT_EQ(G::s_ShopOnSell[0], 9);
    EXPECT_EQ(G::s_OnSaleNum, 120);
    EXPECT_EQ(G::s_OnSaleDay, 22);
    EXPECT_EQ(G::s_OnSaleHour, 5);
}

TEST_F(Sale, TheStockRefillsByAHundredAndTheSaleShowsItWasExtended) {
    struct Case {
        int stock, taken, left, times;
    };
    // Hundreds are added until the stock is above zero: 3 - 5 = -2 becomes 98, and 50 - 260 = -210
    // needs three and becomes 90. Reaching exactly 0 refills as well. Taking nothing or a negative
    // amount changes neither the stock nor the label.
    const Case cases[] = {
        {3, 5, 98, 0}, {50, 260, 90, 0}, {1, 1, 100, 0}, {80, 0, 80, 1}, {80, -4, 80, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stock) + " - " + std::to_string(c.taken));
        SetSale(9, 0, 0, c.stock, 1);
        S::OnSaleMin(c.taken);
        EXPECT_EQ(G::s_OnSaleNum, c.left);
        EXPECT_EQ(G::s_OnSaleTimes, c.times);
        EXPECT_EQ(S::ShowsLimitedLabel(), c.times == 1);
    }
}

TEST_F(Sale, TheStockNumberMovesRightForFewerDigits) {
    // Each missing digit moves the number right by 26.6: 58, then 84.6, then 111.2.
    const std::pair<int, float> cases[] = {{5, 111.2f}, {50, 84.6f}, {150, 58.f}};
    for (auto [stock, x] : cases) {
        SCOPED_TRACE(stock);
        G::s_OnSaleNum = stock;
        EXPECT_FLOAT_EQ(S::StockNumberX(), x);
    }
}

TEST_F(Sale, AnOwnedSaleEntryIsMarkedObtainedAndNotSoldAgain) {
    SetSale(11, 14, 0, 60, 1);
    G::s_WeaponOwn[11] = 1;
    // The sale price is 400 x 4 / 5 = 320, so the medals suffice and ownership alone refuses.
    G::s_Medal = 1000;
    EXPECT_TRUE(S::EntryOwned());
    EXPECT_FALSE(S::CanSaleBuy());
    EXPECT_FALSE(S::SaleBuy());
    EXPECT_EQ(G::s_Medal, 1000);
    EXPECT_EQ(G::s_OnSaleNum, 60);
}

TEST_F(Sale, TheBoardRefusesAnotherHerosEntry) {
    SetSale(10, 14, 0, 60, 1);
    G::s_HeroType = kSecondHero;
    G::s_Medal = 1000;
    // Saving first brings the file in line with the record, so any later difference comes from the
    // refused purchase.
    G::SaveAll();
    const auto record = RecordValues();
    const std::string file = FileBytes();
    EXPECT_FALSE(S::CanSaleBuy());
    EXPECT_FALSE(S::SaleBuy());
    EXPECT_EQ(RecordValues(), record);
    EXPECT_EQ(FileBytes(), file);
}

TEST_F(Sale, TheBoardSellsAtTheSalePriceAndTakesOneFromTheStock) {
    SetSale(10, 14, 0, 60, 1);
    G::s_HeroType = kBotHero;
    G::s_Medal = 500;
    ASSERT_TRUE(S::SaleBuy());
    // 500 - 200 x 4 / 5 = 340.
    EXPECT_EQ(G::s_Medal, 340);
    EXPECT_EQ(G::s_OnSaleNum, 59);
    auto stored = Stored();
    EXPECT_EQ(stored["b"], "340");
    EXPECT_EQ(stored["k10"], "1");
    EXPECT_EQ(stored["i10"], "999");
    EXPECT_EQ(stored["_a"], "59");
    // Short of medals: nothing bought, nothing taken.
    SetSale(12, 14, 0, 60, 1);
    // Entry 12 costs 800 x 4 / 5 = 640 on sale, more than the 340 medals left.
    EXPECT_FALSE(S::SaleBuy());
    EXPECT_EQ(G::s_OnSaleNum, 60);
    EXPECT_EQ(G::s_Medal, 340);
}

TEST_F(Sale, ALoadedSaleOutsideItsDomainStartsANewOne) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> stored;
        bool kept;
        int logLines;
    };
    // "y0" holds the sale entry and "_a" the stock. Each of the two that is out of its domain
    // gives one log line, so the last case expects two. An empty file is no fault and logs
    // nothing.
    const Case cases[] = {
        {"a sound sale",
         {{"y0", "9"}, {"_a", "80"}, {"_b", "1"}, {"_c", "14"}, {"_d", "3"}},
         true,
         0},
        {"no sale yet", {}, false, 0},
        {"an entry not on sale", {{"y0", "3"}, {"_a", "80"}, {"_c", "14"}}, false, 1},
        {"entry 7", {{"y0", "7"}, {"_a", "80"}, {"_c", "14"}}, false, 1},
        {"no stock", {{"y0", "9"}, {"_a", "0"}, {"_c", "14"}}, false, 1},
        {"too much stock", {{"y0", "9"}, {"_a", "201"}, {"_c", "14"}}, false, 1},
        {"both", {{"y0", "2"}, {"_a", "0"}, {"_c", "14"}}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        FixClock("2027-01-16 10:00");
        for (const auto& [key, value] : c.stored) eng::Settings::instance().setString(key, value);
        // The values must be on storage before the restart, so that Load meets them as a new run
        // would.
        eng::Settings::instance().flush();
        Restart();
        testing::internal::CaptureStderr();
        S::Load();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.logLines) << log;
        if (c.kept) {
            EXPECT_EQ(G::s_ShopOnSell[0], 9);
            EXPECT_EQ(G::s_OnSaleNum, 80);
            continue;
        }
        EXPECT_TRUE(kCandidates.count(G::s_ShopOnSell[0]));
        EXPECT_EQ(G::s_OnSaleNum, 200);
        EXPECT_EQ(G::s_OnSaleTimes, 1);
        // The clock says day 16 at 10:00, but a new sale is dated from the start of its week, day
        // 14 at 0:00. The stock is still the full 200, so the fall for the hours since then is
        // left to a later update.
        EXPECT_EQ(G::s_OnSaleDay, 14);
        EXPECT_EQ(G::s_OnSaleHour, 0);
    }
}

TEST_F(Sale, TheBoardReadsTheEngineClock) {
    SetSale(12, 14, 0, 200, 1);
    FixClock("2027-03-15 07:30");
    S::UpdateNow();
    EXPECT_EQ(G::s_OnSaleDay, 15);
    EXPECT_EQ(G::s_OnSaleHour, 7);
    // The 30 minutes don't count: day 14 at 0:00 to day 15 at 7:00 makes 31 hours. Both days are
    // in the third week, so no entry is drawn first.
    EXPECT_EQ(G::s_OnSaleNum, 200 - ExpectedFall(24 + 7, 0));
}

}  // namespace
