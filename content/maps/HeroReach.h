// Can the hero get through a section? A frame-by-frame model of the game's hero movement:
// gravity, jumps and double jumps, the head bump under ceilings, the 25-px step-up, and the
// collision of the 88-px hero box with the map's rectangles, slopes and solid objects, the way the
// game tests them. A search over the places the hero can stand (walking both ways, single and
// double jumps in each direction) tells whether the section's goal can be reached from its start:
// the far end of the section, or the boss arena. Keys open doors and oil cans break blast walls
// once reached. Moving, sinking and crumbling pieces, water and crates are left out, so no route
// relies on them.
#pragma once

#include <string>

#include "content/maps/LevelLayout.h"

namespace content::maps {

struct HeroModel {
    float jumpSpeed = 32.f;
    float gravity = 1.7499999701976776f;
    float maxFallSpeed = 24.f;
    float walkSpeed = 6.3f;
    float airSpeed = 6.3f;
    float stepUp = 25.f;
    float height = 88.f;
    int maxJumps = 2;
};

// The game's figures, and the weaker hero the maps are checked against so that no jump needs
// the last pixel of the real one.
HeroModel gameHero();
HeroModel plannedHero();

struct JumpFigures {
    float apex = 0;        // height gained by one jump
    int apexFrames = 0;    // frames until it starts to fall
    float reach = 0;       // distance covered until back at the starting height
    float doubleApex = 0;  // with the second jump at the top of the first
    float doubleReach = 0;
};
JumpFigures jumpFigures(const HeroModel& hero);

struct ReachResult {
    bool reached = false;
    std::string goal;     // what had to be reached
    float furthestX = 0;  // the furthest place found to stand on
    float furthestY = 0;
    int places = 0;  // places searched
};

ReachResult checkReach(const SectionLayout& section, const HeroModel& hero);

}  // namespace content::maps
