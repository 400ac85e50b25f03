/*
 * Turns a character's stance into keyed animations. A motion copies the stance, bends the copies
 * into a few poses and hands them to play as beats timed from 0 to 1; play converts the times to
 * frames and has the rig write the keys. Changes made with += or -= keep the stance showing
 * through, while plain assignments put a limb at a fixed angle whatever the stance. Position
 * offsets scale with the rig's measurements; angles do not. showEffect stands apart and keys a
 * single bone directly.
 */
#include "content/armature/HumanMotions.h"

#include <algorithm>
#include <cmath>

#include "content/Geometry.h"

namespace content {
namespace armature {

// Expects beats in rising time order. Beats that round to a frame already used move to the next
// one, since a second key at the same frame would replace the first, and beats pushed past the end
// are dropped. With duration 2, times 0, 0.15, 0.5 and 1 want frames 0, 0, 1 and 2 but get 0, 1
// and 2, and the last beat is lost.
void play(const HumanRig& rig, AnimationBuilder& animation, const std::vector<Beat>& beats) {
    int last = -1;
    for (const Beat& beat : beats) {
        int frame = int(std::lround(beat.at * float(animation.duration())));
        if (frame <= last) frame = last + 1;
        if (frame > animation.duration()) break;
        rig.key(animation, frame, beat.pose);
        last = frame;
    }
}

HumanPose withLegs(HumanPose p, float frontThigh, float frontShin, float backThigh,
                   float backShin) {
    p.frontThigh = frontThigh;
    p.frontShin = frontShin;
    p.backThigh = backThigh;
    p.backShin = backShin;
    return p;
}

HumanPose withArms(HumanPose p, float front, float back) {
    p.frontArm = front;
    p.backArm = back;
    return p;
}

// Adds to the leg angles already in the pose, bending the back leg less than the front. The drop
// is the height a leg loses when tilted by the given degrees: 60 lowers the body by half the leg
// length, 35 by about 0.18 of it.
HumanPose crouched(const HumanRig& rig, HumanPose p, float degrees) {
    p.frontThigh -= degrees;
    p.backThigh -= degrees * 0.6f;
    p.frontShin += degrees * 2.f;
    p.backShin += degrees * 1.6f;
    p.y -= rig.legLength() * (1.f - std::cos(radians(degrees)));
    return p;
}

// Replaces the leg angles outright but lowers y from the pose's own value, so applying it twice
// lowers the body twice.
HumanPose kneeling(const HumanRig& rig, HumanPose p) {
    p = withLegs(p, -85.f, 85.f, 15.f, 95.f);
    p.y -= rig.hipHeight() * 0.45f;
    return p;
}

HumanPose withTint(HumanPose p, Tint tint) {
    p.tint = tint;
    return p;
}

// Keys the look at the first and last visible frames and a hidden copy just outside them and at
// both ends. With duration 20, on 0.25 and off 0.5, the look sits at 5 and 10 and the hidden copy
// at 0, 4, 11 and 20. The hidden copy keeps the look's offsets and scale, so only opacity changes
// between them.
void showEffect(AnimationBuilder& animation, const std::string& bone, float on, float off,
                const BoneKey& look) {
    int d = animation.duration();
    // Starting no earlier than frame 1 leaves room for the hidden key at first - 1, as key throws
    // for a negative frame.
    int first = std::max(1, int(std::lround(on * float(d))));
    int last = std::min(d - 1, std::max(first + 1, int(std::lround(off * float(d)))));
    BoneKey hidden = look;
    hidden.opacity = 0;
    animation.key(bone, 0, hidden).key(bone, first - 1, hidden);
    animation.key(bone, first, look).key(bone, last, look);
    animation.key(bone, std::min(d, last + 1), hidden).key(bone, d, hidden);
}

namespace motion {

void idle(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose breath = stance;
    breath.y -= 1.5f * rig.size();
    breath.lean += 2.f;
    breath.head += 4.f;
    breath.frontArm += 3.f;
    breath.backArm += 5.f;
    breath.frontShin += 4.f;
    breath.backShin += 4.f;
    play(rig, a, {{0.f, stance}, {0.5f, breath}, {1.f, stance}});
}

void walk(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance, float stride,
          float armSwing, float bounce) {
    // One moment of the stride as offsets from the stance; the back arm takes the opposite swing
    // to the front one.
    auto step = [&](float front, float frontKnee, float back, float backKnee, float arms,
                    float lift) {
        HumanPose p = stance;
        p.frontThigh += front;
        p.frontShin += frontKnee;
        p.backThigh += back;
        p.backShin += backKnee;
        p.frontArm += arms;
        p.backArm -= arms;
        p.y += lift * rig.size();
        return p;
    };
    float passKnee = stride * 1.6f;
    HumanPose contact = step(-stride, 5, stride, 15, armSwing, 0);
    // The second half repeats the first with the legs exchanged and the arm swing reversed. Ending
    // on the same contact pose that opens the cycle lets it loop without a jump.
    play(rig, a,
         {{0.f, contact},
          {0.25f, step(0, 5, -stride * 0.2f, passKnee, 0, bounce)},
          {0.5f, step(stride, 15, -stride, 5, -armSwing, 0)},
          {0.75f, step(-stride * 0.2f, passKnee, 0, 5, 0, bounce)},
          {1.f, contact}});
}

void run(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose leaning = stance;
    leaning.lean += 12.f;
    leaning.head -= 8.f;
    // No arm swing, so both arms keep the stance's angles; the passing knee bends by 38 * 1.6 =
    // 60.8 degrees.
    walk(rig, a, leaning, 38.f, 0.f, 3.f);
}

void rise(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose tuck = withLegs(stance, -55.f, 75.f, -20.f, 85.f);
    tuck.backArm = -40.f;
    tuck.y += 6.f * rig.size();
    tuck.lean -= 4.f;
    HumanPose push = withLegs(stance, -10.f, 10.f, 15.f, 20.f);
    push.backArm = 20.f;
    // Repeating the tuck holds it from 0.4 to the end.
    play(rig, a, {{0.f, push}, {0.4f, tuck}, {1.f, tuck}});
}

void fall(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose reach = withLegs(stance, -20.f, 25.f, 25.f, 40.f);
    reach.backArm = -70.f;
    reach.lean -= 6.f;
    reach.head -= 8.f;
    HumanPose kick = reach;
    kick.frontThigh -= 8.f;
    kick.backThigh += 8.f;
    kick.backArm = -55.f;
    kick.y += 1.f * rig.size();
    play(rig, a, {{0.f, reach}, {0.5f, kick}, {1.f, reach}});
}

void somersault(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose tuck = withLegs(stance, -80.f, 120.f, -70.f, 125.f);
    tuck.backArm = 10.f;
    std::vector<Beat> beats;
    constexpr int kSteps = 4;
    for (int i = 0; i <= kSteps; ++i) {
        HumanPose p = i == 0 || i == kSteps ? stance : tuck;
        // Turns run 0, 90, 180, 270, 360. The last must be 360 rather than 0, although both look
        // the same, so that the values keep rising instead of ending with a turn back.
        p.turn = 360.f * float(i) / float(kSteps);
        p.y += (i == 0 || i == kSteps ? 0.f : 14.f) * rig.size();
        beats.push_back({float(i) / float(kSteps), p});
    }
    play(rig, a, beats);
}

void recoil(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance, float kick) {
    HumanPose shot = stance;
    shot.frontArm -= kick;
    shot.lean -= kick * 0.3f;
    shot.head -= kick * 0.4f;
    shot.x -= kick * 0.15f * rig.size();
    HumanPose settle = stance;
    settle.frontArm -= kick * 0.45f;
    settle.lean -= kick * 0.15f;
    play(rig, a, {{0.f, stance}, {0.15f, shot}, {0.5f, settle}, {1.f, stance}});
}

// Two shots give beats at 0, 0.2, 0.5, 0.7 and 1. The animation needs at least 2 * shots frames of
// duration, or play runs out of frames and drops the closing beats.
void rapidFire(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance, float kick,
               int shots) {
    std::vector<Beat> beats{{0.f, stance}};
    for (int i = 0; i < shots; ++i) {
        float t = float(i) / float(shots);
        HumanPose shot = stance;
        shot.frontArm -= kick;
        shot.head -= kick * 0.3f;
        shot.x -= 1.5f * rig.size();
        beats.push_back({t + 0.4f / float(shots), shot});
        beats.push_back({t + 1.f / float(shots), stance});
    }
    play(rig, a, beats);
}

void hurt(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose hit = withTint(stance, Tint::Hurt);
    hit.lean -= 25.f;
    hit.head -= 25.f;
    hit.frontArm -= 35.f;
    hit.backArm -= 50.f;
    hit.x -= 7.f * rig.size();
    hit.frontThigh -= 20.f;
    hit.frontShin += 10.f;
    // Copying the hit carries its tint along, so the hurt colour lasts until the closing stance;
    // the lean eases from -25 to -15.
    HumanPose reel = hit;
    reel.lean += 10.f;
    reel.x += 2.f * rig.size();
    play(rig, a, {{0.f, stance}, {0.15f, hit}, {0.6f, reel}, {1.f, stance}});
}

void dieBack(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    float s = rig.size();
    HumanPose hit = withTint(stance, Tint::Hurt);
    hit.lean -= 30.f;
    hit.head -= 30.f;
    hit.frontArm = -60.f;
    hit.backArm = -100.f;
    hit.x -= 8.f * s;
    HumanPose tipping = withLegs(hit, -35.f, 20.f, -15.f, 30.f);
    tipping.turn = -55.f;
    tipping.y -= rig.hipHeight() * 0.45f;
    // Together with the hit's 8 this makes 24, the same shift that down uses, so the body stops
    // sliding before it lands.
    tipping.x -= 16.f * s;
    HumanPose down = withLegs(withTint(stance, Tint::Pale), -10.f, 15.f, 5.f, 10.f);
    down.turn = -90.f;
    down.lean = -5.f;
    down.head = -15.f;
    down.frontArm = -130.f;
    down.backArm = -160.f;
    // Set rather than added, so the body comes to rest at one height whatever the stance's y.
    down.y = -rig.hipHeight() + 6.f * s;
    down.x -= 24.f * s;
    play(rig, a, {{0.f, stance}, {0.2f, hit}, {0.55f, tipping}, {0.8f, down}, {1.f, down}});
}

void dieForward(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    float s = rig.size();
    HumanPose buckle = kneeling(rig, withTint(stance, Tint::Hurt));
    buckle.lean += 30.f;
    buckle.head += 25.f;
    buckle.frontArm = 100.f;
    buckle.backArm = 110.f;
    HumanPose down = withLegs(withTint(stance, Tint::Pale), -5.f, 20.f, 10.f, 15.f);
    down.turn = 90.f;
    down.head = 10.f;
    down.frontArm = -20.f;
    down.backArm = 10.f;
    down.y = -rig.hipHeight() + 6.f * s;
    down.x += 18.f * s;
    // The buckle is held from 0.3 to 0.55 before the fall, and the repeated last pose keeps the
    // body down.
    play(rig, a, {{0.f, stance}, {0.3f, buckle}, {0.55f, buckle}, {0.85f, down}, {1.f, down}});
}

void throwItem(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose windUp = stance;
    windUp.offhand = true;
    windUp.backArm = 200.f;
    windUp.lean -= 12.f;
    windUp.frontThigh -= 25.f;
    windUp.backThigh += 15.f;
    HumanPose release = windUp;
    release.backArm = -70.f;
    // Measured from the stance because release copies windUp, whose lean is already 12 lower;
    // adding 14 to that would leave a net change of only 2.
    release.lean = stance.lean + 14.f;
    release.x += 4.f * rig.size();
    HumanPose follow = release;
    // Clears the flag 0.05 after the release beat, which is one frame at duration 20.
    follow.offhand = false;
    follow.backArm = 45.f;
    play(rig, a,
         {{0.f, stance},
          {0.3f, windUp},
          {0.5f, release},
          {0.55f, follow},
          {0.8f, follow},
          {1.f, stance}});
}

void smash(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose windUp = stance;
    windUp.frontArm = -140.f;
    windUp.frontProp = -20.f;
    windUp.backArm = 110.f;
    windUp.lean -= 12.f;
    windUp.head -= 8.f;
    // Starts from the stance again, so the wind-up's head and lean changes do not carry into the
    // blow.
    HumanPose strike = withLegs(stance, -35.f, 20.f, 25.f, 10.f);
    strike.frontArm = 55.f;
    strike.frontProp = 10.f;
    strike.backArm = 130.f;
    strike.lean += 22.f;
    strike.x += 6.f * rig.size();
    play(rig, a, {{0.f, stance}, {0.35f, windUp}, {0.55f, strike}, {0.75f, strike}, {1.f, stance}});
}

void punch(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose cock = stance;
    cock.frontArm = 150.f;
    cock.backArm = 10.f;
    cock.lean -= 10.f;
    HumanPose strike = withLegs(stance, -40.f, 25.f, 30.f, 10.f);
    strike.frontArm = -5.f;
    strike.backArm = 140.f;
    strike.lean += 16.f;
    strike.x += 9.f * rig.size();
    play(rig, a, {{0.f, stance}, {0.3f, cock}, {0.5f, strike}, {0.7f, strike}, {1.f, stance}});
}

void roar(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose up = withArms(stance, -125.f, -110.f);
    up.lean -= 14.f;
    up.head -= 28.f;
    up.squash = 1.05f;
    HumanPose shake = up;
    shake.head -= 6.f;
    shake.frontArm -= 8.f;
    shake.y += 1.f * rig.size();
    // Ends on the raised pose, not the stance, so whatever plays next starts from there.
    play(rig, a, {{0.f, stance}, {0.3f, up}, {0.5f, shake}, {0.7f, up}, {0.85f, shake}, {1.f, up}});
}

void dropIn(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose high = withLegs(stance, -30.f, 40.f, 20.f, 30.f);
    high.y += 70.f * rig.size();
    high.backArm = -90.f;
    // Only the first beat is transparent; the landing pose has the stance's own opacity.
    high.opacity = 0;
    HumanPose land = crouched(rig, stance, 35.f);
    land.squash = 0.85f;
    land.backArm = 140.f;
    play(rig, a, {{0.f, high}, {0.35f, land}, {0.6f, land}, {1.f, stance}});
}

void riseUp(const HumanRig& rig, AnimationBuilder& a, const HumanPose& stance) {
    HumanPose under = crouched(rig, stance, 50.f);
    // Comes on top of the crouch's own drop, about 0.36 of the leg length at 50 degrees; the
    // halfway pose keeps only a crouch's drop.
    under.y -= rig.hipHeight() * 0.6f;
    under.opacity = 0;
    under.lean += 25.f;
    HumanPose half = crouched(rig, stance, 40.f);
    half.lean += 15.f;
    play(rig, a, {{0.f, under}, {0.5f, half}, {1.f, stance}});
}

}  // namespace motion
}  // namespace armature
}  // namespace content
