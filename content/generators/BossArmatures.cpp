// The four walking bosses on the humanoid rig, big and heavy: boss 1 the brute, boss 3 the
// fire giant, boss 4 the gunner and boss 6 the mystic. Their weapons and effects come from the
// extra sheets the game loads with them, so those sheets carry real frames. Index 0 of each is
// a loopable stand or walk, which the boss gallery loops.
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

// Layer for effects meant to show in front, such as dust, breath, the muzzle flash and the shock
// wave. The flames huowei and penhuo, which hang below the body, use z 0 instead.
constexpr int kZEffect = 13;

// Fills in what the four bosses have in common and leaves the other fields at HumanLook's
// defaults. The callers then set colours, head and torso on their own copy, and may replace a
// value set here, as boss 1 does with the arm length (26 instead of 24).
HumanLook bossLook(const std::string& prefix, float size, float bulk) {
    HumanLook l;
    l.prefix = prefix;
    l.size = size;
    l.bulk = bulk;
    l.armLength = 24.f;
    l.angry = true;
    return l;
}

// The pose the four bosses start from, returned by value so that each adjusts its own copy. Boss 4
// sets the arms to 15 and 25 for his gun, and boss 6 changes the front arm and the staff angle. An
// edit here spreads to the animations of all four.
HumanPose bossStance() {
    HumanPose p = withLegs(HumanPose(), -10, 6, 12, 8);
    p.frontArm = 70;
    p.backArm = 80;
    return p;
}

// Boss 1: a horned brute with spiked fists who slams, charges and grabs.
void writeBossOne(ContentWriter& writer) {
    // No frame is added to main directly: it goes to HumanRig together with the look and is
    // written beside the skeleton at the end. extra holds the fist and the dust drawn here. Both
    // are declared ahead of the builder because it takes pointers to them.
    FrameSet main, extra;
    HumanLook l = bossLook("jsboss1dz", 1.3f, 1.6f);
    l.armLength = 26;
    l.skin = {204, 124, 92, 255};
    l.hair = {30, 24, 24, 255};
    l.top = {110, 56, 46, 255};
    l.sleeve = {196, 118, 88, 255};
    l.legs = {72, 52, 42, 255};
    l.boots = pal::kInk;
    l.belt = pal::kGold;
    l.accent = {80, 40, 34, 255};
    l.head = HeadStyle::Horns;
    l.torso = TorsoStyle::Armour;
    {
        Sketch s;
        s.circle({0, 0}, 9, pal::kSlate);
        // Three spikes, at a = -1, 0 and 1. For a = 1 the base runs from y 4 to y 8 at x 5, over
        // the disc, and the tip is at (14, 7), so the spikes fan out a little.
        for (float a : {-1.f, 0.f, 1.f})
            s.polygon({{5, a * 6 - 2}, {14, a * 7}, {5, a * 6 + 2}}, pal::kMist);
        extra.add("jsboss1dz1_quan.png", s.render());
    }
    extra.add("jsboss1dz1_chentu.png", dustCloud(14, 6, 10, 2, {170, 150, 120, 190}).render());
    ArmatureBuilder boss("jsboss1dz", {&main, &extra});
    HumanRig rig(boss, main, l, HumanBoneNames(), {Tint::Hurt, Tint::Pale});
    // Both fists show the same frame, so one picture serves two bones. The front fist has the
    // Blade role and the back one the Offhand role, which goes with stance.offhand below.
    rig.addHandProp("quan1", true, 0, kZFrontProp, PropRole::Blade).display("jsboss1dz1_quan.png");
    rig.addHandProp("quan2", false, 0, kZBackProp, PropRole::Offhand)
        .display("jsboss1dz1_quan.png");
    // The dust has no parent bone, so it does not follow the body when a pose lifts or leans it.
    boss.bone("chentu").at(40, 8).z(kZEffect).display("jsboss1dz1_chentu.png").effect();

    HumanPose stance = bossStance();
    // Set before the other poses are made, because they are copies of stance and carry the flag
    // along. Bosses 1, 3 and 6 have an Offhand prop and set it; boss 4 has none and leaves it
    // alone.
    stance.offhand = true;
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // keys added through that copy would not reach boss.
    auto animation = [&](const char* name, int duration, bool loop) -> AnimationBuilder& {
        return boss.animation(name, duration, loop);
    };
    motion::walk(rig, animation("zou", 40, true), stance, 18, 14, 3);
    {
        AnimationBuilder& a = animation("zadi", 30, false);
        HumanPose up = withArms(stance, -150, -140);
        up.lean = -12;
        up.y = 4;
        // The slam is keyed at 0.33 and again at 0.8, which holds the boss down between the two
        // before he straightens. The squash of 0.92 flattens the body for the impact.
        HumanPose slam = crouched(rig, withArms(stance, 70, 75), 30);
        slam.lean = 35;
        slam.head = 20;
        slam.squash = 0.92f;
        play(rig, a, {{0, stance}, {0.15f, up}, {0.33f, slam}, {0.8f, slam}, {1, stance}});
        // The dust starts at 0.33, the moment the slam pose is reached, and lasts slightly past
        // the end of the hold. If the slam's time moves, this one has to move with it.
        showEffect(a, "chentu", 0.33f, 0.85f, scaled(1.4f, 1.2f));
    }
    motion::punch(rig, animation("gongji", 50, false), stance);
    {
        AnimationBuilder& a = animation("chongci1", 30, false);
        HumanPose low = crouched(rig, stance, 30);
        low.lean = 40;
        low.head = 30;
        low.frontArm = 140;
        low.backArm = 150;
        // Differs from low only in the back leg, whose angles are added to those that crouched
        // gave. Alternating the two poses scrapes the foot twice. The clip ends in low rather than
        // stance, close to the lean of the charge in chongci2 (40 against 35).
        HumanPose paw = low;
        paw.backThigh += 35;
        paw.backShin += 20;
        play(rig, a, {{0, stance}, {0.3f, low}, {0.5f, paw}, {0.7f, low}, {0.85f, paw}, {1, low}});
    }
    {
        AnimationBuilder& a = animation("chongci2", 30, true);
        HumanPose dash = stance;
        dash.lean = 35;
        dash.head = 25;
        dash.frontArm = 150;
        dash.backArm = 160;
        // The charge reuses the walk cycle on a pose that leans forward, with 40 where the
        // ordinary walk zou passes 18.
        motion::walk(rig, a, dash, 40, 0, 4);
        // The bone rests at x 40, so a move of -60 puts the dust at x -20, behind the boss, for
        // the whole loop.
        showEffect(a, "chentu", 0.f, 1.f, moved(-60, 0));
    }
    {
        AnimationBuilder& a = animation("zhuaqu", 30, false);
        HumanPose reach = withArms(stance, 0, 5);
        reach.lean = 15;
        reach.x = 8;
        // After reaching 8 forward, the boss swings from a lean of 15 to -15 with raised arms, and
        // holds that from 0.5 to 0.75.
        HumanPose lift = withArms(stance, -40, -35);
        lift.lean = -15;
        lift.head = -15;
        lift.y = 2;
        play(rig, a, {{0, stance}, {0.25f, reach}, {0.5f, lift}, {0.75f, lift}, {1, stance}});
    }
    motion::hurt(rig, animation("shouji", 30, false), stance);
    motion::roar(rig, animation("chuchang", 40, false), stance);
    motion::dieForward(rig, animation("siwang", 30, false), stance);
    writeArmatureSet(writer, "Monster/jsboss1dz", main, "Monster/jsboss1dz.json", {&boss});
    extra.write(writer, "Monster/jsboss1dz1");
}

// Boss 3: a giant of cooling lava who breathes fire, makes the ground erupt and leaps.
void writeBossThree(ContentWriter& writer) {
    // The pictures are split by sheet: fire holds the breath and the fists, ground the eruption
    // and the flame under the leaps. The digit in a frame name follows its sheet, 2 for fire and 3
    // for ground.
    FrameSet main, fire, ground;
    HumanLook l = bossLook("jsboss3", 1.4f, 1.6f);
    l.skin = {96, 74, 72, 255};
    l.hair = {60, 40, 40, 255};
    l.top = {74, 58, 58, 255};
    l.sleeve = {92, 72, 70, 255};
    l.legs = {62, 50, 50, 255};
    l.boots = {40, 32, 32, 255};
    l.belt = {240, 120, 30, 255};
    l.accent = {255, 130, 30, 255};
    l.eyes = {255, 210, 40, 255};
    l.head = HeadStyle::Horns;
    l.torso = TorsoStyle::Plate;
    {
        Sketch s;
        // The flame begins at x 0 and widens to the right, so its narrow end stays on the bone at
        // the mouth. The brighter core drawn over it reaches x 50, inside the outer shape's 74.
        s.polygon({{0, -4}, {60, -22}, {74, 0}, {60, 22}, {0, 4}}, {255, 140, 40, 220}, false);
        s.polygon({{0, -2}, {40, -10}, {50, 0}, {40, 10}, {0, 2}}, {255, 236, 140, 240}, false);
        fire.add("jsboss3_2_huoyan.png", s.render());
    }
    {
        Sketch s;
        s.circle({0, 0}, 8, {255, 120, 30, 255}).circle({0, 0}, 4, {255, 230, 120, 255}, false);
        fire.add("jsboss3_2_quan.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 4}, 70, 10, {255, 120, 30, 200}, false);
        // Four tongues of fire with uneven gaps. At x = 15 the base spans 7 to 23 at y 4 and the
        // tip is at (15, 34).
        for (float x : {-50.f, -20.f, 15.f, 45.f})
            s.polygon({{x - 8, 4}, {x, 34}, {x + 8, 4}}, {255, 180, 60, 220}, false);
        ground.add("jsboss3_3_dihuo.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{-12, 0}, {0, -40}, {12, 0}}, {255, 150, 40, 210}, false);
        ground.add("jsboss3_3_huowei.png", s.render());
    }
    ArmatureBuilder boss("jsboss3", {&main, &fire, &ground});
    // Rage is listed in addition to Hurt and Pale because bianshen, bianhuan and zhunbei use it.
    HumanRig rig(boss, main, l, HumanBoneNames(), {Tint::Hurt, Tint::Pale, Tint::Rage});
    rig.addHandProp("quan1", true, 0, kZFrontProp, PropRole::Blade).display("jsboss3_2_quan.png");
    rig.addHandProp("quan2", false, 0, kZBackProp, PropRole::Offhand).display("jsboss3_2_quan.png");
    boss.bone("huoyan")
        .parent("tou")
        .at(14, 10)
        .z(kZEffect)
        .display("jsboss3_2_huoyan.png")
        .effect();
    boss.bone("dihuo").at(0, 0).z(kZEffect).display("jsboss3_3_dihuo.png").effect();
    // Hung from yao and lowered by the hip height, the flame sits at the feet and rises with the
    // body in a leap. dihuo has no parent and therefore stays at ground level.
    boss.bone("huowei")
        .parent("yao")
        .at(0, -rig.hipHeight())
        .z(0)
        .display("jsboss3_3_huowei.png")
        .effect();

    HumanPose stance = bossStance();
    stance.offhand = true;
    // Shared airborne pose at y 30. qifei and tiao loop around it, and luodi and bianhuan start
    // from it, so those clips join without a step. tiaota ends on a lower copy. An edit here
    // affects all five.
    HumanPose air = withLegs(stance, -50, 80, -20, 90);
    air.backArm = -60;
    air.frontArm = -50;
    air.y = 30;
    // Used by luodi and also as the base of the raised pose in bianhuan, which therefore keeps the
    // lean of 20 and the squash of 0.9.
    HumanPose landed = crouched(rig, withArms(stance, 90, 95), 35);
    landed.squash = 0.9f;
    landed.lean = 20;
    auto animation = [&](const char* name, int duration, bool loop) -> AnimationBuilder& {
        return boss.animation(name, duration, loop);
    };
    motion::idle(rig, animation("daiji", 60, true), stance);
    {
        AnimationBuilder& a = animation("tiaota", 40, false);
        HumanPose spring = crouched(rig, withArms(stance, 150, 150), 40);
        spring.lean = 25;
        HumanPose off = air;
        off.y = 12;
        play(rig, a, {{0, stance}, {0.5f, spring}, {0.8f, off}, {1, off}});
    }
    {
        AnimationBuilder& a = animation("qifei", 30, true);
        // Six above air. The loop runs from 30 up to 36 and back to 30, so it repeats without a
        // jump while the flame below stays lit.
        HumanPose up = air;
        up.y = 36;
        play(rig, a, {{0, air}, {0.5f, up}, {1, air}});
        showEffect(a, "huowei", 0.f, 1.f, scaled(1.f, 1.3f));
    }
    {
        AnimationBuilder& a = animation("luodi", 30, false);
        play(rig, a, {{0, air}, {0.3f, landed}, {0.8f, landed}, {1, stance}});
        showEffect(a, "dihuo", 0.3f, 0.9f, scaled(1.2f, 1.f));
    }
    {
        AnimationBuilder& a = animation("xiuxi", 60, true);
        // The rest clip starts and ends kneeling, not in stance, because it loops: going through
        // stance would make him stand up on every round.
        HumanPose rest = kneeling(rig, stance);
        rest.lean = 25;
        rest.head = 20;
        rest.frontArm = 95;
        HumanPose pant = rest;
        pant.lean = 32;
        pant.head = 28;
        play(rig, a, {{0, rest}, {0.5f, pant}, {1, rest}});
    }
    {
        AnimationBuilder& a = animation("penhuo", 60, false);
        HumanPose breathe = stance;
        breathe.lean = 15;
        breathe.head = -10;
        breathe.frontArm = 120;
        breathe.backArm = 130;
        HumanPose inhale = stance;
        inhale.lean = -12;
        inhale.head = -25;
        play(rig, a,
             {{0, stance}, {0.25f, inhale}, {0.4f, breathe}, {0.85f, breathe}, {1, stance}});
        // The flame covers 0.4 to 0.85, the same span for which breathe is held, so nothing leaves
        // the mouth during inhale, which comes before it.
        showEffect(a, "huoyan", 0.4f, 0.85f);
    }
    {
        AnimationBuilder& a = animation("bianshen", 40, false);
        HumanPose raised = withTint(withArms(stance, -130, -120), Tint::Rage);
        raised.head = -25;
        raised.lean = -10;
        // The last key is still raised and tinted, so the clip ends in the Rage colour instead of
        // going back to the plain stance.
        play(rig, a, {{0, stance}, {0.4f, raised}, {1, raised}});
    }
    {
        AnimationBuilder& a = animation("baofa", 40, true);
        // left and right swap the arm angles 80 and -60, so the fists pound in turn. Ending on
        // left again closes the loop.
        HumanPose left = crouched(rig, withArms(stance, 80, -60), 20);
        left.lean = 25;
        HumanPose right = crouched(rig, withArms(stance, -60, 80), 20);
        right.lean = 25;
        play(rig, a, {{0, left}, {0.5f, right}, {1, left}});
        showEffect(a, "dihuo", 0.f, 1.f);
    }
    motion::dieBack(rig, animation("qiangsi", 30, false), stance);
    motion::dieForward(rig, animation("daosi", 30, false), stance);
    {
        AnimationBuilder& a = animation("tiao", 30, true);
        // A higher version of the qifei loop: it peaks at 50 instead of 36, tilts the body by 10
        // and stretches the flame to 1.6 instead of 1.3.
        HumanPose high = air;
        high.y = 50;
        high.turn = 10;
        play(rig, a, {{0, air}, {0.5f, high}, {1, air}});
        showEffect(a, "huowei", 0.f, 1.f, scaled(1.2f, 1.6f));
    }
    {
        AnimationBuilder& a = animation("bianhuan", 40, false);
        HumanPose raised = withTint(withArms(landed, -120, -120), Tint::Rage);
        play(rig, a, {{0, air}, {0.3f, landed}, {0.7f, raised}, {1, raised}});
        showEffect(a, "dihuo", 0.3f, 0.7f);
    }
    {
        AnimationBuilder& a = animation("zhunbei", 40, false);
        HumanPose crouch = crouched(rig, withArms(stance, 160, 165), 45);
        crouch.lean = 30;
        crouch.tint = Tint::Rage;
        play(rig, a, {{0, stance}, {0.5f, crouch}, {1, crouch}});
    }
    writeArmatureSet(writer, "Monster/jsboss3_1", main, "Monster/jsboss3.json", {&boss});
    fire.write(writer, "Monster/jsboss3_2");
    ground.write(writer, "Monster/jsboss3_3");
}

// Boss 4: a commander with a gatling gun and a jet pack; enraged, he glows red.
void writeBossFour(ContentWriter& writer) {
    FrameSet main, gun, fx;
    HumanLook l = bossLook("jsboss4", 1.35f, 1.5f);
    l.skin = pal::kSkin;
    l.hair = {150, 150, 150, 255};
    l.top = {74, 84, 62, 255};
    l.sleeve = {66, 76, 56, 255};
    l.legs = {52, 58, 46, 255};
    l.boots = pal::kInk;
    l.belt = {92, 70, 40, 255};
    l.accent = {204, 172, 62, 255};
    l.head = HeadStyle::Cap;
    l.torso = TorsoStyle::Armour;
    {
        Sketch s;
        s.box(-8, -6, 22, 14, 3, pal::kShadow).circle({-8, 1}, 8, pal::kGold);
        for (float y : {-3.f, 1.f, 5.f}) s.box(14, y, 24, 3, 1, pal::kSlate);
        gun.add("jsboss4_2_jiatelin.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{0, -6}, {20, -10}, {30, 0}, {20, 10}, {0, 6}}, {255, 210, 80, 230}, false);
        fx.add("jsboss4_3_huoguang.png", s.render());
    }
    {
        Sketch s;
        s.box(-8, -16, 16, 30, 4, pal::kSlate).box(-6, -22, 12, 6, 2, pal::kShadow);
        fx.add("jsboss4_3_beibao.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{-7, 0}, {0, -30}, {7, 0}}, {255, 150, 50, 220}, false);
        fx.add("jsboss4_3_penhuo.png", s.render());
    }
    ArmatureBuilder boss("jsboss4", {&main, &gun, &fx});
    HumanRig rig(boss, main, l, HumanBoneNames(), {Tint::Hurt, Tint::Pale, Tint::Rage});
    // Scales the height with the boss, so that a change of size keeps the pack in place: 27 x 1.35
    // is 36.45, and 0.6 of that puts the pack about 21.9 up shenti.
    float torsoTop = 27.f * l.size;
    boss.bone("beibao")
        .parent("shenti")
        .at(-14, torsoTop * 0.6f)
        .z(0)
        .display("jsboss4_3_beibao.png");
    // The pack's nozzle is drawn down to y -22, so the flame starts at its lower end. As a child
    // of the pack, it moves with the body.
    boss.bone("penhuo").parent("beibao").at(0, -22).z(0).display("jsboss4_3_penhuo.png").effect();
    rig.addHandProp("jiatelin", true, 0, kZFrontProp, PropRole::Blade)
        .display("jsboss4_2_jiatelin.png");
    // The barrels start at x 14 and are 24 long, so x 38 is the muzzle. Being a child of the gun,
    // the flash follows the aim and the recoil.
    boss.bone("huoguang")
        .parent("jiatelin")
        .at(38, 1)
        .z(kZEffect)
        .display("jsboss4_3_huoguang.png")
        .effect();

    // Lower arm values than the other bosses have, for holding the gun. The enraged poses are
    // copied from this stance, so these two lines come before rage.
    HumanPose stance = bossStance();
    stance.frontArm = 15;
    stance.backArm = 25;
    HumanPose rage = withTint(stance, Tint::Rage);
    rage.lean = 10;
    auto animation = [&](const char* name, int duration, bool loop) -> AnimationBuilder& {
        return boss.animation(name, duration, loop);
    };
    // Adds firing motion and one flash per shot. Shot i flashes at 0.4 of its share of the clip:
    // with 30 frames and 2 shots, 30 x 0.4 / 2 gives frame 6 and 30 x 1.4 / 2 gives frame 21.
    // shots must be above zero, since it is the divisor.
    auto burst = [&](AnimationBuilder& a, const HumanPose& from, int shots) {
        motion::rapidFire(rig, a, from, 10, shots);
        for (int i = 0; i < shots; ++i) {
            int f = int(float(a.duration()) * (float(i) + 0.4f) / float(shots));
            // A dark key one frame before the flash keeps it from fading in slowly from the
            // previous key, and the one two frames after ends it. The clamps keep both keys inside
            // the clip.
            a.key("huoguang", std::max(0, f - 1), faded(0)).key("huoguang", f, BoneKey());
            a.key("huoguang", std::min(a.duration(), f + 2), faded(0));
        }
        // Dark keys at both ends keep the gun without a flash before the first shot and after the
        // last.
        a.key("huoguang", 0, faded(0)).key("huoguang", a.duration(), faded(0));
    };
    // One jump for both heights: crouch, rise to height, land with a squash, stand. The jet burns
    // from the crouch at 0.2 until 0.65, just before the landing at 0.7. Its length follows the
    // height: 70 / 40 gives 1.75 for gaotiao and 26 / 40 gives 0.65 for ditiao.
    auto jump = [&](AnimationBuilder& a, float height) {
        HumanPose crouch = crouched(rig, stance, 35);
        HumanPose up = withLegs(stance, -40, 60, -10, 70);
        up.y = height;
        up.backArm = -40;
        HumanPose land = crouched(rig, stance, 30);
        land.squash = 0.92f;
        play(rig, a, {{0, stance}, {0.2f, crouch}, {0.45f, up}, {0.7f, land}, {1, stance}});
        showEffect(a, "penhuo", 0.2f, 0.65f, scaled(1.f, height / 40.f));
    };
    motion::idle(rig, animation("zhanli", 60, true), stance);
    motion::walk(rig, animation("zou", 60, true), stance, 20, 0, 2);
    motion::punch(rig, animation("quanji", 40, false), stance);
    jump(animation("gaotiao", 80, false), 70);
    jump(animation("ditiao", 80, false), 26);
    burst(animation("sheji", 30, false), stance, 2);
    {
        AnimationBuilder& a = animation("huandan", 40, false);
        HumanPose low = withArms(stance, 70, 60);
        // Turns the gun in the hand apart from the arm, so it tips while the boss looks down at
        // it.
        low.frontProp = 40;
        low.head = 25;
        play(rig, a, {{0, stance}, {0.3f, low}, {0.7f, low}, {1, stance}});
    }
    {
        AnimationBuilder& a = animation("xuanyao", 40, false);
        HumanPose high = withArms(stance, -120, -110);
        high.frontProp = 90;
        high.head = -20;
        play(rig, a, {{0, stance}, {0.35f, high}, {0.7f, high}, {1, stance}});
    }
    motion::idle(rig, animation("baozhanli", 60, true), rage);
    burst(animation("baosheji", 30, false), rage, 3);
    motion::punch(rig, animation("baoquanji", 40, false), rage);
    motion::roar(rig, animation("baonu", 40, false), rage);
    // The death starts from the untinted stance, also when he was enraged before.
    motion::dieBack(rig, animation("siwang", 30, false), stance);
    writeArmatureSet(writer, "Monster/jsboss4_1", main, "Monster/jsboss4.json", {&boss});
    gun.write(writer, "Monster/jsboss4_2");
    fx.write(writer, "Monster/jsboss4_3");
}

// Boss 6: a robed mystic with a staff and an orb, who heals himself and sends shock waves;
// its shadows use the same armature.
void writeBossSix(ContentWriter& writer) {
    FrameSet main, gear;
    HumanLook l = bossLook("jsboss6", 1.45f, 1.4f);
    l.skin = {212, 182, 152, 255};
    l.hair = {230, 230, 236, 255};
    l.top = {62, 42, 112, 255};
    l.sleeve = {74, 52, 132, 255};
    l.legs = {52, 38, 92, 255};
    l.boots = {30, 24, 50, 255};
    l.belt = pal::kGold;
    l.accent = {240, 200, 80, 255};
    l.eyes = {120, 255, 200, 255};
    l.head = HeadStyle::Hood;
    l.torso = TorsoStyle::Robe;
    {
        Sketch s;
        // The hand holds the staff at x 0, off its middle: it reaches 18 behind the grip and 38
        // ahead, to the centre of the orb at its tip.
        s.capsule({-18, 0}, {34, 0}, 2.5f, {120, 84, 50, 255}).circle({38, 0}, 6, pal::kTeal);
        gear.add("jsboss6_2_zhang.png", s.render());
    }
    {
        Sketch s;
        s.circle({4, 0}, 7, {140, 255, 210, 255}).circle({2, 2}, 3, pal::kWhite, false);
        gear.add("jsboss6_2_qiu.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 50}, 46, 62, {120, 255, 160, 90}, false);
        s.ellipse({0, 50}, 30, 44, {200, 255, 210, 70}, false);
        gear.add("jsboss6_2_guanghuan.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{0, 0}, {20, 30}, {50, 34}, {90, 10}, {110, 0}}, {140, 220, 255, 200}, false);
        gear.add("jsboss6_2_bo.png", s.render());
    }
    ArmatureBuilder boss("jsboss6", {&main, &gear});
    HumanRig rig(boss, main, l, HumanBoneNames(), {Tint::Hurt, Tint::Pale, Tint::Heal, Tint::Dark});
    rig.addHandProp("zhang", true, 0, kZFrontProp, PropRole::Blade).display("jsboss6_2_zhang.png");
    rig.addHandProp("qiu", false, 0, kZBackProp, PropRole::Offhand).display("jsboss6_2_qiu.png");
    boss.bone("guanghuan").at(0, 0).z(kZEffect).display("jsboss6_2_guanghuan.png").effect();
    // The wave is drawn from x 0 to x 110, so from x 30 it spreads forward instead of starting
    // under the boss.
    boss.bone("bo").at(30, 0).z(kZEffect).display("jsboss6_2_bo.png").effect();

    HumanPose stance = bossStance();
    stance.offhand = true;
    stance.frontArm = 60;
    // Turns the staff against the front arm. Poses copied from stance inherit this angle unless
    // they set frontProp themselves, as staffUp, staffDown and sheji2 do.
    stance.frontProp = -80;
    auto animation = [&](const char* name, int duration, bool loop) -> AnimationBuilder& {
        return boss.animation(name, duration, loop);
    };
    // Links two clips: xuli ends on it and the chongjibo loop starts and ends on it, so charging
    // leads into the shock wave without a step.
    HumanPose staffUp = withArms(stance, -120, -110);
    staffUp.frontProp = -40;
    staffUp.head = -20;
    HumanPose staffDown = crouched(rig, withArms(stance, 70, 75), 25);
    staffDown.frontProp = 20;
    staffDown.lean = 25;
    motion::idle(rig, animation("zhanli", 60, true), stance);
    motion::walk(rig, animation("zou", 60, true), stance, 16, 8, 1.5f);
    play(rig, animation("xuli", 50, false), {{0, stance}, {0.5f, staffUp}, {1, staffUp}});
    {
        AnimationBuilder& a = animation("chongjibo", 40, true);
        play(rig, a, {{0, staffUp}, {0.4f, staffDown}, {0.6f, staffDown}, {1, staffUp}});
        // The wave appears at 0.4, when the staff strikes the ground, and is gone before the loop
        // returns to staffUp.
        showEffect(a, "bo", 0.4f, 0.9f, scaled(1.2f, 1.f));
    }
    {
        HumanPose orbForward = withArms(stance, 80, -5);
        orbForward.lean = 12;
        orbForward.x = 6;
        // The back hand holds the orb, so the throw lies in the second arm angle: 160 when drawn
        // back, then -5 when thrust out. The front arm stays at 80.
        HumanPose cock = withArms(stance, 80, 160);
        cock.lean = -8;
        play(rig, animation("quanji", 60, false),
             {{0, stance}, {0.3f, cock}, {0.5f, orbForward}, {0.7f, orbForward}, {1, stance}});
    }
    {
        AnimationBuilder& a = animation("zaji", 40, false);
        HumanPose leap = withLegs(staffUp, -40, 60, -20, 70);
        leap.y = 30;
        play(rig, a,
             {{0, stance}, {0.35f, leap}, {0.6f, staffDown}, {0.85f, staffDown}, {1, stance}});
        // Begins as staffDown is reached at 0.6. The wave is nearer than in chongjibo, at x 10
        // instead of 30, and narrower but taller.
        showEffect(a, "bo", 0.6f, 0.9f, moved(-20, 0).scale(0.8f, 1.3f));
    }
    {
        HumanPose sit = kneeling(rig, withArms(stance, 100, 100));
        // Added to the height that kneeling chose, not put in its place, so he hovers 14 above the
        // kneeling pose. The clip ends in sit, still hovering.
        sit.y += 14;
        sit.head = 15;
        HumanPose float2 = sit;
        float2.y += 6;
        play(rig, animation("mingxiang", 60, false),
             {{0, stance}, {0.4f, sit}, {0.7f, float2}, {1, sit}});
    }
    {
        AnimationBuilder& a = animation("siwang", 40, false);
        motion::dieForward(rig, a, stance);
    }
    {
        AnimationBuilder& a = animation("zhiliao", 40, false);
        HumanPose spread = withTint(withArms(stance, -60, -70), Tint::Heal);
        spread.head = -20;
        spread.y = 6;
        play(rig, a, {{0, stance}, {0.3f, spread}, {0.8f, spread}, {1, stance}});
        // The glow opens before the Heal pose is reached at 0.3 and closes after it ends at 0.8,
        // so it frames the whole hold.
        showEffect(a, "guanghuan", 0.2f, 0.9f, scaled(1.1f, 1.1f));
    }
    {
        // He appears from nothing: opacity 0 at y 20, then 160 at y 8, both dark, and at last the
        // plain stance on the ground.
        HumanPose ghost = withTint(stance, Tint::Dark);
        ghost.opacity = 0;
        ghost.y = 20;
        HumanPose half = withTint(stance, Tint::Dark);
        half.opacity = 160;
        half.y = 8;
        play(rig, animation("chuxian", 50, false), {{0, ghost}, {0.6f, half}, {1, stance}});
    }
    {
        HumanPose aim = withArms(stance, 80, 0);
        aim.lean = 5;
        HumanPose kick = aim;
        kick.backArm = -20;
        kick.lean = -6;
        kick.x = -4;
        play(rig, animation("sheji1", 40, false),
             {{0, stance}, {0.4f, aim}, {0.55f, kick}, {1, aim}});
    }
    {
        HumanPose aim = stance;
        // Sets fields one by one instead of calling withArms, so the back arm with the orb stays
        // as in stance. sheji1 is the counterpart that kicks the back arm.
        aim.frontArm = 0;
        aim.frontProp = 0;
        HumanPose kick = aim;
        kick.frontArm = -20;
        kick.lean = -6;
        kick.x = -4;
        play(rig, animation("sheji2", 40, false),
             {{0, stance}, {0.4f, aim}, {0.55f, kick}, {1, aim}});
    }
    writeArmatureSet(writer, "Monster/jsboss6_1", main, "Monster/jsboss6.json", {&boss});
    gear.write(writer, "Monster/jsboss6_2");
}

}  // namespace

// The four writers are independent of one another. Each builds its own frame sets, rig and
// skeleton and shares just the writer, so a boss can be changed without touching the rest.
void writeBossArmatures(ContentWriter& writer) {
    writeBossOne(writer);
    writeBossThree(writer);
    writeBossFour(writer);
    writeBossSix(writer);
}

}  // namespace content
