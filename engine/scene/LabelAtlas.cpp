/*
 * Draws text by taking one cell of the strip texture per byte of the string. setString derives the
 * content size from the byte count, cellOf maps a byte to its pixel rectangle, and draw walks the
 * string and transforms one quad for each byte that has a cell.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& stripFile, int itemWidth,
                               int itemHeight, char startChar) {
    return createWithTexture(text, TextureCache::instance().addImage(stripFile), itemWidth,
                             itemHeight, startChar);
}

LabelAtlas* LabelAtlas::createWithTexture(const std::string& text, Texture* strip, int itemWidth,
                                          int itemHeight, char startChar) {
    auto* label = new LabelAtlas(strip, itemWidth, itemHeight, startChar);
    label->autorelease();
    label->setString(text);
    return label;
}

// Negative cell sizes become 0, which cellOf rejects before it divides by them. The start
// character is kept unsigned so that codes from 128 up compare in order.
LabelAtlas::LabelAtlas(Texture* strip, int itemWidth, int itemHeight, char startChar)
    : m_texture(strip),
      m_itemWidth(itemWidth > 0 ? itemWidth : 0),
      m_itemHeight(itemHeight > 0 ? itemHeight : 0),
      m_startChar(static_cast<unsigned char>(startChar)) {
    if (m_texture) m_texture->retain();
}

LabelAtlas::~LabelAtlas() {
    if (m_texture) m_texture->release();
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    setContentSize(Size(float(m_itemWidth) * float(text.size()), float(m_itemHeight)));
}

bool LabelAtlas::cellOf(unsigned char c, Rect& cell) const {
    if (!m_texture || m_itemWidth == 0 || m_itemHeight == 0 || c < m_startChar) return false;
    // Whole cells only: a partial column or row at the edge is dropped. With 12 × 16 cells, a 60 ×
    // 32 strip has 5 columns and 2 rows; for startChar '0', the character '7' has index 7, so
    // column 2, row 1 and the cell at (24, 16).
    int columns = m_texture->pixelsWide() / m_itemWidth;
    int rows = m_texture->pixelsHigh() / m_itemHeight;
    int index = c - m_startChar;
    if (index >= columns * rows) return false;
    cell = Rect(float(index % columns * m_itemWidth), float(index / columns * m_itemHeight),
                float(m_itemWidth), float(m_itemHeight));
    return true;
}

void LabelAtlas::draw(Renderer& renderer, const DrawState& state) {
    const AffineTransform& t = state.transform;
    Color4B color(state.color.r, state.color.g, state.color.b, state.opacity);
    float w = float(m_itemWidth), h = float(m_itemHeight);
    for (size_t i = 0; i < m_text.size(); ++i) {
        Rect cell;
        if (!cellOf(static_cast<unsigned char>(m_text[i]), cell)) continue;
        // Derived from the index, not from a running total, so skipped characters leave their gap.
        float x = w * float(i);
        Quad quad{t.apply(Vec2(x, 0)), t.apply(Vec2(x + w, 0)), t.apply(Vec2(x, h)),
                  t.apply(Vec2(x + w, h))};
        renderer.drawTexture(m_texture, cell, false, quad, color);
    }
}

}  // namespace eng
