/*
 * Draws the heroes' guns and blades from plain shapes and files each picture in a frame set under
 * its frame name. Position in a list ties everything together: a gun's name, its muzzle point and
 * its drawing function share one index, and so do a blade's name and its drawing. addGuns and
 * addBlades walk those lists from the front, run each drawing function, render the sketch and add
 * the result. Weapons point along +x, with y upward and the hand near the origin.
 */
#include "content/generators/HeroGear.h"

#include <functional>
#include <stdexcept>

#include "content/Palette.h"
#include "content/armature/Sketch.h"

namespace content {
namespace gear {

namespace pal = palette;
using armature::FramePicture;
using armature::Sketch;

// The order is the contract: entry i names the picture made by entry i of gunDrawings(), so
// "qiangqiangfire.png" at index 8 is the flamethrower. Insert or move a gun in all three gun lists
// at once.
const std::vector<std::string> kGunFrames = {
    "qiangqiang7.png",    "qiangqiang8.png",  "qiangqiang9.png",  "qiangqiang11.png",
    "qiangqiang12.png",   "qiangqiang13.png", "qiangqiang14.png", "qiangqiang15.png",
    "qiangqiangfire.png", "qiangqiang17.png", "qiangqiang18.png"};
// Each point is in the coordinates its gun is drawn in, so reshaping a barrel means moving its
// muzzle too. The pistol's barrel starts at x 13, is 4 long and spans y 0 to 3, which gives {17,
// 1.5}.
const std::vector<eng::Vec2> kGunMuzzles = {{17, 1.5f},    {25, 1.5f}, {25, 1.5f}, {32, 1.5f},
                                            {29, 2},       {36, 4},    {29.5f, 2}, {32, 2.5f},
                                            {34.5f, 1.5f}, {32, 3.5f}, {32, 2}};
const std::vector<std::string> kBladeFrames = {"tulongdao2.png", "tulongdao111.png",
                                               "kaishanfu111.png", "ft.png"};

namespace {

constexpr eng::Color4B kGunMetal{70, 76, 92, 255};
constexpr eng::Color4B kWood{140, 92, 52, 255};

// A grip under the hand, shared by every gun.
Sketch& grip(Sketch& s, eng::Color4B c) {
    // Reaches from y -8 up to 1, so it overlaps gun bodies that start at or below 0. Returning the
    // sketch lets the caller chain the gun's other parts.
    return s.box(-2, -8, 5, 9, 1.5f, c);
}

Sketch pistol() {
    Sketch s;
    grip(s, pal::kShadow).box(-3, -1, 19, 6, 1.5f, kGunMetal).box(13, 0, 4, 3, 1, pal::kInk);
    return s;
}

Sketch smg() {
    Sketch s;
    s.box(-11, -1, 8, 4, 1, pal::kShadow);
    grip(s, pal::kShadow).box(5, -11, 4, 10, 1, pal::kShadow);
    s.box(-4, -2, 22, 7, 2, pal::kHeroBlue).box(18, 0, 7, 3, 1, kGunMetal);
    return s;
}

Sketch spreadGun() {
    Sketch s;
    grip(s, pal::kShadow).box(-5, -3, 19, 9, 3, pal::kEmber);
    // The outer barrels mirror each other about y 1.5, the muzzle's height, and end at x 25 like
    // the straight one.
    s.polygon({{13, 4}, {25, 9}, {25, 5}, {13, 1}}, kGunMetal)
        .box(13, 0, 12, 3, 1, kGunMetal)
        .polygon({{13, -1}, {25, -6}, {25, -2}, {13, 2}}, kGunMetal);
    return s;
}

Sketch rifle() {
    Sketch s;
    s.polygon({{-14, -4}, {-2, -1}, {-2, 4}, {-14, 3}}, kWood);
    grip(s, kWood).box(-2, -2, 21, 6, 1.5f, kGunMetal).box(19, 0, 13, 3, 1, kGunMetal);
    s.box(4, 4, 10, 3, 1, pal::kInk);
    return s;
}

Sketch shotgun() {
    Sketch s;
    s.polygon({{-13, -5}, {-2, -1}, {-2, 4}, {-13, 2}}, kWood);
    grip(s, kWood).box(-2, 0, 31, 4, 1.5f, kGunMetal).box(9, -3, 9, 4, 1.5f, kWood);
    return s;
}

Sketch rocketLauncher() {
    Sketch s;
    grip(s, pal::kShadow).capsule({-14, 4}, {24, 4}, 4.5f, pal::kMoss);
    s.polygon({{26, 9}, {36, 4}, {26, -1}}, pal::kEnemyRed).box(2, 9, 6, 3, 1, pal::kInk);
    return s;
}

Sketch laser() {
    Sketch s;
    grip(s, pal::kShadow).box(-4, -2, 26, 8, 4, pal::kPaper);
    s.box(0, 1, 20, 2, 1, pal::kTeal, false);
    for (int x : {4, 10, 16}) s.box(float(x), -3, 3, 10, 1, pal::kTeal);
    s.circle({26, 2}, 3.5f, pal::kHorizon);
    return s;
}

Sketch minigun() {
    Sketch s;
    grip(s, pal::kShadow).circle({-4, 2}, 7, pal::kGold);
    for (float y : {-1.f, 2.f, 5.f}) s.box(2, y, 30, 2.5f, 1, kGunMetal);
    // A band across the barrels: it spans y -2 to 8, while they fill -1 to 7.5.
    s.box(14, -2, 4, 10, 1, pal::kShadow);
    return s;
}

Sketch flamethrower() {
    Sketch s;
    s.ellipse({-3, -8}, 9, 6, pal::kEnemyRed);
    grip(s, pal::kShadow).box(-4, -1, 20, 6, 2, kGunMetal).box(16, 0, 12, 3, 1, pal::kSlate);
    s.ellipse({31, 1.5f}, 3.5f, 3, pal::kEmber);
    return s;
}

Sketch heavyTriple() {
    Sketch s;
    grip(s, pal::kShadow).box(-6, -3, 24, 11, 3, pal::kViolet);
    // One unit of gap separates the barrels; the middle one, y 2 to 5, sets the muzzle height of
    // 3.5.
    for (float y : {-2.f, 2.f, 6.f}) s.box(18, y, 14, 3, 1, kGunMetal);
    return s;
}

Sketch heavyCannon() {
    Sketch s;
    grip(s, pal::kShadow).box(-6, -3, 22, 10, 3, pal::kGold);
    s.box(16, -1, 12, 6, 1, kGunMetal).box(27, -3, 5, 10, 1.5f, pal::kGoldDark);
    return s;
}

Sketch dragonSabre() {
    Sketch s;
    s.polygon({{-9, 0}, {-15, -6}, {-12, -7}}, pal::kEnemyRed);
    s.box(-9, -2, 9, 4, 1.5f, pal::kEarth).box(-1, -5, 3, 10, 1, pal::kGold);
    s.polygon({{2, -3}, {24, -3}, {36, 3}, {24, 4}, {2, 3}}, pal::kSteel);
    return s;
}

Sketch greatSword() {
    Sketch s;
    s.box(-11, -2, 11, 4, 1.5f, pal::kShadow).box(-2, -8, 4, 16, 1.5f, pal::kGold);
    s.polygon({{2, -5}, {40, -5}, {48, 0}, {40, 5}, {2, 5}}, pal::kHorizon);
    // Stops at x 40, where the blade begins to taper to its point at 48.
    s.lines({{4, 0}, {40, 0}}, 1.5f, pal::kSlate);
    return s;
}

Sketch axe() {
    Sketch s;
    s.capsule({-10, 0}, {36, 0}, 2.5f, kWood);
    s.polygon({{28, 3}, {34, 16}, {46, 18}, {44, -16}, {34, -14}, {28, -3}}, pal::kSteel);
    // Runs about one unit inside the head's outer edge, so the bright line stays on the steel.
    s.lines({{45, 17}, {43.5f, -15}}, 2, pal::kWhite);
    return s;
}

Sketch hammer() {
    Sketch s;
    s.capsule({-8, 0}, {28, 0}, 2.5f, kWood);
    s.box(26, -11, 14, 22, 3, pal::kShadow);
    for (float x : {29.f, 35.f}) s.box(x, -11, 2, 22, 0.5f, pal::kGold, false);
    return s;
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<std::function<Sketch()>>& gunDrawings() {
    static const std::vector<std::function<Sketch()>> drawings = {
        pistol, smg,     spreadGun,    rifle,       shotgun,    rocketLauncher,
        laser,  minigun, flamethrower, heavyTriple, heavyCannon};
    return drawings;
}

const std::vector<std::function<Sketch()>>& bladeDrawings() {
    static const std::vector<std::function<Sketch()>> drawings = {dragonSabre, greatSword, axe,
                                                                  hammer};
    return drawings;
}

}  // namespace

// Adds the first count guns in list order; zero adds none. The check runs before the loop, so too
// large a count throws with the frame set untouched. It measures the names only, so gunDrawings()
// must never be shorter than kGunFrames.
void addGuns(armature::FrameSet& frames, size_t count) {
    if (count > kGunFrames.size()) throw std::out_of_range("more guns than drawn");
    for (size_t i = 0; i < count; ++i) frames.add(kGunFrames[i], gunDrawings()[i]().render());
}

// Works as addGuns does, with a count of 2 giving the sabre and the great sword but neither axe
// nor hammer.
void addBlades(armature::FrameSet& frames, size_t count) {
    if (count > kBladeFrames.size()) throw std::out_of_range("more blades than drawn");
    for (size_t i = 0; i < count; ++i) frames.add(kBladeFrames[i], bladeDrawings()[i]().render());
}

}  // namespace gear
}  // namespace content
