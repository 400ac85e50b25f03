// The ordinary monsters' armatures: nine kinds of soldier on the humanoid rig, each with its own
// colours, headgear and weapon, and two beasts (the bomber bird and the dog) on rigs of their
// own. Every kind's animation indices are the ones the monster code plays: walk, attack, hit,
// the two deaths, the start and, for the kinds with a second life, the fall and the enraged set.
#include <functional>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/HumanMotions.h"
#include "content/armature/HumanRig.h"
#include "content/armature/Sketch.h"
#include "content/generators/ArmatureSets.h"
#include "content/generators/Generators.h"

namespace content {

namespace {

namespace pal = palette;
using namespace armature;
using eng::Color4B;
using eng::Vec2;

constexpr int kWalkFrames = 60;  // the kinds' animation length
// Every soldier move outside durationOf's named cases lasts this long, and the dog and the bird
// end their one-shot animations on it. Their inner keys are literal frame numbers up to 24, so a
// value of 24 or less would put the closing key on or before them.
constexpr int kActionFrames = 30;
// Compared with SoldierSpec::kind in writeSoldier. The js8dz entry in soldiers() carries the same
// number, so the two have to change together.
constexpr int kRiflemanKind = 10;  // holds its rifle level, not raised

// A motion, separate from the animation name it is stored under: "chuchang" is a drop for one kind
// and a roar for another. A new value needs its own case in buildMove, which has no default and
// would leave the animation without keys. durationOf and loops would quietly treat it as a
// 30-frame one-shot.
enum class Move {
    Walk,
    Sneak,
    Stomp,
    Idle,
    Smash,
    Stab,
    Throw,
    Fire,
    Aim,
    Guard,
    Taunt,
    Hit,
    DeathBack,
    DeathFront,
    DropIn,
    RiseUp,
    Roar,
    FallDown,
    RageWalk,
    RageSmash,
    RageDeath,
    RageHit,
};

// Filled by position in soldiers(), so the order of the fields matters. The sketches are stored as
// functions and run in writeSoldier.
struct SoldierSpec {
    int kind;
    std::string sheet;     // Monster/<sheet>.png and .plist
    std::string armature;  // also the description's name: Monster/<armature>.json
    HumanLook look;
    // Must hold a function: writeSoldier calls it without a test, and calling an empty
    // std::function throws.
    std::function<Sketch()> weapon;
    std::function<Sketch()> offhand;                       // or empty
    // writeSoldier creates the animations in list order, so inserting or moving an entry shifts
    // the index of those after it.
    std::vector<std::pair<std::string, Move>> animations;  // by index
};

constexpr Color4B kWood{136, 90, 50, 255};

// The long hand props share one layout: the grip lies around the origin, with a little of it at
// negative x, and the length runs along positive x. A new weapon drawn elsewhere would sit away
// from the hand bone that shows it.
Sketch club() {
    Sketch s;
    s.capsule({-3, 0}, {22, 0}, 3, kWood).capsule({14, 0}, {24, 0}, 4.5f, kWood);
    return s;
}

Sketch knife() {
    Sketch s;
    // The handle runs from x -5 for 6 units and so ends at x 1, where the blade's polygon begins.
    // Moving one without the other opens a gap or an overlap.
    s.box(-5, -1.5f, 6, 3, 1, pal::kShadow)
        .polygon({{1, -2.5f}, {18, -1}, {22, 1}, {1, 2.5f}}, pal::kSteel);
    return s;
}

Sketch cleaver() {
    Sketch s;
    s.box(-6, -1.5f, 7, 3, 1, kWood).box(1, -3, 14, 10, 1.5f, pal::kSteel);
    return s;
}

Sketch rifle() {
    Sketch s;
    // The stock reaches x -2 and the body starts at -3, so they overlap by one unit. The body ends
    // at -3 + 24 = 21, exactly where the barrel starts.
    s.polygon({{-12, -5}, {-2, -1}, {-2, 3}, {-12, 2}}, kWood)
        .box(-3, -2, 24, 5, 1.5f, pal::kShadow)
        .box(21, 0, 10, 2.5f, 1, pal::kInk);
    return s;
}

Sketch spikedBat() {
    Sketch s;
    s.capsule({-3, 0}, {24, 0}, 3.5f, pal::kStone);
    // Spikes come in pairs mirrored about the bat's axis: bases at y 3 and -3, tips at 8 and -8.
    for (float x : {12.f, 17.f, 22.f}) {
        s.polygon({{x - 1.5f, 3}, {x, 8}, {x + 1.5f, 3}}, pal::kSteel);
        s.polygon({{x - 1.5f, -3}, {x, -8}, {x + 1.5f, -3}}, pal::kSteel);
    }
    return s;
}

Sketch rockClub() {
    Sketch s;
    s.capsule({-3, 0}, {16, 0}, 2.5f, kWood).ellipse({21, 0}, 7, 6, pal::kStone);
    return s;
}

Sketch shield() {
    Sketch s;
    // Centred on the origin in both directions, x -4 to 4 and y -14 to 14, unlike the weapons,
    // because it is held at its middle. The strip on its face is centred the same way.
    s.box(-4, -14, 8, 28, 3, pal::kSlate).box(-1.5f, -6, 3, 12, 1, pal::kMist, false);
    return s;
}

Sketch dagger() {
    Sketch s;
    s.box(-4, -1.5f, 5, 3, 1, pal::kInk).polygon({{1, -2}, {14, 0}, {1, 2}}, pal::kMist);
    return s;
}

Sketch hammer() {
    Sketch s;
    s.capsule({-6, 0}, {26, 0}, 3, kWood).box(22, -9, 12, 18, 3, pal::kShadow);
    return s;
}

// Colours shared by the soldier looks; each kind then sets what makes it its own.
HumanLook soldierLook(const std::string& prefix, Color4B top, Color4B legs, HeadStyle head,
                      TorsoStyle torso, Color4B accent) {
    // Fields not set here, such as size and bulk, keep HumanLook's defaults. The look is returned
    // by value, so a kind that changes skin, hair or bulk afterwards affects no other kind.
    HumanLook l;
    l.prefix = prefix;
    l.skin = pal::kSkin;
    l.hair = {50, 36, 28, 255};
    l.top = top;
    l.sleeve = pal::shade(top, -0.12f);
    l.legs = legs;
    l.boots = pal::kInk;
    l.belt = {70, 52, 36, 255};
    l.accent = accent;
    l.head = head;
    l.torso = torso;
    l.angry = true;
    return l;
}

// Shared by kinds 0 and 9, so a change of order here moves the indices of both. Kind 2 spells out
// a list with the same names in the same order, but attacks with Stab, and has to be changed by
// hand to stay in step.
const std::vector<std::pair<std::string, Move>> kFootSoldier = {
    {"zou", Move::Walk},         {"gongji", Move::Smash},    {"qiangsi", Move::DeathBack},
    {"daosi", Move::DeathFront}, {"chuchang", Move::DropIn}, {"shouji", Move::Hit}};

// The first six names match kFootSoldier, so indices 0 to 5 mean the same for both groups. The
// fall and the enraged set follow as 6 to 10. The RageWalk entry also makes writeSoldier ask the
// rig for the Rage tint.
std::vector<std::pair<std::string, Move>> secondLife(Move start) {
    return {
        {"zou", Move::Walk},         {"gongji", Move::Smash},     {"qiangsi", Move::DeathBack},
        {"daosi", Move::DeathFront}, {"chuchang", start},         {"shouji", Move::Hit},
        {"daodi", Move::FallDown},   {"baozou", Move::RageWalk},  {"baogongji", Move::RageSmash},
        {"baosi", Move::RageDeath},  {"baoshouji", Move::RageHit}};
}

// The numbers in the sheet names don't follow the kinds: js4dz is kind 2, js3dz is kind 4 and
// js7dz is kind 9. Kinds 6 and 7 are absent because writeBird and writeDog build them. In each
// entry the look's prefix, the sheet and the armature carry the same name.
std::vector<SoldierSpec> soldiers() {
    std::vector<SoldierSpec> list;
    {
        SoldierSpec s{0,
                      "js1dz",
                      "js1dz",
                      soldierLook("js1dz", {84, 120, 64, 255}, {60, 82, 48, 255}, HeadStyle::Helmet,
                                  TorsoStyle::Vest, {70, 104, 56, 255}),
                      club,
                      nullptr,
                      kFootSoldier};
        list.push_back(s);
    }
    {
        HumanLook l = soldierLook("js2dz", {226, 222, 210, 255}, {92, 80, 70, 255}, HeadStyle::Bald,
                                  TorsoStyle::Apron, pal::kPaper);
        l.bulk = 1.25f;
        l.skin = {222, 170, 130, 255};
        // This kind has no walk and no start motion: index 0 is an idle loop and index 1 the
        // throw. Passing the cleaver twice puts one in each hand, the second as the offhand prop.
        list.push_back({1,
                        "js2dz",
                        "js2dz",
                        l,
                        cleaver,
                        cleaver,
                        {{"zhanli", Move::Idle},
                         {"reng", Move::Throw},
                         {"tiaoxin", Move::Taunt},
                         {"qiangsi", Move::DeathBack},
                         {"daosi", Move::DeathFront},
                         {"shouji", Move::Hit}}});
    }
    {
        HumanLook l = soldierLook("js4dz", {200, 170, 110, 255}, {130, 104, 70, 255},
                                  HeadStyle::Bandana, TorsoStyle::Jacket, {190, 50, 40, 255});
        list.push_back({2,
                        "js4dz",
                        "js4dz",
                        l,
                        knife,
                        nullptr,
                        {{"zou", Move::Walk},
                         {"gongji", Move::Stab},
                         {"qiangsi", Move::DeathBack},
                         {"daosi", Move::DeathFront},
                         {"chuchang", Move::DropIn},
                         {"shouji", Move::Hit}}});
    }
    {
        HumanLook l = soldierLook("js5dz", {120, 120, 132, 255}, {70, 70, 84, 255},
                                  HeadStyle::Mohawk, TorsoStyle::Armour, {160, 160, 172, 255});
        l.hair = {220, 60, 150, 255};
        list.push_back({3, "js5dz", "js5dz", l, spikedBat, nullptr, secondLife(Move::RiseUp)});
    }
    {
        HumanLook l = soldierLook("js3dz", {140, 116, 86, 255}, {104, 88, 70, 255}, HeadStyle::Hood,
                                  TorsoStyle::Robe, {118, 110, 100, 255});
        list.push_back({4, "js3dz", "js3dz", l, rockClub, nullptr, secondLife(Move::RiseUp)});
    }
    {
        HumanLook l = soldierLook("js7dz", {44, 56, 96, 255}, {34, 40, 64, 255}, HeadStyle::Helmet,
                                  TorsoStyle::Armour, {28, 30, 40, 255});
        l.bulk = 1.15f;
        // A copy of the shared list, so moves can be changed for this kind without touching kind
        // 0. What sets it apart in play is the shield in the other hand.
        std::vector<std::pair<std::string, Move>> moves = kFootSoldier;
        list.push_back({9, "js7dz", "js7dz", l, club, shield, moves});
    }
    {
        HumanLook l = soldierLook("js8dz", {110, 118, 60, 255}, {80, 86, 48, 255}, HeadStyle::Cap,
                                  TorsoStyle::Strap, {96, 104, 50, 255});
        list.push_back({10,
                        "js8dz",
                        "js8dz",
                        l,
                        rifle,
                        nullptr,
                        {{"zou", Move::Walk},
                         {"kaiqiang", Move::Fire},
                         {"miaozhun", Move::Aim},
                         {"shouji", Move::Hit},
                         {"siwang", Move::DeathBack}}});
    }
    {
        HumanLook l = soldierLook("js6dz", {92, 50, 120, 255}, {62, 36, 84, 255}, HeadStyle::Hood,
                                  TorsoStyle::Strap, {60, 30, 80, 255});
        l.skin = {226, 190, 160, 255};
        // The start comes first here, at index 0, and the walk is a sneak at index 1. Its one
        // death falls forward, while the rifleman's animation of the same name falls back.
        list.push_back({11,
                        "js6dz",
                        "js6dz",
                        l,
                        dagger,
                        dagger,
                        {{"chuchang", Move::RiseUp},
                         {"qianxing", Move::Sneak},
                         {"cisha", Move::Stab},
                         {"shouji", Move::Hit},
                         {"siwang", Move::DeathFront}}});
    }
    {
        HumanLook l = soldierLook("js11dz", {220, 120, 40, 255}, {60, 60, 70, 255},
                                  HeadStyle::Helmet, TorsoStyle::Plate, {40, 40, 48, 255});
        l.size = 1.12f;
        l.bulk = 1.45f;
        // The guard at index 2 pushes the later entries on: the deaths are 5 and 6 here, not 2 and
        // 3 as in kFootSoldier. The start is a roar instead of a drop.
        list.push_back({15,
                        "js11dz",
                        "js11dz",
                        l,
                        hammer,
                        nullptr,
                        {{"zou", Move::Stomp},
                         {"gongji", Move::Smash},
                         {"fangyu", Move::Guard},
                         {"chuchang", Move::Roar},
                         {"shouji", Move::Hit},
                         {"qiangsi", Move::DeathBack},
                         {"daosi", Move::DeathFront}}});
    }
    return list;
}

// Knocked flat on the face, still red: a second-life soldier down but not dead.
void fallDown(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    // The fall passes through a kneel leaning 35 further forward, so the soldier folds at the
    // knees before going flat instead of tipping over like a board.
    HumanPose buckle = kneeling(rig, withTint(stance, Tint::Hurt));
    buckle.lean += 35;
    buckle.frontArm = 100;
    HumanPose down = withLegs(withTint(stance, Tint::Hurt), -5, 20, 10, 15);
    down.turn = 90;
    // Takes away the hip height except for 6 units, so the turned body lies on the ground and not
    // in it. This offset and the forward shift of 16 grow with the rig's size, which keeps a
    // larger soldier's landing in proportion.
    down.y = -rig.hipHeight() + 6 * rig.size();
    down.x = 16 * rig.size();
    down.frontArm = -30;
    down.backArm = 0;
    // Key times are fractions of the animation. With durationOf's 40 frames the buckle falls on
    // frame 12 and the body is down by frame 28. The repeated last key holds it there, so the
    // animation ends on the ground and not back in the stance.
    play(rig, a, {{0, stance}, {0.3f, buckle}, {0.7f, down}, {1, down}});
}

void buildMove(const HumanRig& rig, AnimationBuilder& a, Move move, const HumanPose& stance) {
    // The four enraged moves reuse the ordinary walk, smash, backward death and hit with this
    // altered stance. The head turns against the added lean, so the soldier hunches forward
    // without staring at the ground.
    HumanPose rage = withTint(stance, Tint::Rage);
    rage.lean += 10;
    rage.head -= 6;
    switch (move) {
        // The gaits share motion::walk and differ in the stance and the three numbers passed: 24,
        // 10, 1.5 here, 18, 6, 3 for the stomp and 30, 14, 2.5 for the enraged walk.
        case Move::Walk:
            return motion::walk(rig, a, stance, 24, 10, 1.5f);
        case Move::Sneak:
            return motion::walk(rig, a, crouched(rig, stance, 25), 20, 0, 1);
        case Move::Stomp:
            return motion::walk(rig, a, stance, 18, 6, 3);
        case Move::Idle:
            return motion::idle(rig, a, stance);
        case Move::Smash:
            return motion::smash(rig, a, stance);
        case Move::Stab: {
            // The common stance tilts the weapon by -70. A stab needs the blade in line with the
            // thrust, so a copy sets the tilt to 0 and the punch motion does the rest.
            HumanPose low = stance;
            low.frontProp = 0;
            return motion::punch(rig, a, low);
        }
        case Move::Throw:
            return motion::throwItem(rig, a, stance);
        case Move::Fire:
            return motion::rapidFire(rig, a, stance, 14, 3);
        case Move::Aim: {
            // The aim is reached at 0.4, frame 12 of 30, and held to the end. It doesn't return to
            // the stance, so the soldier is still aiming on the last frame.
            HumanPose aim = crouched(rig, stance, 20);
            aim.frontArm = -15;
            aim.backArm = -10;
            aim.head = -8;
            return play(rig, a, {{0, stance}, {0.4f, aim}, {1, aim}});
        }
        case Move::Guard: {
            // Like the aim, the block is held once reached, here at 0.3 or frame 9 of 30. The lean
            // is assigned and not added, so it replaces whatever crouched() gave.
            HumanPose block = crouched(rig, stance, 15);
            block.frontArm = -60;
            block.frontProp = -80;
            block.backArm = -40;
            block.lean = -6;
            return play(rig, a, {{0, stance}, {0.3f, block}, {1, block}});
        }
        case Move::Taunt: {
            // The front arm goes from -120 to -70 and back while the other arm stays up. Starting
            // and ending in the stance lets the taunt join other animations without a jump.
            HumanPose wave = withArms(stance, -120, -100);
            wave.head = -15;
            HumanPose wave2 = wave;
            wave2.frontArm = -70;
            wave2.frontProp = -40;
            return play(rig, a,
                        {{0, stance}, {0.25f, wave}, {0.5f, wave2}, {0.75f, wave}, {1, stance}});
        }
        case Move::Hit:
            return motion::hurt(rig, a, stance);
        case Move::DeathBack:
            return motion::dieBack(rig, a, stance);
        case Move::DeathFront:
            return motion::dieForward(rig, a, stance);
        case Move::DropIn:
            return motion::dropIn(rig, a, stance);
        case Move::RiseUp:
            return motion::riseUp(rig, a, stance);
        case Move::Roar:
            return motion::roar(rig, a, stance);
        case Move::FallDown:
            return fallDown(rig, a, stance);
        case Move::RageWalk:
            return motion::walk(rig, a, rage, 30, 14, 2.5f);
        case Move::RageSmash:
            return motion::smash(rig, a, rage);
        case Move::RageDeath:
            return motion::dieBack(rig, a, rage);
        case Move::RageHit:
            return motion::hurt(rig, a, rage);
    }
}

// Length says nothing about looping: DropIn, RiseUp and Roar take 60 frames like the walks but
// play once.
int durationOf(Move move) {
    switch (move) {
        case Move::Walk:
        case Move::Sneak:
        case Move::Stomp:
        case Move::Idle:
        case Move::RageWalk:
        case Move::DropIn:
        case Move::RiseUp:
        case Move::Roar:
            return kWalkFrames;
        case Move::FallDown:
            return 40;
        default:
            return kActionFrames;
    }
}

// Poses that are held to the end, such as Aim, Guard and FallDown, must stay out of this list,
// since a loop would snap them back to the stance.
bool loops(Move move) {
    return move == Move::Walk || move == Move::Sneak || move == Move::Stomp || move == Move::Idle ||
           move == Move::RageWalk;
}

// Builds one soldier from its description: rig and tints first, then the hand props, then the
// stance, and last the animations, which all start from that stance. The armature keeps a pointer
// to the frames, so they are declared before it and outlive it.
void writeSoldier(ContentWriter& writer, const SoldierSpec& desc) {
    FrameSet frames;
    ArmatureBuilder armature(desc.armature, {&frames});
    std::vector<Tint> tints{Tint::Hurt, Tint::Pale};
    for (const auto& [name, move] : desc.animations) {
        // RageWalk stands for the whole enraged set. A list with another enraged move but no
        // RageWalk would key the Rage tint on a rig that wasn't given it.
        if (move == Move::RageWalk) tints.push_back(Tint::Rage);
    }
    HumanRig rig(armature, frames, desc.look, HumanBoneNames(), tints);
    std::string prefix = desc.look.prefix;
    frames.add(prefix + "_wuqi.png", desc.weapon().render());
    rig.addHandProp("wuqi", true, 0, kZFrontProp, PropRole::Blade).display(prefix + "_wuqi.png");
    // The resting pose of the whole set, with the weapon raised. It has to be complete before the
    // loop over the animations, because buildMove derives its poses from copies of it.
    HumanPose stance = withLegs(HumanPose(), -6, 4, 8, 6);
    stance.frontArm = 65;
    stance.frontProp = -70;
    stance.backArm = 85;
    if (desc.kind == kRiflemanKind) {
        stance.frontArm = 10;
        stance.frontProp = 0;
        stance.backArm = 20;
    }
    // The offhand flag goes up only together with the prop itself, so kinds without a second item
    // keep the default stance for it.
    if (desc.offhand) {
        frames.add(prefix + "_fushou.png", desc.offhand().render());
        rig.addHandProp("fushou", false, 0, kZBackProp, PropRole::Offhand)
            .display(prefix + "_fushou.png");
        stance.offhand = true;
        stance.backProp = -70;
    }
    // The order of these calls gives the animations their indices.
    for (const auto& [name, move] : desc.animations)
        buildMove(rig, armature.animation(name, durationOf(move), loops(move)), move, stance);
    writeArmatureSet(writer, "Monster/" + desc.sheet, frames, "Monster/" + desc.armature + ".json",
                     {&armature});
}

// The dog (kind 7): body, head with a jaw, tail and four legs.
void writeDog(ContentWriter& writer) {
    // The dog uses neither HumanRig nor the motion helpers. Its bones and poses are written out
    // here, and its keys are placed by frame number, not by fraction.
    FrameSet frames;
    Color4B fur{150, 100, 60, 255}, dark = pal::shade(fur, -0.3f);
    // The hip is at the origin and the leg hangs down from it, so turning the bone swings the leg
    // from the hip. The paw spans y -25 to -20, meeting the end of the leg, and points toward the
    // head.
    auto leg = [&](Color4B c) {
        Sketch s;
        s.capsule({0, 0}, {0, -20}, 3.5f, c).box(-3.5f, -25, 10, 5, 2, pal::shade(c, -0.3f));
        return s.render();
    };
    {
        Sketch s;
        s.ellipse({0, 0}, 24, 12, fur).ellipse({-6, 4}, 7, 5, dark, false);
        s.box(14, -4, 6, 12, 2, pal::kEnemyRed);
        frames.add("js10dz_shenti.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{-4, 6}, {-2, 16}, {4, 8}}, dark);
        s.ellipse({4, 2}, 9, 8, fur).box(6, -4, 13, 7, 3, fur).circle({18, 2}, 2.2f, pal::kInk);
        s.circle({6, 4}, 1.8f, pal::kInk, false);
        frames.add("js10dz_tou.png", s.render());
    }
    {
        Sketch s;
        // The jaw starts at x 0, its hinge, so turning the bone opens the mouth.
        s.box(0, -3, 12, 4, 2, dark).polygon({{3, 1}, {5, 4}, {7, 1}}, pal::kWhite, false);
        frames.add("js10dz_zui.png", s.render());
    }
    {
        Sketch s;
        s.capsule({0, 0}, {-14, 8}, 3, fur);
        frames.add("js10dz_weiba.png", s.render());
    }
    frames.add("js10dz_tui1.png", leg(fur));
    frames.add("js10dz_tui2.png", leg(dark));

    ArmatureBuilder dog("js10dz", {&frames});
    std::vector<Tint> tints{Tint::Hurt, Tint::Pale};
    // The other bones hang from the body, so moving it carries the whole dog. The height of 30
    // suits the legs: hips 6 below the body and paws 25 below the hips put the soles at -1, about
    // ground level.
    dog.bone("shenti").at(0, 30).z(3).display("js10dz_shenti.png").tints(tints);
    dog.bone("tou").parent("shenti").at(22, 6).z(5).display("js10dz_tou.png").tints(tints);
    dog.bone("zui").parent("tou").at(8, -3).z(4).display("js10dz_zui.png");
    dog.bone("weiba").parent("shenti").at(-22, 4).z(2).display("js10dz_weiba.png");
    const std::vector<std::pair<std::string, Vec2>> legBones = {{"qiantui1", {15, -6}},
                                                                {"qiantui2", {11, -6}},
                                                                {"houtui1", {-15, -6}},
                                                                {"houtui2", {-11, -6}}};
    for (const auto& [name, at] : legBones) {
        // The last character of the bone's name decides the side: "1" is a near leg, drawn in
        // front of the body in the fur colour, and "2" a far leg, dark and behind it. Renaming a
        // leg bone can change its layer and picture.
        bool near = name.back() == '1';
        dog.bone(name)
            .parent("shenti")
            .at(at.x, at.y)
            .z(near ? 6 : 1)
            .display(near ? "js10dz_tui1.png" : "js10dz_tui2.png")
            .tints(tints);
    }
    // The far legs swing 0.7 as far as the near ones, so the pairs don't hide each other:
    // legs(-35, 35) turns the near front leg by -35 and the far one by -24.5.
    auto legs = [](float front, float back) {
        return Pose{{"qiantui1", turned(front)},
                    {"qiantui2", turned(front * 0.7f)},
                    {"houtui1", turned(back)},
                    {"houtui2", turned(back * 0.7f)}};
    };
    {
        AnimationBuilder& run = dog.animation("ben", 18, true);
        Pose reach = merged(legs(-35, 35), {{"shenti", turned(4)}, {"weiba", turned(15)}});
        Pose gather =
            merged(legs(30, -30),
                   {{"shenti", moved(0, 3).turn(-4)}, {"tou", turned(4)}, {"weiba", turned(-15)}});
        dog.keyPose(run, 0, reach);
        dog.keyPose(run, 9, gather);
        // Frame 18 repeats frame 0, so the loop closes without a jump.
        dog.keyPose(run, 18, reach);
    }
    {
        AnimationBuilder& bite = dog.animation("yao", kActionFrames, false);
        // An empty pose is the rest pose. The bite starts and ends on it.
        dog.keyPose(bite, 0, {});
        dog.keyPose(
            bite, 10,
            merged(legs(-10, 25),
                   {{"shenti", moved(-4, 0).turn(-8)}, {"tou", turned(-20)}, {"zui", turned(40)}}));
        // The body goes from 4 back to 12 forward in six frames. The jaw, open at 40 in the key
        // before, is left out here, so it snaps shut during the lunge.
        dog.keyPose(
            bite, 16,
            merged(legs(-40, 30), {{"shenti", moved(12, -2).turn(10)}, {"tou", turned(15)}}));
        dog.keyPose(bite, kActionFrames, {});
    }
    {
        AnimationBuilder& die = dog.animation("qiangsi", kActionFrames, false);
        // Half a turn puts the dog on its back with the legs up. The pose is keyed at 20 and again
        // at the end to hold it still.
        Pose up =
            merged(legs(-20, 20), {{"shenti", moved(-14, -12).turn(-180)}, {"tou", turned(20)}});
        dog.keyPose(die, 0, {});
        dog.keyPose(die, 8, {{"shenti", moved(-6, 8).turn(-40)}, {"zui", turned(30)}}, Tint::Hurt);
        dog.keyPose(die, 20, up, Tint::Pale);
        dog.keyPose(die, kActionFrames, up, Tint::Pale);
    }
    {
        AnimationBuilder& die = dog.animation("daosi", kActionFrames, false);
        // The body drops from 30 to 12, which is its own half-height, so the belly rests on the
        // ground. The legs spread to 80 degrees, nearly flat, because standing legs would reach
        // far below it.
        Pose flat = merged(legs(-80, 80), {{"shenti", moved(8, -18)}, {"tou", turned(35)}});
        dog.keyPose(die, 0, {});
        dog.keyPose(die, 10, merged(legs(-30, 30), {{"shenti", moved(4, -8).turn(10)}}),
                    Tint::Hurt);
        dog.keyPose(die, 22, flat, Tint::Pale);
        dog.keyPose(die, kActionFrames, flat, Tint::Pale);
    }
    {
        AnimationBuilder& hit = dog.animation("shouji", kActionFrames, false);
        Pose yelp =
            merged(legs(-30, 10),
                   {{"shenti", moved(-8, 2).turn(-15)}, {"tou", turned(-30)}, {"zui", turned(35)}});
        dog.keyPose(hit, 0, {});
        dog.keyPose(hit, 5, yelp, Tint::Hurt);
        // The recoil eases before the return to rest: the body's shift halves from -8 to -4 and
        // its turn goes from -15 to -6.
        dog.keyPose(hit, 18, merged(yelp, {{"shenti", moved(-4, 0).turn(-6)}}), Tint::Hurt);
        dog.keyPose(hit, kActionFrames, {});
    }
    writeArmatureSet(writer, "Monster/js10dz", frames, "Monster/js10dz.json", {&dog});
}

// The bomber bird (kind 6): a hawk with two wings, a tail and a bomb in its claws.
void writeBird(ContentWriter& writer) {
    FrameSet frames;
    Color4B feathers{120, 84, 56, 255}, belly{226, 204, 160, 255};
    {
        Sketch s;
        s.ellipse({0, 0}, 20, 10, feathers).ellipse({2, -3}, 13, 5, belly, false);
        frames.add("js9dz_shenti.png", s.render());
    }
    {
        Sketch s;
        s.circle({4, 2}, 8, feathers).polygon({{10, 4}, {18, 1}, {11, -3}}, pal::kGold);
        s.circle({7, 4}, 2, pal::kWhite, false).circle({7.5f, 4}, 1, pal::kInk, false);
        s.lines({{3, 8}, {10, 6}}, 1.6f, pal::kInk);
        frames.add("js9dz_tou.png", s.render());
    }
    // The wing's root is at the origin, so it beats about the shoulder. Both wings use this shape,
    // the far one in a darker colour.
    auto wing = [&](Color4B c) {
        Sketch s;
        s.polygon(
            {{0, 3}, {-16, 30}, {-30, 44}, {-22, 28}, {-36, 34}, {-26, 18}, {-34, 16}, {-8, -3}},
            c);
        return s.render();
    };
    frames.add("js9dz_chibang1.png", wing(feathers));
    frames.add("js9dz_chibang2.png", wing(pal::shade(feathers, -0.3f)));
    {
        Sketch s;
        s.polygon({{0, 3}, {-16, 8}, {-18, -4}, {0, -3}}, pal::shade(feathers, -0.2f));
        frames.add("js9dz_weiba.png", s.render());
    }
    {
        Sketch s;
        s.circle({0, -7}, 6, pal::kShadow).box(-2, -2, 4, 3, 1, pal::kEmber);
        s.lines({{-4, 2}, {0, -2}, {4, 2}}, 2, pal::kGold);
        frames.add("js9dz_zhadan.png", s.render());
    }
    ArmatureBuilder bird("js9dz", {&frames});
    std::vector<Tint> tints{Tint::Hurt, Tint::Pale};
    // The far wing has no parent, unlike the near one, whose place on the body works out the same:
    // 32 + 6 = 38. It doesn't follow the body, so a pose that drops the bird must give this bone a
    // move of its own, as both deaths do.
    bird.bone("chibang2").at(-2, 38).z(0).display("js9dz_chibang2.png");
    bird.bone("shenti").at(0, 32).z(2).display("js9dz_shenti.png").tints(tints);
    bird.bone("weiba").parent("shenti").at(-18, 2).z(1).display("js9dz_weiba.png");
    bird.bone("tou").parent("shenti").at(17, 5).z(3).display("js9dz_tou.png").tints(tints);
    bird.bone("zhadan").parent("shenti").at(2, -9).z(1).display("js9dz_zhadan.png");
    bird.bone("chibang1")
        .parent("shenti")
        .at(-2, 6)
        .z(4)
        .display("js9dz_chibang1.png")
        .tints(tints);

    Pose wingsUp{{"chibang1", BoneKey()}, {"chibang2", turned(-10)}};
    Pose wingsDown{{"chibang1", turned(95)}, {"chibang2", turned(80)}, {"shenti", moved(0, -3)}};
    {
        AnimationBuilder& fly = bird.animation("fei", kWalkFrames, true);
        // Keys fall every 10 frames, wings up at 0, 20, 40 and 60 and down between. The length has
        // to stay a multiple of 20, or the loop would not end on the pose it starts with.
        for (int f = 0; f <= kWalkFrames; f += 10)
            bird.keyPose(fly, f, f % 20 ? wingsDown : wingsUp);
    }
    {
        AnimationBuilder& drop = bird.animation("toudan", kActionFrames, false);
        Pose gone{{"zhadan", moved(0, -34).fade(0)}};
        bird.keyPose(drop, 0, wingsUp);
        bird.keyPose(drop, 5, merged(wingsDown, {{"tou", turned(30)}}));
        bird.keyPose(drop, 14,
                     merged(wingsUp, {{"tou", turned(30)},
                                      {"zhadan", moved(0, -34).fade(0)},
                                      {"shenti", moved(0, 4)}}));
        // The bomb's fade is repeated in the later keys because a pose that leaves a bone out puts
        // it back at rest, which would show the bomb again.
        bird.keyPose(drop, 22, merged(wingsDown, gone));
        // The bomb is back at the claws but still invisible, so it doesn't fly upward when a
        // following animation shows it.
        bird.keyPose(drop, kActionFrames, merged(wingsUp, {{"zhadan", faded(0)}}));
    }
    {
        AnimationBuilder& die = bird.animation("qiangsi", kActionFrames, false);
        // The body spins on through 120 degrees at frame 10 to 260 at frame 24 and comes to lie 6
        // above the ground, 32 - 26. The far wing gets its own drop of 20.
        Pose spun{{"shenti", moved(-8, -26).turn(260)},
                  {"chibang1", turned(-60)},
                  {"chibang2", moved(0, -20).turn(-50)},
                  {"tou", turned(40)}};
        bird.keyPose(die, 0, wingsUp);
        bird.keyPose(die, 10, {{"shenti", moved(-4, -6).turn(120)}, {"chibang1", turned(-40)}},
                     Tint::Hurt);
        bird.keyPose(die, 24, spun, Tint::Pale);
        bird.keyPose(die, kActionFrames, spun, Tint::Pale);
    }
    {
        AnimationBuilder& die = bird.animation("daosi", kActionFrames, false);
        // Body and far wing take the same offset, (4, -24), so the unattached wing stays at the
        // shoulder. The key at frame 12 pairs them in the same way, at (0, -8).
        Pose folded{{"shenti", moved(4, -24).turn(60)},
                    {"chibang1", turned(150)},
                    {"chibang2", moved(4, -24).turn(140)},
                    {"tou", turned(60)}};
        bird.keyPose(die, 0, wingsUp);
        bird.keyPose(die, 12,
                     {{"shenti", moved(0, -8).turn(30)},
                      {"chibang1", turned(130)},
                      {"chibang2", moved(0, -8).turn(120)},
                      {"tou", turned(30)}},
                     Tint::Hurt);
        bird.keyPose(die, 24, folded, Tint::Pale);
        bird.keyPose(die, kActionFrames, folded, Tint::Pale);
    }
    {
        AnimationBuilder& hit = bird.animation("shouji", kActionFrames, false);
        Pose recoil{{"shenti", moved(-8, 4).turn(-25)},
                    {"chibang1", turned(-50)},
                    {"chibang2", turned(-50)},
                    {"tou", turned(-30)}};
        bird.keyPose(hit, 0, wingsUp);
        bird.keyPose(hit, 5, recoil, Tint::Hurt);
        // The body settles back toward its place by frame 20, still in the Hurt tint, before the
        // wings return to the pose the flight starts with.
        bird.keyPose(hit, 20, merged(recoil, {{"shenti", moved(-3, 2).turn(-10)}}), Tint::Hurt);
        bird.keyPose(hit, kActionFrames, wingsUp);
    }
    writeArmatureSet(writer, "Monster/js9dz", frames, "Monster/js9dz.json", {&bird});
}

}  // namespace

// Each call fills its own frame set and writes its own sheet and description, so the sets don't
// depend on one another or on the order of the calls.
void writeMonsterArmatures(ContentWriter& writer) {
    for (const SoldierSpec& desc : soldiers()) writeSoldier(writer, desc);
    writeBird(writer);
    writeDog(writer);
}

}  // namespace content
