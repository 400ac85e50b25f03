// One interactive object of a map section (crate, door, mover, key, oil can ...), read from the
// map's "zuobiao1" group. The per-type meaning of the general fields is the map reader's and the
// object behaviour's business.
#pragma once

#include <string>

namespace eng {
class Node;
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
};
