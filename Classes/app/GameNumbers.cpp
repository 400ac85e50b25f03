/*
 * Gathers the game's number tables into one flat array of ints at compile time and answers lookups
 * into it. Each table is first turned into an int array: floats as their bit patterns, flags
 * packed four to an int. The arrays are then joined into kBlock, and their order there decides
 * where each one starts. Static assertions compare those positions with the kNum start constants,
 * so the layout and the constants have to change together. At run time nothing writes to the
 * array, and the float and flag readers at the end undo the encodings, trusting the caller to pass
 * an index of the matching kind.
 */
#include "app/GameNumbers.h"

#include <cstddef>
#include <cstring>

#include "app/GameApp.h"
#include "app/GameTables.h"

namespace {

using std::array;
using std::size_t;

// Marks a table entry that has no value and is also the failure result of MuzzleEntry. It is below
// every valid index, so a caller has to test for it before indexing.
constexpr int kNone = -1;
// PackFlags and GameNumberFlag both take the flag layout from these constants; writer and reader
// must agree on it.
constexpr int kFlagsPerInt = 4;
constexpr unsigned kBitsPerFlag = 8;
constexpr unsigned kFlagMask = 0xFF;
constexpr int kFirstFloorLevel = kFirstSpecialLevel;  // the table holds 49-51
constexpr int kLastTableFloorLevel = 51;
// The special levels with a raised view all share one floor, 52-54 included.
constexpr int kSpecialViewFloor = 1440;

// The block holds ints only, so a float keeps its exact bits instead of being rounded: 1.0f is
// stored as 1065353216, not as 1. GameNumberFloat reverses this.
template <size_t N>
constexpr array<int, N> Floats(const float (&values)[N]) {
    array<int, N> bits{};
    for (size_t i = 0; i < N; ++i) bits[i] = __builtin_bit_cast(int, values[i]);
    return bits;
}

// Turns a braced list or a plain array into a std::array whose length comes from the data, which
// is the form Concat and PlacedAt take.
template <size_t N>
constexpr array<int, N> Ints(const int (&values)[N]) {
    array<int, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = values[i];
    return out;
}

// The size is rounded up: 18 flags need (18 + 3) / 4 = 5 ints, and the unused bytes of the last
// one stay 0. Flag i goes into int i / 4 at byte i % 4, lowest byte first, so flag 3 alone makes
// the first int 1 << 24 and flag 4 alone makes the second int 1.
template <size_t N>
constexpr array<int, (N + kFlagsPerInt - 1) / kFlagsPerInt> PackFlags(const bool (&flags)[N]) {
    array<int, (N + kFlagsPerInt - 1) / kFlagsPerInt> packed{};
    for (size_t i = 0; i < N; ++i) {
        const unsigned byte = flags[i] ? 1u : 0u;
        packed[i / kFlagsPerInt] =
            static_cast<int>(static_cast<unsigned>(packed[i / kFlagsPerInt]) |
                             byte << (kBitsPerFlag * (i % kFlagsPerInt)));
    }
    return packed;
}

// The result's length is the sum of the argument lengths. The comma fold runs from left to right
// and `at` carries on from one part to the next, so the argument order is exactly the order in the
// block.
template <size_t... N>
constexpr array<int, (N + ...)> Concat(const array<int, N>&... parts) {
    array<int, (N + ...)> block{};
    size_t at = 0;
    auto append = [&](const auto& part) {
        for (int value : part) block[at++] = value;
    };
    (append(parts), ...);
    return block;
}

// Control buttons: walk left, walk right, grenade, jump, weapon change, skill (off screen),
// skill when full, pause, skill gauge.
constexpr auto kButtonX = Floats({350, 190, 710, 270, 650, 10000, 60, 757.5f, 404});
// The four button tables are parallel: the same position in each belongs to the same button. Walk
// left, for example, is centred on x 350 and reaches 75 to either side, from 275 to 425.
constexpr auto kButtonHalfWidth = Floats({75, 75, 49, 45, 80, 45, 45, 45, 40});
constexpr auto kButtonY = Floats({55, 55, 50, 55, 444, 10000, 46, 437, 446});
constexpr auto kButtonHalfHeight = Floats({70, 70, 49, 53, 25, 53, 53, 52, 40});

// One entry for each of levels 49-51; LevelViewFloor answers later levels from the constant
// instead.
constexpr auto kViewFloor = Ints({kSpecialViewFloor, kSpecialViewFloor, kSpecialViewFloor});

// The kKind tables are indexed by kind and hold 18 entries, kinds 0-17, except kKindDropValue,
// which stops at kind 11. A new kind therefore needs a value in each full-length table, and every
// start behind a lengthened table moves.
constexpr auto kKindWalkSpeed = Floats({0.8f, 0, 1.5f, 1.0f, 1.2f, 1.0f, 2.5f, 2.0f, 0, 1.5f, 0.5f,
                                        0.8f, 0, 1.0f, 0, 0.6f, 1.0f, 2.0f});
// Only kinds 3 and 4 have a second life; the other kinds have no such animations.
constexpr auto kKindRageWalkAnim =
    Ints({kNone, kNone, kNone, 7, 7, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
          kNone, kNone, kNone, kNone});
constexpr auto kKindAnimLength =
    Ints({60, 60, 60, 60, 60, 40, 60, 18, 40, 60, 60, 60, 60, 60, 60, 60, 60, 60});

constexpr auto kGuideX = Ints({0, 900, 1000, 1200, 1500, 1800, 2500, 3000, 4000, 4800});

// Level tasks of levels 0-23, one row of three slots per level; boss levels have none.
constexpr auto kTaskId = Ints({
    1, 3, 4, 1, 5, 4, 6, 5, 4, 1, 7, 4, 1, 7, 4, 0, 0, 0,  // 0-5
    1, 3, 4, 2, 3, 4, 1, 5, 4, 1, 2, 4, 1, 7, 4, 0, 0, 0,  // 6-11
    1, 3, 4, 2, 3, 4, 1, 7, 4, 6, 5, 4, 1, 3, 4, 0, 0, 0,  // 12-17
    1, 3, 4, 6, 5, 4, 1, 7, 4, 1, 2, 4, 1, 3, 4, 0, 0, 0,  // 18-23
});
// Laid out like kTaskId, so slot s of level L is entry L * 3 + s in all three task tables. Level
// 7, slot 1 is entry 22: task 3 with value 30 and parameter 8.
constexpr auto kTaskValue = Ints({
    60, 10, 1, 70, 100, 1, 50,  100, 1, 80,  20,  1, 110, 30, 1, 0, 0, 0,  // 0-5
    90, 25, 1, 2,  30,  1, 100, 200, 1, 100, 1,   1, 110, 45, 1, 0, 0, 0,  // 6-11
    80, 25, 1, 2,  50,  1, 90,  30,  1, 50,  200, 1, 100, 60, 1, 0, 0, 0,  // 12-17
    70, 25, 1, 50, 200, 1, 80,  45,  1, 60,  1,   1, 90,  60, 1, 0, 0, 0,  // 18-23
});
// Non-zero only for slot 1 of levels 7 and 13, both of them task 3; the other slots with task 3
// hold 0.
constexpr auto kTaskParam = Ints({
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-5
    0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 6-11
    0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 12-17
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 18-23
});

constexpr auto kMonsterSets = Ints({5, 7, 7});

// Indexed directly by level, 0-60. The zeros for 24-29 and 31-48 hold the places of those numbers,
// so that level 49 is still found at entry 49.
constexpr auto kLevelSections = Ints({
    3, 3, 1, 3, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4,  // 0-23
    0, 0, 0, 0, 0, 0, 1,                                                     // 24-30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                    // 31-48
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                                      // 49-60
});

// Muzzle offsets by hero type, guns in the order of kMuzzleGuns. Hero type 0 cannot carry guns
// 16 and 17; its entries for them repeat hero type 1's so that any lookup finds a muzzle.
constexpr auto kWeaponSetUp = Ints({
    55, 59, 51, 54, 57, 53, 54, 56, 58, 46, 50, 41, 60, 59, 72, 44, 44, 20, 48, 53, 48, 56,  // 0
    40, 59, 37, 54, 44, 53, 48, 56, 41, 51, 32, 46, 49, 59, 53, 51, 32, 20, 48, 53, 48, 56,  // 1
    42, 60, 42, 60, 42, 60, 42, 60, 42, 60, 42, 60, 42, 60, 42, 60, 42, 60, 42, 60, 42, 60,  // 2
    1,  3,  // burst length: knife slot, gun slot
});

// Copied from the weapon table's own array, so a magazine size is changed there and not here. A
// change in that array's length shifts all later tables and stops the build at the assertions
// below.
constexpr auto kMagazine = Ints(kWeaponMagazine);

constexpr auto kKindRageHitAnim =
    Ints({kNone, kNone, kNone, 10, 10, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
          kNone, kNone, kNone, kNone, kNone});
// The kinds without a hit animation, 8, 12-14, 16 and 17, also have a hit stun of 0 in
// kKindHitStun.
constexpr auto kKindHitAnim =
    Ints({5, 5, 5, 5, 5, 6, 4, 4, kNone, 5, 3, 3, kNone, kNone, kNone, 4, kNone, kNone});
constexpr auto kKindHeight =
    Floats({80, 80, 80, 80, 80, 100, 53, 60, 100, 80, 80, 80, 120, 120, 120, 80, 60, 120});

constexpr auto kSurvivalTime = Ints({105, 105, 120});
constexpr auto kEscortWaves = Ints({3, 0, 3, 4, 3});
constexpr auto kShotSpeed = Floats({30, 10, 10});
constexpr auto kItemBounds = Ints({5, 5, 35, 50, 55, 60, 65, 85, 95, 100});
// Kind 6 (the flying bomber) drops nothing.
constexpr auto kKindDropValue = Ints({5, 5, 10, 10, 10, 5, 0, 15, 5, 15, 20, 20});

constexpr auto kKindRageFallAnim =
    Ints({kNone, kNone, kNone, 6, 6, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
          kNone, kNone, kNone, kNone});
constexpr auto kKindRageDeathAnim =
    Ints({kNone, kNone, kNone, 9, 9, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
          kNone, kNone, kNone, kNone});
constexpr auto kKindKnifeDeathAnim = Ints({3, 4, 3, 3, 3, 8, 3, 3, 3, 3, 4, 4, 9, 12, 9, 6, 4, 7});
constexpr auto kKindGunDeathAnim = Ints({2, 3, 2, 2, 2, 8, 2, 2, 2, 2, 4, 4, 8, 12, 9, 5, 4, 7});
constexpr auto kKindHealth = Ints({100, 120, 180, 200, 150, 7000, 100, 100, 10000, 250, 100, 100,
                                   30000, 40000, 80000, 3000, 800, 60000});
// Kind 5 is the one kind with a hit animation but no stun.
constexpr auto kKindHitStun =
    Ints({25, 25, 25, 25, 25, 0, 25, 25, 0, 25, 25, 25, 0, 0, 0, 10, 0, 0});
constexpr auto kKindHalfWidth =
    Floats({40, 40, 40, 40, 40, 50, 65, 60, 80, 40, 40, 40, 40, 80, 190, 40, 30, 40});
constexpr auto kKindAppearDelay =
    Ints({65, 0, 0, 65, 65, 65, 0, 0, 0, 65, 0, 65, 0, 0, 0, 65, 0, 0});
// Set for kinds 3 and 4, the same two that have entries in the kKindRage tables. A kind flagged
// here without such entries would get -1 for its animations.
constexpr auto kKindSecondLife =
    PackFlags({false, false, false, true, true, false, false, false, false, false, false, false,
               false, false, false, false, false, false});
constexpr auto kKindStartAnim = Ints({4, 0, 4, 4, 4, 7, 0, 0, 0, 4, 0, 0, 4, 0, 0, 3, 0, 0});
constexpr auto kKindContactDamage =
    Ints({5, 8, 10, 12, 11, 20, 8, 8, 10, 15, 15, 20, 20, 10, 10, 30, 5, 10});
constexpr auto kKindSight = Floats(
    {200, 300, 200, 200, 200, 800, 200, 400, 800, 200, 300, 300, 800, 800, 800, 800, 800, 800});
constexpr auto kKindRageAttackAnim =
    Ints({kNone, kNone, kNone, 8, 8, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
          kNone, kNone, kNone, kNone});
constexpr auto kKindAttackCooldown =
    Ints({65, 90, 80, 80, 75, 105, 90, 130, 230, 90, 80, 70, 130, 110, 0, 108, 0, 0});

// This order is the layout. Inserting, moving or resizing a table shifts everything behind it, so
// the kNum starts and kGameNumberCount have to follow.
constexpr auto kBlock = Concat(
    kButtonX, kButtonHalfWidth, kButtonY, kButtonHalfHeight, kViewFloor, kKindWalkSpeed,
    kKindRageWalkAnim, kKindAnimLength, kGuideX, kTaskId, kTaskValue, kTaskParam, kMonsterSets,
    kLevelSections, kWeaponSetUp, kMagazine, kKindRageHitAnim, kKindHitAnim, kKindHeight,
    kSurvivalTime, kEscortWaves, kShotSpeed, kItemBounds, kKindDropValue, kKindRageFallAnim,
    kKindRageDeathAnim, kKindKnifeDeathAnim, kKindGunDeathAnim, kKindHealth, kKindHitStun,
    kKindHalfWidth, kKindAppearDelay, kKindSecondLife, kKindStartAnim, kKindContactDamage,
    kKindSight, kKindRageAttackAnim, kKindAttackCooldown);

// True when the table lies in the block at the named start.
template <size_t N>
constexpr bool PlacedAt(int start, const array<int, N>& table) {
    for (size_t i = 0; i < N; ++i) {
        // Evaluated at compile time, where an index past the end of the block is a compile error
        // and not a stray read.
        if (kBlock[start + i] != table[i]) return false;
    }
    return true;
}

// Catches a table added or lengthened at the very end, which would leave all the starts checked
// below unchanged.
static_assert(kBlock.size() == kGameNumberCount);
static_assert(PlacedAt(kNumButtonX, kButtonX) && PlacedAt(kNumButtonHalfWidth, kButtonHalfWidth) &&
              PlacedAt(kNumButtonY, kButtonY) && PlacedAt(kNumButtonHalfHeight, kButtonHalfHeight));
static_assert(PlacedAt(kNumViewFloor, kViewFloor) && PlacedAt(kNumKindWalkSpeed, kKindWalkSpeed) &&
              PlacedAt(kNumKindRageWalkAnim, kKindRageWalkAnim) &&
              PlacedAt(kNumKindAnimLength, kKindAnimLength) && PlacedAt(kNumGuideX, kGuideX));
static_assert(PlacedAt(kNumTaskId, kTaskId) && PlacedAt(kNumTaskValue, kTaskValue) &&
              PlacedAt(kNumTaskParam, kTaskParam) && PlacedAt(kNumMonsterSets, kMonsterSets) &&
              PlacedAt(kNumLevelSections, kLevelSections));
static_assert(PlacedAt(kNumWeaponSetUp, kWeaponSetUp) && PlacedAt(kNumMagazine, kMagazine) &&
              PlacedAt(kNumKindRageHitAnim, kKindRageHitAnim) &&
              PlacedAt(kNumKindHitAnim, kKindHitAnim) && PlacedAt(kNumKindHeight, kKindHeight));
static_assert(PlacedAt(kNumSurvivalTime, kSurvivalTime) &&
              PlacedAt(kNumEscortWaves, kEscortWaves) && PlacedAt(kNumShotSpeed, kShotSpeed) &&
              PlacedAt(kNumItemBounds, kItemBounds) && PlacedAt(kNumKindDropValue, kKindDropValue));
static_assert(PlacedAt(kNumKindRageFallAnim, kKindRageFallAnim) &&
              PlacedAt(kNumKindRageDeathAnim, kKindRageDeathAnim) &&
              PlacedAt(kNumKindKnifeDeathAnim, kKindKnifeDeathAnim) &&
              PlacedAt(kNumKindGunDeathAnim, kKindGunDeathAnim) &&
              PlacedAt(kNumKindHealth, kKindHealth) && PlacedAt(kNumKindHitStun, kKindHitStun));
static_assert(PlacedAt(kNumKindHalfWidth, kKindHalfWidth) &&
              PlacedAt(kNumKindAppearDelay, kKindAppearDelay) &&
              PlacedAt(kNumKindSecondLife, kKindSecondLife) &&
              PlacedAt(kNumKindStartAnim, kKindStartAnim) &&
              PlacedAt(kNumKindContactDamage, kKindContactDamage));
static_assert(PlacedAt(kNumKindSight, kKindSight) &&
              PlacedAt(kNumKindRageAttackAnim, kKindRageAttackAnim) &&
              PlacedAt(kNumKindAttackCooldown, kKindAttackCooldown));
// The two burst lengths, 1 and 3, are the last entries before the magazines, so the slot index 0
// or 1 added to kNumSlotBurst stays inside the table.
static_assert(kNumSlotBurst + 2 == kNumMagazine, "the weapon set-up table ends with the bursts");

}  // namespace

// Initialised from a constant, so it is filled before any dynamic initialisation runs and other
// files' static objects can read it.
const std::array<int, kGameNumberCount> kGameNumbers = kBlock;

// Returns the index of the first number of a pair; the second follows directly. With eleven pairs
// per hero type, hero type 1 and the gun in column 2 give kNumMuzzle + (11 + 2) * 2, the pair 44,
// 53. An unknown hero type or gun gives -1.
int MuzzleEntry(int heroType, int gun) {
    if (heroType < 0 || heroType >= kHeroTypes) return kNone;
    for (int column = 0; column < kMuzzleGunCount; ++column) {
        if (kMuzzleGuns[column] == gun)
            return kNumMuzzle + (heroType * kMuzzleGunCount + column) * 2;
    }
    return kNone;
}

// The index must lie in a table built by Floats and is not checked. An entry from an Ints table
// would be read as an unrelated, usually tiny, number.
float GameNumberFloat(int index) {
    float value;
    // Copying the bytes reads the bits as a float without breaking the aliasing rules, which a
    // pointer cast would do.
    std::memcpy(&value, &kGameNumbers[index], sizeof value);
    return value;
}

// `start` counts ints but `entry` counts flags, from 0. For kKindSecondLife, entry 4 reads the
// lowest byte of the second int and gives true; entry 5 reads the next byte and gives false.
bool GameNumberFlag(int start, int entry) {
    const unsigned packed = static_cast<unsigned>(kGameNumbers[start + entry / kFlagsPerInt]);
    return ((packed >> (kBitsPerFlag * (entry % kFlagsPerInt))) & kFlagMask) != 0;
}

int LevelViewFloor(int level) {
    if (!IsDescentLevel(level)) return 0;
    // Must come before the table read: the table has three entries, and level 52 would otherwise
    // pick up the bits of the first walk speed, which follows it in the block.
    if (level > kLastTableFloorLevel) return kSpecialViewFloor;
    // Level 50 reads the second entry. This relies on IsDescentLevel accepting no level below 49,
    // since a lower one would index in front of the table.
    return kGameNumbers[kNumViewFloor + level - kFirstFloorLevel];
}
