#include "shop/ShopPurchase.h"

#include <string>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/Log.h"
#include "shop/ShopCatalogue.h"

namespace {

using G = GameApp;

constexpr const char* kBuySound = "MS2/buy.mp3";
constexpr const char* kUpgradeSound = "MS/Sound/EfUpgrade.mp3";
constexpr int kNotEquipped = -1;
// Each hero's own close-combat weapon, which an unusable melee slot falls back to.
constexpr int kHeroBlade[kHeroTypes] = {2, 14, 15};
// The gun search runs over the display order from its end down to its third place.
constexpr int kFirstSearchedPosition = 2;

int& balanceOf(int entry) {
    return ShopCatalogue::PaidInMedals(entry) ? G::s_Medal : G::s_Money;
}

bool owned(int entry) {
    return G::s_WeaponOwn[entry] != 0;
}

bool belowLimit(int entry) {
    if (entry == kHealPackEntry) return G::s_Healbox < G::kMaxHealBoxes;
    if (entry == kGrenadeEntry) return G::s_GrenadeNum < kMaxShopGrenades;
    return !owned(entry);
}

// The weapon saves write the coins along; medals need their own save.
void saveMedalsPaid(int entry) {
    if (ShopCatalogue::PaidInMedals(entry)) G::SaveMedal();
}

bool validHero() {
    return G::s_HeroType >= 0 && G::s_HeroType < kHeroTypes;
}

// An entry the hero may use in the slot of `kind`.
bool usableIn(int entry, int kind) {
    return ShopCatalogue::IsCatalogueEntry(entry) && ShopCatalogue::WeaponType(entry) == kind &&
           ShopCatalogue::Exclusive(entry) == G::s_HeroType;
}

// A slot value of the wrong kind is damage, not a hero change: worth its log line.
void logWrongKind(const char* slotName, int entry, int kind) {
    if (ShopCatalogue::IsCatalogueEntry(entry) && ShopCatalogue::WeaponType(entry) == kind) return;
    eng::log("shop: the %s slot holds %d, not a weapon of its kind; counted as unusable", slotName,
             entry);
}

int lastUsableOwnedGun() {
    for (int position = kCatalogueEntries - 1; position >= kFirstSearchedPosition; --position) {
        const int entry = ShopCatalogue::DisplayEntry(position);
        if (usableIn(entry, kKindGun) && owned(entry)) return entry;
    }
    return kNotEquipped;
}

void logOutside(const std::string& field, int value, int low, int high) {
    if (value >= low && value <= high) return;
    eng::log("shop: %s holds %d, outside %d-%d; the shop counts it within", field.c_str(), value,
             low, high);
}

// The record's values the shop reads, each named once if it lies outside what the shop accepts.
void logOutOfDomainValues() {
    logOutside("s_Money", G::s_Money, 0, G::kCountLimit);
    logOutside("s_Medal", G::s_Medal, 0, G::kCountLimit);
    logOutside("s_Healbox", G::s_Healbox, 0, G::kMaxHealBoxes);
    // The third hero's unlock may pass 99 grenades; the shop then only shows 99.
    logOutside("s_GrenadeNum", G::s_GrenadeNum, 0, G::kCountLimit);
    for (int entry = 0; entry < kCatalogueEntries; ++entry) {
        const std::string index = "[" + std::to_string(entry) + "]";
        logOutside("s_WeaponLevel" + index, G::s_WeaponLevel[entry], 0, G::kMaxWeaponLevel);
        logOutside("s_BulletNum" + index, G::s_BulletNum[entry], 0, G::kMaxAmmo);
        logOutside("s_WeaponOwn" + index, G::s_WeaponOwn[entry], 0, 1);
    }
}

}  // namespace

bool ShopPurchase::CanBuy(int entry) {
    return ShopCatalogue::WeaponCanUse(entry) && belowLimit(entry) &&
           ShopCatalogue::CanPay(entry, ShopCatalogue::PurchasePrice(entry));
}

bool ShopPurchase::Buy(int entry) {
    if (!CanBuy(entry)) return false;
    GameApp::AudioPlayEffect(kBuySound);
    balanceOf(entry) -= ShopCatalogue::PurchasePrice(entry);
    common::SaveGroup group;
    if (entry == kHealPackEntry) {
        ++G::s_Healbox;
    } else if (entry == kGrenadeEntry) {
        ++G::s_GrenadeNum;
    } else {
        // The rounds are set first, so the weapon is never stored without them.
        G::s_WeaponOwn[entry] = 1;
        G::s_BulletNum[entry] = G::kMaxAmmo;
        G::SaveWeapon(entry);
        G::SaveBullet(entry);
        saveMedalsPaid(entry);
        return true;
    }
    G::SaveStatus();
    return true;
}

bool ShopPurchase::CanUpgrade(int entry) {
    return ShopCatalogue::IsWeapon(entry) && ShopCatalogue::WeaponCanUse(entry) && owned(entry) &&
           !ShopCatalogue::AtMaxLevel(entry) &&
           ShopCatalogue::CanPay(entry, ShopCatalogue::Price(entry));
}

bool ShopPurchase::Upgrade(int entry) {
    if (!CanUpgrade(entry)) return false;
    balanceOf(entry) -= ShopCatalogue::Price(entry);
    G::s_WeaponLevel[entry] = ShopCatalogue::ShownLevel(entry) + 1;
    GameApp::AudioPlayEffect(kUpgradeSound);
    common::SaveGroup group;
    G::SaveWeapon(entry);
    saveMedalsPaid(entry);
    return true;
}

bool ShopPurchase::CanEquip(int entry) {
    return ShopCatalogue::IsWeapon(entry) && ShopCatalogue::WeaponCanUse(entry) && owned(entry) &&
           !IsEquipped(entry);
}

int ShopPurchase::SlotOf(int entry) {
    if (!ShopCatalogue::IsWeapon(entry)) return kNotEquipped;
    return ShopCatalogue::WeaponType(entry) == kKindMelee ? kMeleeSlot : kGunSlot;
}

bool ShopPurchase::IsEquipped(int entry) {
    for (int slot : G::s_WeaponUse) {
        if (slot == entry) return true;
    }
    return false;
}

int ShopPurchase::SetWeaponUse(int entry) {
    if (!CanEquip(entry)) return kNotEquipped;
    int& slot = G::s_WeaponUse[SlotOf(entry)];
    const int previous = slot;
    slot = entry;
    return previous;
}

void ShopPurchase::EquipmentCheck() {
    logOutOfDomainValues();
    if (!validHero()) {
        eng::log("shop: hero type %d is none of 0-%d; the slots are left as they are",
                 G::s_HeroType, kHeroTypes - 1);
        return;
    }
    int& melee = G::s_WeaponUse[kMeleeSlot];
    logWrongKind("close-combat", melee, kKindMelee);
    if (!usableIn(melee, kKindMelee)) melee = kHeroBlade[G::s_HeroType];
    int& gun = G::s_WeaponUse[kGunSlot];
    logWrongKind("gun", gun, kKindGun);
    if (!usableIn(gun, kKindGun)) {
        const int found = lastUsableOwnedGun();
        if (found != kNotEquipped) gun = found;
    }
    G::SaveStatus();
}
