// Writer of TMX tile maps for the content generator, the counterpart of TmxReader; the Tiled
// editor opens what it writes. The same map always gives the same bytes.
//
// - Tilesets are written embedded, so imageSource must be relative to the map's folder.
// - Tile layers come first, then object groups, each in its list's order; layer and object
//   ids are numbered from 1 in that order.
// - Layer offsets and objects convert back from the y-up convention of TmxMapInfo.h.
// - An object's "x", "y", "width" and "height" become its geometry, a String "name" or "type"
//   its attribute, and every other entry a <property> typed after its Value (int, float, bool,
//   string; a null Value is an empty string). Maps and vectors cannot be properties: they are
//   left out with a log line. The same holds for map, layer and group properties.
#pragma once

#include <string>

#include "engine/formats/TmxMapInfo.h"

namespace eng {

enum class TmxLayerEncoding { Csv, Base64Zlib };

std::string writeTmx(const TmxMapInfo& map, TmxLayerEncoding encoding = TmxLayerEncoding::Csv);

}  // namespace eng
