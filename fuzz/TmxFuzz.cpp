// Tile maps: the TMX reader (CSV, base64, zlib and gzip layers, tilesets, object groups), then
// the tile-map node the game builds from what was read.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/formats/TmxReader.h"
#include "engine/scene/TileMap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<eng::TmxMapInfo> info =
        eng::readTmxText(fuzzsupport::text(data, size), "", "fuzz.tmx");
    if (info) {
        for (const eng::TmxLayer& layer : info->layers) {
            for (uint32_t gid : layer.gids) info->tilesetForGid(gid);
        }
        eng::TileMap::createWithInfo(*info);
    }
    fuzzsupport::resetEngine();
    return 0;
}
