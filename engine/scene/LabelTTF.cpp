/*
 * Turns a string into a texture with SDL_ttf and shows it through the sprite base class. Changes
 * to the text, box, font size or alignment end in render(), which fetches a cached font, splits
 * the text into lines, measures them, draws them onto one transparent canvas and makes that the
 * sprite's texture. Wrapping works by measuring: layoutLines splits at newlines, wrapParagraph at
 * spaces, and breakWord inside a word that is too wide.
 */
#include "engine/scene/LabelTTF.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMinPointSize = 1;
// Larger labels (a damaged box size, a runaway text) are cut to this many pixels a side.
constexpr int kMaxSide = 4096;

// The DejaVu faces, opened once per face and size for the whole run.
class Fonts {
public:
    static Fonts& instance() {
        static Fonts fonts;
        return fonts;
    }

    // nullptr (logged once per face and size) when the font cannot be opened.
    TTF_Font* font(bool bold, int size) {
        auto key = std::make_pair(bold, size);
        // The entry found may be nullptr from an earlier failure, which prevents a second attempt
        // to open the font.
        if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
        TTF_Font* font = nullptr;
        if (started()) {
            const char* path = bold ? kBoldFont : kRegularFont;
            font = TTF_OpenFont(path, size);
            if (!font) log("cannot open font %s: %s", path, TTF_GetError());
        }
        m_fonts[key] = font;
        return font;
    }

    ~Fonts() {
        // The fonts have to be closed before TTF_Quit(), while the library is still running.
        for (auto& entry : m_fonts) {
            if (entry.second) TTF_CloseFont(entry.second);
        }
        if (m_started) TTF_Quit();
    }

private:
    Fonts() = default;
    bool started() {
        // A failed start is final: m_failed keeps later calls from trying TTF_Init() again.
        if (!m_started && !m_failed) {
            m_started = TTF_Init() == 0;
            m_failed = !m_started;
            if (m_failed) log("cannot start the font renderer: %s", TTF_GetError());
        }
        return m_started;
    }

    std::map<std::pair<bool, int>, TTF_Font*> m_fonts;
    bool m_started = false;
    bool m_failed = false;
};

bool asksForBold(const std::string& fontName) {
    std::string lower(fontName);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // bytes of non-ASCII names can have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("bold") != std::string::npos;
}

// Text that cannot be measured counts as 0 wide, so it passes the width tests of the wrapping
// code.
int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Length in bytes of the UTF-8 character starting at text[i] (1 for a stray byte).
size_t utf8Length(const std::string& text, size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two bytes.
    // A sequence that is cut short by the end of the text or has a wrong continuation byte falls
    // back to 1, so a caller stepping by the result always advances and never reads past the end.
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// Appends a word too wide for the box as pieces that each fit (at least one character each);
// the last piece is left in `line` so that the next word can follow it.
void breakWord(TTF_Font* font, const std::string& word, int width, std::vector<std::string>& lines,
               std::string& line) {
    for (size_t i = 0; i < word.size();) {
        size_t n = utf8Length(word, i);
        std::string longer = line + word.substr(i, n);
        // Without the test for an empty line, a first character wider than the box would put a
        // blank line ahead of itself.
        if (!line.empty() && textWidth(font, longer) > width) {
            lines.push_back(line);
            line = word.substr(i, n);
        } else {
            line = longer;
        }
        i += n;
    }
}

// One paragraph (no line breaks) wrapped into lines no wider than `width`.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int width,
                   std::vector<std::string>& lines) {
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        // Neighbouring spaces give empty words; skipping them collapses a run of spaces to one and
        // drops spaces at either end of the paragraph.
        if (word.empty()) continue;
        std::string joined = line.empty() ? word : line + " " + word;
        // For a width of 100, words of 60, 30 and 50 pixels and spaces of 10: the first two join
        // to exactly 100 and fit, the third would make 160, so the line is stored and the third
        // word starts the next one.
        if (textWidth(font, joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // The line is empty here, so breakWord decides only by the word's own width, and what it
        // leaves in the line can still be joined by the next word.
        breakWord(font, word, width, lines, line);
    }
    // Stored even when empty, so a blank paragraph keeps its height as one line.
    lines.push_back(line);
}

// The text's lines: split at "\n", and wrapped when a width is given (0: no wrapping).
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // When no newline is left, end is npos and the count is huge; substr cuts it to the rest
        // of the text.
        std::string paragraph = text.substr(start, end - start);
        if (width > 0) {
            wrapParagraph(font, paragraph, width, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Blending white glyphs onto the transparent canvas darkens their soft edges; every pixel is
// white text, so only the coverage (alpha) is kept.
void whiten(SDL_Surface* canvas) {
    for (int y = 0; y < canvas->h; ++y) {
        // Rows are stepped by pitch, which can be larger than 4 × width. In the RGBA32 format the
        // bytes of a pixel are red, green, blue and alpha in memory order, so byte 3 is the one
        // left alone.
        auto* row = static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch;
        for (int x = 0; x < canvas->w; ++x) {
            uint8_t* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
        }
    }
}

// Start of a block of `used` pixels within `room`. It goes negative when the block is larger: room
// 100 and used 140 give -20 centred and -40 at the far side, so the overflow is lost at both ends
// or at the start.
int alignedOffset(int room, int used, bool centre, bool far) {
    if (centre) return (room - used) / 2;
    return far ? room - used : 0;
}

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& box, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* label = new LabelTTF(fontName, fontSize, box, hAlign, vAlign);
    label->autorelease();
    label->setString(text);
    return label;
}

LabelTTF::LabelTTF(const std::string& fontName, float fontSize, const Size& box,
                   TextHAlignment hAlign, TextVAlignment vAlign)
    : m_fontName(fontName), m_fontSize(fontSize), m_box(box), m_hAlign(hAlign), m_vAlign(vAlign) {}

void LabelTTF::setString(const std::string& text) {
    // Unchanged text is skipped only while there is a texture; a label without one is rendered
    // again.
    if (text == m_text && getTexture()) return;
    m_text = text;
    render();
}

void LabelTTF::setDimensions(const Size& box) {
    m_box = box;
    render();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment align) {
    m_hAlign = align;
    render();
}

void LabelTTF::setVerticalAlignment(TextVAlignment align) {
    m_vAlign = align;
    render();
}

void LabelTTF::setFontSize(float size) {
    m_fontSize = size;
    render();
}

void LabelTTF::render() {
    // Negative box sides become 0, which means that side is taken from the text.
    int boxW = std::max(0, int(std::lround(m_box.width)));
    int boxH = std::max(0, int(std::lround(m_box.height)));
    int points = std::max(kMinPointSize, int(std::lround(m_fontSize)));
    TTF_Font* font = Fonts::instance().font(asksForBold(m_fontName), points);
    m_lines.clear();
    // Without a font the lines stay empty, so the measuring and drawing loops below never use a
    // null font.
    if (font && !m_text.empty()) m_lines = layoutLines(font, m_text, boxW);

    int skip = font ? TTF_FontLineSkip(font) : 0;
    int textW = 0;
    for (const std::string& line : m_lines) textW = std::max(textW, textWidth(font, line));
    int textH = skip * int(m_lines.size());
    // A box side takes precedence over the measured one. A 200 × 0 box with three lines and a line
    // skip of 20 gives a 200 × 60 canvas. A label with both box sides set gets a transparent
    // canvas even when it has no lines.
    int width = std::min(kMaxSide, boxW > 0 ? boxW : textW);
    int height = std::min(kMaxSide, boxH > 0 ? boxH : textH);
    SDL_Surface* canvas =
        width > 0 && height > 0
            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
            : nullptr;
    if (canvas) {
        int y = alignedOffset(height, textH, m_vAlign == TextVAlignment::Center,
                              m_vAlign == TextVAlignment::Bottom);
        for (const std::string& line : m_lines) {
            SDL_Surface* glyphs =
                line.empty()
                    ? nullptr
                    : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (glyphs) {
                SDL_Rect at{alignedOffset(width, glyphs->w, m_hAlign == TextHAlignment::Center,
                                          m_hAlign == TextHAlignment::Right),
                            y, glyphs->w, glyphs->h};
                // The blit clips to the canvas and writes the clipped rectangle back into `at`, so
                // the position is built anew for each line and y is tracked separately.
                SDL_BlitSurface(glyphs, nullptr, canvas, &at);
                SDL_FreeSurface(glyphs);
            }
            y += skip;
        }
        whiten(canvas);
    }
    setTexture(canvas ? Texture::createWithSurface(canvas, "text: " + m_text) : nullptr);
    setTextureRect(Rect(0, 0, float(width), float(height)));
}

}  // namespace eng
