// Sizes of the map-object pictures under "Tile/", as the level designs assume them. The map
// reader takes the hit box of crates, movers, crumbling pieces and spike traps from the picture
// (width x (height - 24)); the other objects have fixed boxes and their pictures cover them.
#pragma once

namespace content {

struct MapObjectPicture {
    const char* path;
    int width;
    int height;
    const char* role;
};

// The 24 px above a picture-sized hit box is room for the picture's own top edge.
constexpr int kMapPictureTopMargin = 24;

constexpr MapObjectPicture kMapObjectPictures[] = {
    {"Tile/xiangzi.png", 68, 74, "crate"},
    {"Tile/a1.png", 160, 56, "mover, picture type 1"},
    {"Tile/a2.png", 128, 56, "mover, picture type 2"},
    {"Tile/b1.png", 96, 56, "shuttle or plank, picture type 3"},
    {"Tile/b2.png", 96, 56, "lift, picture type 4"},
    {"Tile/a3.png", 96, 56, "crumbling piece"},
    {"Tile/a4.png", 96, 48, "spike trap, spikes down"},
    {"Tile/b4.png", 96, 48, "spike trap, spikes up"},
    {"Tile/a5.png", 500, 824, "wall that only blasts break"},
    {"Tile/a6.png", 130, 135, "sinking platform"},
    {"Tile/a7.png", 96, 56, "platform, picture entry 15 (on no map)"},
    {"Tile/a8.png", 100, 64, "breakable wall"},
    {"Tile/b7.png", 180, 56, "raft, picture entry 16 (on no map)"},
    {"Tile/c1.png", 117, 63, "sinking trap"},
    {"Tile/z0.png", 170, 480, "section gate"},
    {"Tile/z1.png", 170, 480, "section gate's barrier"},
    {"Tile/key.png", 20, 20, "key"},
    {"Tile/men1.png", 100, 200, "locked door"},
    {"Tile/men2.png", 100, 200, "open door"},
    {"Tile/xun.png", 40, 40, "hidden treasure"},
};

}  // namespace content
