/*
 * Checks text labels by their measured size, their wrapped lines and the pixels of their textures.
 * Helpers reduce a label's texture to a bounding box of ink or to rows of alpha values, so that
 * tests can compare placement loosely and glyphs exactly. Expected widths come from other labels
 * or from SDL_ttf itself, not from fixed numbers, so the tests depend on the installed DejaVu and
 * fallback fonts but not on their exact metrics. The fallback font path is shared by the labels,
 * so a test that changes it does so through a guard that restores it.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/render/Texture.h"
#include "engine/scene/LabelTTF.h"

namespace {

using eng::LabelTTF;
using eng::TextHAlignment;
using eng::TextVAlignment;
using enginetest::kBlack;
using enginetest::kWhite;

const char* const kFullBlock = "\xE2\x96\x88";          // U+2588, a glyph that fills its cell
const char* const kTokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京, which DejaVu lacks
const char* const kEast = "\xE6\x9D\xB1";               // 東

// The box around the label texture's visible pixels, in texture pixels (top-left origin).
struct Ink {
    // The start values lie outside any real texture, so the first visible pixel sets all four
    // edges. An x1 still at -1 means no ink was found.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    // Both edges are inclusive, hence the + 1: ink in columns 10 to 19 has its centre at 15.
    float centreX() const { return (x0 + x1 + 1) / 2.f; }
    float centreY() const { return (y0 + y1 + 1) / 2.f; }
};

// A label without a texture gives an empty box. Pixels under half alpha are skipped, so faint
// antialiased fringes do not widen it.
Ink inkOf(const LabelTTF* label) {
    Ink ink;
    const eng::Texture* t = label->getTexture();
    for (int y = 0; t && y < t->pixelsHigh(); ++y) {
        for (int x = 0; x < t->pixelsWide(); ++x) {
            if (t->pixelAt(x, y).a < 128) continue;
            ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
        }
    }
    return ink;
}

class LabelTTFTest : public enginetest::DrawTest {};

TEST_F(LabelTTFTest, WithoutABoxTheLabelIsAsLargeAsItsText) {
    auto* label = LabelTTF::create("Version: v1.1", "Arial", 25);
    ASSERT_NE(label->getTexture(), nullptr);
    eng::Size one = label->getContentSize();
    EXPECT_GT(one.width, 50);
    EXPECT_GT(one.height, 25);
    EXPECT_LT(one.height, 40);
    EXPECT_EQ(label->getLines().size(), 1u);
    eng::Texture* first = label->getTexture();
    label->setString("Version: v1.1 and more");
    EXPECT_NE(label->getTexture(), first);
    EXPECT_GT(label->getContentSize().width, one.width);
    // The text grew but stayed on one line, and the height follows the font's line and not the
    // glyphs in it.
    EXPECT_EQ(label->getContentSize().height, one.height);
}

TEST_F(LabelTTFTest, AnyFontNameIsSetInDejaVuAndBoldNamesInItsBoldFace) {
    auto* arial = LabelTTF::create("Hello world", "Arial", 22);
    auto* other = LabelTTF::create("Hello world", "Some Font", 22);
    auto* bold = LabelTTF::create("Hello world", "Arial-BoldMT", 22);
    // An unknown name must give the same size as "Arial", which shows that the name does not
    // choose the family.
    EXPECT_EQ(arial->getContentSize(), other->getContentSize());
    EXPECT_GT(bold->getContentSize().width, arial->getContentSize().width);
    EXPECT_GT(LabelTTF::create("Hello world", "Arial", 27)->getContentSize().width,
              arial->getContentSize().width);
}

// Width of a text set on one line.
float widthOf(const std::string& text) {
    return LabelTTF::create(text, "Arial", 22)->getContentSize().width;
}

// The box height of 0 sets no limit on the number of lines, and a width of 0 turns wrapping off.
std::vector<std::string> wrapped(const std::string& text, float width) {
    return LabelTTF::create(text, "Arial", 22, eng::Size(width, 0), TextHAlignment::Left,
                            TextVAlignment::Top)
        ->getLines();
}

using Lines = std::vector<std::string>;

TEST_F(LabelTTFTest, TextWrapsAtSpacesInsideTheBoxWidth) {
    EXPECT_EQ(wrapped("one two three", 0), Lines{"one two three"});
    EXPECT_EQ(wrapped("one two three", widthOf("one two three")), Lines{"one two three"});
    // The box is one pixel wider than "one two", so the third word has to move down.
    EXPECT_EQ(wrapped("one two three", widthOf("one two") + 1), (Lines{"one two", "three"}));
    // Both spaces disappear at the break; neither ends the first line nor starts the second.
    EXPECT_EQ(wrapped("one  two", widthOf("one")), (Lines{"one", "two"}));
    EXPECT_EQ(wrapped("one\ntwo", 400), (Lines{"one", "two"}));
    // Newlines break the text even without a box width, and two in a row leave an empty line
    // between.
    EXPECT_EQ(wrapped("one\n\ntwo", 0), (Lines{"one", "", "two"}));
}

TEST_F(LabelTTFTest, AWordWiderThanTheBoxIsCutWhereItNoLongerFits) {
    // The one pixel of slack lets "ABCD" fit, while a fifth letter does not.
    float width = widthOf("ABCD") + 1;
    Lines lines = wrapped("xy ABCDEFGHIJKLMNOP z", width);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "xy");
    EXPECT_EQ(lines[1], "ABCD");
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(widthOf(line), width) << line;
        joined += line;
    }
    // The spaces of the text all fall at breaks and vanish there, so the joined lines show that
    // cutting the long word lost or doubled no letter.
    EXPECT_EQ(joined, "xyABCDEFGHIJKLMNOPz");
}

TEST_F(LabelTTFTest, CuttingNeverSplitsAMultiByteCharacter) {
    // The characters take 3, 3, 2 and 3 bytes, so a cut at a fixed byte count would soon land
    // inside one of them.
    const std::string text = "\xE4\xBD\xA0\xE5\xA5\xBD\xC3\xA9\xE7\x95\x8C";  // 你好é界
    float width = widthOf("\xE4\xBD\xA0") + 1;
    Lines lines = wrapped(text, width);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        // UTF-8 continuation bytes have the form 10xxxxxx. Masking with 0xC0 leaves 0x80 for those
        // alone, so a line may not begin with one.
        EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << "starts inside a character";
        joined += line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_GE(lines.size(), 3u);
}

TEST_F(LabelTTFTest, TheTextBlockIsAlignedInTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float wantX, wantY;  // where the ink's centre should be in a 300 × 100 box
    };
    // The -1 entries are placeholders: the corner cases are checked against the box edges below,
    // not against a centre.
    const Case cases[] = {
        {TextHAlignment::Center, TextVAlignment::Center, 150, 50},
        {TextHAlignment::Left, TextVAlignment::Top, -1, -1},
        {TextHAlignment::Right, TextVAlignment::Bottom, -1, -1},
    };
    for (const Case& c : cases) {
        auto* label = LabelTTF::create(kFullBlock, "Arial", 22, eng::Size(300, 100), c.h, c.v);
        EXPECT_EQ(label->getContentSize(), eng::Size(300, 100));
        Ink ink = inkOf(label);
        // Without ink the start values of the box would make the checks below meaningless, so the
        // test stops here.
        ASSERT_GE(ink.x1, 0);
        if (c.h == TextHAlignment::Center) {
            EXPECT_NEAR(ink.centreX(), c.wantX, 2);
            EXPECT_NEAR(ink.centreY(), c.wantY, 4);
        } else if (c.h == TextHAlignment::Left) {
            // The limits leave room for the glyph's own margins. The vertical one is wider because
            // a line can have space above the glyph.
            EXPECT_LT(ink.x0, 4);
            EXPECT_LT(ink.y0, 10);
        } else {
            // These mirror the left and top limits: within 5 pixels of the right edge at 300 and
            // 15 of the bottom at 100.
            EXPECT_GT(ink.x1, 295);
            EXPECT_GT(ink.y1, 85);
        }
    }
}

TEST_F(LabelTTFTest, TextTooTallForTheBoxIsCutAndStaysCentred) {
    // A narrow column as the loading tips use: more lines than 306 px hold.
    auto* label =
        LabelTTF::create("Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm Wm", "Arial", 22,
                         eng::Size(26, 306), TextHAlignment::Center, TextVAlignment::Center);
    float lineHeight = LabelTTF::create("W", "Arial", 22)->getContentSize().height;
    // This confirms the premise first: the lines together really are taller than the box.
    // Otherwise the checks below would not exercise the cutting.
    EXPECT_GT(float(label->getLines().size()) * lineHeight, 306);
    EXPECT_EQ(label->getContentSize(), eng::Size(26, 306));
    Ink ink = inkOf(label);
    // Ink close to both edges shows that the block fills the whole height and that the excess did
    // not enlarge the box.
    EXPECT_LT(ink.y0, 10);
    EXPECT_GT(ink.y1, 296);
}

TEST_F(LabelTTFTest, ColourAnchorAndPositionPlaceTheTextOnScreen) {
    scene->addChild(eng::LayerColor::create(kWhite));
    auto* label = LabelTTF::create(kFullBlock, "Arial", 40, eng::Size(60, 60),
                                   TextHAlignment::Center, TextVAlignment::Center);
    label->setColor(eng::Color3B::black());
    // With the anchor at the lower left corner, the 60 × 60 box covers x 403 to 463 and y 89 to
    // 149, so its middle is (433, 119). The two white probes lie 3 pixels outside it.
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setPosition(403, 89);
    scene->addChild(label);
    draw();
    EXPECT_EQ(at(433, 119), kBlack);  // the middle of the box
    EXPECT_EQ(at(400, 119), kWhite);  // left of the box
    EXPECT_EQ(at(433, 86), kWhite);   // below it
    // The label is already in the scene and has been drawn, so the new colour must show at the
    // next draw without setting the text again.
    label->setColor(eng::Color3B(255, 0, 0));
    draw();
    EXPECT_EQ(at(433, 119), enginetest::kRed);
}

TEST_F(LabelTTFTest, EmptyTextDrawsNothingAndKeepsTheBox) {
    auto* boxed = LabelTTF::create("", "Arial", 27, eng::Size(170, 32), TextHAlignment::Left,
                                   TextVAlignment::Top);
    EXPECT_EQ(boxed->getContentSize(), eng::Size(170, 32));
    EXPECT_EQ(inkOf(boxed).x1, -1);
    auto* bare = LabelTTF::create("", "Arial", 27);
    EXPECT_EQ(bare->getContentSize(), eng::Size());
    scene->addChild(bare);
    draw();
    // The label is in the scene but has nothing to show, so the frame must issue no copy at all.
    EXPECT_EQ(renderer->copiesDrawn(), 0);
    // A label that started empty must still be able to take text later.
    bare->setString("x");
    EXPECT_GT(bare->getContentSize().width, 0);
}

TEST_F(LabelTTFTest, AHugeBoxIsCutToABoundedPicture) {
    auto* label = LabelTTF::create("x", "Arial", 22, eng::Size(100000, 20), TextHAlignment::Left,
                                   TextVAlignment::Top);
    // The picture is cut to 4096 pixels in width, while the dimensions asked for are kept
    // unchanged. The height of 20 is below the limit and stays.
    EXPECT_EQ(label->getContentSize(), eng::Size(4096, 20));
    EXPECT_EQ(label->getDimensions(), eng::Size(100000, 20));
}

// A label's coverage (alpha) as rows of bytes, for exact comparisons.
using Coverage = std::vector<std::vector<uint8_t>>;

// A label without a texture gives zero rows, so callers check for that before they read the first
// row.
Coverage coverageOf(const LabelTTF* label) {
    const eng::Texture* t = label->getTexture();
    Coverage rows(size_t(t ? t->pixelsHigh() : 0));
    for (int y = 0; t && y < t->pixelsHigh(); ++y) {
        for (int x = 0; x < t->pixelsWide(); ++x) rows[size_t(y)].push_back(t->pixelAt(x, y).a);
    }
    return rows;
}

// Columns [x0, x1) of a coverage, zero past its right edge.
Coverage columns(const Coverage& rows, int x0, int x1) {
    Coverage cut;
    for (const auto& row : rows) {
        std::vector<uint8_t> part;
        // Padding with zeros gives cuts of equal range the same width, so a narrow glyph can be
        // compared with a wider one.
        for (int x = x0; x < x1; ++x) part.push_back(x < int(row.size()) ? row[size_t(x)] : 0);
        cut.push_back(part);
    }
    return cut;
}

// Only the area common to both is compared, so a difference in size does not count.
size_t pixelsApart(const Coverage& a, const Coverage& b) {
    size_t apart = 0;
    for (size_t y = 0; y < a.size() && y < b.size(); ++y) {
        for (size_t x = 0; x < a[y].size() && x < b[y].size(); ++x) apart += a[y][x] != b[y][x];
    }
    return apart;
}

// The lowest row with ink (>= half coverage) in columns [x0, x1), -1 for none.
int bottomInk(const Coverage& rows, int x0, int x1) {
    int bottom = -1;
    // Rows run from top to bottom, so the last hit is the lowest one.
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = x0; x < x1 && x < int(rows[size_t(y)].size()); ++x) {
            if (rows[size_t(y)][size_t(x)] >= 128) bottom = y;
        }
    }
    return bottom;
}

// Points the fallback face at another file for one test, and back.
class FallbackPath {
public:
    // The old path is saved in the initializer, before the body replaces it. The destructor puts
    // it back even when a failed ASSERT leaves the test early.
    explicit FallbackPath(const std::string& path) : m_saved(LabelTTF::getFallbackFontPath()) {
        LabelTTF::setFallbackFontPath(path);
    }
    ~FallbackPath() { LabelTTF::setFallbackFontPath(m_saved); }
    // A copy would restore the path a second time, possibly after another guard has set its own.
    FallbackPath(const FallbackPath&) = delete;
    FallbackPath& operator=(const FallbackPath&) = delete;

private:
    std::string m_saved;
};

float widthOf27(const std::string& text) {
    return LabelTTF::create(text, "Arial", 27)->getContentSize().width;
}

// A surface's coverage at (x, y), 0 outside it.
uint8_t alphaAt(const SDL_Surface* s, int x, int y) {
    // The label's texture may be larger than the reference surface, and the area beyond it counts
    // as transparent. Coordinates must not be negative, as only the far edges are checked.
    if (x >= s->w || y >= s->h) return 0;
    Uint32 pixel = 0;
    // Copying byte by byte works for any pixel size and needs no alignment.
    SDL_memcpy(&pixel,
               static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
               s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a;
}

// The path also serves as the text to search for in the log, so it must not occur there for
// another reason.
constexpr const char* kMissingFallback = "/nonexistent/NoSuchFallback.ttf";

TEST_F(LabelTTFTest, TextDejaVuCoversIsSetExactlyAsByDejaVuAlone) {
    struct Case {
        const char* text;
        const char* font;
        const char* file;
        int size;
    };
    // The accented text is split before "ber" because b and e are hexadecimal digits and would be
    // read as part of the \x9C escape. The bold case has pairs such as AV, whose kerning would be
    // lost if glyphs were set one by one.
    const Case cases[] = {
        {"Version: v1.1", "Arial", "DejaVuSans.ttf", 25},
        {"Caf\xC3\xA9 \xC3\x9C"
         "ber \xC2\xAB\xCE\xA9\xCE\xB4\xCF\x8C\xCF\x82\xC2\xBB",
         "Arial", "DejaVuSans.ttf", 27},
        {"AVATAR Wolf 12 345", "Arial-BoldMT", "DejaVuSans-Bold.ttf", 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = LabelTTF::create(c.text, c.font, float(c.size));
        const std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + c.file;
        // SDL_ttf renders the same text straight from the font file, as a reference that does not
        // pass through the label code.
        TTF_Font* font = TTF_OpenFont(path.c_str(), c.size);
        ASSERT_NE(font, nullptr);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, c.text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(glyphs, nullptr);
        // The width is that of the rendered text, but the height is the font's line skip, which
        // may differ from the surface's height.
        EXPECT_EQ(label->getContentSize(),
                  eng::Size(float(glyphs->w), float(TTF_FontLineSkip(font))));
        const eng::Texture* t = label->getTexture();
        size_t apart = 0;
        for (int y = 0; y < t->pixelsHigh(); ++y) {
            for (int x = 0; x < t->pixelsWide(); ++x) {
                apart += t->pixelAt(x, y).a != alphaAt(glyphs, x, y);
            }
        }
        // Not one alpha value may differ: the support for a second face must leave text that
        // DejaVu covers untouched.
        EXPECT_EQ(apart, 0u);
        SDL_FreeSurface(glyphs);
        TTF_CloseFont(font);
    }
}

TEST_F(LabelTTFTest, CharactersDejaVuLacksAreDrawnByTheFallbackFace) {
    const char* const gamepad = "\xF0\x9F\x8E\xAE";  // U+1F3AE, in neither face
    Coverage tokyo = coverageOf(LabelTTF::create(kTokyo, "Arial", 27));
    Coverage gamepadBox = coverageOf(LabelTTF::create(gamepad, "Arial", 27));
    Coverage boxes;
    {
        // The guard's scope ends before the comparisons, so the path is restored right after the
        // labels without a fallback are made.
        FallbackPath missing(kMissingFallback);
        eng::setLogEnabled(false);
        // The same text without a fallback shows DejaVu's boxes, which are what the real glyphs
        // must differ from.
        boxes = coverageOf(LabelTTF::create(kTokyo, "Arial", 27));
        EXPECT_EQ(gamepadBox, coverageOf(LabelTTF::create(gamepad, "Arial", 27)))
            << "a character neither face has keeps DejaVu's box";
        eng::setLogEnabled(true);
    }
    ASSERT_FALSE(tokyo.empty());
    ASSERT_FALSE(boxes.empty());
    // The text has two characters of equal width, so half the texture is one cell. The boxes have
    // a width of their own and need their own division.
    const int cell = int(tokyo[0].size()) / 2, boxCell = int(boxes[0].size()) / 2;
    Coverage box = columns(boxes, 0, boxCell);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "east" : "capital");
        Coverage glyph = columns(tokyo, i * cell, (i + 1) * cell);
        EXPECT_GT(bottomInk(glyph, 0, cell), 0) << "no ink in the cell";
        // A threshold of 40 pixels asks for a different shape, not just a few differing edge
        // pixels.
        EXPECT_GT(pixelsApart(glyph, columns(box, 0, cell)), 40u) << "DejaVu's box";
    }
    // Two identical cells would mean that one placeholder was drawn twice, even if it is not
    // DejaVu's.
    EXPECT_GT(pixelsApart(columns(tokyo, 0, cell), columns(tokyo, cell, 2 * cell)), 40u)
        << "both cells alike, as boxes are";
}

TEST_F(LabelTTFTest, MixedTextIsMeasuredByItsRunsOnOneBaseline) {
    auto* mixed = LabelTTF::create(
        "Ab\xE6\x9D\xB1"
        "c",
        "Arial", 27);
    // The three widths are measured on separate labels. Added up they give the mixed label's
    // width, and they also mark where each run starts in its texture.
    const int ab = int(widthOf27("Ab")), east = int(widthOf27(kEast)), c = int(widthOf27("c"));
    // The height must equal that of a purely Latin line, so a run in the fallback face does not
    // make the line taller.
    EXPECT_EQ(mixed->getContentSize(),
              eng::Size(float(ab + east + c),
                        LabelTTF::create("Abc", "Arial", 27)->getContentSize().height));
    Coverage rows = coverageOf(mixed);
    // The ideograph's run is drawn as alone, and its foot sits at the Latin baseline.
    EXPECT_EQ(columns(rows, ab, ab + east), coverageOf(LabelTTF::create(kEast, "Arial", 27)));
    // A few pixels of tolerance are needed because an ideograph's foot need not end exactly on the
    // baseline.
    EXPECT_NEAR(bottomInk(rows, ab, ab + east), bottomInk(rows, 0, ab), 3);
    // The Latin letter after the ideograph must match its standalone picture exactly, which shows
    // that the return to DejaVu happens at the right column.
    EXPECT_EQ(columns(rows, ab + east, ab + east + c),
              coverageOf(LabelTTF::create("c", "Arial", 27)));
}

TEST_F(LabelTTFTest, BoxesWrapAndAlignTextByTheWidthOfItsRuns) {
    const std::string cities = "\xE6\x9D\xB1\xE4\xBA\xAC\xE5\xA4\xA7\xE9\x98\xAA";  // 東京大阪
    // Ideographs are one em wide: two and a half of them fit in the box, as four of
    // DejaVu's narrower boxes would.
    auto* wrappedCities = LabelTTF::create(cities, "Arial", 27, eng::Size(27 * 2.5f, 0),
                                           TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_EQ(wrappedCities->getLines(), (Lines{kTokyo, "\xE5\xA4\xA7\xE9\x98\xAA"}));
    auto* centred = LabelTTF::create(std::string("Ab") + kTokyo, "Arial", 27, eng::Size(300, 40),
                                     TextHAlignment::Center, TextVAlignment::Center);
    // If alignment used DejaVu's narrower box widths for the ideographs, the ink would sit away
    // from the middle.
    EXPECT_NEAR(inkOf(centred).centreX(), 150, 3);
    auto* right = LabelTTF::create(kTokyo, "Arial", 27, eng::Size(300, 40), TextHAlignment::Right,
                                   TextVAlignment::Top);
    EXPECT_GT(inkOf(right).x1, 295);
}

TEST_F(LabelTTFTest, AMissingFallbackIsLoggedOnceAndTextStillDraws) {
    FallbackPath missing(kMissingFallback);
    testing::internal::CaptureStderr();
    auto* first = LabelTTF::create(kTokyo, "Arial", 27);
    // The second label differs in face and size, so the missing file must not be reported again
    // for another font.
    auto* other = LabelTTF::create(kEast, "Arial-BoldMT", 31);
    auto* latin = LabelTTF::create("Ab", "Arial", 27);
    std::string log = testing::internal::GetCapturedStderr();
    size_t lines = 0;
    // Only lines that contain the missing path are counted, so unrelated log output does not
    // matter.
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);)
        lines += line.find(kMissingFallback) != std::string::npos;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_GT(inkOf(first).x1, 0);  // DejaVu's boxes
    EXPECT_GT(inkOf(other).x1, 0);
    // Latin text needs no fallback, so its width is the same as usual.
    EXPECT_EQ(latin->getContentSize().width, widthOf27("Ab"));
}

}  // namespace
