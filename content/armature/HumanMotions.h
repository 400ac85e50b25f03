// Motions of a humanoid rig, written as beats: poses at fractions of the animation's length,
// which the runtime moves between linearly. Each motion starts from a stance (the figure's
// neutral pose for what it holds) and ends where a looping motion can start again or where a
// once motion should hold (a corpse, a landing).
#pragma once

#include <string>
#include <vector>

#include "content/armature/AnimationBuilder.h"
#include "content/armature/HumanRig.h"

namespace content {
namespace armature {

struct Beat {
    float at;  // 0 (first frame) to 1 (last frame)
    HumanPose pose;
};

// Key frames of all bones at each beat; beats closer than a frame apart move to the next frame.
void play(const HumanRig& rig, AnimationBuilder& animation, const std::vector<Beat>& beats);

// Pose helpers: each returns the pose changed.
HumanPose withLegs(HumanPose p, float frontThigh, float frontShin, float backThigh, float backShin);
HumanPose withArms(HumanPose p, float front, float back);
// Bends both knees by `degrees`, lowering the hips so the feet stay on the ground.
HumanPose crouched(const HumanRig& rig, HumanPose p, float degrees);
// Front knee up, back knee on the ground.
HumanPose kneeling(const HumanRig& rig, HumanPose p);
HumanPose withTint(HumanPose p, Tint tint);

// Shows an effect bone from `on` to `off` (fractions of the animation), hidden before and
// after, with `look` giving its pose while shown.
void showEffect(AnimationBuilder& animation, const std::string& bone, float on, float off,
                const BoneKey& look = BoneKey());

namespace motion {

// Standing with a slow breath.
void idle(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// A walk or run cycle: stride in degrees of thigh swing, arm swing in degrees (0: arms keep
// the stance), bounce in pixels.
void walk(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance, float stride,
          float armSwing, float bounce);
void run(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// Jump take-off (knees tucked, rising) and the fall (legs reaching down, arms up).
void rise(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
void fall(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// A tucked forward roll in the air, one full turn.
void somersault(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// One shot: the front arm kicks up by `kick` degrees and the body rocks back.
void recoil(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance, float kick);
// Several quick shots in a row.
void rapidFire(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance, float kick,
               int shots);
// Knocked back with a red flash, then back to the stance.
void hurt(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// Deaths: thrown on the back, or collapsing to the knees and face down. Both hold at the end.
void dieBack(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
void dieForward(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// Throws what the back hand holds overhand.
void throwItem(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// A melee strike with what the front hand holds: raised high behind, brought down in front.
void smash(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// A straight punch with the front arm and a step in.
void punch(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// Arms thrown up, head back; holds.
void roar(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
// Dropping in from above with a squash on landing, and rising out of the ground.
void dropIn(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);
void riseUp(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance);

}  // namespace motion
}  // namespace armature
}  // namespace content
