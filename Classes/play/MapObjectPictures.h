// The pictures and armature a map object shows once the hero comes near, by object type: the
// first picture (the map's own for crates, movers and pieces), the second one (the gate's
// barrier, the raised spikes) and the armature of the plant and the fish.
#pragma once

#include <string>

#include "play/MapObject.h"

struct MapObjectLook {
    std::string picture;   // empty: none
    std::string second;    // empty: none
    std::string armature;  // empty: none
};

MapObjectLook MapObjectLookOf(const MapObject& object);
