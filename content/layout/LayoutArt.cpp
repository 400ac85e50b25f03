/*
 * Draws the buttons, panels, ribbons and small icons of the layouts from a few canvas primitives.
 * Larger pieces are built from the rounded and notched fills and from outlinedText(), painted back
 * to front, so a dark shape laid first shows as a rim around a smaller one laid over it. The
 * drawing functions keep no state and work in pixels with y down. addWordItem() joins drawing to
 * layout: it renders both states of a button, stores them through LayoutPictures and puts the
 * returned paths into a menu item.
 */
#include "content/layout/LayoutArt.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/ContentPack.h"
#include "content/Geometry.h"

namespace content {
namespace layout {

namespace pal = palette;
using eng::Color4B;
using eng::Vec2;

namespace {

constexpr float kRim = 3.f;
constexpr float kButtonRadius = 12.f;
constexpr float kPressDrop = 3.f;
constexpr float kPressedShade = -0.22f;
// Applied to the height of the face, not of the whole button: a button 52 high has a face of 49
// and text of about 27.
constexpr float kButtonTextShare = 0.55f;  // text size per button height
constexpr int kStarPoints = 5;
constexpr float kStarInnerShare = 0.45f;
constexpr float kNotchShare = 0.35f;  // depth of a ribbon's notch per height

// Steps per quarter circle; both ends are included, so an arc has 11 points, 9 degrees apart.
constexpr int kArcPoints = 10;

// The arc of a corner from angle a0 to a1 (radians, y down) around (cx, cy).
void appendArc(std::vector<Vec2>& points, float cx, float cy, float r, float a0, float a1) {
    for (int i = 0; i <= kArcPoints; ++i) {
        // a1 may be less than a0; the arc then runs backwards, which strokeRounded() uses for its
        // inner edge.
        float a = a0 + (a1 - a0) * i / kArcPoints;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

struct Corner {
    float cx, cy;  // centre of the corner's circle
    float a0;      // where its quarter arc starts
};

// The four corners of a rounded rectangle with whole-pixel edges and radius r.
std::vector<Corner> corners(float x, float y, float w, float h, float r) {
    // Clockwise on screen from the top left. With y down, growing angles turn clockwise, so the
    // arc from kPi goes from the left edge to the top edge.
    return {{x + r, y + r, kPi},
            {x + w - r, y + r, -kPi / 2},
            {x + w - r, y + h - r, 0},
            {x + r, y + h - r, kPi / 2}};
}

}  // namespace

// Three rectangles cover all but the corner squares and four wedges fill those. The parts meet
// without overlapping, so a translucent colour is not laid twice. Whole-pixel edges keep seams
// from showing between them.
void fillRounded(Canvas& canvas, float x, float y, float width, float height, float radius,
                 Color4B colour) {
    x = std::round(x), y = std::round(y), width = std::round(width), height = std::round(height);
    // A radius above half the shorter side is cut to that half, giving a pill shape; a negative
    // one becomes 0.
    float r = std::round(std::max(0.f, std::min(radius, std::min(width, height) / 2)));
    canvas.fillRect(x, y + r, width, height - 2 * r, colour);
    canvas.fillRect(x + r, y, width - 2 * r, r, colour);
    canvas.fillRect(x + r, y + height - r, width - 2 * r, r, colour);
    // With no radius the first rectangle already covers the whole area, and the two strips have no
    // height.
    if (r <= 0) return;
    for (const Corner& c : corners(x, y, width, height, r)) {
        // Starting at the circle's centre makes the polygon a quarter disc rather than a thin
        // segment under the arc.
        std::vector<Vec2> wedge{{c.cx, c.cy}};
        appendArc(wedge, c.cx, c.cy, r, c.a0, c.a0 + kPi / 2);
        canvas.fillPolygon(wedge, colour);
    }
}

// The border lies wholly inside the given rectangle, so a stroke with the same bounds as a fill
// does not make it larger.
void strokeRounded(Canvas& canvas, float x, float y, float width, float height, float radius,
                   float thickness, Color4B colour) {
    x = std::round(x), y = std::round(y), width = std::round(width), height = std::round(height);
    float t = std::round(thickness);
    // The radius is at least the thickness, so the inner radius r - t below cannot go negative.
    // Radius 14 with thickness 8 leaves an inner radius of 6.
    float r = std::round(std::max(t, std::min(radius, std::min(width, height) / 2)));
    canvas.fillRect(x, y + r, t, height - 2 * r, colour);
    canvas.fillRect(x + width - t, y + r, t, height - 2 * r, colour);
    canvas.fillRect(x + r, y, width - 2 * r, t, colour);
    canvas.fillRect(x + r, y + height - t, width - 2 * r, t, colour);
    for (const Corner& c : corners(x, y, width, height, r)) {
        std::vector<Vec2> ring;
        appendArc(ring, c.cx, c.cy, r, c.a0, c.a0 + kPi / 2);
        // The inner arc goes back the other way, so the two arcs join into one band; in the same
        // direction the outline would cross itself.
        appendArc(ring, c.cx, c.cy, r - t, c.a0 + kPi / 2, c.a0);
        canvas.fillPolygon(ring, colour);
    }
}

LayoutPictures::LayoutPictures(ContentWriter& writer, std::string folder)
    : m_writer(writer), m_folder(std::move(folder)) {}

// The returned path is what a sprite or menu item refers to: folder "layout/22" and name "board"
// give "layout/22/board.png". Names must differ within a folder, as the same name gives the same
// path.
std::string LayoutPictures::add(const std::string& name, const Canvas& picture) {
    std::string path = m_folder + "/" + name + ".png";
    m_writer.writePng(path, picture);
    return path;
}

// The rim is made of shifted copies of the text in rimColour, so the real text must be drawn last.
// It reaches rim pixels outside the text's own place, and a rim of 0 puts the copies directly
// beneath it.
void outlinedText(Canvas& canvas, const std::string& text, float x, float y, float width,
                  float height, TextStyle style, float rim, Color4B rimColour) {
    TextStyle edge = style;
    edge.color = rimColour;
    // Eight directions at the full rim width, and the four diagonals halfway for round corners.
    for (int i = 0; i < 8; ++i) {
        float angle = i * kPi / 4;
        canvas.drawText(text, x + rim * std::cos(angle), y + rim * std::sin(angle), width, height,
                        edge);
    }
    canvas.drawText(text, x, y, width, height, style);
}

// Both states have the same canvas size. The face is 3 shorter than the canvas: it sits at the top
// with its shadow showing below, or drops by 3 onto the shadow's place when pressed.
Canvas wordButton(const std::string& word, int width, int height, ButtonStyle style, bool pressed) {
    Canvas c(width, height);
    float faceHeight = height - kPressDrop;
    float top = pressed ? kPressDrop : 0.f;
    if (!pressed) fillRounded(c, 0, kPressDrop, width, faceHeight, kButtonRadius, pal::kShadow);
    Color4B face = pressed ? pal::shade(style.face, kPressedShade) : style.face;
    fillRounded(c, 0, top, width, faceHeight, kButtonRadius, face);
    if (!pressed) {
        fillRounded(c, 6, top + 4, width - 12, faceHeight / 2 - 4, kButtonRadius / 2,
                    pal::withAlpha(pal::kWhite, 60));
    }
    strokeRounded(c, 0, top, width, faceHeight, kButtonRadius, kRim, pal::kInk);
    TextStyle label{faceHeight * kButtonTextShare, style.text, FontFace::Bold, TextAlign::Centre};
    // Dark means an average channel below 128: (200, 150, 30) sums to 380 and is dark, (200, 150,
    // 40) to 390 and is not. Dark text is drawn plain, lighter text gets a rim.
    bool darkText = style.text.r + style.text.g + style.text.b < 3 * 128;
    if (darkText) {
        c.drawText(word, 8, top, width - 16, faceHeight, label);
    } else {
        outlinedText(c, word, 8, top, width - 16, faceHeight, label, 1.5f);
    }
    return c;
}

// Writes two pictures, so "spin" also takes the name "spin_on". The item is added last, and
// writeWheelLayout() relies on that when it takes the menu's last child right after the call.
void addWordItem(LayoutNode& menu, LayoutPictures& pictures, const WordButton& button, int width,
                 int height) {
    Canvas up = wordButton(button.word, width, height, button.style, false);
    Canvas down = wordButton(button.word, width, height, button.style, true);
    std::string normal = pictures.add(button.name, up);
    std::string pressed = pictures.add(button.name + "_on", down);
    menu.add(imageItem(normal, pressed, button.callback, button.at));
}

void addWordItems(LayoutNode& menu, LayoutPictures& pictures,
                  const std::vector<WordButton>& buttons, int width, int height) {
    for (const WordButton& b : buttons) addWordItem(menu, pictures, b, width, height);
}

// Each layer's radius shrinks by as much as its inset, which keeps the corners concentric: 26 for
// the rim, 23 for the face and 20 for the light line.
void drawPanel(Canvas& canvas, float x, float y, float width, float height, Color4B face,
               float radius) {
    fillRounded(canvas, x, y, width, height, radius, pal::kInk);
    fillRounded(canvas, x + kRim, y + kRim, width - 2 * kRim, height - 2 * kRim, radius - kRim,
                face);
    strokeRounded(canvas, x + kRim + 3, y + kRim + 3, width - 2 * kRim - 6, height - 2 * kRim - 6,
                  radius - kRim - 3, 2, pal::withAlpha(pal::kWhite, 70));
}

Canvas panel(int width, int height, Color4B face, float radius) {
    Canvas c(width, height);
    drawPanel(c, 0, 0, width, height, face, radius);
    return c;
}

// Only the two ends are sampled; the middle is a plain rectangle.
void fillNotchedBand(Canvas& c, float x0, float y0, float x1, float y1, float notch,
                     Color4B colour) {
    // Rounding puts the joints between the middle and the ends on whole pixels. The width must be
    // at least twice the notch, or the middle rectangle would have a negative width.
    x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
    notch = std::round(notch);
    float mid = (y0 + y1) / 2;
    c.fillRect(x0 + notch, y0, x1 - x0 - 2 * notch, y1 - y0, colour);
    // The fifth point lies on the joint at mid height, so the end is two triangles with a V cut
    // between them, as deep as the notch.
    c.fillPolygon({{x0, y0}, {x0 + notch, y0}, {x0 + notch, y1}, {x0, y1}, {x0 + notch, mid}},
                  colour);
    c.fillPolygon({{x1 - notch, y0}, {x1, y0}, {x1 - notch, mid}, {x1, y1}, {x1 - notch, y1}},
                  colour);
}

Canvas ribbon(const std::string& text, int width, int height, Color4B face, Color4B textColour) {
    Canvas c(width, height);
    // A ribbon 40 high gets a notch of 14. The face is inset by 5 with a notch of 12, so its V
    // ends at 17 and leaves 3 of the dark band showing there.
    float notch = std::round(height * kNotchShare);
    float w = width, h = height;
    fillNotchedBand(c, 0, 0, w, h, notch, pal::kInk);
    fillNotchedBand(c, 5, 3, w - 5, h - 3, notch - 2, face);
    c.fillRect(notch + 4, 6, w - 2 * notch - 8, h / 3, pal::withAlpha(pal::kWhite, 50));
    TextStyle style{h * 0.5f, textColour, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, text, notch + 6, 0, w - 2 * notch - 12, h, style, 2.f);
    return c;
}

Canvas clearPicture(int width, int height) {
    return Canvas(width, height);
}

void drawStar(Canvas& canvas, float cx, float cy, float size, Color4B fill) {
    auto points = [&](float outer) {
        std::vector<Vec2> p;
        for (int i = 0; i < 2 * kStarPoints; ++i) {
            float r = i % 2 == 0 ? outer : outer * kStarInnerShare;
            // Starts straight up and steps by 36 degrees, alternating outer points with inner ones
            // at 0.45 of the radius.
            float angle = -kPi / 2 + i * kPi / kStarPoints;
            p.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
        }
        return p;
    };
    float outer = size / 2;
    canvas.fillPolygon(points(outer), pal::kInk);
    // Taking 3.5 off the radius leaves the dark star as a rim. Size must be above 7 for this
    // radius to stay positive; size 40 gives 20 and 16.5.
    canvas.fillPolygon(points(outer - 3.5f), fill);
}

void drawCoin(Canvas& canvas, float cx, float cy, float size) {
    float r = size / 2;
    canvas.fillCircle(cx, cy, r, pal::kInk);
    canvas.fillCircle(cx, cy, r - 2, pal::kGoldDark);
    canvas.fillCircle(cx, cy, r - 4, pal::kGold);
    // The bar's width has a floor of 2, which applies to coins up to about 18 across.
    canvas.line({cx, cy - r * 0.45f}, {cx, cy + r * 0.45f}, std::max(2.f, r * 0.22f),
                pal::kGoldDark);
}

void drawClock(Canvas& canvas, float cx, float cy, float size) {
    float r = size / 2;
    canvas.fillCircle(cx, cy, r, pal::kInk);
    canvas.fillCircle(cx, cy, r - 2.5f, pal::kPaper);
    canvas.line({cx, cy}, {cx, cy - r * 0.6f}, 2.5f, pal::kInk);
    canvas.line({cx, cy}, {cx + r * 0.45f, cy + r * 0.1f}, 2.5f, pal::kInk);
}

void drawGrenade(Canvas& canvas, float cx, float cy, float size) {
    float r = size * 0.38f;
    float bodyY = cy + size * 0.08f;
    canvas.strokeEllipse(cx + r * 0.6f, cy - r * 1.05f, r * 0.35f, r * 0.35f, 2.f, pal::kInk);
    // The neck goes before the body, which covers its lower part and hides the joint.
    canvas.fillRect(cx - r * 0.35f, bodyY - r * 1.25f, r * 0.7f, r * 0.45f, pal::kInk);
    canvas.fillEllipse(cx, bodyY, r, r * 1.05f, pal::kInk);
    canvas.fillEllipse(cx, bodyY, r - 2.5f, r * 1.05f - 2.5f, pal::kMoss);
    canvas.fillRect(cx - r + 2.5f, bodyY - 1.5f, 2 * r - 5, 3, pal::withAlpha(pal::kInk, 140));
    canvas.fillEllipse(cx - r * 0.35f, bodyY - r * 0.4f, r * 0.25f, r * 0.2f,
                       pal::withAlpha(pal::kWhite, 110));
}

void drawBullet(Canvas& canvas, float cx, float cy, float size) {
    float w = size * 0.32f, h = size * 0.9f;
    float top = cy - h / 2;
    fillRounded(canvas, cx - w / 2 - 2, top - 2, w + 4, h + 4, w / 2 + 2, pal::kInk);
    fillRounded(canvas, cx - w / 2, top, w, h * 0.45f, w / 2, pal::kEmber);
    // The case starts at 0.35 of the height while the nose ends at 0.45, so it must be drawn after
    // the nose to cover its lower end.
    canvas.fillRect(cx - w / 2, top + h * 0.35f, w, h * 0.65f, pal::kGold);
    canvas.fillRect(cx - w / 2, top + h * 0.35f, w, 2, pal::kInk);
}

void drawHealPack(Canvas& canvas, float cx, float cy, float size) {
    float w = size * 0.9f, h = size * 0.72f;
    fillRounded(canvas, cx - w / 2, cy - h / 2, w, h, 6, pal::kInk);
    fillRounded(canvas, cx - w / 2 + 2.5f, cy - h / 2 + 2.5f, w - 5, h - 5, 4, pal::kPaper);
    // Both arms are measured from the box's shorter side, so the cross stays symmetrical in the
    // wider box.
    float arm = h * 0.22f, len = h * 0.62f;
    canvas.fillRect(cx - len / 2, cy - arm / 2, len, arm, pal::kEnemyRed);
    canvas.fillRect(cx - arm / 2, cy - len / 2, arm, len, pal::kEnemyRed);
}

void drawKnife(Canvas& canvas, float cx, float cy, float size) {
    float s = size / 2;
    std::vector<Vec2> blade = {{cx - s, cy + s * 0.9f},
                               {cx + s * 0.35f, cy - s * 0.45f},
                               {cx + s * 0.55f, cy - s * 0.25f},
                               {cx - s * 0.75f, cy + s}};
    // The outline comes first and the fill covers its inner half, leaving about 1.5 pixels as a
    // rim. The first point is repeated because the polyline has to come back to its start.
    canvas.polyline({blade[0], blade[1], blade[2], blade[3], blade[0]}, 3.f, pal::kInk);
    canvas.fillPolygon(blade, pal::kMist);
    canvas.line({cx + s * 0.45f, cy - s * 0.35f}, {cx + s * 0.95f, cy - s * 0.85f}, s * 0.3f,
                pal::kInk);
    canvas.line({cx + s * 0.45f, cy - s * 0.35f}, {cx + s * 0.9f, cy - s * 0.8f}, s * 0.18f,
                pal::kEarth);
}

void drawGun(Canvas& canvas, float cx, float cy, float size) {
    float s = size / 2;
    fillRounded(canvas, cx - s, cy - s * 0.45f, s * 1.9f, s * 0.42f, 3, pal::kInk);
    fillRounded(canvas, cx - s + 2, cy - s * 0.45f + 2, s * 1.9f - 4, s * 0.42f - 4, 2,
                pal::kSlate);
    // The grip's top lies slightly above the barrel's lower edge, -0.05 against -0.03 of s, so the
    // two join without a gap.
    std::vector<Vec2> grip = {{cx + s * 0.1f, cy - s * 0.05f},
                              {cx + s * 0.5f, cy - s * 0.05f},
                              {cx + s * 0.7f, cy + s * 0.75f},
                              {cx + s * 0.3f, cy + s * 0.75f}};
    canvas.polyline({grip[0], grip[1], grip[2], grip[3], grip[0]}, 3.f, pal::kInk);
    canvas.fillPolygon(grip, pal::kEarth);
}

void drawArrow(Canvas& canvas, float cx, float cy, float size, Direction direction, Color4B fill) {
    float s = size / 2;
    // An arrow pointing right, turned to the direction.
    std::vector<Vec2> shape = {{-s, -s * 0.3f}, {0, -s * 0.3f}, {0, -s * 0.8f}, {s, 0},
                               {0, s * 0.8f},   {0, s * 0.3f},  {-s, s * 0.3f}};
    float turn = 0;
    if (direction == Direction::Left) turn = kPi;
    if (direction == Direction::Up) turn = -kPi / 2;
    if (direction == Direction::Down) turn = kPi / 2;
    std::vector<Vec2> placed;
    for (const Vec2& v : shape) {
        // A plain rotation; with y down a positive turn is clockwise. For Up, the tip (s, 0)
        // turned by -kPi / 2 lands at (0, -s), above the centre.
        placed.push_back({cx + v.x * std::cos(turn) - v.y * std::sin(turn),
                          cy + v.x * std::sin(turn) + v.y * std::cos(turn)});
    }
    canvas.fillPolygon(placed, fill);
    // The closing point is added after the fill, as only the outline needs it. Unlike the knife's,
    // this outline goes on top, so its full width shows.
    placed.push_back(placed.front());
    canvas.polyline(placed, 3.f, pal::kInk);
}

}  // namespace layout
}  // namespace content
