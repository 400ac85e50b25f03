// Drawing helpers every screen uses: numbers drawn from a strip of digit pictures, and frame
// animations built from numbered picture files ("prefix" + 1 … n + ".png") or cached textures.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/actions/Animate.h"
#include "engine/base/Types.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"

namespace eng {
class Texture;
}

namespace common {

// "%d", or at least two digits with a leading zero.
std::string NumberText(int number, bool twoDigits);

// Shows `number` as the digit label `tag` of `parent`: made on first use from the strip (digits
// "0"–"9", each digitWidth × digitHeight), then placed, scaled and given the number's text.
template <typename Parent>
void ShowNumber(Parent* parent, int number, int digitWidth, int digitHeight, float x, float y,
                const char* strip, int tag, int z, float scale, bool twoDigits) {
    auto* label = dynamic_cast<eng::LabelAtlas*>(parent->getChildByTag(tag));
    if (!label) {
        label = eng::LabelAtlas::create("0123456789", strip, digitWidth, digitHeight, '0');
        parent->addChild(label, z, tag);
    }
    label->setPosition(x, y);
    label->setScale(scale);
    label->setString(NumberText(number, twoDigits));
}

// Rewrites the existing digit label `tag`; its scale changes only when `scale` is not 0.
template <typename Parent>
void ShowNumberUpdate(Parent* parent, int number, int tag, float scale, bool twoDigits) {
    auto* label = dynamic_cast<eng::LabelAtlas*>(parent->getChildByTag(tag));
    if (!label) return;
    label->setString(NumberText(number, twoDigits));
    if (scale != 0.f) label->setScale(scale);
}

// The n frames prefix1.png … prefixn.png (n … 1 when reversed), each cut with `rect`.
eng::Animation* CreateAnimationFrame(const char* prefix, int n, const eng::Rect& rect, float delay,
                                     bool reverse);
// n frames from cached textures, each the whole picture at the first texture's size.
eng::Animation* CreateAnimationFrame(eng::Texture** textures, int n, float delay, bool reverse);

// Runs the animation on the sprite, followed by `callback` when given; repeated forever when
// `repeat` (the callback then runs after every round).
void RunNewAnimation(eng::Sprite* sprite, const char* prefix, int n, const eng::Rect& rect,
                     bool repeat, bool reverse, float delay, std::function<void()> callback);
void RunNewAnimation(eng::Sprite* sprite, eng::Texture** textures, int n, bool repeat, bool reverse,
                     float delay, std::function<void()> callback);

// A new sprite of `firstFrame` at `position` with `anchor`, running the animation; the caller
// adds it to a parent. A missing first picture gives an empty sprite that still animates.
eng::Sprite* CreateAnimation(const char* firstFrame, const eng::Vec2& position,
                             const eng::Vec2& anchor, const char* prefix, int n,
                             const eng::Rect& rect, bool repeat, bool reverse, float delay,
                             std::function<void()> callback);

// Loads prefix1.png … prefixn.png into the texture cache and keeps a reference to each in the
// first n entries of `textures` (a missing picture leaves nullptr); the owner releases them.
void AddTextureCacheArray(eng::Texture** textures, const char* prefix, int n);

// The picture, or an empty sprite standing in for a missing one (the engine logs the file) so
// that whatever it belongs to still works and still takes its place.
eng::Sprite* SpriteOrBlank(const std::string& path);

// Stops the node's actions, takes it off its parent and forgets it; a null node is left alone.
void RemoveNode(eng::Node*& node);

}  // namespace common
