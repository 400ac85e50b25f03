// A picture on screen: a whole file, a rectangle of a texture, or a sprite-sheet frame.
// Creation from a file that cannot be read gives nullptr, so callers can skip it.
#pragma once

#include <string>

#include "engine/render/DrawTypes.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    // Shows a rectangle of the current texture (top-left origin pixels); the content size follows.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    void setSpriteFrame(SpriteFrame* frame);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == m_frame; }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setBlendMode(BlendMode mode) { m_blend = mode; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    Sprite();
    bool initWithTexture(Texture* texture, const Rect& rect);

private:
    Texture* m_texture = nullptr;    // retained
    SpriteFrame* m_frame = nullptr;  // retained, when shown from a frame
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace eng
