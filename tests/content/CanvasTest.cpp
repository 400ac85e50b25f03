/*
 * Draws on small in-memory canvases and checks the pixels that come out: PNG encoding, blending,
 * shape edges, clipping and text placement. The encoder is checked by a round trip, in which
 * decodePng reads the bytes back through SDL_image into a second canvas that must equal the first.
 * The drawing tests read single pixels or count those that differ from a known background, so they
 * need no reference pictures. Each test builds its own canvas and shares no state with the others.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>

#include "content/Canvas.h"

namespace eng {
// GoogleTest finds this through the namespace of Color4B, so it must stay in eng. The casts matter
// because a uint8_t would be streamed as a character.
void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace eng

namespace {

using content::Canvas;
using eng::Color4B;

// Decodes PNG bytes with SDL_image (not our encoder's library path) into RGBA rows.
Canvas decodePng(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too, so it is not freed here.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    // Undecodable bytes give an empty canvas, which then fails the size check of the caller.
    if (!loaded) return Canvas(0, 0);
    // RGBA32 means the bytes lie in the order R, G, B, A on every platform, which the copy below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Canvas out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so they are stepped by pitch and not by width times 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            out.setPixel(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

// The right and bottom edges x1 and y1 are not counted.
int countPixels(const Canvas& c, int x0, int y0, int x1, int y1, Color4B background) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += c.pixel(x, y) == background ? 0 : 1;
    }
    return n;
}

TEST(Canvas, PngDecodesToTheSamePixels) {
    // Odd size, every channel varying, partial alpha: catches row stride, channel order and
    // premultiplication mistakes.
    Canvas c(37, 23);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            // Red reaches 36 * 7 = 252 and green 22 * 11 = 242, so neither wraps. Alpha runs from
            // 0 to 36 + 66 = 102, so no pixel is opaque, and it is 0 only at (0, 0), where the
            // colour is 0 too.
            c.setPixel(
                x, y,
                {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                 static_cast<uint8_t>((x * y) % 256), static_cast<uint8_t>((x + y * 3) % 256)});
        }
    }
    Canvas back = decodePng(c.encodePng());
    ASSERT_EQ(back.width(), c.width());
    ASSERT_EQ(back.height(), c.height());
    EXPECT_EQ(back.rgba(), c.rgba());
}

TEST(Canvas, EncodingIsRepeatable) {
    Canvas c(64, 40, {10, 20, 30, 255});
    c.fillCircle(30, 20, 15, {200, 100, 50, 180});
    EXPECT_EQ(c.encodePng(), c.encodePng());
}

TEST(Canvas, TranslucentPaintOnTransparentKeepsItsColour) {
    // Straight alpha: half-transparent red over nothing stays pure red at half opacity (a
    // premultiplied mix-up would darken it and show dark fringes round every sprite).
    Canvas c(4, 4);
    c.fillRect(0, 0, 4, 4, {255, 0, 0, 128});
    EXPECT_EQ(c.pixel(1, 1), (Color4B{255, 0, 0, 128}));
    c.fillRect(0, 0, 4, 4, {0, 0, 255, 255});
    EXPECT_EQ(c.pixel(2, 2), (Color4B{0, 0, 255, 255}));
}

TEST(Canvas, ShapesCoverInsideAndSoftenTheirEdges) {
    Canvas c(40, 40);
    // With radius 10 round (20, 20), (35, 20) lies 15 away and must stay empty. The rim is about
    // 63 pixels long, so 20 partly covered ones is a loose lower limit.
    c.fillCircle(20, 20, 10, {255, 255, 255, 255});
    EXPECT_EQ(c.pixel(20, 20).a, 255);
    EXPECT_EQ(c.pixel(2, 2).a, 0);
    EXPECT_EQ(c.pixel(35, 20).a, 0);
    int partial = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            uint8_t a = c.pixel(x, y).a;
            partial += (a > 0 && a < 255) ? 1 : 0;
        }
    }
    EXPECT_GE(partial, 20) << "the rim should be antialiased";
}

TEST(Canvas, DrawingOutsideTheCanvasIsClipped) {
    Canvas c(8, 8);
    c.fillRect(-100, -100, 1000, 1000, {1, 2, 3, 255});
    c.line({-50, 4}, {50, 4}, 3, {9, 9, 9, 255});
    c.fillPolygon({{-20, -20}, {30, -10}, {4, 40}}, {7, 7, 7, 255});
    // Placed at (-6, 5), the picture overlaps only rows 5 to 7 of the canvas, so it is cut on
    // every side but the top.
    c.blit(Canvas(20, 20, {5, 5, 5, 255}), -6, 5);
    EXPECT_EQ(c.pixel(0, 0).a, 255);
}

TEST(Canvas, TextDrawsInsideItsBox) {
    const Color4B background{20, 30, 40, 255};
    struct Case {
        const char* text;
        float size;
        content::FontFace face;
    };
    // The long line must shrink to fit rather than spill over the box.
    for (const Case& tc : {Case{"Tap", 24, content::FontFace::Bold},
                           Case{"Quillborn", 18, content::FontFace::Regular},
                           Case{"A much longer line than fits", 30, content::FontFace::Bold}}) {
        Canvas c(200, 80, background);
        content::TextStyle style{
            tc.size, {255, 255, 255, 255}, tc.face, content::TextAlign::Centre};
        c.drawText(tc.text, 40, 20, 120, 40, style);
        // The box of 120 by 40 at (40, 20) ends at (160, 60). The lower limit of 50 is needed
        // because a text that drew nothing would pass the comparison of the two counts.
        int inside = countPixels(c, 40, 20, 160, 60, background);
        int all = countPixels(c, 0, 0, 200, 80, background);
        EXPECT_GT(inside, 50) << tc.text;
        EXPECT_EQ(all, inside) << tc.text << " drew outside its box";
    }
}

TEST(Canvas, TextAlignmentMovesTheInk) {
    const Color4B background{0, 0, 0, 255};
    // Gives the mean x of all pixels that differ from the background, each counted equally however
    // faint, or -1 if there are none, to avoid dividing by zero.
    auto inkCentreX = [&](content::TextAlign align) {
        Canvas c(300, 40, background);
        c.drawText("Go", 0, 0, 300, 40, {20, {255, 255, 255, 255}, content::FontFace::Bold, align});
        long sum = 0, n = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 300; ++x) {
                if (!(c.pixel(x, y) == background)) sum += x, ++n;
            }
        }
        return n ? sum / n : -1;
    };
    long left = inkCentreX(content::TextAlign::Left);
    long centre = inkCentreX(content::TextAlign::Centre);
    long right = inkCentreX(content::TextAlign::Right);
    EXPECT_LT(left, 50);
    EXPECT_NEAR(centre, 150, 10);
    EXPECT_GT(right, 250);
}

}  // namespace
