/*
 * Turns the text of a level description into a LevelDesc and holds the lookups between names and
 * numbers for themes, monsters and objects. parseLevel hands the text to a fresh Parser, whose run
 * cuts comments, splits off the keyword and sends the remainder to the matching reader. A "level"
 * line has to come before the other keywords, and a "section" line before whatever belongs in a
 * section, since those readers append to the section opened last. The current line number goes
 * into error messages and is stamped on the parsed pieces, so that the layout step can still point
 * at the text.
 */
#include "content/maps/LevelDescription.h"

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>

namespace content::maps {

namespace {

// Indexed by the Theme value: readTheme casts the position to Theme and themeName casts back, so
// the order has to follow the enum.
constexpr std::array<const char*, kThemeCount> kThemeNames = {"grass", "desert",  "swamp",
                                                              "snow",  "factory", "volcano"};

// The position is the monster kind stored in SpawnDesc and WaveDesc. SectionBuilder tests for
// kinds 4 and 6, here "ambusher" and "bomber", so new names belong at the end, with the array size
// raised.
constexpr std::array<const char*, 18> kMonsterNames = {
    "soldier", "cleaver", "brawler", "veteran", "ambusher", "boss1",
    "bomber",  "dog",     "boss2",   "grunt",   "rifleman", "raider",
    "boss3",   "boss4",   "boss5",   "heavy",   "aircraft", "boss6"};

// The position is the object type, which the layout code switches on, so moving a name changes
// what a description builds. "gate" is 0, "drip" is 7 and "door" is 16.
constexpr std::array<const char*, 20> kObjectNames = {
    "gate",   "crate", "mover", "lift",      "crumble", "spikes", "shuttle",
    "drip",   "gas",   "brick", "blastwall", "sinker",  "plant",  "trap",
    "oilcan", "key",   "door",  "treasure",  "fish",    "water"};

std::string trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Empty items are dropped, so "flat 640, , pit 128" gives two items. readTerrain takes the first
// word of an item without a check and relies on this.
std::vector<std::string> commaItems(const std::string& s) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(s);
    while (std::getline(in, item, ',')) {
        item = trim(item);
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

class Parser {
public:
    explicit Parser(const std::string& source) : m_source(source) { m_level.source = source; }

    LevelDesc run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        bool levelSeen = false;
        while (std::getline(in, raw)) {
            // Counted before blank and comment lines are skipped, so the number matches what an
            // editor shows.
            ++m_line;
            // Without a '#', find returns npos and substr keeps the whole line. The cut comes
            // before the trim, so a line holding just a comment ends up empty and is skipped.
            std::string line = trim(raw.substr(0, raw.find('#')));
            if (line.empty()) continue;
            size_t space = line.find_first_of(" \t");
            std::string keyword = line.substr(0, space);
            std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
            if (keyword == "level") {
                readLevelNumber(rest);
                levelSeen = true;
            } else if (!levelSeen) {
                fail("the file must start with \"level N\"");
            } else {
                readLine(keyword, rest);
            }
        }
        if (!levelSeen) fail("no \"level\" line");
        if (m_level.sections.empty()) fail("the level has no section");
        return m_level;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw DescriptionError(m_source + " line " + std::to_string(m_line) + ": " + what);
    }

    // strtol stops at the first character it cannot use, so anything left over is an error: "12px"
    // stops at "p". An empty word needs its own test, because there end already points at the
    // terminator and the value would pass as 0.
    int number(const std::string& word) const {
        char* end = nullptr;
        long value = std::strtol(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0') fail("\"" + word + "\" is not a whole number");
        return static_cast<int>(value);
    }

    void readLevelNumber(const std::string& rest) {
        m_level.level = rest == "tutorial" ? -2 : number(rest);
    }

    // The section opened last, which the lines after it fill. The reference points into the vector
    // and may dangle once readSection pushes another, so it must not be kept.
    SectionDesc& section() {
        if (m_level.sections.empty()) fail("\"section\" must come first");
        return m_level.sections.back();
    }

    void readLine(const std::string& keyword, const std::string& rest) {
        using Reader = void (Parser::*)(const std::string&);
        // Maps a keyword to the member function that takes the remainder of its line. A new
        // keyword needs an entry here and a reader of the same signature.
        static const std::map<std::string, Reader> kReaders = {
            {"name", &Parser::readName},           {"theme", &Parser::readTheme},
            {"section", &Parser::readSection},     {"terrain", &Parser::readTerrain},
            {"platforms", &Parser::readPlatforms}, {"walls", &Parser::readWalls},
            {"blocks", &Parser::readBlocks},       {"objects", &Parser::readObjects},
            {"spawns", &Parser::readSpawns},       {"boss", &Parser::readBoss},
            {"waves", &Parser::readWaves}};
        auto reader = kReaders.find(keyword);
        if (reader == kReaders.end()) fail("unknown keyword \"" + keyword + "\"");
        (this->*reader->second)(rest);
    }

    void readName(const std::string& rest) { m_level.name = rest; }

    void readTheme(const std::string& rest) {
        for (size_t i = 0; i < kThemeNames.size(); ++i) {
            if (rest == kThemeNames[i]) {
                m_level.theme = static_cast<Theme>(i);
                m_level.themeGiven = true;
                return;
            }
        }
        fail("unknown theme \"" + rest + "\"");
    }

    // section I screens N [height H] [ground G]
    void readSection(const std::string& rest) {
        std::vector<std::string> w = words(rest);
        if (w.empty()) fail("\"section\" needs its index");
        SectionDesc s;
        s.index = number(w[0]);
        s.line = m_line;
        // Settings come in pairs after the index, in any order. The loop stops before a last word
        // without a partner, which the size test below then catches: "0 screens 3 height" has four
        // words, an even count, and fails.
        for (size_t i = 1; i + 1 < w.size(); i += 2) {
            int value = number(w[i + 1]);
            if (w[i] == "screens") {
                s.screens = value;
            } else if (w[i] == "height") {
                s.height = value;
            } else if (w[i] == "ground") {
                s.startHeight = value;
                s.startHeightGiven = true;
            } else {
                fail("unknown section setting \"" + w[i] + "\"");
            }
        }
        if (w.size() % 2 == 0) fail("a section setting has no value");
        if (s.screens < 1) fail("a section needs \"screens N\" with N at least 1");
        m_level.sections.push_back(s);
    }

    void readTerrain(const std::string& rest) {
        using Kind = TerrainPiece::Kind;
        static const std::map<std::string, std::pair<Kind, int>> kPieces = {
            {"flat", {Kind::Flat, 1}}, {"pit", {Kind::Pit, 1}},   {"water", {Kind::Water, 1}},
            {"up", {Kind::Up, 2}},     {"down", {Kind::Down, 2}}, {"rise", {Kind::Rise, 1}},
            {"drop", {Kind::Drop, 1}}};
        for (const std::string& item : commaItems(rest)) {
            std::vector<std::string> w = words(item);
            auto piece = kPieces.find(w[0]);
            if (piece == kPieces.end()) fail("unknown terrain piece \"" + w[0] + "\"");
            auto [kind, arguments] = piece->second;
            if (static_cast<int>(w.size()) != arguments + 1) {
                fail("\"" + w[0] + "\" takes " + std::to_string(arguments) + " number(s)");
            }
            TerrainPiece p;
            p.kind = kind;
            p.line = m_line;
            // Rise and Drop are vertical steps: their one number is a height and the length stays
            // 0. For the others the first number is a length, so "up 128 64" climbs 64 over 128
            // pixels.
            if (kind == Kind::Rise || kind == Kind::Drop) {
                p.height = number(w[1]);
            } else {
                // -1 marks "rest", whose length depends on the section width and is filled in by
                // buildProfile. With another piece the word goes to number and fails.
                p.length = kind == Kind::Flat && w[1] == "rest" ? -1 : number(w[1]);
                if (arguments == 2) p.height = number(w[2]);
            }
            section().terrain.push_back(p);
        }
    }

    // Numbers of a list item, which must have exactly `count` of them.
    std::vector<int> fixedNumbers(const std::string& item, size_t count, const char* what) {
        std::vector<std::string> w = words(item);
        if (w.size() != count)
            fail(std::string(what) + " \"" + item + "\" needs " + std::to_string(count) +
                 " numbers");
        std::vector<int> values;
        for (const std::string& word : w) values.push_back(number(word));
        return values;
    }

    void readPlatforms(const std::string& rest) {
        for (const std::string& item : commaItems(rest)) {
            std::vector<int> v = fixedNumbers(item, 3, "platform");
            // The braces fill the struct in its declaration order, so a platform reads X TOP
            // WIDTH, while a wall reads X WIDTH HEIGHT.
            section().platforms.push_back({v[0], v[1], v[2], m_line});
        }
    }

    void readWalls(const std::string& rest) {
        for (const std::string& item : commaItems(rest)) {
            std::vector<int> v = fixedNumbers(item, 3, "wall");
            section().walls.push_back({v[0], v[1], v[2], m_line});
        }
    }

    void readBlocks(const std::string& rest) {
        for (const std::string& item : commaItems(rest)) {
            std::vector<int> v = fixedNumbers(item, 4, "block");
            section().blocks.push_back({v[0], v[1], v[2], v[3], m_line});
        }
    }

    // "WORD X [Y] key=value ...": the positional numbers and the named values.
    struct Item {
        std::string word;
        std::vector<int> numbers;
        std::map<std::string, std::string> named;
        std::vector<std::string> flags;  // bare words after the numbers
    };

    // Sorts the words after the first by their form. Numbers count as positions just up to the
    // first flag or named value: in "mover 100 to=300 50" the 50 lands in flags, and the callers
    // refuse items with flags.
    Item splitItem(const std::string& text) {
        std::vector<std::string> w = words(text);
        Item item;
        item.word = w[0];
        for (size_t i = 1; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            if (eq != std::string::npos) {
                item.named[w[i].substr(0, eq)] = w[i].substr(eq + 1);
            } else if (!item.named.empty() || !item.flags.empty() ||
                       (w[i].find_first_not_of("-0123456789") != std::string::npos)) {
                item.flags.push_back(w[i]);
            } else {
                item.numbers.push_back(number(w[i]));
            }
        }
        return item;
    }

    // Takes a named value out of the item, which then must not hold unknown ones.
    bool take(Item& item, const std::string& key, int& out) {
        // A missing key leaves out untouched, so the default from the struct stands. A key that is
        // found is erased, which is how finish can tell what was not asked for.
        auto found = item.named.find(key);
        if (found == item.named.end()) return false;
        out = number(found->second);
        item.named.erase(found);
        return true;
    }

    // Has to come after the last take: whatever is still in the map is a key this kind of item
    // does not know.
    void finish(const Item& item) const {
        if (!item.named.empty()) {
            fail("\"" + item.word + "\" does not take \"" + item.named.begin()->first + "\"");
        }
    }

    // Leaves y alone when it is not written; yGiven is needed because a default of 0 could not be
    // told from a written 0.
    void positions(const Item& item, int& x, int& y, bool& yGiven) const {
        if (item.numbers.empty() || item.numbers.size() > 2) {
            fail("\"" + item.word + "\" needs X and an optional Y");
        }
        x = item.numbers[0];
        yGiven = item.numbers.size() == 2;
        if (yGiven) y = item.numbers[1];
    }

    static int indexOf(const std::string& word, const char* const* names, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (word == names[i]) return static_cast<int>(i);
        }
        return -1;
    }

    int monsterKind(const std::string& word) const {
        int kind = indexOf(word, kMonsterNames.data(), kMonsterNames.size());
        if (kind < 0) fail("unknown monster \"" + word + "\"");
        return kind;
    }

    void readObjects(const std::string& rest) {
        for (const std::string& text : commaItems(rest)) {
            Item item = splitItem(text);
            if (!item.flags.empty()) fail("\"" + item.flags[0] + "\" is not understood");
            ObjectDesc o;
            o.line = m_line;
            o.type = indexOf(item.word, kObjectNames.data(), kObjectNames.size());
            if (o.type < 0) fail("unknown object \"" + item.word + "\"");
            // "water" is in the name table as type 19, so the lookup above finds it. Its objects
            // are made by addWater from terrain pieces.
            if (item.word == "water") fail("water is a terrain piece");
            positions(item, o.x, o.y, o.yGiven);
            // The three keys end up in the same field: "drip 400 from=500" stores 500 in to. A key
            // that belongs to another type stays in the item and makes finish fail, as in "mover
            // 100 from=300".
            const char* endKey = o.type == 7 ? "from" : o.type == 11 ? "max" : "to";
            o.toGiven = take(item, endKey, o.to);
            take(item, "pic", o.picture);
            o.itemGiven = take(item, "item", o.item);
            bool quota = take(item, "quota", o.quota);
            if (o.type == 0 && !quota) fail("a gate needs quota=N");
            finish(item);
            section().objects.push_back(o);
        }
    }

    SpawnDesc spawnOf(const std::string& text) {
        Item item = splitItem(text);
        if (!item.flags.empty()) fail("\"" + item.flags[0] + "\" is not understood");
        SpawnDesc s;
        s.line = m_line;
        s.kind = monsterKind(item.word);
        positions(item, s.x, s.y, s.yGiven);
        take(item, "time", s.time);
        take(item, "num", s.num);
        take(item, "range", s.range);
        take(item, "dist", s.dist);
        auto repeat = item.named.find("repeat");
        if (repeat != item.named.end()) {
            // The first dash splits the range: "30-60" gives 30 and 60. A minimum with a minus
            // sign leaves nothing before the dash, and number refuses the empty word.
            size_t dash = repeat->second.find('-');
            if (dash == std::string::npos) fail("repeat takes MIN-MAX");
            s.repeatMin = number(repeat->second.substr(0, dash));
            s.repeatMax = number(repeat->second.substr(dash + 1));
            item.named.erase(repeat);
        }
        finish(item);
        return s;
    }

    void readSpawns(const std::string& rest) {
        for (const std::string& text : commaItems(rest)) section().spawns.push_back(spawnOf(text));
    }

    void readBoss(const std::string& rest) {
        // The line is one spawn and is not split at commas. The boss mark comes from the keyword,
        // not from the monster's name, so other kinds are accepted too.
        SpawnDesc s = spawnOf(rest);
        s.boss = true;
        section().spawns.push_back(s);
    }

    // N KIND COUNT left|right [y=Y]
    void readWaves(const std::string& rest) {
        for (const std::string& text : commaItems(rest)) {
            std::vector<std::string> w = words(text);
            if (w.size() < 4 || w.size() > 5) fail("a wave is \"N KIND COUNT left|right [y=Y]\"");
            WaveDesc wave;
            wave.line = m_line;
            wave.wave = number(w[0]);
            wave.kind = monsterKind(w[1]);
            wave.count = number(w[2]);
            if (w[3] != "left" && w[3] != "right") fail("a wave comes from the left or the right");
            wave.fromRight = w[3] == "right";
            if (w.size() == 5) {
                // rfind with position 0 matches at the start alone, so this is a prefix test.
                if (w[4].rfind("y=", 0) != 0) fail("\"" + w[4] + "\" is not understood");
                wave.y = number(w[4].substr(2));
                wave.yGiven = true;
            }
            section().waves.push_back(wave);
        }
    }

    std::string m_source;
    LevelDesc m_level;
    int m_line = 0;
};

}  // namespace

const char* themeName(Theme theme) {
    return kThemeNames[static_cast<size_t>(theme)];
}

// Numbers outside the table give an empty string rather than a null pointer, so the result can go
// straight into a std::string.
const char* monsterName(int kind) {
    return kind >= 0 && kind < static_cast<int>(kMonsterNames.size())
               ? kMonsterNames[static_cast<size_t>(kind)]
               : "";
}

const char* objectName(int type) {
    return type >= 0 && type < static_cast<int>(kObjectNames.size())
               ? kObjectNames[static_cast<size_t>(type)]
               : "";
}

LevelDesc parseLevel(const std::string& text, const std::string& source) {
    return Parser(source).run(text);
}

}  // namespace content::maps
