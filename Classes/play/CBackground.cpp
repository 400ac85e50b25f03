/*
 * Loads the level's background map as a child, with the tutorial's map for levels outside the
 * table; an unreadable map leaves the layer empty.
 */
#include "play/CBackground.h"

#include "app/GameTables.h"

namespace {
const char* const kTutorialBackMap = "Tile/b1levmg.tmx";
}

CBackground* CBackground::Create(int level) {
    auto* layer = new CBackground(level);
    layer->autorelease();
    layer->init();
    return layer;
}

void CBackground::init() {
    bool known = m_iLevel >= 0 && m_iLevel < kLevelTableSize;
    m_pTileMap = eng::TileMap::create(known ? kLevelBackMap[m_iLevel] : kTutorialBackMap);
    if (m_pTileMap) addChild(m_pTileMap);
}
