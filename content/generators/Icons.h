// Small pictures drawn in several folders: coins, medals, hearts, heal boxes, grenades, ammunition,
// crystals, keys, skulls and the silhouette of every weapon of the catalogue, so that the same
// thing looks the same on the map, on the HUD, in the shop and on the prize wheel.
#pragma once

#include <string>

#include "content/Canvas.h"

namespace content {
namespace icons {

using eng::Color4B;

constexpr int kWeaponCount = 18;

void coin(Canvas& c, float cx, float cy, float r);
void medal(Canvas& c, float cx, float cy, float r);
void heart(Canvas& c, float cx, float cy, float size, Color4B fill);
// A white first-aid box with a red cross.
void healBox(Canvas& c, float x, float y, float w, float h);
void grenade(Canvas& c, float cx, float cy, float r, Color4B body);
void ammoBox(Canvas& c, float x, float y, float w, float h, Color4B band);
void crystal(Canvas& c, float cx, float cy, float h, Color4B fill);
void lightning(Canvas& c, float cx, float cy, float h, Color4B fill);
void key(Canvas& c, float cx, float cy, float size, Color4B fill);
void skull(Canvas& c, float cx, float cy, float size);
void chest(Canvas& c, float x, float y, float w, float h);
// A machine part (the third hero is built from six of them).
void gearPart(Canvas& c, float cx, float cy, float r, Color4B fill);
void lock(Canvas& c, float cx, float cy, float size);

// The three heroes: 0 the soldier, 1 the swordswoman, 2 the combat robot.
constexpr int kHeroCount = 3;
Color4B heroColor(int hero);
// A standing figure of the hero, feet on baseY, `height` tall; arms raised when `armsUp`.
void heroFigure(Canvas& c, int hero, float cx, float baseY, float height, bool armsUp);
// Head and shoulders of the hero filling the box; `hurt` draws the red, wincing face.
void heroPortrait(Canvas& c, int hero, float x, float y, float w, float h, bool hurt,
                  bool eyesClosed = false);

// The catalogue entry's picture (0 heal pack, 1 grenade, 2-17 weapons) fitted into the box,
// muzzles and blades pointing right.
void weapon(Canvas& c, int id, float x, float y, float w, float h);
// A short name for the catalogue entry, as the shop writes it.
std::string weaponName(int id);
// The accent colour of the entry, used for its bullets and cards.
Color4B weaponColor(int id);

}  // namespace icons
}  // namespace content
