// A label of system-font text. Whatever font the game names, the text is set in DejaVu Sans
// (its Bold face when the name asks for bold), so that screens read the same on every machine;
// characters DejaVu lacks (CJK and more) come from a fallback face at the same size and baseline,
// and what neither face has (colour emoji among them) keeps DejaVu's box.
//
// Without a box the label is as large as its text. With a box (width × height; a height of 0
// takes the text's height) the lines wrap inside the box width at spaces, and inside a word
// where one word alone is too wide (a narrow column of text); the text block is aligned in the
// box horizontally and vertically, and what overflows the box is cut off (as is anything past
// 4096 pixels a side). "\n" starts a new line. The text is rendered white into a texture and
// drawn as a sprite, so the node's colour (setColor) is the text colour.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class LabelTTF : public Sprite {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& box, TextHAlignment hAlign,
                            TextVAlignment vAlign = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setDimensions(const Size& box);
    const Size& getDimensions() const { return m_box; }
    void setHorizontalAlignment(TextHAlignment align);
    void setVerticalAlignment(TextVAlignment align);
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    const std::string& getFontName() const { return m_fontName; }
    // The lines the text was set in, after wrapping.
    const std::vector<std::string>& getLines() const { return m_lines; }

    // The fallback face's file (by default Droid Sans Fallback from fonts-droid-fallback), for
    // labels made from now on; when it cannot be opened that is logged once and labels draw
    // with DejaVu alone.
    static void setFallbackFontPath(const std::string& path);
    static const std::string& getFallbackFontPath();

private:
    LabelTTF(const std::string& fontName, float fontSize, const Size& box, TextHAlignment hAlign,
             TextVAlignment vAlign);
    void render();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    Size m_box;
    TextHAlignment m_hAlign;
    TextVAlignment m_vAlign;
    std::vector<std::string> m_lines;
};

}  // namespace eng
