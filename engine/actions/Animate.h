// Frame animations: a list of sprite frames shown one after another on a sprite.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

class SpriteFrame;

class Animation : public Ref {
public:
    // Frames shown for `delay` seconds each, the whole run `loops` times.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delay,
                             unsigned loops = 1);
    ~Animation() override;

    const std::vector<SpriteFrame*>& frames() const { return m_frames; }
    float delayPerUnit() const { return m_delay; }
    unsigned loops() const { return m_loops; }
    float duration() const { return m_delay * float(m_frames.size()) * float(m_loops); }
    // Puts the sprite's first frame back when the animation ends.
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    bool restoreOriginalFrame() const { return m_restore; }
    // The same frames in reverse order.
    Animation* reversed() const;

private:
    Animation() = default;
    std::vector<SpriteFrame*> m_frames;  // retained
    float m_delay = 0;
    unsigned m_loops = 1;
    bool m_restore = false;
};

class AnimationCache {
public:
    static AnimationCache& instance();
    void addAnimation(Animation* animation, const std::string& name);
    Animation* animationByName(const std::string& name) const;
    void removeAnimation(const std::string& name);

private:
    std::map<std::string, Animation*> m_animations;  // retained
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation; }

private:
    explicit Animate(Animation* animation);
    Animation* m_animation;             // retained
    SpriteFrame* m_original = nullptr;  // retained while running
    int m_shown = -1;
};

}  // namespace eng
