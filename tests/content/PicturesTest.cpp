// The pictures the game names: every file exists after a generator run, frame sequences have
// exactly the frame size the game cuts them with and change from frame to frame, digit strips
// hold ten readable, centred digits, and map-object pictures have the sizes level designs use.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "GeneratedFolder.h"
#include "content/generators/Generators.h"
#include "content/generators/MapObjectPictures.h"

namespace {

using qbtest::decodePicture;
using qbtest::GeneratedFolder;
using qbtest::Picture;

// Every picture generator's output. Each test program process builds it once.
const GeneratedFolder& pictures() {
    // The function-local static is built on the first call, so a test run that never calls
    // pictures() doesn't pay for these generators. The lambda is called on the spot because the
    // pack has to be filled by several add() calls before the folder's constructor can take it.
    // Later calls return the same folder, so tests must treat it as shared and read-only.
    static GeneratedFolder folder([] {
        content::ContentPack pack;
        pack.add("animation frames", content::writeAnimationFrames);
        pack.add("skill frames", content::writeSkillFrames);
        pack.add("menu animations", content::writeMenuAnimations);
        pack.add("tile pictures", content::writeTilePictures);
        pack.add("hud pictures", content::writeHudPictures);
        pack.add("item pictures", content::writeItemPictures);
        pack.add("guide pictures", content::writeGuidePictures);
        pack.add("play pictures", content::writePlayPictures);
        pack.add("menu pictures", content::writeMenuPictures);
        pack.add("shop pictures", content::writeShopPictures);
        pack.add("result pictures", content::writeResultPictures);
        return pack;
    }());
    return folder;
}

// The pictures of screens and boards without the large effect frames, quicker to make.
const GeneratedFolder& screenPictures() {
    // This is a second folder with its own output, not a view of the one above: a process that
    // uses both runs these six generators twice. A test may only ask it for pictures that one of
    // the six writes. If a picture moves to another generator, either add that generator here or
    // let the test read from pictures().
    static GeneratedFolder folder([] {
        content::ContentPack pack;
        pack.add("tile pictures", content::writeTilePictures);
        pack.add("hud pictures", content::writeHudPictures);
        pack.add("play pictures", content::writePlayPictures);
        pack.add("menu pictures", content::writeMenuPictures);
        pack.add("shop pictures", content::writeShopPictures);
        pack.add("result pictures", content::writeResultPictures);
        return pack;
    }());
    return folder;
}

// "prefix%d.png" for n = first ... last.
std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
    // Both ends are included, so ("Tile/beijing%d.png", 1, 4) gives four names, beijing1 to
    // beijing4, without zero padding. When first is greater than last the result is empty, and a
    // loop over it checks nothing.
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) {
        char name[256];
        // The pattern itself is the format string, so it must hold exactly one %d and no other
        // percent sign. A result longer than 255 characters would be cut to fit the buffer.
        std::snprintf(name, sizeof name, pattern.c_str(), n);
        names.push_back(name);
    }
    return names;
}

// One animation whose frames are separate files. The prefix is everything before the frame number,
// and numbering starts at 1: "Animation/beFire/" with 5 frames means Animation/beFire/1.png to
// 5.png. Several rows can share a folder when their prefixes differ, as with "Animation/skill/2/a"
// and "Animation/skill/2/b". The table of cached sequences leaves width and height at 0, and its
// loop doesn't read them.
struct Sequence {
    const char* prefix;
    int frames;
    int width;
    int height;
};

// Frame prefix, count and the rectangle the game cuts every frame with.
const Sequence kSequences[] = {
    {"Animation/beFire/", 5, 145, 168},
    {"Animation/boss1skill2/", 6, 220, 181},
    {"Animation/boss2skill1/a", 4, 68, 61},
    {"Animation/boss2skill1/b", 6, 120, 120},
    {"Animation/boss2skill1/1/", 7, 500, 249},
    {"Animation/boss2skill1/2/", 7, 500, 249},
    {"Animation/boss3skill1/", 4, 91, 102},
    {"Animation/boss3skill2/", 13, 161, 150},
    {"Animation/boss6skill/", 2, 800, 108},
    {"Animation/fire/", 7, 313, 133},
    {"Animation/FireDead/hui", 7, 95, 132},
    {"Animation/gethealbox/", 5, 181, 127},
    {"Animation/GetItem/", 6, 66, 113},
    {"Animation/grenade/", 6, 238, 159},
    {"Animation/grenade/d", 6, 81, 99},
    {"Animation/heal/hou/", 9, 226, 235},
    {"Animation/heal/qian/", 11, 226, 235},
    {"Animation/HeroName/a", 6, 59, 201},
    {"Animation/HeroName/b", 6, 55, 201},
    {"Animation/hidelevel/", 7, 216, 230},
    {"Animation/JumpOver/", 5, 89, 90},
    {"Animation/levelchose/", 7, 283, 59},
    {"Animation/levelchose/dian/", 8, 239, 114},
    {"Animation/MonsterBeShotted/", 5, 142, 90},
    {"Animation/MonsterDaed/", 6, 163, 188},
    {"Animation/oilcan/", 8, 115, 181},
    {"Animation/poisongas/", 7, 342, 201},
    {"Animation/prize4/", 9, 90, 88},
    {"Animation/relife/", 13, 325, 480},
    {"Animation/rock/", 4, 117, 98},
    {"Animation/rock/a", 4, 151, 470},
    {"Animation/rock/b", 3, 121, 56},
    {"Animation/rock/c", 4, 121, 56},
    {"Animation/skill/1/", 2, 110, 128},
    {"Animation/skill/1/ren", 4, 110, 128},
    {"Animation/skill/1/dian", 3, 182, 480},
    {"Animation/skill/1/huo/", 3, 319, 548},
    {"Animation/skill/1/huo/a", 2, 319, 548},
    {"Animation/skill/1/huo/b", 3, 319, 548},
    {"Animation/skill/2/a", 3, 194, 480},
    {"Animation/skill/2/b", 9, 232, 266},
    {"Animation/skill/2/c", 5, 232, 266},
    {"Animation/skill/2/d", 9, 126, 206},
    {"Animation/skill/2/ren", 2, 101, 118},
    {"Animation/skill/3/", 4, 76, 93},
    {"Animation/skill/3/bao", 3, 380, 283},
    {"Animation/skill/4/", 10, 800, 480},
    {"Animation/skill/rope1/", 5, 52, 43},
    {"Animation/StartGameBtn/", 6, 185, 201},
    {"Animation/towardtips/", 4, 40, 104},
    {"Animation/walltip/", 4, 93, 103},
    {"Animation/weaponup/", 4, 222, 159},
    {"Animation/winmark/", 2, 90, 130},
    {"item/0/", 7, 88, 92},
    {"guide/zhihui", 4, 138, 158},
    {"guide/san", 6, 179, 80},
    {"guide/fangxiang", 2, 51, 99},
    {"guide/xia", 2, 118, 177},
    {"guide/a", 2, 60, 60},
    {"guide/box/", 2, 106, 108},
    {"guide/shop/xianshi", 2, 800, 480},
    {"guide/shop/shou", 2, 94, 125},
    {"Tile/tishi/", 4, 32, 32},
    {"Tile/tishi/1/", 2, 209, 70},
    {"Tile/tishi/2/", 3, 209, 70},
    {"Tile/tishi/3/", 2, 209, 70},
    {"LevelName/mo", 2, 159, 32},
    {"tu/xiaoguo/", 9, 329, 273},
    {"tu3/onsale/", 9, 230, 125},
    {"tu3/onsale/waikuang", 6, 464, 264},
    {"tu3/onsale/a", 5, 134, 40},
    {"tu4/buji/", 6, 181, 159},
    {"tu4/buji/guang", 3, 142, 118},
    {"tu4/buji/gu", 3, 70, 130},
    {"tu4/skill/", 6, 89, 74},
    {"tu5/boss/ku", 2, 129, 123},
    {"tu5/boss/", 8, 360, 235},
    {"tu5/xingxing/", 12, 154, 140},
    {"tu5/anniu/", 3, 115, 85},
    {"tu7/shou", 2, 171, 62},
    {"tu7/jiangli/", 3, 117, 59},
    {"tu14/jixie/yi", 6, 342, 373},
    {"tu16/san", 2, 92, 89},
    {"tu16/zhuanpan/xuanzhong", 2, 108, 102},
};

// Sequences played from cached textures: every frame is drawn at the first frame's size.
const Sequence kCachedSequences[] = {
    {"Animation/drops/a", 5, 0, 0},    {"Animation/drops/b", 6, 0, 0},
    {"Animation/drops/tou", 5, 0, 0},  {"Animation/head/lan", 7, 0, 0},
    {"Animation/head/hong", 4, 0, 0},  {"Animation/head2/lan", 7, 0, 0},
    {"Animation/head2/hong", 4, 0, 0}, {"Animation/head3/lan", 7, 0, 0},
    {"Animation/head3/hong", 4, 0, 0},
};

// A picture with the digits 0 to 9 side by side in ten equal cells. The sizes are those of one
// cell, so an entry of 11 x 15 stands for a strip of 110 x 15 pixels.
struct Strip {
    const char* path;
    int digitWidth;
    int digitHeight;
};

// The strips are read from screenPictures(), so each path must come from one of the generators in
// that smaller pack.
const Strip kStrips[] = {
    {"tu4/suzi.png", 11, 15},
    {"tu4/limitN1.png", 38, 65},
    {"tu4/limitN2.png", 38, 65},
    {"Tile/suzi2.png", 24, 28},
    {"lianjinum.png", 29, 40},
    {"tu5/suzi.png", 20, 19},
    {"tu3/suzi.png", 19, 24},
    {"tu3/zidansuzi.png", 19, 24},
    {"tu3/zidansuzi2.png", 19, 24},
    {"tu/suzi.png", 12, 15},
    {"tu7/suzi.png", 20, 29},
    {"tu7/suzi2.png", 12, 16},
    {"tu7/paihangbang/paiming.png", 26, 30},
};

// The path is a std::string rather than a pointer because many entries come from numbered(), whose
// strings are gone once the loop over them ends.
struct Sized {
    std::string path;
    int width;
    int height;
};

// Pictures whose size the game's placement depends on.
std::vector<Sized> sizedPictures() {
    std::vector<Sized> list = {
        {"xue.png", 800, 480},
        {"tu3/ShopBg.png", 800, 480},
        {"KeyPrompt/jinru.png", 160, 40},
        {"KeyPrompt/back.png", 160, 40},
        {"KeyPrompt/queding.png", 160, 40},
        {"KeyPrompt/return.png", 160, 40},
        {"tu7/exit/tuichu.png", 430, 276},
        {"Animation/grenade/dan2.png", 29, 35},
        {"Animation/grenade/dan3.png", 29, 35},
        {"Animation/grenade/dan4.png", 29, 35},
        {"Animation/oilcan/you1.png", 49, 80},
        {"tu16/di.png", 92, 89},
        {"Monster/shang.png", 462, 40},
        {"Monster/xia.png", 462, 40},
        {"Monster/zhong.png", 462, 40},
        {"Monster/boss2part.png", 20, 20},
    };
    // A range-for keeps the temporary vector from numbered() alive until the loop ends, and
    // push_back stores a copy of each name, so the list doesn't depend on it afterwards.
    for (const std::string& p : numbered("Tile/beijing%d.png", 1, 4)) list.push_back({p, 800, 480});
    for (const std::string& p : numbered("tu/bj%d.jpg", 1, 5)) list.push_back({p, 800, 480});
    for (const std::string& p : numbered("guide/t%d.png", 1, 8)) list.push_back({p, 800, 480});
    // The machine hero's part overlays lie exactly on its picture.
    for (const std::string& p : numbered("tu14/jixie/ren%d.png", 1, 6))
        list.push_back({p, 342, 373});
    // These two share the 342 x 373 of the part overlays and of the "tu14/jixie/yi" frames in
    // kSequences. Change the size in all of these places together, or the layers no longer cover
    // each other.
    list.push_back({"tu14/jixie/wuse.png", 342, 373});
    list.push_back({"tu14/jixie/youse.png", 342, 373});
    // The expected sizes come from the generators' own table, so an edit there moves the
    // expectation along with it. What this proves is that the written files agree with the table.
    // The map-object test further down holds literal sizes for the objects it lists, and those
    // stay put when the table changes.
    for (const content::MapObjectPicture& m : content::kMapObjectPictures) {
        list.push_back({m.path, m.width, m.height});
    }
    return list;
}

// Every other picture the game names, by folder.
std::vector<std::string> namedPictures() {
    // Names in this list are only checked for existence, and their size is not compared. A picture
    // whose size matters to its placement belongs in sizedPictures() or in one of the tables
    // above.
    std::vector<std::string> names = {"AttackEffect.png",
                                      "caidao.png",
                                      "yan1.png",
                                      "shells.png",
                                      "shortgunshell.png",
                                      "lianji.png",
                                      "lianjiWord.png",
                                      "loading.png",
                                      "normalButtonBackground.png",
                                      "ChosenBox.png",
                                      "Tile/keytip.png",
                                      "Tile/xingde.png",
                                      "Tile/wuran.png",
                                      "Tile/qingli.png",
                                      "Animation/drops/di.png",
                                      "Animation/grenade/0.png",
                                      "Animation/grenade/grenade2.png",
                                      "Animation/grenade/dan1.png",
                                      "Monster/xue1.png",
                                      "Monster/xue2.png",
                                      "Role/enemytip.png",
                                      "Role/viptip1.png",
                                      "Role/viptip2.png",
                                      "item/0/jing.png",
                                      "guide/dikuang.png",
                                      "guide/dikuang2.png",
                                      "guide/left.png",
                                      "guide/right.png",
                                      "guide/box/shiyong.png",
                                      "guide/box/ganzi.png",
                                      "guide/shop/fangxiang.png",
                                      "KeyPrompt/buzu.png",
                                      "KeyPrompt/continue.png",
                                      "KeyPrompt/direction.png",
                                      "KeyPrompt/shouleiOnly.png",
                                      "sell/di2.png",
                                      "sell/guan.png",
                                      "sell/8/tu.png",
                                      "sell/8/chongsheng.png",
                                      "sell/8/chongsheng2.png",
                                      "sell/8/fuhuo.png",
                                      "sell/8/fuhuo2.png",
                                      "tu/di.png",
                                      "tu/kuanggai.png",
                                      "tu/suo.png",
                                      "tu/quilllevel.png",
                                      "tu/zhuanshu.png",
                                      "tu/tiaozhan.png",
                                      "tu/tiaozhan2.png",
                                      "tu/tiaozhan21.png",
                                      "tu/tiaozhan22.png",
                                      "tu/heng.png",
                                      "tu/bi.png",
                                      "tu/fangxiang1.png",
                                      "tu/fangxiang12.png",
                                      "tu/fangxiang2.png",
                                      "tu/fangxiang22.png",
                                      "tu/weikaiqi.png",
                                      "tu/xing.png",
                                      "tuUI/bossbtn.jpg",
                                      "tuUI/kaishiyouxi.png",
                                      "tuUI/kaishiyouxi2.png",
                                      "tuUI/shangdian.png",
                                      "tuUI/shangdian2.png",
                                      "tuUI/bangzhu.png",
                                      "tuUI/bangzhu2.png",
                                      "tuUI/guanyu.png",
                                      "tuUI/guanyu2.png",
                                      "tu2/di2.png",
                                      "tu2/xiaoguankai.png",
                                      "tu2/xiaoguan.png",
                                      "tu2/1.png",
                                      "tu2/2.png",
                                      "tu2/xing.png",
                                      "tu2/suzi/shang.png",
                                      "tu2/suzi/tou.png",
                                      "tu4/zhanting1.png",
                                      "tu4/an.png",
                                      "tu4/skill1.png",
                                      "tu4/change1.png",
                                      "tu4/change2.png",
                                      "tu4/di.png",
                                      "tu4/xuebao.png",
                                      "tu4/xuebao2.png",
                                      "tu4/shuzidi.png",
                                      "tu4/board.png",
                                      "tu4/limitT.png",
                                      "tu4/limitM.png",
                                      "tu4/zhengchang.png",
                                      "tu4/hong.png",
                                      "tu4/shengying.png",
                                      "tu4/shengying2.png",
                                      "tu5/kuai.png",
                                      "tu5/kuai2.png",
                                      "tu5/jia.png",
                                      "tu5/shangdian.png",
                                      "tu5/shangdian2.png",
                                      "tu5/boss/hei.png",
                                      "tu5/xingxing/hei.png",
                                      "tu7/xiamian.png",
                                      "tu7/exit/shi.png",
                                      "tu7/exit/shi2.png",
                                      "tu7/exit/fou.png",
                                      "tu7/exit/fou2.png",
                                      "tu7/achiveboard.png",
                                      "tu7/xunzhang.png",
                                      "tu7/xie.png",
                                      "tu7/jindi2.png",
                                      "tu7/jindu1.png",
                                      "tu7/yilingqu.png",
                                      "tu7/weilingqu.png",
                                      "tu7/weilingqu2.png",
                                      "tu7/weidacheng.png",
                                      "tu7/xianshikelingqu.png",
                                      "tu7/xianshiquanbu.png",
                                      "tu7/di.png",
                                      "tu7/waikuang.png",
                                      "tu7/jiangli/di.png",
                                      "tu7/paihangbang/xiaokuang.png",
                                      "tu8/feijiti.png",
                                      "tu14/qidai.png",
                                      "tu16/an.png",
                                      "tu16/qian.png",
                                      "tu16/jiangli500.png",
                                      "tu16/qiang1.png",
                                      "tu16/qiang2.png",
                                      "tu16/santian.png",
                                      "tu16/mianfei.png",
                                      "tu16/500.png",
                                      "tu16/zhuanpan/limian.png",
                                      "tu16/zhuanpan/pao.png",
                                      "tu17/guang.png",
                                      "tu18/shang.png",
                                      "tu18/shang3.png",
                                      "tu18/yongyou1.png"};
    // Takes a whole vector, so the results of numbered() and short braced lists can be appended
    // the same way. A name that ends up in the list twice does no harm: it is looked up twice.
    auto add = [&names](const std::vector<std::string>& more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    // Each key stands for two files, the plain name and the name with a 2 at its end: "zuo" gives
    // tu4/zuo.png and tu4/zuo2.png.
    for (const char* key : {"zuo", "you", "gongji", "tao", "huanqiang"}) {
        names.push_back(std::string("tu4/") + key + ".png");
        names.push_back(std::string("tu4/") + key + "2.png");
    }
    // These keys have no partner ending in 2, so they can't join the loop above, which would
    // demand one.
    for (const char* key : {"skillbtn1", "skillbtn2", "taodown", "tao2down"}) {
        names.push_back(std::string("tu4/") + key + ".png");
    }
    // Pairs are written out here because only some keys have one: "goumai" has "goumai2", while
    // "max" stands alone. A key may contain a folder, so "onsale/di" becomes tu3/onsale/di.png.
    for (const char* key : {"buy1",
                            "buy2",
                            "dikuang",
                            "dikuang2",
                            "jiage",
                            "goumai",
                            "goumai2",
                            "zhuangbei1",
                            "zhuangbei2",
                            "shengji",
                            "shengji2",
                            "yizhuangbei",
                            "max",
                            "yongyou",
                            "ye1",
                            "ye2",
                            "qian",
                            "xunzhang",
                            "shangdianxing",
                            "shangdianxing2",
                            "xuebaoshu",
                            "shouleishu",
                            "shanghai",
                            "shudu",
                            "weili",
                            "shengming",
                            "zidan",
                            "zidan2",
                            "onsale/di",
                            "onsale/anniu1",
                            "onsale/yihuode",
                            "onsale/xianshi",
                            "onsale/jiatui",
                            "onsale/onsale",
                            "onsale/hua",
                            "onsale/te",
                            "onsale/zhe"}) {
        names.push_back(std::string("tu3/") + key + ".png");
    }
    for (const char* key : {"xuanze", "liji", "lijikaiqi", "xuan"}) {
        names.push_back(std::string("tu14/") + key + ".png");
        names.push_back(std::string("tu14/") + key + "2.png");
    }
    // Ninety names, 0 to 89 with both ends included. The two tests of task texts below repeat this
    // range, so adding a task text means changing all three places, or the new picture's size goes
    // unchecked.
    add(numbered("Tile/QuestionInfo/%d.png", 0, 89));
    add(numbered("Monster/head/%d.png", 0, 4));
    // The numbers above 4 have gaps, so they are listed singly. A range up to 12 would demand
    // files 5 to 8 and 11 as well.
    add({"Monster/head/9.png", "Monster/head/10.png", "Monster/head/12.png"});
    add(numbered("Monster/body/%d.png", 1, 9));
    // The gun numbers are not consecutive either. Each listed one needs a 3.png in its own folder,
    // and the line after the loop adds a 1.png for 5, 9 and 10 only.
    for (int gun : {3, 4, 5, 7, 9, 10, 11, 16, 17}) {
        names.push_back("bullet/" + std::to_string(gun) + "/3.png");
    }
    add({"bullet/5/1.png", "bullet/9/1.png", "bullet/10/1.png"});
    add(numbered("item/item%d.png", 1, 10));
    add(numbered("item/item%d_1.png", 1, 10));
    // This set is not the same as the one for "bullet/" above: it has 8 and 12 as well and lacks
    // 17. Here each number needs two files, for example item/bullet/8.png and item/bullet/8-1.png.
    for (int gun : {3, 4, 5, 7, 8, 9, 10, 11, 12, 16}) {
        names.push_back("item/bullet/" + std::to_string(gun) + ".png");
        names.push_back("item/bullet/" + std::to_string(gun) + "-1.png");
    }
    add(numbered("guide/%d.png", 1, 15));
    add(numbered("guide/shop/%d.png", 1, 7));
    add(numbered("Animation/head/%d.png", 0, 4));
    add(numbered("Animation/head2/%d.png", 0, 4));
    add(numbered("Animation/head3/%d.png", 0, 4));
    add(numbered("Animation/head/di%d.png", 0, 4));
    add(numbered("tu/a%d.png", 1, 6));
    add(numbered("tu/b%d.png", 1, 6));
    // Four kinds times six numbers make 24 names, from LevelName/level1.png to
    // LevelName/info6.png. The kind becomes part of the format string, so it must not contain a
    // percent sign.
    for (const char* kind : {"level", "boss", "close", "info"}) {
        add(numbered(std::string("LevelName/") + kind + "%d.png", 1, 6));
    }
    add(numbered("tu2/suzi/%d.png", 1, 6));
    add(numbered("tu2/suzi/boss%d.png", 1, 6));
    add(numbered("tu3/qiang/%d.png", 0, 17));
    add(numbered("tu3/name/%d.png", 0, 17));
    // Starts at 2, unlike the neighbouring lists that start at 0, so no qiang2 picture is demanded
    // for 0 and 1.
    add(numbered("tu3/qiang2/%d.png", 2, 17));
    add(numbered("tu3/type/%d.png", 0, 2));
    add(numbered("tu4/blood%d.png", 1, 2));
    add(numbered("tu4/xue%d.png", 1, 3));
    add(numbered("tu5/name/%d.png", 0, 17));
    add(numbered("tu7/tubiao/%d.png", 1, 59));
    add(numbered("tu7/zi/%d.png", 1, 59));
    add(numbered("tu7/paihangbang/%d.png", 1, 3));
    add(numbered("tu10/%d.png", 1, 9));
    add(numbered("tu16/item/%d.png", 0, 35));
    add(numbered("tu17/%d.png", 0, 35));
    return names;
}

// Works in three passes over the same folder: the plain names must exist, the sized ones must also
// match their size, and then everything the generators wrote is decoded, whether a list names it
// or not.
TEST(Pictures, EveryPictureTheGameNamesIsWrittenAtItsSizeAndDecodes) {
    // Checked first because a failed generator run would otherwise show up only as some missing
    // picture further down.
    ASSERT_TRUE(pictures().ok());
    for (const std::string& name : namedPictures()) {
        // ASSERT leaves the test at the first missing name, so one run reports one missing file.
        // The size checks below use EXPECT and report every mismatch they meet.
        ASSERT_TRUE(pictures().has(name)) << name;
    }
    for (const Sized& s : sizedPictures()) {
        ASSERT_TRUE(pictures().has(s.path)) << s.path;
        Picture p = decodePicture(pictures().path(s.path));
        EXPECT_EQ(p.width, s.width) << s.path;
        EXPECT_EQ(p.height, s.height) << s.path;
    }
    // Every file decodes, also the ".jpg" names that hold PNG data: the picture loader reads
    // the content, not the name.
    for (const std::string& name : pictures().writer().writtenPaths()) {
        Picture p = decodePicture(pictures().path(name));
        // The product is zero as soon as either side is zero, so one comparison covers both
        // dimensions.
        EXPECT_GT(p.width * p.height, 0) << name;
    }
    // A floor and not an exact count, so new pictures don't break the test: 1201 files pass and
    // 1200 fail. It catches a generator that drops many files which no list here names.
    EXPECT_GT(pictures().writer().fileCount(), 1200u);
}

// Walks each table row from frame 1 upwards and keeps the pixels of the frame before for
// comparison. Only neighbours are compared, so an animation may return to an earlier picture, and
// the step from the last frame back to the first is not looked at.
TEST(Pictures, FrameSequencesKeepTheirCutSizeAndMoveFromFrameToFrame) {
    for (const Sequence& s : kSequences) {
        // Declared inside the loop so that each sequence starts afresh and its first frame is not
        // held against the last frame of another sequence.
        std::string previous;
        for (int n = 1; n <= s.frames; ++n) {
            std::string name = s.prefix + std::to_string(n) + ".png";
            ASSERT_TRUE(pictures().has(name)) << name;
            Picture p = decodePicture(pictures().path(name));
            EXPECT_EQ(p.width, s.width) << name;
            EXPECT_EQ(p.height, s.height) << name;
            if (n > 1) {
                // Written as EXPECT_TRUE with != because EXPECT_NE would print both pixel buffers
                // on failure. For an 800 x 480 frame at four bytes per pixel that is 1,536,000
                // bytes each.
                EXPECT_TRUE(p.rgba != previous) << name << " repeats the frame before it";
            }
            previous = p.rgba;
        }
        // Makes the count in the table exact: "Animation/beFire/" has 5 frames, so a 6.png there
        // fails the test. When a generator gains a frame, raise the count in the same change.
        EXPECT_FALSE(pictures().has(s.prefix + std::to_string(s.frames + 1) + ".png")) << s.prefix;
    }
    // Sequences played from cached textures are drawn at their first frame's size.
    for (const Sequence& s : kCachedSequences) {
        // One operand has to be a std::string, since two C string pointers can't be added.
        Picture first = decodePicture(pictures().path(s.prefix + std::string("1.png")));
        // Frame 1 is the measure for all the others, so it must have a real size before anything
        // is compared with it.
        ASSERT_GT(first.width, 0) << s.prefix;
        std::string previous = first.rgba;
        // Starts at 2 because frame 1 is already held in previous. Width and height are compared
        // with the first picture, not with the zeros in the table.
        for (int n = 2; n <= s.frames; ++n) {
            std::string name = s.prefix + std::to_string(n) + ".png";
            Picture p = decodePicture(pictures().path(name));
            EXPECT_EQ(p.width, first.width) << name;
            EXPECT_EQ(p.height, first.height) << name;
            EXPECT_TRUE(p.rgba != previous) << name << " repeats the frame before it";
            previous = p.rgba;
        }
    }
}

// Reads the pictures in two groups that share one struct but mean different things by its height.
// In the first it is the height of the hit box, in the second the height of the whole picture.
TEST(Pictures, MapObjectPicturesHaveTheSizesTheLevelGeometryAssumes) {
    // Objects whose hit box the game takes from the picture (width x (height - 24)), with the
    // boxes the level descriptions place: crates, movers, crumbling pieces and spike traps.
    struct Box {
        const char* path;
        int width, height;
    } fromPicture[] = {{"Tile/xiangzi.png", 68, 50}, {"Tile/a1.png", 160, 32},
                       {"Tile/a2.png", 128, 32},     {"Tile/b1.png", 96, 32},
                       {"Tile/b2.png", 96, 32},      {"Tile/a3.png", 96, 32},
                       {"Tile/a4.png", 96, 24},      {"Tile/b4.png", 96, 24}};
    for (const Box& b : fromPicture) {
        Picture p = decodePicture(screenPictures().path(b.path));
        EXPECT_EQ(p.width, b.width) << b.path;
        // The picture is taller than the box by the top margin, while the width has no margin.
        // With the margin of 24, the crate's 68 x 50 box needs a picture of 68 x 74, and the 96 x
        // 24 box of Tile/a4.png needs one of 96 x 48.
        EXPECT_EQ(p.height - content::kMapPictureTopMargin, b.height) << b.path;
    }
    // Objects with fixed boxes, whose pictures cover those boxes.
    Box fixed[] = {{"Tile/c1.png", 117, 63},   {"Tile/a8.png", 100, 64},
                   {"Tile/a5.png", 500, 824},  {"Tile/a6.png", 130, 135},
                   {"Tile/key.png", 20, 20},   {"Tile/men1.png", 100, 200},
                   {"Tile/men2.png", 100, 200}};
    // No margin is taken off here: the numbers in this list are full picture sizes, so don't move
    // an entry between the two lists without converting its height.
    for (const Box& b : fixed) {
        Picture p = decodePicture(screenPictures().path(b.path));
        EXPECT_EQ(p.width, b.width) << b.path;
        EXPECT_EQ(p.height, b.height) << b.path;
    }
}

// The limit is inclusive, so a text exactly 40 pixels high passes. EXPECT keeps the loop going,
// and one run names every text that is too high.
TEST(Pictures, TaskTextsFitTheirFortyPixelRows) {
    for (const std::string& name : numbered("Tile/QuestionInfo/%d.png", 0, 89)) {
        EXPECT_LE(decodePicture(screenPictures().path(name)).height, 40) << name;
    }
}

// The result panel sets a task's text 124 points left of its mark's centre: the text must end
// before the mark begins, or it runs under the mark and past the board.
TEST(Pictures, TaskTextsEndBeforeTheirMarks) {
    constexpr int kTextLeftOfMark = 124, kGap = 2;
    for (const char* mark : {"tu5/kuai.png", "tu5/kuai2.png"}) {
        // Adding 1 before halving rounds an odd width up: a mark 41 wide reaches 21 pixels left of
        // its centre, and one 40 wide reaches 20. With 21, a text may be at most 124 - 21 - 2 =
        // 101 pixels wide. Each text is tried beside both marks, so the wider mark sets the limit.
        const int markHalf = (decodePicture(screenPictures().path(mark)).width + 1) / 2;
        for (const std::string& name : numbered("Tile/QuestionInfo/%d.png", 0, 89)) {
            EXPECT_LE(decodePicture(screenPictures().path(name)).width + markHalf + kGap,
                      kTextLeftOfMark)
                << name << " beside " << mark;
        }
    }
}

// The ink of one digit cell: its bounding box, and whether it holds anything at all.
struct Ink {
    // The bounds are inclusive and start inverted, left and top very large and right and bottom at
    // -1, so the first inked pixel sets all four through min and max without a special case. On an
    // empty cell they keep these starting values and mean nothing.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    // Positions are counted from the cell's own left edge, so any inked pixel brings right to at
    // least 0.
    bool any() const { return right >= 0; }
};

// Scans only the columns of one cell: for cell 3 at a digit width of 19 these are 57 to 75. The
// strip must be at least (cell + 1) * digitWidth wide, which the caller asserts before it calls.
Ink inkOfCell(const Picture& strip, int cell, int digitWidth) {
    Ink ink;
    for (int y = 0; y < strip.height; ++y) {
        for (int x = cell * digitWidth; x < (cell + 1) * digitWidth; ++x) {
            // Pixels below about half opacity don't count as ink, so a soft edge or faint shadow
            // neither widens the box nor shifts its centre.
            if (strip.alphaAt(x, y) < 128) continue;
            // Subtracting the cell's start makes the result relative to the cell: column 60 of
            // cell 3 at width 19 is stored as 3. Boxes from different cells can then be judged by
            // the same centring rule.
            ink.left = std::min(ink.left, x - cell * digitWidth);
            ink.right = std::max(ink.right, x - cell * digitWidth);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST(Pictures, DigitStripsHoldTenCentredDigitsOfTheirCellSize) {
    for (const Strip& s : kStrips) {
        Picture strip = decodePicture(screenPictures().path(s.path));
        // These two must stay assertions and come first. The ink scan and the substr offsets below
        // compute positions from the cell width, and hold only when the strip is exactly ten cells
        // wide.
        ASSERT_EQ(strip.width, 10 * s.digitWidth) << s.path;
        ASSERT_EQ(strip.height, s.digitHeight) << s.path;
        std::set<std::string> cells;
        for (int d = 0; d < 10; ++d) {
            Ink ink = inkOfCell(strip, d, s.digitWidth);
            // Must come before the centre is worked out, because an empty cell would feed the
            // starting values of Ink into the sums below.
            ASSERT_TRUE(ink.any()) << s.path << " digit " << d;
            // Centred within a pixel or two, and tall enough to read.
            float dx = (ink.left + ink.right + 1) / 2.f - s.digitWidth / 2.f;
            // The 1 is added because the bounds are inclusive pixel indices: ink in rows 2 to 21
            // covers the span from 2 to 22, whose middle is 12. In a cell 24 high that gives an
            // offset of 0. The horizontal offset above works the same way.
            float dy = (ink.top + ink.bottom + 1) / 2.f - s.digitHeight / 2.f;
            EXPECT_LE(std::abs(dx), 2.f) << s.path << " digit " << d;
            EXPECT_LE(std::abs(dy), 2.f) << s.path << " digit " << d;
            // Multiplying before dividing keeps the integer arithmetic useful, since 6 / 10 alone
            // would be 0. A cell 24 high needs ink at least 14 rows tall, and one 15 high needs 9.
            EXPECT_GE(ink.bottom - ink.top + 1, s.digitHeight * 6 / 10) << s.path << " digit " << d;
            std::string cell;
            for (int y = 0; y < strip.height; ++y) {
                // Pixels are stored row by row with four bytes each, so a cell is not one
                // contiguous piece and is gathered a row at a time. For digit 3, width 19 and row
                // 2, the slice starts at (2 * 190 + 57) * 4 = 1748 and is 76 bytes long.
                cell +=
                    strip.rgba.substr((static_cast<size_t>(y) * strip.width + d * s.digitWidth) * 4,
                                      static_cast<size_t>(s.digitWidth) * 4);
            }
            cells.insert(cell);
        }
        // A set keeps equal strings once, so fewer than ten entries means that at least two cells
        // have identical pixels. The comparison covers whole cells, including the faint pixels
        // that the ink box ignores.
        EXPECT_EQ(cells.size(), 10u) << s.path << ": two digits look the same";
    }
}

TEST(Pictures, TapTargetsAreInvisibleAndButtonsShowTheirPress) {
    Picture target = decodePicture(screenPictures().path("normalButtonBackground.png"));
    // With a width of 0 the loops below would run without checking a single pixel, and the test
    // would pass on an empty picture.
    ASSERT_GT(target.width, 0);
    for (int y = 0; y < target.height; ++y) {
        // Only alpha is checked, and the colour stored under it is free. ASSERT stops at the first
        // visible pixel instead of reporting a failure for each one.
        for (int x = 0; x < target.width; ++x) ASSERT_EQ(target.alphaAt(x, y), 0);
    }
    // Four pairs are sampled here, not every pressed picture in namedPictures(). An entry is the
    // path without ".png", and its pressed form adds a 2: "tu4/zuo" is compared with tu4/zuo2.png.
    // Equal sizes let one replace the other without changing the area it covers.
    for (const char* pair : {"tu3/goumai", "tu7/exit/shi", "tu4/zuo", "tu5/shangdian"}) {
        Picture normal = decodePicture(screenPictures().path(pair + std::string(".png")));
        Picture pressed = decodePicture(screenPictures().path(pair + std::string("2.png")));
        EXPECT_EQ(normal.width, pressed.width) << pair;
        EXPECT_EQ(normal.height, pressed.height) << pair;
        EXPECT_TRUE(normal.rgba != pressed.rgba) << pair;
    }
}

// The bottom bar lies at the foot of screens over their lowest buttons: only its bottom rows (the
// rim, at the screen's edge) are opaque, and its veil thickens row by row from nothing at the top,
// so no line or edge of it runs through a button.
TEST(Pictures, TheBottomBarsRimRunsAlongTheScreenEdgeAndItsVeilHasNoEdge) {
    // The lowest three rows are left out of the veil rules, because the jump from a veil of at
    // most 110 to a solid rim would break the step limit.
    constexpr int kRimRows = 3;
    constexpr int kVeilMost = 110;
    constexpr int kStepMost = 4;  // alpha between neighbouring rows
    Picture bar = decodePicture(screenPictures().path("tu7/xiamian.png"));
    // Demands at least 5 rows: the empty top row, three rim rows and one veil row between them.
    // With fewer, the inner loop would have nothing to check.
    ASSERT_GT(bar.height, kRimRows + 1);
    for (int x = 0; x < bar.width; ++x) {
        // Adds the column to any failure message inside this block, since the assertions
        // themselves name only the row.
        SCOPED_TRACE("column " + std::to_string(x));
        ASSERT_EQ(bar.alphaAt(x, 0), 0);
        // Starts at 1 because each row is compared with the one above it, and row 0 was just
        // required to be fully transparent.
        for (int y = 1; y < bar.height - kRimRows; ++y) {
            ASSERT_LE(bar.alphaAt(x, y), kVeilMost) << "row " << y;
            ASSERT_GE(bar.alphaAt(x, y), bar.alphaAt(x, y - 1)) << "row " << y;
            // Together with the check above, which forbids a drop, this keeps each step between 0
            // and 4. Rising from 0 to the full 110 therefore takes at least 28 rows, so a much
            // shorter bar can't have its veil that strong.
            ASSERT_LE(bar.alphaAt(x, y) - bar.alphaAt(x, y - 1), kStepMost) << "row " << y;
        }
    }
    // Samples one pixel of the rim, in the first column of the last row.
    EXPECT_EQ(bar.alphaAt(0, bar.height - 1), 255);
}

}  // namespace
