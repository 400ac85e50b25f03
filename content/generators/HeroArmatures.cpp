// The three heroes' armatures with their sheets, and the weapon sheets whose frames the hero's
// hand and blade bones show. Every hero file holds animations 0-35 (the game's animation numbers
// 1-36); each is a distinct pose or motion so that a screenshot shows which one plays.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/Geometry.h"
#include "content/Palette.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/HumanMotions.h"
#include "content/armature/HumanRig.h"
#include "content/armature/Sketch.h"
#include "content/generators/Generators.h"
#include "content/generators/HeroGear.h"

namespace content {

namespace {

namespace pal = palette;
using namespace armature;
using eng::Color4B;
using eng::Vec2;

// Distances measured on the hero are divided by it before they are used inside the gun bone: 25
// units beside the hero are 20 units in the bone.
constexpr float kGameBoneScale = 1.25f;  // the game enlarges the gun bone by this
constexpr int kZEffect = 12;
// writeHero compares the finished armature with this count, so the list in heroAnimations and this
// number have to change together.
constexpr int kHeroAnimations = 36;

// What sets one hero apart. writeHero reads it to pick the sheets, to shape and dress the rig and
// to choose between carried weapons and the bot's built-in ones. A member that a hero's function
// leaves out keeps its default.
struct HeroSpec {
    std::string file;        // description, sheet and picture base name
    std::string armature;    // the armature the game creates
    std::string extraSheet;  // extra sheet the game loads with the hero, or ""
    std::string gunSheet;    // weapon sheets, or "" (the bot has none)
    std::string bladeSheet;
    // How many entries are taken from the head of gear::kGunFrames. The list of muzzles needs at
    // least as many, because writeHero reads one muzzle for each gun.
    size_t guns = 0;
    size_t blades = 0;
    HumanLook look;
    // Colours the slash trail, and for the bot its blade as well.
    Color4B trail;
    // Switches writeHero to the cannon and blade drawn here, another front arm bone name and the
    // extra Frost tint, and makes heroAnimations replace seven of its rows.
    bool bot = false;
    // Per gun display: where the game shows its muzzle flash, from the hero's feet (x forward,
    // y up; a negative y: only x is given, the flame rises from the nozzle on its own).
    std::vector<Vec2> muzzles;
};

// Nine guns go with nine muzzle points. The last point has y = -1, so gunDisplay aims that gun at
// shoulder height, 44 units in front of the feet.
HeroSpec heroZero() {
    HeroSpec h;
    h.file = "zhujiao";
    h.armature = "dongzuo1";
    h.extraSheet = "zhujiao_1";
    h.gunSheet = "qiangqiang";
    h.bladeSheet = "tulongdao";
    h.guns = 9;
    h.blades = 3;
    h.muzzles = {{55, 59}, {51, 54}, {57, 53}, {54, 56}, {58, 46},
                 {50, 41}, {60, 59}, {72, 44}, {44, -1}};
    HumanLook& l = h.look;
    l.prefix = "zhujiao";
    l.skin = pal::kSkin;
    l.hair = {58, 40, 30, 255};
    l.top = pal::kHeroBlue;
    l.sleeve = pal::shade(pal::kHeroBlue, -0.1f);
    l.legs = {46, 52, 74, 255};
    l.boots = {92, 62, 40, 255};
    l.belt = {92, 62, 40, 255};
    l.accent = pal::kEnemyRed;
    l.head = HeadStyle::Bandana;
    l.torso = TorsoStyle::Strap;
    l.armRest = 8.f;
    h.trail = {200, 230, 255, 200};
    return h;
}

// No extra sheet is named, so writeHero packs the grenade and the trail into the body sheet.
// gunDisplay takes the arm length from the rig, so a change of the arm here also moves the point
// where the guns are gripped.
HeroSpec heroOne() {
    HeroSpec h;
    h.file = "zhujiao2";
    h.armature = "dongzuo";
    h.gunSheet = "qiangqiang2";
    h.bladeSheet = "tulongdao2";
    h.guns = 11;
    h.blades = 4;
    h.muzzles = {{40, 59}, {37, 54}, {44, 53}, {48, 56}, {41, 51}, {32, 46},
                 {49, 59}, {53, 51}, {32, -1}, {48, 53}, {48, 56}};
    HumanLook& l = h.look;
    l.prefix = "zhujiao2";
    l.size = 0.95f;
    l.armLength = 19.f;
    l.skin = {246, 208, 178, 255};
    l.hair = {156, 62, 40, 255};
    l.top = {186, 64, 150, 255};
    l.sleeve = {162, 52, 130, 255};
    l.legs = {52, 40, 74, 255};
    l.boots = {36, 34, 46, 255};
    l.belt = pal::kGold;
    l.accent = pal::kGold;
    l.head = HeadStyle::Ponytail;
    l.torso = TorsoStyle::Jacket;
    l.armRest = 8.f;
    h.trail = {255, 190, 230, 200};
    return h;
}

// The gun and blade counts stay 0 and the weapon sheet names stay empty, so no weapon sheets are
// written. The cannon, blade, grenade and trail go to the extra sheet instead. The armature name
// is the same as heroOne's; only the file names keep the two apart.
HeroSpec heroBot() {
    HeroSpec h;
    h.file = "bot";
    h.armature = "dongzuo";
    h.extraSheet = "bot1";
    HumanLook& l = h.look;
    l.prefix = "bot";
    l.bulk = 1.2f;
    l.skin = {150, 160, 176, 255};
    l.top = {120, 130, 152, 255};
    l.sleeve = {96, 106, 126, 255};
    l.legs = {84, 92, 108, 255};
    l.boots = pal::kShadow;
    l.belt = pal::kGold;
    l.accent = {80, 230, 255, 255};
    l.head = HeadStyle::Visor;
    l.torso = TorsoStyle::Plate;
    l.metal = true;
    l.armRest = 8.f;
    h.trail = {120, 240, 255, 210};
    h.bot = true;
    return h;
}

// A point turned clockwise by `degrees`, as a bone turns its children.
Vec2 turnedClockwise(Vec2 v, float degrees) {
    // With y pointing up, (0, 1) turned by 90 becomes (1, 0), and (1, 0) becomes (0, -1). A
    // negative angle turns the other way, which gunDisplay uses to take back the arm's rest angle.
    float a = radians(degrees);
    return {v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}

// Places gun `index` so that, standing and aiming level, its barrel ends where the game shows
// the flash: the grip in the fist, the gun turned and scaled towards the muzzle. A muzzle too
// near or too far for that moves the gun along instead: a launcher rests on the shoulder.
DisplaySpec gunDisplay(const HumanRig& rig, size_t index, Vec2 muzzle) {
    // Bounds on how far a picture may be turned and resized. What they cut off is made up by the
    // position worked out at the end.
    constexpr float kMinScale = 0.8f, kMaxScale = 1.3f, kMaxTurn = 25.f;
    DisplaySpec desc;
    desc.frame = gear::kGunFrames[index];
    // The fist is at the end of the arm. Dividing by the game's enlargement gives its place inside
    // the gun bone, whose origin is the shoulder.
    Vec2 grip(rig.armLength() / kGameBoneScale, 0);
    Vec2 shoulder = rig.frontShoulder() + Vec2(0, rig.hipHeight());
    Vec2 picture = gear::kGunMuzzles[index];
    Vec2 target = muzzle.y < 0 ? Vec2(muzzle.x, shoulder.y) : muzzle;  // only x: at the shoulder
    // The muzzle as seen from inside the bone: measured from the shoulder, with the rest angle
    // turned back and the enlargement divided out, because both act again when the bone is shown.
    Vec2 wanted = turnedClockwise(target - shoulder, -rig.armRest()) * (1.f / kGameBoneScale);
    Vec2 reach = wanted - grip;
    // atan2 counts counter-clockwise while the rotation is clockwise, so the picture's angle comes
    // first: a picture muzzle at 10 degrees that must point at 4 gives a turn of 6.
    float turn = (std::atan2(picture.y, picture.x) - std::atan2(reach.y, reach.x)) * 180.f / kPi;
    desc.rotation = std::clamp(turn, -kMaxTurn, kMaxTurn);
    // A reach of 30 for a picture muzzle 20 units from its origin asks for 1.5 and gets 1.3. The
    // picture's muzzle must not lie on the origin, since its length is the divisor.
    desc.scaleX = desc.scaleY = std::clamp(reach.length() / picture.length(), kMinScale, kMaxScale);
    Vec2 end = turnedClockwise(picture * desc.scaleX, desc.rotation);
    // The position is worked back from the muzzle, so the barrel ends on the wanted point even
    // when turn or scale was clamped. With neither clamped, the turned and scaled picture equals
    // the reach and the position comes out as the grip.
    desc.x = wanted.x - end.x;
    desc.y = wanted.y - end.y;
    return desc;
}

FramePicture grenade(Color4B body) {
    Sketch s;
    // The cap begins at 3.5, inside the body's radius of 4.5, so the two shapes overlap by one
    // unit and leave no gap.
    s.circle({0, 0}, 4.5f, body).box(-1.5f, 3.5f, 3, 3, 0.5f, pal::kSlate);
    return s.render();
}

// A crescent in front of the shoulder, the trail of a blade stroke.
FramePicture slashTrail(Color4B colour) {
    // The outline goes along the outer arc from 70 to -70 degrees and returns along the inner one,
    // since the polygon joins its points in order. The inner arc has radius 34 and is shifted by
    // 4, so at the middle the crescent is 46 - 38 = 8 units wide.
    std::vector<Vec2> points;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        float a = radians(70.f - 140.f * float(i) / kSteps);
        points.push_back({46.f * std::cos(a), 46.f * std::sin(a)});
    }
    // Counts down so that it starts beside the end of the outer arc; counting up would make the
    // outline cross itself.
    for (int i = kSteps; i >= 0; --i) {
        float a = radians(60.f - 120.f * float(i) / kSteps);
        points.push_back({34.f * std::cos(a) + 4.f, 34.f * std::sin(a)});
    }
    Sketch s;
    s.polygon(points, colour, false);
    return s.render();
}

FramePicture botCannon(const HumanLook& look) {
    Sketch s;
    // The housing covers x from -5 to 17 and the nozzle from 15 to 21, so they overlap by two
    // units and the bone's origin lies inside the housing.
    s.box(-5, -6, 22, 12, 4, look.top).box(15, -4, 6, 8, 1.5f, pal::kShadow);
    s.box(0, -2, 12, 4, 1, look.accent, false);
    return s.render();
}

FramePicture botBlade(Color4B colour) {
    Sketch s;
    // The blade starts at the bone's origin and reaches 48 units forward, narrowing from 6 units
    // to 4 at x = 40 and then to the point.
    s.polygon({{0, -3}, {40, -2}, {48, 0}, {40, 2}, {0, 3}}, colour);
    s.lines({{2, 0}, {42, 0}}, 1.5f, pal::kWhite);
    return s.render();
}

// The stances each animation starts from: what the hero holds and how.
struct Stances {
    HumanPose gun, knifeA, knifeSix, knifeThirteen, heavy;
};

// Later stances are copies of earlier ones, so the order counts. knifeSix and knifeThirteen start
// from knifeA and inherit its switched-off gun; heavy starts from gun and inherits the
// switched-off blade. A change to gun or knifeA reaches the copies wherever they set no value of
// their own.
Stances stancesOf(const HumanRig& rig) {
    Stances s;
    s.gun = withLegs(HumanPose(), -6, 4, 8, 6);
    s.gun.frontArm = 8;
    s.gun.backArm = 35;
    s.gun.blade = false;

    s.knifeA = withLegs(HumanPose(), -10, 6, 10, 8);
    s.knifeA.gun = false;
    s.knifeA.frontArm = 60;
    s.knifeA.frontProp = -105;
    s.knifeA.backArm = 85;

    s.knifeSix = withLegs(s.knifeA, -20, 8, 20, 10);
    s.knifeSix.frontArm = -25;
    s.knifeSix.backArm = -15;
    s.knifeSix.frontProp = -70;
    s.knifeSix.lean = -4;

    s.knifeThirteen = crouched(rig, s.knifeA, 20);
    s.knifeThirteen.lean = 14;
    s.knifeThirteen.frontArm = 125;
    s.knifeThirteen.frontProp = 40;
    s.knifeThirteen.backArm = 20;

    s.heavy = crouched(rig, s.gun, 14);
    // Added to the angles that crouched returned instead of replacing them, so the bend of the
    // crouch survives while the thighs move 12 degrees each in opposite directions.
    s.heavy.frontThigh -= 12;
    s.heavy.backThigh += 12;
    s.heavy.frontArm = 30;
    s.heavy.backArm = 28;
    s.heavy.lean = 8;
    return s;
}

// One row of the list in heroAnimations. The name, duration and loop flag create the animation,
// then build fills it with keys. Keeping build as a std::function lets motions with different
// settings share one list.
struct AnimationSpec {
    std::string name;
    int duration;
    bool loop;
    std::function<void(AnimationBuilder&)> build;
};

// Beats of a pose reached at `at` and held to the end.
std::vector<Beat> settleInto(const HumanPose& from, const HumanPose& to, float at) {
    // With a duration of 30 and at = 0.4 the pose is reached at 12. The same pose again at 1 keeps
    // it still for the remaining 18.
    return {{0.f, from}, {at, to}, {1.f, to}};
}

// A horizontal slash: wind up high behind, strike forward low with the trail, recover.
void slash(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    // Each pose begins as a copy of the stance or of the pose before it, so the weapon in hand and
    // the values not set here carry through the stroke.
    HumanPose windUp = stance;
    windUp.frontArm = -110;
    windUp.frontProp = -40;
    windUp.backArm = 130;
    windUp.lean = -10;
    HumanPose strike = withLegs(stance, -40, 20, 30, 10);
    strike.frontArm = 35;
    strike.frontProp = 5;
    strike.backArm = 150;
    strike.lean = 18;
    strike.x = 6;
    strike.effect = 1;
    HumanPose follow = strike;
    follow.frontArm = 75;
    follow.effect = 0.5f;
    follow.effectTurn = 25;
    // The arm goes from -110 to 35 degrees within a fifth of the time, from 6 to 10.8 when the
    // duration is 24. Beginning and ending on the stance lets the animation join the standing pose
    // without a jump.
    play(rig, a, {{0, stance}, {0.25f, windUp}, {0.45f, strike}, {0.65f, follow}, {1, stance}});
}

// A two-handed chop from overhead, the trail standing upright.
void chop(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose raise = stance;
    raise.frontArm = -125;
    raise.backArm = -115;
    raise.frontProp = -40;
    raise.lean = -15;
    raise.y = 3;
    HumanPose strike = withLegs(stance, -45, 25, 30, 10);
    strike.frontArm = 55;
    strike.backArm = 45;
    strike.frontProp = 0;
    strike.lean = 25;
    strike.squash = 0.94f;
    strike.effect = 1;
    strike.effectTurn = 50;
    // The same pose with a weaker trail, so between 0.5 and 0.75 the body rests on the blow while
    // the trail fades.
    HumanPose hold = strike;
    hold.effect = 0.4f;
    play(rig, a, {{0, stance}, {0.3f, raise}, {0.5f, strike}, {0.75f, hold}, {1, stance}});
}

// A full circle of the blade arm around the shoulder, the trail following it.
void spinSlash(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    std::vector<Beat> beats{{0, stance}};
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        HumanPose p = withLegs(stance, -35, 15, 30, 15);
        // Each step turns the arm by another 90 degrees. From a stance at 125 the steps give 35,
        // -55, -145 and -235, the last being the starting direction again, one full turn lower.
        p.frontArm = stance.frontArm - 90.f * float(i);
        p.lean = 10;
        p.x = 2.f * float(i);
        p.effect = i == kSteps ? 0.3f : 1.f;
        // The trail starts unturned on the first step and then follows in the arm's direction: 0,
        // -90, -180, -270. On the last step it is already down to 0.3.
        p.effectTurn = -90.f * float(i) + 90.f;
        beats.push_back({0.15f + 0.15f * float(i), p});
    }
    beats.push_back({1, stance});
    play(rig, a, beats);
}

// Jumps up and strikes down while landing.
void leapSlash(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose up = withLegs(stance, -60, 80, -30, 90);
    up.y = 22;
    up.frontArm = -100;
    up.frontProp = -30;
    up.backArm = -60;
    HumanPose down = crouched(rig, stance, 30);
    down.frontArm = 60;
    down.frontProp = 10;
    down.lean = 25;
    down.effect = 1;
    down.effectTurn = 60;
    // The landing pose appears twice to hold it from 0.6 to 0.8, which is 18 to 24 for a duration
    // of 30.
    play(rig, a, {{0, stance}, {0.35f, up}, {0.6f, down}, {0.8f, down}, {1, stance}});
}

// Two quick slashes, high then low.
void doubleSlash(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose high = withLegs(stance, -30, 15, 25, 10);
    high.frontArm = -30;
    high.frontProp = -10;
    high.effect = 1;
    high.effectTurn = -40;
    high.x = 4;
    // Copied from the high stroke, so the legs, the blade's angle in the hand and the full trail
    // stay the same; the arm, the trail's turn, the lean and the step forward change.
    HumanPose low = high;
    low.frontArm = 50;
    low.lean = 15;
    low.effectTurn = 40;
    low.x = 8;
    // Taken from the stance and not from a stroke, so it has the stance's trail value and
    // separates the two full-strength trails. It serves both as wind-up and as the pause between
    // the strokes.
    HumanPose back = stance;
    back.frontArm = -80;
    play(rig, a,
         {{0, stance}, {0.2f, back}, {0.35f, high}, {0.5f, back}, {0.7f, low}, {1, stance}});
}

// Slumps to the knees leaning on the blade and stays there.
void kneelDeath(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose hit = withTint(stance, Tint::Hurt);
    hit.lean = -20;
    hit.head = -20;
    // Built from the stance again, so the backward lean and head angle of the hit are not carried
    // into the fall.
    HumanPose kneel = kneeling(rig, withTint(stance, Tint::Hurt));
    kneel.frontArm = 80;
    kneel.frontProp = -80;
    kneel.backArm = 90;
    kneel.lean = 30;
    HumanPose slump = kneel;
    slump.tint = Tint::Pale;
    slump.lean = 50;
    slump.head = 45;
    slump.backArm = 110;
    // Repeating the slump at 1 leaves the body still for the last fifth of the animation. There is
    // no beat back to the stance, because the hero stays down.
    play(rig, a, {{0, stance}, {0.2f, hit}, {0.5f, kneel}, {0.8f, slump}, {1, slump}});
}

// Spun round and thrown down, fading.
void spinDeath(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose hit = withTint(stance, Tint::Hurt);
    hit.turn = -40;
    hit.y = 10;
    hit.frontArm = -80;
    hit.backArm = -120;
    // Keeps the arms and the Hurt tint of the hit. The turn goes on in one direction through -40,
    // -200 and -270, so the body does not swing back on its way down.
    HumanPose spun = withLegs(hit, -50, 60, -20, 70);
    spun.turn = -200;
    spun.y = 18;
    HumanPose down = withLegs(withTint(stance, Tint::Pale), -10, 15, 5, 10);
    down.turn = -270;
    // Lowers the body by its hip height less 6 units, so that it ends up lying near the ground
    // whatever the size of the rig.
    down.y = -rig.hipHeight() + 6;
    down.x = -26;
    down.frontArm = -140;
    down.backArm = -170;
    down.opacity = 150;
    play(rig, a, {{0, stance}, {0.2f, hit}, {0.45f, spun}, {0.75f, down}, {1, down}});
}

// The raised arms are the same in both poses; the hop and the lifted leg belong to the first
// alone, so the hero lands at 0.6 and holds the cheer to the end.
void victory(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose cheer = withArms(stance, -100, -115);
    cheer.head = -15;
    cheer.y = 8;
    cheer.frontThigh = -30;
    cheer.frontShin = 50;
    HumanPose pose = withArms(stance, -100, -115);
    pose.head = -10;
    play(rig, a, {{0, stance}, {0.3f, cheer}, {0.6f, pose}, {1, pose}});
}

// The place of a row is the animation's number, because writeHero creates the animations in this
// order; inserting or moving a row renumbers the ones behind it. The returned builders refer to
// the rig but own copies of their poses, so they must be called while the rig still exists.
std::vector<AnimationSpec> heroAnimations(const HumanRig& rig, const Stances& s, bool bot) {
    const HumanRig& r = rig;
    // This helper and those below wrap a motion and its pose into a builder. The pose is captured
    // by value, since the parameter is gone by the time the builder is called.
    auto idle = [&r](HumanPose p) {
        return [&r, p](AnimationBuilder& a) { motion::idle(r, a, p); };
    };
    auto walk = [&r](HumanPose p) {
        return [&r, p](AnimationBuilder& a) { motion::walk(r, a, p, 24, 8, 1.5f); };
    };
    auto run = [&r](HumanPose p) { return [&r, p](AnimationBuilder& a) { motion::run(r, a, p); }; };
    auto rise = [&r](HumanPose p) {
        return [&r, p](AnimationBuilder& a) { motion::rise(r, a, p); };
    };
    auto fall = [&r](HumanPose p) {
        return [&r, p](AnimationBuilder& a) { motion::fall(r, a, p); };
    };
    auto toss = [&r](HumanPose p) {
        return [&r, p](AnimationBuilder& a) { motion::throwItem(r, a, p); };
    };
    // Takes any motion with the common signature of rig, builder and stance, which covers the
    // strokes and deaths above as well as several from motion.
    auto with = [&r](void (*f)(const HumanRig&, AnimationBuilder&, const HumanPose&), HumanPose p) {
        return [&r, f, p](AnimationBuilder& a) { f(r, a, p); };
    };
    auto settle = [&r](HumanPose from, HumanPose to) {
        return [&r, from, to](AnimationBuilder& a) { play(r, a, settleInto(from, to, 0.4f)); };
    };

    HumanPose fireA = withLegs(s.gun, -18, 10, 18, 10);
    HumanPose airShot = withLegs(s.gun, -45, 70, -15, 80);
    airShot.y = 4;
    // The legs are spread first and the crouch is then applied to that spread pose; the lean and
    // the back arm are set last so that they hold whatever crouched returns.
    HumanPose braced = crouched(rig, withLegs(s.gun, -22, 10, 22, 10), 22);
    braced.lean = 10;
    braced.backArm = 12;
    HumanPose kneelAim = kneeling(rig, s.gun);
    kneelAim.frontArm = 0;
    HumanPose raisedAim = s.gun;
    raisedAim.frontArm = -35;
    raisedAim.lean = -6;
    raisedAim.head = -12;

    std::vector<AnimationSpec> list = {
        {"naqiangzhanli", 40, true, idle(s.gun)},
        {"naqiangpao", 24, true, run(s.gun)},
        {"naqiangtiao", 20, false, rise(s.gun)},
        {"naqiangluo", 20, true, fall(s.gun)},
        {"kongfan", 15, false, with(motion::somersault, s.gun)},
        {"kaiqiang1", 11, false,
         [&r, fireA](AnimationBuilder& a) { motion::recoil(r, a, fireA, 24); }},
        {"kongzhongkaiqiang", 11, false,
         [&r, airShot](AnimationBuilder& a) { motion::recoil(r, a, airShot, 18); }},
        {"nadaozhanli", 40, true, idle(s.knifeA)},
        {"nadaozou", 30, true, walk(s.knifeA)},
        {"nadaotiao", 20, false, rise(s.knifeA)},
        {"nadaoluo", 20, true, fall(s.knifeA)},
        {"nadaokan", 24, false, with(slash, s.knifeA)},
        {"naqiangsiwang", 40, false, with(motion::dieBack, s.gun)},
        {"nadaosiwang", 40, false, with(motion::dieForward, s.knifeA)},
        {"naqiangrenglei", 30, false, toss(s.gun)},
        {"nadaorenglei", 30, false, toss(s.knifeA)},
        {"naqiangzishi1", 30, false, settle(s.gun, kneelAim)},
        {"naqiangzishi2", 30, false, settle(s.gun, raisedAim)},
        {"naqiangzishi3", 30, false, settle(s.gun, s.heavy)},
        {"kaiqiang2", 11, false,
         [&r, braced](AnimationBuilder& a) { motion::rapidFire(r, a, braced, 14, 3); }},
        {"kaiqiang3", 11, false,
         [&r, s](AnimationBuilder& a) {
             // Shifts the heavy stance 3 units back before the recoil is applied. The change is
             // made on a local copy, so other rows using the heavy stance are unaffected.
             HumanPose pushed = s.heavy;
             pushed.x = -3;
             motion::recoil(r, a, pushed, 32);
         }},
        {"nadaoAzhanli", 40, true, idle(s.knifeSix)},
        {"nadaoAzou", 30, true, walk(s.knifeSix)},
        {"nadaoAtiao", 20, false, rise(s.knifeSix)},
        {"nadaoAluo", 20, true, fall(s.knifeSix)},
        {"nadaoAkan", 28, false, with(chop, s.knifeSix)},
        {"nadaosiwangA", 40, false, with(kneelDeath, s.knifeSix)},
        {"nadaoArenglei", 30, false, toss(s.knifeSix)},
        {"nadaoBzhanli", 40, true, idle(s.knifeThirteen)},
        {"nadaoBpao", 24, true, run(s.knifeThirteen)},
        {"nadaoBtiao", 20, false, rise(s.knifeThirteen)},
        {"nadaoBluo", 20, true, fall(s.knifeThirteen)},
        {"nadaoBkan", 26, false, with(spinSlash, s.knifeThirteen)},
        {"nadaosiwangB", 40, false, with(spinDeath, s.knifeThirteen)},
        {"nadaoBrenglei", 30, false, toss(s.knifeThirteen)},
        {"shengli", 40, false, with(victory, s.gun)},
    };
    if (bot) {
        // The bot runs with index 19, strikes with its skill on index 20 and swings its blade
        // harder with every knife level on 11, 16, 17 and 18.
        HumanPose blade = s.knifeA;
        // The bot's skill gathers in a crouch with the arms raised and is released leaning
        // forward. These two poses are the ones that need the Frost tint which writeHero adds for
        // the bot.
        HumanPose charge = crouched(rig, withTint(s.gun, Tint::Frost), 25);
        charge.frontArm = -90;
        charge.backArm = -80;
        HumanPose blast = withTint(s.gun, Tint::Frost);
        blast.frontArm = 0;
        blast.lean = 15;
        blast.x = 6;
        // Rows are overwritten in place, so the list keeps its 36 entries and the remaining
        // numbers do not move. Number 1 is a walk for the bot, as its run sits on 19.
        list[1] = {"jiqizou", 30, true, walk(s.gun)};
        list[11] = {"jiqikan1", 24, false, with(slash, blade)};
        list[16] = {"jiqikan2", 28, false, with(doubleSlash, blade)};
        list[17] = {"jiqikan3", 26, false, with(spinSlash, blade)};
        list[18] = {"jiqikan4", 30, false, with(leapSlash, blade)};
        list[19] = {"jiqipao", 24, true, run(s.gun)};
        list[20] = {
            "jiqijineng", 40, false, [&r, s, charge, blast](AnimationBuilder& a) {
                // For a duration of 40 the charge is complete at 12, the blast is held from 22 to
                // 32, and the bot is back in its gun stance at 40.
                play(r, a, {{0, s.gun}, {0.3f, charge}, {0.55f, blast}, {0.8f, blast}, {1, s.gun}});
            }};
    }
    return list;
}

// The weapon sheets and their descriptions; each description's one armature shows the
// weapons side by side (the game only takes their frames).
void writeWeaponSet(ContentWriter& writer, const std::string& base, FrameSet& frames,
                    const std::vector<std::string>& names) {
    // The rack looks its pictures up in the given frame set, so every name passed in must already
    // have been added to it.
    ArmatureBuilder rack(base, {&frames});
    std::vector<std::string> bones;
    for (size_t i = 0; i < names.size(); ++i) {
        std::string bone = "wuqi" + std::to_string(i);
        // Each weapon gets a bone of its own, 20 units from the previous one: number 3 stands at
        // 60.
        rack.bone(bone).at(0, 20.f * float(i)).display(names[i]);
        bones.push_back(bone);
    }
    AnimationBuilder& show = rack.animation("zhanshi", 60, true);
    for (const std::string& bone : bones) {
        // Tilts every weapon by 10 degrees and back. The first and last keys are equal, so the
        // loop closes without a jump.
        show.key(bone, 0, BoneKey()).key(bone, 30, turned(-10)).key(bone, 60, BoneKey());
    }
    writeArmatureFile(writer, base + ".json", {&rack});
    frames.write(writer, base);
}

// Fills the frame sets, builds the rig with its props, adds the animations, and writes the files
// last. The count is checked before that, so a hero with a wrong list throws before any of its own
// files are written.
void writeHero(ContentWriter& writer, const HeroSpec& hero) {
    // Declared ahead of the armature, which is given pointers to them, so that they outlive it.
    FrameSet body, extra, guns, blades;
    // A reference, not a copy: pictures added through it land in the extra sheet if the hero has
    // one and otherwise in the body sheet.
    FrameSet& props = hero.extraSheet.empty() ? body : extra;
    gear::addGuns(guns, hero.guns);
    gear::addBlades(blades, hero.blades);
    std::string prefix = hero.look.prefix;
    props.add(prefix + "_shoulei.png", grenade(hero.bot ? hero.look.accent : pal::kMoss));
    props.add(prefix + "_daoguang.png", slashTrail(hero.trail));

    // All four sets are passed for every hero; for the bot the gun and blade sets hold no frames.
    ArmatureBuilder armature(hero.armature, {&body, &extra, &guns, &blades});
    HumanBoneNames names;
    names.frontArm = hero.bot ? "kaiqiangshou" : "shou2";
    names.backArm = "houshou";
    std::vector<Tint> tints{Tint::Hurt, Tint::Pale};
    // Only the bot has poses in this tint, so the other heroes are set up with two tints.
    if (hero.bot) tints.push_back(Tint::Frost);
    HumanRig rig(armature, body, hero.look, names, tints);

    if (hero.bot) {
        props.add(prefix + "_paokou.png", botCannon(hero.look));
        props.add(prefix + "_guangdao.png", botBlade(hero.trail));
        rig.addHandProp("paokou", true, 0, kZFrontProp, PropRole::Gun)
            .display(prefix + "_paokou.png");
        rig.addHandProp("guangdao", true, 0, kZFrontProp, PropRole::Blade)
            .display(prefix + "_guangdao.png");
    } else {
        // The gun hangs from the shoulder, which is why gunDisplay measures from there and has to
        // place the grip in the fist itself. The blade is attached to the hand and needs no such
        // calculation.
        BoneBuilder& gun = rig.addShoulderProp("shou1", kZFrontProp);
        // Displays are added in the order of the gun list, so display i shows gun i at its own
        // muzzle point.
        for (size_t i = 0; i < hero.guns; ++i) gun.display(gunDisplay(rig, i, hero.muzzles[i]));
        BoneBuilder& blade = rig.addHandProp("dao", true, 0, kZFrontProp, PropRole::Blade);
        for (size_t i = 0; i < hero.blades; ++i) blade.display(gear::kBladeFrames[i], -1, 0);
    }
    rig.addHandProp("shoulei", false, 0, kZBackProp, PropRole::Offhand)
        .display(prefix + "_shoulei.png");
    rig.addEffect("daoguang", kZEffect).display(prefix + "_daoguang.png");

    Stances stances = stancesOf(rig);
    // The builders in this list refer to the rig above, so they are run here, within its lifetime.
    std::vector<AnimationSpec> animations = heroAnimations(rig, stances, hero.bot);
    for (const AnimationSpec& desc : animations)
        desc.build(armature.animation(desc.name, desc.duration, desc.loop));
    if (armature.animationCount() != kHeroAnimations)
        throw std::logic_error(hero.file + " needs " + std::to_string(kHeroAnimations) +
                               " animations");

    writeArmatureFile(writer, hero.file + ".json", {&armature});
    body.write(writer, hero.file);
    if (!hero.extraSheet.empty()) extra.write(writer, hero.extraSheet);
    // One test covers both weapon sheets, so a hero that names a gun sheet has to name a blade
    // sheet too. The names handed over are the first hero.guns and hero.blades entries, as many as
    // were requested from addGuns and addBlades.
    if (!hero.gunSheet.empty()) {
        writeWeaponSet(writer, hero.gunSheet, guns,
                       std::vector<std::string>(gear::kGunFrames.begin(),
                                                gear::kGunFrames.begin() + long(hero.guns)));
        writeWeaponSet(writer, hero.bladeSheet, blades,
                       std::vector<std::string>(gear::kBladeFrames.begin(),
                                                gear::kBladeFrames.begin() + long(hero.blades)));
    }
}

}  // namespace

void writeHeroArmatures(ContentWriter& writer) {
    // Each hero gets fresh frame sets and a fresh rig inside writeHero, so nothing drawn for one
    // hero reaches the sheets of the next.
    for (const HeroSpec& hero : {heroZero(), heroOne(), heroBot()}) writeHero(writer, hero);
}

}  // namespace content
