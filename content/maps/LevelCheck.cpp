#include "content/maps/LevelCheck.h"

#include <algorithm>
#include <array>

namespace content::maps {

namespace {

constexpr float kExitZone = 128.f;       // flat ground kept at both ends of a section change
constexpr float kPlaneDropZone = 800.f;  // the plane may drop the hero anywhere on screen one
constexpr float kBossZone = 320.f;       // boss entries stay out of sight until the camera pans
constexpr float kBossEdge = 40.f;
constexpr int kBossMinTime = 3;  // × 50 frames on screen before a boss appears
constexpr float kGateSpacing = 700.f;
constexpr float kFirstGateX = 800.f;
constexpr float kOilCanReach = 200.f;         // a blast breaks what lies this close to it
constexpr float kHeadRoom = 96.f;             // the hero (88 px) walks under a platform this high
constexpr float kCorridor = 100.f;            // the space above a floor that the hero walks through
constexpr float kTowerArenaMinWidth = 512.f;  // the opening leaves most of the top screen
constexpr int kMaxDrop = 300;                 // spawns wait for the hero within 300 px of height
constexpr float kEmbedded = 20.f;         // a start this far inside the ground could not walk out
constexpr float kFlyerClearance = 100.f;  // bombers fly at least this high
constexpr int kKeysPerDoor = 3;
constexpr float kTolerance = 1.f;

// Monsters that walk toward the escorted person; others cannot take part in an escort.
constexpr int kAmbusherKind = 4;
constexpr int kBomberKind = 6;
constexpr std::array<int, 6> kEscortKinds = {0, 2, 3, 7, 9, 11};

// Tutorial needs: the guide waits for a crate with the trial weapon part and one with a grenade
// before its camera limit of 2600, then for two crystals before 4800.
constexpr int kTutorialWeaponItem = 11;
constexpr int kTutorialGrenadeItem = 7;
constexpr int kTutorialCrystalItem = 6;
constexpr float kTutorialPickupLimit = 2580.f;
constexpr float kTutorialCrystalFrom = 3800.f;
constexpr float kTutorialCrystalTo = 4780.f;
constexpr float kTutorialCrowdFrom = 3850.f;  // out of sight until the limit moves to 4800
constexpr int kTutorialCrowd = 8;

class Checker {
public:
    explicit Checker(const LevelLayout& level) : m_level(level) {}

    // The level needs at least one section, since the checks after the loop read the first or last
    // one. A problem does not stop the run, so one call reports breaches from different sections
    // together.
    std::vector<std::string> run() {
        LevelKind kind = levelKind(m_level.level);
        for (const SectionLayout& s : m_level.sections) {
            m_section = &s;
            checkEnds(s);
            checkPlatforms(s);
            checkSpawns(s, kind);
            checkGates(s, kind);
            checkObjects(s);
            checkMovers(s);
            if (kind == LevelKind::Escort) {
                checkEscort(s);
            } else if (!s.waves.empty()) {
                report(s.waves.front().line, "only escort levels have waves");
            }
        }
        checkBoss(kind);
        if (kind == LevelKind::Survival) checkSurvival();
        if (kind == LevelKind::Tutorial) checkTutorial();
        return m_problems;
    }

private:
    // Reads m_section, which is null until run sets it, so a check called from elsewhere must set
    // it first.
    void report(int line, const std::string& what) {
        m_problems.push_back(m_section->source + " line " + std::to_string(line) + ": " + what);
    }

    // The profile over [x0, x1) is one flat stretch at the given height.
    bool flatAt(const SectionLayout& s, float x0, float x1, float height) const {
        for (const ProfileSegment& seg : s.profile) {
            // The range is half open: for 0 to 128, a segment that begins at 128 is skipped.
            // Heights are compared exactly, without kTolerance, and a range that no segment
            // touches counts as flat.
            if (seg.x1 <= x0 || seg.x0 >= x1) continue;
            if (seg.kind != TerrainPiece::Kind::Flat || seg.y0 != height) return false;
        }
        return true;
    }

    // Only asks for ground; the height and shape that flatAt tests play no part.
    bool solidUnder(const SectionLayout& s, float x0, float x1) const {
        for (const ProfileSegment& seg : s.profile) {
            if (seg.x1 > x0 && seg.x0 < x1 && !seg.hasGround()) return false;
        }
        return true;
    }

    void checkEnds(const SectionLayout& s) {
        int line = s.line;
        float w = static_cast<float>(s.width);
        // The outer ends of the level are free of this rule: the first section may begin and the
        // last may end on other ground. In a section 3200 px wide the stretch tested at the far
        // end runs from 3072 to 3200.
        if (s.section > 0 && !flatAt(s, 0, kExitZone, kStandardGround)) {
            report(line,
                   "section " + std::to_string(s.section) + " must begin on flat ground at 96");
        }
        if (!s.isLast() && !flatAt(s, w - kExitZone, w, kStandardGround)) {
            report(line, "section " + std::to_string(s.section) + " must end on flat ground at 96");
        }
        bool plane = s.section == 0 && s.level >= 0 && s.level <= 29;
        if (plane && !solidUnder(s, 0, kPlaneDropZone)) {
            report(line, "the first screen of a plane level has no pits");
        }
        std::optional<float> ground = s.groundAt(s.start.x);
        // A start over a pit has no ground value and is reported. A start at 100 accepts ground up
        // to 120. There is no lower limit, so a start high above the ground passes.
        if (!ground || *ground > s.start.y + kEmbedded) {
            report(line, "the hero's start needs ground at or below its height");
        }
    }

    void checkPlatforms(const SectionLayout& s) {
        for (const SolidRect& r : s.rects) {
            if (r.material != Material::Platform) continue;
            for (float x = r.box.x; x < r.box.right(); x += kTileSize) {
                std::optional<float> g = s.groundAt(x);
                // With ground at 96, an underside from just above 95 to just below 192 is
                // reported. At 192 the hero fits below, and at 95 or lower the platform is taken
                // as sunk into the ground.
                if (g && r.box.y < *g + kHeadRoom && r.box.y + kTolerance > *g) {
                    report(s.line, "the platform at x " +
                                       std::to_string(static_cast<int>(r.box.x)) +
                                       " leaves no room to walk under it");
                    break;
                }
            }
        }
    }

    // On the ground or on top of a platform or wall.
    bool onFloor(const SectionLayout& s, float x, float y) const {
        std::optional<float> g = s.groundAt(x);
        if (g && std::abs(*g - y) <= kTolerance) return true;
        for (const SolidRect& r : s.rects) {
            if (r.box.x <= x && x <= r.box.right() && std::abs(r.box.top() - y) <= kTolerance) {
                return true;
            }
        }
        return false;
    }

    // Walking kinds start on a floor, flyers above it, ambushers within reach of their drop.
    void checkSpawns(const SectionLayout& s, LevelKind kind) {
        if (kind == LevelKind::Escort && !s.spawns.empty()) {
            report(s.spawns.front().line, "escort levels take their monsters from waves only");
        }
        bool endless = false;
        for (const PlacedSpawn& p : s.spawns) {
            if (p.num < -1 || p.time < 0 || p.range < 0) report(p.line, "bad spawn numbers");
            if (p.num == -1) {
                endless = true;
                if (p.timeMax <= 0) report(p.line, "an endless spawn needs repeat=MIN-MAX");
            }
            if (p.timeMin > p.timeMax)
                report(p.line, "repeat runs from its minimum to its maximum");
            if (p.kind == 16) report(p.line, "aircraft come only from boss 5");
            if (isBossKind(p.kind) != p.boss) {
                report(p.line,
                       p.boss ? "only boss kinds are bosses" : "a boss needs a \"boss\" line");
            }
            if (p.kind == kAmbusherKind) {
                if (p.dist <= 0 || p.dist > kMaxDrop) report(p.line, "an ambusher drops 1-300 px");
            } else if (p.kind == kBomberKind) {
                std::optional<float> g = s.groundAt(p.x);
                if (g && p.y < *g + kFlyerClearance)
                    report(p.line, "a bomber flies above the ground");
            } else if (!onFloor(s, p.x, p.y)) {
                report(p.line, "a spawn must stand on a floor");
            }
        }
        if (endless) m_anyEndless = true;
    }

    void checkGates(const SectionLayout& s, LevelKind kind) {
        std::vector<const PlacedObject*> gates;
        for (const PlacedObject& o : s.objects) {
            if (o.type == 0) gates.push_back(&o);
        }
        if (gates.empty()) return;
        // A gate's count is read by the game without saying whether a new section starts it
        // again; with gates only in the last section both readings give the same tags.
        bool allowed = kind == LevelKind::Normal || kind == LevelKind::Distance;
        if (!allowed || !s.isLast()) {
            report(gates.front()->line,
                   "gates belong in the last section of a normal or distance level");
        }
        // Gates are numbered from left to right, whatever their order in the layout; sorting
        // pointers leaves the level itself alone.
        std::sort(gates.begin(), gates.end(),
                  [](const PlacedObject* a, const PlacedObject* b) { return a->box.x < b->box.x; });
        // Starts at 100, so that the shared spacing test makes the first gate stand at 800 or
        // further.
        float previous = kFirstGateX - kGateSpacing;
        for (size_t k = 0; k < gates.size(); ++k) {
            const PlacedObject& g = *gates[k];
            if (g.box.x - previous < kGateSpacing) {
                report(g.line, "gates stand at least 700 px apart and after the first screen");
            }
            previous = g.box.x;
            int quota = eng::valueAt(g.properties, "num").asInt();
            // Gate k is served by the spawns whose z is k + 1, so gate 0 uses z 1. A capacity of
            // -1 means endless and satisfies any quota of 1 or more; a group with no spawns gives
            // 0 and fails.
            int capacity = spawnCapacity(s, static_cast<int>(k) + 1);
            if (quota < 1 || (capacity >= 0 && capacity < quota)) {
                report(g.line, "gate " + std::to_string(k) + " asks for " + std::to_string(quota) +
                                   " kills; the spawns behind it bring " +
                                   std::to_string(capacity));
            }
        }
    }

    void checkObjects(const SectionLayout& s) {
        for (const PlacedObject& o : s.objects) {
            if (o.type == 16) {
                int keys = 0;
                // Counts keys by position only: whether the hero can get to them is not tested
                // here, and the same three keys can serve two doors.
                for (const PlacedObject& k : s.objects) keys += k.type == 15 && k.box.x < o.box.x;
                if (keys < kKeysPerDoor) report(o.line, "a door needs three keys before it");
            }
            if (o.type == 10) {
                // Left edges are compared, and the can must lie strictly before the wall: for a
                // wall at 1200, a can from 1000 up to just under 1200 will do.
                bool can =
                    std::any_of(s.objects.begin(), s.objects.end(), [&](const PlacedObject& c) {
                        return c.type == 14 && c.box.x < o.box.x &&
                               o.box.x - c.box.x <= kOilCanReach;
                    });
                if (!can) report(o.line, "a blast wall needs an oil can within 200 px before it");
            }
            if (o.type == 18) {
                bool water =
                    std::any_of(s.objects.begin(), s.objects.end(), [&](const PlacedObject& w) {
                        return w.type == 19 && w.box.x <= o.box.x && o.box.right() <= w.box.right();
                    });
                if (!water) report(o.line, "fish live in water");
            }
        }
    }

    static bool overlaps(const Box& a, const Box& b) {
        // Boxes that only share an edge do not overlap, so a piece may slide along exactly at the
        // limit.
        return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
    }

    // The whole space a moving or falling solid object sweeps through.
    static Box sweptBox(const PlacedObject& o) {
        Box b = o.box;
        auto end = [&](const char* key) { return eng::valueAt(o.properties, key).asFloat(); };
        if (o.type == 2 || o.type == 6) {
            float to = end(o.type == 2 ? "max" : "to");
            // b.x is set first because the width is measured from it. A piece 128 px wide that
            // goes from 1000 to 1300 sweeps 1000 to 1428, a width of 428.
            b.x = std::min(o.box.x, to);
            b.w = std::max(o.box.x, to) + o.box.w - b.x;
        } else if (o.type == 3) {
            // The end is the height of the underside, so the object's own height is added on top
            // of the travel.
            b.h = std::max(end("max"), o.box.y) + o.box.h - o.box.y;
        } else if (o.type == 11) {
            b.y = end("max");
            b.h = o.box.top() - b.y;
        }
        return b;
    }

    // Moving, sinking and crumbling pieces are solid: they may only move where nobody walks.
    void checkMovers(const SectionLayout& s) {
        for (const PlacedObject& o : s.objects) {
            if (o.type != 2 && o.type != 3 && o.type != 4 && o.type != 6 && o.type != 11) continue;
            Box swept = sweptBox(o);
            // Type 2 must go right, type 3 up and type 11 down. Type 6 may go either way, which is
            // why sweptBox takes the smaller and the larger of its two ends.
            if ((o.type == 2 && end(o, "max") <= o.box.x) ||
                (o.type == 3 && end(o, "max") <= o.box.y) ||
                (o.type == 11 && end(o, "max") >= o.box.y)) {
                report(o.line, "a mover's end must lie ahead of its start");
            }
            for (const SolidRect& r : s.rects) {
                // The rectangle is made 100 px taller, so a floor with its top at 96 keeps movers
                // out up to 196.
                if (overlaps(swept, {r.box.x, r.box.y, r.box.w, r.box.h + kCorridor})) {
                    report(o.line, std::string(objectName(o.type)) + " at x " +
                                       std::to_string(static_cast<int>(o.box.x)) +
                                       " moves through ground or the way above it");
                    break;
                }
            }
        }
    }

    static float end(const PlacedObject& o, const char* key) {
        return eng::valueAt(o.properties, key).asFloat();
    }

    void checkEscort(const SectionLayout& s) {
        if (s.screens() != 2) report(s.line, "escort maps are two screens wide");
        for (int wave = 1; wave <= kEscortWaves; ++wave) {
            bool found = std::any_of(s.waves.begin(), s.waves.end(),
                                     [&](const PlacedWave& w) { return w.wave == wave; });
            if (!found) report(s.line, "escort wave " + std::to_string(wave) + " is missing");
        }
        for (const PlacedWave& w : s.waves) {
            if (w.count < 1) report(w.line, "a wave brings at least one monster");
            // A wave ends with its last kill, and the automatic fire never aims up at a bomber.
            if (w.kind == kBomberKind) {
                report(w.line, "a bomber flies out of the automatic fire's reach");
                continue;
            }
            if (std::find(kEscortKinds.begin(), kEscortKinds.end(), w.kind) == kEscortKinds.end()) {
                report(w.line, std::string(monsterName(w.kind)) + " cannot walk to the escort");
            }
        }
    }

    void checkBoss(LevelKind kind) {
        int boss = bossKind(m_level.level);
        std::vector<std::pair<const SectionLayout*, const PlacedSpawn*>> bosses;
        for (const SectionLayout& s : m_level.sections) {
            for (const PlacedSpawn& p : s.spawns) {
                if (p.boss) bosses.push_back({&s, &p});
            }
        }
        m_section = &m_level.sections.back();
        if (boss < 0) {
            if (!bosses.empty()) report(bosses.front().second->line, "this level has no boss");
            return;
        }
        // Both none and several end the check here, because the tests that follow look at one
        // boss.
        if (bosses.size() != 1) {
            report(m_section->line, "a boss level has exactly one boss");
            return;
        }
        const SectionLayout& s = *bosses.front().first;
        const PlacedSpawn& p = *bosses.front().second;
        if (p.kind != boss)
            report(p.line, std::string("this level's boss is ") + monsterName(boss));
        if (!s.isLast()) report(p.line, "the boss waits in the last section");
        float w = static_cast<float>(s.width);
        int floor = arenaFloor(s.level);
        // A gallery asks only for a flat right half; the boss's position and waiting time are not
        // tested.
        if (kind == LevelKind::Gallery) {
            if (!flatAt(s, w / 2, w, static_cast<float>(floor))) {
                report(p.line, "the arena's right half is flat at " + std::to_string(floor));
            }
            return;
        }
        // In a section 4800 px wide the boss may stand from 4480 to 4760.
        if (p.x < w - kBossZone || p.x > w - kBossEdge) {
            report(p.line, "the boss stands in the last 320 px, out of sight before the arena");
        }
        if (p.time < kBossMinTime) report(p.line, "the boss waits time=3 or more");
        if (std::abs(p.y - static_cast<float>(floor)) > kTolerance) {
            report(p.line, "the boss stands on the arena floor at " + std::to_string(floor));
        }
        // The tower's floor is a solid rectangle high above the terrain, so the profile test is
        // replaced by checkTowerArena.
        bool tower = s.height > kScreenHeight && s.level == 30;
        if (!tower && !flatAt(s, w - kScreenWidth, w, static_cast<float>(floor))) {
            report(p.line, "the last screen is a flat arena at " + std::to_string(floor));
        }
        if (tower) checkTowerArena(s, floor, p.line);
    }

    // The tower's arena is a floor from its opening (the way up, which HeroReach checks) to
    // the map's right edge, over most of the top screen.
    void checkTowerArena(const SectionLayout& s, int floor, int line) {
        bool wide = std::any_of(s.rects.begin(), s.rects.end(), [&](const SolidRect& r) {
            return r.box.right() >= s.width && r.box.w >= kTowerArenaMinWidth &&
                   r.box.top() == floor;
        });
        if (!wide) {
            report(line, "the tower's arena floor reaches the right edge at " +
                             std::to_string(floor) + " and spans 512 px or more");
        }
    }

    void checkSurvival() {
        m_section = &m_level.sections.front();
        if (!m_anyEndless)
            report(m_section->line, "a survival level needs spawns that never run out");
    }

    bool crateWithItem(int item, float from, float to) const {
        for (const PlacedObject& o : m_level.sections.front().objects) {
            // The whole crate must lie inside the range, not just its left edge.
            if (o.type == 1 && eng::valueAt(o.properties, "item").asInt() == item &&
                o.box.x >= from && o.box.right() <= to) {
                return true;
            }
        }
        return false;
    }

    void checkTutorial() {
        m_section = &m_level.sections.front();
        if (!crateWithItem(kTutorialWeaponItem, 0, kTutorialPickupLimit) ||
            !crateWithItem(kTutorialGrenadeItem, 0, kTutorialPickupLimit)) {
            report(m_section->line,
                   "the tutorial needs the weapon-part and grenade crates before x 2580");
        }
        int crystals = 0;
        for (const PlacedObject& o : m_section->objects) {
            crystals += o.type == 1 &&
                        eng::valueAt(o.properties, "item").asInt() == kTutorialCrystalItem &&
                        o.box.x >= kTutorialCrystalFrom && o.box.right() <= kTutorialCrystalTo;
        }
        if (crystals < 2)
            report(m_section->line, "the tutorial needs two crystal crates between 3800 and 4780");
        int crowd = 0;
        for (const PlacedSpawn& p : m_section->spawns) {
            // A spawn with num 3 brings four monsters, so two of them make up the eight. An
            // endless spawn has num -1 and adds nothing.
            if (p.x >= kTutorialCrowdFrom && p.x <= kTutorialCrystalTo) crowd += p.num + 1;
        }
        if (crowd < kTutorialCrowd)
            report(m_section->line, "the tutorial's skill step needs eight monsters at once");
    }

    const LevelLayout& m_level;
    const SectionLayout* m_section = nullptr;
    std::vector<std::string> m_problems;
    bool m_anyEndless = false;
};

}  // namespace

int spawnCapacity(const SectionLayout& section, int z) {
    int total = 0;
    for (const PlacedSpawn& p : section.spawns) {
        // No gate may wait for a kill the player cannot be sure of: the automatic fire looks
        // 50 px up and down only, so a bomber flying over the ground is never its target, and an
        // ambusher's rock that lands on the hero takes the ambusher away unkilled.
        if (p.z != z || p.kind == kBomberKind || p.kind == kAmbusherKind) continue;
        if (p.num < 0) return -1;
        total += p.num + 1;
    }
    return total;
}

std::vector<std::string> checkLevel(const LevelLayout& level) {
    return Checker(level).run();
}

}  // namespace content::maps
