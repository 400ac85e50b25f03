// The shop played by the remote alone through the kept scripts: the shop tutorial of a record at
// stage 3 from its first talk to the chapter view, the same tutorial after a run that ended
// right after its purchase, and a returning player's visit on a fixed clock whose purchases a
// second run finds in the record, the same visit made from the chapter screen by keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// The first run's record as the tutorial level leaves it, at stage 3.
const char* const kStage3Record =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"3\"/>\n"
    "<entry key=\"a\" value=\"3000\"/>\n<entry key=\"e\" value=\"3\"/>\n"
    "<entry key=\"k2\" value=\"1\"/>\n<entry key=\"k3\" value=\"1\"/>\n"
    "<entry key=\"i2\" value=\"100\"/>\n<entry key=\"i3\" value=\"100\"/>\n"
    "<entry key=\"l0\" value=\"2\"/>\n<entry key=\"l1\" value=\"3\"/>\n</settings>\n";

// A returning player with medals; this week's sale (drawn on day 14) is entry 11, a hero-0 gun.
const char* const kReturningRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"a\" value=\"3000\"/>\n<entry key=\"b\" value=\"2000\"/>\n"
    "<entry key=\"e\" value=\"1\"/>\n<entry key=\"k2\" value=\"1\"/>\n"
    "<entry key=\"k3\" value=\"1\"/>\n<entry key=\"i2\" value=\"100\"/>\n"
    "<entry key=\"i3\" value=\"100\"/>\n<entry key=\"l0\" value=\"2\"/>\n"
    "<entry key=\"l1\" value=\"3\"/>\n<entry key=\"y0\" value=\"11\"/>\n"
    "<entry key=\"_a\" value=\"150\"/>\n<entry key=\"_b\" value=\"1\"/>\n"
    "<entry key=\"_c\" value=\"14\"/>\n<entry key=\"_d\" value=\"0\"/>\n</settings>\n";
const char* const kClock = "2024-05-15 10:00";

class ShopRun : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder / "save"); }
    void writeRecord(const char* record) {
        e2e::writeFile(folder / "save/UserDefault.xml", record);
    }
    // The comic of stage 3 and a finished level's shop button open the menus on the shop.
    void run(const std::string& script, const std::vector<std::string>& more = {},
             const std::vector<std::string>& menu = {"--menu", "0", "--shop"}) {
        std::filesystem::remove_all(folder / "out");
        std::vector<std::string> args = {"--headless",
                                         "--script",
                                         std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script,
                                         "--out",
                                         folder / "out",
                                         "--save-dir",
                                         folder / "save",
                                         "--assets",
                                         QB_ASSETS_DIR};
        args.insert(args.end(), menu.begin(), menu.end());
        args.insert(args.end(), more.begin(), more.end());
        e2e::Result r = e2e::run(args, folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        Json::Value value = e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
        EXPECT_EQ(value["scene"].asString(), "MainMenu") << name;
        return value;
    }

    TempFolder folder;
};

struct Step {
    const char* state;
    int page, view, selected, keyState, guideStep;
    bool tutorialDone;
    int coins, stage, owned4, gun, level4;
};

void ExpectSteps(const std::vector<Step>& steps,
                 const std::function<Json::Value(const std::string&)>& state) {
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        Json::Value v = state(s.state);
        const Json::Value& shop = v["shop"];
        const Json::Value& r = v["record"];
        EXPECT_EQ(shop["page"].asInt(), s.page);
        EXPECT_EQ(shop["view"].asInt(), s.view);
        EXPECT_EQ(shop["selected"].asInt(), s.selected);
        EXPECT_EQ(shop["keyState"].asInt(), s.keyState);
        EXPECT_EQ(shop["guideStep"].asInt(), s.guideStep);
        EXPECT_EQ(shop["tutorialDone"].asBool(), s.tutorialDone);
        EXPECT_EQ(r["s_Money"].asInt(), s.coins);
        EXPECT_EQ(r["s_FirstLogin"].asInt(), s.stage);
        EXPECT_EQ(r["s_WeaponOwn"][4].asInt(), s.owned4);
        EXPECT_EQ(r["s_WeaponUse"][1].asInt(), s.gun);
        EXPECT_EQ(r["s_WeaponLevel"][4].asInt(), s.level4);
    }
}

// From the swipe hint on: page 3, entry 4 bought for 700, equipped, upgraded for 1050, and the
// back-to-list button at the last step ends the tutorial.
const std::vector<Step> kTutorialSteps = {
    {"swipe", 0, 0, 0, 0, 3, false, 3000, 3, 0, 3, 0},
    {"page3", 3, 0, 0, 3, 5, false, 3000, 3, 0, 3, 0},
    {"detail", 3, 1, 4, 10, 7, false, 3000, 3, 0, 3, 0},
    {"bought", 3, 1, 4, 11, 8, false, 2300, 3, 1, 3, 0},
    {"equipped", 3, 1, 4, 11, 10, false, 2300, 3, 1, 4, 0},
    {"upgraded", 3, 1, 4, 11, 11, false, 1250, 3, 1, 4, 1},
    {"last", 3, 1, 4, 11, 16, false, 1250, 3, 1, 4, 1},
    {"list", 3, 0, 4, 3, 16, true, 1250, 4, 1, 4, 1},
};

TEST_F(ShopRun, TheTutorialRunsByKeysFromItsFirstTalkToTheChapterView) {
    writeRecord(kStage3Record);
    run("shop_tutorial.txt");
    Json::Value talk = state("talk");
    EXPECT_FALSE(talk["shop"]["tutorialDone"].asBool());
    EXPECT_EQ(talk["shop"]["guideStep"].asInt(), 1);
    ExpectSteps(kTutorialSteps, [this](const std::string& n) { return state(n); });
    Json::Value left = state("left");
    EXPECT_EQ(left["menu"]["m_iStatus"].asInt(), 0);
    EXPECT_FALSE(left["menu"]["m_bShop"].asBool());
    EXPECT_EQ(left["shop"]["view"].asInt(), -1);
    // Everything the tutorial changed is on storage.
    const std::string file = e2e::readFile(folder / "save/UserDefault.xml");
    for (const char* entry :
         {"key=\"f\" value=\"4\"", "key=\"a\" value=\"1250\"", "key=\"k4\" value=\"1\"",
          "key=\"l1\" value=\"4\"", "key=\"j4\" value=\"1\"", "key=\"i4\" value=\"999\""})
        EXPECT_NE(file.find(entry), std::string::npos) << entry;
}

TEST_F(ShopRun, ATutorialCutOffAfterItsPurchaseFinishesOnTheNextStart) {
    writeRecord(kStage3Record);
    run("shop_tutorial_until_bought.txt");
    Json::Value cut = state("bought");
    EXPECT_EQ(cut["record"]["s_WeaponOwn"][4].asInt(), 1);
    EXPECT_EQ(cut["record"]["s_FirstLogin"].asInt(), 3);
    // The same keys again: the purchase step sees the entry owned and moves on to the equip.
    run("shop_tutorial.txt");
    ExpectSteps({{"detail", 3, 1, 4, 11, 8, false, 2300, 3, 1, 3, 0},
                 {"equipped", 3, 1, 4, 11, 10, false, 2300, 3, 1, 4, 0},
                 {"upgraded", 3, 1, 4, 11, 11, false, 1250, 3, 1, 4, 1},
                 {"list", 3, 0, 4, 3, 16, true, 1250, 4, 1, 4, 1}},
                [this](const std::string& n) { return state(n); });
    EXPECT_EQ(state("left")["menu"]["m_iStatus"].asInt(), 0);
}

// A returning player's visit: the sale board bought, pages both ways, a heal pack and an upgrade.
struct Seen {
    const char* state;
    int page, view, selected, keyState, coins, medals, heals, owned11, level3;
};
const Seen kVisit[] = {
    {"sale", 0, 0, 0, 0, 3000, 2000, 1, 0, 0},
    {"saleDetail", 0, 1, 11, 10, 3000, 2000, 1, 0, 0},
    // Four fifths of 400 medals.
    {"saleBought", 0, 1, 11, 11, 3000, 1680, 1, 1, 0},
    {"page2", 2, 0, 11, 2, 3000, 1680, 1, 1, 0},
    {"page1", 1, 0, 11, 1, 3000, 1680, 1, 1, 0},
    {"heal", 1, 1, 0, 10, 3000, 1680, 1, 1, 0},
    {"healBought", 1, 1, 0, 10, 2700, 1680, 2, 1, 0},
    {"pistol", 2, 4, 3, 11, 2700, 1680, 2, 1, 0},
    {"upgraded", 2, 4, 3, 11, 2400, 1680, 2, 1, 1},
};

void ExpectVisit(const std::function<Json::Value(const std::string&)>& state) {
    for (const Seen& s : kVisit) {
        SCOPED_TRACE(s.state);
        Json::Value v = state(s.state);
        EXPECT_EQ(v["shop"]["saleEntry"].asInt(), 11);
        EXPECT_EQ(v["shop"]["page"].asInt(), s.page);
        EXPECT_EQ(v["shop"]["view"].asInt(), s.view);
        EXPECT_EQ(v["shop"]["selected"].asInt(), s.selected);
        EXPECT_EQ(v["shop"]["keyState"].asInt(), s.keyState);
        EXPECT_EQ(v["record"]["s_Money"].asInt(), s.coins);
        EXPECT_EQ(v["record"]["s_Medal"].asInt(), s.medals);
        EXPECT_EQ(v["record"]["s_Healbox"].asInt(), s.heals);
        EXPECT_EQ(v["record"]["s_WeaponOwn"][11].asInt(), s.owned11);
        EXPECT_EQ(v["record"]["s_WeaponLevel"][3].asInt(), s.level3);
    }
    // The pistol's card now asks the second upgrade's price.
    EXPECT_EQ(state("upgraded")["shop"]["cardPrice"].asInt(), 400);
    EXPECT_EQ(state("left")["menu"]["m_iStatus"].asInt(), 0);
}

// What a second run on the visit's save folder starts from.
void ExpectVisitKept(const Json::Value& sale) {
    const Json::Value& again = sale["record"];
    EXPECT_EQ(again["s_Money"].asInt(), 2400);
    EXPECT_EQ(again["s_Medal"].asInt(), 1680);
    EXPECT_EQ(again["s_Healbox"].asInt(), 2);
    EXPECT_EQ(again["s_WeaponOwn"][11].asInt(), 1);
    EXPECT_EQ(again["s_BulletNum"][11].asInt(), 999);
    EXPECT_EQ(again["s_WeaponLevel"][3].asInt(), 1);
    EXPECT_EQ(sale["shop"]["saleEntry"].asInt(), 11);
}

TEST_F(ShopRun, AVisitOnAFixedClockBuysTurnsPagesUpgradesAndKeepsItAll) {
    writeRecord(kReturningRecord);
    run("shop_visit.txt", {"--clock", kClock});
    ExpectVisit([this](const std::string& n) { return state(n); });
    // A second run on the same save folder starts from all of it.
    run("shop_visit.txt", {"--clock", kClock});
    ExpectVisitKept(state("sale"));
}

// The level grid's key layer (the shop row, then two rows of three levels) with its focus.
void ExpectLevelGrid(const Json::Value& v, int column) {
    SCOPED_TRACE(column);
    const Json::Value& layer = v["keys"][0];
    EXPECT_EQ(layer["class"].asString(), "ccbLayer");
    EXPECT_TRUE(layer["control"].asBool());
    ASSERT_EQ(layer["rows"].size(), 3u);
    for (const Json::Value& row : layer["rows"]) EXPECT_EQ(row.asInt(), 3);
    EXPECT_EQ(layer["focus"][0].asInt(), 1);
    EXPECT_EQ(layer["focus"][1].asInt(), column);
    EXPECT_TRUE(layer["highlight"]["visible"].asBool());
}

TEST_F(ShopRun, TheResultScreensShopLeftByKeysGivesTheLevelMenuItsKeysAtOnce) {
    writeRecord(
        "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
        "<entry key=\"a\" value=\"3000\"/>\n<entry key=\"g0\" value=\"2\"/>\n"
        "<entry key=\"g1\" value=\"1\"/>\n<entry key=\"h0\" value=\"2\"/>\n</settings>\n");
    run("shop_back_to_levels.txt");
    EXPECT_TRUE(state("shop")["menu"]["m_bIsShop"].asBool());
    const Json::Value back = state("back");
    EXPECT_EQ(back["menu"]["m_iStatus"].asInt(), 2);
    EXPECT_EQ(back["shop"]["view"].asInt(), -1);
    ExpectLevelGrid(back, 1);
    ExpectLevelGrid(state("moved"), 0);
    const Json::Value rest = state("rest");
    ExpectLevelGrid(rest, 0);
    EXPECT_FALSE(rest["chapter"]["bossButton"].asBool());
    const Json::Value started = e2e::readJson(std::string(folder / "out") + "/started.json");
    EXPECT_EQ(started["scene"].asString(), "CGameControler");
    EXPECT_EQ(started["controller"]["m_iLevel"].asInt(), 0);
}

// The chapter view's key layer: its focus (row, column) and whether its highlight is seen.
void ExpectChapterKeys(const Json::Value& v, int row, int column) {
    const Json::Value& layer = v["keys"][0];
    EXPECT_EQ(layer["class"].asString(), "ccbLayer");
    EXPECT_EQ(layer["focus"][0].asInt(), row);
    EXPECT_EQ(layer["focus"][1].asInt(), column);
    EXPECT_TRUE(layer["highlight"]["visible"].asBool()) << "the focus is seen";
}

TEST_F(ShopRun, TheChapterScreensShopByKeysAndBackToTheChapterView) {
    // The returning player has won chapter 1, so chapter 2 opens.
    std::string record = kReturningRecord;
    std::string won;
    for (int level = 0; level < 6; ++level)
        won += "<entry key=\"g" + std::to_string(level) + "\" value=\"2\"/>\n";
    record.insert(record.find("</settings>"), won + "<entry key=\"g6\" value=\"1\"/>\n");
    writeRecord(record.c_str());
    const std::vector<std::string> chapterView = {"--menu", "-1"};
    run("chapter_shop_visit.txt", {"--clock", kClock}, chapterView);
    Json::Value view = state("view");
    EXPECT_EQ(view["menu"]["m_iStatus"].asInt(), 0);
    ExpectChapterKeys(view, 2, 0);
    // The shop's preview hero waits for the shop.
    EXPECT_FALSE(view["shop"]["previewShown"].asBool());
    ExpectChapterKeys(state("onShop"), 0, 0);
    ExpectVisit([this](const std::string& n) { return state(n); });
    // Back on the chapter view, which scrolls and opens the next chapter's panel by keys.
    Json::Value back = state("backRight");
    EXPECT_EQ(back["chapter"]["m_iChapter"].asInt(), 1);
    EXPECT_FALSE(back["menu"]["m_bShop"].asBool());
    ExpectChapterKeys(back, 1, 0);
    EXPECT_EQ(state("backPanel")["menu"]["m_iStatus"].asInt(), 2);
    run("chapter_shop_visit.txt", {"--clock", kClock}, chapterView);
    ExpectVisitKept(state("sale"));
}

}  // namespace
