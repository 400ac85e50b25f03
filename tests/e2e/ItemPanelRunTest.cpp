// The post-battle and supply panel played by the remote alone: the supply form that the gun's
// last round opens during play, with a heal pack and a pack of rounds bought and play resumed,
// and the post-battle form after a win, with a prize draw announced and paid and "Next" taken
// from its exit column.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// Gun 3 with 5 rounds, 2000 coins and one heal pack.
const char* const kFewRoundsRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"k3\" value=\"1\"/>\n<entry key=\"i3\" value=\"5\"/>\n"
    "<entry key=\"l1\" value=\"3\"/>\n<entry key=\"a\" value=\"2000\"/>\n"
    "<entry key=\"e\" value=\"1\"/>\n</settings>\n";

// 200 medals, and guns 9 and 11 owned: the first hero has no gun left to be offered.
const char* const kMedalsRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"b\" value=\"200\"/>\n<entry key=\"k9\" value=\"1\"/>\n"
    "<entry key=\"k11\" value=\"1\"/>\n</settings>\n";

// Each test first plays a whole scripted run through run(), then checks the snapshots it left in
// "out", so state() has files to read only after run(). Nothing can be changed between two checks:
// a new step in play belongs in the script file, under a state name the test then reads.
class ItemPanelRun : public ::testing::Test {
protected:
    // The record is written before the runner starts, so the game loads it at launch. The fixed
    // seed goes with scripts that are timed for one course of play on level 0 with hero 0.
    void run(const std::string& script, const char* record) {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", record);
        e2e::Result r =
            e2e::run({"--headless", "--seed", "20240501", "--level", "0", "--hero", "0", "--script",
                      std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script, "--out",
                      folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                     folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    // Unlike the "record" part of a state, which is a snapshot taken during the run, this is the
    // settings file as it lies on disk once the run has ended.
    std::string stored() { return e2e::readFile(folder / "save/UserDefault.xml"); }

    TempFolder folder;
};

TEST_F(ItemPanelRun, TheLastRoundOpensTheSupplyFormWhichSellsAndResumesPlay) {
    run("level0_supply.txt", kFewRoundsRecord);
    Json::Value opened = state("opened");
    // The panel is already open and play halted here while the play keys (101) are still set; the
    // supply form's own keys (111) show only in the later "supply" state.
    EXPECT_EQ(opened["controller"]["m_iSupplyPanel"].asInt(), 1);
    EXPECT_TRUE(opened["controller"]["m_bStopped"].asBool());
    EXPECT_EQ(opened["controller"]["m_iKeySetUp"].asInt(), 101);
    EXPECT_EQ(opened["itemPanel"]["form"].asString(), "supply");
    EXPECT_TRUE(opened["itemPanel"]["active"].asBool());
    // The five rounds of the starting record have all been fired; the purchase below therefore
    // counts up from 0.
    EXPECT_EQ(opened["record"]["s_BulletNum"][3].asInt(), 0);

    Json::Value supply = state("supply");
    EXPECT_EQ(supply["controller"]["m_iKeySetUp"].asInt(), 111);
    // Halted: the hero has not moved while the panel is open.
    EXPECT_EQ(supply["controller"]["m_fHeroX"].asFloat(),
              opened["controller"]["m_fHeroX"].asFloat());

    Json::Value heal = state("heal");
    // One heal pack at the start and one bought make 2, and the coins fall from 2000 to 1700, a
    // price of 300.
    EXPECT_EQ(heal["controller"]["m_iHealBoxes"].asInt(), 2);
    EXPECT_EQ(heal["record"]["s_Money"].asInt(), 1700);
    Json::Value ammo = state("ammo");
    // The pack of rounds takes the gun from 0 to 7 and costs 30 coins, 1700 to 1670.
    EXPECT_EQ(ammo["record"]["s_BulletNum"][3].asInt(), 7);
    EXPECT_EQ(ammo["record"]["s_Money"].asInt(), 1670);

    Json::Value closed = state("closed");
    EXPECT_EQ(closed["controller"]["m_iSupplyPanel"].asInt(), 0);
    EXPECT_FALSE(closed["controller"]["m_bStopped"].asBool());
    EXPECT_EQ(closed["controller"]["m_iKeySetUp"].asInt(), 101);
    // The seven rounds bought into the record must also have reached the controller's own count,
    // or the gun would resume empty.
    EXPECT_EQ(closed["controller"]["m_iSlotAmmo"].asInt(), 7);
    EXPECT_FALSE(closed["itemPanel"]["active"].asBool());
    Json::Value resumed = state("resumed");
    // The counterpart of the equal positions while halted: the hero moves right again once the
    // panel has closed.
    EXPECT_GT(resumed["controller"]["m_fHeroX"].asFloat(),
              closed["controller"]["m_fHeroX"].asFloat());
    // Key "a" holds the coins, so 2000 - 300 - 30 = 1670 must have reached the disk and not just
    // the running game.
    EXPECT_NE(stored().find("key=\"a\" value=\"1670\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "out/supply.png"));
}

TEST_F(ItemPanelRun, AfterAWinTheDrawIsAnnouncedAndPaidAndNextLeadsToLevelOne) {
    run("level0_prize_draw.txt", kMedalsRecord);
    Json::Value panel = state("panel");
    EXPECT_EQ(panel["itemPanel"]["form"].asString(), "postBattle");
    EXPECT_EQ(panel["itemPanel"]["offer"].asInt(), 0);
    EXPECT_FALSE(panel["itemPanel"]["drawReady"].asBool());
    // This form has its own key set, 109, where the supply form uses 111.
    EXPECT_EQ(panel["controller"]["m_iKeySetUp"].asInt(), 109);

    Json::Value drawing = state("drawing");
    // The draw costs 100 of the 200 medals, and they are gone while the announcement still runs,
    // before a prize is paid.
    EXPECT_EQ(drawing["record"]["s_Medal"].asInt(), 100);
    EXPECT_FALSE(drawing["prizePanel"]["finished"].asBool());
    // The row drawn by the item panel must be the one the prize panel announces; it is kept to
    // name the row if the payment check fails.
    const int row = drawing["itemPanel"]["drawnPrize"].asInt();
    EXPECT_EQ(drawing["prizePanel"]["prize"].asInt(), row);

    Json::Value paid = state("paid");
    EXPECT_TRUE(paid["prizePanel"]["finished"].asBool());
    // Whatever the row, something was paid on top of what the draw left.
    const Json::Value& before = drawing["record"];
    // The comparison starts from "drawing", after the price was taken. Against the 200 medals of
    // "panel", a prize of 50 medals would end at 150 and look like a loss.
    const Json::Value& after = paid["record"];
    // Rows pay into different counters, so a rise in one of them is enough.
    EXPECT_TRUE(after["s_Money"].asInt() > before["s_Money"].asInt() ||
                after["s_Medal"].asInt() > before["s_Medal"].asInt() ||
                after["s_GrenadeNum"].asInt() > before["s_GrenadeNum"].asInt() ||
                after["s_Healbox"].asInt() > before["s_Healbox"].asInt() ||
                after["m_Sell2"].asInt() > before["m_Sell2"].asInt() ||
                after["s_SkillEnergy"][0].asInt() > before["s_SkillEnergy"][0].asInt())
        << "row " << row;
    // The medal count is turned into text to match the file's attribute: a draw that pays no
    // medals leaves 100 and looks for value="100" under key "b".
    EXPECT_NE(stored().find("key=\"b\" value=\"" + after["s_Medal"].asString() + "\""),
              std::string::npos);

    Json::Value column = state("column");
    // Moving to the exit column swaps the key set from 109 to 103.
    EXPECT_EQ(column["controller"]["m_iKeySetUp"].asInt(), 103);
    EXPECT_EQ(column["controller"]["keyFocus"][0].asInt(), 1);
    Json::Value next = state("next");
    // The scene carries the controller's name only once loading is over, so this also shows that
    // level 1 was really entered.
    EXPECT_EQ(next["scene"].asString(), "CGameControler");
    EXPECT_EQ(next["controller"]["m_iLevel"].asInt(), 1);
    for (const char* shot : {"postbattle.png", "prize.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string("out/") + shot))) << shot;
}

}  // namespace
