// A level built from the generated content pack (its maps, pictures, sounds and monster files)
// for the damage and item tests: monsters are made by hand with the kind's armature and a health
// bar, items are laid at chosen places, and the engine can run whole frames for the actions. The
// progress record these rules change is put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameTables.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "play/CGameControler.h"
#include "support/RecordSnapshot.h"

namespace damagetest {

constexpr int kPlainLevel = 24;  // a plain level of the pack, with no tasks of its own
constexpr float kHeroX = 400.f;
constexpr float kHeroY = 100.f;
constexpr float kFarX = 2000.f;  // far from the hero: no pickup, no blast

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        eng::AudioEngine::instance().useSilentBackend(true);
        eng::AudioEngine::instance().clearPlayedEffects();
        for (int& progress : GameApp::s_AchieveNum) progress = 0;
        GameApp::s_VoiceOpen = 1;
        GameApp::s_HeroType = 0;
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        Start(kPlainLevel);
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        eng::AutoreleasePool::instance().drain();
        eng::ArmatureDataManager::instance().clear();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::Director::instance().reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::AudioEngine::instance().useSilentBackend(false);
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }

    // A new controller for `level` (the previous one goes), the hero standing at kHeroX.
    CGameControler* Start(int level) {
        if (m_game) {
            m_game = eng::RefPtr<CGameControler>();
            m_scene->removeAllChildren(true);
        }
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        CGameControler* game = m_game.get();
        game->m_fHeroX = kHeroX;
        game->m_fHeroY = kHeroY;
        game->m_fHeroScreenX = kHeroX;
        game->m_iSlotWeapon[0] = 2;
        game->m_iSlotWeapon[1] = 3;
        return game;
    }

    // A live monster of `kind` at (x, y) in the monster list, with its armature from the pack
    // and its health bar.
    MonsterInfomation* AddMonster(int kind, float x = kFarX, float y = kHeroY) {
        auto* m = new MonsterInfomation();
        m->type = kind;
        m->x = m->homeX = x;
        m->y = m->homeY = y;
        m->halfWidth = 40.f;
        m->height = 80.f;
        m->hp = m->hpMax = 100;
        m->appearDelay = 0;
        std::string name = "monster" + std::to_string(kind);
        eng::ArmatureDataManager::instance().addArmatureFileInfo(
            name, "", MonsterSheetPicture(kind), MonsterSheetFrames(kind),
            kMonsterArmatureFile[kind]);
        for (const char* sheet : ExtraSheets(kind))
            eng::ArmatureDataManager::instance().addSpriteFrameFromFile(
                std::string("Monster/") + sheet + ".plist",
                std::string("Monster/") + sheet + ".png");
        m->pArmature = eng::Armature::create(kMonsterArmature[kind]);
        EXPECT_NE(m->pArmature, nullptr) << name;
        if (m->pArmature) {
            m->pArmature->setPosition(x, y);
            m_game->GetHero()->SetMonster(m->pArmature);
        }
        eng::Sprite* back = eng::Sprite::create("Monster/xue1.png");
        m->pBar = eng::ProgressTimer::create(eng::Sprite::create("Monster/xue2.png"));
        m->pBar->setPercentage(100.f);
        back->addChild(m->pBar);
        back->setPosition(x, y + m->height + 50.f);
        m_game->GetFront()->GetTileMap()->addChild(back, 3);
        m->pBarBack = back;
        m_game->m_vecMonster.push_back(m);
        return m;
    }

    // An item of `kind` at (x, y) on the map, as a drop leaves it.
    ItemObject* AddItem(int kind, float x = kHeroX, float y = kHeroY, int value = 5) {
        auto* item = new ItemObject();
        item->kind = kind;
        item->x = x;
        item->y = y;
        item->value = value;
        item->node = eng::Sprite::create("item/item1.png");
        item->node2 = eng::Sprite::create("item/item1_1.png");
        m_game->GetFront()->GetTileMap()->addChild(item->node, 3);
        m_game->GetFront()->GetTileMap()->addChild(item->node2, 3);
        m_game->m_vecItem.push_back(item);
        return item;
    }

    // Whole engine frames: timers and actions (the controller's frame loop is not started).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // A new frame for the once-per-frame sound slots and the knife slash.
    void NextFrame() {
        for (bool& played : m_game->m_bSoundSlot) played = false;
        m_game->m_bSlashShown = false;
    }
    int Kill(MonsterInfomation* m, int how) { return m_game->MonsterBeAttack(m, m->hp + 1, how); }
    static int Played(const std::string& path) {
        const auto& played = eng::AudioEngine::instance().playedEffects();
        return int(std::count(played.begin(), played.end(), path));
    }

    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;

private:
    // The bosses' extra display sheets.
    static std::vector<const char*> ExtraSheets(int kind) {
        switch (kind) {
            case 5:
                return {"jsboss1dz1"};
            case 12:
                return {"jsboss3_2", "jsboss3_3"};
            case 14:
                return {"jsboss5_2"};
            default:
                return {};
        }
    }

    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
};

}  // namespace damagetest
