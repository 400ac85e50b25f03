// The level's map layer: the main tile map of the current section (the hero and every map
// sprite are its children), and what its object groups describe: the crash rectangles and
// slopes the hero collides with, the interactive map objects and the pending monster spawns.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TileMap.h"
#include "play/MapObject.h"
#include "play/MapShapes.h"
#include "play/MonsterObject.h"

class CFrontground : public eng::Layer {
public:
    static CFrontground* Create(int level);

    // Reads the object groups of the current map into the lists below.
    void GetMapInfo();
    // Replaces the current map by the one at `path`, in the same parent at (0, 0).
    void ChangeMap(const char* path);

    eng::TileMap* GetTileMap() const { return m_pTileMap; }
    // Map width in screens of 800 px, truncated.
    int GetMapNums() const;
    // Dictionaries with "x", "y", "width", "height" (and "poid" for slopes).
    const eng::ValueVector& GetCrashRectArray() const;
    const eng::ValueVector& GetCrashTriaArray() const;
    // The same rectangles and slopes as plain shapes, in the same order.
    const std::vector<CrashRect>& GetCrashRects() const { return m_CrashRects; }
    const std::vector<CrashSlope>& GetCrashSlopes() const { return m_CrashSlopes; }
    // The monster spawns of the map as it gives them ("id", "x", "y", "wave", "num" ...).
    const eng::ValueVector& GetSpawnArray() const;
    MapObject* GetMapObjects() { return m_MapObjects.data(); }
    int GetObjectNum() const { return int(m_MapObjects.size()); }
    // Deletes every map object with its picture (the boss arena has none).
    void DeleteMapObjects();
    // Deletes every map object with its pictures and makes room for `records` new ones, which
    // AddMapObject appends without moving those already added.
    void ReplaceMapObjects(int records);
    // False (nothing added) once the room made by ReplaceMapObjects is used up.
    bool AddMapObject(const MapObject& object);
    int GetObjectRoom() const { return m_iObjectRoom; }
    std::vector<MonsterObject>& GetMonsterObjects() { return m_MonsterObjects; }

private:
    explicit CFrontground(int level) : m_iLevel(level) {}
    void init();
    // A missing or unreadable map becomes an empty one, so the level runs on without ground.
    static eng::TileMap* LoadMap(const std::string& path);
    void ReadCrashShapes();
    void ArrangeLayers();
    void ReadMapObjects();
    void ReadMapObject(const eng::ValueMap& properties, MapObject& object) const;
    void ReadObjectProperties(const eng::ValueMap& properties, MapObject& object) const;
    static void ReadMover(const eng::ValueMap& properties, MapObject& object);
    static void ReadFish(const eng::ValueMap& properties, MapObject& object);
    void ReadMonsterObjects();

    int m_iLevel;
    eng::TileMap* m_pTileMap = nullptr;  // a child
    eng::RefPtr<eng::TileMapObjectGroup> m_pCrashRect;
    eng::RefPtr<eng::TileMapObjectGroup> m_pCrashTria;
    std::vector<CrashRect> m_CrashRects;
    std::vector<CrashSlope> m_CrashSlopes;
    std::vector<MapObject> m_MapObjects;
    int m_iObjectRoom = 0;  // records AddMapObject may hold
    std::vector<MonsterObject> m_MonsterObjects;
};
