/*
 * Works out pixel coordinates for a parsed level, giving each section its ground rectangles,
 * slopes, objects, spawns, waves and start point. layOutLevel checks the level number and the
 * section count, then runs a fresh SectionBuilder on each section in turn. The builder first turns
 * the terrain into a profile of segments. Ground, walls, water and default heights are all read
 * from that profile, so nothing can be placed before it exists. A description that breaks a rule
 * ends the whole layout with a DescriptionError.
 */
#include "content/maps/LevelLayout.h"

#include <algorithm>
#include <array>

namespace content::maps {

namespace {

using Kind = TerrainPiece::Kind;

constexpr int kPlatformThickness = kTileSize;
constexpr int kBomberAltitude = 224;  // flyers keep this far above the ground they start over
constexpr int kAmbusherDrop = 240;    // default fall of an ambusher's rock
constexpr int kFishDepth = -40;       // fish wait under the water surface
constexpr int kFishWait = 140;
constexpr int kFishLeapSpeed = 8;
constexpr int kWaterTop = kTileSize;
constexpr int kWaterDepth = 200;
constexpr float kSeam = 1.f;  // ground pieces overlap this much so that no seam lets the hero fall

// Indexed by the description's pic value minus one. These are full picture sizes; sizeOf takes
// kPictureBoxTrim off the height for the hit box.
constexpr std::array<PictureSize, 4> kMoverPictures = {{{"Tile/a1.png", 160, 56},
                                                        {"Tile/a2.png", 128, 56},
                                                        {"Tile/b1.png", 96, 56},
                                                        {"Tile/b2.png", 96, 56}}};

// Hit boxes the game's loader sets by type, for objects without a picture of their own.
struct FixedSize {
    int type;
    int width;
    int height;
};
// sizeOf searches this by type, so the entries may stand in any order. A type that has neither a
// picture nor an entry here gets the marker size.
constexpr std::array<FixedSize, 11> kFixedSizes = {{{0, 170, 800},
                                                    {9, 100, 40},
                                                    {10, 500, 800},
                                                    {11, 130, 111},
                                                    {13, 117, 63},
                                                    {14, 49, 80},
                                                    {15, 20, 20},
                                                    {16, 100, 200},
                                                    {17, 10, 10},
                                                    {18, 56, 42},
                                                    {12, 64, 96}}};
// Objects the game has no size for get a marker of this size in the editor.
constexpr int kMarkerSize = 32;

// Types the game's loader marks solid.
bool solidType(int type) {
    switch (type) {
        case 2:
        case 3:
        case 4:
        case 6:
        case 9:
        case 10:
        case 11:
        case 13:
        case 16:
            return true;
        default:
            return false;
    }
}

// Six levels share a theme: level 13 gives 13 / 6 = 2, Swamp. From level 30 on the result stays at
// the last theme, because the quotient is capped. Negative levels are taken out first, since the
// cast needs an index from 0.
Theme defaultTheme(int level) {
    if (level < 0) return Theme::Desert;
    return static_cast<Theme>(std::min(level / 6, kThemeCount - 1));
}

// Lays out one section. It appends to m_out and counts keys as it goes, so a builder serves for a
// single build() call. It keeps a reference to the section's description, which must outlive it.
class SectionBuilder {
    struct BoxSize {
        int w, h;
    };

public:
    SectionBuilder(const LevelDesc& level, const SectionDesc& desc, Theme theme)
        : m_desc(desc), m_source(level.source) {
        m_out.level = level.level;
        m_out.section = desc.index;
        m_out.width = desc.screens * kScreenWidth;
        m_out.height = desc.height > 0 ? desc.height : mapHeight(level.level);
        m_out.theme = theme;
        m_out.source = level.source;
        m_out.line = desc.line;
        m_line = desc.line;
    }

    // The order matters. Walls, water, objects and spawns read the profile, and gate indices and
    // spawn tags read the sorted gate list, so buildProfile and assignIndices run before their
    // users. The sort waits for the objects because a door adds a rectangle of its own.
    SectionLayout build() {
        // A height of 0 was already replaced by the level's own in the constructor, so this only
        // stops a section that states a different one.
        if (m_out.height != mapHeight(m_out.level))
            fail("this level's maps are " + std::to_string(mapHeight(m_out.level)) + " px high");
        buildProfile();
        buildGround();
        for (const WallDesc& w : m_desc.walls) addWall(w);
        for (const PlatformDesc& p : m_desc.platforms) addPlatform(p);
        for (const BlockDesc& b : m_desc.blocks) addBlock(b);
        addWater();
        assignIndices();
        for (const ObjectDesc& o : m_desc.objects) addObject(o);
        for (const SpawnDesc& s : m_desc.spawns) addSpawn(s);
        for (const WaveDesc& w : m_desc.waves) addWave(w);
        // Highest tops come first; rectangles with equal tops keep the order in which they were
        // added.
        std::stable_sort(
            m_out.rects.begin(), m_out.rects.end(),
            [](const SolidRect& a, const SolidRect& b) { return a.box.top() > b.box.top(); });
        placeStart();
        return m_out;
    }

private:
    // The message names m_line, so each step sets m_line to the line of its piece before it checks
    // anything.
    [[noreturn]] void fail(const std::string& what) const {
        throw DescriptionError(m_source + " line " + std::to_string(m_line) + ": " + what);
    }

    // Zero passes, which buildProfile relies on: it tests the height of flat pieces too.
    void onGrid(int value, const char* what) const {
        if (value % kTileSize != 0) {
            fail(std::string(what) + " " + std::to_string(value) + " is not a multiple of " +
                 std::to_string(kTileSize));
        }
    }

    int startHeight() const {
        if (m_desc.startHeightGiven) return m_desc.startHeight;
        bool descent = m_out.level >= 49 && m_out.level <= 54 && m_out.section == 0;
        return descent ? kDescentFloor : kStandardGround;
    }

    // Walks the terrain with a cursor x and a current height h, and each piece starts where the
    // last one ended. From height 96, an Up piece 192 long and 96 high becomes a segment with y0
    // 96 and y1 192, and the next piece starts at 192.
    void buildProfile() {
        int x = 0;
        int h = startHeight();
        onGrid(h, "ground height");
        for (size_t i = 0; i < m_desc.terrain.size(); ++i) {
            const TerrainPiece& p = m_desc.terrain[i];
            m_line = p.line;
            int length = p.length;
            // The open-ended piece takes whatever width is left. If the pieces before it already
            // fill the section, nothing positive remains and the checks below refuse it.
            if (length < 0) {
                if (i + 1 != m_desc.terrain.size()) fail("\"flat rest\" must be the last piece");
                length = m_out.width - x;
            }
            onGrid(length, "length");
            onGrid(p.height, "height");
            // A step changes the height but takes no width and adds no segment. The segments on
            // either side then meet at the same x with different heights, which buildGround turns
            // into separate rectangles.
            if (p.kind == Kind::Rise || p.kind == Kind::Drop) {
                h += p.kind == Kind::Rise ? p.height : -p.height;
                if (h < kTileSize) fail("the ground falls below the map");
                continue;
            }
            if (length <= 0) fail("a terrain piece needs a positive length");
            ProfileSegment seg;
            seg.kind = p.kind;
            seg.x0 = x;
            seg.x1 = x + length;
            seg.y0 = h;
            if (p.kind == Kind::Up || p.kind == Kind::Down) {
                if (p.height != length && p.height * 2 != length) {
                    fail("slopes rise one in one or one in two");
                }
                h += p.kind == Kind::Up ? p.height : -p.height;
                if (h < kTileSize) fail("the ground falls below the map");
            }
            seg.y1 = h;
            m_out.profile.push_back(seg);
            x += length;
        }
        m_line = m_desc.line;
        // The pieces must fill the width exactly; otherwise groundAt would find no segment for
        // some x, or the ground would run past the section.
        if (x != m_out.width) {
            fail("the terrain covers " + std::to_string(x) + " px of a " +
                 std::to_string(m_out.width) + " px section");
        }
        if (!m_out.profile.front().hasGround() || !m_out.profile.back().hasGround()) {
            fail("a section begins and ends on ground");
        }
        // The higher end of each segment needs at least one tile of map above it. Pits and water
        // are tested as well, with the height carried across them.
        for (const ProfileSegment& seg : m_out.profile) {
            if (std::max(seg.y0, seg.y1) + kTileSize > m_out.height)
                fail("the ground leaves the map");
        }
    }

    // Solid ground under the profile: one rectangle per run of pieces sharing a base height,
    // and a slope on top of the run for every rising or falling piece.
    void buildGround() {
        const std::vector<ProfileSegment>& p = m_out.profile;
        // A flat piece at 96, a slope from 96 to 192 and a flat piece at 192 give two runs. The
        // first two share base 96 and become one rectangle with the slope on top; the third starts
        // a new rectangle 192 high.
        for (size_t i = 0; i < p.size();) {
            if (!p[i].hasGround()) {
                ++i;
                continue;
            }
            int base = std::min(p[i].y0, p[i].y1);
            size_t j = i;
            // The piece at i meets this condition itself, so j always ends beyond i and the outer
            // loop moves on.
            while (j < p.size() && p[j].hasGround() && std::min(p[j].y0, p[j].y1) == base) {
                if (p[j].y0 != p[j].y1) addSlope(p[j]);
                ++j;
            }
            Box box{static_cast<float>(p[i].x0), 0.f, static_cast<float>(p[j - 1].x1 - p[i].x0),
                    static_cast<float>(base)};
            // Only a side that touches more ground is widened; at a pit, water or the section's
            // edge the box keeps its exact end, so gaps keep their width. Runs 0-256 and 256-512
            // become 0-257 and 255-512.
            if (i > 0 && p[i - 1].hasGround()) box.x -= kSeam, box.w += kSeam;
            if (j < p.size() && p[j].hasGround()) box.w += kSeam;
            m_out.rects.push_back({box, Material::Ground});
            i = j;
        }
    }

    // The box holds just the sloping part, with its bottom on the run's rectangle. buildGround
    // calls this only when the two ends differ, so the height is never zero.
    void addSlope(const ProfileSegment& seg) {
        Slope s;
        s.risesRight = seg.y1 > seg.y0;
        s.box = {static_cast<float>(seg.x0), static_cast<float>(std::min(seg.y0, seg.y1)),
                 static_cast<float>(seg.x1 - seg.x0),
                 static_cast<float>(std::abs(seg.y1 - seg.y0))};
        m_out.slopes.push_back(s);
    }

    // The flat ground height under [x, x + w], which must be one level piece of ground.
    int flatGroundUnder(int x, int w, const char* what) const {
        // Both ends must lie in the same segment. Two flat pieces side by side are not joined,
        // even at equal height, so a wall across their joint is refused.
        for (const ProfileSegment& seg : m_out.profile) {
            if (seg.x0 <= x && x + w <= seg.x1 && seg.kind == Kind::Flat) return seg.y0;
        }
        fail(std::string(what) + " at " + std::to_string(x) + " must stand on flat ground");
    }

    void addWall(const WallDesc& w) {
        m_line = w.line;
        onGrid(w.x, "wall x");
        onGrid(w.width, "wall width");
        onGrid(w.height, "wall height");
        int ground = flatGroundUnder(w.x, w.width, "a wall");
        // The wall's height counts from the ground it stands on, not from the bottom of the map.
        // Its x needs no range check of its own, because flatGroundUnder fails outside the
        // profile.
        m_out.rects.push_back({{static_cast<float>(w.x), static_cast<float>(ground),
                                static_cast<float>(w.width), static_cast<float>(w.height)},
                               Material::Wall});
    }

    void addPlatform(const PlatformDesc& p) {
        m_line = p.line;
        onGrid(p.x, "platform x");
        onGrid(p.top, "platform top");
        onGrid(p.width, "platform width");
        if (p.width <= 0 || p.top > m_out.height || p.x < 0 || p.x + p.width > m_out.width) {
            fail("a platform must lie inside the map");
        }
        // The description gives the top the hero walks on, while a box is stored by its bottom
        // edge, so the thickness is taken off.
        m_out.rects.push_back(
            {{static_cast<float>(p.x), static_cast<float>(p.top - kPlatformThickness),
              static_cast<float>(p.width), static_cast<float>(kPlatformThickness)},
             Material::Platform});
    }

    void addBlock(const BlockDesc& b) {
        m_line = b.line;
        for (int v : {b.x, b.y, b.width, b.height}) onGrid(v, "block size");
        // Here y comes from the description instead of the ground, so a block may hang in the air
        // or stand over a pit.
        m_out.rects.push_back({{static_cast<float>(b.x), static_cast<float>(b.y),
                                static_cast<float>(b.width), static_cast<float>(b.height)},
                               Material::Wall});
    }

    // Water pieces hold a platform object (type 19) whose top is the water surface: a hero who
    // falls in sinks slowly and, below y 30, can no longer jump out.
    void addWater() {
        for (const ProfileSegment& seg : m_out.profile) {
            if (seg.kind != Kind::Water) continue;
            PlacedObject o;
            o.type = 19;
            o.box = {static_cast<float>(seg.x0), static_cast<float>(kWaterTop - kWaterDepth),
                     static_cast<float>(seg.x1 - seg.x0), static_cast<float>(kWaterDepth)};
            o.properties["id"] = eng::Value(19);
            m_out.objects.push_back(o);
        }
    }

    // Gates are numbered from 0 and keys 0-2 in the order of their x.
    void assignIndices() {
        // The sorted positions serve two users: typeProperties numbers each gate by its place in
        // them, and zOf counts how many lie at or before a spawn.
        std::vector<int> gates;
        for (const ObjectDesc& o : m_desc.objects) {
            if (o.type == 0) gates.push_back(o.x);
        }
        std::sort(gates.begin(), gates.end());
        m_gateXs = gates;
    }

    // The cast drops fractions, so on a slope at 98.5 the result is 98. That stays within the 1-px
    // tolerance with which LevelCheck tests whether a spawn stands on a floor.
    int groundOrFail(int x, const char* what) const {
        std::optional<float> g = m_out.groundAt(static_cast<float>(x));
        if (!g) fail(std::string(what) + " at " + std::to_string(x) + " has no ground under it");
        return static_cast<int>(*g);
    }

    void addObject(const ObjectDesc& d) {
        m_line = d.line;
        // An x equal to the width passes here, but a lookup of the ground there fails, because a
        // segment does not include its right end. Such an object needs its own y, unless it is a
        // fish.
        if (d.x < 0 || d.x > m_out.width) fail("an object lies outside the section");
        PlacedObject o;
        o.type = d.type;
        o.line = d.line;
        o.solid = solidType(d.type);
        // The ground is looked up only when no y is given and the object is no fish, so an object
        // with its own y may hang over a pit or water.
        float y = d.yGiven       ? static_cast<float>(d.y)
                  : d.type == 18 ? static_cast<float>(kFishDepth)
                                 : static_cast<float>(groundOrFail(d.x, objectName(d.type)));
        BoxSize size = sizeOf(d);
        o.box = {static_cast<float>(d.x), y, static_cast<float>(size.w),
                 static_cast<float>(size.h)};
        eng::ValueMap& p = o.properties;
        p["id"] = eng::Value(d.type);
        // Needs the finished box, because the falling drop reads its y from it and then replaces
        // it.
        typeProperties(d, o);
        if (d.itemGiven && (d.type != 1 || m_out.level >= 0))
            fail("only tutorial crates name an item");
        if (d.type == 16) addLintel(o.box);
        m_out.objects.push_back(o);
    }

    BoxSize sizeOf(const ObjectDesc& d) const {
        auto trimmed = [](PictureSize pic) {
            return BoxSize{pic.width, pic.height - kPictureBoxTrim};
        };
        switch (d.type) {
            case 1:
                return trimmed(cratePicture());
            case 2:
            case 3:
            case 6:
                // Must come before moverPicture, which uses the number as an array index without
                // checking it.
                if (d.picture < 1 || d.picture > 4) fail("movers use pictures pic=1 to pic=4");
                return trimmed(moverPicture(d.picture));
            case 4:
                return trimmed(crumblePicture());
            case 5:
                return trimmed(spikePicture());
            default:
                for (const FixedSize& f : kFixedSizes) {
                    if (f.type == d.type) return {f.width, f.height};
                }
                return {kMarkerSize, kMarkerSize};
        }
    }

    // Movers, shuttles, drops and sinking platforms all keep this value in the same field; key
    // only puts the designer's word for it into the message.
    void needEnd(const ObjectDesc& d, const char* key) const {
        if (!d.toGiven) fail(std::string("\"") + objectName(d.type) + "\" needs " + key + "=N");
    }

    void typeProperties(const ObjectDesc& d, PlacedObject& o) {
        eng::ValueMap& p = o.properties;
        switch (d.type) {
            case 0: {
                // Gates written at x 1900 and then 1000 get index 1 and 0. The search always finds
                // a match, since assignIndices collected the same objects.
                int index = static_cast<int>(std::find(m_gateXs.begin(), m_gateXs.end(), d.x) -
                                             m_gateXs.begin());
                p["type"] = eng::Value(0);
                p["index"] = eng::Value(index);
                p["add"] = eng::Value(1);
                p["num"] = eng::Value(d.quota);
                break;
            }
            case 1:
                p["type"] = eng::Value(0);
                if (d.itemGiven) p["item"] = eng::Value(d.item);
                break;
            case 2:
            case 3:
                needEnd(d, "to");
                p["type"] = eng::Value(d.picture);
                // LevelCheck's sweptBox reads the end of types 2, 3 and 11 from "max" and that of
                // type 6 from "to", so a renamed key has to change there too.
                p["max"] = eng::Value(d.to);
                break;
            case 6:
                needEnd(d, "to");
                if (d.to == 0) fail("a shuttle's end cannot be 0");
                p["type"] = eng::Value(d.picture);
                p["to"] = eng::Value(d.to);
                break;
            case 7:
                needEnd(d, "from");
                // The drop forms at "y" and splashes at "max", the ground under it.
                p["type"] = eng::Value(0);
                // The ground height must be saved before the next line overwrites it. With ground
                // at 96 and from=400, "max" becomes 96 and the box moves up to 400.
                p["max"] = eng::Value(static_cast<int>(o.box.y));
                o.box.y = static_cast<float>(d.to);
                break;
            case 9:
                p["type"] = eng::Value(0);
                break;
            case 10:
                p["type"] =
                    eng::Value(1);  // breaks with the particles "Tile/0_1.plist", "Tile/0_2.plist"
                break;
            case 11:
                needEnd(d, "max");
                p["type"] = eng::Value(0);
                p["max"] = eng::Value(d.to);
                break;
            case 15:
                // Counts up in the order the description lists the keys, and starts at 0 again in
                // each section because each has its own builder.
                p["index"] = eng::Value(m_keys++);
                break;
            case 18:
                // Frames between leaps and the leap's speeds: straight up out of the water to a
                // standing hero's chest.
                p["wait"] = eng::Value(kFishWait);
                p["vx"] = eng::Value(0);
                p["vy"] = eng::Value(kFishLeapSpeed);
                break;
            default:
                break;
        }
    }

    // A locked door cannot be jumped over: the wall above it reaches past the top of the map.
    void addLintel(const Box& door) {
        float bottom = door.top();
        // The wall ends one screen height above the map. A 200-px door on ground at 96 has its
        // wall start at 296, directly on the door's top and equally wide.
        m_out.rects.push_back(
            {{door.x, bottom, door.w, m_out.height + kScreenHeight - bottom}, Material::Wall});
    }

    // Counts the gates at or to the left of x. With gates at 900 and 1700, a spawn at 500 gets 0,
    // one at 900 gets 1 and one at 1800 gets 2. LevelCheck meets the quota of gate k from the
    // spawns tagged k + 1.
    int zOf(int x) const {
        return static_cast<int>(std::upper_bound(m_gateXs.begin(), m_gateXs.end(), x) -
                                m_gateXs.begin());
    }

    void addSpawn(const SpawnDesc& d) {
        m_line = d.line;
        if (d.x < 0 || d.x > m_out.width) fail("a spawn lies outside the section");
        if (d.kind == 4 && d.yGiven) fail("an ambusher's height comes from dist=");
        PlacedSpawn s;
        s.kind = d.kind;
        s.boss = d.boss;
        s.line = d.line;
        s.time = d.time;
        s.num = d.num;
        s.range = d.range;
        s.timeMin = d.repeatMin;
        s.timeMax = d.repeatMax;
        s.x = static_cast<float>(d.x);
        s.y = d.yGiven ? static_cast<float>(d.y) : static_cast<float>(groundOrFail(d.x, "a spawn"));
        // Over ground at 96 a bomber starts at 320. A height given in the description is taken as
        // it is.
        if (d.kind == 6 && !d.yGiven) s.y += kBomberAltitude;
        if (d.kind == 4) {
            // The rock falls down and to the left by half its drop, onto the described spot.
            s.dist = d.dist > 0 ? d.dist : kAmbusherDrop;
            // A spot at x 1000 on ground at 96 with a drop of 240 puts the ambusher at x 1120, y
            // 336.
            s.x += s.dist / 2.f;
            s.y += static_cast<float>(s.dist);
        } else if (d.dist != 0) {
            fail("only ambushers drop from a height");
        }
        // Uses the described x, not the shifted one, so an ambusher belongs to the stretch where
        // its rock lands even if it waits beyond the next gate.
        s.z = zOf(d.x);
        m_out.spawns.push_back(s);
    }

    void addWave(const WaveDesc& d) {
        m_line = d.line;
        PlacedWave w;
        w.wave = d.wave;
        w.kind = d.kind;
        w.count = d.count;
        w.fromRight = d.fromRight;
        w.line = d.line;
        // A wave has no x to look up the ground with, so its default height starts from the
        // standard ground.
        w.y = d.yGiven ? static_cast<float>(d.y)
                       : static_cast<float>(kStandardGround + (d.kind == 6 ? kBomberAltitude : 0));
        m_out.waves.push_back(w);
    }

    void placeStart() {
        if (m_out.section == 0) {
            m_out.start = startPoint(m_out.level, m_out.width, m_out.height);
        } else {
            // Later sections are entered at a fixed point, which is why checkEnds wants them to
            // begin on flat ground at the standard height.
            m_out.start = {kSectionEntryX, static_cast<float>(kStandardGround)};
        }
    }

    const SectionDesc& m_desc;
    std::string m_source;
    SectionLayout m_out;
    std::vector<int> m_gateXs;
    int m_keys = 0;
    int m_line = 0;
};

}  // namespace

// The result counts from the bottom of the box, not of the map. In a box at x 192, 192 wide and 96
// high, x 240 gives 24 if it rises to the right and 72 if it falls. Values of x outside the box
// are not clamped.
float Slope::surfaceAt(float x) const {
    float d = risesRight ? x - box.x : box.right() - x;
    return d * box.h / box.w;
}

bool ProfileSegment::hasGround() const {
    return kind != Kind::Pit && kind != Kind::Water;
}

// Knows the terrain only, not walls or platforms. A joint belongs to the piece on its right, so at
// a step the height after the step is returned. Pits, water and any x outside the section give no
// value.
std::optional<float> SectionLayout::groundAt(float x) const {
    for (const ProfileSegment& seg : profile) {
        if (x < seg.x0 || x >= seg.x1) continue;
        if (!seg.hasGround()) return std::nullopt;
        float t = (x - seg.x0) / static_cast<float>(seg.x1 - seg.x0);
        return seg.y0 + (seg.y1 - seg.y0) * t;
    }
    return std::nullopt;
}

PictureSize cratePicture() {
    return {"Tile/xiangzi.png", 68, 74};
}
// The caller must keep type within 1 to 4, as sizeOf does.
PictureSize moverPicture(int type) {
    return kMoverPictures[static_cast<size_t>(type - 1)];
}
PictureSize crumblePicture() {
    return {"Tile/a3.png", 96, 56};
}
PictureSize spikePicture() {
    return {"Tile/a4.png", 96, 48};
}

LevelLayout layOutLevel(const LevelDesc& desc) {
    if (!isLevelNumber(desc.level)) {
        throw DescriptionError(desc.source + ": there is no level " + std::to_string(desc.level));
    }
    LevelLayout out;
    out.level = desc.level;
    out.name = desc.name;
    out.theme = desc.themeGiven ? desc.theme : defaultTheme(desc.level);
    int count = sectionCount(desc.level);
    // Checked before the loop, which indexes the sections up to count.
    if (static_cast<int>(desc.sections.size()) != count) {
        throw DescriptionError(desc.source + ": level " + std::to_string(desc.level) + " has " +
                               std::to_string(count) + " section(s), the file describes " +
                               std::to_string(desc.sections.size()));
    }
    for (int i = 0; i < count; ++i) {
        const SectionDesc& s = desc.sections[static_cast<size_t>(i)];
        if (s.index != i) {
            throw DescriptionError(desc.source + " line " + std::to_string(s.line) +
                                   ": sections are numbered 0, 1, ... in order");
        }
        // build() returns its result by value, so the temporary builder can go at once.
        out.sections.push_back(SectionBuilder(desc, s, out.theme).build());
    }
    return out;
}

}  // namespace content::maps
