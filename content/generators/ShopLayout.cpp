// "5.ccbi": the shop of the menu scene. The shop's code draws the cards into the card container
// (tag 204) at fixed points, so the container sits where those points land on the tap slots of
// the shop's touch and key handling; the detail panel (tag 401) holds the buy, equip and upgrade
// buttons that the code adds at fixed points too, so in the detail view it stands where those
// fall on the key points. The shop's background is drawn over the card container and its
// backdrop (tag 400) and has a window cut where the cards show; in the detail view the panel
// covers that window.
//
// Timelines: "Default Timeline" brings everything in; "fanhui" takes it all off the screen, where
// it stays (it is played when the menu scene builds the shop). A page change ("zhuan" right,
// "zhuan2" left) sends the card container out within 0.4 s, when the code refills it, and brings
// it back. "zhuan shang" trades the cards for the detail panel, "zhuan shang2" trades them back,
// "zhuan shang3" turns the panel over and ends with "changeshow", and "zhuan copy" flashes the
// slot bar on an equip. A timeline resets whatever it does not key to the file's values, which
// are the list view's, so the timelines played in the detail view key the detail view's places.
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

const char* const kIn = "Default Timeline";
const char* const kOut = "fanhui";
const char* const kPageRight = "Default Timeline zhuan";
const char* const kPageLeft = "Default Timeline zhuan2";
const char* const kToDetail = "Default Timeline zhuan shang";
const char* const kToList = "Default Timeline zhuan shang2";
const char* const kTurnOver = "Default Timeline zhuan shang3";
const char* const kEquip = "Default Timeline zhuan copy";

constexpr float kInTime = 0.5f;
constexpr float kOutTime = 0.5f;
// The code refills the cards 0.4 s into a page change: the container is out of sight by then.
constexpr float kPageOutEnd = 0.35f;
constexpr float kPageRefill = 0.4f;
constexpr float kPageTime = 0.75f;
constexpr float kViewTime = 0.5f;
constexpr float kTurnTime = 0.4f;
constexpr float kEquipTime = 0.4f;

constexpr int kMarkerTags[] = {200, 201, 202, 203, 199, 1};
constexpr float kMarkerLeft = 264, kMarkerStep = 24, kMarkerY = 120;
constexpr int kCardsTag = 204;
constexpr Vec2 kCards{60, 147};
constexpr int kBackdropTag = 400;
constexpr Vec2 kBackdrop{80, 140};
constexpr int kBackdropWidth = 484, kBackdropHeight = 288;
constexpr int kCoinTag = 205, kMedalTag = 206;
constexpr Vec2 kCoinPlaque{552, 394}, kMedalPlaque{674, 394};
constexpr int kPlaqueWidth = 120, kPlaqueHeight = 80;
constexpr int kStageTag = 207;
constexpr Vec2 kStage{520, 128};
constexpr Vec2 kHeroFoot{159, 28};
constexpr int kSlotBarTag = 211;
constexpr Vec2 kSlotBar{136, -6};
constexpr Vec2 kSlotCentres[] = {{111, 39}, {233, 39}};
constexpr int kSlotWidth = 105, kSlotHeight = 54;
constexpr int kPanelTag = 401;
constexpr Vec2 kPanelShown{71, 141};
constexpr Vec2 kPanelHidden{71, -340};
constexpr int kPanelWidth = 500, kPanelHeight = 290;
// Inside the panel: the back-to-list button lands on (91, 419).
constexpr Vec2 kBackInPanel{20, 278};
constexpr int kBackWidth = 110, kBackHeight = 44;
// The return button: its word shows above the key prompts (which end at y 90); its clear lower
// part reaches down over (88, 57).
constexpr Vec2 kReturn{88, 96};
constexpr int kReturnWidth = 130, kReturnHeight = 112, kReturnFace = 48;

// Where the list view's nodes come from and go to.
constexpr Vec2 kOffLeft{-640, 0};
constexpr Vec2 kOffRight{640, 0};
constexpr Vec2 kOffUp{0, 200};
constexpr Vec2 kOffDown{0, -160};

Canvas backdrop() {
    Canvas c = panel(kBackdropWidth, kBackdropHeight, pal::withAlpha(pal::kNight, 245), 20);
    return c;
}

Canvas plaque(const std::string& word) {
    Canvas c = panel(kPlaqueWidth, kPlaqueHeight, pal::withAlpha(pal::kShadow, 235), 14);
    TextStyle caption{13, pal::kMist, FontFace::Bold, TextAlign::Right};
    outlinedText(c, word, 0, 4, kPlaqueWidth - 10, 18, caption, 1.f);
    return c;
}

Canvas stageFloor() {
    Canvas c(220, 40);
    c.fillEllipse(110, 20, 104, 16, pal::withAlpha(pal::kInk, 150));
    c.strokeEllipse(110, 20, 104, 16, 2, pal::withAlpha(pal::kGold, 150));
    return c;
}

Canvas slotBar() {
    const int width = 350, height = 68;
    Canvas c = panel(width, height, pal::withAlpha(pal::kShadow, 230), 14);
    TextStyle caption{12, pal::kMist, FontFace::Bold, TextAlign::Centre};
    const char* words[] = {"MELEE", "GUN"};
    for (int i = 0; i < 2; ++i) {
        // Picture rows run downwards: the slot's centre is kSlotCentres[i] from the bottom.
        float cx = kSlotCentres[i].x, cy = height - kSlotCentres[i].y;
        fillRounded(c, cx - kSlotWidth / 2.f, cy - kSlotHeight / 2.f, kSlotWidth, kSlotHeight, 10,
                    pal::withAlpha(pal::kInk, 200));
        strokeRounded(c, cx - kSlotWidth / 2.f, cy - kSlotHeight / 2.f, kSlotWidth, kSlotHeight, 10,
                      2, pal::kGoldDark);
        outlinedText(c, words[i], cx - 50, cy + kSlotHeight / 2.f - 16, 100, 14, caption, 1.f);
    }
    return c;
}

Canvas detailPanel() {
    Canvas c = panel(kPanelWidth, kPanelHeight, pal::withAlpha(pal::kNight, 250), 22);
    // The weapon's plinth on the left, the figures' column on the right.
    fillRounded(c, 40, 40, 290, 200, 18, pal::withAlpha(pal::kShadow, 200));
    fillRounded(c, 328, 40, 156, 190, 14, pal::withAlpha(pal::kInk, 120));
    return c;
}

Canvas returnPicture() {
    Canvas c = clearPicture(kReturnWidth, kReturnHeight);
    Canvas face = wordButton("Leave", kReturnWidth - 10, kReturnFace, styles::kRed, false);
    c.blit(face, 5, 2);
    return c;
}

Canvas returnPressed() {
    Canvas c = clearPicture(kReturnWidth, kReturnHeight);
    Canvas face = wordButton("Leave", kReturnWidth - 10, kReturnFace, styles::kRed, true);
    c.blit(face, 5, 2);
    return c;
}

// Holds the detail view's places for a timeline played while it is up.
void holdDetail(LayoutNode& cards, LayoutNode& panelNode, const std::string& timeline) {
    cards.moveKey(timeline, 0, kCards + kOffLeft, Ease::Instant);
    panelNode.moveKey(timeline, 0, kPanelShown, Ease::Instant);
}

}  // namespace

void writeShopLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/5");
    LayoutDocument doc(screen("ccbShopMenu"));
    LayoutNode& root = doc.root();

    LayoutNode& back = root.add(sprite(pictures.add("backdrop", backdrop()), kBackdrop));
    back.tag(kBackdropTag).anchor(0, 0);
    LayoutNode& cards = root.add(node(kCards));
    cards.tag(kCardsTag);

    std::vector<LayoutNode*> markers;
    for (size_t i = 0; i < std::size(kMarkerTags); ++i) {
        LayoutNode& holder = root.add(node({kMarkerLeft + kMarkerStep * i, kMarkerY}));
        markers.push_back(&holder.tag(kMarkerTags[i]));
    }

    LayoutNode& coins = root.add(sprite(pictures.add("coins", plaque("COINS")), kCoinPlaque));
    coins.tag(kCoinTag).anchor(0, 0);
    LayoutNode& medals = root.add(sprite(pictures.add("medals", plaque("MEDALS")), kMedalPlaque));
    medals.tag(kMedalTag).anchor(0, 0);

    LayoutNode& stage = root.add(node(kStage));
    stage.tag(kStageTag);
    stage.add(sprite(pictures.add("floor", stageFloor()), kHeroFoot - Vec2(0, 4)));

    LayoutNode& slots = root.add(sprite(pictures.add("slots", slotBar()), kSlotBar));
    slots.tag(kSlotBarTag).anchor(0, 0);

    LayoutNode& detail = root.add(sprite(pictures.add("detail", detailPanel()), kPanelHidden));
    detail.tag(kPanelTag).anchor(0, 0);
    LayoutNode& detailMenu = detail.add(menu());
    addWordItem(detailMenu, pictures, {"back", "List", "On6", kBackInPanel, styles::kSlate},
                kBackWidth, kBackHeight);

    LayoutNode& leave = root.add(menu());
    leave.add(imageItem(pictures.add("return", returnPicture()),
                        pictures.add("return_on", returnPressed()), "On5", kReturn));

    // In and out: cards from the left, plaques from above, the slot bar and markers from below.
    struct Slide {
        LayoutNode* node;
        Vec2 offset;
    };
    std::vector<Slide> slides = {{&back, kOffLeft}, {&cards, kOffLeft}, {&coins, kOffUp},
                                 {&medals, kOffUp}, {&slots, kOffDown}, {&leave, kOffLeft}};
    for (LayoutNode* m : markers) slides.push_back({m, kOffDown});
    doc.timeline(kIn, kInTime);
    doc.timeline(kOut, kOutTime);
    for (const Slide& s : slides) {
        slideAll({s.node}, kIn, s.offset, Vec2(), 0, kInTime);
        slideAll({s.node}, kOut, Vec2(), s.offset, 0, kOutTime);
    }
    detail.moveKey(kOut, 0, kPanelHidden, Ease::Instant);

    doc.timeline(kPageRight, kPageTime);
    doc.timeline(kPageLeft, kPageTime);
    for (auto [timeline, away] :
         {std::pair{kPageRight, kOffLeft}, std::pair{kPageLeft, kOffRight}}) {
        easeMove(cards, timeline, kCards, kCards + away, 0, kPageOutEnd);
        cards.moveKey(timeline, kPageRefill, kCards - away, Ease::Instant);
        easeMove(cards, timeline, kCards - away, kCards, kPageRefill + 0.01f, kPageTime);
    }

    doc.timeline(kToDetail, kViewTime);
    doc.timeline(kToList, kViewTime);
    easeMove(cards, kToDetail, kCards, kCards + kOffLeft, 0, kViewTime * 0.6f);
    easeMove(detail, kToDetail, kPanelHidden, kPanelShown, kViewTime * 0.3f, kViewTime);
    easeMove(detail, kToList, kPanelShown, kPanelHidden, 0, kViewTime * 0.6f);
    easeMove(cards, kToList, kCards + kOffLeft, kCards, kViewTime * 0.3f, kViewTime);

    doc.timeline(kTurnOver, kTurnTime).callback(kTurnTime, "changeshow");
    holdDetail(cards, detail, kTurnOver);
    detail.key(kTurnOver, "scale", 0, point({1, 1}));
    detail.key(kTurnOver, "scale", kTurnTime / 2, point({0.02f, 1}));
    detail.key(kTurnOver, "scale", kTurnTime, point({1, 1}));

    doc.timeline(kEquip, kEquipTime);
    holdDetail(cards, detail, kEquip);
    blink(slots, kEquip, 0, kEquipTime / 2, 2, 60);

    doc.write(writer, "5.ccbi");
}

}  // namespace content
