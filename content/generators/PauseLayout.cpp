// "7.ccbi": the pause menu. It is created with the level and kept for its whole length, so it
// stays hidden until "Untitled Timeline" drops it in from above; "Untitled Timeline2" takes it
// back up, well inside the 0.6 s after which play resumes. The buttons sit on the points of the
// pause focus grid: resume, replay and the way back to the menus on the upper left points, the
// sound switch (drawn by the menu itself into the holder tagged 1, answered by its own touch
// handler, so no button may cover it) on the third, and the tutorial's supply button on the
// right.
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

const char* const kIn = "Untitled Timeline";
const char* const kOut = "Untitled Timeline2";
constexpr float kSlideTime = 0.45f;

constexpr int kSoundHolderTag = 1;
constexpr int kSupplyGlowTags[] = {101, 102, 103};

constexpr Vec2 kResume{287, 351};
constexpr Vec2 kReplay{405, 300};
constexpr Vec2 kReturn{526, 96};
constexpr Vec2 kSound{408, 159};
constexpr Vec2 kSupply{686, 374};
constexpr int kButtonWidth = 150, kButtonHeight = 46;
constexpr int kSupplyWidth = 139, kSupplyHeight = 58;

constexpr int kPanelWidth = 440, kPanelHeight = 384;
constexpr Vec2 kPanelCentre{405, 238};

Canvas pausePanel() {
    Canvas c = panel(kPanelWidth, kPanelHeight, pal::withAlpha(pal::kNight, 235), 26);
    fillRounded(c, 110, 14, kPanelWidth - 220, 40, 14, pal::kInk);
    TextStyle title{30, pal::kGold, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Paused", 110, 14, kPanelWidth - 220, 40, title, 2.f);
    return c;
}

// The round plate the sound icons sit on, with its caption underneath.
Canvas soundPlate(float& circleOffset) {
    constexpr int kWidth = 120, kHeight = 132, kRadius = 46;
    Canvas c(kWidth, kHeight);
    float cx = kWidth / 2.f, cy = kRadius + 4.f;
    c.fillCircle(cx, cy, kRadius + 2, pal::kInk);
    c.fillCircle(cx, cy, kRadius - 1, pal::kSlate);
    c.strokeEllipse(cx, cy, kRadius - 6, kRadius - 6, 2, pal::withAlpha(pal::kWhite, 90));
    TextStyle caption{18, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Sound", 0, kHeight - 32, kWidth, 28, caption, 2.f);
    // The sprite is placed by its centre; the plate's circle lies above it by this much.
    circleOffset = kHeight / 2.f - cy;
    return c;
}

}  // namespace

void writePauseLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/7");
    LayoutDocument doc(screen("ccbPauseMenu"));
    LayoutNode& root = doc.root();
    std::vector<LayoutNode*> all;
    auto keep = [&all](LayoutNode& n) {
        n.visible(false);
        all.push_back(&n);
        return &n;
    };

    keep(root.add(sprite(pictures.add("panel", pausePanel()), kPanelCentre)));
    float circleOffset = 0;
    std::string plate = pictures.add("sound", soundPlate(circleOffset));
    keep(root.add(sprite(plate, kSound - Vec2(0, circleOffset))));
    keep(root.add(node(kSound)))->tag(kSoundHolderTag);
    // The supply button's three animations glow behind it.
    for (int tag : kSupplyGlowTags) keep(root.add(node(kSupply)))->tag(tag);

    LayoutNode& buttons = *keep(root.add(menu()));
    addWordItems(buttons, pictures,
                 {{"resume", "Resume", "On1", kResume, styles::kGreen},
                  {"replay", "Replay", "On2", kReplay, styles::kBlue},
                  {"menu", "Menu", "On4", kReturn, styles::kSlate}},
                 kButtonWidth, kButtonHeight);
    addWordItem(buttons, pictures, {"supply", "Supply", "On5", kSupply, styles::kGold},
                kSupplyWidth, kSupplyHeight);

    doc.timeline(kIn, kSlideTime);
    doc.timeline(kOut, kSlideTime);
    showIn(all, kIn, true);
    showIn(all, kOut, true);
    slideAll(all, kIn, kScreenAbove, Vec2(), 0, kSlideTime);
    slideAll(all, kOut, Vec2(), kScreenAbove, 0, kSlideTime);
    doc.write(writer, "7.ccbi");
}

}  // namespace content
