/*
 * Decides whether a hero can get from a section's start to its goal by replaying the game's motion
 * frame by frame. The section becomes a World of boxes, slopes and locks, which answers the
 * collision questions that stepFrame asks on each frame. Search spreads breadth-first from the
 * settled start, trying short walks and jumps from each place and keeping those that end on top of
 * something. Keys and cans noticed on the way open locks, after which the World is indexed again
 * and the search starts over. Separately, jumpFigures measures a jump over flat ground with the
 * same order of speed and position updates.
 */
#include "content/maps/HeroReach.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>

namespace content::maps {

namespace {

constexpr float kGroundProbe = 0.8f;  // the game looks this far below the feet for ground
// Must stay below kGroundProbe: a hero lifted to top + 0.7 probes at top - 0.1 and so still finds
// the ground. With 0.9 here it would count as airborne after each step-up.
constexpr float kStepTop = 0.7f;      // a step-up puts the hero this far above the top
// Means no top was found; it has to be 0 or less, because blocked() reads such a value as free.
constexpr float kNoTop = -100.f;
constexpr float kSlopeSink = 2.f;      // slopes are tested 2 px lower when walking
constexpr float kScreenMargin = 20.f;  // the hero stops 20 px from the screen's edges
constexpr float kDeathY = -200.f;
// Caps each simulated flight, so a hero that neither lands nor dies cannot keep the search
// running.
constexpr int kMaxFrames = 400;
// A walk that ends in the cell it began in is dropped as already seen, so these frames times the
// walk speed should cover at least kPlaceWidth, or walking can stall.
constexpr int kWalkFrames = 4;
// Counted from frame 0, so the second jump starts on the seventh frame of the flight. It must not
// be 0, which fly() takes as the top of the first jump.
constexpr int kEarlySecondJump = 6;
constexpr int kBucket = 64;
constexpr int kPlaceWidth = 16;
constexpr int kPlaceHeight = 8;
constexpr float kSupportBelow = 3.f;  // a landing counts when the top is this close under the feet
constexpr float kWalkOut = 100.f;     // the walk-out starts this far before the section's end
constexpr float kArenaDepth = 700.f;  // the arena opens when the camera passes the last 1.4 screens
constexpr float kArenaFloorSlack = 30.f;
constexpr float kKeyOffsetX = 30.f;  // a key is picked up over [x + 30, x + 50] × [y + 20, y + 40]
constexpr float kKeyOffsetY = 20.f;
constexpr float kHeroHalfWidth = 20.f;
constexpr float kCanReach = 100.f;  // close enough to hit an oil can
constexpr float kBlastReach = 200.f;
constexpr int kKeysPerDoor = 3;

// None marks a solid that stays for good; the other two vanish from the lookup once openLocks()
// opens them.
enum class Lock { None, Door, BlastWall };

struct Solid {
    Box box;
    Lock lock = Lock::None;
};

// The point (x, y) is the middle of the feet and a positive vy is upwards. jumps is 0 on the
// ground and counts the jumps used since.
struct Hero {
    float x = 0, y = 0, vy = 0;
    int jumps = 0;
};

// Holds the section by reference, so the section must outlive it. Solids include their left and
// right edges while plain rectangles and slopes leave them out, and every test here keeps that
// difference.
class World {
public:
    World(const SectionLayout& s, const HeroModel& hero) : m_section(s), m_hero(hero) {
        for (const SolidRect& r : s.rects) m_rects.push_back(r.box);
        m_slopes = s.slopes;
        for (const PlacedObject& o : s.objects) {
            if (o.type == 9 || o.type == 13) m_solids.push_back({o.box, Lock::None});
            if (o.type == 16) m_solids.push_back({o.box, Lock::Door});
            if (o.type == 10) m_solids.push_back({o.box, Lock::BlastWall});
            if (o.type == 15) m_keys.push_back(o.box);
            if (o.type == 14) m_cans.push_back(o.box);
        }
        // Runs parallel to m_solids and must be sized before index(), which reads it to skip open
        // locks.
        m_open.assign(m_solids.size(), false);
        index();
    }

    const SectionLayout& section() const { return m_section; }
    const HeroModel& hero() const { return m_hero; }
    std::vector<Solid>& solids() { return m_solids; }
    std::vector<bool>& open() { return m_open; }
    const std::vector<Box>& keys() const { return m_keys; }
    const std::vector<Box>& cans() const { return m_cans; }

    // The game's RectInRect: nothing collides vertically while the hero rises.
    static bool rectInRect(float a, float b, float c, float d, float vy) {
        // Because of this, a rising hero finds no ground and is never blocked sideways; only
        // headBump() can stop it.
        if (vy > 0) return false;
        // Touching counts as overlap: feet at exactly 100 collide with a top at 100.
        return a <= c + d && c <= a + b;
    }

    // Reports overlap at any depth, so a hero deep inside a wall counts as grounded too. Search
    // sorts such landings out with standsOnTop().
    bool inWall(float x, float y, float vy) const {
        const Bucket& b = bucketAt(x);
        float h = m_hero.height;
        for (int i : b.solids) {
            const Box& o = m_solids[static_cast<size_t>(i)].box;
            if (o.x <= x && x <= o.right() && rectInRect(y, h, o.y, o.h, vy)) return true;
        }
        for (int i : b.rects) {
            const Box& r = m_rects[static_cast<size_t>(i)];
            if (r.x < x && x < r.right() && rectInRect(y, h, r.y, r.h, vy)) return true;
        }
        for (int i : b.slopes) {
            const Slope& s = m_slopes[static_cast<size_t>(i)];
            // A slope is solid from its box's bottom up to the surface at x, so the feet are
            // compared relative to that bottom.
            if (s.box.x < x && x < s.box.right() &&
                rectInRect(y - s.box.y, h, 0, s.surfaceAt(x), vy)) {
                return true;
            }
        }
        return false;
    }

    // The game's head bump: a rising hero stops when the box it rises into meets something
    // whose underside is at or above its head (a wall it is passing through is no ceiling).
    bool headBump(float x, float y, float vy) const {
        if (vy <= 0) return false;
        const Bucket& b = bucketAt(x);
        float h = m_hero.height, head = y + h, top = y + vy;
        // The first and last tests together catch undersides between the head and the head plus
        // vy: at vy 12, anything from head height to 12 px above it.
        auto meets = [&](float low, float high) {
            return low >= head && top <= high && low <= top + h;
        };
        for (int i : b.solids) {
            const Box& o = m_solids[static_cast<size_t>(i)].box;
            if (o.x <= x && x <= o.right() && meets(o.y, o.y + o.h)) return true;
        }
        for (int i : b.rects) {
            const Box& r = m_rects[static_cast<size_t>(i)];
            if (r.x < x && x < r.right() && meets(r.y, r.y + r.h)) return true;
        }
        for (int i : b.slopes) {
            const Slope& s = m_slopes[static_cast<size_t>(i)];
            if (s.box.x < x && x < s.box.right() && meets(s.box.y, s.box.y + s.surfaceAt(x)))
                return true;
        }
        return false;
    }

    // The game's CheckCrash with the hero's box: true when the step to x is blocked; a step
    // up of less than the step height lifts y.
    bool blocked(float x, float& y, float vy) const {
        // The kinds are tried in the order solids, slopes, rectangles, and a hit in one kind skips
        // the later ones. Within a kind the lowest index wins, so the order of the section's lists
        // can decide the step.
        const Bucket& b = bucketAt(x);
        float h = m_hero.height;
        float e = kNoTop;
        bool found = false;
        for (int i : b.solids) {
            const Box& o = m_solids[static_cast<size_t>(i)].box;
            if (o.x <= x && x <= o.right() && rectInRect(y, h, o.y, o.h, vy)) {
                e = o.top() + kStepTop;
                found = true;
                break;
            }
        }
        if (!found) {
            for (int i : b.slopes) {
                const Slope& s = m_slopes[static_cast<size_t>(i)];
                if (!(s.box.x < x && x < s.box.right())) continue;
                float base = s.box.y - kSlopeSink;
                float surface = s.surfaceAt(x);
                if (rectInRect(y - base, h, 0, surface, vy)) {
                    e = std::max(e, base + surface + kStepTop);
                    found = true;
                }
                // Only the first slope spanning x is tested, whether or not it was hit.
                break;
            }
        }
        if (!found) {
            for (int i : b.rects) {
                const Box& r = m_rects[static_cast<size_t>(i)];
                if (r.x < x && x < r.right() && rectInRect(y, h, r.y, r.h, vy)) {
                    e = std::max(e, r.top() + kStepTop);
                    break;
                }
            }
        }
        // Covers both no hit and a top so low that e is not above 0; neither stops the hero.
        if (e <= 0) return false;
        // With a step height of 20 and a top at 100, e is 100.7: feet at 90 need 10.7 and are
        // lifted to 100.7, while feet at 80 need 20.7 and are blocked.
        if (e > y && e - y < m_hero.stepUp) {
            y = e;
            return false;
        }
        return true;
    }

    // The top of what the hero stands on, when it stands on one rather than inside it.
    bool standsOnTop(float x, float y) const {
        const Bucket& b = bucketAt(x);
        // The upper bound admits feet that sank into the top during the last frame of a fall, as
        // long as a step-up could still lift them out.
        auto near = [&](float top) { return top >= y - kSupportBelow && top < y + m_hero.stepUp; };
        for (int i : b.solids) {
            const Box& o = m_solids[static_cast<size_t>(i)].box;
            if (o.x <= x && x <= o.right() && near(o.top())) return true;
        }
        for (int i : b.rects) {
            const Box& r = m_rects[static_cast<size_t>(i)];
            if (r.x < x && x < r.right() && near(r.top())) return true;
        }
        for (int i : b.slopes) {
            const Slope& s = m_slopes[static_cast<size_t>(i)];
            if (s.box.x < x && x < s.box.right() && near(s.box.y + s.surfaceAt(x))) return true;
        }
        return false;
    }

    // Rebuilds the lookup after a lock opened: open locks are taken out.
    void index() {
        // A section 1000 px wide gets 17 buckets, the spare ones covering the remainder and the
        // right edge.
        size_t count = static_cast<size_t>(m_section.width / kBucket + 2);
        m_buckets.assign(count, Bucket{});
        // Lists a box in every bucket it touches plus one on each side: x from 130 to 200 lies in
        // buckets 2 and 3 and is listed in 1 to 4. A query then needs a single bucket.
        auto spread = [&](const Box& box, auto member, int i) {
            int first = std::max(0, static_cast<int>(std::floor(box.x / kBucket)) - 1);
            int last = std::min(static_cast<int>(count) - 1,
                                static_cast<int>(std::floor(box.right() / kBucket)) + 1);
            for (int c = first; c <= last; ++c)
                (m_buckets[static_cast<size_t>(c)].*member).push_back(i);
        };
        for (size_t i = 0; i < m_solids.size(); ++i) {
            if (!m_open[i]) spread(m_solids[i].box, &Bucket::solids, static_cast<int>(i));
        }
        for (size_t i = 0; i < m_rects.size(); ++i)
            spread(m_rects[i], &Bucket::rects, static_cast<int>(i));
        for (size_t i = 0; i < m_slopes.size(); ++i) {
            spread(m_slopes[i].box, &Bucket::slopes, static_cast<int>(i));
        }
    }

private:
    struct Bucket {
        std::vector<int> solids, rects, slopes;
    };

    // Clamped, so positions outside the section use the first or last bucket.
    const Bucket& bucketAt(float x) const {
        int c = std::clamp(static_cast<int>(std::floor(x / kBucket)), 0,
                           static_cast<int>(m_buckets.size()) - 1);
        return m_buckets[static_cast<size_t>(c)];
    }

    const SectionLayout& m_section;
    HeroModel m_hero;
    std::vector<Box> m_rects;
    std::vector<Slope> m_slopes;
    std::vector<Solid> m_solids;
    std::vector<bool> m_open;
    std::vector<Box> m_keys, m_cans;
    std::vector<Bucket> m_buckets;
};

enum class Outcome { Landed, Died, TimedOut };

// One frame of the game's hero motion: the head bump, the vertical tests and gravity first, then
// the vertical move, then the horizontal step with its collision. Returns whether the hero stood
// this frame.
bool stepFrame(const World& world, Hero& h, int dir) {
    const HeroModel& m = world.hero();
    // Clearing the speed first matters: the ground test below ignores a hero that still rises.
    if (world.headBump(h.x, h.y, h.vy)) h.vy = 0;
    bool grounded = world.inWall(h.x, h.y - kGroundProbe, h.vy);
    bool airborne = h.vy > 0 || !grounded;
    if (airborne) {
        // Gravity acts before the move, so the first frame of a jump rises by the jump speed less
        // gravity. jumpFigures() relies on the same order.
        h.vy = std::max(h.vy - m.gravity, -m.maxFallSpeed);
    } else {
        h.vy = 0;
        h.jumps = 0;
    }
    h.y += h.vy;
    if (dir != 0) {
        float speed = airborne ? m.airSpeed : m.walkSpeed;
        float nx = std::clamp(h.x + dir * speed, kScreenMargin,
                              static_cast<float>(world.section().width) - kScreenMargin);
        // The lifted height is kept only together with the step; a blocked hero keeps its x but
        // still makes its vertical move.
        float ny = h.y;
        if (!world.blocked(nx, ny, h.vy)) {
            h.x = nx;
            h.y = ny;
        }
    }
    return !airborne;
}

// Lets a hero placed in the air come down; false when there is nothing to land on.
bool settle(const World& world, Hero& h) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if (stepFrame(world, h, 0)) return true;
        if (h.y < kDeathY) return false;
    }
    return false;
}

// Runs frames until the hero stands again after leaving the ground. secondJump: the frame at
// which to jump again, 0 for the top of the first jump, -1 for none.
Outcome fly(const World& world, Hero& h, int dir, int secondJump) {
    // A jump counts as having left the ground at once, so one that bumps its head while still on
    // the ground lands where it began. A walk-off needs a frame in the air first.
    bool left = h.vy > 0;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        bool atTop = h.vy <= 0 && h.jumps == 1;
        bool due = secondJump == 0 ? atTop : frame == secondJump;
        // Requiring exactly one used jump limits the flight to one extra jump and rules it out for
        // a hero that walked off an edge.
        if (secondJump >= 0 && due && h.jumps == 1 && world.hero().maxJumps > 1) {
            h.vy = world.hero().jumpSpeed;
            h.jumps = 2;
        }
        bool stood = stepFrame(world, h, dir);
        if (h.y < kDeathY) return Outcome::Died;
        if (stood && left) return Outcome::Landed;
        if (!stood) left = true;
    }
    return Outcome::TimedOut;
}

// A spot where the hero stands still, which is all the search needs to remember between moves.
struct Place {
    float x, y;
};

class Search {
public:
    explicit Search(World& world) : m_world(world) {}

    ReachResult run() {
        ReachResult result;
        result.goal = goalText();
        const SectionLayout& s = m_world.section();
        Hero start{s.start.x, s.start.y, 0, 0};
        if (!settle(m_world, start)) {
            result.goal += " (the start has no ground)";
            return result;
        }
        // Locks only ever open, so each further round has at least one lock fewer and the loop
        // must end.
        while (true) {
            explore({start.x, start.y}, result);
            if (result.reached || !openLocks()) break;
        }
        return result;
    }

private:
    // Places in one cell of 16 by 8 px count as the same, and the first one found stands for all.
    // For example (100, 100.7) gives column 6 and row 13, so the key is 6 * 1000003 + 13. The
    // factor keeps columns apart while rows stay far below it.
    static long long keyOf(const Place& p) {
        long long kx = static_cast<long long>(std::floor(p.x / kPlaceWidth));
        long long ky = static_cast<long long>(std::lround(p.y / kPlaceHeight));
        return kx * 1000003LL + ky;
    }

    bool isGoal(const Place& p) const {
        const SectionLayout& s = m_world.section();
        float w = static_cast<float>(s.width);
        // The hero stops 20 px before the edge, which leaves an 80 px strip where this can hold.
        if (!s.isLast()) return p.x > w - kWalkOut;
        switch (levelKind(s.level)) {
            case LevelKind::Gallery:
                return true;
            case LevelKind::Boss:
            case LevelKind::Tutorial:
                // The tower's boss wakes once the hero is within the top screen.
                if (s.level == 30) return p.y >= s.height - kScreenHeight;
                return p.x > w - kArenaDepth &&
                       std::abs(p.y - arenaFloor(s.level)) < kArenaFloorSlack;
            case LevelKind::Special:
                return p.x > w - kArenaDepth && p.y < kScreenHeight;
            default:
                return p.x > w - kWalkOut;
        }
    }

    // Follows the same cases as isGoal(); change both together so that the text names the goal
    // actually tested.
    std::string goalText() const {
        const SectionLayout& s = m_world.section();
        if (!s.isLast()) return "the section's end";
        switch (levelKind(s.level)) {
            case LevelKind::Gallery:
                return "the arena floor";
            case LevelKind::Boss:
            case LevelKind::Tutorial:
                return s.level == 30 ? "the top of the tower" : "the boss arena";
            case LevelKind::Special:
                return "the arena at the bottom";
            default:
                return "the level's end";
        }
    }

    void explore(Place start, ReachResult& result) {
        // Starts empty in every round, so places seen before a lock opened are tried again, and
        // result.places adds up over the rounds.
        std::unordered_set<long long> seen;
        std::deque<Place> queue;
        auto visit = [&](const Place& p) {
            // Standing in stepFrame() only means touching something, so a landing inside a wall is
            // refused here.
            if (!m_world.standsOnTop(p.x, p.y)) return;
            if (!seen.insert(keyOf(p)).second) return;
            queue.push_back(p);
            note(p);
        };
        visit(start);
        while (!queue.empty()) {
            Place p = queue.front();
            queue.pop_front();
            ++result.places;
            if (p.x > result.furthestX) result.furthestX = p.x, result.furthestY = p.y;
            if (isGoal(p)) {
                result.reached = true;
                return;
            }
            for (int dir : {-1, 1}) {
                Hero h{p.x, p.y, 0, 0};
                bool fell = false;
                // Stops at the first frame without ground; the fall then goes on in the same
                // direction from that position and speed.
                for (int f = 0; f < kWalkFrames && !fell; ++f) fell = !stepFrame(m_world, h, dir);
                if (fell && fly(m_world, h, dir, -1) != Outcome::Landed) continue;
                visit({h.x, h.y});
            }
            for (int dir : {-1, 0, 1}) {
                // Three directions times three choices of second jump give nine flights per place,
                // each holding its direction until it ends.
                for (int second : {-1, 0, kEarlySecondJump}) {
                    Hero h{p.x, p.y, m_world.hero().jumpSpeed, 1};
                    if (fly(m_world, h, dir, second) == Outcome::Landed) visit({h.x, h.y});
                }
            }
        }
    }

    // Keys and oil cans within reach of a place the hero stands on.
    void note(const Place& p) {
        // Runs only for places where the hero stands, so a key merely passed in flight is not
        // counted.
        const std::vector<Box>& keys = m_world.keys();
        for (size_t i = 0; i < keys.size(); ++i) {
            const Box& k = keys[i];
            float kx = k.x + kKeyOffsetX, ky = k.y + kKeyOffsetY;
            // A key box at x 100 and 20 wide is picked up from 130 to 150, which the hero's 40 px
            // width widens to standing positions from 110 to 170.
            bool overX = p.x - kHeroHalfWidth <= kx + k.w && kx <= p.x + kHeroHalfWidth;
            bool overY = p.y <= ky + k.h && ky <= p.y + m_world.hero().height;
            if (overX && overY) m_keysTaken.insert(i);
        }
        const std::vector<Box>& cans = m_world.cans();
        for (size_t i = 0; i < cans.size(); ++i) {
            const Box& c = cans[i];
            if (std::abs(p.x - (c.x + c.w / 2)) <= kCanReach && std::abs(p.y - c.y) <= c.h) {
                m_cansHit.insert(i);
            }
        }
    }

    // Opens what the keys and cans found so far open; false when nothing new opened.
    bool openLocks() {
        bool changed = false;
        std::vector<Solid>& solids = m_world.solids();
        std::vector<bool>& open = m_world.open();
        for (size_t i = 0; i < solids.size(); ++i) {
            if (open[i]) continue;
            bool opens = false;
            // Keys are not used up: the third one opens every door at once.
            if (solids[i].lock == Lock::Door) opens = m_keysTaken.size() >= kKeysPerDoor;
            if (solids[i].lock == Lock::BlastWall) {
                for (size_t c : m_cansHit) {
                    const Box& can = m_world.cans()[c];
                    // Measured between left edges and by x alone, so height plays no part.
                    opens = opens || std::abs(can.x - solids[i].box.x) <= kBlastReach;
                }
            }
            if (opens) open[i] = changed = true;
        }
        // Needed because collision tests read the buckets, not the open flags.
        if (changed) m_world.index();
        return changed;
    }

    World& m_world;
    // Indices into the World's lists; as sets they count a key once however often it is passed,
    // and they last across rounds.
    std::unordered_set<size_t> m_keysTaken, m_cansHit;
};

}  // namespace

HeroModel gameHero() {
    return HeroModel{};
}

// Fields not set here keep HeroModel's defaults, so changing a default affects this hero as well.
HeroModel plannedHero() {
    HeroModel m;
    m.jumpSpeed = 30.f;
    m.airSpeed = 5.4f;
    m.stepUp = 20.f;
    return m;
}

JumpFigures jumpFigures(const HeroModel& hero) {
    JumpFigures f;
    // With jump speed 30, gravity 2 and no fall cap reached, the rises are 28, 26 and so on down
    // to 2: an apex of 210 at frame 14. The feet are back at 0 on frame 29, so an air speed of 5.4
    // gives a reach of 156.6.
    auto run = [&](bool twice, float& apex, float& reach, int* apexFrames) {
        float y = 0, vy = hero.jumpSpeed, x = 0;
        int jumps = 1;
        for (int frame = 1; frame < kMaxFrames; ++frame) {
            // The second jump comes at the top of the first, as in fly() with secondJump 0.
            if (twice && jumps == 1 && vy <= 0) vy = hero.jumpSpeed, jumps = 2;
            vy = std::max(vy - hero.gravity, -hero.maxFallSpeed);
            y += vy;
            x += hero.airSpeed;
            if (y > apex) {
                apex = y;
                if (apexFrames) *apexFrames = frame;
            }
            if (y <= 0) break;
        }
        reach = x;
    };
    run(false, f.apex, f.reach, &f.apexFrames);
    run(true, f.doubleApex, f.doubleReach, nullptr);
    return f;
}

ReachResult checkReach(const SectionLayout& section, const HeroModel& hero) {
    // A fresh World for each call, since the search opens its locks.
    World world(section, hero);
    return Search(world).run();
}

}  // namespace content::maps
