/*
 * Turns a property list of sprite frames into a SpriteSheet. parseSpriteSheet() takes the
 * texture's name and size from the metadata, then passes each dictionary under "frames" to
 * parseFrame(), which accepts two sets of key names. Rectangles, offsets and sizes are brace text,
 * read by a BraceText cursor through the public parse functions. A bad rectangle drops its frame,
 * while a bad offset or source size only falls back to a default. readSpriteSheetFile() adds the
 * file reading and the texture's path.
 */
#include "engine/formats/SpriteSheet.h"

#include <cctype>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/NumberText.h"
#include "engine/formats/PlistReader.h"

namespace eng {

namespace {

// A cursor over "{…}" text.
class BraceText {
public:
    // Holds a reference, so the text must outlive the cursor.
    explicit BraceText(const std::string& text) : m_text(text) {}

    // On a mismatch only blanks have been passed; the unexpected character stays unread.
    bool expect(char c) {
        skipBlanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
        ++m_pos;
        return true;
    }

    std::optional<float> number() {
        skipBlanks();
        // The number ends at the next comma or closing brace, which is left for expect(): in
        // "{3,4}" the first call reads 3 and stops on the comma.
        size_t end = m_text.find_first_of(",}", m_pos);
        if (end == std::string::npos) return std::nullopt;
        auto value = parseReal(std::string_view(m_text).substr(m_pos, end - m_pos));
        m_pos = end;
        if (!value) return std::nullopt;
        // parseReal() accepts only the float range, so this narrowing cannot overflow.
        return static_cast<float>(*value);
    }

    // "{a,b}"
    std::optional<Vec2> pair() {
        if (!expect('{')) return std::nullopt;
        auto a = number();
        if (!a || !expect(',')) return std::nullopt;
        auto b = number();
        if (!b || !expect('}')) return std::nullopt;
        return Vec2(*a, *b);
    }

    // Lets callers refuse trailing text: "{1,2}x" is not a pair.
    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) {
            ++m_pos;
        }
    }

    const std::string& m_text;
    size_t m_pos = 0;
};

// No picture is this wide or high; a rectangle reaching past it is damage, and its numbers would
// not fit the renderer's integer source rectangle.
constexpr float kMaxPictureSide = float(1 << 15);

// Both ends count, 0 and 32768. NaN fails both comparisons and is refused.
bool isPictureCoordinate(float value) {
    return value >= 0 && value <= kMaxPictureSide;
}

bool fitsPicture(const Rect& rect) {
    return isPictureCoordinate(rect.origin.x) && isPictureCoordinate(rect.origin.y) &&
           isPictureCoordinate(rect.size.width) && isPictureCoordinate(rect.size.height);
}

// The first of the keys that the frame has.
const Value& firstOf(const ValueMap& frame, const char* key, const char* otherKey) {
    // A key that is present wins even if its value turns out bad; the other name is tried only
    // when the first is absent or null.
    const Value& value = valueAt(frame, key);
    return value.isNull() ? valueAt(frame, otherKey) : value;
}

std::optional<SheetFrame> parseFrame(const std::string& name, const ValueMap& dict,
                                     const std::string& sourceName) {
    const Value& rectText = firstOf(dict, "frame", "textureRect");
    auto rect = parseRectText(rectText.asString());
    // An absent rectangle reads as "", which fails at the first brace, so it is skipped just like
    // a malformed one.
    if (!rect || !fitsPicture(*rect)) {
        log("sprite sheet %s: frame \"%s\" has a bad rectangle \"%s\"; skipped", sourceName.c_str(),
            name.c_str(), rectText.asString().c_str());
        return std::nullopt;
    }
    SheetFrame frame;
    frame.name = name;
    frame.rect = *rect;
    frame.rotated = firstOf(dict, "rotated", "textureRotated").asBool();
    // Set before the optional key is looked at, so an absent or bad source size leaves the
    // rectangle's size.
    frame.sourceSize = rect->size;
    const Value& offsetText = firstOf(dict, "offset", "spriteOffset");
    if (!offsetText.isNull()) {
        auto offset = parseVec2Text(offsetText.asString());
        // Offsets may be negative, so the magnitude is checked: {-3,4.5} is kept, {40000,0} is
        // not.
        if (offset && std::fabs(offset->x) <= kMaxPictureSide &&
            std::fabs(offset->y) <= kMaxPictureSide) {
            frame.offset = *offset;
        } else {
            log("sprite sheet %s: frame \"%s\" has a bad offset; read as {0,0}", sourceName.c_str(),
                name.c_str());
        }
    }
    const Value& sizeText = firstOf(dict, "sourceSize", "spriteSourceSize");
    if (!sizeText.isNull()) {
        auto size = parseSizeText(sizeText.asString());
        if (size && isPictureCoordinate(size->width) && isPictureCoordinate(size->height)) {
            frame.sourceSize = *size;
        } else {
            log("sprite sheet %s: frame \"%s\" has a bad source size; its rectangle's size is used",
                sourceName.c_str(), name.c_str());
        }
    }
    return frame;
}

}  // namespace

std::optional<Vec2> parseVec2Text(const std::string& text) {
    BraceText cursor(text);
    auto value = cursor.pair();
    if (!value || !cursor.atEnd()) return std::nullopt;
    return value;
}

std::optional<Size> parseSizeText(const std::string& text) {
    auto value = parseVec2Text(text);
    if (!value) return std::nullopt;
    return Size(value->x, value->y);
}

// "{{2,4},{32,16}}" gives origin 2,4 and size 32 by 16. A flat "{2,4,32,16}" gives nothing,
// because each pair needs its own braces.
std::optional<Rect> parseRectText(const std::string& text) {
    BraceText cursor(text);
    if (!cursor.expect('{')) return std::nullopt;
    auto origin = cursor.pair();
    if (!origin || !cursor.expect(',')) return std::nullopt;
    auto size = cursor.pair();
    if (!size || !cursor.expect('}') || !cursor.atEnd()) return std::nullopt;
    return Rect(origin->x, origin->y, size->x, size->y);
}

SpriteSheet parseSpriteSheet(const ValueMap& plist, const std::string& sourceName) {
    SpriteSheet sheet;
    // Without metadata this is an empty map, so the name becomes "" and the size keeps its
    // default, with no log line.
    const ValueMap& metadata = valueAt(plist, "metadata").asValueMap();
    sheet.textureFileName = firstOf(metadata, "realTextureFileName", "textureFileName").asString();
    if (auto size = parseSizeText(valueAt(metadata, "size").asString())) sheet.textureSize = *size;
    const Value& frames = valueAt(plist, "frames");
    if (frames.type() != Value::Type::Map) {
        log("sprite sheet %s: no \"frames\" dictionary", sourceName.c_str());
        // The metadata read so far is still returned, with no frames.
        return sheet;
    }
    // The map is sorted, so frames come out in name order, not in the order of the file.
    for (const auto& [name, dict] : frames.asValueMap()) {
        if (dict.type() != Value::Type::Map) {
            log("sprite sheet %s: frame \"%s\" is not a dictionary; skipped", sourceName.c_str(),
                name.c_str());
            continue;
        }
        if (auto frame = parseFrame(name, dict.asValueMap(), sourceName)) {
            sheet.frames.push_back(std::move(*frame));
        }
    }
    return sheet;
}

SpriteSheet readSpriteSheetFile(const std::string& assetPath) {
    ValueMap plist = readPlistFile(assetPath);
    if (plist.empty()) return {};  // already logged as missing or malformed
    SpriteSheet sheet = parseSpriteSheet(plist, assetPath);
    // The texture is looked for beside the sheet, which takes the sheet's own path;
    // parseSpriteSheet() has only a name for log lines and leaves texturePath alone.
    if (!sheet.textureFileName.empty()) {
        sheet.texturePath = joinPath(dirName(assetPath), sheet.textureFileName);
    }
    return sheet;
}

}  // namespace eng
