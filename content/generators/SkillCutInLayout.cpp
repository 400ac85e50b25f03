// "19.ccbi": the full-screen cut-in of a hero's special skill, one timeline per hero type
// ("Default Timeline", "Untitled Timeline", "Untitled Timeline2"), each ending in the callback
// ("over", "over2", "over3") that hands play back. The layer's code lays a dark rectangle under
// it; a band with the skill's name sweeps across while the hero rushes in.
#include <string>
#include <vector>

#include "content/generators/OverlayLayouts.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Color4B;
using eng::Vec2;

// The whole cut-in must fit in this time: the parts arrive, rest until kLeaveStart, and use the
// last 0.3 to leave. The callback fires at the end, so moving it earlier would cut the exit short.
constexpr float kCutInTime = 1.6f;
constexpr float kLeaveStart = 1.3f;
constexpr int kBandWidth = 900, kBandHeight = 170;
constexpr Vec2 kBand{400, 250};
constexpr Vec2 kHero{190, 236};
constexpr Vec2 kName{520, 250};
constexpr int kHeroWidth = 220, kHeroHeight = 300;

// One row per hero type. The row's index is also the type given to hero() and the suffix of the
// picture names, so rows cannot be reordered without changing who is drawn with which skill.
struct Skill {
    const char* timeline;
    const char* callback;
    const char* name;
    Color4B colour;
    Color4B accent;
};

const Skill kSkills[] = {
    {"Default Timeline", "over", "THUNDER STRIKE", pal::kHeroBlue, pal::kGold},
    {"Untitled Timeline", "over2", "VINE SNARE", pal::kMoss, pal::kLeaf},
    {"Untitled Timeline2", "over3", "BOT STRIKE", pal::kShadow, pal::kTeal},
};

// A band with speed lines.
Canvas band(const Skill& skill) {
    Canvas c(kBandWidth, kBandHeight);
    c.fillRect(0, 0, kBandWidth, kBandHeight, pal::kInk);
    c.fillRect(0, 6, kBandWidth, kBandHeight - 12, skill.colour);
    for (int i = 0; i < 14; ++i) {
        // The multiplications and remainders scatter the lines without random numbers, so each run
        // draws the same band. For i = 4, 148 % 142 is 6 and y is 20. The lowest line ends by y
        // 158, above the lower accent stripe at 159.
        float y = 14.f + (i * 37) % (kBandHeight - 28);
        float x = static_cast<float>((i * 173) % kBandWidth);
        c.fillRect(x, y, 120.f + (i * 29) % 90, 3, pal::withAlpha(pal::kWhite, 90));
    }
    c.fillRect(0, 6, kBandWidth, 5, skill.accent);
    c.fillRect(0, kBandHeight - 11, kBandWidth, 5, skill.accent);
    return c;
}

// The hero as a bold silhouette, fist raised, in the skill's colours.
Canvas hero(const Skill& skill, int type) {
    // Each main part is drawn twice, in ink and then 4 px smaller on each side in colour, which
    // leaves an outline. Later parts cover earlier ones: the arm lies over the body and the fist
    // over the end of the arm.
    Canvas c(kHeroWidth, kHeroHeight);
    float cx = kHeroWidth / 2.f;
    Color4B body = pal::shade(skill.colour, 0.15f);
    fillRounded(c, cx - 52, 120, 104, 150, 30, pal::kInk);
    fillRounded(c, cx - 48, 124, 96, 142, 26, body);
    c.line({cx + 40, 150}, {cx + 82, 40}, 30, pal::kInk);
    c.line({cx + 40, 150}, {cx + 82, 40}, 22, body);
    c.fillCircle(cx + 84, 36, 20, pal::kInk);
    c.fillCircle(cx + 84, 36, 16, type == 2 ? pal::kMist : pal::kSkin);
    c.fillCircle(cx - 4, 84, 44, pal::kInk);
    c.fillCircle(cx - 4, 84, 40, type == 2 ? pal::kMist : pal::kSkin);
    // Type 2 is the bot: it gets a visor and a pale head and fist, while the others get a headband
    // and one eye.
    if (type == 2) {
        fillRounded(c, cx - 34, 72, 60, 18, 8, pal::kInk);
        fillRounded(c, cx - 30, 76, 52, 10, 5, skill.accent);
    } else {
        // The first three points follow the band's lower edge from left to right and the last
        // three return along its upper edge.
        c.fillPolygon({{cx - 46, 76},
                       {cx - 4, 36},
                       {cx + 40, 70},
                       {cx + 38, 56},
                       {cx - 4, 30},
                       {cx - 48, 62}},
                      skill.accent);
        c.fillCircle(cx + 14, 86, 5, pal::kInk);
    }
    c.fillRect(cx - 48, 196, 96, 10, skill.accent);
    return c;
}

}  // namespace

// Builds one layout that holds the parts of all three skills side by side. Each pass adds a band,
// figure and title of its own and keys them to its own timeline; the document is written once,
// after the last pass.
void writeSkillCutInLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/19");
    LayoutDocument doc(screen("ccbSkillLayer"));
    LayoutNode& root = doc.root();
    // Added once and keyed in each of the three timelines. Its opacity of 0 keeps it unseen
    // outside the short flash.
    LayoutNode& flash = root.add(colorLayer(eng::Color3B(255, 255, 255), 0));
    for (int type = 0; type < 3; ++type) {
        const Skill& skill = kSkills[type];
        std::string suffix = std::to_string(type);
        doc.timeline(skill.timeline, kCutInTime).callback(kCutInTime, skill.callback);
        LayoutNode& strip = root.add(sprite(pictures.add("band" + suffix, band(skill)), kBand));
        strip.rotation(-6);
        LayoutNode& figure =
            root.add(sprite(pictures.add("hero" + suffix, hero(skill, type)), kHero));
        LayoutNode& title = root.add(sprite(
            pictures.add("name" + suffix, ribbon(skill.name, 470, 84, pal::kInk, skill.accent)),
            kName));
        std::vector<LayoutNode*> parts{&strip, &figure, &title};
        // Hidden by default and then shown only for their own timeline; otherwise the parts of all
        // three skills would appear together.
        for (LayoutNode* n : parts) n->visible(false);
        showIn(parts, skill.timeline, true);

        easeMove(strip, skill.timeline, kBand + Vec2(kBandWidth, 0), kBand, 0, 0.25f);
        // Repeating the resting position at kLeaveStart holds the strip still. Without this key it
        // would drift from its arrival all the way to the exit, which ends at x 400 - 1000 = -600.
        strip.moveKey(skill.timeline, kLeaveStart, kBand)
            .moveKey(skill.timeline, kCutInTime, kBand - Vec2(kBandWidth + 100, 0));
        // The hero comes from the left, x 190 - 420 = -230, against the band's movement from the
        // right, and leaves by the same side.
        easeMove(figure, skill.timeline, kHero - Vec2(420, 0), kHero, 0.05f, 0.35f);
        figure.moveKey(skill.timeline, kLeaveStart, kHero)
            .moveKey(skill.timeline, kCutInTime, kHero - Vec2(500, 0));
        popIn(title, skill.timeline, 0.3f, 0.6f);
        fade(title, skill.timeline, 255, 0, kLeaveStart, kCutInTime);
        // The key of 0 at 0.2 keeps the layer clear until then; it rises to 170 of 255 at 0.3 and
        // is gone by 0.55.
        flash.opacityKey(skill.timeline, 0.2f, 0)
            .opacityKey(skill.timeline, 0.3f, 170)
            .opacityKey(skill.timeline, 0.55f, 0);
    }
    doc.write(writer, "19.ccbi");
}

}  // namespace content
