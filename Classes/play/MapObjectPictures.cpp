#include "play/MapObjectPictures.h"

#include <iterator>

#include "app/GameTables.h"

namespace {

// nullptr: the picture the map reader chose for the object.
constexpr const char* kMapsOwn = nullptr;

struct TypeLook {
    const char* picture;
    const char* second;
    const char* armature;
};

// Walls and the sinking platform have no picture from the reader, which keeps their fixed box:
// they show the picture-table entry of their type over it.
constexpr TypeLook kTypeLooks[] = {
    {"Tile/z0.png", "Tile/z1.png", ""},  // gate
    {kMapsOwn, "", ""},                  // crate
    {kMapsOwn, "", ""},                  // slider
    {kMapsOwn, "", ""},                  // lift
    {kMapsOwn, "", ""},                  // crumbling piece
    {kMapsOwn, "Tile/b4.png", ""},       // spikes: down, and up while striking
    {kMapsOwn, "", ""},                  // shuttle
    {"Animation/drops/di.png", "", ""},  // dripping water: where the drops form
    {"", "", ""},                        // poison gas: only its clouds show
    {kObjectPicture[kObjectBreakableWall], "", ""},
    {kObjectPicture[kObjectBlastWall], "", ""},
    {kObjectPicture[kObjectSinkingPlatform], "", ""},
    {"", "", "shirenhua"},    // man-eating plant
    {"Tile/c1.png", "", ""},  // sinking trap
    {"Animation/oilcan/you1.png", "", ""},
    {"Tile/key.png", "", ""},
    {"Tile/men1.png", "", ""},  // locked door
    {"Tile/xun.png", "", ""},   // hidden treasure
    {"", "", "js12dz"},         // jumping fish
    {"", "", ""},               // platform: part of the map's own picture
};
static_assert(std::size(kTypeLooks) == kMapObjectTypes);

}  // namespace

MapObjectLook MapObjectLookOf(const MapObject& object) {
    if (!IsMapObjectType(object.type)) return {};
    const TypeLook& look = kTypeLooks[object.type];
    return {look.picture ? look.picture : object.strPicture, look.second, look.armature};
}
