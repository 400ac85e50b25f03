// The bosses that are not walkers, on rigs of their own: boss 2 (an armoured shell carrying three
// heads on long necks, each head its own armature and file set), boss 5's fortress with its arm,
// gate and launch hatches, and the gunship boss 5 sends out.
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/Sketch.h"
#include "content/generators/ArmatureSets.h"
#include "content/generators/Generators.h"

namespace content {

namespace {

namespace pal = palette;
using namespace armature;
using eng::Color4B;
using eng::Vec2;

// Tints for the parts that change colour when the boss is hit or dies; the poses below ask for no
// others. Some bones are built without them, among them the gate, the flag, the claw and the
// rotors.
const std::vector<Tint> kBossTints{Tint::Hurt, Tint::Pale};

// Boss 2's body: it never moves on its own; its heads do the fighting.
void writeBossTwoBody(ContentWriter& writer) {
    FrameSet frames;
    Color4B shell{70, 96, 104, 255}, plate{100, 132, 140, 255};
    {
        Sketch s;
        // The pictures are drawn around (0, 0), which is where their bone sits, so the drawing
        // also fixes the point a part turns about.
        s.ellipse({0, 0}, 78, 28, shell);
        for (float x : {-50.f, -20.f, 10.f, 40.f}) s.box(x, -12, 22, 16, 4, plate);
        s.box(56, -8, 18, 12, 3, pal::kGold);
        frames.add("jsboss2_main_dizuo.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{-60, 0}, {-50, 26}, {-20, 40}, {20, 40}, {50, 26}, {60, 0}}, plate);
        for (float x : {-36.f, -8.f, 20.f})
            s.polygon({{x, 34}, {x + 8, 52}, {x + 16, 34}}, pal::kMist);
        s.circle({-20, 18}, 5, {120, 240, 255, 255}).circle({14, 20}, 5, {120, 240, 255, 255});
        frames.add("jsboss2_main_ke.png", s.render());
    }
    {
        Sketch s;
        // The leg hangs down from (0, 0), so a turn swings it from the hip. The same picture
        // serves all four legs.
        s.capsule({0, 0}, {0, -14}, 7, pal::shade(shell, -0.2f));
        s.polygon({{-8, -14}, {12, -20}, {-6, -22}}, pal::kMist);
        frames.add("jsboss2_main_tui.png", s.render());
    }
    ArmatureBuilder body("jsboss2_shenti", {&frames});
    // Root of the body: the shell and the legs are its children, so moving or turning it carries
    // everything along.
    body.bone("dizuo").at(0, 30).z(2).display("jsboss2_main_dizuo.png").tints(kBossTints);
    body.bone("ke")
        .parent("dizuo")
        .at(-6, 16)
        .z(3)
        .display("jsboss2_main_ke.png")
        .tints(kBossTints);
    const std::vector<std::pair<const char*, float>> legs = {
        {"tui1", -52}, {"tui2", -18}, {"tui3", 18}, {"tui4", 52}};
    // Legs on the left get z 1, behind the base (2) and shell (3), and those on the right get z 4,
    // in front of both. That gives the single flat picture some depth.
    for (const auto& [name, x] : legs)
        body.bone(name)
            .parent("dizuo")
            .at(x, -16)
            .z(x < 0 ? 1 : 4)
            .display("jsboss2_main_tui.png")
            .tints(kBossTints);
    {
        AnimationBuilder& a = body.animation("daiji", 40, true);
        // Poses here are keyed by frame number, up to the duration given to animation. An empty
        // pose is the rest position, and having it at both 0 and 40 closes the loop.
        body.keyPose(a, 0, {});
        body.keyPose(a, 20, {{"dizuo", scaled(1.f, 1.03f).move(0, 1)}, {"ke", turned(-1.5f)}});
        body.keyPose(a, 40, {});
    }
    {
        AnimationBuilder& a = body.animation("zhendong", 30, false);
        for (int f = 0; f <= 30; f += 5) {
            // Rest at both ends and 4 to either side in between: frame 5 gives 4, frame 10 gives
            // -4, frame 15 gives 4. The shell turns the opposite way, and the Hurt tint is left
            // off at the two rest frames.
            float dx = f == 0 || f == 30 ? 0.f : (f / 5 % 2 ? 4.f : -4.f);
            body.keyPose(a, f, {{"dizuo", moved(dx, 0)}, {"ke", turned(-dx)}},
                         f == 0 || f == 30 ? std::nullopt : std::optional<Tint>(Tint::Hurt));
        }
    }
    // Shot: the shell is blown off and the base sinks; cut: it splits and slumps forward.
    {
        AnimationBuilder& a = body.animation("qiangsi", 30, false);
        Pose down{{"dizuo", moved(0, -16).turn(-6)},
                  {"ke", moved(-40, 10).turn(-60)},
                  {"tui1", turned(-50)},
                  {"tui2", turned(-30)},
                  {"tui3", turned(30)},
                  {"tui4", turned(50)}};
        body.keyPose(a, 0, {});
        // The shell's offset adds to that of its parent: the base hops by 4 and the shell by 20 on
        // top, so it flies 24 up before it comes down to one side.
        body.keyPose(a, 8, {{"dizuo", moved(0, 4)}, {"ke", moved(0, 20)}}, Tint::Hurt);
        // The same pose at frames 22 and 30 keeps the wreck still until the end of the clip. The
        // base comes down from y 30 to y 14.
        body.keyPose(a, 22, down, Tint::Pale);
        body.keyPose(a, 30, down, Tint::Pale);
    }
    {
        AnimationBuilder& a = body.animation("daosi", 30, false);
        // The base tips by 14 and the shell by another 20 as its child, so the shell ends at 34 to
        // the ground, while the legs fold outwards on both sides.
        Pose down{{"dizuo", moved(10, -18).turn(14)},
                  {"ke", moved(16, -4).turn(20)},
                  {"tui1", turned(-70)},
                  {"tui2", turned(-60)},
                  {"tui3", turned(60)},
                  {"tui4", turned(70)}};
        body.keyPose(a, 0, {});
        body.keyPose(a, 10, {{"dizuo", turned(-6)}, {"ke", moved(-6, 2).turn(-8)}}, Tint::Hurt);
        body.keyPose(a, 24, down, Tint::Pale);
        body.keyPose(a, 30, down, Tint::Pale);
    }
    writeArmatureSet(writer, "Monster/jsboss2_main", frames, "Monster/jsboss2_main.json", {&body});
}

// What sets one head apart from the others. armature names the skeleton and also starts the frame
// names, so the three heads' pictures do not clash, while file names the output. Two strings and
// three colours stand side by side, so a swapped initialiser would still compile: keep the order
// when adding a head.
struct HeadSpec {
    std::string file;  // Monster/<file>
    std::string armature;
    Color4B skin, trim, glow;
    enum Shape { Dragon, Boar, Lion } shape;
};

// Draws one of three head shapes and then an eye common to them all. The muzzles end between x 22
// and x 26 and the eye stays at (8, 5), so one set of jaw and mouth bones fits each shape. A new
// shape should keep to that layout, and needs its own case.
FramePicture headPicture(const HeadSpec& h) {
    Sketch s;
    switch (h.shape) {
        case HeadSpec::Dragon:
            for (float x : {-10.f, -2.f, 6.f}) s.polygon({{x, 8}, {x - 6, 22}, {x + 4, 9}}, h.trim);
            s.ellipse({4, 2}, 16, 10, h.skin).box(10, -4, 16, 9, 4, h.skin);
            break;
        case HeadSpec::Boar:
            s.polygon({{-10, 8}, {-14, 18}, {-2, 10}}, h.trim);
            s.box(-12, -8, 26, 20, 6, h.skin).box(12, -6, 12, 12, 4, pal::shade(h.skin, 0.25f));
            s.polygon({{14, -6}, {18, -14}, {20, -6}}, pal::kPaper);
            break;
        case HeadSpec::Lion:
            s.circle({0, 2}, 17, h.trim).circle({4, 1}, 11, h.skin).box(10, -5, 12, 9, 4, h.skin);
            break;
    }
    s.circle({8, 5}, 3, pal::kGold).circle({9, 5}, 1.4f, pal::kInk, false);
    return s.render();
}

// One of boss 2's heads: a neck of two parts, the head and its jaw, a glow in the mouth for the
// beam and a spat blob for the ranged throw.
void writeBossTwoHead(ContentWriter& writer, const HeadSpec& h) {
    FrameSet frames;
    // Frame names are built from the armature name, both here and in the bones below. A changed
    // suffix has to be changed in both places.
    std::string prefix = h.armature;
    {
        Sketch s;
        // The length sets the joint: the capsule ends at y 24, where bozi2 is attached. In the
        // same way bozi2 is 20 long and carries the head at y 20.
        s.capsule({0, 0}, {0, 24}, 7, h.skin).box(-4, 6, 8, 4, 2, h.trim, false);
        frames.add(prefix + "_bozi1.png", s.render());
    }
    {
        Sketch s;
        s.capsule({0, 0}, {0, 20}, 6, pal::shade(h.skin, -0.1f));
        frames.add(prefix + "_bozi2.png", s.render());
    }
    frames.add(prefix + "_tou.png", headPicture(h));
    {
        Sketch s;
        s.box(0, -4, 18, 6, 3, pal::shade(h.skin, -0.25f));
        s.polygon({{6, 2}, {8, 5}, {10, 2}}, pal::kWhite, false);
        frames.add(prefix + "_xiaba.png", s.render());
    }
    {
        Sketch s;
        s.circle({0, 0}, 12, pal::withAlpha(h.glow, 120), false).circle({0, 0}, 7, h.glow, false);
        frames.add(prefix + "_guang.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 0}, 8, 6, h.glow).circle({-2, 2}, 2, pal::kWhite, false);
        frames.add(prefix + "_tuye.png", s.render());
    }
    ArmatureBuilder head(h.armature, {&frames});
    head.bone("bozi1").z(1).display(prefix + "_bozi1.png").tints(kBossTints);
    head.bone("bozi2")
        .parent("bozi1")
        .at(0, 24)
        .z(2)
        .display(prefix + "_bozi2.png")
        .tints(kBossTints);
    head.bone("tou").parent("bozi2").at(0, 20).z(4).display(prefix + "_tou.png").tints(kBossTints);
    // The jaw hangs from the head at its back end, so a turn opens the mouth. At z 3 it lies
    // between the upper neck (2) and the head (4).
    head.bone("xiaba")
        .parent("tou")
        .at(10, -4)
        .z(3)
        .display(prefix + "_xiaba.png")
        .tints(kBossTints);
    // The glow and the blob sit at the end of the muzzle, at x 26, and as children of the head
    // they follow wherever the neck points.
    head.bone("guang").parent("tou").at(26, -1).z(5).display(prefix + "_guang.png").effect();
    head.bone("tuye").parent("tou").at(26, 0).z(5).display(prefix + "_tuye.png").effect();

    // Makes a pose from the turns of the neck, head and jaw. The turns add up along the chain:
    // neck(40, 30, 15, 35) turns the head by 40 + 30 + 15 = 85 from rest and opens the jaw by
    // another 35. The mouth effects are not part of it; clips that need them join them in with
    // merged.
    auto neck = [](float base, float upper, float tip, float jaw) {
        return Pose{{"bozi1", turned(base)},
                    {"bozi2", turned(upper)},
                    {"tou", turned(tip)},
                    {"xiaba", turned(jaw)}};
    };
    {
        AnimationBuilder& a = head.animation("daiji", 60, true);
        head.keyPose(a, 0, neck(-4, 6, -2, 0));
        head.keyPose(a, 30, neck(6, -6, 5, 8));
        head.keyPose(a, 60, neck(-4, 6, -2, 0));
    }
    {
        AnimationBuilder& a = head.animation("yaoji", 30, false);
        head.keyPose(a, 0, {});
        // Draws back, strikes and bites: the head's total turn goes from -52 here to 85 at frame
        // 14 and 92 at frame 18. The jaw is open during the strike and closes to 0 at frame 18,
        // four frames after the lunge.
        head.keyPose(a, 8, neck(-12, -20, -20, 30));
        head.keyPose(a, 14, neck(40, 30, 15, 35));
        head.keyPose(a, 18, neck(42, 32, 18, 0));
        head.keyPose(a, 30, {});
    }
    {
        AnimationBuilder& a = head.animation("xuli", 60, false);
        head.keyPose(a, 0, {});
        head.keyPose(a, 12, merged(neck(-15, -25, -30, 20), {{"guang", scaled(0.3f, 0.3f)}}));
        // The glow grows from 0.3 to 1.3 while the neck stays drawn back. The sheji loop begins at
        // 1.4, so the charge leads into the beam at nearly the same size.
        head.keyPose(a, 60, merged(neck(-18, -28, -32, 25), {{"guang", scaled(1.3f, 1.3f)}}));
    }
    {
        AnimationBuilder& a = head.animation("sheji", 20, true);
        // The first and last keys are the same so that the beam can be held for any number of
        // rounds. The middle key makes the glow swell and the neck tremble.
        head.keyPose(a, 0, merged(neck(20, 15, -6, 45), {{"guang", scaled(1.4f, 1.4f)}}));
        head.keyPose(a, 10, merged(neck(22, 13, -3, 42), {{"guang", scaled(1.7f, 1.5f)}}));
        head.keyPose(a, 20, merged(neck(20, 15, -6, 45), {{"guang", scaled(1.4f, 1.4f)}}));
    }
    {
        AnimationBuilder& a = head.animation("tuye", 30, false);
        head.keyPose(a, 0, {});
        head.keyPose(a, 10, neck(-10, -30, -40, 10));
        // The blob appears at the mouth just as the neck has snapped forward. By frame 22 it has
        // gone 34 out and 14 up in the head's own frame and is partly faded.
        head.keyPose(a, 14, merged(neck(15, 10, 15, 30), {{"tuye", BoneKey()}}));
        head.keyPose(a, 22, merged(neck(18, 12, 18, 25), {{"tuye", moved(34, 14).fade(120)}}));
        head.keyPose(a, 30, {});
    }
    {
        AnimationBuilder& a = head.animation("siwang", 40, false);
        Pose droop = neck(60, 50, 40, 20);
        // Opacity is set on each of the four parts after neck has built the pose, since neck
        // handles turns alone. The head fades to 150 and stays there through frame 40 and does not
        // vanish.
        droop["bozi1"].opacity = 150;
        droop["bozi2"].opacity = 150;
        droop["tou"].opacity = 150;
        droop["xiaba"].opacity = 150;
        head.keyPose(a, 0, {});
        head.keyPose(a, 8, neck(-20, -20, -30, 40), Tint::Hurt);
        head.keyPose(a, 30, droop, Tint::Pale);
        head.keyPose(a, 40, droop, Tint::Pale);
    }
    writeArmatureSet(writer, "Monster/" + h.file, frames, "Monster/" + h.file + ".json", {&head});
}

// Boss 5: a fortress as wide as half the screen. Its front (right, where troops come out of the
// gate) faces the hero; the giant arm swipes and slams; five hatches on the roof launch
// aircraft, each lighting up in its own troop-show step.
void writeFortress(ContentWriter& writer) {
    // main holds the walls, gate, turret and flag; extra holds the arm, hatch lids and effects.
    // One skeleton draws on both sets, and they are written as two sheets at the end.
    FrameSet main, extra;
    Color4B stone{122, 116, 110, 255}, dark{80, 74, 70, 255}, steel{110, 120, 136, 255};
    {
        Sketch s;
        s.box(-170, 0, 340, 120, 6, stone);
        // Eleven battlements, from x -165 to x 135, each 18 wide with gaps of 12.
        for (float x = -165; x < 160; x += 30) s.box(x, 120, 18, 16, 2, stone);
        for (float y : {30.f, 60.f, 90.f}) s.lines({{-166, y}, {166, y}}, 1.5f, dark);
        // The dark gateway spans x 118 to 164, so its middle is x 141. The gate bone is placed
        // there, and the gate, 44 wide, covers all but a pixel on each side.
        s.box(118, 0, 46, 62, 10, pal::kInk);
        s.box(-120, 70, 22, 26, 3, pal::kInk).box(-40, 70, 22, 26, 3, pal::kInk);
        main.add("jsboss5_chengti.png", s.render());
    }
    {
        Sketch s;
        s.box(-22, 0, 44, 58, 3, pal::kEarth);
        for (float x : {-14.f, -4.f, 6.f, 16.f}) s.lines({{x, 2}, {x, 56}}, 3, pal::kShadow);
        main.add("jsboss5_men.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 0}, 44, 26, steel).box(-46, -4, 92, 8, 3, dark);
        main.add("jsboss5_paota.png", s.render());
    }
    {
        Sketch s;
        s.box(0, -6, 64, 12, 3, dark).box(58, -8, 10, 16, 2, pal::kShadow);
        main.add("jsboss5_paoguan.png", s.render());
    }
    {
        Sketch s;
        s.lines({{0, 0}, {0, 44}}, 3, pal::kInk);
        s.polygon({{0, 44}, {30, 38}, {0, 30}}, pal::kEnemyRed);
        main.add("jsboss5_qizi.png", s.render());
    }
    {
        Sketch s;
        // Drawn along x from the shoulder at (0, 0). The length of 70 is also where the forearm is
        // attached, and the forearm's 56 is where the claw is, so a change of length means moving
        // the next bone.
        s.capsule({0, 0}, {70, 0}, 12, steel).circle({0, 0}, 15, dark);
        extra.add("jsboss5_2_dabi.png", s.render());
    }
    {
        Sketch s;
        s.capsule({0, 0}, {56, 0}, 10, steel).circle({0, 0}, 12, dark);
        extra.add("jsboss5_2_xiaobi.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{0, -12}, {26, -18}, {36, -4}, {20, -6}, {22, 6}, {36, 4}, {26, 18}, {0, 12}},
                  pal::kMist);
        extra.add("jsboss5_2_zhua.png", s.render());
    }
    {
        Sketch s;
        s.box(-12, 0, 24, 6, 2, dark);
        extra.add("jsboss5_2_gai.png", s.render());
    }
    {
        Sketch s;
        s.circle({0, 4}, 13, {255, 230, 110, 140}, false)
            .circle({0, 4}, 7, {255, 245, 200, 230}, false);
        extra.add("jsboss5_2_guang.png", s.render());
    }
    {
        Sketch s;
        // Four puffs that rise and widen: the first is at (-12, 0) with radius 10, the last at
        // (12, 42) with radius 19.
        for (int i = 0; i < 4; ++i)
            s.circle({float(i) * 8 - 12, float(i) * 14}, 10.f + float(i) * 3, {90, 90, 96, 170},
                     false);
        extra.add("jsboss5_2_yan.png", s.render());
    }
    extra.add("jsboss5_2_chentu.png", dustCloud(16, 8, 12, 3, {176, 160, 130, 190}).render());
    ArmatureBuilder boss("jsboss5", {&main, &extra});
    boss.bone("chengti").z(2).display("jsboss5_chengti.png").tints(kBossTints);
    boss.bone("men").parent("chengti").at(141, 0).z(3).display("jsboss5_men.png");
    // Carries the gun barrel and the flag as children, so both go with it when the turret breaks
    // off in siwang.
    boss.bone("paota")
        .parent("chengti")
        .at(-110, 128)
        .z(1)
        .display("jsboss5_paota.png")
        .tints(kBossTints);
    boss.bone("paoguan").parent("paota").at(16, 10).rotation(-20).z(0).display(
        "jsboss5_paoguan.png");
    boss.bone("qizi").parent("paota").at(-30, 20).z(0).display("jsboss5_qizi.png");
    // The shoulder rests at 40 and the elbow at 50. Turns in the poses count from these, so arm(0,
    // 0) is the resting arm and not a straight one.
    boss.bone("dabi")
        .parent("chengti")
        .at(150, 108)
        .rotation(40)
        .z(5)
        .display("jsboss5_2_dabi.png")
        .tints(kBossTints);
    boss.bone("xiaobi")
        .parent("dabi")
        .at(70, 0)
        .rotation(50)
        .z(6)
        .display("jsboss5_2_xiaobi.png")
        .tints(kBossTints);
    boss.bone("zhua").parent("xiaobi").at(56, 0).z(7).display("jsboss5_2_zhua.png");
    // Launch hatches where the aircraft appear (the fortress faces left in its arena).
    const std::vector<Vec2> hatches = {{48, 125}, {-17, 113}, {57, 97}, {-20, 140}, {12, 143}};
    for (size_t i = 0; i < hatches.size(); ++i) {
        // Numbers from 1. The names made here are used again by the fangfeiji clips, so both loops
        // must count the hatches in the same way, and reordering the list changes which clip
        // lights which hatch.
        std::string n = std::to_string(i + 1);
        boss.bone("guang" + n)
            .parent("chengti")
            .at(hatches[i].x, hatches[i].y - 6)
            .z(8)
            .display("jsboss5_2_guang.png")
            .effect();
        // The bone sits at the lid's left end so that the lid swings open like a hinge, and the
        // display offset of 12 shifts the picture back over the hatch. For the hatch at x 48 the
        // bone is at 36 and the lid covers 36 to 60.
        boss.bone("gai" + n)
            .parent("chengti")
            .at(hatches[i].x - 12, hatches[i].y - 6)
            .z(9)
            .display("jsboss5_2_gai.png", 12, 0);
    }
    boss.bone("yan").parent("chengti").at(-60, 136).z(10).display("jsboss5_2_yan.png").effect();
    // At x 215 the dust lies 45 beyond the wall, which ends at x 170: the ground on which the arm
    // comes down in za.
    boss.bone("chentu").parent("chengti").at(215, 6).z(10).display("jsboss5_2_chentu.png").effect();

    // Turns the two joints of the arm. The claw is not named because it follows the forearm as its
    // child.
    auto arm = [](float upper, float fore) {
        return Pose{{"dabi", turned(upper)}, {"xiaobi", turned(fore)}};
    };
    {
        AnimationBuilder& a = boss.animation("daiji", 60, true);
        boss.keyPose(a, 0, merged(arm(0, 0), {{"qizi", scaled(1.f, 1.f)}}));
        // The flag is squeezed to 0.7 of its width and back to look as if it waves, while the arm
        // sways slightly and the barrel dips.
        boss.keyPose(a, 30,
                     merged(arm(-6, 8), {{"qizi", scaled(0.7f, 1.f)}, {"paoguan", turned(-6)}}));
        boss.keyPose(a, 60, merged(arm(0, 0), {{"qizi", scaled(1.f, 1.f)}}));
    }
    {
        AnimationBuilder& a = boss.animation("hui", 60, false);
        boss.keyPose(a, 0, {});
        boss.keyPose(a, 20, arm(-110, -40));
        // The swipe: from the raised -110 at frame 20 the arm sweeps 120 degrees in 12 frames,
        // then swings a little further by frame 40 and takes the last 20 frames to return.
        boss.keyPose(a, 32, arm(10, -50));
        boss.keyPose(a, 40, arm(30, -40));
        boss.keyPose(a, 60, {});
    }
    {
        AnimationBuilder& a = boss.animation("chubing", 71, true);
        boss.keyPose(a, 0, {});
        // The gate goes up by 52 of its 58 height, stays there to frame 50, and is down again at
        // 71. Because the first and last poses match, the clip can loop.
        boss.keyPose(a, 15, {{"men", moved(0, 52)}, {"qizi", scaled(0.6f, 1)}});
        boss.keyPose(a, 50, {{"men", moved(0, 52)}, {"qizi", scaled(1, 1)}});
        boss.keyPose(a, 71, {});
    }
    for (size_t i = 0; i < hatches.size(); ++i) {
        std::string n = std::to_string(i + 1);
        AnimationBuilder& a = boss.animation("fangfeiji" + n, 71, true);
        // The lid is kept at -110 in all three keys, so it stays open through the loop, and just
        // the glow changes, from 0.6 to 1.2 and back.
        Pose open{{"gai" + n, turned(-110)}, {"guang" + n, scaled(1.2f, 1.2f)}};
        boss.keyPose(a, 0, {{"gai" + n, turned(-110)}, {"guang" + n, scaled(0.6f, 0.6f)}});
        boss.keyPose(a, 35, open);
        boss.keyPose(a, 71, {{"gai" + n, turned(-110)}, {"guang" + n, scaled(0.6f, 0.6f)}});
    }
    {
        AnimationBuilder& a = boss.animation("shousun", 40, false);
        for (int f = 0; f <= 40; f += 8) {
            bool rest = f == 0 || f == 40;
            // Shakes the walls by 3 either way, with everything attached to them. Frame 8 gives 3
            // and frame 16 gives -3. The smoke climbs half a unit per frame, to 16 at frame 32,
            // and is invisible in the two rest frames.
            boss.keyPose(a, f,
                         {{"chengti", moved(rest ? 0.f : (f / 8 % 2 ? 3.f : -3.f), 0)},
                          {"yan", rest ? faded(0) : moved(0, float(f) * 0.5f)}},
                         rest ? std::nullopt : std::optional<Tint>(Tint::Hurt));
        }
    }
    {
        AnimationBuilder& a = boss.animation("siwang", 60, false);
        // The walls sink by 46 and tilt, and the turret drops a further 30 relative to them
        // because it is their child. The pose is keyed at 45 and 60 so that the ruin lies still at
        // the end.
        Pose ruin = merged(arm(60, 40), {{"chengti", moved(-10, -46).turn(-6)},
                                         {"paota", moved(-20, -30).turn(-30)},
                                         {"yan", moved(0, 10).scale(1.5f, 1.5f)}});
        boss.keyPose(a, 0, {});
        boss.keyPose(a, 15, merged(arm(-40, -20), {{"chengti", moved(4, -6)}, {"yan", BoneKey()}}),
                     Tint::Hurt);
        boss.keyPose(a, 45, ruin, Tint::Pale);
        boss.keyPose(a, 60, ruin, Tint::Pale);
    }
    {
        // Raised high, then slammed flat on the ground in front, raising dust.
        AnimationBuilder& a = boss.animation("za", 60, false);
        // The dust is part of the slam pose itself, so the two arrive on the same frame, 28. With
        // the rest angles added, the shoulder is then at 85 and the elbow at -45.
        Pose slammed = merged(arm(45, -95), {{"chentu", BoneKey()}});
        boss.keyPose(a, 0, {});
        boss.keyPose(a, 18, arm(-120, -60));
        boss.keyPose(a, 28, slammed);
        // Holds the arm on the ground while the dust widens and thins out; the arm lifts again
        // after frame 44.
        boss.keyPose(a, 44, merged(slammed, {{"chentu", scaled(1.4f, 1.2f).fade(90)}}));
        boss.keyPose(a, 60, {});
    }
    writeArmatureSet(writer, "Monster/jsboss5_1", main, "Monster/jsboss5.json", {&boss});
    extra.write(writer, "Monster/jsboss5_2");
}

// Boss 5's gunship: a body under a main rotor, a tail rotor, a gun with its flash, and smoke.
void writeGunship(ContentWriter& writer) {
    FrameSet frames;
    Color4B olive{96, 112, 70, 255};
    {
        Sketch s;
        s.capsule({-34, 4}, {-4, 4}, 4, olive).ellipse({6, 0}, 26, 13, olive);
        s.ellipse({16, 3}, 10, 7, {150, 210, 240, 255}).box(-6, -16, 20, 4, 2, pal::kShadow);
        frames.add("jsboss5_fj_jishen.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 0}, 38, 2.5f, pal::kShadow).box(-3, -6, 6, 6, 1, pal::kInk);
        frames.add("jsboss5_fj_xuanyi.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 0}, 7, 7, pal::withAlpha(pal::kShadow, 160))
            .lines({{-7, 0}, {7, 0}}, 2, pal::kInk);
        frames.add("jsboss5_fj_weiyi.png", s.render());
    }
    {
        Sketch s;
        s.box(0, -2, 18, 4, 1, pal::kInk);
        frames.add("jsboss5_fj_qiang.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{0, -5}, {14, -7}, {20, 0}, {14, 7}, {0, 5}}, {255, 220, 90, 230}, false);
        frames.add("jsboss5_fj_huoguang.png", s.render());
    }
    {
        Sketch s;
        // Puffs that trail back and up from the bone: (0, 0), (-9, 8) and (-18, 16), with radii 7,
        // 9 and 11.
        for (int i = 0; i < 3; ++i)
            s.circle({-float(i) * 9, float(i) * 8}, 7.f + float(i) * 2, {80, 80, 86, 180}, false);
        frames.add("jsboss5_fj_yan.png", s.render());
    }
    ArmatureBuilder ship("jsboss5_feiji", {&frames});
    // The hull rests 30 above the origin and the other bones hang from it, so the poses steer the
    // whole ship through this one bone.
    ship.bone("jishen").at(0, 30).z(2).display("jsboss5_fj_jishen.png").tints(kBossTints);
    ship.bone("xuanyi").parent("jishen").at(2, 18).z(3).display("jsboss5_fj_xuanyi.png");
    ship.bone("weiyi").parent("jishen").at(-34, 6).z(3).display("jsboss5_fj_weiyi.png");
    ship.bone("qiang").parent("jishen").at(20, -10).z(1).display("jsboss5_fj_qiang.png");
    // The gun is 18 long, so this is its muzzle. As a child of the gun, the flash turns with it
    // when it aims.
    ship.bone("huoguang")
        .parent("qiang")
        .at(18, 0)
        .z(4)
        .display("jsboss5_fj_huoguang.png")
        .effect();
    ship.bone("yan").parent("jishen").at(-10, 10).z(5).display("jsboss5_fj_yan.png").effect();
    // Adds turning rotors to a fixed body pose by keying it every few frames. The main rotor
    // switches between full and quarter width, as blades look when seen from the side. For a clean
    // loop the duration must be an even number of steps, so that it ends wide as it began: 20 / 5
    // = 4 and 40 / 5 = 8 both are.
    auto spin = [&](AnimationBuilder& a, int every, const Pose& body, std::optional<Tint> tint) {
        for (int f = 0; f <= a.duration(); f += every) {
            bool narrow = (f / every) % 2 == 1;
            ship.keyPose(a, f,
                         merged(body, {{"xuanyi", scaled(narrow ? 0.25f : 1.f, 1.f)},
                                       {"weiyi", turned(float(f) * 45.f)}}),
                         tint);
        }
    };
    {
        AnimationBuilder& a = ship.animation("xuanting", 20, true);
        spin(a, 5, {}, std::nullopt);
        // Lifts the hull by 3 halfway through the loop so that the ship bobs. The call comes after
        // spin, which has already keyed frame 10.
        a.key("jishen", 10, moved(0, 3));
    }
    spin(ship.animation("feixiang", 40, true), 5, {{"jishen", turned(12)}}, std::nullopt);
    {
        AnimationBuilder& a = ship.animation("sheji", 40, false);
        // The gun swings down to the hero and kicks back with the shot.
        spin(a, 5, {{"jishen", turned(-4)}, {"qiang", turned(30)}}, std::nullopt);
        // Frame 12 falls between the keys that spin puts at 10 and 15, so the gun kicks back by 4
        // and is in place again by 15. The turn of 30 is repeated to keep the gun aimed during the
        // kick.
        a.key("qiang", 12, moved(-4, 0).turn(30));
        // The dark key at 9 makes the flash appear at once on frame 10 instead of growing from
        // frame 0. It then fades out until 16 and stays dark to the end.
        a.key("huoguang", 0, faded(0)).key("huoguang", 9, faded(0)).key("huoguang", 10, BoneKey());
        a.key("huoguang", 16, faded(0)).key("huoguang", 40, faded(0));
    }
    {
        AnimationBuilder& a = ship.animation("shousun", 30, false);
        for (int f = 0; f <= 30; f += 5) {
            // Drives both the rotor and the shaking: odd steps push the hull 3 to the right and
            // tilt it by -8, and even steps do the opposite. The rotor is keyed here because this
            // clip does not go through spin.
            bool narrow = (f / 5) % 2 == 1;
            ship.keyPose(a, f,
                         {{"jishen", moved(narrow ? 3.f : -3.f, 0).turn(narrow ? -8.f : 8.f)},
                          {"xuanyi", scaled(narrow ? 0.25f : 1.f, 1.f)},
                          {"yan", moved(0, float(f) * 0.3f)}},
                         Tint::Hurt);
        }
    }
    {
        AnimationBuilder& a = ship.animation("fuchong", 30, false);
        for (int f = 0; f <= 30; f += 5) {
            // Progress through the dive from 0 to 1. The nose turns from 40 to 70, the smoke
            // doubles in size, and the tint changes from Hurt to Pale at frame 15, where t is 0.5
            // and the turn is 55.
            float t = float(f) / 30.f;
            ship.keyPose(a, f,
                         {{"jishen", turned(40.f + 30.f * t)},
                          {"xuanyi", scaled((f / 5) % 2 ? 0.25f : 1.f, 1.f)},
                          {"yan", moved(-6.f * t, 12.f * t).scale(1.f + t, 1.f + t)}},
                         t < 0.5f ? Tint::Hurt : Tint::Pale);
        }
    }
    writeArmatureSet(writer, "Monster/jsboss5_fj", frames, "Monster/jsboss5_fj.json", {&ship});
}

}  // namespace

// Writes the body, the heads, the fortress and the gunship as separate armatures with files of
// their own. Nothing but the writer passes between the calls. The three heads go through the same
// method, so a change to their bones or clips applies to all of them.
void writeBossMachines(ContentWriter& writer) {
    writeBossTwoBody(writer);
    const std::vector<HeadSpec> heads = {
        {"jsboss2_1",
         "jsboss2_du",
         {110, 170, 230, 255},
         pal::kPaper,
         {170, 235, 255, 230},
         HeadSpec::Dragon},
        {"jsboss2_2",
         "jsboss2_zhu",
         {92, 160, 74, 255},
         {60, 110, 50, 255},
         {180, 255, 120, 230},
         HeadSpec::Boar},
        {"jsboss2_3",
         "jsboss2_hou",
         {212, 84, 54, 255},
         {240, 160, 50, 255},
         {255, 170, 60, 230},
         HeadSpec::Lion},
    };
    for (const HeadSpec& head : heads) writeBossTwoHead(writer, head);
    writeFortress(writer);
    writeGunship(writer);
}

}  // namespace content
