/*
 * Turns a section's tile map into the records play works on: collision rectangles and slopes, map
 * objects and monster spawns. Create and ChangeMap both load a map and then run GetMapInfo, which
 * rebuilds every list from the map's object groups. LoadMap puts an empty map in place of an
 * unreadable one, so the readers find empty groups instead of failing. ReplaceMapObjects and
 * AddMapObject later let the objects read from the map give way to a list with a fixed number of
 * places.
 */
#include "play/CFrontground.h"

#include "app/GameTables.h"
#include "app/LevelTables.h"
#include "engine/base/Log.h"
#include "engine/formats/TmxMapInfo.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "play/MapShapes.h"
#include "play/MonsterTables.h"

namespace {

const char* const kGroupRects = "pengzhuang";
const char* const kGroupSlopes = "zuobiao3";
const char* const kGroupObjects = "zuobiao1";
const char* const kGroupSpawns = "zuobiao2";
const char* const kTutorialMap = "Tile/yindao.tmx";

constexpr int kFrontLayerZ = 5;  // in front of the hero (z-order 4)
constexpr float kPictureHeightTrim = 24.f;
constexpr int kSpawnDelayFrames = 50;  // per unit of "time"

// Layer index -> z-order of the special levels 49-54; the others keep their place.
struct LayerPlace {
    int index;
    int zOrder;
};
// Layers 6 and 7 land at 5, in front of the hero; layer 0 is not listed and stays where the map
// has it.
constexpr LayerPlace kSpecialLayerPlaces[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2},
                                              {5, 2}, {6, 5}, {7, 5}};

// Stands in for a missing object group. It is static because callers get a reference that must
// outlive the call.
const eng::ValueVector& emptyVector() {
    static const eng::ValueVector empty;
    return empty;
}

// The object-picture table entry, or "" for an index outside it.
std::string objectPicture(unsigned index) {
    if (index >= unsigned(kObjectPictures)) {
        eng::log("map object picture %u is not in the picture table; no picture", index);
        return "";
    }
    return kObjectPicture[index];
}

void setSize(MapObject& object, float width, float height) {
    object.width = width;
    object.height = height;
}

}  // namespace

CFrontground* CFrontground::Create(int level) {
    auto* layer = new CFrontground(level);
    layer->autorelease();
    layer->init();
    return layer;
}

void CFrontground::init() {
    m_pTileMap = LoadMap(IsTutorialLevel(m_iLevel) ? kTutorialMap : LevelMapPath(m_iLevel, 0));
    addChild(m_pTileMap);
    GetMapInfo();
}

eng::TileMap* CFrontground::LoadMap(const std::string& path) {
    eng::TileMap* map = eng::TileMap::create(path);
    if (map) return map;
    eng::log("map %s cannot be read; the section is empty", path.c_str());
    return eng::TileMap::createWithInfo(eng::TmxMapInfo());
}

// Swaps in another section's map under the same parent and reads all records anew. The cached
// object groups belong to the old map, so nothing may use them between its removal and GetMapInfo.
void CFrontground::ChangeMap(const char* path) {
    // Asked before the removal, which clears the map's parent. The map may have been moved to
    // another node than this layer, and the new one has to go to the same place.
    eng::Node* parent = m_pTileMap->getParent();
    m_pTileMap->removeFromParent(true);
    m_pTileMap = LoadMap(path);
    m_pTileMap->setPosition(0.f, 0.f);
    (parent ? parent : this)->addChild(m_pTileMap);
    GetMapInfo();
}

int CFrontground::GetMapNums() const {
    const eng::Size& tiles = m_pTileMap->getMapSize();
    const eng::Size& tile = m_pTileMap->getTileSize();
    // Whole screens only, as the integer division drops the rest: a map two and a half screens
    // wide counts as 2.
    return int(tiles.width * tile.width) / int(eng::kDesignWidth);
}

const eng::ValueVector& CFrontground::GetCrashRectArray() const {
    return m_pCrashRect ? m_pCrashRect->getObjects() : emptyVector();
}

const eng::ValueVector& CFrontground::GetCrashTriaArray() const {
    return m_pCrashTria ? m_pCrashTria->getObjects() : emptyVector();
}

const eng::ValueVector& CFrontground::GetSpawnArray() const {
    eng::TileMapObjectGroup* group = m_pTileMap->getObjectGroup(kGroupSpawns);
    return group ? group->getObjects() : emptyVector();
}

void CFrontground::GetMapInfo() {
    // The groups are fetched first because ReadCrashShapes reads them through these two members.
    m_pCrashRect = m_pTileMap->getObjectGroup(kGroupRects);
    m_pCrashTria = m_pTileMap->getObjectGroup(kGroupSlopes);
    ReadCrashShapes();
    ArrangeLayers();
    ReadMapObjects();
    ReadMonsterObjects();
}

void CFrontground::ReadCrashShapes() {
    m_CrashRects.clear();
    m_CrashSlopes.clear();
    for (const eng::Value& rect : GetCrashRectArray())
        m_CrashRects.push_back(ReadCrashRect(rect.asValueMap()));
    for (const eng::Value& slope : GetCrashTriaArray())
        m_CrashSlopes.push_back(ReadCrashSlope(slope.asValueMap()));
}

void CFrontground::ArrangeLayers() {
    std::vector<eng::TileMapLayer*> layers = m_pTileMap->getLayers();
    auto place = [&layers](int index, int zOrder) {
        // A map with fewer layers than the table expects just skips the missing ones.
        if (index < int(layers.size())) layers[index]->setLocalZOrder(zOrder);
    };
    // Ordinary levels bring only layer 3 to the front. Levels that are neither ordinary nor
    // descent levels keep the map's own order.
    if (m_iLevel <= kLastOrdinaryLevel) {
        place(3, kFrontLayerZ);
    } else if (IsDescentLevel(m_iLevel)) {
        for (const LayerPlace& p : kSpecialLayerPlaces) place(p.index, p.zOrder);
    }
}

void CFrontground::ReadMapObjects() {
    m_MapObjects.clear();
    eng::TileMapObjectGroup* group = m_pTileMap->getObjectGroup(kGroupObjects);
    if (!group) return;
    const eng::ValueVector& objects = group->getObjects();
    // One record per map object in the map's order, including those of unknown type, so the
    // indexes of both lists agree.
    m_MapObjects.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
        ReadMapObject(objects[i].asValueMap(), m_MapObjects[i]);
}

// Fills a record in layers, each overriding the one before: the type's table row, then the map's
// own properties, then the size of the picture. The order matters, since some properties build on
// values from the table.
void CFrontground::ReadMapObject(const eng::ValueMap& p, MapObject& o) const {
    o.type = MapInt(p, "id");
    o.x = MapFloat(p, "x");
    o.y = MapFloat(p, "y");
    // Must come before the table is indexed. An object of unknown type keeps just its type and
    // position.
    if (!IsMapObjectType(o.type)) return;
    const MapObjectStart& start = kMapObjectStart[o.type];
    setSize(o, start.width, start.height);
    o.bSolid = start.solid;
    o.bStateA = start.stateA;
    if (start.picture) o.strPicture = start.picture;
    o.fSpeed = start.speed;
    o.fStart = start.start;
    o.iValue = start.value;
    ReadObjectProperties(p, o);
    // Without a picture the size set so far stands.
    if (o.strPicture.empty()) return;
    // The picture is opened here only to learn its size; the sprite is made when shown.
    if (eng::Texture* picture = eng::TextureCache::instance().addImage(o.strPicture)) {
        eng::Size size = picture->contentSize();
        // A picture of 100 by 124 gives an object of 100 by 100.
        setSize(o, size.width, size.height - kPictureHeightTrim);
    }
}

void CFrontground::ReadObjectProperties(const eng::ValueMap& p, MapObject& o) const {
    switch (o.type) {
        case kObjectGate:
            o.iDir = MapInt(p, "type");
            o.iKind = MapInt(p, "index");
            o.iValue = MapInt(p, "add");
            o.iCount = MapInt(p, "num");
            break;
        case kObjectCrate:
            o.strPicture = objectPicture(MapUnsigned(p, "type"));
            // Outside the tutorial the crate's "item" is not read and iCount keeps its default.
            if (IsTutorialLevel(m_iLevel)) o.iCount = MapInt(p, "item");
            break;
        case kObjectSlider:
        case kObjectLift:
        case kObjectShuttle:
            ReadMover(p, o);
            break;
        case kObjectDrip:
            o.iKind = MapInt(p, "type");
            o.fStart = MapFloat(p, "max");
            // The object's own height on the map is one end of its path and "max" the other.
            o.fEnd = o.y;
            break;
        case kObjectBreakableWall:
            o.iKind = MapInt(p, "type");
            // The table's start value serves as the wall's health here, so the table row must
            // already be copied.
            o.health = int(o.fStart);
            break;
        case kObjectBlastWall:
            o.iKind = MapInt(p, "type");
            break;
        case kObjectSinkingPlatform:
            o.iKind = MapInt(p, "type");
            o.iValue = MapInt(p, "max");
            // Kinds 0 and 1 have sizes of their own; for other kinds the table's size is left
            // alone.
            if (o.iKind == 0) setSize(o, 130.f, 111.f);
            if (o.iKind == 1) setSize(o, 344.f, 170.f);
            break;
        case kObjectPlant:
            o.iCount = 0;
            o.health = kPlantHealth;
            break;
        case kObjectFish:
            ReadFish(p, o);
            break;
        case kObjectKey:
            o.iKind = MapInt(p, "index");
            break;
        case kObjectPlatform:
            setSize(o, float(MapInt(p, "width")), float(MapInt(p, "height")));
            break;
        default:
            break;
    }
}

// Sliders, lifts and shuttles: the map's picture number t gives picture t + 1 and kind t - 1.
void CFrontground::ReadMover(const eng::ValueMap& p, MapObject& o) {
    // A "type" of 2 gives picture 3 and kind 1.
    unsigned t = MapUnsigned(p, "type");
    o.strPicture = objectPicture(t + 1);
    o.iKind = int(t) - 1;
    if (o.type == kObjectSlider) {
        o.fStart = o.x;
        o.fEnd = MapFloat(p, "max");
    } else if (o.type == kObjectLift) {
        o.fStart = o.y;
        o.fEnd = MapFloat(p, "max");
    } else {
        o.fStart = o.x;
        o.fEnd = MapFloat(p, "to");
        // A "to" of zero sets the direction to 1, anything else to -1.
        o.iDir = o.fEnd != 0.f ? -1 : 1;
    }
}

// The fish's wait between leaps and its leap speeds, optional: by default it waits 140 frames
// and leaps straight up out of the water to a standing hero's chest.
void CFrontground::ReadFish(const eng::ValueMap& p, MapObject& o) {
    auto number = [&p](const char* key, float fallback) {
        // Tests for the key rather than for zero, so a map can set a speed or wait of 0 and have
        // it kept.
        return p.count(key) ? MapFloat(p, key) : fallback;
    };
    o.iValue = int(number("wait", float(kFishWait)));
    o.fStart = number("vx", kFishSpeedX);
    o.fEnd = number("vy", kFishSpeedY);
    o.fWork = o.y;  // where it leaps from and falls back to
    o.iWork2 = int(o.x);
}

void CFrontground::ReadMonsterObjects() {
    m_MonsterObjects.clear();
    // Escort levels take no monsters from the map; the list stays empty.
    if (IsEscortLevel(m_iLevel)) return;
    for (const eng::Value& value : GetSpawnArray()) {
        const eng::ValueMap& p = value.asValueMap();
        MonsterObject spawn;
        // The map's id is not the kind itself: SpawnKind translates it. Ids that give no kind are
        // skipped, so this list can be shorter than the map's group.
        spawn.type = SpawnKind(MapUnsigned(p, "id"));
        if (!IsMonsterKind(spawn.type)) {
            eng::log("spawn id %u gives no monster kind (%d); skipped", MapUnsigned(p, "id"),
                     spawn.type);
            continue;
        }
        spawn.x = MapFloat(p, "x");
        spawn.y = MapFloat(p, "y");
        // A "time" of 3 means a delay of 150 frames.
        spawn.delay = MapInt(p, "time") * kSpawnDelayFrames;
        spawn.count = MapInt(p, "num");
        spawn.section = MapInt(p, "z");
        if (spawn.type == kRockAmbusher) spawn.dropHeight = MapFloat(p, "dist");
        // With a "num" of 0 the range and respawn times are not read and keep their defaults.
        if (spawn.count != 0) {
            spawn.range = MapInt(p, "range");
            spawn.respawnMax = MapInt(p, "timemax");
            spawn.respawnMin = MapInt(p, "timmin");
        }
        m_MonsterObjects.push_back(spawn);
    }
}

void CFrontground::DeleteMapObjects() {
    for (MapObject& object : m_MapObjects) {
        // The records hold plain pointers, so the pictures must come off the map before the
        // records are cleared.
        if (object.pSprite) object.pSprite->removeFromParent(true);
    }
    m_MapObjects.clear();
}

void CFrontground::ReplaceMapObjects(int records) {
    for (MapObject& object : m_MapObjects) {
        for (eng::Node* node : {object.pSprite, object.pSprite2, object.pArmature})
            if (node) node->removeFromParent(true);
    }
    // A fresh vector: the old records' room goes with them, the new one holds exactly this many.
    std::vector<MapObject>().swap(m_MapObjects);
    // Adding records within the reserved room never moves the earlier ones, so pointers to them
    // stay valid. The count must not be negative, as it would turn into a huge size.
    m_MapObjects.reserve(size_t(records));
    m_iObjectRoom = records;
}

bool CFrontground::AddMapObject(const MapObject& object) {
    // With room for 6 records the seventh is refused and the list stays as it was; the caller then
    // still has to deal with the object's nodes.
    if (int(m_MapObjects.size()) >= m_iObjectRoom) return false;
    m_MapObjects.push_back(object);
    return true;
}
