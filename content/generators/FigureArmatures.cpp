// The remaining figures: the escorted woman of the escort levels, and the two map creatures,
// the man-eating flower and the leaping fish.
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

// Handed to the woman's rig and to the creature bones that take part in hurt and death colours.
// The flower's root and second leaf and the fish's back fin are given none.
const std::vector<Tint> kTints{Tint::Hurt, Tint::Pale};

// The escorted woman: worried idle, a flinch when hit, and a fall that stays down.
void writeVip(ContentWriter& writer) {
    FrameSet frames;
    HumanLook l;
    l.prefix = "vip";
    l.size = 0.92f;
    l.armLength = 18;
    l.skin = {248, 212, 184, 255};
    l.hair = {236, 196, 90, 255};
    l.top = {120, 190, 236, 255};
    l.sleeve = {240, 240, 246, 255};
    l.legs = {246, 222, 200, 255};
    l.boots = {200, 60, 90, 255};
    l.belt = {200, 60, 90, 255};
    l.accent = pal::kWhite;
    l.head = HeadStyle::Ponytail;
    l.torso = TorsoStyle::Robe;
    ArmatureBuilder vip("nvrenzhidongzuo", {&frames});
    HumanRig rig(vip, frames, l, HumanBoneNames(), kTints);
    // The idle, the flinch and the fall are all built on this stance. The worried look copies it
    // and changes only the head and arms, so body and legs keep still while she glances about.
    HumanPose stance = withArms(HumanPose(), 60, 55);
    HumanPose look = stance;
    look.head = -15;
    look.frontArm = 30;
    look.backArm = 25;
    // Beat times are fractions of the duration: of 60 frames the first glance falls on 18 and the
    // second on 48. The last beat repeats the first so that the loop closes.
    play(rig, vip.animation("daiji", 60, true),
         {{0, stance}, {0.3f, look}, {0.6f, stance}, {0.8f, look}, {1, stance}});
    motion::hurt(rig, vip.animation("shouji", 30, false), stance);
    motion::dieBack(rig, vip.animation("daoxia", 30, false), stance);
    writeArmatureSet(writer, "Role/vip", frames, "Role/vip.json", {&vip});
}

// The man-eating flower: a stem of two parts, a head with two jaws and two leaves.
void writeFlower(ContentWriter& writer) {
    // Declared before the builder, which is given its address, so that it outlives the builder.
    FrameSet frames;
    Color4B stem{70, 150, 60, 255}, petal{200, 50, 110, 255};
    {
        Sketch s;
        // The stem runs from the origin up to 34, the height at which jing2 is attached; change
        // the length and that offset together. The second stem and the jaws are paired the same
        // way at 28.
        s.capsule({0, 0}, {0, 34}, 5, stem);
        frames.add("shirenhua_jing1.png", s.render());
    }
    {
        Sketch s;
        s.capsule({0, 0}, {0, 28}, 4.5f, stem);
        frames.add("shirenhua_jing2.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({12, 8}, 16, 9, petal).polygon({{0, 2}, {30, 4}, {28, 0}}, pal::kWhite, false);
        // Three upper teeth reach down to -5. The lower row reaches up to 5 and starts one unit
        // further along, so the two rows cross when both jaws are at angle 0.
        for (float x : {6.f, 14.f, 22.f})
            s.polygon({{x, 1}, {x + 3, -5}, {x + 6, 1}}, pal::kWhite, false);
        s.circle({8, 12}, 2.5f, pal::kGold);
        frames.add("shirenhua_shang.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({12, -6}, 15, 7, pal::shade(petal, -0.2f));
        for (float x : {7.f, 15.f, 23.f})
            s.polygon({{x, -1}, {x + 3, 5}, {x + 6, -1}}, pal::kWhite, false);
        frames.add("shirenhua_xia.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{0, 0}, {14, 10}, {30, 8}, {16, -2}}, pal::kLeaf);
        frames.add("shirenhua_ye.png", s.render());
    }
    {
        Sketch s;
        s.ellipse({0, 0}, 22, 6, pal::kEarth);
        frames.add("shirenhua_gen.png", s.render());
    }
    ArmatureBuilder flower("shirenhua", {&frames});
    flower.bone("gen").z(0).display("shirenhua_gen.png");
    flower.bone("jing1").at(0, 2).z(1).display("shirenhua_jing1.png").tints(kTints);
    flower.bone("ye1").parent("jing1").at(0, 10).z(2).display("shirenhua_ye.png").tints(kTints);
    // The same leaf picture mirrored by a negative x scale, at depth 0 where the stem has 1 and
    // the first leaf 2.
    flower.bone("ye2").parent("jing1").at(0, 14).scale(-1, 1).z(0).display("shirenhua_ye.png");
    flower.bone("jing2")
        .parent("jing1")
        .at(0, 34)
        .z(1)
        .display("shirenhua_jing2.png")
        .tints(kTints);
    flower.bone("xia").parent("jing2").at(0, 28).z(3).display("shirenhua_xia.png").tints(kTints);
    flower.bone("shang")
        .parent("jing2")
        .at(0, 28)
        .z(4)
        .display("shirenhua_shang.png")
        .tints(kTints);
    // Builds a head pose from two stem angles and one jaw angle. The jaws hang on jing2 and jing2
    // on jing1, so the angles add up: head(35, 30, 45) tips the head 65 degrees. The jaws turn
    // opposite ways about one shared point, the lower by 0.6 of the upper, which opens them 45 +
    // 27 = 72 degrees; 0 shuts them.
    auto head = [](float low, float high, float jaws) {
        return Pose{{"jing1", turned(low)},
                    {"jing2", turned(high)},
                    {"shang", turned(-jaws)},
                    {"xia", turned(jaws * 0.6f)}};
    };
    {
        AnimationBuilder& a = flower.animation("daiji", 60, true);
        flower.keyPose(a, 0, merged(head(-4, 6, 5), {{"ye1", turned(-8)}}));
        flower.keyPose(a, 30, merged(head(5, -6, 12), {{"ye1", turned(8)}}));
        flower.keyPose(a, 60, merged(head(-4, 6, 5), {{"ye1", turned(-8)}}));
    }
    {
        AnimationBuilder& a = flower.animation("yao", 40, false);
        flower.keyPose(a, 0, head(-4, 6, 5));
        // The bite draws back by 38 degrees in all with the jaws open, lunges to 65 by frame 20
        // and snaps shut within four frames. The slow return ends on the starting pose.
        flower.keyPose(a, 12, head(-18, -20, 40));
        flower.keyPose(a, 20, head(35, 30, 45));
        flower.keyPose(a, 24, head(40, 34, 0));
        flower.keyPose(a, 40, head(-4, 6, 5));
    }
    {
        AnimationBuilder& a = flower.animation("siwang", 40, false);
        // The stems add up to 120 degrees, so the head hangs below the horizontal. The pose is
        // keyed at 30 and again at 40 to hold it to the end.
        Pose wilt = merged(head(50, 70, 20), {{"ye1", turned(60)}, {"ye2", turned(60)}});
        flower.keyPose(a, 0, head(-4, 6, 5));
        flower.keyPose(a, 8, head(-20, -10, 35), Tint::Hurt);
        flower.keyPose(a, 30, wilt, Tint::Pale);
        flower.keyPose(a, 40, wilt, Tint::Pale);
    }
    writeArmatureSet(writer, "Tile/shirenhua", frames, "Tile/shirenhua.json", {&flower});
}

// The leaping fish: a body, a tail fin and a back fin.
void writeFish(ContentWriter& writer) {
    FrameSet frames;
    Color4B scales{240, 130, 60, 255};
    {
        Sketch s;
        s.ellipse({0, 0}, 20, 10, scales).ellipse({2, -4}, 14, 4, pal::kPaper, false);
        s.circle({12, 3}, 2.5f, pal::kWhite, false).circle({12.5f, 3}, 1.2f, pal::kInk, false);
        s.lines({{16, -3}, {20, -2}}, 1.5f, pal::kInk);
        frames.add("js12dz_shen.png", s.render());
    }
    {
        Sketch s;
        // Drawn backwards from the origin so that the fin swings about its root; the bone sits at
        // -18, just inside the body's end at -20.
        s.polygon({{0, 0}, {-14, 10}, {-10, 0}, {-14, -10}}, pal::shade(scales, -0.2f));
        frames.add("js12dz_wei.png", s.render());
    }
    {
        Sketch s;
        s.polygon({{-6, 0}, {2, 8}, {6, 0}}, pal::shade(scales, -0.2f));
        frames.add("js12dz_qi.png", s.render());
    }
    ArmatureBuilder fish("js12dz", {&frames});
    fish.bone("shen").at(0, 12).z(2).display("js12dz_shen.png").tints(kTints);
    fish.bone("wei").parent("shen").at(-18, 0).z(1).display("js12dz_wei.png").tints(kTints);
    fish.bone("qi").parent("shen").at(0, 9).z(1).display("js12dz_qi.png");
    {
        AnimationBuilder& a = fish.animation("tiao", 60, true);
        for (int f = 0; f <= 60; f += 10) {
            float t = float(f) / 60.f;
            // A parabola that is 0 at both ends and peaks at 80 in the middle: frame 10 gives
            // about 44, frame 20 about 71 and frame 30 gives 80. The body turns evenly from 60
            // degrees nose up to 60 nose down, level at the top, while the tail changes side on
            // each key.
            float height = 80.f * t * (1.f - t) * 4.f;
            fish.keyPose(a, f,
                         {{"shen", moved(0, height).turn(-60.f + 120.f * t)},
                          {"wei", turned((f / 10) % 2 ? 25.f : -25.f)}});
        }
    }
    {
        AnimationBuilder& a = fish.animation("siwang", 30, false);
        // Turned belly up, and keyed twice below so that the fish lies still for the last ten
        // frames.
        Pose belly{{"shen", moved(0, -6).turn(180)}, {"wei", turned(10)}};
        fish.keyPose(a, 0, {});
        fish.keyPose(a, 6, {{"shen", moved(0, 10).turn(-30)}, {"wei", turned(40)}}, Tint::Hurt);
        fish.keyPose(a, 20, belly, Tint::Pale);
        fish.keyPose(a, 30, belly, Tint::Pale);
    }
    writeArmatureSet(writer, "Tile/fish", frames, "Tile/fish.json", {&fish});
}

}  // namespace

void writeFigureArmatures(ContentWriter& writer) {
    writeVip(writer);
    writeFlower(writer);
    writeFish(writer);
}

}  // namespace content
