/*
 * Turns numbered pictures or cached textures into running sprite animations, formats numbers and
 * removes nodes. Both RunNewAnimation forms collect their frames through CreateAnimationFrame,
 * have AnimationAction add the optional callback and repeat, and run the result on the sprite.
 * CreateAnimation makes and places the sprite first. AddTextureCacheArray can fill the arrays that
 * the texture forms read.
 */
#include "app/CommonDraw.h"

#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace common {

namespace {

std::string FramePath(const char* prefix, int index) {
    return std::string(prefix) + std::to_string(index) + ".png";
}

// The animation, followed by the callback, repeated when asked.
eng::Action* AnimationAction(eng::Animation* animation, bool repeat,
                             std::function<void()> callback) {
    eng::Action* action = eng::Animate::create(animation);
    // The callback joins the sequence before the repeat wraps it; behind an endless repeat it
    // would never get its turn.
    if (callback) action = eng::Sequence::create({action, eng::CallFunc::create(callback)});
    if (repeat) action = eng::RepeatForever::create(action);
    return action;
}

}  // namespace

std::string NumberText(int number, bool twoDigits) {
    char text[16];
    // The precision pads with zeros but never cuts: 7 becomes "07" and 123 stays "123".
    std::snprintf(text, sizeof text, twoDigits ? "%.2d" : "%d", number);
    return text;
}

eng::Animation* CreateAnimationFrame(const char* prefix, int n, const eng::Rect& rect, float delay,
                                     bool reverse) {
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 1; i <= n; ++i) {
        // File numbers start at 1, so with n = 4 a reversed run loads 4, 3, 2, 1.
        int index = reverse ? n + 1 - i : i;
        eng::Texture* texture = eng::TextureCache::instance().addImage(FramePath(prefix, index));
        if (eng::SpriteFrame* frame = eng::SpriteFrame::create(texture, rect))
            frames.push_back(frame);
    }
    return eng::Animation::create(frames, delay);
}

eng::Animation* CreateAnimationFrame(eng::Texture** textures, int n, float delay, bool reverse) {
    std::vector<eng::SpriteFrame*> frames;
    // Entry 0 sets the size even in a reversed run. Testing n first keeps an empty array from
    // being read.
    eng::Size size = n > 0 && textures[0] ? textures[0]->contentSize() : eng::Size();
    for (int i = 0; i < n; ++i) {
        // Array entries start at 0, so n = 4 reversed reads 3, 2, 1, 0.
        eng::Texture* texture = textures[reverse ? n - 1 - i : i];
        eng::Rect whole(0, 0, size.width, size.height);
        if (eng::SpriteFrame* frame = eng::SpriteFrame::create(texture, whole))
            frames.push_back(frame);
    }
    return eng::Animation::create(frames, delay);
}

void RunNewAnimation(eng::Sprite* sprite, const char* prefix, int n, const eng::Rect& rect,
                     bool repeat, bool reverse, float delay, std::function<void()> callback) {
    if (!sprite) return;
    eng::Animation* animation = CreateAnimationFrame(prefix, n, rect, delay, reverse);
    sprite->runAction(AnimationAction(animation, repeat, std::move(callback)));
}

void RunNewAnimation(eng::Sprite* sprite, eng::Texture** textures, int n, bool repeat, bool reverse,
                     float delay, std::function<void()> callback) {
    if (!sprite) return;
    eng::Animation* animation = CreateAnimationFrame(textures, n, delay, reverse);
    sprite->runAction(AnimationAction(animation, repeat, std::move(callback)));
}

eng::Sprite* SpriteOrBlank(const std::string& path) {
    if (eng::Sprite* sprite = eng::Sprite::create(path)) return sprite;
    return eng::Sprite::create();
}

eng::Sprite* CreateAnimation(const char* firstFrame, const eng::Vec2& position,
                             const eng::Vec2& anchor, const char* prefix, int n,
                             const eng::Rect& rect, bool repeat, bool reverse, float delay,
                             std::function<void()> callback) {
    eng::Sprite* sprite = SpriteOrBlank(firstFrame);
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    RunNewAnimation(sprite, prefix, n, rect, repeat, reverse, delay, std::move(callback));
    return sprite;
}

void AddTextureCacheArray(eng::Texture** textures, const char* prefix, int n) {
    for (int i = 0; i < n; ++i) {
        textures[i] = eng::TextureCache::instance().addImage(FramePath(prefix, i + 1));
        // A refill overwrites the pointers without releasing them, so the owner must release the
        // old entries first.
        if (textures[i]) textures[i]->retain();
    }
}

void RemoveNode(eng::Node*& node) {
    if (!node) return;
    // Actions stop while the node is surely alive; its parent may hold the last reference, so
    // nothing touches it after the removal.
    node->stopAllActions();
    node->removeFromParent(true);
    // The parameter refers to the caller's own pointer, so that variable is cleared and a repeated
    // call does nothing.
    node = nullptr;
}

}  // namespace common
