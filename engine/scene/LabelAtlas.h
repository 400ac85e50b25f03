// A label drawn from a strip of character pictures (a digit strip for the HUD numbers): the
// picture holds equal cells of itemWidth × itemHeight, left to right and then top to bottom,
// the first cell showing `startChar` and each next cell the next character code.
//
// Every character of the text takes one cell width, so a text of n characters is n × itemWidth
// wide. A character the strip has no cell for keeps its place but draws nothing. A strip that
// cannot be read still gives a label (logged once, drawing nothing), so a caller that finds its
// number label again by tag keeps working.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class Texture;

class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& stripFile, int itemWidth,
                              int itemHeight, char startChar);
    static LabelAtlas* createWithTexture(const std::string& text, Texture* strip, int itemWidth,
                                         int itemHeight, char startChar);
    ~LabelAtlas() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    Texture* getTexture() const { return m_texture; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    LabelAtlas(Texture* strip, int itemWidth, int itemHeight, char startChar);
    // The cell of a character in the strip (top-left origin pixels); false when there is none.
    bool cellOf(unsigned char c, Rect& cell) const;

    Texture* m_texture = nullptr;  // retained
    int m_itemWidth;
    int m_itemHeight;
    unsigned char m_startChar;
    std::string m_text;
};

}  // namespace eng
