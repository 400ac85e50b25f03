// Levels for monster tests: a hand-made map with ground, slopes, monster spawns and escort
// waves, the monster, projectile and escort pictures and armatures copied in from the content
// pack, and a controller started on it with the hero standing where the test puts it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"

namespace monstertest {

struct Box {
    float x, y, width, height;
};
struct Slope {
    Box box;
    int poid;
};
// A map spawn; kind 4 rocks also take `dist`.
struct Spawn {
    unsigned id;
    float x, y;
    int time = 0;
    int num = 0;
    int range = 0;
    int timemax = 0;
    int timmin = 0;
    int z = 0;
    int dist = 0;
};
// An escort-level placement: `num` monsters of id mod 100 - 1 in wave `wave`.
struct Wave {
    int id;
    int wave;
    int num;
    int toward;
    float y;
};

constexpr int kPlainLevel = 24;  // one section, no drop-in
constexpr int kEscortLevel = 2;
constexpr float kGroundTop = 40.f;
constexpr float kFeetY = 40.7f;  // feet stand 0.7 above what they stand on

// The spawn id of monster kind k on an ordinary map.
constexpr unsigned IdOf(int kind) {
    return unsigned(kind + 26);
}

struct MapPlan {
    int screens = 4;
    int rows = 15;  // of 32 px
    std::vector<Box> rects{{0.f, 0.f, 3200.f, kGroundTop}};
    std::vector<Slope> slopes;
    std::vector<Spawn> spawns;
    std::vector<Wave> waves;
};

inline std::string MapText(const MapPlan& plan) {
    std::ostringstream out;
    out << "<map orientation=\"orthogonal\" width=\"" << plan.screens * 25 << "\" height=\""
        << plan.rows << "\" tilewidth=\"32\" tileheight=\"32\">\n";
    const float mapHeight = float(plan.rows) * 32.f;
    auto box = [&out, mapHeight](const Box& b) {
        // The editor's y runs down from the top and names the top edge.
        out << " x=\"" << b.x << "\" y=\"" << mapHeight - b.y - b.height << "\" width=\"" << b.width
            << "\" height=\"" << b.height << "\"";
    };
    auto property = [&out](const char* name, auto value) {
        out << "<property name=\"" << name << "\" value=\"" << value << "\"/>";
    };
    out << "<objectgroup name=\"pengzhuang\">\n";
    for (const Box& r : plan.rects) {
        out << "<object";
        box(r);
        out << "/>\n";
    }
    out << "</objectgroup>\n<objectgroup name=\"zuobiao3\">\n";
    for (const Slope& s : plan.slopes) {
        out << "<object";
        box(s.box);
        out << "><properties>";
        property("poid", s.poid);
        out << "</properties></object>\n";
    }
    out << "</objectgroup>\n<objectgroup name=\"zuobiao2\">\n";
    for (const Spawn& s : plan.spawns) {
        out << "<object x=\"" << s.x << "\" y=\"" << mapHeight - s.y << "\"><properties>";
        property("id", s.id);
        property("time", s.time);
        property("num", s.num);
        property("z", s.z);
        property("dist", s.dist);
        property("range", s.range);
        property("timemax", s.timemax);
        property("timmin", s.timmin);
        out << "</properties></object>\n";
    }
    for (const Wave& w : plan.waves) {
        out << "<object x=\"0\" y=\"" << mapHeight - w.y << "\"><properties>";
        property("id", w.id);
        property("wave", w.wave);
        property("num", w.num);
        property("toward", w.toward);
        out << "</properties></object>\n";
    }
    out << "</objectgroup>\n</map>\n";
    return out.str();
}

class MonsterTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        GameApp::s_HeroType = 0;
        eng::AudioEngine::instance().useSilentBackend();
        eng::AudioEngine::instance().clearPlayedEffects();
        CopyPack();
        m_scene = eng::Scene::create();
        eng::Director::instance().runWithScene(m_scene.get());
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        LevelAssetsTest::TearDown();
    }
    // Starts `level` on the map with the hero standing at (x, feet), screen x `screenX`.
    CGameControler* Start(const MapPlan& plan, float x, float screenX, int level = kPlainLevel) {
        writeAsset("Tile/" + std::to_string(level) + "_0.tmx", MapText(plan));
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        CGameControler* game = m_game.get();
        game->m_fHeroX = x;
        game->m_fHeroY = kFeetY;
        game->m_fHeroScreenX = screenX;
        game->m_bStopped = false;
        game->m_bAutoFight = false;  // the hero does not fight back: the monsters are tested
        return game;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_game->Timer(eng::kFrameInterval);
    }
    // Steps until the hero has taken damage, at most `frames`; the frames stepped.
    int StepUntilHurt(int frames) {
        for (int i = 1; i <= frames; ++i) {
            Step(1);
            if (m_game->m_iDamageTaken > 0) return i;
        }
        return -1;
    }
    // Places the hero (feet on the ground) with the camera's left edge at `left`.
    void PutHero(float x, float left) {
        m_game->m_fHeroX = x;
        m_game->m_fHeroScreenX = x - left;
    }
    size_t Pending() { return m_game->GetFront()->GetMonsterObjects().size(); }
    // Copies a file of the content pack into the level's asset folder.
    void CopyFromPack(const std::string& file) {
        std::filesystem::create_directories((std::filesystem::path(m_folder) / file).parent_path());
        CopyFile(std::filesystem::path(QB_ASSETS_DIR), file);
    }

    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;

private:
    void CopyPack() {
        namespace fs = std::filesystem;
        const fs::path pack(QB_ASSETS_DIR);
        const char* const folders[] = {
            "Monster/head",          "Monster/body",      "Role",     "Animation/rock",
            "Animation/MonsterDaed", "Animation/grenade", "bullet/5", "MS/Monster"};
        for (const char* folder : folders) {
            fs::create_directories(fs::path(m_folder) / folder);
            fs::copy(pack / folder, fs::path(m_folder) / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        fs::create_directories(fs::path(m_folder) / "MS/Sound");
        const char* const files[] = {"Monster/xue1.png", "Monster/xue2.png", "caidao.png",
                                     "MS/Sound/EfRock.mp3"};
        for (const char* file : files) CopyFile(pack, file);
        for (const char* sheet :
             {"js1dz", "js2dz", "js3dz", "js5dz", "js8dz", "js9dz", "js10dz", "js11dz"})
            for (const char* ext : {".png", ".plist", ".json"})
                CopyFile(pack, std::string("Monster/") + sheet + ext);
    }
    void CopyFile(const std::filesystem::path& pack, const std::string& file) {
        std::filesystem::copy_file(pack / file, std::filesystem::path(m_folder) / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace monstertest
