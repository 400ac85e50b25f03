// Pictures of the front-end screens: the chapter carousel of "tu/", the title buttons of "tuUI/",
// chapter and boss names of "LevelName/", the level choice of "tu2/", hero selection of "tu14/",
// the login wheel of "tu16/" and the offer cards of "tu18/".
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
using art::kScreenH;
using art::kScreenW;
using art::seedOf;
using art::w;
using art::writeFrames;
using eng::Color4B;
using eng::Vec2;

constexpr int kChapters = 6;
constexpr int kBackdrops = 5;
// Has to match the highest part number that mech() tests for; a larger value would only write
// pictures with nothing drawn on them.
constexpr int kMechParts = 6;

// The tables are indexed from 0, while file names and captions use index + 1: entry 2, "Dark
// Forest", belongs to the files ending in 3.
const char* const kChapterNames[kChapters] = {"City Outskirts", "Harbor District", "Dark Forest",
                                              "Burning Wastes", "Iron Fortress",   "Final Stand"};
const char* const kBossNames[kChapters] = {"Brute",    "Hydra Tank",   "Lava Beast",
                                           "War Mech", "Sky Fortress", "Overlord"};
const Color4B kChapterColors[kChapters] = {pal::kGrass, pal::kTeal,  pal::kMoss,
                                           pal::kEmber, pal::kSlate, pal::kViolet};

// A chapter's scene in miniature: sky, ground and the chapter number.
void chapterScene(Canvas& c, int chapter, bool open) {
    Color4B ground = open ? kChapterColors[chapter] : pal::kSlate;
    Color4B sky = open ? pal::mix(pal::kSky, kChapterColors[chapter], 0.35f) : pal::kShadow;
    art::fillRoundRect(c, 0, 0, w(c), h(c), 16, pal::kInk);
    c.verticalGradient(4, 4, w(c) - 8, h(c) - 8, sky, pal::shade(sky, 0.3f));
    art::fillPolygon(c,
                     {{4, h(c) - 4},
                      {4, h(c) * 0.65f},
                      {w(c) * 0.35f, h(c) * 0.5f},
                      {w(c) * 0.7f, h(c) * 0.62f},
                      {w(c) - 4, h(c) * 0.55f},
                      {w(c) - 4, h(c) - 4}},
                     ground);
    // The title sits low: an open chapter's star tab covers the picture's upper left, and the
    // chapter's name plate its lower edge.
    art::rimText(c, "CHAPTER " + std::to_string(chapter + 1), 6, h(c) * 0.58f, w(c) - 12, 40,
                 art::textStyle(24, open ? pal::kGold : pal::kMist), 2);
    if (!open) icons::lock(c, w(c) / 2, h(c) * 0.32f, 60);
}

// A chapter page, inside its frame's box.
constexpr int kPageW = 176, kPageH = 200;

void writeChapterScreen(ContentWriter& out) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        std::string n = std::to_string(chapter + 1);
        for (int open = 0; open < 2; ++open) {
            Canvas page(kPageW, kPageH);
            chapterScene(page, chapter, open);
            out.writePng((open ? "tu/a" : "tu/b") + n + ".png", page);
        }
    }
    // Backdrops of chapters 1-5 behind the carousel (written as PNG data under the ".jpg" names
    // the game uses; the picture loader reads the content, not the name).
    for (int chapter = 0; chapter < kBackdrops; ++chapter) {
        Canvas c(kScreenW, kScreenH);
        Color4B base = kChapterColors[chapter];
        c.verticalGradient(0, 0, w(c), h(c), pal::shade(base, -0.55f), pal::shade(base, -0.1f));
        for (int k = 0; k < 6; ++k) {
            art::glow(c, 70.f + k * 135.f, 120.f + (k % 2) * 200.f, 90,
                      pal::withAlpha(pal::shade(base, 0.3f), 90));
        }
        out.writePng("tu/bj" + std::to_string(chapter + 1) + ".jpg", c);
    }
    out.writePng("tu/di.png", art::labelPlate(300, 70, "", pal::withAlpha(pal::kShadow, 220)));
    // Page frames: open, locked, the hero-2 chapter and the chapter only hero 2 may enter.
    // The game hangs a frame from 0.69 of its width and puts an open chapter's star tally at
    // (105, 141) and its challenge badge at (121, 183) (from the frame's lower left), while the
    // hidden-level panel covers the screen left of x 248. A frame 300 wide puts the tally and
    // the badge right of the panel; the box around the page is centred on the anchor, and the
    // tab carrying the tally lies over the box's upper left.
    const struct {
        const char* path;
        Color4B color;
        const char* word;
        bool tally;
    } frames[] = {{"tu/kuanggai.png", pal::kGold, "", true},
                  {"tu/suo.png", pal::kSlate, "LOCKED", false},
                  {"tu/quilllevel.png", pal::kViolet, "BONUS", false},
                  {"tu/zhuanshu.png", pal::kEnemyRed, "HERO 2 ONLY", false}};
    constexpr float kFrameAnchorX = 0.69f;
    constexpr int kFrameW = 300, kFrameH = 220, kBoxW = kPageW + 8;
    constexpr float kBoxX = kFrameW * kFrameAnchorX - kBoxW / 2.f;
    static_assert(kBoxX >= 0 && kBoxX + kBoxW <= kFrameW + 0.5f, "the box fits its picture");
    constexpr float kPanelRight = 248, kRestX = 400, kTabLeft = 64;
    static_assert(kRestX - kFrameW * kFrameAnchorX + kTabLeft > kPanelRight + 4,
                  "the tab clears the hidden-level panel");
    for (const auto& f : frames) {
        Canvas c(kFrameW, kFrameH);
        art::strokeRoundRect(c, kBoxX, 0, kBoxW, kFrameH, 20, 10, pal::kInk);
        art::strokeRoundRect(c, kBoxX + 3, 3, kBoxW - 6, kFrameH - 6, 18, 5, f.color);
        if (f.tally) {
            // Behind the badge (its row 37 from the top) and the tally (row 79).
            art::plate(c, kTabLeft, 12, 118, 84, pal::withAlpha(pal::kNight, 235), 14, 3);
            art::fillStar(c, kTabLeft + 22, 79, 9, 5, 5, pal::kGold);
        }
        if (*f.word) {
            art::plate(c, kBoxX + 12, kFrameH - 42, kBoxW - 24, 32, f.color, 10);
            art::rimText(c, f.word, kBoxX + 12, kFrameH - 42, kBoxW - 24, 32,
                         art::textStyle(16, pal::kWhite));
        }
        out.writePng(f.path, c);
    }
    art::writeButton(out, "tu/tiaozhan.png", "tu/tiaozhan2.png", 110, 40, "CHALLENGE", pal::kEmber);
    art::writeButton(out, "tu/tiaozhan21.png", "tu/tiaozhan22.png", 180, 60, "FIGHT BOSS",
                     pal::kEnemyRed);
    out.writePng("tu/suzi.png", art::digitStrip(12, 15, pal::kGold));
    out.writePng("tu/heng.png", art::wordPicture(12, 15, "/", 14, pal::kGold));
    // The game puts the challenge button at (120, 157) and the question mark's animation at
    // (-1, 20) in it: the title on top, the button below it, the question mark at the bottom.
    Canvas panel(180, 260);
    art::plate(panel, 0, 0, 180, 260, pal::withAlpha(pal::kViolet, 230), 22);
    art::rimText(panel, "HIDDEN LEVEL", 0, 8, 180, 32, art::textStyle(19, pal::kGold));
    out.writePng("tu/bi.png", panel);
    for (int right = 0; right < 2; ++right) {
        for (int pressed = 0; pressed < 2; ++pressed) {
            Canvas c(70, 90);
            float dir = right ? 1.f : -1.f;
            Color4B face = pressed ? pal::kGoldDark : pal::kGold;
            std::vector<Vec2> arrow{{35 + dir * 30, 45}, {35 - dir * 26, 6}, {35 - dir * 26, 84}};
            art::fillPolygon(c, arrow, pal::kInk);
            art::fillPolygon(c, {{35 + dir * 22, 45}, {35 - dir * 20, 14}, {35 - dir * 20, 76}},
                             face);
            std::string path =
                std::string("tu/fangxiang") + (right ? "2" : "1") + (pressed ? "2" : "") + ".png";
            out.writePng(path, c);
        }
    }
    out.writePng("tu/weikaiqi.png", art::labelPlate(180, 60, "NOT YET OPEN", pal::kSlate));
    out.writePng("tu/xing.png", art::labelPlate(400, 70, "Win 15 stars in this chapter",
                                                pal::kHeroBlue, pal::kGold));
    // The idle flourish over the centred chapter: a ring of light that opens and fades.
    writeFrames(out, "tu/xiaoguo/", 9, 329, 273, [](Canvas& c, float t, int) {
        fx::ring(c, w(c) / 2, h(c) / 2, 60 + 100 * t, 50 + 80 * t, 6,
                 pal::withAlpha(pal::kGold, static_cast<uint8_t>(255 * (1.f - t))));
        fx::sparkles(c, 0, 0, w(c), h(c), 8, t, seedOf("xiaoguo"), pal::kWhite);
    });
}

void writeTitleButtons(ContentWriter& out) {
    Canvas boss(110, 86);
    art::plate(boss, 0, 0, 110, 86, pal::kEnemyRed, 16);
    icons::skull(boss, 55, 36, 40);
    art::rimText(boss, "BOSSES", 0, 56, 110, 28, art::textStyle(18, pal::kGold));
    out.writePng("tuUI/bossbtn.jpg", boss);
    // The title screen's buttons slide in anchored at their bottom right, which the slide leaves
    // a little right of and below their focus boxes; the transparent margins put each plate
    // exactly on its box.
    struct TitleButton {
        const char* normal;
        const char* pressed;
        const char* word;
        Color4B face;
        int plateW, plateH, w, h;
    };
    const TitleButton buttons[] = {
        {"tuUI/kaishiyouxi.png", "tuUI/kaishiyouxi2.png", "START", pal::kEmber, 157, 82, 168, 91},
        {"tuUI/shangdian.png", "tuUI/shangdian2.png", "SHOP", pal::kHeroBlue, 139, 58, 143, 76},
        {"tuUI/bangzhu.png", "tuUI/bangzhu2.png", "AWARDS", pal::kTeal, 139, 58, 143, 76},
        {"tuUI/guanyu.png", "tuUI/guanyu2.png", "EXIT", pal::kSlate, 139, 58, 143, 76},
    };
    for (const TitleButton& b : buttons) {
        for (bool pressed : {false, true}) {
            Canvas picture(b.w, b.h);
            picture.blit(art::buttonPicture(b.plateW, b.plateH, b.word, b.face, pressed), 0, 0);
            out.writePng(pressed ? b.pressed : b.normal, picture);
        }
    }
}

void writeLevelNames(ContentWriter& out) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        std::string n = std::to_string(chapter + 1);
        // For chapter index 0 the four pictures read "1. City Outskirts", "BOSS: Brute", "Clear
        // chapter 1 to fight" and "Brute" above "Boss of City Outskirts".
        out.writePng("LevelName/level" + n + ".png",
                     art::wordPicture(283, 59, n + ". " + kChapterNames[chapter], 30, pal::kGold));
        out.writePng("LevelName/boss" + n + ".png",
                     art::wordPicture(283, 59, std::string("BOSS: ") + kBossNames[chapter], 30,
                                      pal::kEnemyRed));
        out.writePng("LevelName/close" + n + ".png",
                     art::labelPlate(360, 56, "Clear chapter " + n + " to fight", pal::kSlate));
        out.writePng(
            "LevelName/info" + n + ".png",
            art::labelPlate(
                500, 80, std::string(kBossNames[chapter]) + "\nBoss of " + kChapterNames[chapter],
                pal::withAlpha(pal::kShadow, 230), pal::kWhite));
    }
    // The shimmer under a moving chapter name.
    writeFrames(out, "LevelName/mo", 2, 159, 32, [](Canvas& c, float, int i) {
        for (int k = 0; k < 5; ++k) {
            // Frame 1 shifts the row by 16, half the spacing of 32, so its twinkles fall in the
            // gaps of frame 0: x = 16, 48, 80 and on, then x = 32, 64, 96 and on. Played in turn,
            // the two frames make the shimmer.
            float x = 16.f + k * 32.f + i * 16.f;
            fx::twinkle(c, x, h(c) / 2, 8, pal::withAlpha(pal::kWhite, 200));
        }
    });
}

void writeLevelChoice(ContentWriter& out) {
    // Slots of the level menu: open, locked and the chapter's boss slot (centre at (105, 53)).
    const struct {
        const char* path;
        Color4B color;
    } slots[] = {{"tu2/xiaoguankai.png", pal::kHeroBlue},
                 {"tu2/xiaoguan.png", pal::kSlate},
                 {"tu2/di2.png", pal::kEnemyRed}};
    for (const auto& s : slots) {
        Canvas c(210, 106);
        art::plate(c, 0, 0, 210, 106, s.color, 18, 3);
        // The lock is chosen by colour, not by path, so another slot given kSlate would get a lock
        // as well.
        if (s.color == pal::kSlate) icons::lock(c, 160, 53, 40);
        out.writePng(s.path, c);
    }
    out.writePng("tu2/1.png", art::labelPlate(70, 26, "PERFECT", pal::kGold, pal::kInk));
    out.writePng("tu2/2.png", art::labelPlate(70, 26, "NO GUN", pal::kTeal));
    Canvas star(20, 20);
    art::fillStar(star, 10, 10.5f, 10, 4.5f, 5, pal::kInk);
    art::fillStar(star, 10, 10.5f, 8, 3.5f, 5, pal::kGold);
    out.writePng("tu2/xing.png", star);
    // The number badge sits at the top of its plate.
    Canvas plate(100, 100);
    // With its centre at y = 21 and a radius of 20 the badge covers y = 1 to 41, and the lower
    // part of the 100 pixel canvas stays empty. The gold disc is 3 pixels smaller in radius, which
    // leaves the ink ring.
    art::fillCircle(plate, 50, 21, 20, pal::kInk);
    art::fillCircle(plate, 50, 21, 17, pal::kGold);
    out.writePng("tu2/suzi/shang.png", plate);
    // Counts from 1, unlike the chapter loops above, because n is used only in names and captions
    // and never as an index.
    for (int n = 1; n <= kChapters; ++n) {
        // The picture is as wide as the badge's gold disc (twice 17), and the ink colour stands
        // out against the gold.
        out.writePng("tu2/suzi/" + std::to_string(n) + ".png",
                     art::wordPicture(34, 34, std::to_string(n), 26, pal::kInk));
        Canvas boss(120, 70);
        icons::skull(boss, 30, 35, 50);
        // The text box starts at 54, to the right of the skull centred at 30, and ends exactly at
        // the canvas edge (54 + 66 = 120).
        art::rimText(boss, "BOSS " + std::to_string(n), 54, 0, 66, 70,
                     art::textStyle(18, pal::kGold));
        out.writePng("tu2/suzi/boss" + std::to_string(n) + ".png", boss);
    }
    Canvas head(60, 60);
    art::fillCircle(head, 30, 32, 24, pal::kInk);
    art::fillCircle(head, 30, 32, 21, pal::kEnemyRed);
    art::fillCircle(head, 22, 28, 5, pal::kWhite);
    art::fillCircle(head, 38, 28, 5, pal::kWhite);
    // The two horns mirror each other about x = 30: 14, 20 and 26 against 46, 40 and 34. Their
    // feet reach inside the head's circle, so no gap shows between horn and head.
    art::fillPolygon(head, {{14, 18}, {20, 4}, {26, 14}}, pal::kInk);
    art::fillPolygon(head, {{34, 14}, {40, 4}, {46, 18}}, pal::kInk);
    out.writePng("tu2/suzi/tou.png", head);
}

// The machine hero in colour or grey; `part` > 0 draws only that part (1 head ... 6 right leg).
void mech(Canvas& c, bool colour, int part) {
    Color4B body = colour ? pal::kTeal : pal::kSlate;
    Color4B trim = colour ? pal::kGold : pal::kMist;
    float cx = w(c) / 2;
    // Part 0 selects everything. Each part is drawn at its place in the whole figure, so
    // single-part pictures laid over each other at the same position build up the complete hero.
    auto want = [part](int p) { return part == 0 || part == p; };
    if (want(1)) {
        art::fillRoundRect(c, cx - 45, 30, 90, 70, 16, pal::kInk);
        art::fillRoundRect(c, cx - 41, 34, 82, 62, 14, body);
        art::fillRoundRect(c, cx - 30, 54, 60, 16, 8, colour ? pal::kEnemyRed : pal::kShadow);
    }
    if (want(2)) {
        art::fillRoundRect(c, cx - 70, 105, 140, 120, 20, pal::kInk);
        art::fillRoundRect(c, cx - 66, 109, 132, 112, 18, body);
        art::fillCircle(c, cx, 160, 22, trim);
    }
    // One pass for each side of the centre line, -1 being the left of the picture. The left side
    // carries parts 3 and 5, the right side 4 and 6. On the 342 wide canvas the arms are centred
    // at x = 71 and 271, the legs at 135 and 207.
    for (int side = -1; side <= 1; side += 2) {
        if (want(side < 0 ? 3 : 4)) {
            art::fillRoundRect(c, cx + side * 100 - 22, 110, 44, 120, 16, pal::kInk);
            art::fillRoundRect(c, cx + side * 100 - 18, 114, 36, 112, 14, body);
        }
        if (want(side < 0 ? 5 : 6)) {
            art::fillRoundRect(c, cx + side * 36 - 26, 230, 52, 130, 14, pal::kInk);
            art::fillRoundRect(c, cx + side * 36 - 22, 234, 44, 122, 12, body);
            c.fillRect(cx + side * 36 - 22, 330, 44, 10, trim);
        }
    }
}

void writeHeroChoice(ContentWriter& out) {
    out.writePng("tu14/qidai.png",
                 art::labelPlate(300, 70, "COMING SOON", pal::kViolet, pal::kGold));
    art::writeButton(out, "tu14/xuanze.png", "tu14/xuanze2.png", 180, 60, "SELECT", pal::kLeaf);
    // The same picture as the pair above under a second pair of names; a change to one normally
    // belongs in both.
    art::writeButton(out, "tu14/xuan.png", "tu14/xuan2.png", 180, 60, "SELECT", pal::kLeaf);
    art::writeButton(out, "tu14/liji.png", "tu14/liji2.png", 180, 60, "UNLOCK", pal::kEmber);
    art::writeButton(out, "tu14/lijikaiqi.png", "tu14/lijikaiqi2.png", 180, 60, "BUILD IT",
                     pal::kEmber);
    // Shared by the grey and coloured figures, the single parts and the scan frames. They line up
    // when placed at the same spot only as long as all of them keep this size.
    constexpr int kW = 342, kH = 373;
    Canvas grey(kW, kH), colour(kW, kH);
    mech(grey, false, 0);
    mech(colour, true, 0);
    out.writePng("tu14/jixie/wuse.png", grey);
    out.writePng("tu14/jixie/youse.png", colour);
    // Starts at 1 because part 0 would draw the whole figure again.
    for (int part = 1; part <= kMechParts; ++part) {
        Canvas c(kW, kH);
        mech(c, true, part);
        out.writePng("tu14/jixie/ren" + std::to_string(part) + ".png", c);
    }
    // The scan line running down the machine hero.
    writeFrames(out, "tu14/jixie/yi", 6, kW, kH, [](Canvas& c, float t, int) {
        // Runs from 20 pixels below the top to, at t = 1, 20 pixels above the bottom: 20 + 333 * t
        // on this canvas.
        float y = 20 + (h(c) - 40) * t;
        c.fillRect(10, y - 3, w(c) - 20, 6, pal::withAlpha(pal::kLeaf, 220));
        // The trail starts 40 above the line's centre and is 37 high, so it ends at y - 3, just
        // where the 6 pixel line begins. It grows from transparent to alpha 90 towards the line.
        c.verticalGradient(10, y - 40, w(c) - 20, 37, pal::withAlpha(pal::kLeaf, 0),
                           pal::withAlpha(pal::kLeaf, 90));
    });
}

void writeWheel(ContentWriter& out) {
    Canvas tile(92, 89);
    art::plate(tile, 0, 0, 92, 89, pal::kHeroBlue, 14);
    out.writePng("tu16/di.png", tile);
    // A day still to come: a dark cover over the day's badge on the wheel's side panel.
    Canvas mark(46, 46);
    art::fillCircle(mark, 23, 23, 23, pal::withAlpha(pal::kInk, 235));
    art::fillCircle(mark, 23, 23, 17, pal::withAlpha(pal::kShadow, 235));
    art::fillCircle(mark, 23, 23, 4, pal::kMist);
    out.writePng("tu16/an.png", mark);
    Canvas coins(90, 80);
    icons::coin(coins, 34, 44, 24);
    icons::coin(coins, 56, 36, 24);
    out.writePng("tu16/qian.png", coins);
    out.writePng("tu16/jiangli500.png", art::wordPicture(140, 40, "500 Coins", 24, pal::kGold));
    Canvas gun(120, 70);
    icons::weapon(gun, 7, 4, 6, 112, 58);
    out.writePng("tu16/qiang1.png", gun);
    Canvas shine(60, 60);
    fx::twinkle(shine, 30, 30, 26, pal::kGold);
    out.writePng("tu16/qiang2.png", shine);
    out.writePng("tu16/santian.png", art::wordPicture(160, 40, "3-day gift", 24, pal::kGold));
    out.writePng("tu16/mianfei.png", art::labelPlate(110, 44, "FREE", pal::kLeaf));
    Canvas cost(110, 44);
    art::plate(cost, 0, 0, 110, 44, pal::kGoldDark, 12);
    icons::coin(cost, 24, 22, 14);
    art::rimText(cost, "500", 40, 2, 66, 40, art::textStyle(24, pal::kWhite));
    out.writePng("tu16/500.png", cost);
    writeFrames(out, "tu16/san", 2, 92, 89, [](Canvas& c, float, int i) {
        fx::sparkles(c, 0, 0, w(c), h(c), 4, art::cycle(i, 4), seedOf("san"), pal::kGold);
    });
    // The reel's backdrop is centred 45 left of and 54 below the reel's window, so the picture
    // is wider and taller than the window and paints only behind it.
    Canvas reel(522, 254);
    art::fillRoundRect(reel, 90, 0, 432, 146, 12, pal::kPaper);
    art::strokeRoundRect(reel, 90, 0, 432, 146, 12, 4, pal::kGoldDark);
    out.writePng("tu16/zhuanpan/limian.png", reel);
    Canvas stripe(390, 60);
    for (float x = 0; x < 390; x += 30) {
        art::fillPolygon(stripe, {{x, 60}, {x + 14, 0}, {x + 28, 0}, {x + 14, 60}},
                         pal::withAlpha(pal::kGold, 70));
    }
    out.writePng("tu16/zhuanpan/pao.png", stripe);
    writeFrames(out, "tu16/zhuanpan/xuanzhong", 2, 108, 102, [](Canvas& c, float, int i) {
        Color4B col = i == 0 ? pal::kGold : pal::kWhite;
        art::strokeRoundRect(c, 2, 2, 104, 98, 14, 7, pal::kInk);
        art::strokeRoundRect(c, 4, 4, 100, 94, 12, 4, col);
    });
}

void writeOfferCards(ContentWriter& out) {
    for (int soldOut = 0; soldOut < 2; ++soldOut) {
        Canvas c(420, 180);
        art::plate(c, 0, 0, 420, 180, soldOut ? pal::kSlate : pal::kEmber, 22, 3);
        if (soldOut) {
            // Without a gun to offer the panel's buy button runs a prize draw.
            art::rimText(c, "PRIZE DRAW", 0, 36, 420, 50, art::textStyle(36, pal::kGold), 2);
            art::rimText(c, "100 medals a draw", 0, 92, 420, 32, art::textStyle(22, pal::kWhite),
                         2);
        } else {
            // The panel puts the gun's name at the top left under the offer's tab, its price
            // along the top right, the power figure below the price (from x 371, rows 64-83),
            // and its buy button at the bottom right; the word keeps to the bottom left.
            art::rimText(c, "POWER", 280, 64, 86, 20,
                         art::textStyle(16, pal::kWhite, TextAlign::Right), 1);
            art::rimText(c, "NEW GUN", 14, 140, 240, 34, art::textStyle(22, pal::kGold), 2);
        }
        out.writePng(soldOut ? "tu18/shang3.png" : "tu18/shang.png", c);
    }
    // The owned stamp lies under the card's buy button, which the panel hides once the gun is
    // bought. The card places the picture's centre 23 right of and 5 above the button's centre,
    // so the stamp keeps to the picture's left and lower part, inside the button's 110 x 46.
    Canvas owned(156, 56);
    art::plate(owned, 3, 13, 104, 40, pal::kLeaf, 12);
    art::rimText(owned, "OWNED", 9, 16, 92, 34, art::textStyle(20, pal::kWhite), 1);
    out.writePng("tu18/yongyou1.png", owned);
}

}  // namespace

void writeMenuPictures(ContentWriter& writer) {
    // The calls share no state and write to different paths, so their order is free.
    writeChapterScreen(writer);
    writeTitleButtons(writer);
    writeLevelNames(writer);
    writeLevelChoice(writer);
    writeHeroChoice(writer);
    writeWheel(writer);
    writeOfferCards(writer);
}

}  // namespace content
