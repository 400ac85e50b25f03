// Reader of TMX tile maps as the Tiled editor writes them (orthogonal, finite maps): map
// attributes and properties; tilesets, embedded or in external .tsx files found relative to
// the map; tile layers in file order with data in CSV, base64, base64 + zlib, base64 + gzip or
// the old one-element-per-tile form; group layers, flattened with their offset, opacity and
// visibility handed down; object groups. Image layers are ignored with a log line. The
// coordinate conventions (y up, object y flipped) are described in TmxMapInfo.h.
//
// Damage is logged with the file name and line, and a map still loads whenever its size is
// known:
// - no map (null): the file is missing, the XML is not well-formed, the root is not <map>, the
//   map's width, height, tilewidth or tileheight is missing or not positive, the map (in tiles,
//   in pixels or in its tile size) is larger than any game map could be, or it is an infinite
//   (chunked) map;
// - a tile layer whose data cannot be read (wrong tile count, bad base64, a zlib or gzip error,
//   an unknown encoding or compression, a bad number) is kept with every tile empty, so that
//   the layers after it keep their index, by which the game addresses them;
// - a tileset without an image source, or whose .tsx cannot be read, is kept without a picture
//   (see TmxTileset::imagePath); one without a valid firstgid cannot be placed and is dropped;
//   one with a tile size out of range takes the map's;
// - an object with unreadable coordinates is dropped; a bad layer attribute takes its default.
// Each of these but the last loses content: readTmxFile reports the file (the map, or the .tsx
// at fault) to FileUtils as damaged, with the first such problem.
#pragma once

#include <memory>
#include <string>

#include "engine/formats/TmxMapInfo.h"

namespace eng {

// Reads an asset through FileUtils (a missing file is logged once).
std::unique_ptr<TmxMapInfo> readTmxFile(const std::string& assetPath);
// baseDir: the folder the map's relative paths start from ("" for the asset root);
// sourceName names the map in log lines.
std::unique_ptr<TmxMapInfo> readTmxText(const std::string& text, const std::string& baseDir,
                                        const std::string& sourceName = "(text)");

}  // namespace eng
