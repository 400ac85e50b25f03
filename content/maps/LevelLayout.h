// A level description worked out into map coordinates (pixels, y up, origin at the map's bottom
// left, as the game reads its maps): the collision rectangles and slopes, the map objects with
// the properties the game reads, the monster spawns with their section tags, and the escort
// waves. Everything the map files hold comes from here, and so does every check.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/maps/LevelDescription.h"
#include "content/maps/LevelRules.h"
#include "engine/base/Value.h"

namespace content::maps {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float top() const { return y + h; }
};

enum class Material { Ground, Platform, Wall };

struct SolidRect {
    Box box;
    Material material = Material::Ground;
};

struct Slope {
    Box box;
    bool risesRight = true;  // the map's "poid" 0
    // Height of the surface at x, as the game's collision measures it.
    float surfaceAt(float x) const;
};

// One stretch of the ground profile: heights at its two ends (equal unless a slope); pits and
// water have no ground, their heights are those of the rims.
struct ProfileSegment {
    TerrainPiece::Kind kind = TerrainPiece::Kind::Flat;
    int x0 = 0, x1 = 0;
    int y0 = 0, y1 = 0;
    bool hasGround() const;
};

struct PlacedObject {
    int type = 0;
    Box box;  // the hit box the game works out for it
    bool solid = false;
    eng::ValueMap properties;  // "id" and the per-type keys
    int line = 0;
};

struct PlacedSpawn {
    int kind = 0;
    float x = 0, y = 0;
    int time = 0, num = 0, range = 0, timeMax = 0, timeMin = 0, dist = 0;
    int z = 0;  // section tag: gates passed before it
    bool boss = false;
    int line = 0;
};

struct PlacedWave {
    int wave = 0, kind = 0, count = 0;
    bool fromRight = false;
    float y = 0;
    int line = 0;
};

struct SectionLayout {
    int level = 0;
    int section = 0;
    int width = 0;   // pixels
    int height = 0;  // pixels
    Theme theme = Theme::Grass;
    std::vector<ProfileSegment> profile;
    std::vector<SolidRect> rects;  // highest top first, so that the first hit is the highest
    std::vector<Slope> slopes;
    std::vector<PlacedObject> objects;
    std::vector<PlacedSpawn> spawns;
    std::vector<PlacedWave> waves;
    StartPoint start{};  // where the hero is put when the section begins
    std::string source;  // description file, for messages
    int line = 0;        // the section's line in it

    int screens() const { return width / kScreenWidth; }
    bool isLast() const { return section + 1 == sectionCount(level); }
    // Ground top of the profile at x; none over pits, water or outside the map.
    std::optional<float> groundAt(float x) const;
};

struct LevelLayout {
    int level = 0;
    std::string name;
    Theme theme = Theme::Grass;
    std::vector<SectionLayout> sections;
};

// Picture sizes the maps assume for the objects whose hit box the game takes from a picture
// (width × height − 24); see content/levels/README.md.
struct PictureSize {
    const char* path;
    int width;
    int height;
};
// The picture of a crate ("type" 0) and of the four mover pictures ("type" 1-4).
PictureSize cratePicture();
PictureSize moverPicture(int type);
PictureSize crumblePicture();
PictureSize spikePicture();
constexpr int kPictureBoxTrim = 24;

// Throws DescriptionError (file and line) for what cannot be placed: terrain that does not fill
// the section, off-grid sizes, objects or spawns over a pit, an unknown section count.
LevelLayout layOutLevel(const LevelDesc& desc);

}  // namespace content::maps
