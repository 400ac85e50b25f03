/*
 * Turns progress in time into frame changes on a sprite. An Animation holds the frames, delay and
 * loop count, the cache keeps animations by name, and Animate maps progress to a frame index and
 * touches the sprite only when that index changes. Stopping can put back the frame the sprite had
 * at the start.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace eng {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (!frame) continue;
        frame->retain();
        animation->m_frames.push_back(frame);
    }
    animation->m_delay = delay;
    animation->m_loops = std::max(1u, loops);
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : m_frames) frame->release();
}

// The copy shares the frame objects with this animation; create adds a reference to each for it.
Animation* Animation::reversed() const {
    std::vector<SpriteFrame*> frames(m_frames.rbegin(), m_frames.rend());
    Animation* animation = create(frames, m_delay, m_loops);
    animation->m_restore = m_restore;
    return animation;
}

AnimationCache& AnimationCache::instance() {
    // Never destroyed: what it holds stays reachable to the end of the program, and no
    // object is released after the statics it needs on its way out are gone.
    static auto* cache = new AnimationCache();
    return *cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // Retained before the removal: if this same object is already stored under the name, releasing
    // it first could destroy it.
    animation->retain();
    removeAnimation(name);
    m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    it->second->release();
    m_animations.erase(it);
}

Animate* Animate::create(Animation* animation) {
    // Null is refused here because the constructor reads the animation's duration.
    if (!animation) return nullptr;
    auto* animate = new Animate(animation);
    animate->autorelease();
    return animate;
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->duration()), m_animation(animation) {
    m_animation->retain();
}

Animate::~Animate() {
    m_animation->release();
    if (m_original) m_original->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so a new run sets its first frame even if the last run ended on that
    // one.
    m_shown = -1;
    if (m_original) m_original->release();
    m_original = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && sprite->getSpriteFrame()) {
        m_original = sprite->getSpriteFrame();
        m_original->retain();
    }
}

void Animate::stop() {
    // The original frame goes back before the base stop, which clears m_target.
    if (m_animation->restoreOriginalFrame() && m_original) {
        if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setSpriteFrame(m_original);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->frames();
    if (!sprite || frames.empty()) return;
    size_t count = frames.size();
    size_t total = count * m_animation->loops();
    // Each frame owns an equal slice of the run; the last slice ends at t = 1.
    size_t unit = std::min(total - 1, size_t(std::floor(t * float(total) + 1e-4f)));
    // With 4 frames and 2 loops, total is 8: t = 0.5 gives unit 4 and index 0, the start of the
    // second loop, while t = 1 is capped to unit 7, index 3.
    int index = int(unit % count);
    if (index == m_shown) return;
    m_shown = index;
    sprite->setSpriteFrame(frames[size_t(index)]);
}

}  // namespace eng
