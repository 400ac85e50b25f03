// A rectangle of a texture, as a sprite sheet describes it: the rectangle in pixels (top-left
// origin; stored turned 90° clockwise when `rotated`), the offset of its centre from the centre
// of the untrimmed picture (y up), and the untrimmed size.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    ~SpriteFrame() override;

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame() = default;
    Texture* m_texture = nullptr;  // retained
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace eng
