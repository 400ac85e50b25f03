/*
 * Works out what a player who has reached a given level would own and writes it into GameApp's
 * static record. GivePlayerRecord counts the levels won, marks them, pays their coins and medals,
 * lets Shop spend them, and saves. The pay must come before Shop, which asks the purchase rules
 * what can be bought, and the holdings are read back last so that they show what is left.
 */
#include "host/autoplay/PlayerRecord.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/base/Log.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"

namespace host {

namespace {

using G = GameApp;

constexpr int kStarsPerLevel = 2;
constexpr int kCoinsPerLevel = 250;
constexpr int kMedalsPerLevel = 10;

// The best gun the hero owns or can buy now, by the shop's power figure; -1 when none.
int BestGun() {
    int best = -1;
    for (int entry = 0; entry < kCatalogueEntries; ++entry) {
        if (ShopCatalogue::WeaponType(entry) != kKindGun || !ShopCatalogue::WeaponCanUse(entry))
            continue;
        bool reachable = G::s_WeaponOwn[entry] != 0 || ShopPurchase::CanBuy(entry);
        // The first candidate is taken before Power is asked about best, so -1 is not looked up.
        // On equal power the earlier entry stays.
        if (reachable && (best < 0 || ShopCatalogue::Power(entry) > ShopCatalogue::Power(best)))
            best = entry;
    }
    return best;
}

void MarkLevelsWon(int level) {
    for (int l = 0; l < G::kLevelCount && l < level; ++l) {
        G::s_LevelOpen[l] = G::kLevelCompleted;
        // The larger value is kept, so a level that already has three stars does not drop to two.
        G::s_LevelStar[l] = std::max(G::s_LevelStar[l], kStarsPerLevel);
    }
    if (IsChapterLevel(level))
        G::s_LevelOpen[level] = std::max(G::s_LevelOpen[level], G::kLevelOpen);
    G::s_FirstLogin = G::kTutorialOverStage;
}

// The shop's own rules decide what the holdings buy.
void Shop(PlayerHoldings& h) {
    h.gun = BestGun();
    if (h.gun >= 0) {
        if (G::s_WeaponOwn[h.gun] == 0) ShopPurchase::Buy(h.gun);
        if (!ShopPurchase::IsEquipped(h.gun)) ShopPurchase::SetWeaponUse(h.gun);
        while (ShopPurchase::Upgrade(h.gun)) {
        }
        // Read after the upgrade loop, so it is the level reached.
        h.gunLevel = ShopCatalogue::ShownLevel(h.gun);
    }
    while (ShopPurchase::Buy(kGrenadeEntry)) {
    }
}

}  // namespace

int LevelsWonBefore(int level) {
    int won = 0;
    for (int l = 0; l < level; ++l) won += IsPlayableLevel(l) ? 1 : 0;
    return won;
}

PlayerHoldings GivePlayerRecord(int level) {
    PlayerHoldings h;
    if (!IsTutorialLevel(level)) {
        h.levelsWon = LevelsWonBefore(level);
        MarkLevelsWon(level);
        // Five levels won add 1250 coins here and 50 medals below, each capped at its limit.
        G::s_Money = std::min(G::s_Money + h.levelsWon * kCoinsPerLevel, G::kCountLimit);
        G::s_Medal = std::min(G::s_Medal + h.levelsWon * kMedalsPerLevel, G::kMaxMedals);
        Shop(h);
        G::SaveAll();
    }
    h.grenades = G::s_GrenadeNum;
    h.coins = G::s_Money;
    h.medals = G::s_Medal;
    eng::log(
        "autoplay: a player's record for level %d: %d levels won, gun %d at level %d, %d "
        "grenades, %d coins and %d medals left",
        level, h.levelsWon, h.gun, h.gunLevel, h.grenades, h.coins, h.medals);
    return h;
}

}  // namespace host
