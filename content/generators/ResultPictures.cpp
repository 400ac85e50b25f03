// The level result's pictures under "tu5/" (task marks, bonus sign, digit strip, shop button,
// star and boss stamps with their frames, reward button) and the title screen's pictures under
// "tu7/" (bottom bar, exit question, the achievements list with its 59 icons and titles,
// progress bars, claim buttons, reward button, leaderboard rows, digit strips).
#include <cmath>
#include <string>

#include "content/Geometry.h"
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
using art::writeFrames;
using eng::Color4B;

// The need table, the group bounds and the export loop all depend on this count. Raising it
// without extending kNeeds would give the new entries a need of 0, because missing initialisers
// are zero.
constexpr int kAchievements = 59;
constexpr int kIconSide = 70;
constexpr int kTitleW = 270;
constexpr int kTitleH = 30;

// ---- Result screen ----

void star(Canvas& c, float cx, float cy, float r, Color4B fill) {
    // Drawn from back to front: a larger ink star leaves an outline round the coloured one. For r
    // = 34 the outer radii are 37 and 34, the inner ones 17.3 and 15.3.
    art::fillStar(c, cx, cy, r + 3, r * 0.45f + 2, 5, pal::kInk);
    art::fillStar(c, cx, cy, r, r * 0.45f, 5, fill);
    // A small translucent star, shifted up and to the left, serves as a highlight and scales with
    // r.
    art::fillStar(c, cx - r * 0.15f, cy - r * 0.2f, r * 0.35f, r * 0.15f, 5,
                  pal::withAlpha(pal::kWhite, 120));
}

void writeLevelResult(ContentWriter& out) {
    Canvas done(36, 36), open(36, 36);
    art::plate(done, 0, 0, 36, 36, pal::kLeaf, 8);
    art::strokePath(done, {{8, 18}, {15, 26}, {28, 10}}, 5, pal::kWhite);
    art::plate(open, 0, 0, 36, 36, pal::kShadow, 8);
    out.writePng("tu5/kuai.png", done);
    out.writePng("tu5/kuai2.png", open);
    out.writePng("tu5/jia.png", art::wordPicture(30, 30, "+", 28, pal::kGold));
    out.writePng("tu5/suzi.png", art::digitStrip(20, 19, pal::kWhite));
    art::writeButton(out, "tu5/shangdian.png", "tu5/shangdian2.png", 150, 72, "SHOP",
                     pal::kHeroBlue);
    // Empty star slots, and the star landing in one of them with a burst of light.
    Canvas slot(80, 76);
    star(slot, 40, 40, 34, pal::kShadow);
    out.writePng("tu5/xingxing/hei.png", slot);
    writeFrames(out, "tu5/xingxing/", 12, 154, 140, [](Canvas& c, float t, int) {
        float burst = std::sin(std::min(1.f, t * 2.f) * kPi);
        fx::rays(c, w(c) / 2, h(c) / 2, 30, 40 + 30 * burst, 10, t, 8,
                 pal::withAlpha(pal::kGold, pal::alpha(burst)));
        star(c, w(c) / 2, h(c) / 2, 34 + 6 * burst, pal::kGold);
        // After the burst a glint runs across the star that stays.
        if (t > 0.5f)
            fx::twinkle(c, w(c) / 2 - 30 + 120 * (t - 0.5f), h(c) / 2 - 12, 8, pal::kWhite);
    });
    // The boss level's stamp and the burst behind it.
    Canvas bossSlot(129, 123);
    art::fillCircle(bossSlot, 64.5f, 61.5f, 56, pal::kShadow);
    icons::skull(bossSlot, 64.5f, 61.5f, 70);
    out.writePng("tu5/boss/hei.png", bossSlot);
    writeFrames(out, "tu5/boss/ku", 2, 129, 123, [](Canvas& c, float, int i) {
        float r = i == 0 ? 56.f : 60.f;
        art::fillCircle(c, w(c) / 2, h(c) / 2, r, pal::kInk);
        art::fillCircle(c, w(c) / 2, h(c) / 2, r - 5, pal::kEnemyRed);
        art::rimText(c, "K.O.", 0, h(c) / 2 - 26, w(c), 52, art::textStyle(40, pal::kGold), 2);
    });
    writeFrames(out, "tu5/boss/", 8, 360, 235, [](Canvas& c, float t, int) {
        fx::ring(c, w(c) * 0.46f, h(c) / 2, 40 + 130 * t, 30 + 80 * t, 8,
                 pal::withAlpha(pal::kGold, pal::alpha(1.f - t)));
        fx::sparkles(c, 0, 0, w(c), h(c), 10, t, seedOf("boss burst"), pal::kWhite);
    });
    writeFrames(out, "tu5/anniu/", 3, 115, 85, [](Canvas& c, float t, int) {
        art::glow(c, w(c) / 2, h(c) / 2, 40 + 16 * t, pal::withAlpha(pal::kGold, 220));
        art::rimText(c, "REWARD!", 0, h(c) / 2 - 16, w(c), 32, art::textStyle(20, pal::kWhite), 2);
    });
}

// ---- Achievements ----

int achievementNeed(int a) {
    // Indexed from 0, in the order of the groups that achievementTitle tests. Entries 34 to 39 are
    // the chapters: their 1 is not shown, as the title derives the chapter number from the index.
    static const int kNeeds[kAchievements] = {
        10,     100, 1000, 10000, 50, 500, 5000, 50000, 10, 50, 200, 500, 5000, 20000, 50000,
        200000, 1,   5,    10,    15, 25,  1,    5,     10, 15, 25,  10,  20,   10,    20,
        10,     20,  40,   75,    1,  1,   1,    1,     1,  1,  1,   10,  50,   200,   1,
        10,     50,  200,  1,     10, 50,  200,  1,     5,  10, 3,   10,  20,   50};
    // There is no range check, so a must lie between 0 and kAchievements - 1.
    return kNeeds[a];
}

std::string times(int n) {
    return n == 1 ? "once" : std::to_string(n) + " times";
}

std::string achievementTitle(int a) {
    // The tests run upwards and the first match wins, so each bound is the first index of the next
    // group. For example, a = 17 fails a < 16, passes a < 21 and has a need of 5, giving "Win 5
    // levels unhurt". Moving a bound means changing achievementTier and achievementIcon too.
    int n = achievementNeed(a);
    std::string need = std::to_string(n);
    if (a < 4) return "Kill " + need + " with a blade";
    if (a < 8) return "Kill " + need + " with guns";
    if (a < 12) return "Throw " + need + " grenades";
    if (a < 16) return "Hold " + need + " coins";
    if (a < 21) return n == 1 ? "Win a level unhurt" : "Win " + need + " levels unhurt";
    if (a < 26) return n == 1 ? "Win a level without guns" : "Win " + need + " levels without guns";
    if (a < 28) return "Win " + need + " levels as Lyra";
    if (a < 30) return "Win " + need + " levels as Titan";
    if (a < 34) return "Earn " + need + " stars";
    // Index 34 is chapter 1 and index 39 is chapter 6; the icon uses the same subtraction.
    if (a < 40) return "Clear chapter " + std::to_string(a - 33);
    if (a < 44) return "Use Kane's skill " + times(n);
    if (a < 48) return "Use Lyra's skill " + times(n);
    if (a < 52) return "Use Titan's skill " + times(n);
    if (a < 55) return n == 1 ? "Find a hidden treasure" : "Find " + need + " hidden treasures";
    return "Reach a " + need + "-hit combo";
}

// The tier of an achievement within its group, 1 for the first.
int achievementTier(int a) {
    // The last entry is an end mark, not a group: it closes the range that starts at 55.
    static const int kGroupStarts[] = {0,  4,  8,  12, 16, 21, 26, 28,
                                       30, 34, 40, 44, 48, 52, 55, kAchievements};
    int tier = 1;
    // Stops one short of the end because each step also reads entry g + 1. For a = 45 the matching
    // range is 44 to 48, so the tier is 2; an index outside all ranges would keep tier 1.
    for (size_t g = 0; g + 1 < sizeof kGroupStarts / sizeof kGroupStarts[0]; ++g) {
        if (a >= kGroupStarts[g] && a < kGroupStarts[g + 1]) tier = a - kGroupStarts[g] + 1;
    }
    return tier;
}

void achievementIcon(Canvas& c, int a) {
    // Positions come from kIconSide rather than from the canvas, so the caller must pass a canvas
    // of that size.
    float m = kIconSide / 2.f;
    art::plate(c, 1, 1, kIconSide - 2, kIconSide - 2, pal::kShadow, 14);
    if (a < 4) {
        icons::weapon(c, 2, 6, 14, 58, 40);
    } else if (a < 8) {
        icons::weapon(c, 7, 6, 14, 58, 40);
    } else if (a < 12) {
        icons::grenade(c, m, m + 4, 18, pal::kMoss);
    } else if (a < 16) {
        icons::coin(c, m, m, 22);
    } else if (a < 21) {
        icons::heart(c, m, m, 40, pal::kLeaf);
    } else if (a < 26) {
        icons::weapon(c, 3, 10, 18, 50, 34);
        // Struck across the weapon after it is drawn, to say "without guns".
        art::stroke(c, {14, 56}, {56, 14}, 6, pal::kEnemyRed);
    } else if (a < 30) {
        // Two title groups share this branch: 26 and 27 show hero 1, 28 and 29 show hero 2, the
        // same numbering as the skill icons below.
        icons::heroPortrait(c, a < 28 ? 1 : 2, 10, 6, 50, 56, false);
    } else if (a < 34) {
        star(c, m, m, 24, pal::kGold);
    } else if (a < 40) {
        art::stroke(c, {22, 60}, {22, 12}, 4, pal::kInk);
        art::fillPolygon(c, {{24, 12}, {56, 20}, {24, 30}}, pal::kEnemyRed);
        art::rimText(c, std::to_string(a - 33), 26, 34, 34, 28, art::textStyle(22, pal::kGold));
        // Chapter icons already show their number, so they leave before the tier is added.
        return;
    } else if (a < 52) {
        // Integer division gives each hero four tiers: 40 to 43 is hero 0, 44 to 47 hero 1 and 48
        // to 51 hero 2, in the order of the skill titles.
        int hero = (a - 40) / 4;
        art::fillCircle(c, m, m, 24, icons::heroColor(hero));
        icons::lightning(c, m, m, 36, pal::kGold);
    } else if (a < 55) {
        icons::chest(c, 14, 16, 42, 38);
    } else {
        art::fillStar(c, m, m, 26, 16, 8, pal::kEmber);
        art::rimText(c, "x" + std::to_string(achievementNeed(a)), 0, m - 14, kIconSide, 28,
                     art::textStyle(16, pal::kWhite));
        return;
    }
    // The tier in the corner: I, II, III ...
    static const char* const kTiers[] = {"I", "II", "III", "IV", "V", "VI"};
    // Tiers start at 1, hence the subtraction. The largest group that gets here has five entries,
    // so the index stays within kTiers; a group of more than six would run past its end.
    art::rimText(c, kTiers[achievementTier(a) - 1], 36, 46, 32, 22, art::textStyle(15, pal::kGold));
}

constexpr int kRowButtonW = 80;

void writeAchievements(ContentWriter& out) {
    for (int a = 0; a < kAchievements; ++a) {
        std::string n = std::to_string(a + 1);
        Canvas icon(kIconSide, kIconSide);
        achievementIcon(icon, a);
        out.writePng("tu7/tubiao/" + n + ".png", icon);
        out.writePng("tu7/zi/" + n + ".png", art::wordPicture(kTitleW, kTitleH, achievementTitle(a),
                                                              20, pal::kWhite, TextAlign::Left));
    }
    Canvas row(600, 100);
    art::plate(row, 0, 0, 600, 100, pal::withAlpha(pal::kSlate, 235), 18, 3);
    out.writePng("tu7/achiveboard.png", row);
    Canvas medal(32, 32);
    icons::medal(medal, 16, 16, 13);
    out.writePng("tu7/xunzhang.png", medal);
    out.writePng("tu7/xie.png", art::wordPicture(12, 16, "/", 14, pal::kWhite));
    Canvas back(145, 12), fill(145, 12);
    art::fillRoundRect(back, 0, 0, 145, 12, 6, pal::kInk);
    art::fillRoundRect(fill, 1, 1, 143, 10, 5, pal::kLeaf);
    out.writePng("tu7/jindi2.png", back);
    out.writePng("tu7/jindu1.png", fill);
    // A row's button stands right of the medal count, which two digits leave room for.
    out.writePng("tu7/yilingqu.png",
                 art::labelPlate(kRowButtonW, 46, "CLAIMED", pal::kSlate, pal::kLeaf));
    art::writeButton(out, "tu7/weilingqu.png", "tu7/weilingqu2.png", kRowButtonW, 46, "CLAIM",
                     pal::kGold);
    out.writePng("tu7/weidacheng.png",
                 art::labelPlate(kRowButtonW, 46, "NOT\nYET", pal::kShadow, pal::kMist));
    out.writePng("tu7/xianshikelingqu.png", art::labelPlate(170, 40, "Show claimable", pal::kTeal));
    out.writePng("tu7/xianshiquanbu.png", art::labelPlate(170, 40, "Show all", pal::kTeal));
    Canvas list(640, 440);
    art::fillRoundRect(list, 0, 0, 640, 440, 20, pal::withAlpha(pal::kInk, 200));
    out.writePng("tu7/di.png", list);
    Canvas frame(680, 470);
    art::strokeRoundRect(frame, 0, 0, 680, 470, 24, 8, pal::kInk);
    art::strokeRoundRect(frame, 3, 3, 674, 464, 22, 4, pal::kGold);
    // The title tab stays within the strip above the list's first row.
    art::plate(frame, 250, 0, 180, 24, pal::kGoldDark, 8);
    art::rimText(frame, "AWARDS", 250, 0, 180, 24, art::textStyle(18, pal::kWhite));
    out.writePng("tu7/waikuang.png", frame);
    out.writePng("tu7/suzi.png", art::digitStrip(20, 29, pal::kGold));
    out.writePng("tu7/suzi2.png", art::digitStrip(12, 16, pal::kWhite));
}

void writeTitleScreenPictures(ContentWriter& out) {
    // The bottom bar, drawn over the buttons and key prompts of the lowest row (the shop's slot
    // bar, the supply panel's Close, the result row, the level menu's prompts): a light veil
    // that fades out upwards, so no edge of it crosses a button, and its gold rim along the
    // screen's bottom edge, below every button. Both fade towards the bar's inner end, where
    // the level menu meets a mirrored copy.
    constexpr int kBarW = 400, kBarH = 60, kRim = 3;
    Canvas bar(kBarW, kBarH);
    for (int y = 0; y < kBarH; ++y) {
        const float up = float(y) / float(kBarH - 1);  // 0 at the top, 1 at the bottom edge
        for (int x = 0; x < kBarW; ++x) {
            const float inward = float(x) / float(kBarW - 1);
            const bool rim = y >= kBarH - kRim;
            const float alpha = rim ? 255.f * (1.f - inward) : up * (110.f - 80.f * inward);
            bar.setPixel(
                x, y,
                pal::withAlpha(rim ? pal::kGold : pal::kInk, static_cast<uint8_t>(alpha + 0.5f)));
        }
    }
    out.writePng("tu7/xiamian.png", bar);
    // The exit question; its buttons go at (127, 54) and (301, 54) from its bottom left.
    Canvas question(430, 276);
    art::plate(question, 0, 0, 430, 276, pal::kShadow, 24, 4);
    art::rimText(question, "Exit the game?", 0, 40, 430, 70, art::textStyle(34, pal::kWhite), 2);
    out.writePng("tu7/exit/tuichu.png", question);
    art::writeButton(out, "tu7/exit/shi.png", "tu7/exit/shi2.png", 120, 54, "YES", pal::kEnemyRed);
    art::writeButton(out, "tu7/exit/fou.png", "tu7/exit/fou2.png", 120, 54, "NO", pal::kLeaf);
    // The help layer's pointing hand, nudging right.
    writeFrames(out, "tu7/shou", 2, 171, 62, [](Canvas& c, float, int i) {
        float x = 20.f + i * 12.f;
        art::fillRoundRect(c, x, 14, 70, 40, 16, pal::kInk);
        art::fillRoundRect(c, x + 3, 17, 64, 34, 14, pal::kSkin);
        art::stroke(c, {x + 60, 24}, {x + 120, 24}, 16, pal::kInk);
        art::stroke(c, {x + 60, 24}, {x + 120, 24}, 10, pal::kSkin);
    });
    // The post-battle achievement reward button and its glow frames.
    Canvas reward(117, 59);
    art::plate(reward, 0, 0, 117, 59, pal::kGold, 14);
    icons::medal(reward, 26, 30, 16);
    art::rimText(reward, "AWARD", 44, 4, 70, 50, art::textStyle(18, pal::kInk), 0);
    out.writePng("tu7/jiangli/di.png", reward);
    writeFrames(out, "tu7/jiangli/", 3, 117, 59, [](Canvas& c, float t, int) {
        art::strokeRoundRect(c, 1, 1, w(c) - 2, h(c) - 2, 14, 3 + 3 * t,
                             pal::withAlpha(pal::kWhite, pal::alpha(1.f - 0.5f * t)));
    });
    // Leaderboard: row frame, the top three medals and the rank digits.
    Canvas rowFrame(360, 50);
    art::plate(rowFrame, 0, 0, 360, 50, pal::withAlpha(pal::kSlate, 230), 12);
    out.writePng("tu7/paihangbang/xiaokuang.png", rowFrame);
    const Color4B places[] = {pal::kGold, pal::kMist, pal::kEarth};
    for (int n = 1; n <= 3; ++n) {
        Canvas place(36, 36);
        art::fillCircle(place, 18, 18, 17, pal::kInk);
        art::fillCircle(place, 18, 18, 14, places[n - 1]);
        art::rimText(place, std::to_string(n), 0, 4, 36, 28, art::textStyle(18, pal::kWhite));
        out.writePng("tu7/paihangbang/" + std::to_string(n) + ".png", place);
    }
    out.writePng("tu7/paihangbang/paiming.png", art::digitStrip(26, 30, pal::kGold));
}

}  // namespace

void writeResultPictures(ContentWriter& writer) {
    writeLevelResult(writer);
    writeAchievements(writer);
    writeTitleScreenPictures(writer);
}

}  // namespace content
