// A level the runner starts directly arms the hero as the menu scene would: each hero's own
// blade in the close-combat slot, in the record and on storage, before play begins.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

TEST(LevelStartEquipment, EachHeroStartsWithABladeOfTheirOwn) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 14}, {2, 15}};
    for (auto [hero, blade] : cases) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        TempFolder folder;
        e2e::writeFile(folder / "script.txt", "at 6 state started\n");
        e2e::Result r = e2e::run({"--headless", "--level", "0", "--hero", std::to_string(hero),
                                  "--script", folder / "script.txt", "--out", folder / "out",
                                  "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                                 folder);
        ASSERT_EQ(r.status, 0) << r.err;
        Json::Value record = e2e::readJson(folder / "out/started.json")["record"];
        EXPECT_EQ(record["s_HeroType"].asInt(), hero);
        EXPECT_EQ(record["s_WeaponUse"][0].asInt(), blade);
        const std::string stored = e2e::readFile(folder / "save/UserDefault.xml");
        EXPECT_NE(stored.find("key=\"l0\" value=\"" + std::to_string(blade) + "\""),
                  std::string::npos);
    }
}

}  // namespace
