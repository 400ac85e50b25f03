// The muzzle flash "qianghuohua": sixteen bones at the armature's origin (the muzzle), so that
// the game can turn every one of them to the aim, each with one flame picture pointing forward.
// Animation k is the flash of gun kind k (0-8): its own bones, shapes and colours, showing from
// the first frame and gone at the last, so the flash is invisible between shots.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/Geometry.h"
#include "content/Palette.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/Sketch.h"
#include "content/generators/Generators.h"

namespace content {

namespace {

namespace pal = palette;
using namespace armature;
using eng::Color4B;
using eng::Vec2;

constexpr int kFlashFrames = 10;
constexpr Color4B kFlame{255, 214, 90, 235};
constexpr Color4B kHot{255, 250, 220, 255};
constexpr Color4B kOrange{255, 140, 40, 220};
constexpr Color4B kCyan{120, 240, 255, 230};
constexpr Color4B kSmoke{170, 170, 176, 170};
constexpr Color4B kViolet{200, 120, 255, 230};
constexpr Color4B kGoldFlash{255, 200, 60, 235};

// A star of `points` spikes around a point in front of the origin, the first pointing forward.
Sketch star(float length, float width, int points, Color4B outer, Color4B inner) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        float a = float(i) * kPi / float(points);
        float r = i % 2 == 0 ? length * 0.5f : width * 0.5f;
        outline.push_back({length * 0.5f + std::cos(a) * r, std::sin(a) * r * 0.8f});
    }
    Sketch s;
    s.polygon(outline, outer, false)
        .ellipse({length * 0.5f, 0}, length * 0.2f, width * 0.4f, inner, false);
    return s;
}

Sketch streak(float length, float width, Color4B colour) {
    Sketch s;
    s.polygon({{0, -width},
               {length * 0.7f, -width * 0.6f},
               {length, 0},
               {length * 0.7f, width * 0.6f},
               {0, width}},
              colour, false);
    s.lines({{2, 0}, {length * 0.8f, 0}}, width * 0.6f, kHot);
    return s;
}

Sketch cone(float length, float spread, Color4B colour) {
    Sketch s;
    s.polygon({{0, -3}, {length, -spread}, {length * 0.85f, 0}, {length, spread}, {0, 3}}, colour,
              false);
    s.polygon({{0, -2}, {length * 0.6f, -spread * 0.4f}, {length * 0.6f, spread * 0.4f}, {0, 2}},
              kHot, false);
    return s;
}

Sketch fanFlame(float angle, Color4B colour) {
    float a = radians(angle);
    Vec2 dir(std::cos(a), -std::sin(a));
    Vec2 side(-dir.y, dir.x);
    auto at = [&](float along, float across) {
        return Vec2(dir.x * along + side.x * across, dir.y * along + side.y * across);
    };
    Sketch s;
    s.polygon({at(0, -3), at(18, -5), at(28, 0), at(18, 5), at(0, 3)}, colour, false);
    return s;
}

Sketch glow(float radius, Color4B colour) {
    Sketch s;
    s.circle({radius * 0.6f, 0}, radius, pal::withAlpha(colour, 110), false)
        .circle({radius * 0.6f, 0}, radius * 0.55f, pal::withAlpha(colour, 200), false);
    return s;
}

Sketch ring(Color4B colour) {
    Sketch s;
    s.ellipse({10, 0}, 6, 13, colour, false).ellipse({10, 0}, 3, 9, pal::withAlpha(kHot, 0), false);
    s.lines({{4, -10}, {14, -12}, {18, 0}, {14, 12}, {4, 10}}, 2.5f, kHot);
    return s;
}

// The flame behind a rocket launcher and the cloud it leaves.
Sketch backBlast() {
    Sketch s;
    s.polygon({{-20, -4}, {-50, -14}, {-44, 0}, {-50, 14}, {-20, 4}}, kOrange, false);
    return s;
}

Sketch smokeCloud() {
    Sketch s;
    for (int i = 0; i < 4; ++i)
        s.circle({-30.f - 8.f * float(i), float(i % 2) * 5.f - 2.f}, 8.f + float(i), kSmoke, false);
    return s;
}

struct FlashBone {
    std::string bone;
    std::function<Sketch()> draw;
};

const std::vector<FlashBone>& flashBones() {
    static const std::vector<FlashBone> bones = {
        {"qhuohua11", [] { return streak(46, 5, kFlame); }},
        {"qhuohua110", [] { return streak(60, 3.5f, kCyan); }},
        {"qhuohua130", [] { return fanFlame(20, kFlame); }},
        {"qhuohua131", [] { return fanFlame(-20, kFlame); }},
        {"qhuohua13", [] { return fanFlame(0, kOrange); }},
        {"sdhuo 1", [] { return cone(40, 16, kOrange); }},
        {"qhuohua14", backBlast},
        {"qhuohua1402", smokeCloud},
        {"qhuohua9", [] { return ring(kCyan); }},
        {"qhuohua8", [] { return star(22, 8, 4, kFlame, kHot); }},
        {"qhuohua82", [] { return star(18, 8, 5, kOrange, kHot); }},
        {"qhuohua148", [] { return star(34, 12, 6, kViolet, kHot); }},
        {"qhuohua1408", [] { return star(26, 10, 5, kGoldFlash, kHot); }},
        {"qhuohua", [] { return star(22, 8, 5, kFlame, kHot); }},
        {"qhuoguang15", [] { return glow(10, kFlame); }},
        {"qhuoguang150", [] { return glow(16, kOrange); }},
    };
    return bones;
}

std::string frameOf(const std::string& bone) {
    std::string name;
    for (char c : bone) {
        if (c != ' ') name += c;
    }
    return "qianghuo_" + name + ".png";
}

// A flash of the given bones: each shows at frame 0, swells, fades and is gone at the end.
// `flicker` shows them in short bursts instead of one.
void flash(AnimationBuilder& a, const std::vector<std::string>& bones, float growth,
           int flicker = 1) {
    int step = kFlashFrames / flicker;
    for (const std::string& bone : bones) {
        for (int f = 0; f < flicker; ++f) {
            int start = f * step;
            a.key(bone, start, BoneKey().scale(0.6f).show(0));
            a.key(bone, start + step / 2, BoneKey().scale(growth));
            if (f + 1 < flicker) a.key(bone, start + step - 1, BoneKey().scale(0.4f).fade(60));
        }
        a.key(bone, kFlashFrames,
              BoneKey().scale(growth * 1.15f).fade(0).show(BoneKey::kNoDisplay));
    }
}

}  // namespace

void writeMuzzleFlash(ContentWriter& writer) {
    FrameSet frames;
    ArmatureBuilder armature("qianghuohua", {&frames});
    for (const FlashBone& b : flashBones()) {
        frames.add(frameOf(b.bone), b.draw().render());
        armature.bone(b.bone).display(frameOf(b.bone)).shows(BoneKey::kNoDisplay);
    }
    struct Kind {
        const char* name;
        std::vector<std::string> bones;
        float growth;
        int flicker;
    };
    // Index = the gun's flash kind: guns 7, 9, 8, 10, 5, 4, 3, 11, and 16 and 17.
    const std::vector<Kind> kinds = {
        {"buqiang", {"qhuohua", "qhuohua11", "qhuoguang15"}, 1.1f, 1},
        {"huojian", {"qhuohua14", "qhuohua1402", "qhuoguang150", "qhuohua"}, 1.3f, 1},
        {"sandan", {"sdhuo 1", "qhuoguang15"}, 1.2f, 1},
        {"jiguang", {"qhuohua9", "qhuohua110"}, 1.15f, 1},
        {"sanfa", {"qhuohua130", "qhuohua131", "qhuohua13"}, 1.1f, 1},
        {"chongfeng", {"qhuohua8", "qhuohua82"}, 1.f, 2},
        {"shouqiang", {"qhuohua82", "qhuoguang15"}, 1.f, 1},
        {"jiatelin", {"qhuohua11", "qhuohua", "qhuohua8"}, 1.1f, 2},
        {"zhongpao", {"qhuohua148", "qhuohua1408", "qhuoguang150"}, 1.25f, 1},
    };
    for (const Kind& kind : kinds) {
        AnimationBuilder& a = armature.animation(kind.name, kFlashFrames, false);
        // The other bones go out at once, in case this flash cuts another one short.
        for (const FlashBone& b : flashBones())
            a.key(b.bone, 0, BoneKey().fade(0).show(BoneKey::kNoDisplay));
        flash(a, kind.bones, kind.growth, kind.flicker);
    }
    writeArmatureFile(writer, "qianghuo.json", {&armature});
    frames.write(writer, "qianghuo");
}

}  // namespace content
