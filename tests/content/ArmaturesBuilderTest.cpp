// The armature builder library: what it writes reads back in the engine as meant (tints as
// display switches, effects hidden where not keyed), authoring mistakes are refused, parts
// turn about their pivots, and the humanoid rig's joint angles mean what they say.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "content/Json.h"
#include "content/Palette.h"
#include "content/armature/ArmatureBuilder.h"
#include "content/armature/HumanMotions.h"
#include "content/armature/HumanRig.h"
#include "content/armature/Sketch.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureFileReader.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace {

using namespace content::armature;
using eng::Vec2;

// A small disc for tests in which a frame has to exist but its look does not matter.
FramePicture dot() {
    Sketch s;
    s.circle({0, 0}, 4, content::palette::kGold);
    return s.render();
}

// Writes the armature as file text and parses it with the engine's own reader, so that the tests
// judge what the engine loads rather than the builder's inner state.
eng::ArmatureData readBack(const ArmatureBuilder& armature) {
    std::string text = content::jsonText(armatureFileJson({&armature}));
    auto armatures = eng::parseArmatureFile(text, "built.json");
    EXPECT_TRUE(armatures);
    return armatures->front();
}

// `n` counts the bone's keys, not frames: for a bone keyed at frames 0, 5 and 20, n = 1 is the key
// at frame 5. at() throws when the bone has fewer keys.
const eng::KeyFrame& keyAt(const eng::AnimationData& animation, const eng::ArmatureData& data,
                           const std::string& bone, size_t n) {
    return animation.keyFrames[size_t(data.boneIndex(bone))].at(n);
}

TEST(ArmatureBuilder, TintsBecomeDisplaySwitchesAndEffectsHideWhereNotKeyed) {
    FrameSet frames;
    frames.add("body.png", dot());
    frames.add("glow.png", dot());
    ArmatureBuilder armature("figure", {&frames});
    // Each tint adds a frame named after the base picture and a display behind it, so body.png is
    // display 0, body_hurt.png display 1, and the bone ends up with three.
    armature.bone("body").at(0, 30).display("body.png").tints({Tint::Hurt, Tint::Pale});
    armature.bone("glow").parent("body").at(5, 0).display("glow.png").effect();
    AnimationBuilder& hit = armature.animation("hit", 20, false);
    hit.key("body", 0, BoneKey()).key("body", 5, moved(-4, 0).colour(Tint::Hurt));
    hit.key("body", 20, BoneKey()).key("glow", 5, BoneKey());
    armature.animation("stand", 40, true);  // keys neither bone

    EXPECT_TRUE(frames.has("body_hurt.png"));
    EXPECT_TRUE(frames.has("body_pale.png"));
    eng::ArmatureData data = readBack(armature);
    ASSERT_EQ(data.bones.size(), 2u);
    // The parent given by name comes back as an index into the bone list, here 0 for "body".
    EXPECT_EQ(data.bones[1].parent, 0);
    ASSERT_EQ(data.bones[0].displays.size(), 3u);
    EXPECT_EQ(data.bones[0].displays[1].frameName, "body_hurt.png");

    const eng::AnimationData& hitData = data.animations[0];
    EXPECT_EQ(keyAt(hitData, data, "body", 0).display, 0);
    EXPECT_EQ(keyAt(hitData, data, "body", 1).display, 1);  // red from frame 5
    EXPECT_EQ(keyAt(hitData, data, "body", 2).display, 0);  // its own colour again
    EXPECT_FLOAT_EQ(keyAt(hitData, data, "body", 1).pose.position.x, -4.f);
    // The stand resets the colour and keeps the effect out of sight.
    const eng::AnimationData& stand = data.animations[1];
    EXPECT_TRUE(stand.loop);
    // The stand was given no keys, so these lookups succeed only because the builder writes a
    // first key for each bone itself. Without it, the colour or effect of the animation played
    // before could linger.
    EXPECT_EQ(keyAt(stand, data, "body", 0).display, 0);
    EXPECT_FLOAT_EQ(keyAt(stand, data, "glow", 0).pose.opacity, 0.f);
}

// Cases that end in toJson() may throw as late as there, since a missing parent, bone, tint or
// display can be judged once the whole armature is known. The others must throw in the building
// call itself.
TEST(ArmatureBuilder, RefusesAuthoringMistakes) {
    struct Case {
        const char* what;
        std::function<void(ArmatureBuilder&, FrameSet&)> build;
    };
    const std::vector<Case> cases = {
        {"a bone listed twice",
         [](ArmatureBuilder& a, FrameSet&) {
             a.bone("a");
             a.bone("a");
         }},
        {"a frame no sheet holds",
         [](ArmatureBuilder& a, FrameSet&) { a.bone("a").display("x.png"); }},
        {"tints without one display",
         [](ArmatureBuilder& a, FrameSet&) { a.bone("a").tints({Tint::Hurt}); }},
        {"a parent listed later",
         [](ArmatureBuilder& a, FrameSet&) {
             a.bone("a").parent("b");
             a.bone("b");
             a.toJson();
         }},
        {"keys of a missing bone",
         [](ArmatureBuilder& a, FrameSet&) {
             a.animation("x", 10, false).key("ghost", 0, BoneKey());
             a.toJson();
         }},
        {"a key past the end",
         [](ArmatureBuilder& a, FrameSet&) {
             // The last frame itself may carry a key, as frame 20 of 20 does in the test above, so
             // 11 is the first one out of range for a length of 10.
             a.animation("x", 10, false).key("a", 11, BoneKey());
         }},
        {"a tint the bone lacks",
         [](ArmatureBuilder& a, FrameSet&) {
             a.bone("a").display("dot.png").tints({Tint::Hurt});
             a.animation("x", 10, false).key("a", 0, BoneKey().colour(Tint::Rage));
             a.toJson();
         }},
        {"a display the bone lacks",
         [](ArmatureBuilder& a, FrameSet&) {
             a.bone("a").display("dot.png");
             // The bone has a single display, number 0, so 1 is the first number out of range.
             a.animation("x", 10, false).key("a", 0, BoneKey().show(1));
             a.toJson();
         }},
        {"an animation without frames",
         [](ArmatureBuilder& a, FrameSet&) { a.animation("x", 0, false); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh frame set and builder, so that a half-built armature
        // cannot make the next case throw. The set holds only dot.png, which is why "x.png" is
        // unknown.
        FrameSet frames;
        frames.add("dot.png", dot());
        ArmatureBuilder armature("figure", {&frames});
        EXPECT_ANY_THROW(c.build(armature, frames)) << c.what;
    }
}

TEST(Sketch, PictureIsSizedToTheDrawingAndTheOriginIsItsPivot) {
    FrameSet frames;
    Sketch s;
    s.capsule({0, 0}, {30, 0}, 3, content::palette::kGold, false);  // a bar pointing right
    frames.add("bar.png", s.render());
    const FramePicture& bar = frames.get("bar.png");
    // The bar is 30 long with a round end of radius 3 on each side, which makes 36; the upper
    // bound leaves less than 10 pixels for any margin.
    EXPECT_GE(bar.picture.width(), 36);
    EXPECT_LT(bar.picture.width(), 46);
    // The pivot holds the bar's left end: the bar is filled right of it, empty left of it.
    int px = int(bar.pivot.x), py = int(bar.pivot.y);
    EXPECT_GT(bar.picture.pixel(px + 20, py).a, 200);
    // Five pixels left of the pivot lies beyond the round end, which reaches only 3.
    EXPECT_EQ(bar.picture.pixel(px - 5, py).a, 0);
    Vec2 anchor = frames.anchor("bar.png");
    // The anchor is the pivot as a fraction of the picture's size.
    EXPECT_NEAR(anchor.x, bar.pivot.x / float(bar.picture.width()), 1e-6);
    EXPECT_NEAR(anchor.y, 0.5f, 0.05f);  // y up: the middle of the picture's height
}

// An armature built from the rig and placed by a pose. Its frames are not in the frame cache
// (only bone positions and opacities count here), so the log stays off.
class HumanRigTest : public ::testing::Test {
protected:
    HumanRigTest() : m_armature("man", {&m_frames}) {
        HumanLook look;
        look.prefix = "rigtest";
        look.armRest = 8.f;
        m_rig = std::make_unique<HumanRig>(m_armature, m_frames, look);
        // The frame has to be in the set before display() names it, since the builder refuses a
        // frame that no sheet holds.
        m_frames.add("rigtest_knife.png", dot());
        m_rig->addHandProp("knife", true, 0, 10, PropRole::Blade).display("rigtest_knife.png");
    }
    void SetUp() override { eng::setLogEnabled(false); }
    void TearDown() override { eng::setLogEnabled(true); }

    // Each call adds one more animation to the shared builder, reads the whole armature back and
    // plays the new one, whose index is the count from before the call. A test can therefore pose
    // repeatedly: the first call plays index 0, the second index 1, each on an armature of its
    // own.
    eng::Armature* posed(const HumanPose& pose) {
        int index = m_armature.animationCount();
        m_rig->key(m_armature.animation("pose" + std::to_string(index), 10, false), 0, pose);
        eng::Armature* armature =
            eng::Armature::create(std::make_shared<const eng::ArmatureData>(readBack(m_armature)));
        armature->getAnimation()->playByIndex(index, 0);
        return armature;
    }
    // The rig gives the shoulder relative to the hip; adding the hip height brings it into
    // armature space, where the bone positions are compared.
    Vec2 shoulder() const { return m_rig->frontShoulder() + Vec2(0, m_rig->hipHeight()); }

    // The order of these members matters: the armature builder takes the address of the frame set
    // and the rig is given both, so the rig is made last and destroyed first.
    FrameSet m_frames;
    ArmatureBuilder m_armature;
    std::unique_ptr<HumanRig> m_rig;
};

// With y up, an angle a puts the hand at (cos a, -sin a) arm lengths from the shoulder: 0 is
// forward, 90 straight down, -90 straight up and 180 backward.
TEST_F(HumanRigTest, ArmAnglesCountClockwiseFromForward) {
    struct Case {
        float arm;
        Vec2 hand;  // from the shoulder, in arm lengths
    };
    for (const Case& c :
         {Case{0, {1, 0}}, Case{90, {0, -1}}, Case{-90, {0, 1}}, Case{180, {-1, 0}}}) {
        HumanPose pose;
        pose.frontArm = c.arm;
        // The knife is attached to the front hand, so its bone's position serves as the hand's.
        Vec2 hand = posed(pose)->getBone("knife")->getPositionInArmature();
        Vec2 want = shoulder() + c.hand * m_rig->armLength();
        EXPECT_NEAR(hand.x, want.x, 0.01f) << c.arm;
        EXPECT_NEAR(hand.y, want.y, 0.01f) << c.arm;
    }
}

TEST_F(HumanRigTest, PropsShowWithTheirRoleAndACrouchKeepsTheSolesDown) {
    HumanPose pose = crouched(*m_rig, HumanPose(), 30);
    pose.blade = false;
    eng::Armature* armature = posed(pose);
    EXPECT_FLOAT_EQ(armature->getBone("knife")->effectiveOpacity(), 0.f);
    pose.blade = true;
    // This poses a second armature; `armature` keeps the crouch without the blade and is the one
    // whose sole is measured below.
    EXPECT_FLOAT_EQ(posed(pose)->getBone("knife")->effectiveOpacity(), 255.f);
    // The front shin's sole (20 below the knee at size 1) stays at the ground.
    Vec2 sole = armature->getBone("xiaotui1")->nodeToArmatureTransform().apply(Vec2(0, -20));
    // The ground is y = 0 in armature space.
    EXPECT_NEAR(sole.y, 0.f, 1.5f);
}

}  // namespace
