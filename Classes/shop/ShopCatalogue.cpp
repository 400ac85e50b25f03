/*
 * Answers questions about a shop entry by looking up its row in kCatalogue and combining it with
 * the static counters of GameApp. Nothing is cached, so a changed level, balance or sale shows in
 * the next call. Price, Power and Speed take their level from ShownLevel, and CanPay takes its
 * balance from Balance. A number outside the table is caught before an array is indexed with it.
 */
#include "shop/ShopCatalogue.h"

#include <algorithm>

#include "app/GameTables.h"

namespace {

static_assert(kWeaponIds == kCatalogueEntries, "the weapon table and the catalogue share ids");

// The sale takes off a fifth of a buying price and of an upgrade's.
constexpr int kSaleNumerator = 4;
constexpr int kSaleDenominator = 5;
// An upgrade costs P x (level + owned + 2) / 2.
constexpr int kUpgradeStepsBeyondLevel = 2;
constexpr int kUpgradeDenominator = 2;
// Speed figure x (1 + 0.2 x level), as whole fifths so the integer shown is exact.
constexpr int kSpeedFifths = 5;
constexpr int kLowRoundMagazines = 3;

// Does no range check of its own: call it once IsCatalogueEntry or IsWeapon has accepted the
// number.
const CatalogueEntry& row(int entry) {
    return kCatalogue[entry];
}

bool isWeaponKind(int kind) {
    return kind == kKindMelee || kind == kKindGun;
}

}  // namespace

int ShopCatalogue::WeaponType(int entry) {
    return IsCatalogueEntry(entry) ? row(entry).kind : kKindGun;
}

bool ShopCatalogue::IsWeapon(int entry) {
    return IsCatalogueEntry(entry) && isWeaponKind(row(entry).kind);
}

int ShopCatalogue::Exclusive(int entry) {
    return IsCatalogueEntry(entry) ? row(entry).hero : kAnyHero;
}

bool ShopCatalogue::WeaponCanUse(int entry) {
    if (!IsCatalogueEntry(entry)) return false;
    const int hero = row(entry).hero;
    return hero == kAnyHero || hero == GameApp::s_HeroType;
}

bool ShopCatalogue::WeaponOnSell(int entry) {
    // 0 there means no sale chosen yet, not a sale of the heal pack.
    return entry != kNoSaleEntry && entry == GameApp::s_ShopOnSell[0];
}

bool ShopCatalogue::PaidInMedals(int entry) {
    return IsCatalogueEntry(entry) && row(entry).currency == Currency::kMedals;
}

// A position past either end gives the nearest entry, so 20 reads as 17 and gives entry 12.
// DisplayPosition's -1 would come out as entry 0, so test for it before passing it back.
int ShopCatalogue::DisplayEntry(int position) {
    return kDisplayOrder[std::clamp(position, 0, kCatalogueEntries - 1)];
}

int ShopCatalogue::DisplayPosition(int entry) {
    const int* found = std::find(std::begin(kDisplayOrder), std::end(kDisplayOrder), entry);
    return found == std::end(kDisplayOrder) ? -1 : int(found - std::begin(kDisplayOrder));
}

int ShopCatalogue::ShownLevel(int entry) {
    if (!IsCatalogueEntry(entry)) return 0;
    const int level = GameApp::s_WeaponLevel[entry];
    return level >= 0 && level <= GameApp::kMaxWeaponLevel ? level : GameApp::kMaxWeaponLevel;
}

// Multiplies first and divides once, so the price is rounded down a single time. A gun of base
// price 200 owned at level 1 has 1 + 1 + 2 = 4 steps: 200 x 4 / 2 = 400, or 200 x 4 x 4 / 10 = 320
// on sale.
int ShopCatalogue::Price(int entry) {
    if (!IsWeapon(entry)) return PurchasePrice(entry);
    const bool sale = WeaponOnSell(entry);
    const int owned = GameApp::s_WeaponOwn[entry] != 0 ? 1 : 0;
    const int steps = ShownLevel(entry) + owned + kUpgradeStepsBeyondLevel;
    return row(entry).basePrice * (sale ? kSaleNumerator : 1) * steps /
           (sale ? kUpgradeDenominator * kSaleDenominator : kUpgradeDenominator);
}

// Leaves level and ownership out; it agrees with Price for an unowned weapon at level 0. On sale
// the grenade's 260 becomes 260 x 4 / 5 = 208.
int ShopCatalogue::PurchasePrice(int entry) {
    if (!IsCatalogueEntry(entry)) return 0;
    const bool sale = WeaponOnSell(entry);
    return row(entry).basePrice * (sale ? kSaleNumerator : 1) / (sale ? kSaleDenominator : 1);
}

// Works from the stored level, so the new level must be in the record before the call.
int ShopCatalogue::UpgradedCardPrice(int entry) {
    return AtMaxLevel(entry) ? 0 : Price(entry);
}

int ShopCatalogue::Power(int entry) {
    if (!IsCatalogueEntry(entry)) return 0;
    return row(entry).powerBase + row(entry).powerPerLevel * ShownLevel(entry);
}

// The division drops the fraction: a figure of 72 at level 1 gives 72 x 6 / 5 = 86.
int ShopCatalogue::Speed(int entry) {
    if (!IsCatalogueEntry(entry)) return 0;
    return row(entry).speedFigure * (kSpeedFifths + ShownLevel(entry)) / kSpeedFifths;
}

bool ShopCatalogue::LowRounds(int entry) {
    if (!IsCatalogueEntry(entry)) return false;
    return ShownRounds(entry) <= kLowRoundMagazines * kWeaponMagazine[entry];
}

int ShopCatalogue::Balance(int entry) {
    return PaidInMedals(entry) ? GameApp::s_Medal : GameApp::s_Money;
}

// Tests the raw balance, not the count raised to 0 that ShownCoins and ShownMedals give.
bool ShopCatalogue::CanPay(int entry, int price) {
    const int balance = Balance(entry);
    return balance >= 0 && balance >= price;
}

int ShopCatalogue::ShownCoins() {
    return std::max(GameApp::s_Money, 0);
}

int ShopCatalogue::ShownMedals() {
    return std::max(GameApp::s_Medal, 0);
}

int ShopCatalogue::ShownRounds(int entry) {
    if (!IsCatalogueEntry(entry)) return 0;
    return std::clamp(GameApp::s_BulletNum[entry], 0, GameApp::kMaxAmmo);
}

int ShopCatalogue::ShownHealBoxes() {
    return std::clamp(GameApp::s_Healbox, 0, GameApp::kMaxHealBoxes);
}

int ShopCatalogue::ShownGrenades() {
    return std::clamp(GameApp::s_GrenadeNum, 0, kMaxShopGrenades);
}
