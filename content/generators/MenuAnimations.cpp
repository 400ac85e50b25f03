// Frame sequences of the menus under "Animation/" (hero names, chapter and level-choice effects,
// the start button glow, wheel sparkles, scroll hints) and the HUD portraits of the three heroes
// with their blinking, hurt and frame pictures.
#include <cmath>
#include <string>

#include "content/Geometry.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Effects.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/generators/Shapes.h"

namespace content {

namespace {

namespace pal = palette;
using art::h;
using art::seedOf;
using art::w;
using art::writeFrames;
using eng::Color4B;

constexpr int kPortraitSide = 80;
constexpr int kPortraitPictures = 5;  // "%d.png" and "di%d.png" for 0 ... 4
const char* const kHeadFolders[icons::kHeroCount] = {"Animation/head/", "Animation/head2/",
                                                     "Animation/head3/"};

// A hero's name written top to bottom, one letter under the other; `shine` lights it up.
void verticalName(Canvas& c, const std::string& name, Color4B color, float shine) {
    art::fillRoundRect(c, 2, 2, w(c) - 4, h(c) - 4, 10, pal::withAlpha(pal::kInk, 170));
    art::strokeRoundRect(c, 2, 2, w(c) - 4, h(c) - 4, 10, 2, color);
    float cell = (h(c) - 16) / name.size();
    Color4B ink = pal::mix(pal::kWhite, pal::kGold, shine);
    for (size_t i = 0; i < name.size(); ++i) {
        art::rimText(c, std::string(1, name[i]), 4, 8 + cell * i, w(c) - 8, cell,
                     art::textStyle(std::min(cell * 0.9f, w(c) * 0.7f), ink), 2);
    }
    if (shine > 0.f) {
        float y = 8 + (h(c) - 16) * shine;
        c.fillRect(4, y - 6, w(c) - 8, 12, pal::withAlpha(pal::kWhite, 110));
    }
}

void writeHeroNames(ContentWriter& out) {
    const struct {
        const char* prefix;
        int width;
        const char* name;
        int hero;
    } names[] = {{"Animation/HeroName/a", 59, "KANE", 0}, {"Animation/HeroName/b", 55, "LYRA", 1}};
    for (const auto& n : names) {
        std::string name = n.name;
        Color4B col = icons::heroColor(n.hero);
        // Frames 1-5 sweep a light down the name; frame 6, shown between blinks, is plain.
        writeFrames(out, n.prefix, 6, n.width, 201, [name, col](Canvas& c, float, int i) {
            verticalName(c, name, col, i < 5 ? (i + 1) / 6.f : 0.f);
        });
    }
}

void writeChapterEffects(ContentWriter& out) {
    // A light sweeping across the chapter name plate.
    writeFrames(out, "Animation/levelchose/", 7, 283, 59, [](Canvas& c, float t, int) {
        float x = -40 + (w(c) + 80) * t;
        art::fillPolygon(c, {{x - 20, h(c)}, {x + 10, 0}, {x + 40, 0}, {x + 10, h(c)}},
                         pal::withAlpha(pal::kWhite, 150));
        art::strokeRoundRect(
            c, 1, 1, w(c) - 2, h(c) - 2, 12, 2,
            pal::withAlpha(pal::kGold, pal::alpha(0.4f + 0.6f * std::sin(t * kPi))));
    });
    // Sparks running round the chapter carousel.
    writeFrames(out, "Animation/levelchose/dian/", 8, 239, 114, [](Canvas& c, float t, int) {
        for (int k = 0; k < 6; ++k) {
            float a = t * 2.f * kPi + k * kPi / 3;
            fx::twinkle(c, w(c) / 2 + std::cos(a) * w(c) * 0.42f,
                        h(c) / 2 + std::sin(a) * h(c) * 0.38f, 8, pal::kGold);
        }
    });
    // The hidden level: a gate with a question mark, pulsing light behind it.
    // Hung at (-1, 20) in the 180-wide hidden-level panel: the question mark stays in the
    // panel's lower part (centre x 91), below the challenge button.
    writeFrames(out, "Animation/hidelevel/", 7, 216, 230, [](Canvas& c, float t, int) {
        constexpr float kX = 91, kY = 170;
        float pulse = std::sin(t * kPi);
        art::glow(c, kX, kY, 46 + 14 * pulse, pal::withAlpha(pal::kViolet, 200));
        art::fillRoundRect(c, kX - 34, kY - 48, 68, 96, 28, pal::kInk);
        art::fillRoundRect(c, kX - 30, kY - 44, 60, 88, 25, pal::kViolet);
        art::rimText(c, "?", kX - 40, kY - 36, 80, 72, art::textStyle(58, pal::kGold), 3);
        fx::sparkles(c, 16, 120, 150, 100, 5, t, seedOf("hidelevel"), pal::kWhite);
    });
    // The title screen's start button: a glow pulsing around it.
    writeFrames(out, "Animation/StartGameBtn/", 6, 185, 201, [](Canvas& c, float t, int) {
        float pulse = std::sin(t * kPi);
        art::glowEllipse(c, w(c) / 2, h(c) / 2, w(c) * (0.35f + 0.15f * pulse),
                         h(c) * (0.3f + 0.12f * pulse),
                         pal::withAlpha(pal::kGold, pal::alpha(0.5f + 0.4f * pulse)));
        fx::ring(c, w(c) / 2, h(c) / 2, w(c) * (0.3f + 0.18f * t), h(c) * (0.2f + 0.15f * t), 3,
                 pal::withAlpha(pal::kWhite, pal::alpha(1.f - t)));
    });
    // The wheel's tier-4 and tier-6 sparkle: a ring of twinkles turning.
    writeFrames(out, "Animation/prize4/", 9, 90, 88, [](Canvas& c, float t, int) {
        for (int k = 0; k < 5; ++k) {
            float a = t * 2.f * kPi + k * 2.f * kPi / 5;
            fx::twinkle(c, w(c) / 2 + std::cos(a) * 34, h(c) / 2 + std::sin(a) * 32, 7,
                        k % 2 ? pal::kGold : pal::kWhite);
        }
    });
    // The achievements' scroll hint: three chevrons lit one after the other, pointing up.
    writeFrames(out, "Animation/towardtips/", 4, 40, 104, [](Canvas& c, float, int i) {
        for (int k = 0; k < 3; ++k) {
            float y = 20.f + k * 30.f;
            Color4B col = k == (2 - i % 3) || i == 3 ? pal::kGold : pal::withAlpha(pal::kMist, 150);
            art::strokePath(c, {{6, y + 14}, {20, y}, {34, y + 14}}, 9, pal::kInk);
            art::strokePath(c, {{6, y + 14}, {20, y}, {34, y + 14}}, 5, col);
        }
    });
}

void writePortraits(ContentWriter& out) {
    for (int hero = 0; hero < icons::kHeroCount; ++hero) {
        std::string folder = kHeadFolders[hero];
        // The blue idle portrait breathes (a slight bob) and blinks in its middle frames.
        writeFrames(out, folder + "lan", 7, kPortraitSide, kPortraitSide,
                    [hero](Canvas& c, float, int i) {
                        art::fillCircle(c, 40, 40, 38, pal::withAlpha(pal::kHeroBlue, 200));
                        float bob = 2.f * std::sin(art::cycle(i, 7) * 2.f * kPi);
                        icons::heroPortrait(c, hero, 6, 4 + bob, 68, 72, false, i == 3 || i == 4);
                    });
        // The red hit portrait shakes from side to side.
        writeFrames(out, folder + "hong", 4, kPortraitSide, kPortraitSide,
                    [hero](Canvas& c, float, int i) {
                        art::fillCircle(c, 40, 40, 38, pal::withAlpha(pal::kEnemyRed, 220));
                        float shake = (i % 2 == 0 ? -4.f : 4.f);
                        icons::heroPortrait(c, hero, 6 + shake, 4, 68, 72, true);
                    });
        for (int n = 0; n < kPortraitPictures; ++n) {
            Canvas c(kPortraitSide, kPortraitSide);
            art::fillCircle(c, 40, 40, 38, pal::withAlpha(icons::heroColor(hero), 190));
            icons::heroPortrait(c, hero, 6, 4 - (n % 2), 68, 72, false);
            out.writePng(folder + std::to_string(n) + ".png", c);
        }
    }
    // The portrait's frame: a gold ring whose highlight runs round it.
    for (int n = 0; n < kPortraitPictures; ++n) {
        Canvas c(kPortraitSide + 8, kPortraitSide + 8);
        float cx = c.width() / 2.f;
        art::strokeEllipse(c, cx, cx, 40, 40, 7, pal::kInk);
        art::strokeEllipse(c, cx, cx, 40, 40, 4, pal::kGoldDark);
        float a = n * 2.f * kPi / kPortraitPictures;
        art::glow(c, cx + 40 * std::cos(a), cx + 40 * std::sin(a), 12, pal::kWhite);
        out.writePng("Animation/head/di" + std::to_string(n) + ".png", c);
    }
}

}  // namespace

void writeMenuAnimations(ContentWriter& writer) {
    writeHeroNames(writer);
    writeChapterEffects(writer);
    writePortraits(writer);
}

}  // namespace content
