/*
 * Advances one animation at a time, counted in frames, and writes the resulting poses into the
 * armature's bones. playByIndex stores the settings and the poses to blend from; each update then
 * moves m_elapsed on, deals with the end of a pass, applies the pose and sends events last.
 * m_elapsed includes the blend, so m_elapsed minus m_blendFrames is negative during the blend and
 * the position within the pass after it.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLog.h"
#include "engine/armature/Bone.h"

namespace eng {

int ArmatureAnimation::getMovementCount() const {
    return int(m_armature.getArmatureData().animations.size());
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    // The method returns a reference, so the empty name needs an object that outlives the call.
    static const std::string kNone;
    return m_movement ? m_movement->name : kNone;
}

bool ArmatureAnimation::canPlay(int index) const {
    const ArmatureData& data = m_armature.getArmatureData();
    if (index < 0 || index >= int(data.animations.size())) {
        logArmatureProblemOnce("armature \"" + data.name + "\" has no animation " +
                               std::to_string(index) + " (it has " +
                               std::to_string(data.animations.size()) + ")");
        return false;
    }
    if (!data.animations[size_t(index)].valid) {
        logArmatureProblemOnce("armature \"" + data.name + "\": animation " +
                               std::to_string(index) + " could not be read; it plays nothing");
        return false;
    }
    return true;
}

void ArmatureAnimation::playByIndex(int index, int durationTo, int durationTween, int loop) {
    if (!canPlay(index)) return;
    const AnimationData& movement = m_armature.getArmatureData().animations[size_t(index)];
    m_movement = &movement;
    m_index = index;
    m_elapsed = 0.0;
    // A durationTo of 0 is a real setting, no blend, so only negative values fall back to the
    // file. A durationTween of 0 does fall back, as applyPose divides by m_passFrames.
    m_blendFrames = durationTo < 0 ? movement.blendFrames : durationTo;
    m_passFrames = durationTween > 0 ? durationTween : movement.duration;
    m_loop = loop < 0 ? movement.loop : loop > 0;
    m_complete = false;
    m_started = false;
    const std::vector<Bone*>& bones = m_armature.getBones();
    m_blendFrom.resize(bones.size());
    // Must come before applyPose overwrites the poses. A play in the middle of another blend thus
    // continues from the pose reached so far.
    for (size_t i = 0; i < bones.size(); ++i) m_blendFrom[i] = bones[i]->getAnimatedPose();
    // No key has index -1, so the first key reached on each bone counts as new.
    m_lastKey.assign(bones.size(), -1);
    applyPose();
}

void ArmatureAnimation::play(const std::string& name, int durationTo, int durationTween, int loop) {
    const ArmatureData& data = m_armature.getArmatureData();
    int index = data.animationIndex(name);
    if (index < 0) {
        logArmatureProblemOnce("armature \"" + data.name + "\" has no animation \"" + name + "\"");
        return;
    }
    playByIndex(index, durationTo, durationTween, loop);
}

void ArmatureAnimation::stop() {
    m_movement = nullptr;
    m_index = -1;
    m_complete = true;
}

void ArmatureAnimation::update(float dt) {
    if (!m_movement || m_paused || m_complete) return;
    std::vector<MovementEventType> events;
    if (!m_started) {
        m_started = true;
        events.push_back(MovementEventType::Start);
    }
    m_elapsed += double(dt) / double(kFrameInterval);
    double pass = m_elapsed - m_blendFrames;
    if (pass >= m_passFrames && m_loop) {
        // One long update can cover several passes, each with its own event. With no blend, 30
        // frames a pass and 65 elapsed, two LoopComplete events are queued and 5 frames carry
        // over. Only pass frames are subtracted, so the blend is not repeated.
        while (m_elapsed - m_blendFrames >= m_passFrames) {
            m_elapsed -= m_passFrames;
            events.push_back(MovementEventType::LoopComplete);
        }
        m_lastKey.assign(m_lastKey.size(), -1);
    } else if (pass >= m_passFrames) {
        // Drops any overshoot, so the pose held is exactly the one at the end of the pass.
        m_elapsed = m_blendFrames + m_passFrames;
        m_complete = true;
        events.push_back(MovementEventType::Complete);
    }
    applyPose();
    // Comes last because the callback may start or stop an animation, which changes the state used
    // above.
    if (!events.empty()) dispatch(events, m_movement->name);
}

void ArmatureAnimation::applyPose() {
    const std::vector<Bone*>& bones = m_armature.getBones();
    double pass = m_elapsed - m_blendFrames;
    if (pass < 0) {
        // A negative pass means m_elapsed is below m_blendFrames, so the divisor is above 0.
        // Display keys wait until the blend is over.
        float t = float(m_elapsed / m_blendFrames);
        for (size_t i = 0; i < bones.size(); ++i)
            bones[i]->setAnimatedPose(
                BonePose::lerp(m_blendFrom[i], m_movement->poseAt(int(i), 0.f), t));
        return;
    }
    // Converts played frames to authored ones: a 60-frame animation squeezed into 30 is at
    // authored frame 30 when pass is 15.
    float time = float(pass * m_movement->duration / m_passFrames);
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i]->setAnimatedPose(m_movement->poseAt(int(i), time));
    applyDisplayKeys(time);
}

void ArmatureAnimation::applyDisplayKeys(float time) {
    const std::vector<Bone*>& bones = m_armature.getBones();
    for (size_t i = 0; i < bones.size(); ++i) {
        int key = m_movement->keyFrameAt(int(i), time);
        // Acts only when a bone reaches a different key, so a display set by other code stays
        // until then.
        if (key < 0 || key == m_lastKey[i]) continue;
        m_lastKey[i] = key;
        int display = m_movement->keyFrames[i][size_t(key)].display;
        if (display != KeyFrame::kKeepDisplay) bones[i]->changeDisplayByIndex(display);
    }
}

void ArmatureAnimation::dispatch(const std::vector<MovementEventType>& events,
                                 const std::string& name) {
    if (!m_callback) return;
    // The callback may remove the armature from the scene; it lives on until the frame ends.
    m_armature.retain();
    m_armature.autorelease();
    // Both are copied because the callback may install another callback or change the current
    // animation while this loop is still running.
    std::string movement = name;
    MovementEventCallback callback = m_callback;
    for (MovementEventType type : events) callback(&m_armature, type, movement);
}

}  // namespace eng
