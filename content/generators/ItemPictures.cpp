// Items and weapons: the drops of "item/" with their blink pairs, the crystal and its pickup
// frames, the ammunition packs, the bullets of "bullet/", the weapon pictures and names of the
// shop ("tu3/qiang/", "tu3/qiang2/", "tu3/name/", "tu5/name/") and the prize pictures of the
// login wheel and the prize panel ("tu16/item/", "tu17/").
#include <cmath>
#include <string>

#include "content/generators/ArtKit.h"
#include "content/generators/Effects.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/generators/Shapes.h"

namespace content {

namespace {

namespace pal = palette;
using art::h;
using art::seedOf;
using art::w;
using eng::Color4B;

// Draws the item, ammunition, bullet, weapon and prize pictures in code and hands them to a
// ContentWriter as PNG files. writeItemPictures runs four writers, each of which paints small
// canvases with the shared icons and art helpers and builds file names from catalogue or table
// numbers. Drops and ammunition packs pass through blinkOf to get their second picture. The prizes
// come from the table in prizeOf, whose row index selects the files, the wording and the icon, so
// the order of its rows matters as much as their content.
constexpr int kItemKinds = 10;
constexpr int kItemSide = 40;
// Both the size of the prize table and the bound of the loop in writePrizes. If it grew without a
// new row, the extra entry would be zero-filled, and its kind 0 would reach jackpotGun, which
// indexes from 7.
constexpr int kPrizeCount = 36;
constexpr int kFirstGunPicture = 2;  // "tu3/qiang2/" starts at entry 2
const int kAmmoGuns[] = {3, 4, 5, 7, 8, 9, 10, 11, 12, 16, 17};
// Guns 8 and 12 have an ammunition pack above but get no bullet picture here.
const int kBulletGuns[] = {3, 4, 5, 7, 9, 10, 11, 16, 17};

// The drop of item kind k (0-9), filling the square canvas.
void drawItem(Canvas& c, int kind) {
    // Offsets and sizes are fractions of the width alone, so the canvas has to be square for the
    // picture to fit. At the 40-pixel side, s * 0.15f is 6 pixels.
    float s = w(c), m = s / 2;
    switch (kind) {
        case 0:
            icons::ammoBox(c, s * 0.15f, s * 0.2f, s * 0.7f, s * 0.65f, pal::kGold);
            break;
        case 1:
            icons::ammoBox(c, s * 0.05f, s * 0.15f, s * 0.9f, s * 0.75f, pal::kEnemyRed);
            art::rimText(c, "x2", 0, s * 0.55f, s, s * 0.4f,
                         art::textStyle(s * 0.32f, pal::kWhite));
            break;
        case 2:
            // The sack is drawn twice, first slightly larger in ink: radii of 0.36 against 0.33 of
            // the side leave a dark rim of about 1.2 pixels at side 40.
            art::fillEllipse(c, m, s * 0.6f, s * 0.36f, s * 0.32f, pal::kInk);
            art::fillEllipse(c, m, s * 0.6f, s * 0.33f, s * 0.29f, pal::kGoldDark);
            art::fillRoundRect(c, m - s * 0.12f, s * 0.15f, s * 0.24f, s * 0.18f, 3,
                               pal::kGoldDark);
            art::rimText(c, "$", 0, s * 0.4f, s, s * 0.42f, art::textStyle(s * 0.4f, pal::kGold));
            break;
        case 3:
            icons::coin(c, m, m, s * 0.36f);
            break;
        case 4:
            // The second coin is painted over the first. At side 40 their centres are (15.2, 23.2)
            // and (24.8, 16.8) with radius 12, so they overlap and read as a small pile.
            icons::coin(c, m - s * 0.12f, m + s * 0.08f, s * 0.3f);
            icons::coin(c, m + s * 0.12f, m - s * 0.08f, s * 0.3f);
            break;
        case 5:
            art::fillCircle(c, m, m, s * 0.42f, pal::kInk);
            art::fillCircle(c, m, m, s * 0.38f, pal::kViolet);
            icons::lightning(c, m, m, s * 0.55f, pal::kGold);
            break;
        case 6:
            icons::grenade(c, m, s * 0.56f, s * 0.33f, pal::kMoss);
            break;
        case 7:
            icons::heart(c, m, m, s * 0.62f, pal::kEnemyRed);
            break;
        case 8:
            icons::heart(c, m, m, s * 0.86f, pal::kEnemyRed);
            art::rimText(c, "+", 0, s * 0.2f, s, s * 0.5f, art::textStyle(s * 0.45f, pal::kWhite));
            break;
        // Kind 9 lands here, as would a new kind added to kItemKinds without a case of its own.
        default:
            icons::healBox(c, s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f);
            break;
    }
}

// The second picture of a blinking item: the same item in a bright halo.
Canvas blinkOf(const Canvas& item) {
    // The canvas has the item's own size and the item is copied to the same origin, so swapping
    // the two pictures doesn't shift it. The halo has to go down first, or it would cover the
    // item.
    Canvas c(item.width(), item.height());
    art::glow(c, w(c) / 2, h(c) / 2, w(c) * 0.5f, pal::withAlpha(pal::kWhite, 230));
    c.blit(item, 0, 0);
    return c;
}

void writeDrops(ContentWriter& out) {
    for (int kind = 0; kind < kItemKinds; ++kind) {
        Canvas item(kItemSide, kItemSide);
        drawItem(item, kind);
        // File numbers start at 1 while kinds start at 0: kind 0 becomes item1.png and
        // item1_1.png, kind 9 becomes item10.png and item10_1.png.
        std::string base = "item/item" + std::to_string(kind + 1);
        out.writePng(base + ".png", item);
        out.writePng(base + "_1.png", blinkOf(item));
    }
    Canvas jing(30, 40);
    icons::crystal(jing, 15, 20, 36, pal::kTeal);
    out.writePng("item/0/jing.png", jing);
    // A crystal being picked up: it flashes and bursts into sparkles.
    art::writeFrames(out, "item/0/", 7, 88, 92, [](Canvas& c, float t, int) {
        float cx = w(c) / 2, cy = h(c) / 2;
        art::glow(c, cx, cy, 20 + 24 * t, pal::withAlpha(pal::kTeal, 200));
        // The crystal shrinks from the 36 pixels of the resting picture and is dropped from t =
        // 0.6 on, leaving the glow and rays to finish. At t = 0.5 it is 36 * 0.7 = 25.2 pixels
        // high.
        if (t < 0.6f) icons::crystal(c, cx, cy, 36 * (1.f - t * 0.6f), pal::kTeal);
        fx::rays(c, cx, cy, 10 + 20 * t, 20 + 24 * t, 8, t, 5,
                 pal::withAlpha(pal::kWhite, static_cast<uint8_t>(255 * (1.f - t * 0.7f))));
    });
    for (int gun : kAmmoGuns) {
        Canvas pack(44, 40);
        icons::ammoBox(pack, 2, 10, 40, 28, icons::weaponColor(gun));
        // Drawn after the box because the two overlap: the gun's area spans y 0 to 16 and the box
        // starts at y 10, so the gun lies across its top edge.
        icons::weapon(pack, gun, 4, 0, 36, 16);
        std::string base = "item/bullet/" + std::to_string(gun);
        out.writePng(base + ".png", pack);
        // The blinking partner of a pack is named with a hyphen, unlike the underscore used for
        // the items above.
        out.writePng(base + "-1.png", blinkOf(pack));
    }
}

// A gun's bullet, flying right.
Canvas bullet(int gun) {
    Color4B col = icons::weaponColor(gun);
    switch (gun) {
        // The parts overlap so that no gap shows between them: the tail reaches x = 8 where the
        // body starts at 6, and the nose starts at 29 where the body ends at 30.
        case 9: {
            Canvas c(36, 14);
            art::fillPolygon(c, {{0, 7}, {8, 1}, {8, 13}}, pal::kEmber);
            art::fillRoundRect(c, 6, 3, 24, 8, 3, pal::kMoss);
            art::fillPolygon(c, {{29, 2}, {36, 7}, {29, 12}}, pal::kEnemyRed);
            return c;
        }
        case 10: {
            Canvas c(20, 20);
            art::fillCircle(c, 10, 10, 9.5f, pal::kInk);
            art::fillCircle(c, 10, 10, 8, col);
            art::fillCircle(c, 10, 10, 3, pal::kWhite);
            return c;
        }
        case 17: {
            Canvas c(40, 6);
            art::fillRoundRect(c, 0, 0, 40, 6, 3, pal::withAlpha(col, 200));
            art::fillRoundRect(c, 2, 2, 36, 2, 1, pal::kWhite);
            return c;
        }
        default: {
            // Guns 7 and 16 get longer bullets, and guns 16 and 5 thicker ones. Gun 7 is 22 x 6,
            // gun 16 is 24 x 10, gun 5 is 16 x 8, and the rest that come here are 16 x 6.
            int len = gun == 7 ? 22 : (gun == 16 ? 24 : 16);
            int thick = gun == 16 ? 10 : (gun == 5 ? 8 : 6);
            Canvas c(len, thick);
            art::glowEllipse(c, len * 0.4f, thick / 2.f, len * 0.4f, thick / 2.f,
                             pal::withAlpha(pal::kGold, 150));
            art::fillRoundRect(c, len * 0.3f, 0.5f, len * 0.7f - 0.5f, thick - 1.f, thick / 2.f,
                               pal::kInk);
            // Inset by one pixel on each side of the ink shape, which leaves an even outline. For
            // a 16 x 6 bullet the ink runs from x 4.8 to 15.5 and the colour from 5.8 to 14.5.
            art::fillRoundRect(c, len * 0.3f + 1, 1.5f, len * 0.7f - 2.5f, thick - 3.f,
                               thick / 2.f - 1, col);
            return c;
        }
    }
}

void writeBullets(ContentWriter& out) {
    for (int gun : kBulletGuns)
        out.writePng("bullet/" + std::to_string(gun) + "/3.png", bullet(gun));
    // Guns 5, 9 and 10 get a further picture, 1.png, next to the 3.png written by the loop, so
    // neither replaces the other.
    Canvas shot(20, 10);
    art::glowEllipse(shot, 10, 5, 10, 5, pal::withAlpha(pal::kEnemyRed, 220));
    art::fillEllipse(shot, 12, 5, 6, 3, pal::kGold);
    out.writePng("bullet/5/1.png", shot);
    Canvas fragment(20, 8);
    art::fillPolygon(fragment, {{0, 4}, {5, 0}, {5, 8}}, pal::kGold);
    art::fillRoundRect(fragment, 4, 1, 12, 6, 3, pal::kEmber);
    art::fillPolygon(fragment, {{15, 1}, {20, 4}, {15, 7}}, pal::kEnemyRed);
    out.writePng("bullet/9/1.png", fragment);
    Canvas orb(18, 18);
    art::glow(orb, 9, 9, 9, pal::withAlpha(pal::kEnemyRed, 240));
    art::fillCircle(orb, 9, 9, 4, pal::kWhite);
    out.writePng("bullet/10/1.png", orb);
}

void writeWeaponPictures(ContentWriter& out) {
    for (int id = 0; id < icons::kWeaponCount; ++id) {
        std::string n = std::to_string(id);
        Canvas card(200, 100);
        art::glowEllipse(card, 100, 50, 96, 46, pal::withAlpha(icons::weaponColor(id), 110));
        icons::weapon(card, id, 6, 6, 188, 88);
        out.writePng("tu3/qiang/" + n + ".png", card);
        std::string name = icons::weaponName(id);
        out.writePng("tu3/name/" + n + ".png", art::wordPicture(160, 40, name, 26, pal::kGold));
        out.writePng("tu5/name/" + n + ".png", art::wordPicture(160, 36, name, 24, pal::kWhite));
        // Entries 0 and 1, the heal pack and the grenade, get a card and names but no slot
        // picture.
        if (id >= kFirstGunPicture) {
            Canvas slot(100, 50);
            icons::weapon(slot, id, 4, 4, 92, 42);
            out.writePng("tu3/qiang2/" + n + ".png", slot);
        }
    }
}

// What a prize row grants, as the wheel and the prize panel show it.
struct Prize {
    int kind;
    int amount;
};

Prize prizeOf(int index) {
    // Kinds: 1 coins, 2 medals, 3 grenades, 4 heal packs, 5 skill refills, 6 machine parts, 7-10
    // jackpot guns, 11 another spin. The index isn't checked, so callers must stay within 0-35.
    // Inserting or moving a row renumbers the output files and breaks the fixed positions
    // partNumber relies on.
    static const Prize kPrizes[kPrizeCount] = {
        {1, 10}, {1, 50}, {1, 100}, {1, 200}, {1, 500}, {1, 1000}, {1, 2000}, {1, 5000}, {2, 1},
        {2, 2},  {2, 3},  {2, 5},   {2, 10},  {2, 20},  {2, 30},   {2, 50},   {2, 100},  {3, 5},
        {3, 10}, {4, 1},  {4, 2},   {4, 3},   {5, 1},   {5, 2},    {5, 5},    {6, 1},    {6, 1},
        {6, 1},  {7, 1},  {8, 1},   {9, 1},   {10, 1},  {11, 1},   {6, 1},    {6, 1},    {6, 1}};
    return kPrizes[index];
}

// The jackpot guns shown for the wheel's top tier, and the part numbers of the machine hero.
int jackpotGun(int kind) {
    static const int kGuns[] = {11, 12, 16, 17};
    // Valid for kinds 7-10 only: kind 9 gives kGuns[2], gun 16. Callers reach it through their
    // fallback branch, so a new kind needs its own case in both prizeWords and prizeIcon.
    return kGuns[kind - 7];
}

int partNumber(int index) {
    // The part rows are identical in the table, so the number can come only from the row's
    // position: row 26 gives 2, row 34 gives 5.
    return index < 30 ? index - 24 : index - 29;  // rows 25-27 are parts 1-3, rows 33-35 parts 4-6
}

std::string prizeWords(int index) {
    Prize p = prizeOf(index);
    std::string amount = std::to_string(p.amount);
    switch (p.kind) {
        case 1:
            return amount + " Coins";
        case 2:
            return amount + (p.amount == 1 ? " Medal" : " Medals");
        case 3:
            // No singular form is needed, as the table grants grenades only by 5 and 10.
            return amount + " Grenades";
        case 4:
            return amount + (p.amount == 1 ? " Heal Pack" : " Heal Packs");
        case 5:
            return amount + (p.amount == 1 ? " Skill Refill" : " Skill Refills");
        case 6:
            return "Mech Part " + std::to_string(partNumber(index));
        case 11:
            return "Spin Again!";
        default:
            return icons::weaponName(jackpotGun(p.kind));
    }
}

// The prize's icon centred at (cx, cy) within a square of `side`.
void prizeIcon(Canvas& c, int index, float cx, float cy, float side) {
    // Sizes scale with `side`, so the same code serves the wheel at 52 and the panel at 70. Icons
    // that take a corner instead of a centre are shifted back by half their size.
    Prize p = prizeOf(index);
    switch (p.kind) {
        case 1:
            icons::coin(c, cx, cy, side * 0.36f);
            break;
        case 2:
            icons::medal(c, cx, cy + side * 0.05f, side * 0.4f);
            break;
        case 3:
            icons::grenade(c, cx, cy + side * 0.06f, side * 0.3f, pal::kMoss);
            break;
        case 4:
            icons::healBox(c, cx - side * 0.36f, cy - side * 0.36f, side * 0.72f, side * 0.72f);
            break;
        case 5:
            art::fillCircle(c, cx, cy, side * 0.38f, pal::kViolet);
            icons::lightning(c, cx, cy, side * 0.56f, pal::kGold);
            break;
        case 6:
            icons::gearPart(c, cx, cy, side * 0.36f, pal::kTeal);
            break;
        case 11:
            art::strokeEllipse(c, cx, cy, side * 0.3f, side * 0.3f, side * 0.1f, pal::kLeaf);
            // An arrowhead laid over the upper right of the ring, turning it into a repeat sign.
            art::fillPolygon(c,
                             {{cx + side * 0.2f, cy - side * 0.42f},
                              {cx + side * 0.42f, cy - side * 0.2f},
                              {cx + side * 0.16f, cy - side * 0.12f}},
                             pal::kLeaf);
            break;
        default:
            icons::weapon(c, jackpotGun(p.kind), cx - side * 0.48f, cy - side * 0.3f, side * 0.96f,
                          side * 0.6f);
            break;
    }
}

// The wheel tile's picture: the icon with its amount under it.
Canvas wheelItem(int index) {
    Canvas c(76, 72);
    prizeIcon(c, index, 38, 30, 52);
    Prize p = prizeOf(index);
    // Kinds 1-5 show their amount, the others a word: row 1 reads "x50", row 26 "PART 2", row 30
    // "GUN" and row 32 "AGAIN".
    std::string label = p.kind <= 5 ? "x" + std::to_string(p.amount)
                                    : (p.kind == 6 ? "PART " + std::to_string(partNumber(index))
                                                   : (p.kind == 11 ? "AGAIN" : "GUN"));
    art::rimText(c, label, 0, 52, 76, 20, art::textStyle(16, pal::kWhite));
    return c;
}

// The prize panel's picture, anchored at its left: icon, then the words.
Canvas announcedPrize(int index) {
    Canvas c(280, 90);
    art::fillRoundRect(c, 0, 6, 280, 78, 16, pal::withAlpha(pal::kInk, 180));
    // The icon's square spans x 10 to 80, which keeps it clear of the words starting at 86.
    prizeIcon(c, index, 45, 45, 70);
    art::rimText(c, prizeWords(index), 86, 6, 190, 78,
                 art::textStyle(26, pal::kGold, TextAlign::Left), 2);
    return c;
}

void writePrizes(ContentWriter& out) {
    for (int i = 0; i < kPrizeCount; ++i) {
        out.writePng("tu16/item/" + std::to_string(i) + ".png", wheelItem(i));
        out.writePng("tu17/" + std::to_string(i) + ".png", announcedPrize(i));
    }
    // The light turning behind the announced prize.
    Canvas light(300, 300);
    fx::rays(light, 150, 150, 20, 148, 12, 0.f, 34, pal::withAlpha(pal::kGold, 150));
    // Painted after the rays so that the white glow covers their inner ends.
    art::glow(light, 150, 150, 90, pal::withAlpha(pal::kWhite, 200));
    out.writePng("tu17/guang.png", light);
}

}  // namespace

// The four steps share nothing but the writer and put out different paths, so their order doesn't
// affect the pictures.
void writeItemPictures(ContentWriter& writer) {
    writeDrops(writer);
    writeBullets(writer);
    writeWeaponPictures(writer);
    writePrizes(writer);
}

}  // namespace content
