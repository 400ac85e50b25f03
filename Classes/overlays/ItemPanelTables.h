// The post-battle and supply panel's own numbers: the goods' prices and limits, the price of a
// pack of each gun's ammunition, the special offer's walk over the catalogue, and the 25 prizes
// of the medal draw with the rule that picks one. Pure data and rules, so that the panel and its
// tests read one home.
#pragma once

#include <iterator>

#include "app/GameApp.h"

namespace itempanel {

constexpr int kHealPackPrice = 300;
constexpr int kGrenadePrice = 260;
// A purchase is refused at these counts (the heal packs stop at GameApp::kMaxHealBoxes).
constexpr int kMaxGrenades = GameApp::kMaxGrenades;
constexpr int kMaxMedals = GameApp::kMaxMedals;
constexpr int kDrawMedals = 100;  // the price of a prize draw

// The price of one pack of the entry's ammunition; the panel uses it for the equipped gun only
// (entries 0 and 1 hold the heal pack's and the grenade's prices).
inline constexpr int kPackPrice[] = {kHealPackPrice,
                                     kGrenadePrice,
                                     100,
                                     30,
                                     120,
                                     200,
                                     60,
                                     240,
                                     500,
                                     300,
                                     280,
                                     500,
                                     800,
                                     500,
                                     0,
                                     0,
                                     400,
                                     300};
static_assert(std::size(kPackPrice) == GameApp::kWeaponCount, "one pack price per weapon id");

// The catalogue entries the special offer is looked for in, from the top.
inline constexpr int kOfferWalk[] = {12, 11, 10, 9, 8, 5};

// The offer card's figure: damage x 100 / speed; a speed of 0 counts as this.
constexpr int kFigureScale = 100;
constexpr int kNoSpeed = 100;

enum class PrizeKind { Coins = 1, Medals = 2, Grenades = 3, HealPacks = 4, SkillRefills = 5 };

struct PrizeRow {
    PrizeKind kind;
    int amount;
    int chance;  // only whether it is 0 counts: 0 never drawn
};

inline constexpr PrizeRow kPrizes[] = {
    {PrizeKind::Coins, 10, 100},     {PrizeKind::Coins, 50, 100},
    {PrizeKind::Coins, 100, 40},     {PrizeKind::Coins, 200, 30},
    {PrizeKind::Coins, 500, 20},     {PrizeKind::Coins, 1000, 10},
    {PrizeKind::Coins, 2000, 1},     {PrizeKind::Coins, 5000, 1},
    {PrizeKind::Medals, 1, 100},     {PrizeKind::Medals, 2, 100},
    {PrizeKind::Medals, 3, 40},      {PrizeKind::Medals, 5, 30},
    {PrizeKind::Medals, 10, 20},     {PrizeKind::Medals, 20, 10},
    {PrizeKind::Medals, 30, 5},      {PrizeKind::Medals, 50, 1},
    {PrizeKind::Medals, 100, 1},     {PrizeKind::Grenades, 5, 5},
    {PrizeKind::Grenades, 10, 1},    {PrizeKind::HealPacks, 1, 100},
    {PrizeKind::HealPacks, 2, 20},   {PrizeKind::HealPacks, 3, 10},
    {PrizeKind::SkillRefills, 1, 5}, {PrizeKind::SkillRefills, 2, 1},
    {PrizeKind::SkillRefills, 5, 0},
};
constexpr int kPrizeRows = 25;
static_assert(std::size(kPrizes) == kPrizeRows, "the draw has 25 prize rows");

// The draw takes n = random mod 50 + 1.
constexpr int kDrawSpread = 50;

// The row that the draw's count n (1-50) lands on: the enabled rows are walked in order, over
// and over, each taking one from n, and the row that takes the last one is the prize.
constexpr int DrawnRow(int n) {
    int enabled = 0;
    for (const PrizeRow& row : kPrizes) enabled += row.chance != 0;
    int step = (n - 1) % enabled;
    for (int row = 0; row < kPrizeRows; ++row) {
        if (kPrizes[row].chance == 0) continue;
        if (step-- == 0) return row;
    }
    return 0;
}

}  // namespace itempanel
