// "2.ccbi": the level menu over the chapter screen. Its code fills the six slots (plain nodes
// tagged 1-6, direct children of the root) with their 210 x 106 plates, numbers, marks and
// stars, and finds a slot under a touch by the slot's own position, so the slots rest exactly
// where the chapter screen's key grid taps: (143, 283), (404, 283), (664, 283) above
// (143, 147), (404, 147), (664, 147). Behind them a board with a small header, kept below the
// chapter screen's shop button at (400, 380), which the board would otherwise cover. The chapter
// screen keeps riding its pages while the menu is up, so the board runs past both screen edges
// and over the centred page's frame: no page shows round it.
//
// "Default Timeline" (0.5 s) raises the board and then the slots one after another from below
// the screen; "Default Timeline copy" (0.4 s) takes them all down again. The menu scene plays
// the second one as it builds the menu, so the file's own positions are the ones below the
// screen.
#include <algorithm>
#include <iterator>

#include "content/generators/ArtKit.h"
#include "content/generators/Generators.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kIn = "Default Timeline";
const char* const kOut = "Default Timeline copy";
constexpr float kInTime = 0.5f;
constexpr float kOutTime = 0.4f;
// The board rises first; each slot starts a little after the one before it.
constexpr float kBoardRise = 0.3f;
constexpr float kSlotRise = 0.3f;
constexpr int kSlots = 6;
constexpr float kSlotStagger = (kInTime - kSlotRise) / (kSlots - 1);

constexpr Vec2 kSlotRest[] = {{143, 283}, {404, 283}, {664, 283},
                              {143, 147}, {404, 147}, {664, 147}};
static_assert(std::size(kSlotRest) == kSlots, "a resting place for each slot");
// Below the screen: the resting place less one screen height.
constexpr Vec2 kBelow{0, -eng::kDesignHeight};

// The board spans the screen's width (its rounded ends off screen) and both rows with a margin,
// from above the bottom bar's buttons to just under the shop button.
constexpr int kBoardWidth = 840, kBoardHeight = 272;
constexpr Vec2 kBoardRest{400, 222};
constexpr int kHeaderWidth = 210, kHeaderHeight = 34;
// Over the board's top edge, clear of the first slot and left of the shop button.
constexpr Vec2 kHeaderRest{150, 358};

Canvas board() {
    Canvas c = panel(kBoardWidth, kBoardHeight, pal::withAlpha(pal::kNight, 235), 22.f);
    // A faint rule between the two rows of slots.
    const float midY = kBoardHeight / 2.f + 1.f;
    c.fillRect(40, midY, kBoardWidth - 80, 2, pal::withAlpha(pal::kMist, 70));
    return c;
}

Canvas header() {
    return ribbon("SELECT LEVEL", kHeaderWidth, kHeaderHeight, pal::kGold, pal::kInk);
}

// A node that rises to its resting place during the menu's coming in, starting at `start`, and
// goes down again when it leaves.
void riseAndFall(LayoutNode& node, Vec2 rest, float start, float rise) {
    const Vec2 below = rest + kBelow;
    const float end = std::min(start + rise, kInTime);
    if (start > 0) node.moveKey(kIn, 0, below);
    easeMove(node, kIn, below, rest, start, end);
    if (end < kInTime) node.moveKey(kIn, kInTime, rest);
    easeMove(node, kOut, rest, below, 0, kOutTime);
}

}  // namespace

void writeLevelMenuLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/2");
    LayoutDocument doc(screen("ccbLevelMenu"));
    LayoutNode& root = doc.root();
    doc.timeline(kIn, kInTime);
    doc.timeline(kOut, kOutTime);

    LayoutNode& plate = root.add(sprite(pictures.add("board", board()), kBoardRest + kBelow));
    riseAndFall(plate, kBoardRest, 0, kBoardRise);
    LayoutNode& title = root.add(sprite(pictures.add("header", header()), kHeaderRest + kBelow));
    riseAndFall(title, kHeaderRest, 0, kBoardRise);

    for (int slot = 0; slot < kSlots; ++slot) {
        const Vec2 rest = kSlotRest[slot];
        LayoutNode& holder = root.add(node(rest + kBelow)).tag(slot + 1);
        riseAndFall(holder, rest, kSlotStagger * slot, kSlotRise);
    }
    doc.write(writer, "2.ccbi");
}

}  // namespace content
