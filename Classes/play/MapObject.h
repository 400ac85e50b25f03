// One interactive object of a map section (crate, door, mover, key, oil can ...), read from the
// map's "zuobiao1" group. The per-type meaning of the general fields is the map reader's and the
// object behaviour's business.
#pragma once

#include <iterator>
#include <string>

namespace eng {
class Node;
}

// Object types, the "id" property of a map object.
enum MapObjectType : int {
    kObjectGate = 0,  // the gate at a section's end
    kObjectCrate = 1,
    kObjectSlider = 2,  // moves left and right between x and "max"
    kObjectLift = 3,    // moves up and down between y and "max"
    kObjectCrumbling = 4,
    kObjectSpikes = 5,
    kObjectShuttle = 6,  // moves to "to" and back
    kObjectDrip = 7,
    kObjectGas = 8,
    kObjectBreakableWall = 9,
    kObjectBlastWall = 10,
    kObjectSinkingPlatform = 11,
    kObjectPlant = 12,
    kObjectSinkingTrap = 13,
    kObjectOilCan = 14,
    kObjectKey = 15,
    kObjectLockedDoor = 16,
    kObjectTreasure = 17,
    kObjectFish = 18,
    kObjectPlatform = 19,  // stood on whatever its solid flag says
    kMapObjectTypes
};

// What a type starts with when the map is read, before its properties: its hit box (0 × 0: none
// of its own; a picture or the map gives it), whether it blocks the hero, its first state flag,
// its fixed picture, its speed and its starting figures.
struct MapObjectStart {
    float width;
    float height;
    bool solid;
    bool stateA;
    const char* picture;  // nullptr: none, or one the map names
    float speed;
    float start;  // fStart
    int value;    // iValue
};
inline constexpr MapObjectStart kMapObjectStart[] = {
    {170.f, 800.f, false, false, nullptr, 0.f, 0.f, 0},    // gate
    {0.f, 0.f, false, false, nullptr, 0.f, 0.f, 0},        // crate
    {0.f, 0.f, true, false, nullptr, 2.f, 0.f, 0},         // slider
    {0.f, 0.f, true, false, nullptr, 2.f, 0.f, 0},         // lift
    {0.f, 0.f, true, false, "Tile/a3.png", 0.f, 0.f, 0},   // crumbling piece
    {0.f, 0.f, false, false, "Tile/a4.png", 0.f, 0.f, 0},  // spikes
    {0.f, 0.f, true, false, nullptr, 2.f, 0.f, 0},         // shuttle
    {0.f, 0.f, false, false, nullptr, 0.f, 0.f, 0},        // dripping water
    {0.f, 0.f, false, false, nullptr, 0.f, 0.f, 0},        // poison gas
    {100.f, 40.f, true, true, nullptr, 0.f, 200.f, 0},     // breakable wall: 200 health
    {500.f, 800.f, true, true, nullptr, 0.f, 0.f, 249},    // blast wall
    {0.f, 0.f, true, false, nullptr, 0.f, 0.f, 0},         // sinking platform
    {0.f, 0.f, false, false, nullptr, 0.f, 0.f, 0},        // man-eating plant
    {117.f, 63.f, true, false, nullptr, 0.f, 0.f, 0},      // sinking trap
    {49.f, 80.f, false, true, nullptr, 0.f, 0.f, 0},       // oil can
    {20.f, 20.f, false, true, nullptr, 0.f, 0.f, 0},       // key
    {100.f, 200.f, true, true, nullptr, 0.f, 0.f, 0},      // locked door
    {10.f, 10.f, false, false, nullptr, 0.f, 0.f, 0},      // hidden treasure
    {56.f, 42.f, false, false, nullptr, 0.f, 0.f, 0},      // jumping fish
    {0.f, 0.f, false, false, nullptr, 0.f, 0.f, 0},        // platform: the map gives its size
};
static_assert(std::size(kMapObjectStart) == kMapObjectTypes);

// A plant takes hits like a monster of this health; a fish leaps with these unless the map
// says otherwise ("wait", "vx", "vy").
inline constexpr int kPlantHealth = 100;
inline constexpr int kFishWait = 140;
inline constexpr float kFishSpeedX = 0.f;
inline constexpr float kFishSpeedY = 8.f;

constexpr bool IsMapObjectType(int type) {
    return type >= 0 && type < kMapObjectTypes;
}

struct MapObject {
    int type = 0;  // object type, the "id" property (0-19)
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;  // hit box
    float height = 0.f;
    float fStart = 0.f;
    float fEnd = 0.f;
    float fSpeed = 0.f;
    float fWork = 0.f;
    int iKind = 0;
    int iValue = 0;
    int iCount = -1;
    int iDir = 1;
    bool bFlag0 = false;
    bool bStateA = false;
    bool bStateB = false;
    bool bFlag3 = false;
    std::string strPicture;        // empty: no picture
    eng::Node* pSprite = nullptr;  // the picture on the map once shown
    int iWork1 = 0;
    int iWork2 = 0;
    unsigned char bSolid = 0;  // blocks the hero
    unsigned char bAlive = 1;
    // The object's life in play: pictures made near the hero, spent once broken, collected,
    // opened or used up for the rest of the section.
    bool bCreated = false;
    bool bSpent = false;
    bool bOpen = false;   // a gate that has opened
    bool bArmed = true;   // a fish that can still bite in this leap
    int health = 0;       // walls and plants
    int lastShotId = -1;  // each attack hits the object once
    int heroHits = 0;     // the hits it has dealt the hero, and their damage
    int heroDamage = 0;
    eng::Node* pSprite2 = nullptr;   // the second picture: barrier, bar, hint, drop or cloud
    eng::Node* pArmature = nullptr;  // the plant's and the fish's armature
};
