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
// Timeline2" takes everything off the screen again, where the panel then stays.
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
constexpr Vec2 kOfferTab{215, 408};
constexpr Vec2 kOfferBuy{538, 274};
constexpr Vec2 kClosePoint{70, 39};
constexpr Vec2 kReward{729, 380};
constexpr int kBoxSide = 160;
// The boxes stand 157 points apart: a little narrower than their tap areas, so they do not touch.
constexpr int kBoxArtWidth = 150;
constexpr float kExitX = 729;
constexpr int kExitWidth = 114, kExitHeight = 46;

enum class Goods { Heal, Ammo, Grenade };

struct Box {
    int tag;
    const char* name;
    const char* caption;
    Goods goods;
    Vec2 at;
    Vec2 stock;  // where the code draws the stock, from the box's bottom-left corner
    const char* callback;
};

const Box kBoxes[] = {
    {2, "heal", "Heal pack", Goods::Heal, {210, 161}, {94, 59}, "On2"},
    {3, "ammo", "Ammo", Goods::Ammo, {367, 161}, {78, 57}, "On3"},
    {4, "grenade", "Grenade", Goods::Grenade, {524, 161}, {83, 57}, "On4"},
};
// Every box's price is drawn here, from its bottom-left corner.
constexpr Vec2 kPrice{70, 24};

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

// A box of goods: caption, picture, the stock line and a price tag along the bottom. Canvas rows
// run downwards, so a point from the bottom-left corner sits at (x, side - y).
Canvas goodsBox(const Box& box) {
    Canvas c = panel(kBoxArtWidth, kBoxSide, pal::kPaper, 16);
    TextStyle caption{17, pal::kInk, FontFace::Bold, TextAlign::Centre};
    c.drawText(box.caption, 8, 8, kBoxArtWidth - 16, 22, caption);
    float iconY = 56;
    switch (box.goods) {
        case Goods::Heal:
            drawHealPack(c, kBoxArtWidth / 2.f, iconY, 52);
            break;
        case Goods::Ammo:
            for (int i = -1; i <= 1; ++i) drawBullet(c, kBoxArtWidth / 2.f + i * 16, iconY, 44);
            break;
        case Goods::Grenade:
            drawGrenade(c, kBoxArtWidth / 2.f, iconY, 52);
            break;
    }
    float stockY = kBoxSide - box.stock.y;
    fillRounded(c, box.stock.x - 22, stockY - 13, 52, 26, 8, pal::withAlpha(pal::kInk, 200));
    TextStyle own{14, pal::kSlate, FontFace::Bold, TextAlign::Right};
    c.drawText("Own", 8, stockY - 12, box.stock.x - 22 - 12, 24, own);

    float priceY = kBoxSide - kPrice.y;
    fillRounded(c, 8, priceY - 17, kBoxArtWidth - 16, 34, 10, pal::kInk);
    fillRounded(c, 11, priceY - 14, kBoxArtWidth - 22, 28, 8, pal::kGrass);
    drawCoin(c, 25, priceY, 22);
    fillRounded(c, kPrice.x - 26, priceY - 11, 56, 22, 6, pal::withAlpha(pal::kInk, 200));
    TextStyle buy{15, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "BUY", kPrice.x + 30, priceY - 12, kBoxArtWidth - 11 - kPrice.x - 30, 24, buy,
                 1.f);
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
    part(root.add(sprite(pictures.add("offer_tab", ribbon("Special offer", 150, 30, pal::kEmber)),
                         kOfferTab)));
    part(root.add(node(kOffer))).tag(kOfferTag);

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
    addWordItem(part(root.add(menu())), pictures,
                {"close", "Close", "On5", kClosePoint, styles::kRed}, 120, 50);
    part(root.add(node(kReward))).tag(kRewardTag);

    // Sparkles around the offer fill the list up to the exits.
    std::string star = pictures.add("sparkle", sparkle());
    const Vec2 kSparkles[] = {{180, 420}, {590, 420}, {176, 238}, {592, 236}, {300, 432},
                              {470, 432}, {120, 300}, {650, 300}, {385, 245}};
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
    slideAll(panelParts, kClose, Vec2(), kScreenAbove, 0, kCloseTime);
    slideAll(exits, kClose, Vec2(), kRight, 0, kCloseTime);
    doc.write(writer, "25.ccbi");
}

}  // namespace content
