// Achievements 0-58: progress, needs and medal rewards. All state lives in the progress record
// (GameApp): counters raised by gameplay events, and values read live (coins, level marks,
// stars, cleared chapters). Achievements of one group count the same thing with different needs.
#pragma once

class AchieveAdd {
public:
    static constexpr int kCount = 59;

    // Raises the group that holds `code`: counting groups by one, the per-level groups once per
    // level (`level`), the combo group to the best combo (`value`). Live groups and unknown codes
    // change nothing. Only the record in memory changes.
    static void Add(int code, int value, int level);
    // One more for achievement `index`, never past its need.
    static void add(int index);
    // Progress of `index`, capped at its need; a claimed achievement shows its need.
    static int GetNumNow(int index);
    static int GetNumNeed(int index);
    static int GetMedal(int index);
};
