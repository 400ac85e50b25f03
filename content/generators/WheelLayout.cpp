// "22.ccbi": the daily login wheel. The title screen reads it with its own set-up and shows it
// only by "Default Timeline2", so every root child rests 600 above its place in the base and the
// timelines bring them down and take them away again.
//
// The reel clips its pictures to a rectangle that starts at its own position, (106, 160), taken
// as a point on screen, whatever its parents' positions; so the reel frame (root child 101) keeps
// that corner where it is: scaled by 0.8 about it, the reel's window spans (106-445, 160-270).
// The ten tiles of the grid (102), scaled by 0.75, stand above it, with the cost label, which the
// code puts at (435, 50) in the grid, just right of the window. The third-day panel (103) holds
// the day badges under the code's marks (157-170, 267/349/425), which cover the days still to
// come, above the gift's pictures at (141, 70) and (141, 180).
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

const char* const kStart = "Default Timeline";
const char* const kAppear = "Default Timeline2";
const char* const kCloseAfterPrize = "Default Timeline3";
const char* const kCloseUnspun = "Default Timeline4";
constexpr float kMoveTime = 0.5f;
constexpr float kStartTime = 1.5f;
constexpr Vec2 kAbove{0, 600};

constexpr int kReelFrameTag = 101, kGridTag = 102, kThirdDayTag = 103, kHintTag = 493;

constexpr int kBoardWidth = 760, kBoardHeight = 440;
constexpr Vec2 kBoardCentre{400, 240};
// The reel's window in the frame's own coordinates (where the code puts the reel), and the frame
// scaled about the window's corner so that the corner stays at (106, 160) on screen.
constexpr int kWindowX = 106, kWindowY = 160, kWindowWidth = 424, kWindowHeight = 138;
constexpr float kReelScale = 0.8f;
constexpr Vec2 kReelFrameAt{kWindowX * (1 - kReelScale), kWindowY*(1 - kReelScale)};
constexpr int kRim = 8;
constexpr float kGridScale = 0.75f;
constexpr Vec2 kGridAt{167, 204};
// "Press OK to spin!" under the SPIN button, in the grid's coordinates: (275, 48) on screen.
constexpr Vec2 kHintAt{(275 - kGridAt.x) / kGridScale, (48 - kGridAt.y) / kGridScale};
constexpr Vec2 kThirdDayAt{560, 20};
constexpr int kSideWidth = 200, kSideHeight = 450;
constexpr Vec2 kMarks[] = {{157, 267}, {164, 349}, {170, 425}};
constexpr Vec2 kSpinAt{275, 100};
constexpr Vec2 kCloseAt{50, 440};
constexpr Vec2 kRibbonAt{400, 240};

Canvas board() {
    Canvas c = panel(kBoardWidth, kBoardHeight, pal::withAlpha(pal::kNight, 240), 26);
    Canvas band = ribbon("DAILY LOGIN", 300, 40, pal::kEnemyRed);
    c.blit(band, 150, 2);
    return c;
}

// The rim around the reel's window, drawn over the reel's edges; centred on the window.
Canvas reelRim() {
    Canvas c(kWindowWidth + 2 * kRim, kWindowHeight + 2 * kRim);
    strokeRounded(c, 0, 0, float(c.width()), float(c.height()), 14, kRim, pal::kGoldDark);
    strokeRounded(c, 2, 2, float(c.width() - 4), float(c.height() - 4), 12, 2, pal::kGold);
    return c;
}

// The side panel's backdrop (its bottom-left corner at the panel's origin) with the three days
// from the top: day 1 at the highest mark, day 3 at the lowest.
Canvas sidePanel() {
    Canvas c(kSideWidth, kSideHeight);
    fillRounded(c, 40, 0, 160, kSideHeight, 18, pal::withAlpha(pal::kInk, 200));
    strokeRounded(c, 40, 0, 160, kSideHeight, 18, 3, pal::kGoldDark);
    TextStyle day{16, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    const char* const names[] = {"DAY 3", "DAY 2", "DAY 1"};
    for (int i = 0; i < 3; ++i) {
        const float x = kMarks[i].x, y = float(kSideHeight) - kMarks[i].y;
        c.fillCircle(x, y, 21, pal::kInk);
        c.fillCircle(x, y, 18, pal::kGold);
        outlinedText(c, std::to_string(3 - i), x - 18, y - 14, 36, 28,
                     TextStyle{20, pal::kInk, FontFace::Bold, TextAlign::Centre}, 0.f);
        outlinedText(c, names[i], x - 110, y - 10, 80, 22, day, 2.f);
    }
    return c;
}

Canvas closeCross() {
    Canvas c(52, 52);
    c.fillCircle(26, 26, 24, pal::kInk);
    c.fillCircle(26, 26, 21, pal::kEnemyRed);
    c.line(Vec2(16, 16), Vec2(36, 36), 5, pal::kWhite);
    c.line(Vec2(36, 16), Vec2(16, 36), 5, pal::kWhite);
    return c;
}

Canvas pressedCross() {
    Canvas c = closeCross();
    c.fillCircle(26, 26, 21, pal::withAlpha(pal::kInk, 90));
    c.line(Vec2(16, 16), Vec2(36, 36), 5, pal::kMist);
    c.line(Vec2(36, 16), Vec2(16, 36), 5, pal::kMist);
    return c;
}

Canvas hint() {
    // Drawn for the grid's scale of 0.75.
    Canvas c(280, 40);
    TextStyle style{26, pal::kGold, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Press OK to spin!", 0, 0, 280, 40, style, 3.f);
    return c;
}

}  // namespace

void writeWheelLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/22");
    LayoutDocument doc(screen("ccbLoginEDLayer"));
    LayoutNode& root = doc.root();
    std::vector<LayoutNode*> moving;
    auto above = [&moving](LayoutNode& n) {
        n.position(n.positionValue() + kAbove);
        moving.push_back(&n);
        return &n;
    };

    LayoutNode& boardNode = root.add(sprite(pictures.add("board", board()), kBoardCentre));
    above(boardNode);

    LayoutNode& frame = root.add(node(kReelFrameAt));
    frame.tag(kReelFrameTag).scale(kReelScale);
    frame
        .add(sprite(pictures.add("rim", reelRim()),
                    Vec2(kWindowX + kWindowWidth / 2.f, kWindowY + kWindowHeight / 2.f)))
        .z(1);
    above(frame);

    LayoutNode& grid = root.add(node(kGridAt));
    grid.tag(kGridTag).scale(kGridScale);
    grid.add(sprite(pictures.add("hint", hint()), kHintAt)).tag(kHintTag);
    above(grid);

    LayoutNode& side = root.add(node(kThirdDayAt));
    side.tag(kThirdDayTag);
    side.add(sprite(pictures.add("side", sidePanel()), Vec2())).anchor(0, 0).z(-1);
    above(side);

    LayoutNode& buttons = root.add(menu());
    addWordItem(buttons, pictures, {"spin", "SPIN", "On1", kSpinAt, styles::kGold}, 150, 52);
    LayoutNode& spin = *buttons.children().back();
    buttons.add(imageItem(pictures.add("close", closeCross()),
                          pictures.add("close_on", pressedCross()), "On2", kCloseAt));
    above(buttons);

    LayoutNode& tomorrow = root.add(sprite(
        pictures.add("tomorrow", ribbon("Come back tomorrow", 360, 56, pal::kSlate)), kRibbonAt));
    above(tomorrow);

    doc.timeline(kAppear, kMoveTime);
    doc.timeline(kStart, kStartTime);
    doc.timeline(kCloseAfterPrize, kMoveTime);
    doc.timeline(kCloseUnspun, kMoveTime);
    slideAll(moving, kAppear, Vec2(), kAbove * -1.f, 0, kMoveTime);
    slideAll(moving, kStart, kAbove * -1.f, kAbove * -1.f, 0, kStartTime);
    blink(spin, kStart, 0, 0.3f, 4);
    slideAll(moving, kCloseAfterPrize, kAbove * -1.f, Vec2(), 0, kMoveTime);
    slideAll(moving, kCloseUnspun, kAbove * -1.f, Vec2(), 0, kMoveTime);
    doc.write(writer, "22.ccbi");
}

}  // namespace content
