// "25.ccbi": the panel for restocking with coins, after a level and (as the supply form) during
// play. The panel's code draws the special offer into holder 1, the stock and price numbers into
// the three boxes tagged 2-4 (points measured from each box's bottom-left corner), hides the
// offer's buy button (tag 5) once it is bought, puts an achievement reward into holder 7, and in
// the supply form hides the root's children at list positions 22-26: the five exits of the result
// row, so those sit exactly there. A box is bought by a tap anywhere on it (its focus point is
// at its centre for ammunition and grenades, at its price for heal packs), so each box has a
// clear tap area of its size behind it.
//
// "Default Timeline" (after a win and in the supply form) and "Default Timeline3" (after a loss,
// with its own title) drop the panel in and slide the exits in from the right; "Default
// Timeline2" hides Close and takes everything else off the screen again, where the panel then
// stays.
#include <algorithm>
#include <stdexcept>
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

const char* const kOpen = "Default Timeline";
const char* const kClose = "Default Timeline2";
const char* const kOpenAfterLoss = "Default Timeline3";
constexpr float kOpenTime = 1.0f;
constexpr float kCloseTime = 0.5f;
constexpr Vec2 kRight{200, 0};

constexpr int kOfferTag = 1;
constexpr int kOfferBuyTag = 5;
constexpr int kRewardTag = 7;
constexpr size_t kFirstExitPosition = 22;

constexpr Vec2 kBoard{385, 257};
constexpr int kBoardWidth = 560, kBoardHeight = 400;
constexpr Vec2 kTitle{385, 452};
constexpr Vec2 kOffer{383, 327};
constexpr int kOfferWidth = 420, kOfferHeight = 186;
constexpr Vec2 kOfferTab{215, 410};
constexpr Vec2 kOfferBuy{538, 274};
constexpr Vec2 kClosePoint{70, 39};
constexpr Vec2 kReward{729, 380};
constexpr int kBoxSide = 160;
// The boxes stand 157 points apart: a little narrower than their tap areas, so they do not touch.
constexpr int kBoxArtWidth = 150;
constexpr float kExitX = 729;
constexpr int kExitWidth = 114, kExitHeight = 46;

enum class Goods { Heal, Ammo, Grenade };

// The code draws its numbers from 19 x 24 digit cells, growing right and up from the point it
// names; a slot is the size of its widest number at the code's scale, plus a margin.
constexpr float kDigitWidth = 19, kDigitHeight = 24;
constexpr float kSlotMarginX = 5, kSlotMarginY = 3;

struct Number {
    Vec2 at;  // where the code draws it, from the box's bottom-left corner
    float scale;
    int widest;  // digits of the largest number it shows
};

struct Box {
    int tag;
    const char* name;
    const char* caption;
    Goods goods;
    Vec2 at;
    Number stock;
    const char* callback;
};

// Stocks: heal packs stop at 3, rounds at 999, grenades at 99.
const Box kBoxes[] = {
    {2, "heal", "Heal pack", Goods::Heal, {210, 161}, {{94, 59}, 0.8f, 1}, "On2"},
    {3, "ammo", "Ammo", Goods::Ammo, {367, 161}, {{78, 57}, 0.7f, 3}, "On3"},
    {4, "grenade", "Grenade", Goods::Grenade, {524, 161}, {{83, 57}, 0.8f, 2}, "On4"},
};
// Every box's price, up to three digits.
constexpr Number kPrice{{70, 24}, 0.8f, 3};

// A slot's rectangle in canvas pixels (rows run downwards, so a point from the bottom-left
// corner sits at (x, side - y)); a one-digit slot is as wide as two, the digit kept centred.
struct Slot {
    float x, y, width, height;
};
Slot slotOf(const Number& n) {
    const float digits = n.widest * kDigitWidth * n.scale;
    const float width = std::max(digits, 2 * kDigitWidth * n.scale) + 2 * kSlotMarginX;
    const float height = kDigitHeight * n.scale + 2 * kSlotMarginY;
    const float left = n.at.x - kSlotMarginX - (width - 2 * kSlotMarginX - digits) / 2;
    return {left, kBoxSide - n.at.y - height + kSlotMarginY, width, height};
}

Canvas supplyBoard() {
    Canvas c = panel(kBoardWidth, kBoardHeight, pal::withAlpha(pal::kNight, 240), 26);
    return c;
}

Canvas offerFrame() {
    Canvas c(kOfferWidth, kOfferHeight);
    fillRounded(c, 0, 0, kOfferWidth, kOfferHeight, 18, pal::kGoldDark);
    fillRounded(c, 4, 4, kOfferWidth - 8, kOfferHeight - 8, 15, pal::withAlpha(pal::kInk, 230));
    strokeRounded(c, 9, 9, kOfferWidth - 18, kOfferHeight - 18, 12, 2,
                  pal::withAlpha(pal::kGold, 150));
    return c;
}

// A box of goods, from the top: caption, picture, the stock in its slot after "Own", and the
// price bar along the bottom reading "BUY", the price in its slot, and the coin.
Canvas goodsBox(const Box& box) {
    Canvas c = panel(kBoxArtWidth, kBoxSide, pal::kPaper, 16);
    TextStyle caption{17, pal::kInk, FontFace::Bold, TextAlign::Centre};
    c.drawText(box.caption, 8, 8, kBoxArtWidth - 16, 22, caption);
    const float iconY = 54, iconSize = 44;
    switch (box.goods) {
        case Goods::Heal:
            drawHealPack(c, kBoxArtWidth / 2.f, iconY, iconSize);
            break;
        case Goods::Ammo:
            for (int i = -1; i <= 1; ++i)
                drawBullet(c, kBoxArtWidth / 2.f + i * 14, iconY, iconSize - 6);
            break;
        case Goods::Grenade:
            drawGrenade(c, kBoxArtWidth / 2.f, iconY, iconSize);
            break;
    }
    const Slot stock = slotOf(box.stock);
    fillRounded(c, stock.x, stock.y, stock.width, stock.height, 7, pal::withAlpha(pal::kInk, 200));
    TextStyle own{14, pal::kSlate, FontFace::Bold, TextAlign::Right};
    c.drawText("Own", 8, stock.y, stock.x - 6 - 8, stock.height, own);

    const Slot price = slotOf(kPrice);
    const float barY = price.y - 3, barHeight = price.height + 6;
    fillRounded(c, 8, barY, kBoxArtWidth - 16, barHeight, 10, pal::kInk);
    fillRounded(c, 10, barY + 2, kBoxArtWidth - 20, barHeight - 4, 8, pal::kGrass);
    fillRounded(c, price.x, price.y, price.width, price.height, 6, pal::withAlpha(pal::kInk, 200));
    TextStyle buy{15, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "BUY", 12, price.y, price.x - 2 - 12, price.height, buy, 1.f);
    const float coinLeft = price.x + price.width + 2, coinRight = kBoxArtWidth - 12;
    drawCoin(c, (coinLeft + coinRight) / 2, price.y + price.height / 2, coinRight - coinLeft);
    return c;
}

Canvas sparkle() {
    Canvas c(24, 24);
    drawStar(c, 12, 12, 22, pal::kGold);
    return c;
}

}  // namespace

void writeSupplyLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/25");
    LayoutDocument doc(screen("ccbGetItemLayer"));
    LayoutNode& root = doc.root();
    std::vector<LayoutNode*> panelParts, exits;
    auto part = [&panelParts](LayoutNode& n) -> LayoutNode& {
        panelParts.push_back(&n);
        return n;
    };

    part(root.add(sprite(pictures.add("board", supplyBoard()), kBoard)));
    LayoutNode& title = part(root.add(
        sprite(pictures.add("title", ribbon("Supplies", 280, 52, pal::kHeroBlue)), kTitle)));
    LayoutNode& lossTitle = part(root.add(
        sprite(pictures.add("title_retry", ribbon("Restock and retry", 320, 52, pal::kEnemyRed)),
               kTitle)));
    lossTitle.visible(false);
    part(root.add(sprite(pictures.add("offer", offerFrame()), kOffer)));
    part(root.add(node(kOffer))).tag(kOfferTag);
    // After the holder, so the code's card does not cover the tab.
    part(root.add(sprite(pictures.add("offer_tab", ribbon("Special offer", 150, 30, pal::kEmber)),
                         kOfferTab)));

    // Tap areas first, so the boxes (and the numbers the code draws on them) cover them.
    LayoutNode& taps = part(root.add(menu()));
    std::string clear = pictures.add("tap_area", clearPicture(kBoxSide, kBoxSide));
    for (const Box& box : kBoxes) taps.add(imageItem(clear, clear, box.callback, box.at));
    for (const Box& box : kBoxes) {
        part(root.add(sprite(pictures.add(box.name, goodsBox(box)), box.at))).tag(box.tag);
    }

    LayoutNode& offerBuy = part(root.add(menu()));
    offerBuy.tag(kOfferBuyTag);
    addWordItem(offerBuy, pictures, {"buy", "Buy", "On1", kOfferBuy, styles::kGold}, 110, 46);
    LayoutNode& close = part(root.add(menu()));
    addWordItem(close, pictures, {"close", "Close", "On5", kClosePoint, styles::kRed}, 120, 50);
    part(root.add(node(kReward))).tag(kRewardTag);

    // Sparkles around the offer fill the list up to the exits.
    std::string star = pictures.add("sparkle", sparkle());
    const Vec2 kSparkles[] = {{124, 420}, {590, 420}, {176, 238}, {592, 236}, {300, 432},
                              {470, 432}, {120, 300}, {650, 300}, {120, 140}};
    std::vector<LayoutNode*> sparkles;
    for (Vec2 at : kSparkles) sparkles.push_back(&part(root.add(sprite(star, at))));
    if (root.children().size() != kFirstExitPosition) {
        throw std::logic_error("25.ccbi: the exits must start at list position 22");
    }

    // The four exits of the exit column's focus points, and the choice of hero above them, each
    // in its own menu.
    for (const WordButton& e :
         {WordButton{"exit_heroes", "Heroes", "On10", {kExitX, 295}, styles::kTeal},
          WordButton{"exit_replay", "Replay", "On9", {kExitX, 228}, styles::kBlue},
          WordButton{"exit_next", "Next", "On7", {kExitX, 161}, styles::kGreen},
          WordButton{"exit_shop", "Shop", "On6", {kExitX, 94}, styles::kGold},
          WordButton{"exit_menu", "Menu", "On8", {kExitX, 30}, styles::kSlate}}) {
        LayoutNode& exit = root.add(menu());
        addWordItem(exit, pictures, e, kExitWidth, kExitHeight);
        exits.push_back(&exit);
    }

    for (const char* open : {kOpen, kOpenAfterLoss}) {
        doc.timeline(open, kOpenTime);
        slideAll(panelParts, open, kScreenAbove, Vec2(), 0, 0.6f);
        slideAll(exits, open, kRight, Vec2(), 0.3f, kOpenTime);
        for (size_t i = 0; i < sparkles.size(); ++i) {
            pulse(*sparkles[i], open, 0.4f + 0.03f * i, 0.3f, 1, 1.f, 1.6f);
        }
    }
    title.visibleKey(kOpenAfterLoss, 0, false);
    lossTitle.visibleKey(kOpenAfterLoss, 0, true);
    doc.timeline(kClose, kCloseTime);
    // The pressed Close goes at once: standing apart below the board, it would otherwise trail
    // the slide up alone over the result screens.
    for (const char* open : {kOpen, kOpenAfterLoss}) close.visibleKey(open, 0, true);
    close.visibleKey(kClose, 0, false);
    slideAll(panelParts, kClose, Vec2(), kScreenAbove, 0, kCloseTime);
    slideAll(exits, kClose, Vec2(), kRight, 0, kCloseTime);
    doc.write(writer, "25.ccbi");
}

}  // namespace content
