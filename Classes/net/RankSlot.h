// One row of a record board as the title screen draws it: slots 0-4 are the board's rows, slot 5
// the player's own entry. An order of 0 is an empty slot.
#pragma once

#include <array>
#include <string>

struct RankSlot {
    int order = 0;
    std::string name;
    int score = 0;
};

constexpr int kRankSlotCount = 6;
constexpr int kBoardRowCount = 5;  // the slots before the player's own
using RankSlots = std::array<RankSlot, kRankSlotCount>;
