// The level's background tile map, scrolled behind the main map at half speed.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TileMap.h"

class CBackground : public eng::Layer {
public:
    static CBackground* Create(int level);
    // Null when the level's background map cannot be read.
    eng::TileMap* GetTileMap() const { return m_pTileMap; }

private:
    explicit CBackground(int level) : m_iLevel(level) {}
    void init();

    int m_iLevel;
    eng::TileMap* m_pTileMap = nullptr;  // a child
};
