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
constexpr int kStarBoardWidth = 616, kStarBoardHeight = 180;
constexpr Vec2 kStarBoardCentre{480, kStarBoardHeight / 2.f};
// Where the stars land (screen points), and the boss stamp.
constexpr Vec2 kStarSpots[] = {{552, 92}, {623, 130}, {694, 99}};

// The count-up numbers of the win board.
constexpr Vec2 kKills{654, 388};
constexpr Vec2 kCombo{619, 301};
constexpr Vec2 kCoins{573, 205};
constexpr int kStatsWidth = 370, kStatsHeight = 250;
constexpr Vec2 kStatsCentre{605, 295};
constexpr Vec2 kWinTitle{605, 440};

// Task marks sit at the slots; the task text goes 124 points to their left.
constexpr Vec2 kTaskSlots[] = {{345, 375}, {345, 325}, {345, 275}};
constexpr int kTasksWidth = 350, kTasksHeight = 200;
constexpr Vec2 kTasksCentre{205, 330};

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
    struct Row {
        const char* label;
        Vec2 number;
        float slotWidth;
    };
    TextStyle label{22, pal::kPaper, FontFace::Bold, TextAlign::Right};
    for (const Row& r :
         {Row{"Kills", kKills, 90}, Row{"Best combo", kCombo, 90}, Row{"Coins", kCoins, 150}}) {
        float y = rowY(r.number.y, kStatsCentre.y, kStatsHeight);
        float x = colX(r.number.x, kStatsCentre.x, kStatsWidth);
        // The slot is wide enough for a number centred on the spot or starting there.
        fillRounded(c, x - 45, y - 20, r.slotWidth + 25, 40, 12, pal::withAlpha(pal::kInk, 200));
        strokeRounded(c, x - 45, y - 20, r.slotWidth + 25, 40, 12, 2, pal::kSlate);
        outlinedText(c, r.label, 14, y - 18, x - 45 - 24, 36, label, 2.f);
    }
    return c;
}

// A plinth behind the star spots; the left part of the board is clear.
Canvas starBoard() {
    Canvas c(kStarBoardWidth, kStarBoardHeight);
    float left = kStarBoardWidth / 2.f + (kStarSpots[0].x - 80 - kStarBoardCentre.x);
    float right = kStarBoardWidth / 2.f + (kStarSpots[2].x + 80 - kStarBoardCentre.x);
    drawPanel(c, left, 30, right - left, kStarBoardHeight - 38, pal::withAlpha(pal::kShadow, 235),
              26);
    TextStyle label{16, pal::kMist, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Rating", left, 34, right - left, 22, label, 1.5f);
    return c;
}

Canvas tasksBoard() {
    Canvas c = panel(kTasksWidth, kTasksHeight, pal::withAlpha(pal::kNight, 235), 22);
    TextStyle title{24, pal::kGold, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Tasks", 0, 8, kTasksWidth, 34, title, 2.f);
    for (Vec2 slot : kTaskSlots) {
        float y = rowY(slot.y, kTasksCentre.y, kTasksHeight);
        float x = colX(slot.x, kTasksCentre.x, kTasksWidth);
        fillRounded(c, 16, y - 21, x - 16 + 22, 42, 10, pal::withAlpha(pal::kInk, 170));
        c.fillCircle(x, y, 16, pal::withAlpha(pal::kSlate, 220));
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
    LayoutNode* title = add(
        win, root.add(sprite(pictures.add("clear", ribbon("Level Clear!", 320, 62, pal::kGrass)),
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
// another hero beside them for touch.
void writeResultRow(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/9");
    LayoutDocument doc(screen("ccbGameoverBtnMenu"));
    LayoutNode& root = doc.root();
    constexpr int kTrayWidth = 540, kTrayHeight = 204;
    constexpr Vec2 kTrayCentre{268, 100};
    Canvas trayPicture = panel(kTrayWidth, kTrayHeight, pal::withAlpha(pal::kInk, 200), 22);
    TextStyle heading{18, pal::kMist, FontFace::Bold, TextAlign::Centre};
    outlinedText(trayPicture, "What next?", 0, 4, kTrayWidth, 24, heading, 1.5f);
    LayoutNode& tray = root.add(sprite(pictures.add("tray", trayPicture), kTrayCentre));
    LayoutNode& buttons = root.add(menu());
    constexpr int kButtonWidth = 136, kHeroesWidth = 118, kButtonHeight = 56;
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
