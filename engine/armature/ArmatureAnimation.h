// Plays an armature's animations, addressed by index or name, one at a time.
//
// Timing is counted in frames of the fixed step (70 per second): every update advances by
// dt / kFrameInterval frames, so headless runs advance exactly one frame per step. Playing an
// animation takes three settings, each -1 for what the file says:
//   durationTo    frames spent blending from the current pose into the animation's first
//                 frame (0: it starts at once);
//   durationTween frames one pass of the animation lasts; the authored key frames are
//                 stretched or squeezed to fit (0 or less: the authored duration);
//   loop          0 plays once and holds the last pose, 1 (or more) repeats.
// The blend comes before the pass: a once animation played with durationTo 10 and
// durationTween 30 completes on the 40th update.
//
// Movement events go to one callback, during the update in which they happen: Start on the
// first update after a play, LoopComplete at the end of every pass of a repeating animation,
// Complete when a once animation reaches its end. An animation cut short by another play or by
// stop() sends no Complete.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace eng {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(Armature*, MovementEventType, const std::string& movementName)>;
    static constexpr int kAsAuthored = -1;

    explicit ArmatureAnimation(Armature& armature) : m_armature(armature) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts an animation from its beginning, also when it is the one playing. An index out of
    // range or an unreadable entry plays nothing (the current animation goes on) and is logged
    // once. A paused player stays paused: the new animation shows its first pose and waits.
    void playByIndex(int index, int durationTo = kAsAuthored, int durationTween = kAsAuthored,
                     int loop = kAsAuthored);
    // The first animation of that name; an unknown name is treated like an index out of range.
    void play(const std::string& name, int durationTo = kAsAuthored,
              int durationTween = kAsAuthored, int loop = kAsAuthored);
    // Ends the current animation where it is; the bones keep their pose.
    void stop();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPause() const { return m_paused; }
    // True when no animation is current or a once animation has reached its end.
    bool isComplete() const { return m_complete; }
    bool isPlaying() const { return m_movement && !m_complete && !m_paused; }

    // The current animation's name and index ("" and -1 when none); a finished once animation
    // stays current.
    const std::string& getCurrentMovementID() const;
    int getCurrentMovementIndex() const { return m_index; }
    int getMovementCount() const;

    void setMovementEventCallFunc(MovementEventCallback callback) {
        m_callback = std::move(callback);
    }

    void update(float dt);

private:
    bool canPlay(int index) const;
    void applyPose();
    void applyDisplayKeys(float time);
    void dispatch(const std::vector<MovementEventType>& events, const std::string& name);

    Armature& m_armature;
    const AnimationData* m_movement = nullptr;
    int m_index = -1;
    double m_elapsed = 0.0;  // frames since the play, the blend included
    int m_blendFrames = 0;
    int m_passFrames = 1;
    bool m_loop = false;
    bool m_paused = false;
    bool m_complete = true;
    bool m_started = false;
    std::vector<BonePose> m_blendFrom;
    std::vector<int> m_lastKey;  // per bone, the key frame whose display was applied last
    MovementEventCallback m_callback;
};

}  // namespace eng
