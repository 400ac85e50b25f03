/*
 * Draws item, weapon and hero icons straight onto a caller's canvas, each built from flat shapes
 * laid over one another, usually an ink shape first and the coloured one on top. No state is kept
 * between calls, so the order of the drawing calls inside a function is what makes a picture come
 * out right. Weapon ids from 2 up pass through a fitting helper that scales shared design
 * coordinates to the caller's box, while ids 0 and 1 reuse the heal box and grenade icons. The
 * name and colour tables share those ids. The two hero pictures take their body colour from one
 * lookup. Y grows downwards throughout.
 */
#include "content/generators/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Palette.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Shapes.h"

namespace content {
namespace icons {

namespace pal = palette;
using eng::Vec2;

namespace {

// Weapons are drawn in a design box of 100 x 50 units, then fitted to the caller's box.
constexpr float kDesignW = 100.f;
constexpr float kDesignH = 50.f;

// The position in this table is the weapon id that weapon() switches on, so a new entry needs a
// colour at the same index and a case there. An entry left out at the end would be a null pointer,
// which weaponName() must not turn into a string.
const char* const kWeaponNames[kWeaponCount] = {
    "Heal Pack",   "Grenade",      "Machete",    "Pistol",     "SMG",        "Spread Gun",
    "Great Blade", "Rifle",        "Shotgun",    "Rocket",     "Disc Gun",   "Minigun",
    "Flamer",      "Dragon Blade", "Battle Axe", "Power Fist", "Tri-Cannon", "Laser"};

// Same order as the names. Ids 0, 1, 2 and 14 are drawn without reading their accent, so changing
// those entries alters what weaponColor() returns but not the icon from weapon().
const Color4B kWeaponColors[kWeaponCount] = {
    pal::kEnemyRed, pal::kMoss, pal::kMist,  pal::kGold,     pal::kTeal,   pal::kEmber,
    pal::kHeroBlue, pal::kLeaf, pal::kEarth, pal::kEmber,    pal::kViolet, pal::kGoldDark,
    pal::kEnemyRed, pal::kGold, pal::kStone, pal::kHeroBlue, pal::kViolet, pal::kTeal};

// Maps design units onto the caller's box, keeping the proportions.
class Fit {
public:
    // The smaller of the two scales wins and the spare room is split evenly. A box at (6, 20) of
    // 68 x 40 gives scales 0.68 and 0.8, so m_s is 0.68, the drawing is 68 x 34, m_x is 6 and m_y
    // is 20 + (40 - 34) / 2 = 23. m_s must be set first because both offsets use it.
    Fit(Canvas& c, float x, float y, float w, float h) : m_c(c) {
        m_s = std::min(w / kDesignW, h / kDesignH);
        m_x = x + (w - kDesignW * m_s) / 2.f;
        m_y = y + (h - kDesignH * m_s) / 2.f;
    }
    Vec2 at(float x, float y) const { return {m_x + x * m_s, m_y + y * m_s}; }
    // Scales a length without the offset; positions must go through at() instead.
    float len(float v) const { return v * m_s; }

    void rect(float x, float y, float w, float h, Color4B fill) {
        outlined(
            [&](float grow, Color4B col) {
                // The growth is added after scaling, so it is in canvas pixels. Moving the corner
                // by grow and widening by twice that keeps the rim equal on all sides.
                art::fillRoundRect(m_c, at(x, y).x - grow, at(x, y).y - grow, len(w) + 2 * grow,
                                   len(h) + 2 * grow, len(1.5f), col);
            },
            fill);
    }
    // Needs at least one point, because closed() reads the first. The list is taken by value, so
    // mapping it in place leaves the caller's points in design units.
    void poly(std::vector<Vec2> pts, Color4B fill) {
        for (Vec2& p : pts) p = at(p.x, p.y);
        // The stroke is twice the rim width because the fill painted next hides the half that lies
        // inside the shape. Filling first would let the ink eat into the colour.
        art::strokePath(m_c, closed(pts), outline() * 2.f, pal::kInk);
        art::fillPolygon(m_c, pts, fill);
    }
    void circle(float cx, float cy, float r, Color4B fill) {
        outlined(
            [&](float grow, Color4B col) {
                art::fillCircle(m_c, at(cx, cy).x, at(cx, cy).y, len(r) + grow, col);
            },
            fill);
    }

private:
    // Runs the same shape twice, grown in ink and then at true size in its colour. The lambdas
    // capture by reference, which works because they are called here before the calling method
    // returns.
    template <typename Draw>
    void outlined(Draw draw, Color4B fill) {
        draw(outline(), pal::kInk);
        draw(0.f, fill);
    }
    // The rim is 1.2 design units but at least one pixel, so small icons keep an outline. At scale
    // 0.68 the product is about 0.82 and the result is 1; the floor stops mattering above a scale
    // of about 0.83.
    float outline() const { return std::max(1.f, len(1.2f)); }
    // Repeats the first point at the end so that the stroked path also inks the last edge. The
    // filled polygon is given the open list.
    static std::vector<Vec2> closed(std::vector<Vec2> pts) {
        pts.push_back(pts.front());
        return pts;
    }

    // Held by reference, so a Fit must not outlive the canvas it was made for.
    Canvas& m_c;
    float m_x, m_y, m_s;
};

// These three colours stay the same for each weapon that uses them; the accent argument carries
// the colour that varies with the id.
const Color4B kMetal = pal::kSlate;
const Color4B kDarkMetal = pal::kShadow;
const Color4B kWood = pal::kEarth;

// As in the other guns below, coordinates are design units with the muzzle to the right, and later
// calls paint over earlier ones. The grip starts at y 24 while the body reaches 26, so the body
// hides the joint.
void pistol(Fit& f, Color4B accent) {
    f.poly({{30, 24}, {42, 24}, {38, 46}, {26, 46}}, kDarkMetal);
    f.rect(22, 12, 52, 14, kMetal);
    f.rect(24, 14, 40, 4, accent);
}

void smg(Fit& f, Color4B accent) {
    f.rect(8, 18, 16, 9, kDarkMetal);
    f.rect(20, 12, 48, 16, kMetal);
    f.rect(66, 16, 22, 6, kDarkMetal);
    f.rect(44, 26, 9, 20, kDarkMetal);
    f.poly({{26, 26}, {34, 26}, {31, 42}, {23, 42}}, kDarkMetal);
    f.rect(22, 14, 30, 4, accent);
}

void spreadGun(Fit& f, Color4B accent) {
    f.rect(10, 18, 20, 10, kWood);
    f.rect(26, 14, 40, 18, kMetal);
    f.poly({{64, 14}, {92, 4}, {92, 42}, {64, 32}}, accent);
    f.poly({{34, 30}, {42, 30}, {39, 46}, {31, 46}}, kDarkMetal);
}

void rifle(Fit& f, Color4B accent) {
    f.poly({{2, 16}, {22, 18}, {22, 30}, {2, 36}}, kWood);
    f.rect(20, 16, 46, 12, kMetal);
    f.rect(64, 19, 34, 5, kDarkMetal);
    f.rect(40, 26, 8, 18, kDarkMetal);
    f.rect(32, 10, 18, 6, accent);
}

// The two barrels are one unit apart, less than their two rims together, so the gap shows as a
// single ink line.
void shotgun(Fit& f, Color4B accent) {
    f.poly({{2, 18}, {24, 18}, {24, 30}, {4, 38}}, kWood);
    f.rect(22, 16, 70, 6, kMetal);
    f.rect(22, 23, 70, 6, kMetal);
    f.rect(50, 28, 22, 7, accent);
    f.poly({{26, 28}, {34, 28}, {30, 42}, {22, 42}}, kDarkMetal);
}

void rocket(Fit& f, Color4B accent) {
    f.rect(8, 14, 72, 18, pal::kMoss);
    f.poly({{80, 12}, {96, 23}, {80, 34}}, accent);
    f.rect(30, 30, 8, 14, kDarkMetal);
    f.rect(50, 30, 8, 12, kDarkMetal);
    f.rect(16, 8, 14, 6, kMetal);
}

void discGun(Fit& f, Color4B accent) {
    f.rect(10, 18, 46, 14, kMetal);
    f.circle(70, 24, 17, accent);
    f.circle(70, 24, 6, pal::kWhite);
    f.poly({{20, 30}, {30, 30}, {27, 46}, {17, 46}}, kDarkMetal);
}

// Barrels start at y 13, 20 and 27 and are 5 high, ending at 32. The accent band is drawn after
// them and spans 10 to 38, so it ties all three together at the root.
void minigun(Fit& f, Color4B accent) {
    f.rect(6, 12, 30, 24, kDarkMetal);
    for (int i = 0; i < 3; ++i) f.rect(34, 13.f + i * 7.f, 60, 5, kMetal);
    f.rect(34, 10, 8, 28, accent);
    f.rect(12, 34, 12, 10, kDarkMetal);
}

void flamer(Fit& f, Color4B accent) {
    f.rect(4, 10, 20, 30, accent);
    f.rect(22, 18, 44, 12, kMetal);
    f.poly({{64, 17}, {80, 20}, {80, 28}, {64, 31}}, kDarkMetal);
    f.poly({{80, 24}, {98, 14}, {92, 24}, {98, 34}}, pal::kEmber);
    f.rect(34, 28, 8, 16, kDarkMetal);
}

void triCannon(Fit& f, Color4B accent) {
    f.rect(8, 10, 30, 30, accent);
    for (int i = 0; i < 3; ++i) f.rect(36, 9.f + i * 11.f, 58, 8, kMetal);
    f.rect(16, 38, 10, 8, kDarkMetal);
}

void laser(Fit& f, Color4B accent) {
    f.poly({{6, 18}, {60, 14}, {86, 20}, {86, 28}, {60, 32}, {6, 30}}, pal::kPaper);
    f.rect(86, 21, 10, 6, accent);
    f.rect(24, 20, 34, 5, accent);
    f.poly({{24, 30}, {34, 30}, {30, 46}, {20, 46}}, kDarkMetal);
}

// The colour parameter is unnamed because the blade is always the same steel tone; it stays in the
// signature so that weapon() can call each shape the same way.
void machete(Fit& f, Color4B) {
    f.rect(4, 20, 24, 9, kWood);
    f.rect(26, 17, 5, 15, kDarkMetal);
    f.poly({{31, 18}, {84, 14}, {96, 20}, {88, 30}, {31, 30}}, pal::kMist);
}

void greatBlade(Fit& f, Color4B accent) {
    f.rect(2, 20, 20, 9, kWood);
    f.rect(20, 12, 7, 25, accent);
    f.poly({{27, 14}, {90, 14}, {98, 24}, {90, 35}, {27, 35}}, pal::kMist);
    f.rect(30, 22, 56, 4, pal::kWhite);
}

void dragonBlade(Fit& f, Color4B accent) {
    f.rect(2, 20, 20, 9, pal::kEnemyRed);
    f.poly({{20, 10}, {28, 14}, {28, 36}, {20, 40}}, accent);
    f.poly({{28, 12}, {60, 8}, {66, 16}, {76, 10}, {98, 24}, {76, 38}, {28, 38}}, pal::kGold);
    f.rect(32, 22, 40, 4, pal::kEmber);
}

// The head is painted over the end of the shaft. Its last point, (66, 25), lies inside the line
// between the two left corners at x 58, which gives the concave back, so this outline relies on
// the fill handling concave polygons.
void battleAxe(Fit& f, Color4B) {
    f.rect(4, 22, 74, 7, kWood);
    f.poly({{58, 6}, {82, 2}, {96, 24}, {82, 48}, {58, 44}, {66, 25}}, pal::kMist);
}

// The fingers start at y 9, 17, 25 and 33 and are 7 high, so they end at 40, inside the 8 to 42
// span of the fist.
void powerFist(Fit& f, Color4B accent) {
    f.rect(6, 14, 36, 22, kMetal);
    f.rect(40, 8, 40, 34, accent);
    for (int i = 0; i < 4; ++i) f.rect(78, 9.f + i * 8.f, 14, 7, pal::kMist);
}

}  // namespace

// The face is shifted up and left so the dark rim looks thicker at the lower right. With r = 20
// the rim circle is 18.5, the face 15.6 and the shift 1.6, leaving 4.5 pixels of rim on the right
// and 1.3 on the left.
void coin(Canvas& c, float cx, float cy, float r) {
    art::fillCircle(c, cx, cy, r, pal::kInk);
    art::fillCircle(c, cx, cy, r - 1.5f, pal::kGoldDark);
    art::fillCircle(c, cx - r * 0.08f, cy - r * 0.08f, r * 0.78f, pal::kGold);
    c.fillRect(cx - r * 0.12f, cy - r * 0.45f, r * 0.24f, r * 0.9f, pal::kGoldDark);
    art::fillCircle(c, cx - r * 0.35f, cy - r * 0.35f, r * 0.15f, pal::withAlpha(pal::kWhite, 170));
}

// The ribbons go first because the disc must hide their lower ends: they stop at cy, while the
// disc reaches up to cy - 0.53 r. Blue is painted after red, so it lies on top where they cross.
void medal(Canvas& c, float cx, float cy, float r) {
    art::fillPolygon(c,
                     {{cx - r * 0.7f, cy - r * 1.1f},
                      {cx - r * 0.1f, cy - r * 1.1f},
                      {cx + r * 0.2f, cy},
                      {cx - r * 0.4f, cy}},
                     pal::kEnemyRed);
    art::fillPolygon(c,
                     {{cx + r * 0.1f, cy - r * 1.1f},
                      {cx + r * 0.7f, cy - r * 1.1f},
                      {cx + r * 0.4f, cy},
                      {cx - r * 0.2f, cy}},
                     pal::kHeroBlue);
    art::fillCircle(c, cx, cy + r * 0.25f, r * 0.78f, pal::kInk);
    art::fillCircle(c, cx, cy + r * 0.25f, r * 0.7f, pal::kGold);
    art::fillStar(c, cx, cy + r * 0.25f, r * 0.5f, r * 0.22f, 5, pal::kGoldDark);
}

// Two circles and a triangle make the outline. The lobes sit at plus and minus r with radius r, so
// the heart is 4 r = 1.08 size wide, slightly more than size. Both passes share one lambda so that
// the ink rim follows any change to the shape.
void heart(Canvas& c, float cx, float cy, float size, Color4B fill) {
    float r = size * 0.27f;
    auto body = [&](float grow, Color4B col) {
        art::fillCircle(c, cx - r, cy - r * 0.4f, r + grow, col);
        art::fillCircle(c, cx + r, cy - r * 0.4f, r + grow, col);
        art::fillPolygon(c,
                         {{cx - 2 * r - grow, cy - r * 0.1f},
                          {cx + 2 * r + grow, cy - r * 0.1f},
                          {cx, cy + size * 0.5f + grow}},
                         col);
    };
    body(1.5f, pal::kInk);
    body(0.f, fill);
    art::fillCircle(c, cx - r * 1.2f, cy - r * 0.7f, r * 0.35f, pal::withAlpha(pal::kWhite, 150));
}

// The top 12% is left for the handle, and the body fills the rest. The cross is centred at 0.56 h,
// the middle of that body (0.12 + 0.88 / 2). For a 40 x 40 box, each arm is 12 long and 7.2 thick.
void healBox(Canvas& c, float x, float y, float w, float h) {
    art::fillRoundRect(c, x, y + h * 0.12f, w, h * 0.88f, w * 0.12f, pal::kInk);
    art::fillRoundRect(c, x + 2, y + h * 0.12f + 2, w - 4, h * 0.88f - 4, w * 0.1f, pal::kPaper);
    art::strokeRoundRect(c, x + w * 0.32f, y, w * 0.36f, h * 0.2f, 3, 2.5f, pal::kInk);
    float cx = x + w / 2, cy = y + h * 0.56f, arm = std::min(w, h) * 0.3f, t = arm * 0.6f;
    c.fillRect(cx - t / 2, cy - arm, t, 2 * arm, pal::kEnemyRed);
    c.fillRect(cx - arm, cy - t / 2, 2 * arm, t, pal::kEnemyRed);
}

// The neck and lever come before the body so that the ellipse covers their lower parts. The
// picture is not centred on cy: it runs from 1.3 r above to r below.
void grenade(Canvas& c, float cx, float cy, float r, Color4B body) {
    c.fillRect(cx - r * 0.3f, cy - r * 1.3f, r * 0.6f, r * 0.5f, pal::kInk);
    c.fillRect(cx - r * 0.22f, cy - r * 1.25f, r * 0.44f, r * 0.45f, pal::kStone);
    art::stroke(c, {cx + r * 0.3f, cy - r * 1.1f}, {cx + r * 0.8f, cy - r * 0.5f},
                std::max(1.5f, r * 0.15f), pal::kGold);
    art::fillEllipse(c, cx, cy, r * 0.85f, r, pal::kInk);
    art::fillEllipse(c, cx, cy, r * 0.85f - 1.5f, r - 1.5f, body);
    c.fillRect(cx - r * 0.7f, cy - r * 0.12f, r * 1.4f, r * 0.24f, pal::shade(body, -0.35f));
    c.fillRect(cx - r * 0.1f, cy - r * 0.9f, r * 0.2f, r * 1.8f, pal::shade(body, -0.35f));
    art::fillCircle(c, cx - r * 0.35f, cy - r * 0.45f, r * 0.18f, pal::withAlpha(pal::kWhite, 140));
}

// The rounds are drawn first and reach down to 0.45 h, while the box starts at 0.3 h and covers
// their lower ends. The insets are fixed pixels, so w must exceed about 14.3 for the gold inside a
// round to have any width.
void ammoBox(Canvas& c, float x, float y, float w, float h, Color4B band) {
    float top = y + h * 0.3f;
    for (int i = 0; i < 3; ++i) {
        float bx = x + w * (0.2f + 0.22f * i);
        art::fillRoundRect(c, bx, y, w * 0.14f, h * 0.45f, w * 0.07f, pal::kInk);
        art::fillRoundRect(c, bx + 1, y + 1, w * 0.14f - 2, h * 0.45f - 2, w * 0.06f, pal::kGold);
    }
    c.fillRect(x, top, w, h - (top - y), pal::kInk);
    c.fillRect(x + 2, top + 2, w - 4, h - (top - y) - 4, pal::kMoss);
    c.fillRect(x + 2, top + (h - (top - y)) * 0.35f, w - 4, (h - (top - y)) * 0.3f, band);
}

// Both facets meet at a point just above the centre. The upper right one is lightened and the
// lower left one darkened, and the rest keeps the plain fill, which gives the cut-stone look.
void crystal(Canvas& c, float cx, float cy, float h, Color4B fill) {
    float w = h * 0.6f;
    std::vector<Vec2> gem{{cx, cy - h / 2},
                          {cx + w / 2, cy - h * 0.1f},
                          {cx, cy + h / 2},
                          {cx - w / 2, cy - h * 0.1f}};
    art::strokePath(c, {gem[0], gem[1], gem[2], gem[3], gem[0]}, 3, pal::kInk);
    art::fillPolygon(c, gem, fill);
    art::fillPolygon(c, {gem[0], gem[1], {cx, cy - h * 0.05f}}, pal::shade(fill, 0.45f));
    art::fillPolygon(c, {gem[3], gem[2], {cx, cy - h * 0.05f}}, pal::shade(fill, -0.3f));
}

// The points run round the outline in order. A closed copy is stroked first, then the open list is
// filled over the inner half of that stroke.
void lightning(Canvas& c, float cx, float cy, float h, Color4B fill) {
    float w = h * 0.55f;
    std::vector<Vec2> bolt{{cx + w * 0.1f, cy - h / 2},      {cx - w / 2, cy + h * 0.08f},
                           {cx - w * 0.02f, cy + h * 0.08f}, {cx - w * 0.15f, cy + h / 2},
                           {cx + w / 2, cy - h * 0.1f},      {cx + w * 0.02f, cy - h * 0.1f}};
    std::vector<Vec2> ring = bolt;
    ring.push_back(bolt.front());
    art::strokePath(c, ring, 3, pal::kInk);
    art::fillPolygon(c, bolt, fill);
}

// The shaft starts at the edge of the bow, clear of the hole, and ends at cx + 0.52 size. The
// teeth start at cy, inside the shaft, so only 0.13 and 0.07 of size stick out below it.
void key(Canvas& c, float cx, float cy, float size, Color4B fill) {
    float r = size * 0.22f;
    float bx = cx - size * 0.25f;
    art::fillCircle(c, bx, cy, r + 1.5f, pal::kInk);
    art::fillCircle(c, bx, cy, r, fill);
    art::fillCircle(c, bx, cy, r * 0.45f, pal::kInk);
    c.fillRect(bx + r - 1, cy - size * 0.07f - 1.5f, size * 0.55f + 3, size * 0.14f + 3, pal::kInk);
    c.fillRect(bx + r, cy - size * 0.07f, size * 0.55f, size * 0.14f, fill);
    c.fillRect(cx + size * 0.18f, cy, size * 0.08f, size * 0.2f, fill);
    c.fillRect(cx + size * 0.32f, cy, size * 0.08f, size * 0.14f, fill);
}

// Both ink parts are painted before both pale parts. Finishing the head before starting the jaw
// would leave an ink line between them.
void skull(Canvas& c, float cx, float cy, float size) {
    float r = size * 0.4f;
    art::fillCircle(c, cx, cy - size * 0.08f, r + 1.5f, pal::kInk);
    art::fillRoundRect(c, cx - r * 0.6f - 1.5f, cy + r * 0.3f, r * 1.2f + 3, r * 0.75f, 3,
                       pal::kInk);
    art::fillCircle(c, cx, cy - size * 0.08f, r, pal::kPaper);
    art::fillRoundRect(c, cx - r * 0.6f, cy + r * 0.3f, r * 1.2f, r * 0.65f, 3, pal::kPaper);
    art::fillCircle(c, cx - r * 0.4f, cy - size * 0.05f, r * 0.28f, pal::kInk);
    art::fillCircle(c, cx + r * 0.4f, cy - size * 0.05f, r * 0.28f, pal::kInk);
    art::fillPolygon(
        c, {{cx, cy + r * 0.15f}, {cx - r * 0.12f, cy + r * 0.4f}, {cx + r * 0.12f, cy + r * 0.4f}},
        pal::kInk);
}

// The body starts at 0.4 h and overlaps the lid, which ends at 0.45 h, so the lid's rounded lower
// corners are hidden. The clasp goes last, across the seam.
void chest(Canvas& c, float x, float y, float w, float h) {
    art::fillRoundRect(c, x, y, w, h * 0.45f, w * 0.15f, pal::kInk);
    art::fillRoundRect(c, x + 2, y + 2, w - 4, h * 0.45f - 2, w * 0.13f, pal::kGoldDark);
    c.fillRect(x, y + h * 0.4f, w, h * 0.6f, pal::kInk);
    c.fillRect(x + 2, y + h * 0.4f + 2, w - 4, h * 0.6f - 4, pal::kEarth);
    c.fillRect(x + w * 0.42f, y + h * 0.3f, w * 0.16f, h * 0.3f, pal::kGold);
    c.strokeRect(x + w * 0.42f, y + h * 0.3f, w * 0.16f, h * 0.3f, 1, pal::kInk);
}

void gearPart(Canvas& c, float cx, float cy, float r, Color4B fill) {
    art::fillStar(c, cx, cy, r + 1.5f, r * 0.72f + 1.5f, 8, pal::kInk);
    art::fillStar(c, cx, cy, r, r * 0.72f, 8, fill);
    art::fillCircle(c, cx, cy, r * 0.45f, pal::kInk);
    art::fillCircle(c, cx, cy, r * 0.3f, pal::kMist);
}

// The shackle is a whole ellipse; the body drawn after it covers the lower part, leaving an arch.
void lock(Canvas& c, float cx, float cy, float size) {
    art::strokeEllipse(c, cx, cy - size * 0.12f, size * 0.22f, size * 0.25f, size * 0.1f,
                       pal::kInk);
    art::fillRoundRect(c, cx - size * 0.35f, cy - size * 0.05f, size * 0.7f, size * 0.5f, 3,
                       pal::kInk);
    art::fillRoundRect(c, cx - size * 0.32f, cy - size * 0.02f, size * 0.64f, size * 0.44f, 3,
                       pal::kGold);
    art::fillCircle(c, cx, cy + size * 0.15f, size * 0.07f, pal::kInk);
}

// Any index other than 1 or 2 gets the blue of the default hero, so callers need not check the
// range.
Color4B heroColor(int hero) {
    switch (hero) {
        case 1:
            return pal::kViolet;
        case 2:
            return pal::kTeal;
        default:
            return pal::kHeroBlue;
    }
}

// Sizes are in tenths of the height, measured up from baseY at the feet. With height 100, u is 10:
// shoulders are 70 above the base, the head centre 84 and the hair tip 100. Raised hands are
// centred at 96 and reach slightly past the top.
void heroFigure(Canvas& c, int hero, float cx, float baseY, float height, bool armsUp) {
    float u = height / 10.f;  // the figure is ten units tall
    Color4B body = heroColor(hero);
    Color4B skin = hero == 2 ? pal::kMist : pal::kSkin;
    float shoulderY = baseY - 7.f * u;
    art::stroke(c, {cx - u, baseY - 4.f * u}, {cx - 1.4f * u, baseY - 0.3f * u}, 1.6f * u,
                pal::kInk);
    art::stroke(c, {cx + u, baseY - 4.f * u}, {cx + 1.4f * u, baseY - 0.3f * u}, 1.6f * u,
                pal::kInk);
    art::stroke(c, {cx - u, baseY - 4.f * u}, {cx - 1.4f * u, baseY - 0.3f * u}, 1.1f * u,
                pal::kShadow);
    art::stroke(c, {cx + u, baseY - 4.f * u}, {cx + 1.4f * u, baseY - 0.3f * u}, 1.1f * u,
                pal::kShadow);
    float handY = armsUp ? baseY - 9.6f * u : baseY - 4.2f * u;
    // Arms are drawn before the torso, which then covers the shoulder ends. Side is -1 and then 1,
    // mirroring one set of offsets.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 shoulder(cx + side * 1.5f * u, shoulderY);
        Vec2 hand(cx + side * (armsUp ? 2.6f : 2.3f) * u, handY);
        art::stroke(c, shoulder, hand, 1.3f * u, pal::kInk);
        art::stroke(c, shoulder, hand, 0.8f * u, body);
        art::fillCircle(c, hand.x, hand.y, 0.55f * u, skin);
    }
    art::fillRoundRect(c, cx - 1.8f * u - 1, shoulderY - 1, 3.6f * u + 2, 3.4f * u + 2, u,
                       pal::kInk);
    art::fillRoundRect(c, cx - 1.8f * u, shoulderY, 3.6f * u, 3.4f * u, u, body);
    c.fillRect(cx - 1.8f * u, shoulderY + 2.4f * u, 3.6f * u, 0.5f * u, pal::kGold);
    float headY = baseY - 8.4f * u;
    art::fillCircle(c, cx, headY, 1.35f * u + 1, pal::kInk);
    art::fillCircle(c, cx, headY, 1.35f * u, skin);
    if (hero == 2) {
        c.fillRect(cx - 1.f * u, headY - 0.35f * u, 2.f * u, 0.6f * u, pal::kEnemyRed);
    } else {
        art::fillCircle(c, cx + 0.5f * u, headY, 0.22f * u, pal::kInk);
        art::fillPolygon(c,
                         {{cx - 1.4f * u, headY - 0.3f * u},
                          {cx, headY - 1.6f * u},
                          {cx + 1.4f * u, headY - 0.5f * u}},
                         hero == 1 ? pal::kEnemyRed : pal::kEarth);
    }
}

// Hurt replaces the body and skin colours before anything is drawn, so each later step picks them
// up. The shoulder ellipse is centred at 0.98 h and reaches about 1.23 h, so only its upper part
// lies within the given box.
void heroPortrait(Canvas& c, int hero, float x, float y, float w, float h, bool hurt,
                  bool eyesClosed) {
    Color4B body = hurt ? pal::kEnemyRed : heroColor(hero);
    Color4B skin = hero == 2 ? pal::kMist : pal::kSkin;
    if (hurt) skin = pal::shade(pal::kEnemyRed, 0.45f);
    float cx = x + w / 2, r = std::min(w, h) * 0.3f;
    float headY = y + h * 0.42f;
    art::fillEllipse(c, cx, y + h * 0.98f, w * 0.42f + 1.5f, h * 0.25f + 1.5f, pal::kInk);
    art::fillEllipse(c, cx, y + h * 0.98f, w * 0.42f, h * 0.25f, body);
    art::fillCircle(c, cx, headY, r + 2, pal::kInk);
    art::fillCircle(c, cx, headY, r, skin);
    if (hero == 2) {
        art::fillRoundRect(c, cx - r * 0.8f, headY - r * 0.25f, r * 1.6f, r * 0.5f, r * 0.2f,
                           pal::kInk);
        // Closed eyes win over hurt for this hero, whereas the other heroes show the hurt slant
        // even when eyesClosed is set.
        Color4B eye = eyesClosed ? pal::kShadow : (hurt ? pal::kGold : pal::kEnemyRed);
        art::fillRoundRect(c, cx - r * 0.7f, headY - r * 0.15f, r * 1.4f, r * 0.3f, r * 0.15f, eye);
        art::stroke(c, {cx, headY - r}, {cx, headY - r * 1.4f}, 2, pal::kInk);
        art::fillCircle(c, cx, headY - r * 1.45f, r * 0.15f, pal::kGold);
        // This head has a visor and antenna in place of hair, eyes and mouth, so the steps below
        // must not run for it.
        return;
    }
    Color4B hair = hero == 1 ? pal::kEnemyRed : pal::kEarth;
    art::fillPolygon(c,
                     {{cx - r * 1.05f, headY - r * 0.1f},
                      {cx - r * 0.7f, headY - r * 1.1f},
                      {cx + r * 0.6f, headY - r * 1.15f},
                      {cx + r * 1.05f, headY - r * 0.3f},
                      {cx, headY - r * 0.6f}},
                     hair);
    if (hero == 1) {
        art::fillRoundRect(c, cx - r * 1.1f, headY - r * 0.4f, r * 0.35f, r * 1.5f, r * 0.15f,
                           hair);
        art::fillRoundRect(c, cx + r * 0.75f, headY - r * 0.4f, r * 0.35f, r * 1.5f, r * 0.15f,
                           hair);
    }
    for (int side = -1; side <= 1; side += 2) {
        float ex = cx + side * r * 0.38f, ey = headY + r * 0.05f;
        if (eyesClosed || hurt) {
            // When hurt, side flips the slant so that the inner end of each eye is higher than the
            // outer one. When merely closed the offset is zero and the stroke is level.
            art::stroke(c, {ex - r * 0.15f, ey - (hurt ? side * r * 0.08f : 0.f)},
                        {ex + r * 0.15f, ey + (hurt ? side * r * 0.08f : 0.f)}, 2, pal::kInk);
        } else {
            art::fillCircle(c, ex, ey, r * 0.12f, pal::kInk);
        }
    }
    float mouthY = headY + r * 0.5f;
    if (hurt) {
        art::fillEllipse(c, cx, mouthY, r * 0.22f, r * 0.15f, pal::kInk);
    } else {
        art::stroke(c, {cx - r * 0.2f, mouthY}, {cx + r * 0.2f, mouthY}, 2, pal::kInk);
    }
}

// Ids 0 and 1 return early because they are roughly square and would waste the 2:1 design box. In
// a 68 x 40 box the heal pack becomes a 40 x 40 square, moved 14 to the right to centre it.
void weapon(Canvas& c, int id, float x, float y, float w, float h) {
    Color4B accent = weaponColor(id);
    if (id == 0) {
        float side = std::min(w, h);
        healBox(c, x + (w - side) / 2, y + (h - side) / 2, side, side);
        return;
    }
    if (id == 1) {
        // The centre is below the middle to make up for the neck. With a height of 40 as the
        // smaller side, r is 14.4 and the centre 22.4, so the grenade runs from about 3.7 to 36.8.
        grenade(c, x + w / 2, y + h * 0.56f, std::min(w, h) * 0.36f, pal::kMoss);
        return;
    }
    Fit f(c, x, y, w, h);
    switch (id) {
        case 2:
            machete(f, accent);
            break;
        case 3:
            pistol(f, accent);
            break;
        case 4:
            smg(f, accent);
            break;
        case 5:
            spreadGun(f, accent);
            break;
        case 6:
            greatBlade(f, accent);
            break;
        case 7:
            rifle(f, accent);
            break;
        case 8:
            shotgun(f, accent);
            break;
        case 9:
            rocket(f, accent);
            break;
        case 10:
            discGun(f, accent);
            break;
        case 11:
            minigun(f, accent);
            break;
        case 12:
            flamer(f, accent);
            break;
        case 13:
            dragonBlade(f, accent);
            break;
        case 14:
            battleAxe(f, accent);
            break;
        case 15:
            powerFist(f, accent);
            break;
        case 16:
            triCannon(f, accent);
            break;
        // Id 17 lands here, and so does any id outside the table; such an id is drawn as this
        // shape in the slate accent that weaponColor() falls back to.
        default:
            laser(f, accent);
            break;
    }
}

// The range check comes before the table read, so a negative or too large id yields an empty name
// rather than reading outside the array.
std::string weaponName(int id) {
    return id >= 0 && id < kWeaponCount ? kWeaponNames[id] : "";
}

Color4B weaponColor(int id) {
    return id >= 0 && id < kWeaponCount ? kWeaponColors[id] : pal::kSlate;
}

}  // namespace icons
}  // namespace content
