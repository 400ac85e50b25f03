/*
 * Turns a TmxMapInfo into TMX text by streaming it through one XMLPrinter. writeTmx opens the map
 * element and hands the printer to a helper for each tileset, layer and object group, which opens
 * and closes its own elements. The printer is their only shared state, so order matters: an
 * element's attributes must be pushed right after it is opened, before its properties, data or
 * other children. Tile numbers take a separate path, from rawGids through csvText or zlibText into
 * writeData.
 */
#include "engine/formats/TmxWriter.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Compression.h"
#include "engine/formats/NumberText.h"

namespace eng {

namespace {

using tinyxml2::XMLPrinter;

constexpr const char* kFormatVersion = "1.2";

// Formats through formatFloat instead of XMLPrinter's own float overload, so attributes and Float
// properties share one number form.
void pushNumber(XMLPrinter& out, const char* name, float value) {
    out.PushAttribute(name, formatFloat(value).c_str());
}

// Emits one property element, or none for a map or a list. The type is settled before OpenElement,
// so a refused value leaves no half-written element.
void writeProperty(XMLPrinter& out, const std::string& name, const Value& value) {
    const char* type = nullptr;
    switch (value.type()) {
        case Value::Type::Int:
            type = "int";
            break;
        case Value::Type::Float:
            type = "float";
            break;
        case Value::Type::Bool:
            type = "bool";
            break;
        // No type attribute is written for these two, and TMX reads a property without one as a
        // string.
        case Value::Type::String:
        case Value::Type::None:
            break;
        case Value::Type::Map:
        case Value::Type::Vector:
            log("tile map writer: property \"%s\" is a map or a list, which a tile map cannot "
                "hold; left out",
                name.c_str());
            return;
    }
    std::string text =
        value.type() == Value::Type::Float ? formatFloat(value.asFloat()) : value.asString();
    out.OpenElement("property");
    out.PushAttribute("name", name.c_str());
    if (type) out.PushAttribute("type", type);
    // Attribute values lose their line breaks when read, so multi-line text goes inside.
    if (text.find('\n') == std::string::npos) {
        out.PushAttribute("value", text.c_str());
    } else {
        out.PushText(text.c_str());
    }
    out.CloseElement();
}

template <typename Skip>
void writeProperties(XMLPrinter& out, const ValueMap& properties, Skip skip) {
    bool open = false;
    for (const auto& [name, value] : properties) {
        if (skip(name, value)) continue;
        // Opened only at the first entry that is kept, so an empty or wholly skipped map gives no
        // properties element.
        if (!open) out.OpenElement("properties");
        open = true;
        writeProperty(out, name, value);
    }
    if (open) out.CloseElement();
}

void writeProperties(XMLPrinter& out, const ValueMap& properties) {
    writeProperties(out, properties, [](const std::string&, const Value&) { return false; });
}

void writeTileset(XMLPrinter& out, const TmxTileset& tileset) {
    out.OpenElement("tileset");
    out.PushAttribute("firstgid", tileset.firstGid);
    out.PushAttribute("name", tileset.name.c_str());
    pushNumber(out, "tilewidth", tileset.tileSize.width);
    pushNumber(out, "tileheight", tileset.tileSize.height);
    if (tileset.spacing) out.PushAttribute("spacing", tileset.spacing);
    if (tileset.margin) out.PushAttribute("margin", tileset.margin);
    if (tileset.columns() > 0) {
        out.PushAttribute("tilecount", tileset.tileCount());
        out.PushAttribute("columns", tileset.columns());
    }
    out.OpenElement("image");
    out.PushAttribute("source", tileset.imageSource.c_str());
    if (tileset.imageSize.width > 0) pushNumber(out, "width", tileset.imageSize.width);
    if (tileset.imageSize.height > 0) pushNumber(out, "height", tileset.imageSize.height);
    out.CloseElement();
    out.CloseElement();
}

// The layer's raw gids (flags put back), one per tile of its size.
std::vector<uint32_t> rawGids(const TmxLayer& layer) {
    size_t count =
        static_cast<size_t>(layer.layerSize.width) * static_cast<size_t>(layer.layerSize.height);
    if (layer.gids.size() != count) {
        log("tile map writer: layer \"%s\" has %zu tiles for a size of %zu; missing ones are "
            "written empty",
            layer.name.c_str(), layer.gids.size(), count);
    }
    // The layer's size sets the length: surplus gids are dropped and missing ones stay 0, the
    // empty tile. A 3 by 2 layer with 5 gids gives 6 values, the last of them 0. csvText relies on
    // this to break its rows correctly.
    std::vector<uint32_t> raw(count, 0);
    for (size_t i = 0; i < count && i < layer.gids.size(); ++i) {
        raw[i] = tmxRawGid(layer.gids[i], i < layer.flags.size() ? layer.flags[i] : 0);
    }
    return raw;
}

// Puts one row of tiles on each line, with a comma after every value but the last. For width 2,
// the values 1, 2, 3, 4 become "\n1,2,\n3,4\n". A zero width means that raw is empty, so the
// modulo is never reached.
std::string csvText(const std::vector<uint32_t>& raw, size_t width) {
    std::string text = "\n";
    for (size_t i = 0; i < raw.size(); ++i) {
        text += std::to_string(raw[i]);
        if (i + 1 < raw.size()) text += (i + 1) % width == 0 ? ",\n" : ",";
    }
    return text + "\n";
}

// Packs each gid as four bytes, lowest first, whatever the byte order of the machine: 258 (0x102)
// becomes 02 01 00 00. The result is empty when deflateZlib fails, which writeData answers with
// CSV.
std::optional<std::string> zlibText(const std::vector<uint32_t>& raw) {
    std::string bytes;
    bytes.reserve(raw.size() * 4);
    for (uint32_t gid : raw) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((gid >> shift) & 0xff);
    }
    auto compressed = deflateZlib(bytes);
    if (!compressed) return std::nullopt;
    return "\n" + base64Encode(*compressed) + "\n";
}

void writeData(XMLPrinter& out, const TmxLayer& layer, TmxLayerEncoding encoding) {
    std::vector<uint32_t> raw = rawGids(layer);
    std::optional<std::string> zlib;
    // Compression is tried before the data element is opened, because its attributes must name the
    // encoding really used. An empty zlib leads to CSV, whether that was asked for or compression
    // failed.
    if (encoding == TmxLayerEncoding::Base64Zlib) {
        zlib = zlibText(raw);
        if (!zlib) {
            log("tile map writer: layer \"%s\" could not be compressed; written as CSV",
                layer.name.c_str());
        }
    }
    out.OpenElement("data");
    if (zlib) {
        out.PushAttribute("encoding", "base64");
        out.PushAttribute("compression", "zlib");
        out.PushText(zlib->c_str());
    } else {
        out.PushAttribute("encoding", "csv");
        out.PushText(csvText(raw, static_cast<size_t>(layer.layerSize.width)).c_str());
    }
    out.CloseElement();
}

// The attributes Tiled writes for a layer whose values are not the defaults.
void writeLayerLook(XMLPrinter& out, bool visible, float opacity, const Vec2& offset) {
    if (!visible) out.PushAttribute("visible", 0);
    if (opacity != 1.f) pushNumber(out, "opacity", opacity);
    if (offset.x != 0) pushNumber(out, "offsetx", offset.x);
    // Y grows downwards in TMX, so an offset.y of 8 is written as -8.
    if (offset.y != 0) pushNumber(out, "offsety", -offset.y);
}

void writeLayer(XMLPrinter& out, const TmxLayer& layer, int id, TmxLayerEncoding encoding) {
    out.OpenElement("layer");
    out.PushAttribute("id", id);
    out.PushAttribute("name", layer.name.c_str());
    pushNumber(out, "width", layer.layerSize.width);
    pushNumber(out, "height", layer.layerSize.height);
    writeLayerLook(out, layer.visible, layer.opacity, layer.offset);
    writeProperties(out, layer.properties);
    writeData(out, layer, encoding);
    out.CloseElement();
}

bool isGeometry(const std::string& key) {
    return key == "x" || key == "y" || key == "width" || key == "height";
}

// "name" and "type" are attributes when they are text.
bool isAttribute(const std::string& key, const Value& value) {
    return (key == "name" || key == "type") && value.type() == Value::Type::String;
}

void writeObject(XMLPrinter& out, const ValueMap& object, int id, float mapHeight) {
    float width = valueAt(object, "width").asFloat();
    float height = valueAt(object, "height").asFloat();
    out.OpenElement("object");
    out.PushAttribute("id", id);
    // An empty text is dropped completely, since the filter below skips it as well. A name or type
    // that is not a String goes to writeProperties like other entries.
    for (const char* key : {"name", "type"}) {
        const Value& value = valueAt(object, key);
        if (isAttribute(key, value) && !value.asString().empty()) {
            out.PushAttribute(key, value.asString().c_str());
        }
    }
    pushNumber(out, "x", valueAt(object, "x").asFloat());
    // The object's y is its lower edge measured upwards, while TMX wants the upper edge measured
    // downwards. In a map 320 high, y 32 and height 64 give 320 - 32 - 64 = 224.
    pushNumber(out, "y", mapHeight - valueAt(object, "y").asFloat() - height);
    if (width != 0) pushNumber(out, "width", width);
    if (height != 0) pushNumber(out, "height", height);
    writeProperties(out, object, [](const std::string& key, const Value& value) {
        return isGeometry(key) || isAttribute(key, value);
    });
    out.CloseElement();
}

// objectId is a reference because the numbering runs on across groups: if the first group has 3
// objects, the second starts at 4.
void writeObjectGroup(XMLPrinter& out, const TmxObjectGroup& group, int id, int& objectId,
                      float mapHeight) {
    out.OpenElement("objectgroup");
    out.PushAttribute("id", id);
    out.PushAttribute("name", group.name.c_str());
    writeProperties(out, group.properties);
    for (const Value& object : group.objects) {
        writeObject(out, object.asValueMap(), objectId++, mapHeight);
    }
    out.CloseElement();
}

int objectCount(const TmxMapInfo& map) {
    int count = 0;
    for (const TmxObjectGroup& group : map.objectGroups)
        count += static_cast<int>(group.objects.size());
    return count;
}

}  // namespace

std::string writeTmx(const TmxMapInfo& map, TmxLayerEncoding encoding) {
    int layerCount = static_cast<int>(map.layers.size() + map.objectGroups.size());
    XMLPrinter out;
    out.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    out.OpenElement("map");
    out.PushAttribute("version", kFormatVersion);
    out.PushAttribute("orientation", "orthogonal");
    out.PushAttribute("renderorder", "right-down");
    pushNumber(out, "width", map.mapSize.width);
    pushNumber(out, "height", map.mapSize.height);
    pushNumber(out, "tilewidth", map.tileSize.width);
    pushNumber(out, "tileheight", map.tileSize.height);
    out.PushAttribute("infinite", 0);
    // The next free ids, needed before any layer is written. With 2 tile layers and 1 object group
    // the ids are 1 to 3, so nextlayerid is 4.
    out.PushAttribute("nextlayerid", layerCount + 1);
    out.PushAttribute("nextobjectid", objectCount(map) + 1);
    writeProperties(out, map.properties);
    for (const TmxTileset& tileset : map.tilesets) writeTileset(out, tileset);
    // layerId goes on counting into the object groups, since both share one range of ids.
    int layerId = 1;
    for (const TmxLayer& layer : map.layers) writeLayer(out, layer, layerId++, encoding);
    int objectId = 1;
    float mapHeight = map.pixelSize().height;
    for (const TmxObjectGroup& group : map.objectGroups) {
        writeObjectGroup(out, group, layerId++, objectId, mapHeight);
    }
    out.CloseElement();
    // CStr() points into the printer's own buffer; the return type makes a std::string of it
    // before the printer is destroyed.
    return out.CStr();
}

}  // namespace eng
