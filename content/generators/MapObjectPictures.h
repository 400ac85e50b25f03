// Sizes of the map-object pictures under "Tile/". The map reader takes an object's hit box from
// its picture (width x (height - 24)), so level designs place platforms, crates, walls and doors
// by these numbers.
#pragma once

namespace content {

struct MapObjectPicture {
    const char* path;
    int width;
    int height;
    const char* role;
};

// The 24 px above every hit box is room for the picture's own top edge (grass, rims, spikes).
constexpr int kMapPictureTopMargin = 24;

constexpr MapObjectPicture kMapObjectPictures[] = {
    {"Tile/xiangzi.png", 68, 74, "crate"},
    {"Tile/a1.png", 160, 56, "moving platform, wood"},
    {"Tile/a2.png", 128, 56, "moving platform, stone"},
    {"Tile/b1.png", 200, 56, "moving platform, long metal"},
    {"Tile/b2.png", 96, 56, "moving platform, lift"},
    {"Tile/a3.png", 100, 48, "crumbling platform piece"},
    {"Tile/a4.png", 80, 48, "spike trap, spikes down"},
    {"Tile/b4.png", 80, 48, "spike trap, spikes up"},
    {"Tile/a5.png", 160, 324, "wall that only blasts break"},
    {"Tile/a6.png", 130, 135, "sinking platform"},
    {"Tile/a7.png", 96, 56, "moving platform, ice"},
    {"Tile/a8.png", 100, 64, "breakable wall"},
    {"Tile/b7.png", 180, 56, "moving platform, raft"},
    {"Tile/c1.png", 117, 87, "sinking trap"},
    {"Tile/z0.png", 170, 480, "section gate"},
    {"Tile/z1.png", 170, 480, "section gate's barrier"},
    {"Tile/key.png", 40, 40, "key"},
    {"Tile/men1.png", 100, 224, "locked door"},
    {"Tile/men2.png", 100, 224, "open door"},
    {"Tile/xun.png", 40, 40, "hidden treasure"},
};

}  // namespace content
