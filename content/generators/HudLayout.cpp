// "6.ccbi": the heads-up artwork of a level. The controller draws the numbers, portrait, health
// bars and invisible touch buttons; this file carries what the player sees of the buttons (walk
// pads, jump, grenade, pause, the knife/gun switch) and the backings of the numbers. Everything
// stays hidden until play starts, when "Default Timeline" (or "Default Timeline2" in survival
// and distance levels, whose limit board takes the place of the coins and clock) slides it in;
// "Default Timeline3"-"6" show which weapon slot is in hand. Each control's artwork sits in its
// own tagged group, which the tutorial hides until the guide shows that control; the timelines
// key only the artwork, so the two never fight over a node.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/generators/OverlayLayouts.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kStart = "Default Timeline";
const char* const kStartLimit = "Default Timeline2";
const char* const kKnife = "Default Timeline3";
const char* const kGun = "Default Timeline4";
const char* const kKnifeLimit = "Default Timeline5";
const char* const kGunLimit = "Default Timeline6";

constexpr int kLifeFrameTag = 3012;
// The control groups: kControlGroupTag + the control button's number (0 walk left, 1 walk right,
// 2 grenade, 3 jump, 4 the weapon change, 7 pause).
constexpr int kControlGroupTag = 3020;
constexpr int kWalkLeftButton = 0, kWalkRightButton = 1, kGrenadeButton = 2, kJumpButton = 3,
              kChangeButton = 4, kPauseButton = 7;
constexpr float kSlideIn = 0.9f;
constexpr float kSwitchTime = 0.3f;
constexpr float kSlideDistance = 150.f;
constexpr int kDimmed = 110;
constexpr float kSwitchPop = 1.3f;

// Where the controller draws its numbers and bars, and where its touch buttons are.
constexpr Vec2 kLifeBar{116, 409};
constexpr Vec2 kPortrait{71, 415};
constexpr Vec2 kCoinIcon{170, 442};
constexpr Vec2 kClockIcon{170, 396};
constexpr Vec2 kAmmoIcon{132, 348};
constexpr Vec2 kGrenadeIcon{32, 327};
constexpr Vec2 kWalkRight{190, 55};
constexpr Vec2 kWalkLeft{350, 55};
constexpr Vec2 kJump{270, 55};
constexpr Vec2 kGrenade{710, 50};
constexpr Vec2 kPause{757.5f, 437};
// The weapon switch is dragged near the grenade button: the knife above it, the gun below.
constexpr Vec2 kKnifeTab{622, 110};
constexpr Vec2 kGunTab{620, 23};
constexpr Vec2 kSwapHint{640, 66};

// The window the health bars show through, centred on the bars.
constexpr int kLifeWindowWidth = 22;
constexpr int kLifeWindowHeight = 84;
constexpr int kLifeRim = 6;

constexpr int kSlotHeight = 30;
constexpr float kSlotIconSize = 26;

Canvas lifeBacking() {
    Canvas c(kLifeWindowWidth + 2, kLifeWindowHeight + 2);
    fillRounded(c, 0, 0, c.width(), c.height(), 8, pal::withAlpha(pal::kInk, 220));
    fillRounded(c, 3, 3, c.width() - 6, c.height() - 6, 6, pal::withAlpha(pal::kShadow, 200));
    return c;
}

// A rim around the bars with a clear window, drawn over them.
Canvas lifeFrame() {
    int w = kLifeWindowWidth + 2 * kLifeRim, h = kLifeWindowHeight + 2 * kLifeRim;
    Canvas rim(w, h);
    fillRounded(rim, 0, 0, w, h, 12, pal::kInk);
    fillRounded(rim, 2, 2, w - 4, h - 4, 10, pal::kMist);
    fillRounded(rim, kLifeRim - 2, kLifeRim - 2, kLifeWindowWidth + 4, kLifeWindowHeight + 4, 8,
                pal::kInk);
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool window = x >= kLifeRim && x < kLifeRim + kLifeWindowWidth && y >= kLifeRim &&
                          y < kLifeRim + kLifeWindowHeight;
            if (!window) c.setPixel(x, y, rim.pixel(x, y));
        }
    }
    c.fillRect(4, 8, 2, h - 16, pal::withAlpha(pal::kWhite, 150));
    return c;
}

Canvas portraitSocket() {
    constexpr int kSide = 80;
    Canvas c(kSide, kSide);
    float r = kSide / 2.f;
    c.fillCircle(r, r, r, pal::kInk);
    c.fillCircle(r, r, r - 3, pal::kGoldDark);
    c.fillCircle(r, r, r - 7, pal::kNight);
    c.strokeEllipse(r, r, r - 5, r - 5, 1.5f, pal::withAlpha(pal::kWhite, 90));
    return c;
}

enum class SlotIcon { Coin, Clock, Bullet, Grenade };

// A dark slot for a number, with its icon at the left end.
Canvas numberSlot(int width, SlotIcon icon) {
    Canvas c(width, kSlotHeight);
    float iconCentre = kSlotHeight / 2.f;
    fillRounded(c, iconCentre, 3, width - iconCentre, kSlotHeight - 6, 10,
                pal::withAlpha(pal::kInk, 190));
    strokeRounded(c, iconCentre, 3, width - iconCentre, kSlotHeight - 6, 10, 2,
                  pal::withAlpha(pal::kMist, 160));
    switch (icon) {
        case SlotIcon::Coin:
            drawCoin(c, iconCentre, iconCentre, kSlotIconSize);
            break;
        case SlotIcon::Clock:
            drawClock(c, iconCentre, iconCentre, kSlotIconSize);
            break;
        case SlotIcon::Bullet:
            c.fillCircle(iconCentre, iconCentre, kSlotIconSize / 2, pal::kInk);
            c.fillCircle(iconCentre, iconCentre, kSlotIconSize / 2 - 2, pal::kShadow);
            drawBullet(c, iconCentre, iconCentre, kSlotIconSize - 6);
            break;
        case SlotIcon::Grenade:
            c.fillCircle(iconCentre, iconCentre, kSlotIconSize / 2, pal::kInk);
            c.fillCircle(iconCentre, iconCentre, kSlotIconSize / 2 - 2, pal::kShadow);
            drawGrenade(c, iconCentre, iconCentre, kSlotIconSize - 4);
            break;
    }
    return c;
}

// The slot's centre when its icon sits on `icon`.
Vec2 slotCentre(Vec2 icon, int width) {
    return Vec2(icon.x - kSlotHeight / 2.f + width / 2.f, icon.y);
}

Canvas walkPad(Direction direction) {
    constexpr int kWidth = 112, kHeight = 92;
    Canvas c(kWidth, kHeight);
    fillRounded(c, 0, 0, kWidth, kHeight, 22, pal::withAlpha(pal::kInk, 150));
    fillRounded(c, 4, 4, kWidth - 8, kHeight - 8, 18, pal::withAlpha(pal::kSlate, 150));
    strokeRounded(c, 4, 4, kWidth - 8, kHeight - 8, 18, 2, pal::withAlpha(pal::kWhite, 120));
    drawArrow(c, kWidth / 2.f, kHeight / 2.f - 6, 54, direction, pal::kWhite);
    TextStyle word{14, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Walk", 0, kHeight - 24, kWidth, 18, word, 1.5f);
    return c;
}

Canvas roundButton(int side, eng::Color4B face) {
    Canvas c(side, side);
    float r = side / 2.f;
    c.fillCircle(r, r + 2, r - 1, pal::withAlpha(pal::kInk, 160));
    c.fillCircle(r, r, r - 2, pal::kInk);
    c.fillCircle(r, r, r - 5, face);
    c.fillEllipse(r, r * 0.6f, r * 0.6f, r * 0.3f, pal::withAlpha(pal::kWhite, 60));
    return c;
}

Canvas jumpButton() {
    constexpr int kSide = 80;
    Canvas c = roundButton(kSide, pal::kHeroBlue);
    drawArrow(c, kSide / 2.f, kSide / 2.f - 8, 40, Direction::Up, pal::kWhite);
    TextStyle word{15, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Jump", 0, kSide - 30, kSide, 18, word, 1.5f);
    return c;
}

Canvas grenadeButton() {
    constexpr int kSide = 98;
    Canvas c = roundButton(kSide, pal::kEmber);
    drawGrenade(c, kSide / 2.f, kSide / 2.f - 8, 48);
    TextStyle word{15, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Grenade", 8, kSide - 34, kSide - 16, 18, word, 1.5f);
    return c;
}

Canvas pauseButton() {
    constexpr int kSide = 56;
    Canvas c = roundButton(kSide, pal::kSlate);
    fillRounded(c, 17, 15, 8, 26, 2, pal::kWhite);
    fillRounded(c, 31, 15, 8, 26, 2, pal::kWhite);
    return c;
}

Canvas weaponTab(bool knife) {
    constexpr int kWidth = 74, kHeight = 42;
    Canvas c(kWidth, kHeight);
    fillRounded(c, 0, 0, kWidth, kHeight, 10, pal::kInk);
    fillRounded(c, 3, 3, kWidth - 6, kHeight - 6, 8, knife ? pal::kTeal : pal::kViolet);
    if (knife) {
        drawKnife(c, 19, 21, 26);
    } else {
        drawGun(c, 19, 22, 26);
    }
    TextStyle word{14, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, knife ? "Knife" : "Gun", 33, 0, kWidth - 37, kHeight, word, 1.5f);
    return c;
}

// Two small arrows: drag up or down to change weapons.
Canvas swapHint() {
    Canvas c(26, 44);
    drawArrow(c, 13, 11, 20, Direction::Up, pal::kGold);
    drawArrow(c, 13, 33, 20, Direction::Down, pal::kGold);
    return c;
}

struct Hud {
    std::vector<LayoutNode*> top;          // slide down from above
    std::vector<LayoutNode*> bottom;       // slide up from below
    std::vector<LayoutNode*> limitHidden;  // coins and clock: hidden in survival/distance levels
    LayoutNode* ammo = nullptr;
    LayoutNode* knife = nullptr;
    LayoutNode* gun = nullptr;
};

LayoutNode& hidden(LayoutNode& n) {
    n.visible(false);
    return n;
}

void buildNodes(LayoutNode& root, LayoutPictures& pictures, Hud& hud) {
    auto addTo = [&](LayoutNode& parent, std::vector<LayoutNode*>& group, const std::string& file,
                     Vec2 at) {
        LayoutNode& n = hidden(parent.add(sprite(file, at)));
        group.push_back(&n);
        return &n;
    };
    auto add = [&](std::vector<LayoutNode*>& group, const std::string& file, Vec2 at) {
        return addTo(root, group, file, at);
    };
    auto control = [&](int button) -> LayoutNode& {
        LayoutNode group = node();
        group.tag(kControlGroupTag + button);
        return root.add(std::move(group));
    };
    add(hud.top, pictures.add("lifeback", lifeBacking()), kLifeBar);
    add(hud.top, pictures.add("portrait", portraitSocket()), kPortrait);
    LayoutNode* frame = add(hud.top, pictures.add("lifeframe", lifeFrame()), kLifeBar);
    frame->tag(kLifeFrameTag);

    constexpr int kCoinWidth = 140, kClockWidth = 120, kAmmoWidth = 104, kGrenadeWidth = 84;
    hud.limitHidden.push_back(add(hud.top,
                                  pictures.add("coins", numberSlot(kCoinWidth, SlotIcon::Coin)),
                                  slotCentre(kCoinIcon, kCoinWidth)));
    hud.limitHidden.push_back(add(hud.top,
                                  pictures.add("clock", numberSlot(kClockWidth, SlotIcon::Clock)),
                                  slotCentre(kClockIcon, kClockWidth)));
    hud.ammo = add(hud.top, pictures.add("ammo", numberSlot(kAmmoWidth, SlotIcon::Bullet)),
                   slotCentre(kAmmoIcon, kAmmoWidth));
    add(hud.top, pictures.add("grenades", numberSlot(kGrenadeWidth, SlotIcon::Grenade)),
        slotCentre(kGrenadeIcon, kGrenadeWidth));

    addTo(control(kWalkRightButton), hud.bottom,
          pictures.add("walkright", walkPad(Direction::Right)), kWalkRight);
    addTo(control(kWalkLeftButton), hud.bottom, pictures.add("walkleft", walkPad(Direction::Left)),
          kWalkLeft);
    addTo(control(kJumpButton), hud.bottom, pictures.add("jump", jumpButton()), kJump);
    addTo(control(kGrenadeButton), hud.bottom, pictures.add("grenade", grenadeButton()), kGrenade);
    LayoutNode& change = control(kChangeButton);
    hud.knife = addTo(change, hud.bottom, pictures.add("knife", weaponTab(true)), kKnifeTab);
    hud.gun = addTo(change, hud.bottom, pictures.add("gun", weaponTab(false)), kGunTab);
    addTo(change, hud.bottom, pictures.add("swap", swapHint()), kSwapHint);
    addTo(control(kPauseButton), hud.top, pictures.add("pause", pauseButton()), kPause);
}

// Which slot is in hand: its tab lit, the other dimmed. A switch makes the new tab pop; the start
// fades the tabs in with the rest.
void weaponKeys(Hud& hud, const std::string& timeline, bool gunInHand, float fadeIn) {
    LayoutNode& active = gunInHand ? *hud.gun : *hud.knife;
    LayoutNode& idle = gunInHand ? *hud.knife : *hud.gun;
    if (fadeIn > 0) {
        fade(active, timeline, 0, 255, 0, fadeIn);
        fade(idle, timeline, 0, kDimmed, 0, fadeIn);
    } else {
        idle.opacityKey(timeline, 0, kDimmed);
        active.scaleKey(timeline, 0, kSwitchPop).scaleKey(timeline, kSwitchTime, 1.f);
    }
}

// Everything shows, but the coins and clock in survival and distance levels and the ammunition
// backing with the knife in hand.
void shownKeys(Hud& hud, const std::string& timeline, bool limitLevel, bool gunInHand) {
    for (auto* group : {&hud.top, &hud.bottom}) {
        for (LayoutNode* n : *group) {
            bool limitSlot = std::find(hud.limitHidden.begin(), hud.limitHidden.end(), n) !=
                             hud.limitHidden.end();
            bool shown = limitSlot ? !limitLevel : n == hud.ammo ? gunInHand : true;
            showIn(*n, timeline, shown);
        }
    }
}

}  // namespace

void writeHudLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/6");
    LayoutDocument doc(screen("ccbControlMenu"));
    Hud hud;
    buildNodes(doc.root(), pictures, hud);

    // Play starts with the gun in hand.
    for (bool limit : {false, true}) {
        const char* start = limit ? kStartLimit : kStart;
        doc.timeline(start, kSlideIn);
        shownKeys(hud, start, limit, true);
        slideAll(hud.top, start, Vec2(0, kSlideDistance), Vec2(), 0, kSlideIn);
        slideAll(hud.bottom, start, Vec2(0, -kSlideDistance), Vec2(), 0, kSlideIn);
        for (auto* group : {&hud.top, &hud.bottom}) {
            for (LayoutNode* n : *group) {
                if (n != hud.knife && n != hud.gun) fade(*n, start, 0, 255, 0, kSlideIn);
            }
        }
        weaponKeys(hud, start, true, kSlideIn);
    }
    struct Switch {
        const char* name;
        bool gun;
        bool limit;
    };
    for (Switch s : {Switch{kKnife, false, false}, Switch{kGun, true, false},
                     Switch{kKnifeLimit, false, true}, Switch{kGunLimit, true, true}}) {
        doc.timeline(s.name, kSwitchTime);
        shownKeys(hud, s.name, s.limit, s.gun);
        weaponKeys(hud, s.name, s.gun, 0);
    }
    doc.write(writer, "6.ccbi");
}

}  // namespace content
