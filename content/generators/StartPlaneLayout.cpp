// "24.ccbi": the plane that brings the hero into a level (and, in the tutorial, lowers the supply
// box). The plane's code puts the plane body into holder 101 (ordinary levels) or 102 (a
// chapter's boss level and the tutorial) with its bottom-left corner on the holder, hangs the
// hero under holder 101's position (194 points higher, in map points) and in the tutorial hangs
// the box 105 points under it, so both holders fly the very same path.
//
// "Default Timeline" flies in from the right to the drop point and calls "start";
// "Default Timeline2" circles over the drop point and calls "repeat" (the hero or the box is let
// go on the first one); "Default Timeline3" swoops away to the left and calls "flyout". The drop
// point is chosen for both uses: the hero falls from high above the ground with the view
// following him down, and the box, lowered 155 points from its rope, comes to rest on the
// tutorial's ground.
#include <vector>

#include "content/generators/OverlayLayouts.h"
#include "content/generators/TaskPictures.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kArrive = "Default Timeline";
const char* const kCircle = "Default Timeline2";
const char* const kLeave = "Default Timeline3";
constexpr float kArriveTime = 1.6f;
constexpr float kCircleTime = 0.6f;
constexpr float kLeaveTime = 1.2f;

constexpr int kPlaneTag = 101;
constexpr int kSpecialPlaneTag = 102;
// Holder positions in the layer. At the drop point the hero of an ordinary level hangs at x 80,
// where his level starts him, 524 points up; in the tutorial (layer at (4910, 70)) the box,
// lowered from 105 under the holder by 155 more, stands on ground about 118 points up.
constexpr Vec2 kEntry{900, 420};
constexpr Vec2 kDrop{80, 330};
constexpr float kCircleRadius = 16;
constexpr Vec2 kSwoop{-220, 210};
constexpr Vec2 kExit{-820, 300};

// The mission pictures go at x 480 and y 13, 53, 93 in holder 101; the board lies behind them,
// its top edge tucked under the plane's belly (118 points up) so that it hangs from the plane.
// Holder 102 carries no board: a boss level has no missions to show.
constexpr Vec2 kBoardCorner{465, 0};
constexpr float kMissionX = 480;
constexpr int kBoardWidth = int(kMissionX - kBoardCorner.x) + kTaskPictureWidth + 15;
constexpr int kBoardHeight = 140;

Canvas missionBoard() {
    Canvas c(kBoardWidth, kBoardHeight);
    // Clamps that hold it to the plane's tail.
    for (float y : {40.f, kBoardHeight - 40.f}) fillRounded(c, 0, y - 5, 20, 10, 4, pal::kSlate);
    drawPanel(c, 10, 0, kBoardWidth - 10, kBoardHeight, pal::withAlpha(pal::kPaper, 235), 14);
    for (int row = 1; row < 3; ++row) {
        float y = kBoardHeight - 13.f - 40.f * row + 2.f;
        c.fillRect(20, y, kBoardWidth - 34, 1.5f, pal::withAlpha(pal::kSlate, 140));
    }
    return c;
}

// The same path for both holders.
void flightKeys(LayoutNode& holder) {
    easeMove(holder, kArrive, kEntry, kDrop, 0, kArriveTime);
    const Vec2 loop[] = {kDrop, kDrop + Vec2(kCircleRadius, -kCircleRadius),
                         kDrop + Vec2(0, -2 * kCircleRadius),
                         kDrop + Vec2(-kCircleRadius, -kCircleRadius), kDrop};
    for (int i = 0; i < 5; ++i) holder.moveKey(kCircle, kCircleTime * i / 4, loop[i]);
    holder.moveKey(kLeave, 0, kDrop).moveKey(kLeave, kLeaveTime * 0.45f, kSwoop);
    holder.moveKey(kLeave, kLeaveTime, kExit);
}

}  // namespace

void writeStartPlaneLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/24");
    LayoutDocument doc(screen("ccbStartGame"));
    doc.timeline(kArrive, kArriveTime).callback(kArriveTime, "start");
    doc.timeline(kCircle, kCircleTime).callback(kCircleTime, "repeat");
    doc.timeline(kLeave, kLeaveTime).callback(kLeaveTime, "flyout");

    LayoutNode& plane = doc.root().add(node(kEntry));
    plane.tag(kPlaneTag);
    LayoutNode& board = plane.add(sprite(pictures.add("missions", missionBoard()), kBoardCorner));
    board.anchor(0, 0);
    LayoutNode& special = doc.root().add(node(kEntry));
    special.tag(kSpecialPlaneTag);
    flightKeys(plane);
    flightKeys(special);
    doc.write(writer, "24.ccbi");
}

}  // namespace content
