/*
 * Plays the animations of test armatures and checks bone poses, displays and movement events after
 * exact numbers of updates. Most tests call advance on an armature that is on no stage, where one
 * update moves an animation by one authored frame unless a blend or another duration is set; a few
 * go through the director's frame loop instead. A play sets the starting pose at once, and later
 * updates first run the blend, if there is one, and then the animation. MovementEventTest builds
 * on the same fixture and records the events that the updates deliver.
 */
#include <string>
#include <utility>
#include <vector>

#include "ArmatureTestSupport.h"
#include "engine/scene/Layer.h"

namespace {

using armaturetest::advance;
using armaturetest::loggedBy;
using eng::Armature;
using eng::MovementEventType;

// Positions in the hero's animation list, which playByIndex takes. They must follow the order of
// the test data, where CurrentMovementNameAndIndex counts four animations.
constexpr int kStand = 0, kWalk = 1, kShoot = 2;

// Holds one hero and the two bones whose poses the tests read. The bones belong to the armature
// and are looked up once, so the armature must outlive their use.
class ArmatureAnimationTest : public armaturetest::ArmatureTest {
protected:
    void SetUp() override {
        ArmatureTest::SetUp();
        armature = hero();
        body = armature->getBone("body");
        arm = armature->getBone("arm");
    }
    // Reads the pose the animation gives the bone, so a blend or a paused play can be checked
    // without drawing.
    float bodyX() const { return body->getAnimatedPose().position.x; }
    float bodyY() const { return body->getAnimatedPose().position.y; }
    float armRotation() const { return arm->getAnimatedPose().rotation; }
    eng::ArmatureAnimation* animation() { return armature->getAnimation(); }

    Armature* armature = nullptr;
    eng::Bone* body = nullptr;
    eng::Bone* arm = nullptr;
};

// Walk moves the body by 1 and turns the arm by 9° a frame. The checks include the last frame of a
// pass and the wrap: update 9 gives 9 and 81°, update 10 gives 0 and 0°.
TEST_F(ArmatureAnimationTest, KeyFramesAreReachedOnTheirFrameSteps) {
    animation()->playByIndex(kWalk, 0);
    struct Step {
        int frames;  // updates since the play
        float x, rotation;
    };
    // 10 frames a pass, looping: frame 10 is frame 0 of the next pass.
    int done = 0;
    for (const Step& s : {Step{0, 0, 0}, Step{1, 1, 9}, Step{3, 3, 27}, Step{9, 9, 81},
                          Step{10, 0, 0}, Step{13, 3, 27}}) {
        // Step counts are totals since the play, so only the difference is advanced; the list has
        // to be in rising order.
        advance(armature, s.frames - done);
        done = s.frames;
        EXPECT_FLOAT_EQ(bodyX(), s.x) << "frame " << s.frames;
        EXPECT_FLOAT_EQ(armRotation(), s.rotation) << "frame " << s.frames;
    }
}

// The ten authored frames are spread over 20 updates, so 5 updates reach frame 2.5 and x is 2.5.
// Update 20 wraps to the start, and the animation is not complete because walk loops.
TEST_F(ArmatureAnimationTest, DurationTweenStretchesOnePass) {
    animation()->playByIndex(kWalk, 0, 20);
    advance(armature, 5);
    EXPECT_FLOAT_EQ(bodyX(), 2.5f);
    advance(armature, 10);
    EXPECT_FLOAT_EQ(bodyX(), 7.5f);
    advance(armature, 5);
    EXPECT_FLOAT_EQ(bodyX(), 0.f);
    EXPECT_FALSE(animation()->isComplete());
}

// A loop value of −1 keeps the authored setting, 0 plays once and 1 repeats. Forced to loop, shoot
// after 5 updates is one frame into its second pass, at −10. Forced to play once, walk stops at 90
// on update 10 where a loop would show 0.
TEST_F(ArmatureAnimationTest, LoopSettingChoosesOnceOrRepeat) {
    struct Case {
        int index, loop, frames;
        bool complete;
        float rotation;
    };
    // shoot is authored once (4 frames, arm −40 at the end); walk authored looping (90 at 10).
    for (const Case& c : {Case{kShoot, -1, 3, false, -30}, Case{kShoot, -1, 4, true, -40},
                          Case{kShoot, -1, 50, true, -40}, Case{kShoot, 1, 5, false, -10},
                          Case{kWalk, 0, 10, true, 90}, Case{kWalk, 0, 25, true, 90},
                          Case{kWalk, -1, 25, false, 45}}) {
        SCOPED_TRACE(testing::Message()
                     << "index " << c.index << " loop " << c.loop << " after " << c.frames);
        // The cases share one armature, so the blend of 0 matters: it keeps the pose left by one
        // case out of the next.
        animation()->playByIndex(c.index, 0, -1, c.loop);
        advance(armature, c.frames);
        EXPECT_EQ(animation()->isComplete(), c.complete);
        EXPECT_FLOAT_EQ(armRotation(), c.rotation);
    }
}

// Over four updates the blend takes a quarter of the way each time: x goes from 6 to 4.5 and the
// arm from 54° to 40.5°. The animation's own time starts only when the blend is over.
TEST_F(ArmatureAnimationTest, BlendGoesFromTheCurrentPoseToTheFirstFrame) {
    animation()->playByIndex(kWalk, 0);
    advance(armature, 6);  // body x 6, arm 54°
    animation()->playByIndex(kStand, 4);
    EXPECT_FLOAT_EQ(bodyX(), 6.f);  // a blend starts where the bones are
    advance(armature, 1);
    EXPECT_FLOAT_EQ(bodyX(), 4.5f);
    EXPECT_FLOAT_EQ(armRotation(), 40.5f);
    advance(armature, 3);
    EXPECT_FLOAT_EQ(bodyX(), 0.f);  // stand's first frame
    EXPECT_FLOAT_EQ(bodyY(), 0.f);
    advance(armature, 5);
    EXPECT_FLOAT_EQ(bodyY(), 2.f);  // then stand itself: y 0 → 4 over 10 frames
}

// With no blend argument the authored five frames apply, so one update takes the arm from −40 to
// −32, a fifth of the way. An explicit 0 is a choice of its own and not a request for the authored
// value.
TEST_F(ArmatureAnimationTest, AuthoredBlendIsUsedUnlessTheCallerGivesOne) {
    animation()->playByIndex(kShoot, 0);
    advance(armature, 4);             // arm at −40
    animation()->playByIndex(kWalk);  // walk blends 5 frames as authored
    advance(armature, 1);
    EXPECT_FLOAT_EQ(armRotation(), -32.f);
    animation()->playByIndex(kShoot, 0);
    advance(armature, 4);
    animation()->playByIndex(kWalk, 0);  // no blend-in: walk's first frame at once
    EXPECT_FLOAT_EQ(armRotation(), 0.f);
}

// A repeated play is not ignored because that animation is already running: x falls back from 7 to
// 0 and counts up anew.
TEST_F(ArmatureAnimationTest, PlayingTheSameIndexRestartsIt) {
    animation()->playByIndex(kWalk, 0);
    advance(armature, 7);
    animation()->playByIndex(kWalk, 0);
    EXPECT_FLOAT_EQ(bodyX(), 0.f);
    advance(armature, 2);
    EXPECT_FLOAT_EQ(bodyX(), 2.f);
}

// Ten updates while paused must not be made up later. A new play does not lift the pause either;
// shoot stands at 0 until the resume and then reaches −20 in two updates.
TEST_F(ArmatureAnimationTest, PauseHoldsTheAnimationAndResumeGoesOn) {
    animation()->playByIndex(kWalk, 0);
    advance(armature, 3);
    animation()->pause();
    advance(armature, 10);
    EXPECT_TRUE(animation()->isPause());
    EXPECT_FALSE(animation()->isPlaying());
    EXPECT_FLOAT_EQ(bodyX(), 3.f);
    // A play while paused shows the first pose and waits for the resume.
    animation()->playByIndex(kShoot, 0);
    advance(armature, 3);
    EXPECT_FLOAT_EQ(armRotation(), 0.f);
    animation()->resume();
    advance(armature, 2);
    EXPECT_FLOAT_EQ(armRotation(), -20.f);
}

// Finished and stopped are different states: a finished animation keeps its index and name, while
// stop clears both and leaves the bones where they are. Before the first play there is no current
// animation, and that counts as complete.
TEST_F(ArmatureAnimationTest, CurrentMovementNameAndIndex) {
    EXPECT_EQ(animation()->getCurrentMovementIndex(), -1);
    EXPECT_EQ(animation()->getCurrentMovementID(), "");
    EXPECT_TRUE(animation()->isComplete());
    EXPECT_EQ(animation()->getMovementCount(), 4);
    animation()->play("shoot", 0);
    EXPECT_EQ(animation()->getCurrentMovementIndex(), kShoot);
    EXPECT_EQ(animation()->getCurrentMovementID(), "shoot");
    advance(armature, 4);
    EXPECT_EQ(animation()->getCurrentMovementID(), "shoot");  // finished, still current
    animation()->stop();
    EXPECT_EQ(animation()->getCurrentMovementIndex(), -1);
    EXPECT_EQ(animation()->getCurrentMovementID(), "");
    EXPECT_FLOAT_EQ(armRotation(), -40.f);  // the pose stays
}

// An index that is too high, a negative one and an unknown name must each leave the running walk
// undisturbed, so one more update takes x from 2 to 3.
TEST_F(ArmatureAnimationTest, UnknownAnimationsPlayNothingAndAreLoggedOnce) {
    animation()->playByIndex(kWalk, 0);
    advance(armature, 2);
    for (auto request : std::vector<std::pair<std::string, std::function<void()>>>{
             {"no animation 9", [&] { animation()->playByIndex(9, 0); }},
             {"no animation -2", [&] { animation()->playByIndex(-2, 0); }},
             {"no animation \"jump\"", [&] { animation()->play("jump", 0); }}}) {
        std::string first = loggedBy(request.second);
        // The same request again must log nothing, which keeps a mistake repeated in every frame
        // from flooding the log.
        std::string second = loggedBy(request.second);
        EXPECT_NE(first.find(request.first), std::string::npos) << first;
        EXPECT_EQ(second, "");
    }
    EXPECT_EQ(animation()->getCurrentMovementIndex(), kWalk);
    advance(armature, 1);
    EXPECT_FLOAT_EQ(bodyX(), 3.f);
}

// Shoot has a display key at frame 2. Keys act when the animation reaches them and not on every
// update, so the display set by hand survives frame 3.
TEST_F(ArmatureAnimationTest, DisplayKeyFramesSwitchTheBoneDisplay) {
    animation()->playByIndex(kShoot, 0);
    EXPECT_EQ(arm->getDisplayIndex(), 0);
    advance(armature, 2);
    EXPECT_EQ(arm->getDisplayIndex(), 1);
    arm->changeDisplayByIndex(0);  // the game's choice holds until the next display key
    advance(armature, 1);
    EXPECT_EQ(arm->getDisplayIndex(), 0);
}

// The display is hidden by hand after update 2 and stays hidden through update 5. Update 6 starts
// the next pass, and the key at frame 0 shows it again.
TEST_F(ArmatureAnimationTest, EveryPassAppliesItsDisplayKeysAgain) {
    Armature* flash = Armature::create("flash");  // one display key, at frame 0 of 6
    eng::Bone* fire = flash->getBone("fire");
    flash->getAnimation()->playByIndex(0, 0, -1, 1);
    advance(flash, 2);
    fire->changeDisplayByIndex(-1);
    advance(flash, 3);
    EXPECT_EQ(fire->getDisplayIndex(), -1);
    advance(flash, 1);
    EXPECT_EQ(fire->getDisplayIndex(), 0);
}

// Two frames on stage, three off and three on again give x 5: the time off stage is not counted,
// and re-entering starts the updates again without a new play.
TEST_F(ArmatureAnimationTest, AnArmatureTakenOffStageAndBackKeepsAdvancing) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(armature);
    animation()->playByIndex(kWalk, 0);
    enginetest::stepFrames(2);
    // The scene's reference goes with the removal, so the test holds one of its own until the
    // armature is back on the scene. Without it the armature could be freed in between.
    armature->retain();
    armature->removeFromParent();  // with cleanup: its timers go
    enginetest::stepFrames(3);
    EXPECT_FLOAT_EQ(bodyX(), 2.f);  // off stage, nothing moves
    scene->addChild(armature);
    armature->release();
    enginetest::stepFrames(3);
    EXPECT_FLOAT_EQ(bodyX(), 5.f);
}

using Event = std::pair<MovementEventType, std::string>;

// Records each movement event in order and lets a test act from inside the callback through
// onEvent.
class MovementEventTest : public ArmatureAnimationTest {
protected:
    void SetUp() override {
        ArmatureAnimationTest::SetUp();
        // Set after the base SetUp, which creates the armature. The event is recorded before
        // onEvent runs, so it is in the list even when the hook starts another animation or
        // removes the armature.
        animation()->setMovementEventCallFunc(
            [this](Armature* from, MovementEventType type, const std::string& name) {
                EXPECT_EQ(from, armature);
                events.emplace_back(type, name);
                // Most tests leave the hook empty, and calling an empty std::function throws.
                if (onEvent) onEvent(type);
            });
    }
    std::vector<Event> events;
    std::function<void(MovementEventType)> onEvent;
};

// Start is delivered by the first updates and Complete once at the end. Eight updates run well
// past the four frames of shoot, so a Complete repeated while the animation stands finished would
// show up.
TEST_F(MovementEventTest, OnceSendsStartThenComplete) {
    animation()->playByIndex(kShoot, 0);
    EXPECT_TRUE(events.empty());  // delivered by updates, not by the play
    advance(armature, 3);
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::Start, "shoot"}}));
    advance(armature, 5);
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::Start, "shoot"},
                                          {MovementEventType::Complete, "shoot"}}));
}

// With a duration of 3 each pass ends three updates after the last, the first one at 2 + 3 = 5. A
// looping animation reports LoopComplete for each pass and never Complete.
TEST_F(MovementEventTest, RepeatSendsLoopCompleteAfterEveryPass) {
    animation()->playByIndex(kWalk, 2, 3);
    advance(armature, 11);  // 2 blend frames, then passes end on updates 5, 8 and 11
    std::vector<Event> expected{{MovementEventType::Start, "walk"}};
    for (int i = 0; i < 3; ++i) expected.emplace_back(MovementEventType::LoopComplete, "walk");
    EXPECT_EQ(events, expected);
}

TEST_F(MovementEventTest, AnInterruptedAnimationSendsNoComplete) {
    animation()->playByIndex(kShoot, 0);
    advance(armature, 2);
    animation()->playByIndex(kStand, 0);
    // Stand needs this update before the stop, because its Start is delivered by an update and not
    // by the play.
    advance(armature, 1);
    animation()->stop();
    advance(armature, 30);
    EXPECT_EQ(events, (std::vector<Event>{{MovementEventType::Start, "shoot"},
                                          {MovementEventType::Start, "stand"}}));
}

// The callback starts walk inside the very update that finishes shoot. That update must not
// overwrite or advance the new animation: the arm is at walk's first frame, 0°, and reaches 9° one
// update later.
TEST_F(MovementEventTest, TheCallbackMayPlayTheNextAnimation) {
    onEvent = [this](MovementEventType type) {
        if (type == MovementEventType::Complete) animation()->playByIndex(kWalk, 0);
    };
    animation()->playByIndex(kShoot, 0);
    advance(armature, 4);
    EXPECT_EQ(animation()->getCurrentMovementID(), "walk");
    EXPECT_FLOAT_EQ(armRotation(), 0.f);
    advance(armature, 1);
    EXPECT_FLOAT_EQ(armRotation(), 9.f);
    EXPECT_EQ(events.back(), Event(MovementEventType::Start, "walk"));
}

// Through the frame loop: the armature advances while it is on stage and not paused, and a
// callback may take it off the stage.
TEST_F(MovementEventTest, TheFrameLoopDrivesArmaturesOnStage) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(armature);
    animation()->playByIndex(kWalk, 0);
    enginetest::stepFrames(4);
    EXPECT_FLOAT_EQ(bodyX(), 4.f);
    // Pauses the node itself and not its animation object; the frame loop then passes it over and
    // x stays at 4.
    armature->pause();
    enginetest::stepFrames(3);
    EXPECT_FLOAT_EQ(bodyX(), 4.f);
    armature->resume();
    onEvent = [this](MovementEventType type) {
        if (type == MovementEventType::LoopComplete) armature->removeFromParent();
    };
    // Four frames were played before the pause, so six more complete the pass of ten. The armature
    // is removed during its own update, and the four remaining frames must run without it. After
    // that the test reads the scene and the recorded events, not the armature.
    enginetest::stepFrames(10);  // the pass ends on the 6th; the armature leaves the stage
    EXPECT_EQ(scene->getChildrenCount(), 0);
    EXPECT_EQ(events.back(), Event(MovementEventType::LoopComplete, "walk"));
}

}  // namespace
