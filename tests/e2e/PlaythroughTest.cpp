// One player's playthrough by the remote's keys alone, from an empty save folder, in three starts
// of the program on one save folder. The first day: the whole first start (comic, tutorial, hero
// selection, the first-login scene and its wheel, the shop tutorial, the chapter view) to level 0,
// won; the result screen's shop and a grenade bought there; level 1 left through the pause menu.
// The second day: the title's wheel, hero selection, level 0 lost after a revival. A last start
// later that day. Each start must find the record exactly as the one before left it.
//
// The three runs take one process: every test of this file would play them all again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

constexpr int kNone = -1;           // no level runs, or no key set-up is asked for
constexpr int kFirstStartOver = 5;  // the stored stage once a level was picked from the menu
constexpr int kGrenadePrice = 260;
constexpr int kReviveGrenades = 10;

// What a new day changes in the record before the title shows: the day's count and the wheel's
// draw.
const std::set<std::string> kDailyFields = {"s_DateYear",    "s_DateMonth", "s_DateDay",
                                            "s_PrizeDayNum", "s_PrizeFree", "s_PrizeSave"};
// The shop's weekly sale is read by the shop itself, not with the record.
const std::set<std::string> kSaleFields = {"s_OnSaleNum", "s_OnSaleTimes", "s_OnSaleDay",
                                           "s_OnSaleHour", "s_ShopOnSell"};

// The value the settings file holds for a key, or "" when it holds none.
std::string Stored(const std::string& settings, const std::string& key) {
    const std::string entry = "key=\"" + key + "\" value=\"";
    const size_t at = settings.find(entry);
    if (at == std::string::npos) return "";
    const size_t value = at + entry.size();
    return settings.substr(value, settings.find('"', value) - value);
}

// Every field of `later` equals the one in `earlier`, but for the fields named.
void ExpectSameRecord(const Json::Value& earlier, const Json::Value& later,
                      const std::set<std::string>& apart) {
    ASSERT_TRUE(earlier.isObject() && later.isObject());
    for (const std::string& field : earlier.getMemberNames()) {
        if (apart.count(field)) continue;
        EXPECT_EQ(later[field], earlier[field]) << field;
    }
}

struct Step {
    const char* state;
    const char* scene;
    int level;     // the running level, kNone outside one
    int keySetUp;  // the level's key set-up, kNone when not checked
};

class Playthrough : public ::testing::Test {
protected:
    struct Run {
        const char* out;
        const char* clock;
        std::string script;
    };

    void SetUp() override {
        const std::string scripts = std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/";
        // The first day goes on where the kept first-start run ends.
        e2e::writeFile(folder / "day1.txt", e2e::readFile(scripts + "first_start_whole.txt") +
                                                e2e::readFile(scripts + "playthrough_day1.txt"));
        const Run runs[] = {
            {"day1", "2025-03-01 09:00", folder / "day1.txt"},
            {"day2", "2025-03-02 09:00", scripts + "playthrough_day2.txt"},
            {"restart", "2025-03-02 15:00", scripts + "playthrough_restart.txt"},
        };
        for (const Run& run : runs) {
            e2e::Result r = e2e::run({"--headless", "--seed", "20240501", "--clock", run.clock,
                                      "--script", run.script, "--out", folder / run.out,
                                      "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                                     folder);
            ASSERT_EQ(r.status, 0) << run.out << ": " << r.err;
            settings.push_back(e2e::readFile(folder / "save/UserDefault.xml"));
        }
    }

    Json::Value state(const std::string& run, const std::string& name) {
        return e2e::readJson(folder / (run + "/" + name + ".json"));
    }

    // Each step shows its scene, level and keys; the record stays past the first start, and no
    // level's opening or stars go back from one step to the next.
    void ExpectSteps(const std::string& run, const std::vector<Step>& steps) {
        Json::Value before;
        for (const Step& s : steps) {
            SCOPED_TRACE(run + "/" + s.state);
            const Json::Value v = state(run, s.state);
            const Json::Value& record = v["record"];
            EXPECT_EQ(record["s_FirstLogin"].asInt(), kFirstStartOver);
            for (const char* field : {"s_LevelOpen", "s_LevelStar"}) {
                for (Json::ArrayIndex i = 0; i < before[field].size(); ++i)
                    EXPECT_GE(record[field][i].asInt(), before[field][i].asInt()) << field << i;
            }
            before = record;
            EXPECT_EQ(v["scene"].asString(), s.scene);
            EXPECT_EQ(v.isMember("controller"), s.level != kNone);
            if (s.level == kNone) continue;
            EXPECT_EQ(v["controller"]["m_iLevel"].asInt(), s.level);
            if (s.keySetUp == kNone) continue;
            EXPECT_EQ(v["controller"]["m_iKeySetUp"].asInt(), s.keySetUp);
        }
    }

    void ExpectShots(const std::string& run, const std::vector<const char*>& shots) {
        for (const char* shot : shots) {
            SCOPED_TRACE(run + "/" + shot);
            EXPECT_TRUE(e2e::Picture(folder / (run + "/" + shot + ".png")).valid());
        }
    }

    TempFolder folder;
    std::vector<std::string> settings;  // the settings file after each run
};

const std::vector<Step> kFirstDay = {
    {"level0", "CGameControler", 0, kNone},         {"play_level0", "CGameControler", 0, 101},
    {"level0_won", "CGameControler", 0, kNone},     {"level0_panel", "CGameControler", 0, 109},
    {"result_row", "CGameControler", 0, 104},       {"result_on_shop", "CGameControler", 0, 104},
    {"shop_from_result", "MainMenu", kNone, kNone}, {"grenade_card", "MainMenu", kNone, kNone},
    {"grenade_bought", "MainMenu", kNone, kNone},   {"back_to_levels", "MainMenu", kNone, kNone},
    {"play_level1", "CGameControler", 1, 101},      {"level1_paused", "CGameControler", 1, kNone},
    {"pause_on_menu", "CGameControler", 1, 102},    {"level1_left", "MenuLoading", kNone, kNone},
    {"day1_menus", "MainMenu", kNone, kNone},
};

const std::vector<Step> kSecondDay = {
    {"day2_title", "FirstLogin", kNone, kNone},  {"day2_spinning", "FirstLogin", kNone, kNone},
    {"day2_prize", "FirstLogin", kNone, kNone},  {"day2_heroes", "ccbChoseHero", kNone, kNone},
    {"day2_chapters", "MainMenu", kNone, kNone}, {"day2_levels", "MainMenu", kNone, kNone},
    {"lose_fallen", "CGameControler", 0, 106},   {"lose_revived", "CGameControler", 0, 101},
    {"lose_fallen2", "CGameControler", 0, 106},  {"lose_lostpanel", "CGameControler", 0, 109},
    {"lose_lost", "CGameControler", 0, 105},     {"loss_on_menu", "CGameControler", 0, 105},
    {"day2_menus", "MainMenu", kNone, kNone},
};

TEST_F(Playthrough, FromAnEmptySaveFolderByKeysAloneEachStartFindingAllProgress) {
    // ----- The first day -----
    ExpectSteps("day1", kFirstDay);
    const Json::Value start = state("day1", "play_level0")["record"];

    const Json::Value won = state("day1", "level0_won");
    EXPECT_TRUE(won["controller"]["m_bWon"].asBool());
    const Json::Value& wonRecord = won["record"];
    EXPECT_EQ(wonRecord["s_LevelOpen"][0].asInt(), 2);
    EXPECT_EQ(wonRecord["s_LevelOpen"][1].asInt(), 1);
    EXPECT_GE(wonRecord["s_LevelStar"][0].asInt(), 1);
    EXPECT_EQ(wonRecord["s_LevelStar"][0].asInt(), won["controller"]["m_iStars"].asInt());
    EXPECT_EQ(wonRecord["s_KillMonster"].asInt(),
              start["s_KillMonster"].asInt() + won["controller"]["m_iKillCount"].asInt());
    EXPECT_EQ(state("day1", "level0_panel")["itemPanel"]["form"].asString(), "postBattle");
    EXPECT_EQ(state("day1", "result_on_shop")["controller"]["keyFocus"][0].asInt(), 1);

    // The result screen's shop: one grenade bought on page 1.
    EXPECT_TRUE(state("day1", "shop_from_result")["menu"]["m_bIsShop"].asBool());
    const Json::Value card = state("day1", "grenade_card");
    EXPECT_EQ(card["shop"]["page"].asInt(), 1);
    EXPECT_EQ(card["shop"]["selected"].asInt(), 1);
    const Json::Value bought = state("day1", "grenade_bought")["record"];
    EXPECT_EQ(bought["s_Money"].asInt(), card["record"]["s_Money"].asInt() - kGrenadePrice);
    EXPECT_EQ(bought["s_GrenadeNum"].asInt(), card["record"]["s_GrenadeNum"].asInt() + 1);
    EXPECT_EQ(Stored(settings[0], "a"), bought["s_Money"].asString());
    EXPECT_EQ(Stored(settings[0], "c"), bought["s_GrenadeNum"].asString());

    // Out of the shop the level menu takes the keys on its second card, the last open level.
    const Json::Value levels = state("day1", "back_to_levels");
    EXPECT_EQ(levels["menu"]["m_iStatus"].asInt(), 2);
    EXPECT_EQ(levels["shop"]["view"].asInt(), -1);
    EXPECT_EQ(levels["keys"][0]["focus"][0].asInt(), 1);
    EXPECT_EQ(levels["keys"][0]["focus"][1].asInt(), 1);

    // The pause menu's exit leaves level 1 unwon and the record as the shop left it.
    EXPECT_TRUE(state("day1", "level1_paused")["controller"]["m_bStopped"].asBool());
    EXPECT_EQ(state("day1", "pause_on_menu")["controller"]["keyFocus"][0].asInt(), 3);
    const Json::Value dayOne = state("day1", "day1_menus")["record"];
    // The first day's wheel was spun on the first-login scene.
    EXPECT_EQ(dayOne["s_PrizeDayNum"].asInt(), 1);
    EXPECT_EQ(dayOne["s_PrizeFree"].asInt(), 0);
    // Only the rounds level 1's few seconds of fire spent.
    std::set<std::string> fired = kSaleFields;
    fired.insert("s_BulletNum");
    ExpectSameRecord(bought, dayOne, fired);
    const int gun = dayOne["s_WeaponUse"][1].asInt();
    EXPECT_LE(dayOne["s_BulletNum"][gun].asInt(), bought["s_BulletNum"][gun].asInt());
    ExpectShots("day1", {"result_row", "shop_from_result", "grenade_bought", "back_to_levels",
                         "play_level1", "pause_on_menu", "day1_menus"});

    // ----- The second day: a new start finds the first day's record -----
    ExpectSteps("day2", kSecondDay);
    const Json::Value title = state("day2", "day2_title");
    ExpectSameRecord(dayOne, title["record"], [] {
        std::set<std::string> apart = kDailyFields;
        apart.insert(kSaleFields.begin(), kSaleFields.end());
        return apart;
    }());
    EXPECT_EQ(title["record"]["s_PrizeDayNum"].asInt(), 2);
    EXPECT_EQ(title["record"]["s_DateDay"].asInt(), 2);
    EXPECT_TRUE(title["title"]["m_bPrizeUp"].asBool());
    EXPECT_TRUE(title["wheel"]["visible"].asBool());
    // The sale the shop showed on the first day is kept for its next visit.
    EXPECT_EQ(Stored(settings[0], "_a"), dayOne["s_OnSaleNum"].asString());
    EXPECT_EQ(Stored(settings[0], "y0"), dayOne["s_ShopOnSell"][0].asString());

    // The wheel pays its prize.
    EXPECT_EQ(title["record"]["s_PrizeFree"].asInt(), 1) << "a new day's spin is free";
    EXPECT_TRUE(state("day2", "day2_spinning")["wheel"]["m_bSpinning"].asBool());
    const Json::Value prize = state("day2", "day2_prize");
    const Json::Value& slot = prize["wheel"]["slots"][prize["wheel"]["m_iChosen"].asInt()];
    const char* const kPrizeFields[] = {"", "s_Money", "s_Medal", "s_GrenadeNum", "s_Healbox"};
    const int kind = slot["kind"].asInt();
    ASSERT_TRUE(kind >= 1 && kind <= 4) << "the seeded draw picks a prize this test can check";
    EXPECT_EQ(prize["record"][kPrizeFields[kind]].asInt(),
              title["record"][kPrizeFields[kind]].asInt() + slot["amount"].asInt());
    EXPECT_EQ(state("day2", "day2_chapters")["menu"]["m_iStatus"].asInt(), 0);
    EXPECT_EQ(state("day2", "day2_levels")["menu"]["m_iStatus"].asInt(), 2);

    // Level 0 lost after the supplies revive, which refills and takes nothing bought away.
    const Json::Value fallen = state("day2", "lose_fallen")["controller"];
    EXPECT_TRUE(fallen["m_bChoiceOpen"].asBool());
    const Json::Value revived = state("day2", "lose_revived");
    EXPECT_FALSE(revived["controller"]["m_bChoiceOpen"].asBool());
    EXPECT_EQ(revived["controller"]["m_iHealth"].asInt(), 100);
    EXPECT_EQ(revived["controller"]["m_iHealBoxes"].asInt(), 3);
    const int grenades = std::max(fallen["m_iGrenadeNum"].asInt(), kReviveGrenades);
    EXPECT_EQ(revived["controller"]["m_iGrenadeNum"].asInt(), grenades);
    EXPECT_EQ(revived["record"]["s_GrenadeNum"].asInt(), grenades);
    EXPECT_FLOAT_EQ(revived["controller"]["m_fHeroX"].asFloat(), fallen["m_fSafeX"].asFloat());
    EXPECT_TRUE(state("day2", "lose_fallen2")["controller"]["m_bChoiceOpen"].asBool());
    const Json::Value lost = state("day2", "lose_lost");
    EXPECT_TRUE(lost["controller"]["m_bHeroDead"].asBool());
    EXPECT_FALSE(lost["controller"]["result"]["won"].asBool());
    EXPECT_EQ(state("day2", "loss_on_menu")["controller"]["keyFocus"][1].asInt(), 2);
    const Json::Value dayTwo = state("day2", "day2_menus")["record"];
    EXPECT_EQ(dayTwo["s_LevelStar"], dayOne["s_LevelStar"]) << "a loss takes no star";
    EXPECT_EQ(dayTwo["s_LevelOpen"], dayOne["s_LevelOpen"]);
    ExpectShots("day2",
                {"day2_title", "day2_prize", "lose_revival_choice", "lose_lostpanel", "lose_lost"});

    // ----- A start later the same day: no wheel, and the record as the second day left it -----
    const Json::Value again = state("restart", "restart_title");
    EXPECT_EQ(again["scene"].asString(), "FirstLogin");
    EXPECT_FALSE(again["title"]["m_bPrizeUp"].asBool());
    EXPECT_FALSE(again["title"]["m_bWheelActive"].asBool());
    ExpectSameRecord(dayTwo, again["record"], kSaleFields);
    EXPECT_EQ(again["record"]["s_PrizeFree"].asInt(), 0) << "the day's spin is spent";
    EXPECT_EQ(Stored(settings[2], "_a"), dayTwo["s_OnSaleNum"].asString());
    ExpectShots("restart", {"restart_title"});
}

}  // namespace
