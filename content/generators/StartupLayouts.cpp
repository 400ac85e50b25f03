// "17.ccbi": the comic, and "16.ccbi": the first-login splash. The comic leaves on its first
// running frame, under the fade from the white screen, so its first panel is in place at time 0
// and only creeps closer; the second panel and the timelines' end callbacks are there for a
// comic that is watched to its end. The splash shows the game's name and a loading line alone for
// 2.5 s; once the title screen is built over it, "Untitled Timeline" fades it out.
#include <cmath>
#include <string>
#include <vector>

#include "content/generators/ArtKit.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

constexpr Vec2 kCentre{400, 240};

// ----- the comic -----

const char* const kFirstPanel = "Default Timeline";
const char* const kSecondPanel = "Default Timeline2";
constexpr float kPanelSeconds = 4.f;
constexpr float kCreepScale = 1.06f;

// A panel's frame and caption strip around the picture painted by `scene`.
template <typename Scene>
Canvas comicPanel(const std::string& caption, Scene scene) {
    Canvas c(art::kScreenW, art::kScreenH);
    const float w = art::w(c), h = art::h(c);
    c.fillRect(0, 0, w, h, pal::kInk);
    constexpr float kBorder = 14, kCaptionH = 70;
    c.fillRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder - kCaptionH, pal::kPaper);
    scene(c, kBorder + 6, kBorder + 6, w - 2 * kBorder - 12, h - 2 * kBorder - kCaptionH - 12);
    art::plate(c, kBorder, h - kBorder - kCaptionH + 8, w - 2 * kBorder, kCaptionH - 8, pal::kPaper,
               8);
    art::rimText(c, caption, kBorder + 12, h - kBorder - kCaptionH + 8, w - 2 * kBorder - 24,
                 kCaptionH - 8, art::textStyle(26, pal::kInk, TextAlign::Centre), 0);
    return c;
}

// Panel 1: the village under a red sky, monsters on the hills.
void raidScene(Canvas& c, float x, float y, float w, float h) {
    c.verticalGradient(x, y, w, h * 0.7f, pal::kBlood, pal::kEmber);
    c.verticalGradient(x, y + h * 0.7f, w, h * 0.3f, pal::kEarth, pal::shade(pal::kEarth, -0.4f));
    for (int house = 0; house < 5; ++house) {
        const float hx = x + 40 + house * (w - 80) / 5, base = y + h * 0.78f;
        c.fillRect(hx, base - 60, 70, 60, pal::kShadow);
        c.fillPolygon({{hx - 8, base - 60}, {hx + 35, base - 100}, {hx + 78, base - 60}},
                      pal::kInk);
        art::glow(c, hx + 35, base - 30, 16, pal::withAlpha(pal::kGold, 200));
    }
    for (int foe = 0; foe < 4; ++foe) {
        const float fx = x + w * (0.2f + 0.2f * foe), fy = y + h * 0.45f - 20 * (foe % 2);
        c.fillEllipse(fx, fy, 26, 30, pal::kInk);
        c.fillCircle(fx - 9, fy - 8, 5, pal::kEnemyRed);
        c.fillCircle(fx + 9, fy - 8, 5, pal::kEnemyRed);
    }
}

// Panel 2: the three heroes ready to go.
void heroesScene(Canvas& c, float x, float y, float w, float h) {
    c.verticalGradient(x, y, w, h, pal::kNight, pal::kSky);
    c.fillRect(x, y + h * 0.82f, w, h * 0.18f, pal::kMoss);
    for (int hero = 0; hero < icons::kHeroCount; ++hero)
        icons::heroFigure(c, hero, x + w * (0.25f + 0.25f * hero), y + h * 0.9f, h * 0.7f,
                          hero == 1);
}

void writeComic(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/17");
    LayoutDocument doc(screen("ccbComicLayer"));
    LayoutNode& root = doc.root();
    doc.timeline(kFirstPanel, kPanelSeconds).callback(kPanelSeconds, "over");
    doc.timeline(kSecondPanel, kPanelSeconds).callback(kPanelSeconds, "over2");

    LayoutNode& first = root.add(sprite(
        pictures.add("panel1", comicPanel("Monsters raid the valley at night...", raidScene)),
        kCentre));
    first.scaleKey(kFirstPanel, 0, 1.f).scaleKey(kFirstPanel, kPanelSeconds, kCreepScale);
    showIn(first, kSecondPanel, false);

    LayoutNode& second = root.add(
        sprite(pictures.add("panel2", comicPanel("...and three heroes take up arms.", heroesScene)),
               kCentre));
    second.visible(false);
    showIn(second, kSecondPanel, true);
    easeMove(second, kSecondPanel, kCentre + Vec2(820, 0), kCentre, 0, 0.6f);
    doc.write(writer, "17.ccbi");
}

// ----- the first-login splash -----

const char* const kFade = "Untitled Timeline";
constexpr float kFadeSeconds = 0.5f;

Canvas splashBackdrop() {
    Canvas c(art::kScreenW, art::kScreenH);
    const float w = art::w(c), h = art::h(c);
    c.verticalGradient(0, 0, w, h, pal::kNight, pal::shade(pal::kNight, -0.5f));
    for (int ray = 0; ray < 12; ++ray) {
        const float angle = float(ray) * 3.14159265f / 6.f;
        art::stroke(c, {w / 2, h * 0.42f},
                    {w / 2 + 600 * std::cos(angle), h * 0.42f + 600 * std::sin(angle)}, 18,
                    pal::withAlpha(pal::kHeroBlue, 60));
    }
    art::glow(c, w / 2, h * 0.42f, 180, pal::withAlpha(pal::kGold, 90));
    art::rimText(c, "QUILLBORN", 0, h * 0.28f, w, 110, art::textStyle(92, pal::kGold), 5);
    art::rimText(c, "Loading...", 0, h * 0.72f, w, 40, art::textStyle(30, pal::kWhite), 2);
    return c;
}

void writeSplash(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/16");
    LayoutDocument doc(screen("ccbFirstLogin"));
    doc.timeline(kFade, kFadeSeconds);
    LayoutNode& backdrop =
        doc.root().add(sprite(pictures.add("splash", splashBackdrop()), kCentre));
    fade(backdrop, kFade, 255, 0, 0, kFadeSeconds);
    doc.write(writer, "16.ccbi");
}

}  // namespace

void writeStartupLayouts(ContentWriter& writer) {
    writeComic(writer);
    writeSplash(writer);
}

}  // namespace content
