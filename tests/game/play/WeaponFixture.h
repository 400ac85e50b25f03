// A level with flat ground and the hero standing on it, for the weapon tests: the weapons carried
// are chosen per test, monsters are placed by hand, and frames are stepped with the engine's
// actions and the attack-hold clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/actions/ActionManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"

namespace weapontest {

constexpr int kLevel = 24;  // a plain level with one section and no drop-in
constexpr float kGroundY = 40.7f;
constexpr float kHeroX = 1000.f;
constexpr float kHeroScreenX = 200.f;
constexpr int kStandStill = 1 << 20;  // appear-delay frames that outlast any test

// Ground 40 px high across the map, and optionally a wall from x `wallX` (map coordinates).
inline std::string FlatMap(float wallX = -1.f) {
    std::ostringstream out;
    out << "<map orientation=\"orthogonal\" width=\"100\" height=\"15\" tilewidth=\"32\" "
           "tileheight=\"32\"><objectgroup name=\"pengzhuang\">"
        << "<object x=\"0\" y=\"440\" width=\"3200\" height=\"40\"/>";
    if (wallX >= 0.f) out << "<object x=\"" << wallX << "\" y=\"0\" width=\"40\" height=\"440\"/>";
    out << "</objectgroup></map>";
    return out.str();
}

// Every sound the weapons play, present so that playing them is recorded.
inline const char* const kSounds[] = {"MS/Sound/changeFighter.mp3",
                                      "MS/Sound/EfCut.mp3",
                                      "MS4/5Cut.mp3",
                                      "MS4/8Cut.mp3",
                                      "MS4/noBullet.mp3",
                                      "MS2/firegun.mp3",
                                      "MS/Weapon/grenade.mp3",
                                      "MS/Sound/ShellDrop.mp3",
                                      "MS/Sound/EfMonsterBeCutted.mp3",
                                      "MS/Weapon/3.mp3",
                                      "MS/Weapon/4.mp3",
                                      "MS/Weapon/8.mp3",
                                      "MS/Weapon/9.mp3",
                                      "MS/Weapon/16.mp3"};

class WeaponTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        GameApp::s_VoiceOpen = 1;
        std::fill(std::begin(GameApp::s_BulletNum), std::end(GameApp::s_BulletNum), 100);
        std::fill(std::begin(GameApp::s_WeaponLevel), std::end(GameApp::s_WeaponLevel), 0);
        eng::AudioEngine::instance().useSilentBackend(true);
        for (const char* sound : kSounds) writeAsset(sound, "sound");
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene.get());
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        LevelAssetsTest::TearDown();
    }

    // A level carrying `knife` and `gun`, the hero standing at kHeroX facing right with the gun
    // in hand and the automatic targeting off.
    CGameControler* Start(int knife, int gun, int heroType = 0,
                          const std::string& map = FlatMap()) {
        GameApp::s_HeroType = heroType;
        GameApp::s_WeaponUse[0] = knife;
        GameApp::s_WeaponUse[1] = gun;
        writeAsset("Tile/24_0.tmx", map);
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), kLevel, 0));
        CGameControler* game = m_game.get();
        game->m_fHeroX = kHeroX;
        game->m_fHeroY = kGroundY;
        game->m_fHeroScreenX = kHeroScreenX;
        game->m_bStopped = false;
        game->m_bAutoFight = false;
        Step(2);
        eng::AudioEngine::instance().clearPlayedEffects();
        return game;
    }
    // Frames as the engine runs them: actions, the hold clock, the frame loop. Without `clock`
    // the attack-hold time stands still.
    void Step(int frames, bool clock = true) {
        for (int i = 0; i < frames; ++i) {
            eng::ActionManager::instance().update(eng::kFrameInterval);
            if (clock) m_game->update(eng::kFrameInterval);
            m_game->Timer(eng::kFrameInterval);
        }
    }
    // A monster `dx` in front of the hero's position (map coordinates), 20 wide and 80 high.
    MonsterInfomation* AddMonster(float dx, float dy = 0.f, int hp = 1000) {
        auto* m = new MonsterInfomation();
        m->x = m_game->m_fHeroX + dx;
        m->y = m_game->m_fHeroY + dy;
        m->halfWidth = 10.f;
        m->height = 80.f;
        m->hp = m->hpMax = hp;
        m->appearDelay = kStandStill;  // the monster rules leave it where it was put
        m_game->m_vecMonster.push_back(m);
        return m;
    }
    // The same with an armature on the map where the monster stands, as targeting needs.
    MonsterInfomation* AddSeenMonster(float dx, float dy = 0.f) {
        MonsterInfomation* m = AddMonster(dx, dy);
        auto data = std::make_shared<eng::ArmatureData>();
        data->name = "monster";
        m->pArmature = eng::Armature::create(data);
        m->pArmature->setPosition(m->x, m->y);
        m_game->GetHero()->SetMonster(m->pArmature);
        return m;
    }
    static int Played(const std::string& path) {
        const auto& played = eng::AudioEngine::instance().playedEffects();
        return int(std::count(played.begin(), played.end(), path));
    }
    // Shots fired so far (every attack takes a new shot id).
    int Shots() const { return m_game->m_iNextShotId; }

    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;
};

}  // namespace weapontest
