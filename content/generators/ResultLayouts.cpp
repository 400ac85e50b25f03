// "8.ccbi", the level's result panel, and "9.ccbi", the row of buttons after a win. Both are
// created with the level and stay hidden until the level ends.
//
// 8.ccbi shows either the win board ("Default Timeline2", later "Default Timeline2 copy" when
// the buttons come) or the loss banner with its own three buttons ("Default Timeline", ending in
// "over", then "Default Timeline copy" looping through "repeat"). The panel's code counts kills,
// best combo and coins into the win board's slots, puts task marks into the slots tagged
// 201-203, and star slots into the star board tagged 8 at x offsets that assume a board 616
// wide, centred, whose bottom edge lies on the screen's: so the board keeps its x in every
// timeline and the flying stars land on its slots.
#include <string>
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

const char* const kLoss = "Default Timeline";
const char* const kLossLoop = "Default Timeline copy";
const char* const kWin = "Default Timeline2";
const char* const kWinButtons = "Default Timeline2 copy";
const char* const kRowIn = "Default Timeline2";

constexpr float kLossTime = 1.2f;
constexpr float kLossLoopTime = 2.0f;
constexpr float kWinTime = 1.2f;
constexpr float kWinButtonsTime = 0.8f;
constexpr float kRowTime = 0.6f;

constexpr int kStarBoardTag = 8;
constexpr int kTaskSlotTags[] = {201, 202, 203};

// The star board: its width and centre are what the panel's slot arithmetic expects.
constexpr int kStarBoardWidth = 616, kStarBoardHeight = 190;
constexpr Vec2 kStarBoardCentre{480, kStarBoardHeight / 2.f};
// Where the stars land (screen points), and the boss stamp.
constexpr Vec2 kStarSpots[] = {{552, 92}, {623, 130}, {694, 99}};
// The plinth behind them (screen points): clear of the button row on its left and of the
// stats board above.
constexpr float kPlinthLeft = 507, kPlinthRight = 747, kPlinthBottom = 10, kPlinthTop = 184;

// The count-up numbers of the win board: where the code puts each number's bottom left corner,
// its digits' size there and the most digits it shows. Each slot is centred on its digits.
struct Counter {
    const char* label;
    Vec2 at;
    float scale;
    int digits;
};
constexpr float kDigitWidth = 20, kDigitHeight = 19;
constexpr Counter kCounters[] = {{"Kills", {654, 388}, 1.f, 3},
                                 {"Best combo", {619, 301}, 1.1f, 3},
                                 // Room for the total and the bonus sign beside it.
                                 {"Coins", {573, 205}, 1.2f, 7}};
constexpr float kSlotPadX = 12, kSlotPadY = 7;
constexpr int kStatsWidth = 370, kStatsHeight = 238;
constexpr Vec2 kStatsCentre{605, 309};
constexpr int kWinTitleWidth = 320, kWinTitleHeight = 56;
constexpr Vec2 kWinTitle{605, 450};

// Task marks (36 square) sit at the slots, each task's text with its bottom left corner at
// kTaskText from there; a row band holds both.
constexpr Vec2 kTaskSlots[] = {{257, 368}, {257, 320}, {257, 272}};
constexpr Vec2 kTaskText{-124, -12};
constexpr float kTaskMarkHalf = 18, kTaskRowPad = 6;
constexpr float kTaskRowLeft = kTaskText.x - kTaskRowPad;
constexpr float kTaskRowRight = kTaskMarkHalf + kTaskRowPad;
constexpr float kTaskRowBottom = -kTaskMarkHalf - 2;
constexpr float kTaskRowTop = kTaskText.y + kTaskPictureHeight + 3;
constexpr int kTasksWidth = 180, kTasksHeight = 200;
constexpr Vec2 kTasksCentre{205, 335};

constexpr Vec2 kLossBanner{400, 330};
constexpr Vec2 kLossNote{400, 236};
constexpr Vec2 kLossShop{250, 110};
constexpr Vec2 kLossReplay{400, 110};
constexpr Vec2 kLossMenu{550, 110};
constexpr int kLossButtonWidth = 140, kLossButtonHeight = 52;

// Canvas rows grow downwards: a screen y inside a picture centred at `centreY`.
float rowY(float screenY, float centreY, int height) {
    return height / 2.f - (screenY - centreY);
}
float colX(float screenX, float centreX, int width) {
    return width / 2.f + (screenX - centreX);
}

Canvas statsBoard() {
    Canvas c = panel(kStatsWidth, kStatsHeight, pal::withAlpha(pal::kNight, 235), 22);
    TextStyle label{22, pal::kPaper, FontFace::Bold, TextAlign::Right};
    for (const Counter& n : kCounters) {
        float digitsWidth = kDigitWidth * n.scale * n.digits, digitsHeight = kDigitHeight * n.scale;
        float left = colX(n.at.x - kSlotPadX, kStatsCentre.x, kStatsWidth);
        float top = rowY(n.at.y + digitsHeight + kSlotPadY, kStatsCentre.y, kStatsHeight);
        float width = digitsWidth + 2 * kSlotPadX, height = digitsHeight + 2 * kSlotPadY;
        fillRounded(c, left, top, width, height, 12, pal::withAlpha(pal::kInk, 200));
        strokeRounded(c, left, top, width, height, 12, 2, pal::kSlate);
        outlinedText(c, n.label, 14, top, left - 12 - 14, height, label, 2.f);
    }
    return c;
}

// A plinth behind the star spots; the rest of the board is clear.
Canvas starBoard() {
    Canvas c(kStarBoardWidth, kStarBoardHeight);
    float left = colX(kPlinthLeft, kStarBoardCentre.x, kStarBoardWidth);
    float right = colX(kPlinthRight, kStarBoardCentre.x, kStarBoardWidth);
    float top = rowY(kPlinthTop, kStarBoardCentre.y, kStarBoardHeight);
    float bottom = rowY(kPlinthBottom, kStarBoardCentre.y, kStarBoardHeight);
    drawPanel(c, left, top, right - left, bottom - top, pal::withAlpha(pal::kShadow, 235), 26);
    // Below the middle star, between the two lower ones.
    TextStyle label{16, pal::kMist, FontFace::Bold, TextAlign::Centre};
    float middle = colX(kStarSpots[1].x, kStarBoardCentre.x, kStarBoardWidth);
    outlinedText(c, "Rating", middle - 40, bottom - 40, 80, 22, label, 1.5f);
    return c;
}

Canvas tasksBoard() {
    Canvas c = panel(kTasksWidth, kTasksHeight, pal::withAlpha(pal::kNight, 235), 22);
    TextStyle title{24, pal::kGold, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Tasks", 0, 6, kTasksWidth, 30, title, 2.f);
    for (Vec2 slot : kTaskSlots) {
        float left = colX(slot.x + kTaskRowLeft, kTasksCentre.x, kTasksWidth);
        float top = rowY(slot.y + kTaskRowTop, kTasksCentre.y, kTasksHeight);
        fillRounded(c, left, top, kTaskRowRight - kTaskRowLeft, kTaskRowTop - kTaskRowBottom, 10,
                    pal::withAlpha(pal::kInk, 170));
        c.fillCircle(colX(slot.x, kTasksCentre.x, kTasksWidth),
                     rowY(slot.y, kTasksCentre.y, kTasksHeight), 16,
                     pal::withAlpha(pal::kSlate, 220));
    }
    return c;
}

Canvas lossNote() {
    constexpr int kWidth = 440, kHeight = 56;
    Canvas c = panel(kWidth, kHeight, pal::withAlpha(pal::kInk, 220), 16);
    TextStyle text{22, pal::kPaper, FontFace::Bold, TextAlign::Centre};
    c.drawText("Your hero fell. Try again!", 12, 0, kWidth - 24, kHeight, text);
    return c;
}

void writeResultPanel(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/8");
    LayoutDocument doc(screen("ccbGameoverMenu"));
    LayoutNode& root = doc.root();
    std::vector<LayoutNode*> win, lose;
    auto add = [](std::vector<LayoutNode*>& group, LayoutNode& n) {
        n.visible(false);
        group.push_back(&n);
        return &n;
    };

    LayoutNode* tasks =
        add(win, root.add(sprite(pictures.add("tasks", tasksBoard()), kTasksCentre)));
    std::vector<LayoutNode*> slots;
    for (size_t i = 0; i < 3; ++i) {
        slots.push_back(add(win, root.add(node(kTaskSlots[i]))));
        slots.back()->tag(kTaskSlotTags[i]);
    }
    LayoutNode* stats =
        add(win, root.add(sprite(pictures.add("stats", statsBoard()), kStatsCentre)));
    LayoutNode* board =
        add(win, root.add(sprite(pictures.add("stars", starBoard()), kStarBoardCentre)));
    board->tag(kStarBoardTag);
    LayoutNode* title =
        add(win, root.add(sprite(pictures.add("clear", ribbon("Level Clear!", kWinTitleWidth,
                                                              kWinTitleHeight, pal::kGrass)),
                                 kWinTitle)));

    LayoutNode* banner = add(
        lose,
        root.add(sprite(pictures.add("failed", ribbon("Mission Failed", 440, 84, pal::kEnemyRed)),
                        kLossBanner)));
    LayoutNode* note = add(lose, root.add(sprite(pictures.add("note", lossNote()), kLossNote)));
    LayoutNode* buttons = add(lose, root.add(menu()));
    addWordItems(*buttons, pictures,
                 {{"shop", "Shop", "On1", kLossShop, styles::kGold},
                  {"replay", "Replay", "On3", kLossReplay, styles::kGreen},
                  {"menu", "Menu", "On2", kLossMenu, styles::kSlate}},
                 kLossButtonWidth, kLossButtonHeight);

    doc.timeline(kLoss, kLossTime).callback(kLossTime, "over");
    showIn(lose, kLoss, true);
    easeMove(*banner, kLoss, kLossBanner + Vec2(0, 300), kLossBanner, 0, 0.6f);
    fade(*note, kLoss, 0, 255, 0.5f, 0.9f);
    easeMove(*buttons, kLoss, Vec2(0, -200), Vec2(), 0.5f, kLossTime);

    doc.timeline(kLossLoop, kLossLoopTime).callback(kLossLoopTime, "repeat");
    showIn(lose, kLossLoop, true);
    pulse(*banner, kLossLoop, 0, kLossLoopTime, 1, 1.f, 1.06f);

    doc.timeline(kWin, kWinTime);
    showIn(win, kWin, true);
    std::vector<LayoutNode*> left{tasks};
    left.insert(left.end(), slots.begin(), slots.end());
    slideAll(left, kWin, Vec2(-420, 0), Vec2(), 0, 0.6f);
    slideAll({stats}, kWin, Vec2(420, 0), Vec2(), 0, 0.6f);
    // Up from below only: the panel reads the board's x when the win starts.
    slideAll({board}, kWin, Vec2(0, -kStarBoardHeight - 20), Vec2(), 0.4f, 1.0f);
    popIn(*title, kWin, 0.5f, kWinTime);

    doc.timeline(kWinButtons, kWinButtonsTime);
    showIn(win, kWinButtons, true);
    pulse(*title, kWinButtons, 0, kWinButtonsTime, 1, 1.f, 1.12f);
    doc.write(writer, "8.ccbi");
}

// The row after a win: the four buttons on the points of its focus grid, and the choice of
// another hero beside them for touch. Its tray stays below the win board's coins and left of
// the star plinth.
void writeResultRow(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/9");
    LayoutDocument doc(screen("ccbGameoverBtnMenu"));
    LayoutNode& root = doc.root();
    constexpr int kTrayWidth = 493, kTrayHeight = 168;
    constexpr Vec2 kTrayCentre{10 + kTrayWidth / 2.f, 12 + kTrayHeight / 2.f};
    LayoutNode& tray = root.add(sprite(
        pictures.add("tray", panel(kTrayWidth, kTrayHeight, pal::withAlpha(pal::kInk, 200), 22)),
        kTrayCentre));
    LayoutNode& buttons = root.add(menu());
    constexpr int kButtonWidth = 136, kHeroesWidth = 110, kButtonHeight = 56;
    addWordItems(buttons, pictures,
                 {{"next", "Next", "On1", {128, 141}, styles::kGreen},
                  {"replay", "Replay", "On3", {315, 141}, styles::kBlue},
                  {"shop", "Shop", "On2", {90, 52}, styles::kGold},
                  {"menu", "Menu", "On4", {273, 52}, styles::kSlate}},
                 kButtonWidth, kButtonHeight);
    addWordItem(buttons, pictures, {"heroes", "Heroes", "On5", {440, 52}, styles::kTeal},
                kHeroesWidth, kButtonHeight);
    std::vector<LayoutNode*> all{&tray, &buttons};
    for (LayoutNode* n : all) n->visible(false);
    doc.timeline(kRowIn, kRowTime);
    showIn(all, kRowIn, true);
    slideAll(all, kRowIn, Vec2(-kTrayWidth - 20, 0), Vec2(), 0, kRowTime);
    doc.write(writer, "9.ccbi");
}

}  // namespace

void writeResultLayouts(ContentWriter& writer) {
    writeResultPanel(writer);
    writeResultRow(writer);
}

}  // namespace content
