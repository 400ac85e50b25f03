// The daily login wheel's prize table and fixed layout: the 36 prizes with their kinds, amounts,
// tiers and chances, the tier each of the ten slots draws from, where the slots' tiles and the
// third-day marks stand, and the caps a grant keeps.
#pragma once

#include <array>

#include "app/GameApp.h"
#include "engine/base/Types.h"

struct PrizeEntry {
    int index;  // the row's own number, 0-35; also the number of its pictures
    int kind;   // what GetPrize grants (the kPrize… constants)
    int amount;
    int tier;    // 0-6; slot i draws only from its own tier
    int chance;  // per cent that a draw landing on it keeps it
    bool taken;  // drawn into a slot today
};

namespace loginwheel {

// Prize kinds; 6-10 grant nothing (their chance is 0).
constexpr int kPrizeCoins = 1;
constexpr int kPrizeMedals = 2;
constexpr int kPrizeGrenades = 3;
constexpr int kPrizeHealPacks = 4;
constexpr int kPrizeSkillRefills = 5;
constexpr int kPrizeSpinAgain = 11;

constexpr int kMedalCap = GameApp::kMaxMedals;
constexpr int kGrenadeCap = GameApp::kMaxGrenades;

constexpr int kPrizeCount = 36;
constexpr int kSlotCount = 10;
constexpr int kSlotsPerRow = 5;
constexpr int kMarkCount = 3;

constexpr std::array<PrizeEntry, kPrizeCount> kPrizes{{
    {0, 1, 10, 0, 100, false}, {1, 1, 50, 0, 100, false}, {2, 1, 100, 1, 40, false},
    {3, 1, 200, 1, 30, false}, {4, 1, 500, 2, 20, false}, {5, 1, 1000, 2, 10, false},
    {6, 1, 2000, 3, 0, false}, {7, 1, 5000, 3, 0, false}, {8, 2, 1, 0, 100, false},
    {9, 2, 2, 0, 100, false},  {10, 2, 3, 1, 40, false},  {11, 2, 5, 1, 30, false},
    {12, 2, 10, 2, 20, false}, {13, 2, 20, 2, 10, false}, {14, 2, 30, 2, 5, false},
    {15, 2, 50, 3, 0, false},  {16, 2, 100, 3, 0, false}, {17, 3, 5, 2, 5, false},
    {18, 3, 10, 3, 0, false},  {19, 4, 1, 0, 100, false}, {20, 4, 2, 1, 20, false},
    {21, 4, 3, 2, 10, false},  {22, 5, 1, 1, 5, false},   {23, 5, 2, 2, 1, false},
    {24, 5, 5, 3, 0, false},   {25, 6, 1, 6, 0, false},   {26, 6, 1, 6, 0, false},
    {27, 6, 1, 6, 0, false},   {28, 7, 1, 4, 0, false},   {29, 8, 1, 4, 0, false},
    {30, 9, 1, 4, 0, false},   {31, 10, 1, 4, 0, false},  {32, 11, 1, 5, 100, false},
    {33, 6, 1, 6, 0, false},   {34, 6, 1, 6, 0, false},   {35, 6, 1, 6, 0, false},
}};

constexpr std::array<int, kSlotCount> kSlotTiers{0, 0, 0, 1, 1, 2, 3, 4, 6, 5};

// Tiles in the grid node: slots 0-4 on the upper row, 5-9 on the lower.
constexpr eng::Vec2 SlotTilePosition(int slot) {
    return eng::Vec2(82.f + 94.f * float(slot % kSlotsPerRow),
                     228.f - 87.f * float(slot / kSlotsPerRow));
}

// Third-day marks in the third-day panel, in the order they are used.
constexpr std::array<eng::Vec2, kMarkCount> kMarkPositions{
    {eng::Vec2(157.f, 267.f), eng::Vec2(164.f, 349.f), eng::Vec2(170.f, 425.f)}};

// How many marks a stored login-day counter shows: one per day still to go to the gift. A
// counter from a damaged record never asks for more marks than there are places.
constexpr int MarksFor(int prizeDayNum) {
    const int marks = kMarkCount - prizeDayNum;
    return marks < 0 ? 0 : (marks > kMarkCount ? kMarkCount : marks);
}

// A saved slot index that names a prize row; any other is shown (and stored) as row 0.
constexpr bool IsPrizeIndex(int index) {
    return index >= 0 && index < kPrizeCount;
}

}  // namespace loginwheel
