/*
 * Copies GameApp's static progress fields into a JSON value. registerRecordState hands fillRecord
 * to StateProviders, and the statics are read each time that provider is called, so the values are
 * those of that moment. Data goes one way: nothing here changes GameApp.
 */
#include "host/RecordState.h"

#include "app/GameApp.h"
#include "host/StateProviders.h"

namespace host {

namespace {

// N is deduced from the array's declared length, so all elements are reported and a longer array
// needs no change here. Because the parameter is a reference to an int array, passing a pointer
// does not compile.
template <size_t N>
Json::Value list(const int (&values)[N]) {
    Json::Value array(Json::arrayValue);
    for (int v : values) array.append(v);
    return array;
}

// The keys are typed by hand, so a renamed or added static needs its line changed here too. The
// assignments turn `r` into an object, which keeps "record" from being dropped as null.
void fillRecord(Json::Value& r) {
    r["s_Money"] = GameApp::s_Money;
    r["s_Medal"] = GameApp::s_Medal;
    r["s_GrenadeNum"] = GameApp::s_GrenadeNum;
    r["s_VoiceOpen"] = GameApp::s_VoiceOpen;
    r["s_Healbox"] = GameApp::s_Healbox;
    r["s_FirstLogin"] = GameApp::s_FirstLogin;
    r["s_LevelOpen"] = list(GameApp::s_LevelOpen);
    r["s_LevelStar"] = list(GameApp::s_LevelStar);
    r["s_BulletNum"] = list(GameApp::s_BulletNum);
    r["s_WeaponLevel"] = list(GameApp::s_WeaponLevel);
    r["s_WeaponOwn"] = list(GameApp::s_WeaponOwn);
    r["s_WeaponUse"] = list(GameApp::s_WeaponUse);
    r["s_Achieve"] = list(GameApp::s_Achieve);
    r["s_AchieveNum"] = list(GameApp::s_AchieveNum);
    r["s_SkillEnergy"] = list(GameApp::s_SkillEnergy);
    r["s_DateYear"] = GameApp::s_DateYear;
    r["s_DateMonth"] = GameApp::s_DateMonth;
    r["s_DateDay"] = GameApp::s_DateDay;
    r["s_PrizeSave"] = list(GameApp::s_PrizeSave);
    r["s_PrizeFree"] = GameApp::s_PrizeFree;
    r["s_PrizeDayNum"] = GameApp::s_PrizeDayNum;
    r["s_LevelPerfect"] = list(GameApp::s_LevelPerfect);
    r["s_LevelUnfire"] = list(GameApp::s_LevelUnfire);
    r["s_LevelKey"] = list(GameApp::s_LevelKey);
    r["s_KillMonster"] = GameApp::s_KillMonster;
    r["s_imei"] = GameApp::s_imei;
    r["s_HelpMark"] = GameApp::s_HelpMark;
    r["s_HeroType"] = GameApp::s_HeroType;
    r["s_Hero2"] = GameApp::s_Hero2;
    r["s_Hero3"] = GameApp::s_Hero3;
    r["s_Hero3Array"] = list(GameApp::s_Hero3Array);
    r["s_LevelHero2"] = list(GameApp::s_LevelHero2);
    r["s_LevelHero3"] = list(GameApp::s_LevelHero3);
    r["m_Sell2"] = GameApp::m_Sell2;
    r["m_Share"] = GameApp::m_Share;
    r["s_OnSaleNum"] = GameApp::s_OnSaleNum;
    r["s_OnSaleTimes"] = GameApp::s_OnSaleTimes;
    r["s_OnSaleDay"] = GameApp::s_OnSaleDay;
    r["s_OnSaleHour"] = GameApp::s_OnSaleHour;
    r["s_ShopOnSell"] = list(GameApp::s_ShopOnSell);
}

}  // namespace

void registerRecordState() {
    StateProviders::instance().add("record", fillRecord);
}

}  // namespace host
