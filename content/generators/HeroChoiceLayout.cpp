// "20.ccbi": hero selection. Three cards stand in a row: the first hero on the left, the machine
// hero in the middle, the second hero on the right. The code puts each hero's button at its
// holder (2 left, 3 above the middle card, 1 right), the machine hero's picture and scan hanging
// from just below holder 3, and the blinking names into holders 101 and 102. So each side card
// shows its hero's portrait, rendered from the hero's own armature, above the button's place in
// the middle, and a few words about the hero below it; its name stands beside the portrait.
//
// "Default Timeline" brings the cards up from below the screen and calls "start" at rest;
// "Default Timeline1/2/3" bring the chosen card (hero 0, 1, 2) forward to the middle, growing,
// while the others fade, and end with "over", "over1", "over2".
#include <iterator>
#include <string>
#include <vector>

#include "content/contactsheet/ContactSheet.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Color4B;
using eng::Vec2;

const char* const kRise = "Default Timeline";
constexpr float kRiseTime = 0.8f;
constexpr float kRiseEach = 0.5f;     // each card's own climb
constexpr float kRiseStagger = 0.1f;  // between one card's start and the next
constexpr float kChosenTime = 1.f;
constexpr float kGrowTime = 0.4f;
constexpr float kFadeTime = 0.5f;
constexpr float kChosenScale = 1.1f;
// The chosen card comes forward to the middle of the screen.
constexpr Vec2 kChosenCentre{400, 240};

constexpr int kSideCardW = 199, kSideCardH = 359;
constexpr int kMidCardW = 333, kMidCardH = 360;

// Inside a side card (picture pixels, origin top left): the portrait window above the button's
// place, which the code centres on the card, and the words below it.
constexpr int kWindowInset = 8;
constexpr int kWindowH = 138;
constexpr int kButtonClearance = 34;  // half the button's height, and a little air
constexpr int kNameRoom = 44;         // the window's side kept for the name
constexpr float kNameScale = 0.62f;   // the 59/55 x 201 name frames fit beside the portrait

struct Card {
    int hero;  // 0, 1, 2: the timeline it grows in, and its colours
    Vec2 centre;
    int holderTag;
    Vec2 holder;
    int nameTag;  // 0: none
    bool nameOnLeft;
    const char* chosenTimeline;
    const char* overCallback;
};

const Card kCards[] = {
    {0, {107, 235}, 2, {107, 235}, 101, true, "Default Timeline1", "over"},
    {2, {410, 232}, 3, {400, 400}, 0, false, "Default Timeline3", "over2"},
    {1, {695, 235}, 1, {695, 235}, 102, false, "Default Timeline2", "over1"},
};

// The portraits: each hero's armature standing with his gun (animation 0), facing the middle.
struct Portrait {
    const char* file;
    const char* armature;
    std::vector<std::string> sheets;
    bool mirrored;
};
const Portrait kFirstHeroPortrait{
    "zhujiao.json", "dongzuo1", {"zhujiao", "zhujiao_1", "qiangqiang", "tulongdao"}, false};
const Portrait kSecondHeroPortrait{
    "zhujiao2.json", "dongzuo", {"zhujiao2", "qiangqiang2", "tulongdao2"}, true};
constexpr int kStandingWithGun = 0;

struct About {
    const char* title;
    const char* lines[2];
};
// What each hero fights with (the shop's weapons for the hero) and the skill the cut-in names.
const About kAbout[] = {
    {"SOLDIER", {"Five guns, two blades", "Thunder Strike skill"}},
    {"GUNSLINGER", {"Two guns, blade, axe", "Vine Snare skill"}},
};

Color4B windowSky(int hero) {
    return pal::shade(icons::heroColor(hero), -0.55f);
}

Canvas sideCard(ContentWriter& writer, int hero, const Portrait& portrait, bool nameOnLeft) {
    Canvas c(kSideCardW, kSideCardH);
    const Color4B colour = icons::heroColor(hero);
    drawPanel(c, 0, 0, kSideCardW, kSideCardH, pal::shade(pal::kNight, 0.1f), 16.f);
    strokeRounded(c, 3, 3, kSideCardW - 6, kSideCardH - 6, 14, 3, colour);
    // The portrait window, the name's room on the side it stands.
    const int windowW = kSideCardW - 2 * kWindowInset;
    fillRounded(c, kWindowInset, kWindowInset, windowW, kWindowH, 10, windowSky(hero));
    contactsheet::PoseRequest pose;
    pose.assets = writer.root();
    pose.file = portrait.file;
    pose.armature = portrait.armature;
    pose.sheets = portrait.sheets;
    pose.animation = kStandingWithGun;
    pose.width = windowW - kNameRoom - 4;
    pose.height = kWindowH - 4;
    pose.margin = 6;
    pose.background = windowSky(hero);
    pose.mirrored = portrait.mirrored;
    Canvas figure = contactsheet::renderPose(pose);
    const int figureX = kWindowInset + 2 + (nameOnLeft ? kNameRoom : 0);
    c.blit(figure, figureX, kWindowInset + 2);
    strokeRounded(c, kWindowInset, kWindowInset, windowW, kWindowH, 10, 2, pal::kInk);
    // Below the button's place: who the hero is.
    const float wordsTop = kSideCardH / 2.f + kButtonClearance;
    const About& about = kAbout[hero];
    outlinedText(c, about.title, 10, wordsTop, kSideCardW - 20, 30, art::textStyle(20, colour),
                 2.f);
    for (int i = 0; i < 2; ++i) {
        c.drawText(about.lines[i], 10, wordsTop + 36 + 26.f * float(i), kSideCardW - 20, 24,
                   art::textStyle(15, pal::kPaper, TextAlign::Centre, FontFace::Regular));
    }
    return c;
}

// The machine hero's bay: a frame with a grid behind the picture the code hangs in it, and a
// note of what it takes, in the corner its legs leave free.
Canvas machineCard() {
    Canvas c(kMidCardW, kMidCardH);
    const Color4B colour = icons::heroColor(2);
    drawPanel(c, 0, 0, kMidCardW, kMidCardH, pal::shade(pal::kNight, -0.2f), 18.f);
    for (int x = 24; x < kMidCardW - 12; x += 24)
        c.fillRect(float(x), 12, 1, kMidCardH - 24, pal::withAlpha(pal::kTeal, 60));
    for (int y = 24; y < kMidCardH - 12; y += 24)
        c.fillRect(12, float(y), kMidCardW - 24, 1, pal::withAlpha(pal::kTeal, 60));
    art::glowEllipse(c, kMidCardW / 2.f - 10, kMidCardH - 40, 120, 26,
                     pal::withAlpha(pal::kTeal, 140));
    strokeRounded(c, 3, 3, kMidCardW - 6, kMidCardH - 6, 16, 3, colour);
    outlinedText(c, "MACHINE HERO", kMidCardW - 112, kMidCardH - 74, 100, 24,
                 art::textStyle(14, colour), 2.f);
    c.drawText("6 parts to build", kMidCardW - 112, kMidCardH - 50, 100, 22,
               art::textStyle(12, pal::kPaper, TextAlign::Centre, FontFace::Regular));
    return c;
}

Canvas backdrop() {
    Canvas c(art::kScreenW, art::kScreenH);
    c.verticalGradient(0, 0, art::w(c), art::h(c), pal::shade(pal::kNight, -0.3f), pal::kInk);
    for (const Card& card : kCards) {
        art::glowEllipse(c, card.centre.x, art::h(c) - 40, 150, 30,
                         pal::withAlpha(icons::heroColor(card.hero), 110));
    }
    return c;
}

// A node of a card, where it rests and at what scale.
struct Part {
    LayoutNode* node;
    Vec2 at;
    float scale;
};

// The part's keys for the chosen card: the card's centre moves to the middle and the card grows
// about it, the part's offset from that centre growing with it.
void grow(const Part& part, const std::string& timeline, Vec2 centre) {
    const Vec2 grown = kChosenCentre + (part.at - centre) * kChosenScale;
    part.node->scaleKey(timeline, 0, part.scale)
        .scaleKey(timeline, kGrowTime, part.scale * kChosenScale);
    if (grown != part.at) easeMove(*part.node, timeline, part.at, grown, 0, kGrowTime);
}

}  // namespace

void writeHeroChoiceLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/20");
    LayoutDocument doc(screen("ccbChoseHero"));
    LayoutNode& root = doc.root();
    doc.timeline(kRise, kRiseTime).callback(kRiseTime, "start");
    for (const Card& card : kCards)
        doc.timeline(card.chosenTimeline, kChosenTime).callback(kChosenTime, card.overCallback);

    root.add(sprite(pictures.add("backdrop", backdrop()), Vec2(400, 240)));
    LayoutNode& title = root.add(
        sprite(pictures.add("title", art::wordPicture(360, 36, "CHOOSE YOUR HERO", 26, pal::kGold)),
               Vec2(400, 457)));
    fade(title, kRise, 0, 255, 0, kRiseEach);

    const std::string cardFiles[] = {
        pictures.add("card_a", sideCard(writer, 0, kFirstHeroPortrait, true)),
        pictures.add("card_machine", machineCard()),
        pictures.add("card_b", sideCard(writer, 1, kSecondHeroPortrait, false)),
    };
    // Cards first, then the holders above them, in the order of the row.
    std::vector<std::vector<Part>> groups(std::size(kCards));
    for (size_t i = 0; i < std::size(kCards); ++i)
        groups[i].push_back(
            {&root.add(sprite(cardFiles[i], kCards[i].centre)), kCards[i].centre, 1});
    for (size_t i = 0; i < std::size(kCards); ++i) {
        const Card& card = kCards[i];
        groups[i].push_back({&root.add(node(card.holder)).tag(card.holderTag), card.holder, 1});
        if (card.nameTag == 0) continue;
        const float side = card.nameOnLeft ? -1.f : 1.f;
        const Vec2 name(card.centre.x + side * (kSideCardW / 2.f - kWindowInset - kNameRoom / 2.f),
                        card.centre.y + kSideCardH / 2.f - kWindowInset - kWindowH / 2.f);
        groups[i].push_back(
            {&root.add(node(name)).tag(card.nameTag).scale(kNameScale), name, kNameScale});
    }

    for (size_t i = 0; i < std::size(kCards); ++i) {
        const float t0 = kRiseStagger * float(i);
        for (const Part& part : groups[i]) {
            easeMove(*part.node, kRise, part.at - kScreenAbove, part.at, t0, t0 + kRiseEach);
            for (size_t chosen = 0; chosen < std::size(kCards); ++chosen) {
                const char* timeline = kCards[chosen].chosenTimeline;
                if (chosen == i) {
                    grow(part, timeline, kCards[i].centre);
                } else {
                    fade(*part.node, timeline, 255, 0, 0, kFadeTime);
                }
            }
        }
    }
    doc.write(writer, "20.ccbi");
}

}  // namespace content
