// Placeholder artwork for the layout files: buttons with readable words (and the menu items that
// show them), panels, ribbons, stars and small icons, all in the pack's palette. Every screen draws
// its pictures with these so that the menus, overlays and HUD share one look. Coordinates are
// picture pixels, origin top left.
#pragma once

#include <string>
#include <vector>

#include "content/Canvas.h"
#include "content/Palette.h"
#include "content/layout/LayoutBuilder.h"

namespace content {

class ContentWriter;

namespace layout {

// Writes the pictures of one layout into its own folder, so that no two screens (and no other
// generator) claim the same file.
class LayoutPictures {
public:
    // `folder` without a trailing slash, e.g. "layout/7".
    LayoutPictures(ContentWriter& writer, std::string folder);

    // Writes "<folder>/<name>.png" and returns that asset path.
    std::string add(const std::string& name, const Canvas& picture);

private:
    ContentWriter& m_writer;
    std::string m_folder;
};

struct ButtonStyle {
    eng::Color4B face;
    eng::Color4B text;
};

namespace styles {
constexpr ButtonStyle kGold{palette::kGold, palette::kInk};
constexpr ButtonStyle kBlue{palette::kHeroBlue, palette::kWhite};
constexpr ButtonStyle kGreen{palette::kGrass, palette::kWhite};
constexpr ButtonStyle kRed{palette::kEnemyRed, palette::kWhite};
constexpr ButtonStyle kTeal{palette::kTeal, palette::kWhite};
constexpr ButtonStyle kSlate{palette::kSlate, palette::kWhite};
}  // namespace styles

// A rounded button with a word on it. The pressed picture is darker and sits lower, so a tap
// shows.
Canvas wordButton(const std::string& word, int width, int height, ButtonStyle style, bool pressed);

// A word button of a menu: the name of its pictures, its word, the callback it calls and where
// it stands.
struct WordButton {
    std::string name;
    std::string word;
    std::string callback;
    eng::Vec2 at;
    ButtonStyle style;
};
// Writes the button's pictures as "<name>.png" and "<name>_on.png", width x height, and adds the
// button to the menu.
void addWordItem(LayoutNode& menu, LayoutPictures& pictures, const WordButton& button, int width,
                 int height);
// The same for each button in turn, all of one size.
void addWordItems(LayoutNode& menu, LayoutPictures& pictures,
                  const std::vector<WordButton>& buttons, int width, int height);

// Rounded rectangles, filled and outlined (the outline inside the edge). Edges are snapped to
// whole pixels; the straight parts are filled directly and only the corners are sampled, which
// keeps large boards cheap to draw.
void fillRounded(Canvas& canvas, float x, float y, float width, float height, float radius,
                 eng::Color4B colour);
void strokeRounded(Canvas& canvas, float x, float y, float width, float height, float radius,
                   float thickness, eng::Color4B colour);

// A rounded board with an ink rim and a lighter inner edge.
Canvas panel(int width, int height, eng::Color4B face, float radius = 18.f);
// Draws the same board into part of a larger picture.
void drawPanel(Canvas& canvas, float x, float y, float width, float height, eng::Color4B face,
               float radius = 18.f);
// A band from x0 to x1 whose ends are notched `notch` deep at mid-height.
void fillNotchedBand(Canvas& canvas, float x0, float y0, float x1, float y1, float notch,
                     eng::Color4B colour);
// A banner of text on a coloured band with notched ends.
Canvas ribbon(const std::string& text, int width, int height, eng::Color4B face,
              eng::Color4B textColour = palette::kWhite);
// Text with a dark rim `rim` pixels wide, readable over any background.
void outlinedText(Canvas& canvas, const std::string& text, float x, float y, float width,
                  float height, TextStyle style, float rim = 2.f,
                  eng::Color4B rimColour = palette::kInk);
// A picture with nothing in it: the size of a tap area that the art around it shows.
Canvas clearPicture(int width, int height);

// Small pictures drawn centred on (cx, cy) within a square of side `size`.
void drawStar(Canvas& canvas, float cx, float cy, float size, eng::Color4B fill);
void drawCoin(Canvas& canvas, float cx, float cy, float size);
void drawClock(Canvas& canvas, float cx, float cy, float size);
void drawGrenade(Canvas& canvas, float cx, float cy, float size);
void drawBullet(Canvas& canvas, float cx, float cy, float size);
void drawHealPack(Canvas& canvas, float cx, float cy, float size);
void drawKnife(Canvas& canvas, float cx, float cy, float size);
void drawGun(Canvas& canvas, float cx, float cy, float size);
enum class Direction { Left, Right, Up, Down };
void drawArrow(Canvas& canvas, float cx, float cy, float size, Direction direction,
               eng::Color4B fill);

}  // namespace layout
}  // namespace content
