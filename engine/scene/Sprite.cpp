/*
 * Shows a rectangle of a texture as a node. The create functions end in either initWithTexture,
 * for a plain rectangle, or setSpriteFrame, for a sheet frame that may be rotated or trimmed. Both
 * go through setTexture and setTextureRect, and draw builds the quad from the state these leave
 * behind. The sprite holds its own references to the texture and the frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

Sprite::Sprite() {
    m_anchor = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
    if (m_frame) m_frame->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(
        texture, Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        FileUtils::instance().reportMissing("sprite frame " + name);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

// Leaves the rectangle and content size alone, so switching to a picture of another size also
// needs setTextureRect.
void Sprite::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

// Returns the sprite to a plain rectangle: rotation, trim offset and frame are all dropped.
void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_rotated = false;
    m_offset = Vec2();
    setContentSize(rect.size);
    if (m_frame) {
        m_frame->release();
        m_frame = nullptr;
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained first because setTextureRect releases the current frame, which may be this same
    // one.
    frame->retain();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    // The frame's values must come after setTextureRect, which clears them and sets the content
    // size to the trimmed size.
    m_frame = frame;
    m_rotated = frame->isRotated();
    m_offset = frame->getOffset();
    setContentSize(frame->getOriginalSize());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_texture) return;
    float w = m_rect.size.width, h = m_rect.size.height;
    // The trimmed picture sits centred in the untrimmed size, moved by the frame's offset.
    float x0 = (m_contentSize.width - w) / 2 + m_offset.x;
    float y0 = (m_contentSize.height - h) / 2 + m_offset.y;
    // Mirrors the trimmed picture's place within the full size. With a content width of 100, w =
    // 40 and an offset of 10, x0 goes from 40 to 20.
    if (m_flipX) x0 = m_contentSize.width - x0 - w;
    if (m_flipY) y0 = m_contentSize.height - y0 - h;
    // Swapping the edges while the texture rectangle stays the same mirrors the image itself; in
    // that example left is 60 and right is 20.
    float left = m_flipX ? x0 + w : x0, right = m_flipX ? x0 : x0 + w;
    float bottom = m_flipY ? y0 + h : y0, top = m_flipY ? y0 : y0 + h;
    const AffineTransform& t = state.transform;
    Quad quad{t.apply(Vec2(left, bottom)), t.apply(Vec2(right, bottom)), t.apply(Vec2(left, top)),
              t.apply(Vec2(right, top))};
    renderer.drawTexture(m_texture, m_rect, m_rotated, quad,
                         Color4B(state.color.r, state.color.g, state.color.b, state.opacity),
                         m_blend);
}

}  // namespace eng
