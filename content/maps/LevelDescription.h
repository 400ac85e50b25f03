// A level as its designer writes it (content/levels/*.txt, described in the README there):
// sections of so many screens, a ground profile from left to right, platforms and walls, map
// objects, monster spawns, escort waves and the boss. This is the parsed form, before any
// coordinate is worked out; a description that cannot be read throws DescriptionError naming
// the file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace content::maps {

class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Theme { Grass, Desert, Swamp, Snow, Factory, Volcano };
constexpr int kThemeCount = 6;
const char* themeName(Theme theme);

// Names the descriptions use for monster kinds 0-17 and map-object types 0-19.
const char* monsterName(int kind);
const char* objectName(int type);

struct TerrainPiece {
    enum class Kind { Flat, Pit, Water, Up, Down, Rise, Drop };
    Kind kind = Kind::Flat;
    int length = 0;  // pixels along x; -1 for "flat rest"
    int height = 0;  // rise or drop of Up, Down, Rise and Drop
    int line = 0;
};

struct PlatformDesc {
    int x = 0, top = 0, width = 0;
    int line = 0;
};

// A solid block standing on the ground at x.
struct WallDesc {
    int x = 0, width = 0, height = 0;
    int line = 0;
};

// A solid block anywhere: bottom-left corner and size.
struct BlockDesc {
    int x = 0, y = 0, width = 0, height = 0;
    int line = 0;
};

// Optional values are marked given, so that defaults can come from the ground.
struct ObjectDesc {
    int type = 0;
    int x = 0;
    int y = 0;
    bool yGiven = false;
    int to = 0;  // mover end, drip start height, sinking platform bound
    bool toGiven = false;
    int picture = 1;  // mover picture ("type" of movers)
    int item = 0;     // tutorial crate drop
    bool itemGiven = false;
    int quota = 0;  // gate kill quota
    int line = 0;
};

struct SpawnDesc {
    int kind = 0;
    int x = 0;
    int y = 0;
    bool yGiven = false;
    int time = 0;
    int num = 0;
    int range = 0;
    int repeatMin = 0;
    int repeatMax = 0;
    int dist = 0;
    bool boss = false;
    int line = 0;
};

struct WaveDesc {
    int wave = 0;
    int kind = 0;
    int count = 0;
    bool fromRight = false;
    int y = 0;
    bool yGiven = false;
    int line = 0;
};

struct SectionDesc {
    int index = 0;
    int screens = 0;
    int height = 0;  // 0: the level's map height
    int startHeight = 0;
    bool startHeightGiven = false;
    std::vector<TerrainPiece> terrain;
    std::vector<PlatformDesc> platforms;
    std::vector<WallDesc> walls;
    std::vector<BlockDesc> blocks;
    std::vector<ObjectDesc> objects;
    std::vector<SpawnDesc> spawns;
    std::vector<WaveDesc> waves;
    int line = 0;
};

struct LevelDesc {
    int level = 0;
    std::string name;
    Theme theme = Theme::Grass;
    bool themeGiven = false;
    std::vector<SectionDesc> sections;
    std::string source;  // file name for messages
};

// source names the text in error messages.
LevelDesc parseLevel(const std::string& text, const std::string& source);

}  // namespace content::maps
