// "1.ccbi": the chapter screen. The code builds the carousel, the gallery and the buttons; the
// file gives the back button, a spotlight behind the centred page (its opacity follows the
// carousel, so no timeline keys it), a floor glow under the arc of pages, the "CHAPTERS" banner
// and the holders the code fills. The base values are the chapter view at rest; the floor and the
// banner leave while the level panel or the gallery is up, and everything leaves for the shop.
#include <string>
#include <vector>

#include "content/generators/Generators.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

constexpr float kMoveTime = 0.5f;
constexpr Vec2 kBelow{0, -240};
constexpr Vec2 kLeftOff{-420, 0};

constexpr Vec2 kBack{62, 45};
constexpr Vec2 kBanner{150, 446};
constexpr Vec2 kFloor{400, 176};
constexpr Vec2 kSpotlight{400, 250};
constexpr Vec2 kBossHolder{150, 120};
// The name plate's holder in the gallery: the plate at (400, 134) lands at (645, 154).
constexpr Vec2 kGalleryNames{245, 20};

Canvas spotlight() {
    constexpr int kW = 440, kH = 360;
    Canvas c(kW, kH);
    for (int ring = 0; ring < 12; ++ring) {
        float t = float(ring) / 12.f;
        c.fillEllipse(kW / 2.f, kH / 2.f, kW / 2.f * (1.f - t), kH / 2.f * (1.f - t),
                      pal::withAlpha(pal::kHorizon, 10 + ring * 3));
    }
    return c;
}

Canvas floorGlow() {
    constexpr int kW = 780, kH = 120;
    Canvas c(kW, kH);
    for (int ring = 0; ring < 10; ++ring) {
        float t = float(ring) / 10.f;
        c.fillEllipse(kW / 2.f, kH / 2.f, kW / 2.f * (1.f - t), kH / 2.f * (1.f - t),
                      pal::withAlpha(pal::kGold, 8 + ring * 4));
    }
    c.strokeEllipse(kW / 2.f, kH / 2.f, kW / 2.f - 6, kH / 2.f - 8, 3,
                    pal::withAlpha(pal::kGold, 120));
    return c;
}

}  // namespace

void writeChapterLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/1");
    LayoutDocument doc(screen("ccbLayer"));
    LayoutNode& root = doc.root();

    LayoutNode& light = root.add(sprite(pictures.add("spotlight", spotlight()), kSpotlight));
    light.tag(8).opacity(0);
    LayoutNode& floor = root.add(sprite(pictures.add("floor", floorGlow()), kFloor)).z(0);
    LayoutNode& banner =
        root.add(sprite(pictures.add("banner", ribbon("CHAPTERS", 240, 48, pal::kHeroBlue)),
                        kBanner))
            .z(6);

    // Menus the code hides: the gallery switch and the shop of the file.
    LayoutNode& galleryMenu = root.add(menu()).tag(201);
    addWordItem(galleryMenu, pictures, {"bosses", "Bosses", "On1", {700, 300}, styles::kSlate}, 110,
                40);
    LayoutNode& shopMenu = root.add(menu()).tag(202);
    addWordItem(shopMenu, pictures, {"shop", "Shop", "On9", {700, 250}, styles::kGold}, 110, 40);

    LayoutNode& backMenu = root.add(menu()).z(12);
    addWordItem(backMenu, pictures, {"back", "BACK", "On8", kBack, styles::kRed}, 100, 48);

    root.add(node()).tag(111);
    // Over the page frames (z 3): the chapter's name plate reads across the centred frame's
    // lower edge.
    LayoutNode& names = root.add(node()).tag(4).z(4);
    root.add(node(kBossHolder)).tag(1).z(6);

    std::vector<LayoutNode*> all = {&floor, &banner, &backMenu};

    doc.timeline("Default Timeline", kMoveTime).callback(kMoveTime, "Start");
    easeMove(floor, "Default Timeline", kFloor + kBelow, kFloor, 0, kMoveTime);
    easeMove(banner, "Default Timeline", kBanner + kLeftOff, kBanner, 0, kMoveTime);

    doc.timeline("zhuanchang hui", kMoveTime).callback(kMoveTime, "Start");
    slideAll(all, "zhuanchang hui", kLeftOff, Vec2(), 0, kMoveTime);

    for (const char* out : {"dizuoshou", "dizuoshou copy"}) {
        doc.timeline(out, kMoveTime);
        easeMove(floor, out, kFloor, kFloor + kBelow, 0, kMoveTime);
        easeMove(banner, out, kBanner, kBanner + kLeftOff, 0, kMoveTime);
    }
    for (const char* back : {"dizuoshou hui", "dizuoshou copy copy", "daditushou hui"}) {
        doc.timeline(back, kMoveTime);
        easeMove(floor, back, kFloor + kBelow, kFloor, 0, kMoveTime);
        easeMove(banner, back, kBanner + kLeftOff, kBanner, 0, kMoveTime);
    }
    // In the gallery the name plate moves to the right of the boss, below the right arrow and
    // above the key hints, so that it covers no boss.
    easeMove(names, "dizuoshou copy", Vec2(), kGalleryNames, 0, kMoveTime);
    easeMove(names, "dizuoshou copy copy", kGalleryNames, Vec2(), 0, kMoveTime);
    for (const char* out : {"zhuanchang", "zhuanchang dizuo"}) {
        doc.timeline(out, kMoveTime).callback(0, "Over");
        slideAll(all, out, Vec2(), kLeftOff, 0, kMoveTime);
    }
    doc.write(writer, "1.ccbi");
}

}  // namespace content
