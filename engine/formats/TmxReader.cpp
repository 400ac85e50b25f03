/*
 * Turns the XML text of a tile map into a TmxMapInfo, keeping as much of a partly bad map as can
 * be placed. One TmxParser does one reading: it takes the map's own sizes first, then properties,
 * tilesets and layers, and this order matters because later steps use those sizes as defaults and
 * to flip object positions. Layer data passes through decodeLayerData to the decoder for its form,
 * which must yield exactly the expected number of raw gids before they are split into gid and
 * flags. Problems that lose content go through damage(), which logs them and collects one per
 * file; readTmxFile hands these to FileUtils, whereas readTmxText leaves them at the log.
 */
#include "engine/formats/TmxReader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Compression.h"
#include "engine/formats/NumberText.h"

namespace eng {

namespace {

using tinyxml2::XMLElement;

// No game map comes near this many tiles per layer (16 MB of gids) or in all its layers, nor
// this many pixels along a side or in a tile; a larger size is damage. The pixel bound keeps a
// map's width in screens and in pixels well inside an int.
constexpr int64_t kMaxLayerTiles = int64_t{1} << 22;
constexpr size_t kMaxMapTiles = size_t{1} << 24;
// Both float limits are powers of two, which a float holds exactly, so comparisons against them
// are not shifted by rounding.
constexpr float kMaxMapSidePixels = float(1 << 22);
constexpr float kMaxTileSide = float(1 << 12);
constexpr size_t kBytesPerGid = 4;

bool fitsLayer(const Size& tiles) {
    const auto limit = static_cast<float>(kMaxLayerTiles);
    return tiles.width <= limit && tiles.height <= limit &&
           static_cast<int64_t>(tiles.width) * static_cast<int64_t>(tiles.height) <= kMaxLayerTiles;
}

// Fractional sides such as 16.5 pass; a tile size is not rounded anywhere in this reader.
bool isTileSide(float side) {
    return side >= 1 && side <= kMaxTileSide;
}

bool named(const XMLElement* e, const char* name) {
    return std::strcmp(e->Name(), name) == 0;
}

// An absent attribute and an empty one both give "". Code that must tell them apart, such as the
// "value" of a property, calls Attribute itself.
std::string attribute(const XMLElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? value : "";
}

// Resolves "." and ".." so that one file has one asset path ("Tile/../Tile/a.png" → "Tile/a.png").
std::string normalizePath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes path.size() so that the piece after the last slash is visited even when
    // it is empty; start then becomes size + 1 and ends the loop. An empty path makes one pass and
    // gives "".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            // A ".." can cancel only a real folder name before it. One with nothing left to cancel
            // is kept, so "a/../../b" becomes "../b" instead of silently turning into "b".
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // A leading slash yields an empty first part, which the loop drops, so it has to be put back
    // here.
    std::string result = !path.empty() && path[0] == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) result += (i ? "/" : "") + parts[i];
    return result;
}

// A path that starts with a slash stands by itself and ignores `dir`; any other is taken from
// `dir`.
std::string resolvePath(const std::string& dir, const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return normalizePath(relative);
    return normalizePath(joinPath(dir, relative));
}

// What a group layer hands down to its children.
struct Inherited {
    Vec2 offset;  // pixels, y up
    float opacity = 1.f;
    bool visible = true;
};

// Layer data in its four text forms and the per-tile element form. Each answers the raw gids,
// or nothing with `error` set.
std::optional<std::vector<uint32_t>> gidsFromBytes(const std::string& bytes, size_t count,
                                                   std::string& error) {
    // The size must match exactly, which also keeps the four-byte reads below inside the buffer.
    if (bytes.size() != count * kBytesPerGid) {
        error = "holds " + std::to_string(bytes.size() / kBytesPerGid) + " tiles instead of " +
                std::to_string(count);
        return std::nullopt;
    }
    std::vector<uint32_t> gids(count);
    for (size_t i = 0; i < count; ++i) {
        // The bytes are little-endian and are combined one by one, so the result depends on
        // neither the host's byte order nor the alignment of the string. They are read as unsigned
        // to keep a high byte from being sign-extended: 01 00 00 80 gives 0x80000001, which is gid
        // 1 with kTmxFlipHorizontal.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + i * kBytesPerGid;
        gids[i] =
            uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    }
    return gids;
}

std::optional<std::vector<uint32_t>> gidsFromCsv(const char* text, size_t count,
                                                 std::string& error) {
    std::vector<uint32_t> gids;
    gids.reserve(count);
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view field = rest.substr(0, comma);
        // Without a further comma the remainder becomes empty, which makes this field the last one
        // and ends the loop after it.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        auto value = parseInteger(field);
        // A blank field is accepted only at the very end: in "1,2," followed by a line break, the
        // break is such a field. A blank field between two commas does not qualify and goes on to
        // the number check.
        bool lastAndBlank =
            rest.empty() && field.find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (lastAndBlank) break;  // a trailing comma
        // The upper limit is that of 32 unsigned bits, not of an int: a horizontally flipped tile
        // has the top bit set and so lies above 2^31. The check also makes the narrowing cast
        // below lossless.
        if (!value || *value < 0 || *value > UINT32_MAX) {
            error = "has a bad CSV value \"" + std::string(field.substr(0, 16)) + "\"";
            return std::nullopt;
        }
        gids.push_back(static_cast<uint32_t>(*value));
        // One value too many is enough to know the count is wrong, so the rest is not parsed. With
        // 4 tiles expected and 9 present, the message reads "holds 5 or more tiles instead of 4".
        if (gids.size() > count) break;
    }
    if (gids.size() != count) {
        error = "holds " + std::to_string(gids.size()) + (gids.size() > count ? " or more" : "") +
                " tiles instead of " + std::to_string(count);
        return std::nullopt;
    }
    return gids;
}

std::optional<std::vector<uint32_t>> gidsFromBase64(const XMLElement* data, size_t count,
                                                    std::string& error) {
    // GetText gives null for an element without text; that is decoded as an empty string, since a
    // null pointer cannot be made into one.
    auto bytes = base64Decode(data->GetText() ? data->GetText() : "");
    if (!bytes) {
        error = "is not valid base64";
        return std::nullopt;
    }
    std::string compression = attribute(data, "compression");
    // No compression attribute means the decoded bytes are the gids themselves.
    if (compression.empty()) return gidsFromBytes(*bytes, count, error);
    if (compression != "zlib" && compression != "gzip") {
        error = "uses the unknown compression \"" + compression + "\"";
        return std::nullopt;
    }
    auto format = compression == "zlib" ? CompressedFormat::Zlib : CompressedFormat::Gzip;
    // The size is known beforehand, 400 bytes for a 10 × 10 layer, so it is passed to the
    // decompressor as the size the stream has to have. Because sizeProblem has already limited the
    // layer, this request is at most 16 MB.
    auto inflated = inflateExact(*bytes, format, count * kBytesPerGid);
    if (!inflated) {
        error = "is not a " + compression + " stream of " + std::to_string(count) + " tiles";
        return std::nullopt;
    }
    return gidsFromBytes(*inflated, count, error);
}

std::optional<std::vector<uint32_t>> gidsFromTileElements(const XMLElement* data, size_t count,
                                                          std::string& error) {
    std::vector<uint32_t> gids;
    for (const XMLElement* tile = data->FirstChildElement("tile"); tile;
         tile = tile->NextSiblingElement("tile")) {
        // Tested before adding, so the vector does not grow past `count` however many elements
        // follow.
        if (gids.size() == count) {
            error = "holds more than " + std::to_string(count) + " tiles";
            return std::nullopt;
        }
        std::string text = attribute(tile, "gid");
        // A tile element without a gid is an empty cell and takes its place in the sequence as 0;
        // skipping it would shift the tiles after it.
        auto value = text.empty() ? std::optional<int64_t>(0) : parseInteger(text);
        if (!value || *value < 0 || *value > UINT32_MAX) {
            error = "has a bad tile gid \"" + text.substr(0, 16) + "\"";
            return std::nullopt;
        }
        gids.push_back(static_cast<uint32_t>(*value));
    }
    if (gids.size() != count) {
        error =
            "holds " + std::to_string(gids.size()) + " tiles instead of " + std::to_string(count);
        return std::nullopt;
    }
    return gids;
}

// On failure `error` is a phrase that continues "layer "name" …", as fillTiles builds the message;
// new error texts must fit that form.
std::optional<std::vector<uint32_t>> decodeLayerData(const XMLElement* data, size_t count,
                                                     std::string& error) {
    // Looked for before the encoding, because chunks keep their tiles in child elements: the
    // decoders below would find none directly in <data> and blame a wrong tile count.
    if (data->FirstChildElement("chunk")) {
        error = "is chunked (an infinite map), which is not supported";
        return std::nullopt;
    }
    const char* encoding = data->Attribute("encoding");
    // The pointer itself is tested, since an absent encoding selects the element form while an
    // empty one is an unknown encoding.
    if (!encoding) return gidsFromTileElements(data, count, error);
    if (std::strcmp(encoding, "csv") == 0) {
        return gidsFromCsv(data->GetText() ? data->GetText() : "", count, error);
    }
    if (std::strcmp(encoding, "base64") == 0) return gidsFromBase64(data, count, error);
    error = std::string("uses the unknown encoding \"") + encoding + "\"";
    return std::nullopt;
}

// What a reading lost, by file (the map, or a tileset file it names): the first problem in each.
using TmxDamage = std::map<std::string, std::string>;

// Good for a single parse: the map is moved out at the end, and the damage list and tile total are
// not reset. The tinyxml2 documents are local to the methods that load them, so whatever goes into
// the map is copied and no element pointer may be kept.
class TmxParser {
public:
    TmxParser(const std::string& baseDir, const std::string& sourceName)
        : m_baseDir(baseDir), m_source(sourceName) {}

    std::unique_ptr<TmxMapInfo> parse(const std::string& text) {
        tinyxml2::XMLDocument doc;
        if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
            damage(m_source, doc.ErrorLineNum(),
                   std::string("not well-formed XML (") + doc.ErrorName() + "); no map read");
            return nullptr;
        }
        const XMLElement* root = doc.RootElement();
        if (!root || !named(root, "map")) {
            damage(m_source, root ? root->GetLineNum() : 0, "the root is not <map>; no map read");
            return nullptr;
        }
        // Has to come first. Tilesets and layers start from the map's tile size and map size, and
        // readObject needs the map's height in pixels to flip y.
        if (!readMapAttributes(root)) return nullptr;
        m_map->properties = readProperties(root, m_source);
        // Tilesets get a pass of their own, so their position among the layers does not matter.
        for (const XMLElement* e = root->FirstChildElement("tileset"); e;
             e = e->NextSiblingElement("tileset")) {
            readTileset(e);
        }
        readLayers(root, Inherited());
        // The explicit move is required because m_map is a member, which a return statement would
        // not move by itself.
        return std::move(m_map);
    }

    // Also meaningful when parse gave null, as the reason for that is in here too.
    const TmxDamage& damageFound() const { return m_damage; }

private:
    // Only logs; use damage() where content is lost, so that the problem is remembered as well.
    void warn(const std::string& file, int line, const std::string& what) {
        log("tile map %s, line %d: %s", file.c_str(), line, what.c_str());
    }
    // Names the map as the source, so it fits elements of the map's document only. For an element
    // of an external tileset use the overload that takes the file.
    void warn(const XMLElement* e, const std::string& what) {
        warn(m_source, e->GetLineNum(), what);
    }
    // A problem that loses part of the map (or all of it).
    void damage(const std::string& file, int line, const std::string& what) {
        warn(file, line, what);
        // emplace leaves an existing entry alone, so later problems in the same file are logged
        // but do not replace the first.
        m_damage.emplace(file, "line " + std::to_string(line) + ": " + what);
    }
    void damage(const XMLElement* e, const std::string& what) {
        damage(m_source, e->GetLineNum(), what);
    }

    // A numeric attribute: an absent one leaves `out` as it is; a bad one is logged and also
    // leaves it (false).
    bool readNumber(const XMLElement* e, const char* name, float& out, const std::string& file) {
        const char* text = e->Attribute(name);
        if (!text) return true;
        auto value = parseReal(text);
        if (!value) {
            warn(file, e->GetLineNum(),
                 std::string("<") + e->Name() + "> has a bad " + name + " \"" + text + "\"");
            return false;
        }
        out = static_cast<float>(*value);
        return true;
    }
    bool readNumber(const XMLElement* e, const char* name, float& out) {
        return readNumber(e, name, out, m_source);
    }
    bool readInt(const XMLElement* e, const char* name, int& out, const std::string& file) {
        const char* text = e->Attribute(name);
        if (!text) return true;
        auto value = parseInteger(text);
        // The parsed value is wider than an int, so the range is checked before narrowing;
        // otherwise a huge number could wrap into a plausible one.
        if (!value || *value < std::numeric_limits<int>::min() ||
            *value > std::numeric_limits<int>::max()) {
            warn(file, e->GetLineNum(),
                 std::string("<") + e->Name() + "> has a bad " + name + " \"" + text + "\"");
            return false;
        }
        out = static_cast<int>(*value);
        return true;
    }

    // A tileset's spacing or margin, in pixels from 0 to kMaxTileSide; otherwise `out` stays.
    void readGap(const XMLElement* e, const char* name, int& out, const std::string& file) {
        // Reads into a copy so that an out-of-range value does not reach `out`. The copy starts as
        // `out`, which lets an absent attribute pass through unchanged; spacing="-2" is logged and
        // leaves the default 0.
        int value = out;
        if (!readInt(e, name, value, file)) return;
        if (value < 0 || static_cast<float>(value) > kMaxTileSide) {
            warn(file, e->GetLineNum(),
                 std::string("<") + e->Name() + "> has a bad " + name + " " +
                     std::to_string(value) + "; " + std::to_string(out) + " is used");
            return;
        }
        out = value;
    }

    bool readMapAttributes(const XMLElement* map) {
        std::string orientation = attribute(map, "orientation");
        if (!orientation.empty() && orientation != "orthogonal") {
            warn(map, "orientation \"" + orientation + "\" is not supported; read as orthogonal");
        }
        if (attribute(map, "infinite") == "1") {
            damage(map, "infinite maps are not supported; no map read");
            return false;
        }
        // The zeros make an absent attribute fail the "less than 1" test below, since readNumber
        // reports absence as success.
        float size[4] = {0, 0, 0, 0};
        const char* names[4] = {"width", "height", "tilewidth", "tileheight"};
        for (int i = 0; i < 4; ++i) {
            if (!readNumber(map, names[i], size[i]) || size[i] < 1) {
                damage(map, std::string("the map's ") + names[i] +
                                " is missing or not positive; no map read");
                return false;
            }
        }
        // The tile count alone is not enough: 100000 × 10 tiles are only a million, but at 64
        // pixels each the map would be 6400000 pixels wide, beyond the limit of 4194304.
        if (!fitsLayer(Size(size[0], size[1])) || !isTileSide(size[2]) || !isTileSide(size[3]) ||
            size[0] * size[2] > kMaxMapSidePixels || size[1] * size[3] > kMaxMapSidePixels) {
            damage(map, "the map is too large; no map read");
            return false;
        }
        // Tile counts are made whole, 10.5 becoming 10, whereas the tile size may keep its
        // fraction.
        m_map->mapSize = Size(std::floor(size[0]), std::floor(size[1]));
        m_map->tileSize = Size(size[2], size[3]);
        return true;
    }

    // Reads the first <properties> child alone. If a name occurs twice, the later value replaces
    // the earlier one.
    ValueMap readProperties(const XMLElement* owner, const std::string& file) {
        ValueMap properties;
        const XMLElement* list = owner->FirstChildElement("properties");
        if (!list) return properties;
        for (const XMLElement* p = list->FirstChildElement("property"); p;
             p = p->NextSiblingElement("property")) {
            const char* name = p->Attribute("name");
            if (!name) {
                warn(file, p->GetLineNum(), "a property without a name is ignored");
                continue;
            }
            // Multi-line values are written as the element's text.
            const char* value = p->Attribute("value");
            // Falls back to the text only when the attribute is absent; value="" is a real, empty
            // value.
            if (!value) value = p->GetText() ? p->GetText() : "";
            properties[name] = Value(std::string(value));
        }
        return properties;
    }

    void readTileset(const XMLElement* e) {
        // Zero is below the first valid gid, so a missing firstgid is refused by the same test as
        // a bad one.
        int firstGid = 0;
        if (!readInt(e, "firstgid", firstGid, m_source) || firstGid < 1) {
            damage(e, "a tileset without a valid firstgid is dropped");
            return;
        }
        TmxTileset tileset;
        tileset.firstGid = static_cast<uint32_t>(firstGid);
        // Set before the body is read, so the map's tile size remains in force if the external
        // file cannot be used or gives no usable size.
        tileset.tileSize = m_map->tileSize;
        std::string source = attribute(e, "source");
        if (source.empty()) {
            readTilesetBody(e, m_baseDir, m_source, tileset);
        } else {
            // The firstgid stays the one from the map's element; the external file contributes the
            // name, sizes, gaps and picture. Whether or not it can be read, the tileset is still
            // added below.
            readExternalTileset(e, resolvePath(m_baseDir, source), tileset);
        }
        m_map->tilesets.push_back(std::move(tileset));
    }

    void readExternalTileset(const XMLElement* reference, const std::string& path,
                             TmxTileset& tileset) {
        auto text = FileUtils::instance().readText(path);
        if (!text) {
            warn(reference, "tileset file " + path + " cannot be read; its tiles are not drawn");
            return;
        }
        tinyxml2::XMLDocument doc;
        if (doc.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
            damage(path, doc.ErrorLineNum(),
                   std::string("not well-formed XML (") + doc.ErrorName() +
                       "); its tiles are not drawn");
            return;
        }
        const XMLElement* root = doc.RootElement();
        if (!root || !named(root, "tileset")) {
            damage(path, root ? root->GetLineNum() : 0,
                   "the root is not <tileset>; its tiles are not drawn");
            return;
        }
        // From here paths start at the tileset file's own folder. With a map in "maps", source
        // "../sets/a.tsx" leads to "sets/a.tsx", and its image "img/a.png" to "sets/img/a.png".
        readTilesetBody(root, dirName(path), path, tileset);
    }

    // The attributes and picture of a tileset element; `dir` is the folder of its file.
    void readTilesetBody(const XMLElement* e, const std::string& dir, const std::string& file,
                         TmxTileset& tileset) {
        tileset.name = attribute(e, "name");
        // Both sides are read into a copy and taken over together, so a bad side never mixes with
        // a good one: width 32 with height 0 on a 16 × 16 map leaves 16 × 16. An absent or
        // unreadable side keeps the map's value and does not by itself count as a bad size.
        Size tileSize = tileset.tileSize;
        readNumber(e, "tilewidth", tileSize.width, file);
        readNumber(e, "tileheight", tileSize.height, file);
        if (isTileSide(tileSize.width) && isTileSide(tileSize.height)) {
            tileset.tileSize = tileSize;
        } else {
            damage(file, e->GetLineNum(),
                   "tileset \"" + tileset.name + "\" has a bad tile size; the map's is used");
        }
        readGap(e, "spacing", tileset.spacing, file);
        readGap(e, "margin", tileset.margin, file);
        const XMLElement* image = e->FirstChildElement("image");
        // An absent <image> and one without a source end the same way. By then the name, tile size
        // and gaps are set, and imagePath stays empty.
        tileset.imageSource = image ? attribute(image, "source") : "";
        if (tileset.imageSource.empty()) {
            damage(file, e->GetLineNum(),
                   "tileset \"" + tileset.name + "\" has no image source; its tiles are not drawn");
            return;
        }
        tileset.imagePath = resolvePath(dir, tileset.imageSource);
        readNumber(image, "width", tileset.imageSize.width, file);
        readNumber(image, "height", tileset.imageSize.height, file);
    }

    // Tile layers and object groups in file order; group layers are walked into.
    void readLayers(const XMLElement* parent, const Inherited& inherited) {
        // Walks depth first, so the contents of a group land in the map's lists at the place where
        // the group stood. Elements with other names, among them the tilesets and properties read
        // elsewhere, are passed over.
        for (const XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (named(e, "layer")) {
                readTileLayer(e, inherited);
            } else if (named(e, "objectgroup")) {
                readObjectGroup(e, inherited);
            } else if (named(e, "group")) {
                // The group itself leaves no entry, and its name and properties are not kept; what
                // remains of it is the offset, opacity and visibility applied to its children.
                readLayers(e, passedDown(e, inherited));
            } else if (named(e, "imagelayer")) {
                warn(e, "image layer \"" + attribute(e, "name") + "\" is ignored");
            }
        }
    }

    // The offset, opacity and visibility of a layer element on top of its parents'.
    Inherited passedDown(const XMLElement* e, const Inherited& inherited) {
        Inherited own = inherited;
        Vec2 offset;
        readNumber(e, "offsetx", offset.x);
        readNumber(e, "offsety", offset.y);
        // The y offset is subtracted because the editor counts downward: a layer with offsety 5 in
        // a group with offsety 10 ends at y −15.
        own.offset = Vec2(inherited.offset.x + offset.x, inherited.offset.y - offset.y);
        float opacity = 1.f;
        readNumber(e, "opacity", opacity);
        // Opacities multiply, 0.5 inside 0.5 giving 0.25. Clamping each factor keeps the product
        // between 0 and 1 at any depth.
        own.opacity = inherited.opacity * std::clamp(opacity, 0.f, 1.f);
        // One hidden ancestor hides the layer whatever its own attribute says. Just the text "0"
        // means hidden.
        own.visible = inherited.visible && attribute(e, "visible") != "0";
        return own;
    }

    void readTileLayer(const XMLElement* e, const Inherited& inherited) {
        TmxLayer layer;
        layer.name = attribute(e, "name");
        Inherited own = passedDown(e, inherited);
        layer.offset = own.offset;
        layer.opacity = own.opacity;
        layer.visible = own.visible;
        layer.properties = readProperties(e, m_source);
        // The layer's own width and height override the map's, which serve as defaults for absent
        // or unreadable ones.
        Size size = m_map->mapSize;
        readNumber(e, "width", size.width);
        readNumber(e, "height", size.height);
        // Must precede the allocation below, as it is what bounds the memory a layer can ask for.
        std::string problem = sizeProblem(size);
        if (!problem.empty()) {
            damage(e, "layer \"" + layer.name + "\" " + problem + "; it is left empty");
            m_map->layers.push_back(std::move(layer));
            return;
        }
        layer.layerSize = Size(std::floor(size.width), std::floor(size.height));
        size_t count = tileCount(layer.layerSize);
        // Counted before the data is decoded: a layer whose data fails still occupies its full
        // arrays and so uses up its share of the limit.
        m_tiles += count;
        // Both arrays get their final size and zeros first. If decoding then fails, the layer is a
        // valid empty one, and gids and flags stay parallel.
        layer.gids.assign(count, 0);
        layer.flags.assign(count, 0);
        fillTiles(e, layer);
        m_map->layers.push_back(std::move(layer));
    }

    // The casts drop fractions, so the count is the same before and after the size is floored.
    // Call it only with sizes already known to be in range.
    static size_t tileCount(const Size& tiles) {
        return static_cast<size_t>(tiles.width) * static_cast<size_t>(tiles.height);
    }

    // Why a tile layer of this size cannot be kept, or "".
    std::string sizeProblem(const Size& size) const {
        if (size.width < 1 || size.height < 1 || !fitsLayer(size)) return "has a bad size";
        // The subtraction cannot wrap below zero, because m_tiles grows only by counts that passed
        // this test. Four layers of 2^22 tiles fill the limit of 2^24 exactly; after them even a
        // layer of one tile is refused.
        if (tileCount(size) > kMaxMapTiles - m_tiles)
            return "takes the map past " + std::to_string(kMaxMapTiles) + " tiles";
        return "";
    }

    void fillTiles(const XMLElement* e, TmxLayer& layer) {
        const XMLElement* data = e->FirstChildElement("data");
        // Preset for the case where the element is missing; decodeLayerData overwrites it with its
        // own reason when it fails.
        std::string error = "has no <data>";
        auto raw = data ? decodeLayerData(data, layer.gids.size(), error) : std::nullopt;
        if (!raw) {
            damage(data ? data : e,
                   "layer \"" + layer.name + "\" " + error + "; its tiles are left empty");
            return;
        }
        // The decoders give exactly layer.gids.size() values or nothing, so the index fits both
        // arrays. A raw 0x80000001 is stored as gid 1 and flags 8.
        for (size_t i = 0; i < raw->size(); ++i) {
            layer.gids[i] = tmxGidOf((*raw)[i]);
            layer.flags[i] = tmxFlagsOf((*raw)[i]);
        }
    }

    void readObjectGroup(const XMLElement* e, const Inherited& inherited) {
        TmxObjectGroup group;
        group.name = attribute(e, "name");
        group.properties = readProperties(e, m_source);
        // A group has no offset field, so the accumulated offset is added into each object's
        // position instead. Its opacity and visibility have nowhere to go and are dropped.
        Vec2 offset = passedDown(e, inherited).offset;
        for (const XMLElement* o = e->FirstChildElement("object"); o;
             o = o->NextSiblingElement("object")) {
            if (auto object = readObject(o, offset)) {
                group.objects.push_back(Value(std::move(*object)));
            }
        }
        m_map->objectGroups.push_back(std::move(group));
    }

    std::optional<ValueMap> readObject(const XMLElement* o, const Vec2& offset) {
        // Absent numbers stay 0, so a point object without width and height is read normally; only
        // unreadable text drops the object.
        float x = 0, y = 0, width = 0, height = 0;
        if (!readNumber(o, "x", x) || !readNumber(o, "y", y) || !readNumber(o, "width", width) ||
            !readNumber(o, "height", height)) {
            damage(o, "an object with unreadable coordinates is dropped");
            return std::nullopt;
        }
        ValueMap object;
        // The order of writing sets the precedence: name and type first, custom properties over
        // them, the four numbers last so that a property called "x" cannot replace the position.
        object["name"] = Value(attribute(o, "name"));
        // Newer editor versions call the type "class".
        object["type"] = Value(o->Attribute("type") ? attribute(o, "type") : attribute(o, "class"));
        for (auto& [key, value] : readProperties(o, m_source)) object[key] = value;
        // A tile object's editor y is its bottom edge, any other object's its top edge.
        float bottom = o->Attribute("gid") ? y : y + height;
        object["x"] = Value(x + offset.x);
        // On a map 320 pixels high, a rectangle at y 64 with height 32 has its bottom edge at 96
        // and gets y 224; a tile object at y 64 gets 256. The offset is already y up and is
        // therefore added.
        object["y"] = Value(m_map->pixelSize().height - bottom + offset.y);
        object["width"] = Value(width);
        object["height"] = Value(height);
        return object;
    }

    // These two are references, not copies, so the strings given to the constructor must outlive
    // the parser.
    const std::string& m_baseDir;
    const std::string& m_source;
    std::unique_ptr<TmxMapInfo> m_map = std::make_unique<TmxMapInfo>();
    TmxDamage m_damage;
    size_t m_tiles = 0;  // in the layers read so far
};

}  // namespace

std::unique_ptr<TmxMapInfo> readTmxText(const std::string& text, const std::string& baseDir,
                                        const std::string& sourceName) {
    TmxParser parser(baseDir, sourceName);
    return parser.parse(text);
}

std::unique_ptr<TmxMapInfo> readTmxFile(const std::string& assetPath) {
    FileUtils& files = FileUtils::instance();
    auto text = files.readText(assetPath);
    if (!text) return nullptr;
    // Needs to be a named variable: the parser keeps a reference to it, and a temporary passed
    // straight to the constructor would be gone before parse runs.
    std::string baseDir = dirName(assetPath);
    TmxParser parser(baseDir, assetPath);
    std::unique_ptr<TmxMapInfo> map = parser.parse(*text);
    // Runs before the result is looked at, so a file that gave no map at all is reported too.
    for (const auto& [file, problem] : parser.damageFound()) files.reportDamaged(file, problem);
    return map;
}

}  // namespace eng
