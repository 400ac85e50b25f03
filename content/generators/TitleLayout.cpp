// "11.ccbi": the title screen, and "21.ccbi": the help pages it keeps hidden in its achievements
// container. The title's code builds its buttons, list rows, version label and wheel itself;
// the file gives the backdrop, the logo and heroes that drop in, the achievements panel and list
// container that slide in from the right (and out again), the exit item in the top right corner
// that Back taps, and the spare items the code hides by their place in the root's child list.
// A timeline resets what it does not key to the base value, so every base is a resting state:
// the panel and the list rest off screen, the logo and heroes in view.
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

const char* const kEnter = "Default Timeline";
const char* const kListIn = "Default Timeline copy";
const char* const kListOut = "Default Timeline copy copy";
constexpr float kEnterTime = 1.0f;
constexpr float kListInTime = 0.8f;
constexpr float kListOutTime = 0.6f;

constexpr int kPanelTag = 2;
constexpr int kListTag = 3;
constexpr int kGiftTag = 4;
constexpr int kPressOkTag = 98;

constexpr Vec2 kGiftAt{100, 440};
constexpr Vec2 kPanelAt{460, 245};
constexpr Vec2 kListAt{411, 251};
// The panel and the list wait this far right of their places.
constexpr Vec2 kOffRight{820, 0};
constexpr Vec2 kExitAt{765, 333};
constexpr Vec2 kBackAt{73, 43};  // the panel's return item, in screen units
constexpr Vec2 kLogoAt{400, 345};
constexpr Vec2 kHeroesAt{400, 205};
constexpr Vec2 kPressOkAt{400, 122};
constexpr Vec2 kLogoAway{0, 260};

Canvas skyAndHills() {
    Canvas c(art::kScreenW, art::kScreenH);
    float w = art::w(c), h = art::h(c);
    c.verticalGradient(0, 0, w, h * 0.75f, pal::kNight, pal::kSky);
    c.verticalGradient(0, h * 0.75f, w, h * 0.25f, pal::kSky, pal::kHorizon);
    for (int layer = 0; layer < 3; ++layer) {
        float base = h - 150 + 45 * layer;
        std::vector<Vec2> hills{{0, h}};
        for (float x = 0; x <= w; x += 16)
            hills.push_back({x, base - 30 * std::sin(x / (70.f + 40 * layer) + layer * 1.7f)});
        hills.push_back({w, h});
        c.fillPolygon(hills, pal::shade(pal::kMoss, -0.2f * layer));
    }
    return c;
}

Canvas logo() {
    Canvas c(520, 110);
    art::rimText(c, "QUILLBORN", 0, 0, 520, 110, art::textStyle(86, pal::kGold), 5);
    return c;
}

Canvas heroes() {
    Canvas c(620, 150);
    for (int hero = 0; hero < icons::kHeroCount; ++hero)
        icons::heroFigure(c, hero, 110.f + 200.f * hero, 146.f, 140.f, hero == 1);
    return c;
}

Canvas pressOk() {
    Canvas c(300, 34);
    art::rimText(c, "Press OK", 0, 0, 300, 34, art::textStyle(24, pal::kWhite), 2);
    return c;
}

Canvas giftPlate() {
    Canvas c(78, 59);
    art::plate(c, 0, 0, 78, 59, pal::kGold, 12);
    art::rimText(c, "GIFT", 0, 8, 78, 44, art::textStyle(26, pal::kInk), 0);
    return c;
}

Canvas exitCross() {
    Canvas c(44, 44);
    art::plate(c, 0, 0, 44, 44, pal::kEnemyRed, 10);
    art::stroke(c, {13, 13}, {31, 31}, 5, pal::kWhite);
    art::stroke(c, {31, 13}, {13, 31}, 5, pal::kWhite);
    return c;
}

// A spare item of the file: a menu holding one tap area, hidden by the code.
LayoutNode spareItem(const std::string& picture, const std::string& callback, Vec2 at) {
    LayoutNode holder = menu();
    holder.add(imageItem(picture, picture, callback, at));
    return holder;
}

struct HelpPage {
    const char* title;
    std::vector<std::string> lines;
};

// The six pages by number; items "On1" ... "On6" open pages 1, 2, 3, 5, 4, 6.
const HelpPage kHelpPages[] = {
    {"Controls",
     {"Left / Right: walk", "Up: jump, twice for a double jump", "OK: throw a grenade",
      "Down: hero skill", "Back: pause"}},
    {"Items",
     {"Coins buy weapons in the shop", "Red boxes heal, crystals fill the skill",
      "Ammunition boxes refill your gun"}},
    {"Heroes",
     {"Three heroes to play", "The second is unlocked with coins",
      "The robot is built from six parts found in levels"}},
    {"Shop", {"Buy and upgrade weapons", "Grenades and heal packs for the next fight"}},
    {"Daily prize", {"Come back every day", "Spin the wheel for a free prize"}},
    {"Awards", {"Finish tasks to earn medals", "Claim them in this list"}},
};
constexpr int kHelpItemPages[] = {1, 2, 3, 5, 4, 6};

void writeHelp(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/21");
    LayoutDocument doc(screen("ccbHelpLayer"));
    LayoutNode& root = doc.root();
    doc.timeline("Default Timeline", 0.5f);
    LayoutNode& items = root.add(menu());
    for (int n = 1; n <= 6; ++n) {
        const char* title = kHelpPages[kHelpItemPages[n - 1] - 1].title;
        std::string item =
            pictures.add("item" + std::to_string(n), art::labelPlate(150, 44, title, pal::kTeal));
        items.add(imageItem(item, item, "On" + std::to_string(n), Vec2(100, 430 - 58.f * n)));
    }
    // The pages, in the order the items open them; each opens with its own timeline and closes
    // with the same name and " hui".
    for (int page = 1; page <= 6; ++page) {
        std::string open = "Default Timeline" + std::to_string(page + 1);
        Canvas sheet = panel(560, 340, pal::withAlpha(pal::kNight, 240));
        const HelpPage& text = kHelpPages[page - 1];
        art::rimText(sheet, text.title, 0, 20, 560, 60, art::textStyle(34, pal::kGold), 2);
        art::rimLines(sheet, text.lines, 30, 86, 500, 38.f * float(text.lines.size()),
                      art::textStyle(24, pal::kWhite), 1);
        art::rimText(sheet, "Tap to close", 0, 292, 560, 36, art::textStyle(20, pal::kMist), 1);
        LayoutNode& shown =
            root.add(sprite(pictures.add("page" + std::to_string(page), sheet), Vec2(460, 240)));
        shown.visible(false);
        doc.timeline(open, 0.5f).callback(0.5f, "ok" + std::to_string(page));
        doc.timeline(open + " hui", 0.5f).callback(0.5f, "end" + std::to_string(page));
        showIn(shown, open, true);
        popIn(shown, open, 0, 0.4f);
        fade(shown, open + " hui", 255, 0, 0, 0.5f);
        showIn(shown, open + " hui", true);
    }
    doc.write(writer, "21.ccbi");
}

}  // namespace

void writeTitleLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/11");
    LayoutDocument doc(screen("MainMenu"));
    LayoutNode& root = doc.root();
    doc.timeline(kEnter, kEnterTime).callback(kEnterTime, "appear");
    doc.timeline(kListIn, kListInTime);
    doc.timeline(kListOut, kListOutTime).callback(kListOutTime, "appear1");
    const std::string tap = pictures.add("tap_area", clearPicture(90, 50));

    root.add(sprite(pictures.add("backdrop", skyAndHills()), Vec2(400, 240)));  // 0
    for (int n = 1; n <= 3; ++n)                                                // 1-3
        root.add(spareItem(tap, "On" + std::to_string(n), Vec2(60.f + 100 * n, 240)));
    // The code stretches the holder by 1.5 and adds the badge's glow; the plate is drawn narrow
    // so that it comes out the glow's 117 x 59.
    LayoutNode& gift = root.add(node(kGiftAt));  // 4
    gift.tag(kGiftTag);
    gift.add(sprite(pictures.add("gift", giftPlate()), Vec2(0, 0)));

    LayoutNode& panelNode = root.add(node(kPanelAt + kOffRight));  // 5
    panelNode.tag(kPanelTag);
    LayoutNode& back = panelNode.add(menu());
    back.add(imageItem(tap, tap, "On6", kBackAt - kPanelAt));
    easeMove(panelNode, kListIn, kPanelAt + kOffRight, kPanelAt, 0.2f, kListInTime);
    easeMove(panelNode, kListOut, kPanelAt, kPanelAt + kOffRight, 0, 0.5f);

    LayoutNode& list = root.add(node(kListAt + kOffRight));  // 6
    list.tag(kListTag);
    easeMove(list, kListIn, kListAt + kOffRight, kListAt, 0.2f, kListInTime);
    easeMove(list, kListOut, kListAt, kListAt + kOffRight, 0, 0.5f);

    LayoutNode& exit = root.add(menu());  // 7
    const std::string cross = pictures.add("exit", exitCross());
    exit.add(imageItem(cross, cross, "On8", kExitAt));
    root.add(spareItem(tap, "On5", Vec2(60, 160)));  // 8

    LayoutNode& title = root.add(sprite(pictures.add("logo", logo()), kLogoAt));  // 9
    easeMove(title, kEnter, kLogoAt + kLogoAway, kLogoAt, 0, 0.6f);
    easeMove(title, kListIn, kLogoAt, kLogoAt + kLogoAway, 0, 0.4f);
    easeMove(title, kListOut, kLogoAt + kLogoAway, kLogoAt, 0.1f, kListOutTime);

    root.add(spareItem(tap, "On7", Vec2(160, 160)));                                     // 10
    root.add(sprite(pictures.add("press_ok", pressOk()), kPressOkAt)).tag(kPressOkTag);  // 11
    root.add(sprite(tap, Vec2(260, 160)));                                               // 12

    LayoutNode& cast = root.add(sprite(pictures.add("heroes", heroes()), kHeroesAt));  // 13
    easeMove(cast, kEnter, kHeroesAt + Vec2(0, 420), kHeroesAt, 0.25f, 0.9f);
    root.add(sprite(tap, Vec2(360, 160)));  // 14
    root.add(sprite(tap, Vec2(460, 160)));  // 15
    doc.write(writer, "11.ccbi");
    writeHelp(writer);
}

}  // namespace content
