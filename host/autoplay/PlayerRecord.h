// The record a player who has come as far as a level would hold, for the bot to play that level
// with instead of the first run's. The rule, from the level number alone:
// - every playable level before it in play order (chapters 0-35, then the special levels 49-60;
//   the tutorial done) is won with two stars, and the level itself is open;
// - each level won has brought 250 coins (the bot's wins pay 10-330 with their combos, and a
//   player takes the daily wheel's coins too) and 10 medals (the wheel's and the prize draws'
//   medals of a day's play), on top of the first run's coins;
// - they are spent through the shop's own purchase rules: the hero's best gun (by the shop's
//   power figure) among those owned or affordable is bought and equipped, upgraded as far as its
//   currency allows, and the coins left buy grenades.
#pragma once

namespace host {

struct PlayerHoldings {
    int levelsWon = 0;
    int gun = -1;  // the equipped gun's catalogue entry
    int gunLevel = 0;
    int grenades = 0;
    int coins = 0;  // left after shopping
    int medals = 0;
};

// The levels a player has won on the way to `level` (0 for the tutorial and level 0).
int LevelsWonBefore(int level);

// Turns the loaded record (for the current hero type) into that player's and saves it; the
// tutorial keeps the first run's. Returns what the player then holds.
PlayerHoldings GivePlayerRecord(int level);

}  // namespace host
