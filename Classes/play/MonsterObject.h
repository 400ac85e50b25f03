// A pending monster spawn of a map section, read from the map's "zuobiao2" group.
#pragma once

struct MonsterObject {
    float x = 0.f;
    float y = 0.f;
    float dropHeight = 0.f;  // kind 4: height of the rock that falls on the ambusher's spot
    int type = 0;            // monster kind
    int delay = 0;           // frames before the next spawn from this entry
    int count = 0;           // spawns left after the next one; -1 endless
    int range = 0;           // random spread of the spawn x
    int respawnMax = 0;      // longest pause before a repeat, in units of 50 frames; 0 none
    int respawnMin = 0;      // shortest pause before a repeat, in units of 50 frames
    int section = 0;         // map section in which the entry is live
};
