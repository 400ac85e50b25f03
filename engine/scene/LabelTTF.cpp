#include "engine/scene/LabelTTF.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr int kMinPointSize = 1;
// Larger labels (a damaged box size, a runaway text) are cut to this many pixels a side.
constexpr int kMaxSide = 4096;

// The faces, opened once per face and size for the whole run: DejaVu, and the fallback for the
// characters DejaVu lacks (CJK and more), opened only when a text first needs it.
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

    // nullptr when the fallback file cannot be opened, which is logged once for the run. Bold
    // labels get it emboldened, as the fallback has no bold face of its own.
    TTF_Font* fallback(bool bold, int size) {
        auto key = std::make_pair(bold, size);
        if (auto it = m_fallbacks.find(key); it != m_fallbacks.end()) return it->second;
        TTF_Font* font = nullptr;
        if (!m_fallbackMissing && started()) {
            font = TTF_OpenFont(m_fallbackPath.c_str(), size);
            if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            m_fallbackMissing = !font;
            if (!font) {
                log("cannot open the fallback font %s (%s): characters DejaVu lacks draw as boxes",
                    m_fallbackPath.c_str(), TTF_GetError());
            }
        }
        m_fallbacks[key] = font;
        return font;
    }

    const std::string& fallbackPath() const { return m_fallbackPath; }
    void setFallbackPath(const std::string& path) {
        closeAll(m_fallbacks);
        m_fallbackPath = path;
        m_fallbackMissing = false;
    }

    ~Fonts() {
        closeAll(m_fonts);
        closeAll(m_fallbacks);
        if (m_started) TTF_Quit();
    }

private:
    using Cache = std::map<std::pair<bool, int>, TTF_Font*>;

    Fonts() = default;
    bool started() {
        if (!m_started && !m_failed) {
            m_started = TTF_Init() == 0;
            m_failed = !m_started;
            if (m_failed) log("cannot start the font renderer: %s", TTF_GetError());
        }
        return m_started;
    }
    static void closeAll(Cache& cache) {
        for (auto& entry : cache) {
            if (entry.second) TTF_CloseFont(entry.second);
        }
        cache.clear();
    }

    Cache m_fonts;
    Cache m_fallbacks;
    std::string m_fallbackPath = kFallbackFont;
    bool m_fallbackMissing = false;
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

// The character of the `n` bytes at text[i]; a stray byte reads as U+FFFD, as SDL_ttf draws it.
uint32_t codepointAt(const std::string& text, size_t i, size_t n) {
    static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    static_assert(sizeof kLeadBits == 4, "one mask per UTF-8 length");
    auto lead = static_cast<unsigned char>(text[i]);
    if (n == 1 && lead >= 0x80) return 0xFFFD;
    uint32_t c = lead & kLeadBits[n - 1];
    for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A piece of a line set in one face.
struct Run {
    TTF_Font* font;
    std::string text;
};

// A label's faces at its size: DejaVu sets every character it has, the fallback what DejaVu
// lacks, and a character neither has keeps DejaVu's box.
class Faces {
public:
    Faces(bool bold, int size)
        : m_bold(bold), m_size(size), m_primary(Fonts::instance().font(bold, size)) {}

    TTF_Font* primary() const { return m_primary; }

    // The line cut where the face changes; a line DejaVu covers is one run of the whole line,
    // set exactly as without a fallback. ASCII is all DejaVu's, so Latin text is measured and
    // drawn without glyph lookups or copies.
    std::vector<Run> runsOf(const std::string& line) {
        if (isAscii(line)) return {Run{m_primary, line}};
        std::vector<Run> runs;
        for (size_t i = 0; i < line.size();) {
            size_t n = utf8Length(line, i);
            TTF_Font* face = faceFor(codepointAt(line, i, n));
            if (runs.empty() || runs.back().font != face) runs.push_back(Run{face, std::string()});
            runs.back().text.append(line, i, n);
            i += n;
        }
        return runs;
    }

    // The line's width as drawn: the sum of its runs.
    int width(const std::string& line) {
        if (isAscii(line)) return textWidth(m_primary, line);
        int sum = 0;
        for (const Run& run : runsOf(line)) sum += textWidth(run.font, run.text);
        return sum;
    }

private:
    TTF_Font* faceFor(uint32_t c) {
        if (c < 0x80 || TTF_GlyphIsProvided32(m_primary, c)) return m_primary;
        TTF_Font* fallback = Fonts::instance().fallback(m_bold, m_size);
        return fallback && TTF_GlyphIsProvided32(fallback, c) ? fallback : m_primary;
    }

    bool m_bold;
    int m_size;
    TTF_Font* m_primary;
};

// Appends a word too wide for the box as pieces that each fit (at least one character each);
// the last piece is left in `line` so that the next word can follow it.
void breakWord(Faces& faces, const std::string& word, int width, std::vector<std::string>& lines,
               std::string& line) {
    for (size_t i = 0; i < word.size();) {
        size_t n = utf8Length(word, i);
        std::string longer = line + word.substr(i, n);
        if (!line.empty() && faces.width(longer) > width) {
            lines.push_back(line);
            line = word.substr(i, n);
        } else {
            line = longer;
        }
        i += n;
    }
}

// One paragraph (no line breaks) wrapped into lines no wider than `width`.
void wrapParagraph(Faces& faces, const std::string& paragraph, int width,
                   std::vector<std::string>& lines) {
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        std::string joined = line.empty() ? word : line + " " + word;
        if (faces.width(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        breakWord(faces, word, width, lines, line);
    }
    lines.push_back(line);
}

// The text's lines: split at "\n", and wrapped when a width is given (0: no wrapping).
std::vector<std::string> layoutLines(Faces& faces, const std::string& text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end - start);
        if (width > 0) {
            wrapParagraph(faces, paragraph, width, lines);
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

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// One line's runs side by side on the canvas, the line aligned in the canvas width with its top
// at `top`; each run drops by the difference in ascent so that all sit on DejaVu's baseline.
void drawLine(Faces& faces, const std::string& line, SDL_Surface* canvas, int top,
              TextHAlignment align) {
    std::vector<std::pair<Surface, int>> images;
    int width = 0;
    for (const Run& run : faces.runsOf(line)) {
        Surface glyphs(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}),
                       SDL_FreeSurface);
        if (!glyphs) continue;
        width += glyphs->w;
        int drop = TTF_FontAscent(faces.primary()) - TTF_FontAscent(run.font);
        images.emplace_back(std::move(glyphs), drop);
    }
    int x = alignedOffset(canvas->w, width, align == TextHAlignment::Center,
                          align == TextHAlignment::Right);
    for (auto& [glyphs, drop] : images) {
        SDL_Rect at{x, top + drop, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, canvas, &at);
        x += glyphs->w;
    }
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

void LabelTTF::setFallbackFontPath(const std::string& path) {
    Fonts::instance().setFallbackPath(path);
}

const std::string& LabelTTF::getFallbackFontPath() {
    return Fonts::instance().fallbackPath();
}

void LabelTTF::render() {
    int boxW = std::max(0, int(std::lround(m_box.width)));
    int boxH = std::max(0, int(std::lround(m_box.height)));
    int points = std::max(kMinPointSize, int(std::lround(m_fontSize)));
    Faces faces(asksForBold(m_fontName), points);
    TTF_Font* font = faces.primary();
    m_lines.clear();
    if (font && !m_text.empty()) m_lines = layoutLines(faces, m_text, boxW);

    int skip = font ? TTF_FontLineSkip(font) : 0;
    int textW = 0;
    for (const std::string& line : m_lines) textW = std::max(textW, faces.width(line));
    int textH = skip * int(m_lines.size());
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
            drawLine(faces, line, canvas, y, m_hAlign);
            y += skip;
        }
        whiten(canvas);
    }
    setTexture(canvas ? Texture::createWithSurface(canvas, "text: " + m_text) : nullptr);
    setTextureRect(Rect(0, 0, float(width), float(height)));
}

}  // namespace eng
