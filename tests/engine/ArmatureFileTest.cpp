/*
 * Checks how armature JSON text becomes ArmatureData, and how an animation built from it is
 * sampled. One test reads a fixture file through fixtureText, one parses inline text and probes
 * poseAt, and the last walks a table of damaged inputs. Each table row pairs its JSON with a check
 * on what survives and a text the log must hold. The parser's second argument is a source name,
 * which the table test expects to find again in the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ArmatureTestSupport.h"
#include "engine/armature/ArmatureFileReader.h"

namespace {

using armaturetest::kFixtures;
using armaturetest::loggedBy;
using eng::ArmatureData;
using eng::BoneData;
using eng::KeyFrame;
using eng::Vec2;

// A file that does not open gives an empty string rather than an exception, so a wrong path shows
// up later as a failed size assertion.
std::string fixtureText(const std::string& name) {
    std::ifstream in(kFixtures + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ArmatureFile, FixtureGivesBonesDisplaysAndAnimations) {
    // A failed parse becomes an empty list here, so the size assertion reports it instead of an
    // empty optional being dereferenced.
    std::vector<ArmatureData> armatures = eng::parseArmatureFile(fixtureText("hero.json"), "hero")
                                              .value_or(std::vector<ArmatureData>());
    ASSERT_EQ(armatures.size(), 2u);
    const ArmatureData& hero = armatures[0];
    EXPECT_EQ(hero.name, "hero");
    ASSERT_EQ(hero.bones.size(), 4u);
    const BoneData& body = hero.bones[0];
    const BoneData& arm = hero.bones[1];
    const BoneData& head = hero.bones[2];
    // Parents are indices into the same bone list: body has none, while arm and head both hold 0,
    // the position of body.
    EXPECT_EQ(body.parent, BoneData::kNoParent);
    EXPECT_EQ(body.rest.position, Vec2(0, 30));
    EXPECT_EQ(body.display, 0);
    EXPECT_EQ(arm.parent, 0);
    EXPECT_EQ(arm.z, 1);
    ASSERT_EQ(arm.displays.size(), 2u);
    EXPECT_EQ(arm.displays[1].frameName, "gun2.png");
    EXPECT_EQ(arm.displays[1].placement.position, Vec2(10, 0));
    EXPECT_EQ(arm.displays[1].placement.anchor, Vec2(0.5f, 0.5f));
    EXPECT_EQ(head.parent, 0);
    EXPECT_EQ(head.display, BoneData::kNoDisplay);
    EXPECT_EQ(hero.boneIndex("head"), 2);

    ASSERT_EQ(hero.animations.size(), 4u);
    const eng::AnimationData& walk = hero.animations[1];
    EXPECT_TRUE(walk.valid);
    EXPECT_EQ(walk.name, "walk");
    EXPECT_EQ(walk.duration, 10);
    EXPECT_TRUE(walk.loop);
    EXPECT_EQ(walk.blendFrames, 5);
    // Key frames are grouped by bone index: slot 1 belongs to arm and slot 2 to head. A bone that
    // is not animated still has its slot, with an empty list in it.
    EXPECT_EQ(walk.keyFrames[1].size(), 2u);
    EXPECT_TRUE(walk.keyFrames[2].empty());
    EXPECT_FALSE(hero.animations[2].loop);
    // The first index picks the bone, the second its key frame. The arm's second key switches to
    // display 1, and its third leaves the display as it is.
    EXPECT_EQ(hero.animations[2].keyFrames[1][1].display, 1);
    EXPECT_EQ(hero.animations[2].keyFrames[1][2].display, KeyFrame::kKeepDisplay);
    EXPECT_EQ(hero.animationIndex("fade"), 3);
    EXPECT_EQ(armatures[1].bones[0].displays[0].placement.anchor, Vec2(0, 0.5f));
}

TEST(ArmatureFile, PoseIsLinearBetweenKeyFramesAndHeldOutside) {
    // The key for frame 20 is listed before the one for frame 10, so the parser has to sort them.
    // Fields left out take neutral values: rotation 0 and opacity 255 at frame 10, scaleY 1 at
    // frame 20.
    auto armatures = eng::parseArmatureFile(R"({"armatures": [{
        "name": "a", "bones": [{"name": "b"}],
        "animations": [{"name": "m", "duration": 30, "bones": {"b": [
            {"frame": 20, "x": 10, "rotation": 90, "opacity": 0},
            {"frame": 10, "x": 0, "scaleY": 3}]}}]}]})",
                                            "inline");
    ASSERT_TRUE(armatures);
    ASSERT_EQ(armatures->size(), 1u);
    const eng::AnimationData& m = (*armatures)[0].animations[0];
    struct Case {
        float time, x, rotation, scaleY, opacity;
    };
    // Times 0 and 30 lie outside the keys and hold the nearest one. Time 15 is halfway from frame
    // 10 to frame 20: x goes 0 to 10 and gives 5, rotation 0 to 90 gives 45, scaleY 3 to 1 gives
    // 2, and opacity 255 to 0 gives 127.5.
    for (const Case& c : {Case{0, 0, 0, 3, 255}, Case{10, 0, 0, 3, 255}, Case{15, 5, 45, 2, 127.5f},
                          Case{20, 10, 90, 1, 0}, Case{30, 10, 90, 1, 0}}) {
        eng::BonePose p = m.poseAt(0, c.time);
        EXPECT_FLOAT_EQ(p.position.x, c.x) << c.time;
        EXPECT_FLOAT_EQ(p.rotation, c.rotation) << c.time;
        EXPECT_FLOAT_EQ(p.scaleY, c.scaleY) << c.time;
        EXPECT_FLOAT_EQ(p.opacity, c.opacity) << c.time;
    }
}

// One damaged input, what survives of it, and what the log must say.
struct Malformed {
    const char* label;
    std::string json;
    std::function<void(const std::vector<ArmatureData>&)> check;
    // A piece of the expected message, searched for anywhere in the captured log.
    const char* logged;
    bool readable = true;  // an armature file at all, even if parts are damaged
};

// Both arguments are pasted in as raw JSON, so each must be a complete value with its own
// brackets. The result holds one armature named "a".
std::string armatureWith(const std::string& bones, const std::string& animations = "[]") {
    return R"({"armatures": [{"name": "a", "bones": )" + bones + R"(, "animations": )" +
           animations + "}]}";
}

// Root gets index 0 and arm index 1; the key frame rows below rely on these positions.
const char* kTwoBones = R"([{"name": "root"}, {"name": "arm", "parent": "root"}])";

std::string animationsWith(const std::string& entries) {
    return armatureWith(kTwoBones, entries);
}

// ASSERT_EQ leaves through a plain return, which is why this helper returns void.
void expectOneArmature(const std::vector<ArmatureData>& a) {
    ASSERT_EQ(a.size(), 1u);
}

std::vector<Malformed> malformedCases() {
    return {
        {"not JSON", "{\"armatures\": [", [](auto& a) { EXPECT_TRUE(a.empty()); },
         "is not valid JSON", false},
        {"deeply nested", std::string(5000, '['), [](auto& a) { EXPECT_TRUE(a.empty()); },
         "is not valid JSON", false},
        {"no armature list", "[]", [](auto& a) { EXPECT_TRUE(a.empty()); },
         "has no \"armatures\" list", false},
        {"empty armature list", R"({"armatures": []})", [](auto& a) { EXPECT_TRUE(a.empty()); },
         ""},
        {"armature without name", R"({"armatures": [{"bones": []}, {"name": "b", "bones": []}]})",
         [](auto& a) {
             // The message counts positions in the input, so the nameless entry is armature 0. The
             // result closes the gap, and "b" moves up to index 0.
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0].name, "b");
         },
         "armature 0 has no \"name\""},
        {"armature twice", R"({"armatures": [{"name": "b", "bones": []}, {"name": "b"}]})",
         [](auto& a) { EXPECT_EQ(a.size(), 1u); }, "is listed twice"},
        {"unknown parent", armatureWith(R"([{"name": "arm", "parent": "ghost"}])"),
         [](auto& a) {
             expectOneArmature(a);
             // A bone with an unknown parent is kept and becomes a top-level bone, so it can still
             // be drawn and animated.
             EXPECT_EQ(a[0].bones[0].parent, BoneData::kNoParent);
         },
         "not an earlier bone; attached to the root"},
        {"parent listed later",
         armatureWith(R"([{"name": "arm", "parent": "root"}, {"name": "root", "parent": "arm"}])"),
         [](auto& a) {
             expectOneArmature(a);
             // The two bones name each other as parent. Arm comes first, so its parent is not
             // known yet and is dropped; root comes second and may attach to arm at index 0.
             // Accepting earlier bones alone rules out cycles.
             EXPECT_EQ(a[0].bones[0].parent, BoneData::kNoParent);
             EXPECT_EQ(a[0].bones[1].parent, 0);
         },
         "not an earlier bone"},
        {"bone twice and bone without name",
         armatureWith(R"([{"name": "b", "x": 1}, {"name": "b", "x": 2}, {"x": 3}, 7])"),
         [](auto& a) {
             expectOneArmature(a);
             // Four entries leave one bone. The first "b" wins, so x is 1 and not 2, and neither
             // the nameless entry nor the bare 7 takes up an index.
             ASSERT_EQ(a[0].bones.size(), 1u);
             EXPECT_EQ(a[0].bones[0].rest.position.x, 1);
         },
         "bone \"b\" is listed twice"},
        {"display without frame keeps its slot",
         armatureWith(
             R"([{"name": "b", "displays": [{"x": 4}, {"frame": "f.png"}], "display": 1}])"),
         [](auto& a) {
             expectOneArmature(a);
             const BoneData& b = a[0].bones[0];
             // The damaged display stays as an empty slot. Dropping it would move f.png to index 0
             // and make the bone's "display": 1 point past the end.
             ASSERT_EQ(b.displays.size(), 2u);
             EXPECT_TRUE(b.displays[0].frameName.empty());
             EXPECT_EQ(b.displays[1].frameName, "f.png");
             EXPECT_EQ(b.display, 1);
         },
         "display 0 has no \"frame\""},
        {"display index out of range",
         armatureWith(R"([{"name": "b", "displays": [{"frame": "f.png"}], "display": 3}])"),
         [](auto& a) {
             expectOneArmature(a);
             // One display allows the values -1 and 0, so 3 is refused and the bone falls back to
             // its first display.
             EXPECT_EQ(a[0].bones[0].display, 0);
         },
         "\"display\" is not a whole number from -1 to 0"},
        {"displays not a list", armatureWith(R"([{"name": "b", "displays": "f.png"}])"),
         [](auto& a) {
             expectOneArmature(a);
             EXPECT_TRUE(a[0].bones[0].displays.empty());
             // With no displays at all the fallback is kNoDisplay, since index 0 would name a slot
             // that does not exist.
             EXPECT_EQ(a[0].bones[0].display, BoneData::kNoDisplay);
         },
         "\"displays\" is not a list"},
        {"unusable numbers",
         armatureWith(R"([{"name": "b", "x": "ten", "y": 1e300, "rotation": true, "scaleX": 2}])"),
         [](auto& a) {
             expectOneArmature(a);
             const BoneData& b = a[0].bones[0];
             // Each number is judged alone: the text "ten", the value 1e300, which is beyond the
             // range of a float, and the boolean fall back to 0, while the good scaleX of 2 on the
             // same bone is kept.
             EXPECT_EQ(b.rest.position, Vec2(0, 0));
             EXPECT_EQ(b.rest.rotation, 0);
             EXPECT_EQ(b.rest.scaleX, 2);
         },
         "\"y\" is not a usable number"},
        {"bad duration keeps the index",
         animationsWith(R"([{"name": "m0", "duration": 0}, {"name": "m1", "duration": 5},
                            {"name": "m2", "duration": 2.5}, 12, {"duration": 3}])"),
         [](auto& a) {
             expectOneArmature(a);
             const auto& m = a[0].animations;
             // Unusable entries keep their places because animations are also played by index; m1
             // must stay at 1. Refused here are a duration of 0, one of 2.5, an entry that is no
             // object, and one without a name.
             ASSERT_EQ(m.size(), 5u);
             EXPECT_FALSE(m[0].valid);
             EXPECT_TRUE(m[1].valid);
             EXPECT_FALSE(m[2].valid);
             EXPECT_FALSE(m[3].valid);
             EXPECT_FALSE(m[4].valid);
             EXPECT_EQ(a[0].animationIndex("m1"), 1);
             // Looking up a damaged animation by name gives -1, as though it were not there.
             EXPECT_EQ(a[0].animationIndex("m0"), -1);
         },
         "has no usable \"duration\"; it plays nothing"},
        {"bad key frames are skipped",
         animationsWith(R"([{"name": "m", "duration": 10, "bones": {"arm": [
             {"frame": 8, "x": 8}, {"frame": 11}, {"x": 1}, {"frame": 8, "x": 9}, "k",
             {"frame": 2, "x": 2, "opacity": 300}]}}])"),
         [](auto& a) {
             expectOneArmature(a);
             const auto& keys = a[0].animations[0].keyFrames[1];
             // Two of six entries survive. Frame 11 lies past the duration of 10, one entry has no
             // frame, one repeats frame 8 and "k" is no object. Frame 2 is sorted to the front
             // with its opacity cut from 300 to 255, and the first entry for frame 8 wins, so x is
             // 8.
             ASSERT_EQ(keys.size(), 2u);
             EXPECT_EQ(keys[0].frame, 2);
             EXPECT_EQ(keys[0].pose.opacity, 255);
             EXPECT_EQ(keys[1].frame, 8);
             EXPECT_EQ(keys[1].pose.position.x, 8);
         },
         "repeats frame 8"},
        {"key frames of an unknown bone",
         animationsWith(R"([{"name": "m", "duration": 4, "bones": {"leg": [{"frame": 0}]}}])"),
         [](auto& a) {
             expectOneArmature(a);
             // The unknown bone costs its own key frames, not the animation, which remains
             // playable and moves neither bone.
             EXPECT_TRUE(a[0].animations[0].valid);
             EXPECT_TRUE(a[0].animations[0].keyFrames[0].empty());
             EXPECT_TRUE(a[0].animations[0].keyFrames[1].empty());
         },
         "bone \"leg\" is not a bone of the armature"},
    };
}

TEST(ArmatureFile, MalformedInputIsLoggedAndDegrades) {
    for (const Malformed& c : malformedCases()) {
        SCOPED_TRACE(c.label);
        std::optional<std::vector<ArmatureData>> armatures;
        std::string log = loggedBy([&] { armatures = eng::parseArmatureFile(c.json, "bad.json"); });
        // Tells unreadable input, which gives no value, from readable input with nothing in it,
        // which gives an empty list.
        EXPECT_EQ(armatures.has_value(), c.readable);
        c.check(armatures.value_or(std::vector<ArmatureData>()));
        // When no message is expected the log must be completely empty. This needs its own branch,
        // because searching for an empty text would succeed in any log.
        if (*c.logged == '\0') {
            EXPECT_EQ(log, "");
            continue;
        }
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("bad.json"), std::string::npos) << log;
    }
}

}  // namespace
