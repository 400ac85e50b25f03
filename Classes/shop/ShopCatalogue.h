// What the shop sells: the 18 catalogue entries (two consumables and sixteen weapons) with their
// kind, owning hero, currency, price and display figures, the order the shop's pages show them
// in, which hero may use which entry, and the price rule with the weekly sale's discount. Reads
// the progress record and never writes it (ShopPurchase does).
//
// The shop screen derives from ShopCatalogue, so the rules read as ccbShopMenu::Exclusive(…) and
// the like wherever another screen needs them.
#pragma once

#include <iterator>

#include "app/GameApp.h"

// Entry kinds, as WeaponType gives them.
constexpr int kKindHealPack = 0;  // consumable, counted in s_Healbox
constexpr int kKindGrenade = 1;   // consumable, counted in s_GrenadeNum
constexpr int kKindMelee = 2;     // close-combat weapon for s_WeaponUse[0]
constexpr int kKindGun = 3;       // gun for s_WeaponUse[1]

constexpr int kCatalogueEntries = GameApp::kWeaponCount;
constexpr int kHealPackEntry = 0;
constexpr int kGrenadeEntry = 1;
// The most grenades the shop sells up to (the heal packs stop at GameApp::kMaxHealBoxes).
constexpr int kMaxShopGrenades = GameApp::kMaxGrenades;
// s_ShopOnSell[0] before the first sale is drawn.
constexpr int kNoSaleEntry = 0;
// Exclusive's answer for the consumables and for numbers outside the catalogue.
constexpr int kAnyHero = -1;

// Slots of s_WeaponUse the shop fills.
constexpr int kMeleeSlot = 0;
constexpr int kGunSlot = 1;

enum class Currency { kCoins, kMedals };

struct CatalogueEntry {
    int kind;
    int hero;  // the hero type that may use it, or kAnyHero
    Currency currency;
    int basePrice;
    int powerBase;  // power figure = base + per level x level (display only)
    int powerPerLevel;
    int speedFigure;  // speed figure at level 0; +20 % per level (display only)
};

// The magazine of each entry is the weapon table's (kWeaponMagazine in app/GameTables.h).
inline constexpr CatalogueEntry kCatalogue[] = {
    {kKindHealPack, kAnyHero, Currency::kCoins, 300, 0, 0, 0},
    {kKindGrenade, kAnyHero, Currency::kCoins, 260, 300, 0, 0},
    {kKindMelee, kFirstHero, Currency::kCoins, 100, 100, 30, 36},
    {kKindGun, kFirstHero, Currency::kCoins, 200, 120, 48, 72},
    {kKindGun, kFirstHero, Currency::kCoins, 700, 200, 60, 240},
    {kKindGun, kBotHero, Currency::kCoins, 2500, 240, 96, 90},
    {kKindMelee, kFirstHero, Currency::kMedals, 1000, 400, 160, 36},
    {kKindGun, kFirstHero, Currency::kCoins, 6000, 320, 144, 180},
    {kKindGun, kBotHero, Currency::kCoins, 15000, 360, 108, 72},
    {kKindGun, kFirstHero, Currency::kCoins, 29440, 400, 120, 120},
    {kKindGun, kBotHero, Currency::kMedals, 200, 450, 135, 180},
    {kKindGun, kFirstHero, Currency::kMedals, 400, 450, 135, 360},
    {kKindGun, kBotHero, Currency::kMedals, 800, 500, 150, 450},
    {kKindMelee, kSecondHero, Currency::kMedals, 1200, 620, 186, 36},
    {kKindMelee, kSecondHero, Currency::kMedals, 100, 600, 240, 36},
    {kKindMelee, kBotHero, Currency::kMedals, 200, 150, 45, 36},
    {kKindGun, kSecondHero, Currency::kMedals, 500, 550, 220, 72},
    {kKindGun, kSecondHero, Currency::kMedals, 150, 350, 140, 90},
};
static_assert(std::size(kCatalogue) == kCatalogueEntries, "one catalogue row per weapon id");

// The entries in the order the shop's pages show them: sale page aside, four to a page.
inline constexpr int kDisplayOrder[] = {0, 1, 2,  14, 15, 6,  13, 3,  4,
                                        5, 7, 17, 8,  9,  10, 11, 16, 12};
static_assert(std::size(kDisplayOrder) == kCatalogueEntries, "every entry has a display place");

class ShopCatalogue {
public:
    static bool IsCatalogueEntry(int entry) { return entry >= 0 && entry < kCatalogueEntries; }
    // The entry's kind; every number outside the table counts as a gun.
    static int WeaponType(int entry);
    static bool IsWeapon(int entry);
    // The hero type that owns the entry; kAnyHero for the consumables and outside 2-17.
    static int Exclusive(int entry);
    // True for the consumables and for the current hero's own weapons.
    static bool WeaponCanUse(int entry);
    // True for the entry of the weekly sale (never while none is drawn).
    static bool WeaponOnSell(int entry);
    static bool PaidInMedals(int entry);
    // The entry at a display position (0-17), and back.
    static int DisplayEntry(int position);
    static int DisplayPosition(int entry);

    // The upgrade level the shop works with: a stored level outside 0-3 counts as 3, so such a
    // weapon cannot be upgraded and its prices and figures are those of level 3.
    static int ShownLevel(int entry);
    static bool AtMaxLevel(int entry) { return ShownLevel(entry) == GameApp::kMaxWeaponLevel; }

    // The price the shop shows for the entry: a consumable's or an unowned weapon's buying price
    // (four fifths on sale), an owned weapon's next upgrade, P x (level + 3) / 2 (two fifths of
    // it on sale).
    static int Price(int entry);
    // What buying the entry costs.
    static int PurchasePrice(int entry);
    // The card's price after an upgrade: the next one, or 0 once the weapon is at level 3.
    static int UpgradedCardPrice(int entry);

    // Display figures at the shown level.
    static int Power(int entry);
    static int Speed(int entry);
    // A gun whose rounds fill three magazines or fewer shows them as low.
    static bool LowRounds(int entry);

    // The balance in the entry's currency; a negative one pays for nothing.
    static int Balance(int entry);
    static bool CanPay(int entry, int price);
    // Counts as the shop shows them: coins and medals from 0, rounds 0-999, heal packs 0-3,
    // grenades 0-99.
    static int ShownCoins();
    static int ShownMedals();
    static int ShownRounds(int entry);
    static int ShownHealBoxes();
    static int ShownGrenades();
};
