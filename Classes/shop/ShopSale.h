// The weekly sale: one weapon at a discount for a week of the month (days 1-6, 7-13, 14-20,
// 21-31), with a stock counter that falls by a random 0-3 for every hour since the last visit
// and refills by 100 (the "extended" label) when it would run out. Lives in the progress record
// (s_ShopOnSell[0], s_OnSaleDay, s_OnSaleHour, s_OnSaleTimes, s_OnSaleNum); the time of day comes
// from the engine's clock, so a run with a fixed clock draws the same sale.
#pragma once

class ShopSale {
public:
    static constexpr int kFullStock = 200;
    static constexpr int kRefill = 100;
    static constexpr int kWeeksInMonth = 4;
    static constexpr int kDaysInWeek = 7;

    // The week of the month a day (1-31) belongs to, 0-3.
    static int week(int day);
    // One of the sale's candidates 5, 6, 8, 9, 10, 11, 12, 13, at random.
    static int DrawEntry();
    static bool IsSaleCandidate(int entry);

    // The shop's construction: loads the sale state, starts a new sale when a stored value is
    // outside its domain (each such field logged), and draws an entry when none is chosen yet.
    static void Load();
    // The sale board's build, at local day of month `today` and `hour`: a new week starts a new
    // sale; then the stock falls for the hours since the last visit, which becomes now.
    static void Update(int today, int hour);
    // Update at the engine clock's local time.
    static void UpdateNow();
    // A new sale in the week of `today`: a new entry, full stock, the limited-time label.
    static void StartNewSale(int today);
    // Takes n from the stock; while it would be below 1 it refills by 100 and the sale counts as
    // extended. Nothing for n <= 0.
    static void OnSaleMin(int n);

    // Which label the board shows: limited time during the first stock round, else extended.
    static bool ShowsLimitedLabel();
    static bool EntryOwned();
    // x of the stock number on the board, shifted right for fewer digits.
    static float StockNumberX();

    // The sale board's purchase is open when the hero can use the entry and does not own it.
    static bool CanSaleBuy();
    // Buys the sale entry as the weapon view would; a bought one takes one from the stock.
    // The sale state is saved with the purchase. False when nothing was bought.
    static bool SaleBuy();
};
