// The tutorial guide on the pack's tutorial map: buttons shown one by one, the hints answered by
// the control handlers, the stage steps with the camera limit, the trial weapons, the end with
// its rewards and its save order; and the level talks of levels 2, 7 and 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DamageFixture.h"
#include "app/LevelRanges.h"
#include "app/common.h"
#include "engine/input/Touch.h"
#include "engine/storage/Settings.h"
#include "overlays/ccbControlMenu.h"
#include "play/ControlButtons.h"
#include "play/GuideRules.h"
#include "support/SettingsFolder.h"

namespace {

int FramesFor(float seconds) {
    return int(seconds / eng::kFrameInterval + 0.5f);
}

class GuideTest : public damagetest::DamageTest {
protected:
    CGameControler* Tutorial() {
        CGameControler* game = Start(kTutorialLevel);
        game->GameLoadingSecond();
        game->GameStart();
        return game;
    }
    // A finger's press and release on a point of the screen.
    void Tap(const eng::Vec2& at) {
        eng::RefPtr<eng::Touch> touch(eng::Touch::create(7, at));
        m_game->ccTouchesBegan({touch.get()});
        m_game->ccTouchesEnded({touch.get()});
    }
    void TapButton(int button) { Tap(ButtonCentre(button)); }
    // A drag that turns the weapon icon of the slot in hand far enough to change the slot.
    bool DragChangesSlot() {
        int slot = m_game->m_iWeaponSlot;
        bool knife = slot == 0;
        eng::RefPtr<eng::Touch> touch(
            eng::Touch::create(3, eng::Vec2(650.f, knife ? 100.f : 20.f)));
        m_game->ccTouchesBegan({touch.get()});
        touch->moveTo(eng::Vec2(650.f, knife ? 0.f : 120.f));
        m_game->ccTouchesMoved({touch.get()});
        m_game->ccTouchesEnded({touch.get()});
        return m_game->m_iWeaponSlot != slot;
    }
    bool Shown(int button) const {
        eng::Node* normal = m_game->getChildByTag(kButtonTag + button);
        eng::Node* pressed = m_game->getChildByTag(kButtonPressedTag + button);
        return (normal && normal->isVisible()) || (pressed && pressed->isVisible());
    }
    // Runs the talk pages 1-3 up to the walk hint.
    void UpToWalkHint() {
        m_game->GuideCheck();
        Frames(FramesFor(6.1f));
        ASSERT_EQ(m_game->m_iGuidePage, 3);
        ASSERT_TRUE(m_game->m_bGuidePaused);
    }

    testsupport::SettingsFolder m_settings;
};

TEST_F(GuideTest, NoButtonsBeforeTheFirstHintAndNoDragBeforeFour) {
    CGameControler* game = Tutorial();
    for (int b = 0; b < kControlButtons; ++b) {
        if (!IsButtonPlaced(b) || b == kButtonGauge) continue;
        EXPECT_FALSE(Shown(b)) << b;
    }
    TapButton(kButtonRight);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 0);
    // The weapon-change drag changes nothing until four buttons show.
    for (int n : {0, 3}) {
        game->m_iGuideButtons = n;
        EXPECT_FALSE(DragChangesSlot()) << n;
    }
    game->m_iGuideButtons = 4;
    EXPECT_TRUE(DragChangesSlot());
}

// The player sees the HUD's artwork of a control, not the controller's transparent button: in
// the tutorial that artwork follows the guide too, through the HUD's own timelines (the slide-in
// and a weapon switch key the artwork's visibility every frame they run).
TEST_F(GuideTest, TheHudShowsOnlyTheControlsTheGuideShows) {
    CGameControler* game = Tutorial();
    ccbControlMenu* hud = game->m_pControlMenu;
    ASSERT_NE(hud, nullptr);
    const int kControlsWithArt[] = {kButtonLeft, kButtonRight,  kButtonGrenade,
                                    kButtonJump, kButtonChange, kButtonPause};
    Frames(FramesFor(1.f));  // the HUD has slid in
    for (int b : kControlsWithArt) EXPECT_FALSE(hud->IsControlShown(b)) << b;
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE("m_iGuideButtons " + std::to_string(n));
        game->m_iGuideButtons = n;
        game->RefreshGuideButtons();
        hud->SetType(ccbControlMenu::kTypeGun);
        Frames(FramesFor(0.4f));
        for (int b : kControlsWithArt) {
            SCOPED_TRACE("button " + std::to_string(b));
            EXPECT_EQ(hud->IsControlShown(b), guide::ControlShown(b, n));
            // What shows is what takes a finger.
            if (IsButtonPlaced(b)) {
                EXPECT_EQ(hud->IsControlShown(b), Shown(b));
            }
        }
    }
}

TEST_F(GuideTest, OutsideTheTutorialTheHudShowsEveryControl) {
    CGameControler* game = Start(damagetest::kPlainLevel);
    game->GameLoadingSecond();
    game->GameStart();
    Frames(FramesFor(1.f));
    ASSERT_NE(game->m_pControlMenu, nullptr);
    for (int b :
         {kButtonLeft, kButtonRight, kButtonGrenade, kButtonJump, kButtonChange, kButtonPause})
        EXPECT_TRUE(game->m_pControlMenu->IsControlShown(b)) << b;
}

TEST_F(GuideTest, TheWalkHintIsAnsweredByAWalkButton) {
    CGameControler* game = Tutorial();
    UpToWalkHint();
    EXPECT_TRUE(Shown(kButtonLeft));
    EXPECT_TRUE(Shown(kButtonRight));
    EXPECT_FALSE(Shown(kButtonJump));
    // Jump is not shown: it does nothing and leaves the hint up.
    TapButton(kButtonJump);
    EXPECT_TRUE(game->m_bGuidePaused);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyJump], 0);
    eng::RefPtr<eng::Touch> touch(eng::Touch::create(1, ButtonCentre(kButtonRight)));
    game->ccTouchesBegan({touch.get()});
    EXPECT_FALSE(game->m_bGuidePaused);
    EXPECT_EQ(game->m_iScrollLimitX, 1700);
    EXPECT_EQ(game->m_iGuideNext, 2);
    EXPECT_EQ(game->getChildByTag(CGameControler::kGuideHintTag), nullptr);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 1);  // and the hero walks
    game->ccTouchesEnded({touch.get()});
}

TEST_F(GuideTest, AJumpDuringThePageFourAndFiveHintsSetsTheLimit) {
    CGameControler* game = Tutorial();
    struct Row {
        int stage;
        float x;
        int page;
        int limit;
    };
    for (const Row& r : {Row{1, 920.f, 4, 1800}, Row{2, 1080.f, 5, 2000}}) {
        SCOPED_TRACE(r.page);
        game->m_iGuideStage = r.stage;
        game->m_iGuideNext = r.stage + 1;
        game->m_fHeroX = r.x;
        game->GuideCheck();
        ASSERT_EQ(game->m_iGuidePage, r.page);
        ASSERT_TRUE(game->m_bGuidePaused);
        // The walk buttons show but the frozen hint takes only the jump.
        TapButton(kButtonRight);
        EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyRight], 0);
        EXPECT_TRUE(game->m_bGuidePaused);
        game->onTouchJump();
        EXPECT_EQ(game->m_iScrollLimitX, r.limit);
        EXPECT_FALSE(game->m_bGuidePaused);
        EXPECT_EQ(game->m_iGuideNext, r.stage + 2);
        game->m_iJumpCount = 0;
    }
}

TEST_F(GuideTest, PageSevenAppearsOnce) {
    CGameControler* game = Tutorial();
    game->m_iGuideStage = 5;
    game->m_iGuideNext = 5;
    game->m_iScrollLimitX = 2600;
    game->m_iGuidePage = 6;
    game->m_fHeroX = 1850.f;
    int shown = 0;
    for (int i = 0; i < 50; ++i) {
        game->GuideCheck();
        if (game->getChildByTag(CGameControler::kGuideHintTag) && game->m_iGuidePage == 7) {
            ++shown;
            game->removeChildByTag(CGameControler::kGuideHintTag);
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(game->m_bGuidePaused);  // the attack hint lets the game run
    game->onTouchFighter2(1);
    EXPECT_EQ(game->m_iGuideNext, 6);
}

// Row 40c: the grenade button shows from page 6, so the map's grenade may be gone already.
TEST_F(GuideTest, AtStageSixWithThePartAndNoGrenadeOneIsGiven) {
    CGameControler* game = Tutorial();
    game->m_iGuideStage = 6;
    game->m_iGuideNext = 7;
    game->m_bGuideWeaponTaken = true;
    game->m_iGrenadeNum = 0;
    GameApp::s_GrenadeNum = 0;
    game->GuideCheck();
    EXPECT_EQ(game->m_iGuideStage, 7);
    EXPECT_EQ(game->m_iGuideNext, 8);
    EXPECT_EQ(game->m_iScrollLimitX, 3800);
    EXPECT_EQ(game->m_iGrenadeNum, 1);
    EXPECT_EQ(GameApp::s_GrenadeNum, 1);
}

TEST_F(GuideTest, ThePauseKeyDoesNothingBeforePageTwelve) {
    CGameControler* game = Tutorial();
    game->m_iGuideStage = 9;
    game->m_iGuideNext = 10;
    game->m_iGuideButtons = 7;
    game->RefreshGuideButtons();
    TapButton(kButtonPause);
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->m_iGuideNext, 10);
    // Page 12's hint is answered by it, and the game pauses.
    game->GuideTalk(12, 1);
    game->GuideShield(7);
    TapButton(kButtonPause);
    EXPECT_EQ(game->m_iGuideNext, 13);
    EXPECT_FALSE(game->m_bGuidePaused);
    EXPECT_EQ(game->m_bStopped, game->m_pPauseMenu != nullptr);
}

TEST_F(GuideTest, TalkLogicByPage) {
    CGameControler* game = Tutorial();
    struct Row {
        int page;
        int nextPage;  // the page shown after the logic
        int buttons;
        bool paused;
        bool talkLeft;
    };
    const Row rows[] = {
        {1, 2, 0, false, true},   {2, 3, 0, false, true},    {3, 3, 1, true, true},
        {8, 8, 4, true, true},    {9, 9, 0, false, false},   {12, 12, 7, true, true},
        {14, 15, 0, false, true}, {15, 15, 0, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        game->GuideResume(nullptr);
        game->m_iGuideButtons = 0;
        game->GuideTalk(r.page, 0);
        game->GuideTalkLogic(0.f);
        EXPECT_EQ(game->m_iGuidePage, r.nextPage);
        EXPECT_EQ(game->m_iGuideButtons, r.buttons);
        EXPECT_EQ(game->m_bGuidePaused, r.paused);
        EXPECT_EQ(game->getChildByTag(CGameControler::kGuideDialogTag) != nullptr, r.talkLeft);
        EXPECT_TRUE(game->getControl());
    }
}

TEST_F(GuideTest, TheWeaponPartShowsPageEightAndAnyTouchAnswersIt) {
    CGameControler* game = Tutorial();
    AddItem(11, game->m_fHeroX, game->m_fHeroY);
    game->ItemCheck();
    EXPECT_TRUE(game->m_bGuideWeaponTaken);
    EXPECT_EQ(game->m_iGuidePage, 8);
    game->GuideTalkLogic(0.f);
    ASSERT_TRUE(game->m_bGuidePaused);
    Tap(eng::Vec2(10.f, 400.f));  // on no button
    EXPECT_FALSE(game->m_bGuidePaused);
    EXPECT_EQ(game->m_iGuidePage, 9);
}

TEST_F(GuideTest, TheTrialWeaponsGiveTheirSlotValues) {
    CGameControler* game = Tutorial();
    game->m_iWeaponSlot = 1;
    game->SupplyBoxOpened();
    ASSERT_NE(game->getChildByTag(CGameControler::kGuideTitleTag), nullptr);
    EXPECT_TRUE(game->m_bGuidePaused);
    EXPECT_TRUE(game->ChoiceOpen());
    EXPECT_EQ(game->m_iKeySetUp, CGameControler::kKeyTitle);
    game->GuideVIPTitleBack(nullptr);
    EXPECT_EQ(game->m_iSlotWeapon[0], 6);
    EXPECT_EQ(game->m_iSlotWeapon[1], 9);
    EXPECT_EQ(game->m_iSlotDamage[0], 500);
    EXPECT_EQ(game->m_iSlotDamage[1], 200);
    EXPECT_EQ(game->m_iSlotInterval[1], GameApp::WeaponSpeed(9));
    EXPECT_EQ(game->m_strKnifeSound, "MS4/5Cut.mp3");
    EXPECT_EQ(game->m_iGunFlashKind, 1);
    EXPECT_EQ(game->m_iMuzzleX, 50);
    EXPECT_EQ(game->m_iMuzzleY, 41);
    EXPECT_EQ(game->m_iGunPoseAnim[0], 19);
    EXPECT_EQ(game->m_iGunPoseAnim[1], 21);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(game->m_iKnifeAnim[i], 22 + i) << i;
    EXPECT_EQ(game->m_strBulletPicture, "bullet/9/3.png");
    EXPECT_EQ(game->getChildByTag(CGameControler::kGuideTitleTag), nullptr);
    EXPECT_FALSE(game->m_bGuidePaused);
    EXPECT_FALSE(game->ChoiceOpen());
    EXPECT_EQ(game->m_iKeySetUp, CGameControler::kKeyPlay);
}

// Row 11: the stage is stored after the rewards it guards.
TEST_F(GuideTest, TheEndGivesTheRewardsAndStoresThemBeforeTheStage) {
    CGameControler* game = Tutorial();
    GameApp::s_FirstLogin = 0;
    GameApp::s_GrenadeNum = 4;
    std::vector<std::string> saved;
    common::SetSaveObserver(
        [&saved](const std::string& key, const std::string&) { saved.push_back(key); });
    game->GuideGoToChoseHero(0.f);
    common::SetSaveObserver(nullptr);
    EXPECT_EQ(GameApp::s_GrenadeNum, 14);
    EXPECT_EQ(GameApp::s_BulletNum[3], 140);
    EXPECT_EQ(GameApp::s_FirstLogin, 2);
    EXPECT_EQ(eng::Settings::instance().getString("c"), "14");
    EXPECT_EQ(eng::Settings::instance().getString("i3"), "140");
    auto at = [&saved](const char* key) {
        return std::find(saved.begin(), saved.end(), key) - saved.begin();
    };
    // A stop after any flush leaves stage 0, or stage 2 with every reward already stored.
    ASSERT_LT(at("f"), std::ptrdiff_t(saved.size()));
    for (const char* reward : {"c", "i3", "bb", "bc0"}) {
        SCOPED_TRACE(reward);
        EXPECT_LT(at(reward), at("f"));
    }
    EXPECT_NE(eng::Director::instance().getNextScene(), nullptr);
}

// The boss's fall counts twelve drops; the one that finds the count at 1 is the hero's part.
TEST_F(GuideTest, TheTwelfthDropAfterTheBossFallsIsTheHeroPart) {
    CGameControler* game = Tutorial();
    game->m_iGuideStage = 13;
    game->dropBox();
    EXPECT_EQ(game->m_iGuideStage, 14);
    ASSERT_EQ(game->m_iTutorialDrops, 12);
    constexpr int kGrenadeWhat = 8;  // a sure drop: item kind 7, a grenade
    float x = game->m_fHeroX + 300.f, y = game->m_fHeroY;
    for (int drop = 1; drop <= 12; ++drop) {
        SCOPED_TRACE(drop);
        game->CreateItem(x, y, kGrenadeWhat, 0);
        ASSERT_FALSE(game->m_vecItem.empty());
        bool last = drop == 12;
        EXPECT_EQ(game->m_vecItem.back()->kind, last ? 20 : 7);
        EXPECT_EQ(game->m_iGuideStage, last ? 20 : 14);
    }
    // Later drops are plain again.
    game->CreateItem(x, y, kGrenadeWhat, 0);
    EXPECT_EQ(game->m_vecItem.back()->kind, 7);
    EXPECT_EQ(game->m_iGuideStage, 20);
}

// The hero part's show-piece grows where it reads: on screen, above the row of buttons along
// the bottom (picked up on the ground, it grew from the hero's feet off the screen's bottom).
TEST_F(GuideTest, ThePickedHeroPartGrowsAboveTheBottomButtons) {
    CGameControler* game = Tutorial();
    constexpr int kPartWhat = 21;  // a drop of item kind 20, the third hero's first part
    float x = game->m_fHeroX, y = game->m_fHeroY;
    game->CreateItem(x, y, kPartWhat, 0);
    game->ItemCheck();
    ASSERT_TRUE(game->m_vecItem.empty());
    Frames(FramesFor(0.5f) - 1);  // the last frame of its growth
    const eng::Node* part = nullptr;
    for (const eng::Node* child : game->getChildren())
        if (!part || child->getScale() > part->getScale()) part = child;
    ASSERT_NE(part, nullptr);
    ASSERT_GT(part->getScale(), 4.f);
    float rowTop = 0.f;
    for (int b : {kButtonLeft, kButtonRight, kButtonGrenade, kButtonJump})
        rowTop = std::max(rowTop, ButtonCentre(b).y + ButtonHalfSize(b).height);
    eng::Rect box = part->getBoundingBox();
    EXPECT_GE(box.minY(), rowTop);
    EXPECT_GE(box.minX(), 0.f);
    EXPECT_LE(box.maxX(), float(eng::kDesignWidth));
}

// A full gauge before the skill hint stays full: released early, the hint would wait for a
// skill that cannot come.
TEST_F(GuideTest, TheSkillIsRefusedUntilTheSkillHint) {
    CGameControler* game = Tutorial();
    struct Row {
        int buttons;
        bool released;
    };
    for (const Row& r : {Row{0, false}, Row{5, false}, Row{6, true}}) {
        SCOPED_TRACE(r.buttons);
        game->m_bSkillReleased = false;
        game->m_bStopped = false;
        game->m_iSkillEnergy = 100;
        game->m_iGuideButtons = r.buttons;
        game->onTouchSkillRelease();
        EXPECT_EQ(game->m_bSkillReleased, r.released);
        EXPECT_EQ(game->m_iSkillEnergy, r.released ? 0 : 100);
    }
}

// The revival choice and the guide's talk share the tags 194-199 on the controller.
class GuideAndChoiceTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Tutorial();
        m_game->m_iHealBoxes = 0;
        m_game->m_iHealth = -1;
    }
    void OpenChoice() {
        m_game->DeadCheck();
        ASSERT_TRUE(m_game->ChoiceOpen());
        for (int tag : kChoiceTags) m_choice.push_back(m_game->getChildByTag(tag));
    }
    void ExpectChoiceWhole() {
        for (size_t i = 0; i < m_choice.size(); ++i) {
            SCOPED_TRACE(kChoiceTags[i]);
            EXPECT_EQ(m_choice[i]->getParent(), m_game.get());
        }
    }
    static constexpr int kChoiceTags[] = {
        CGameControler::kChoiceShadeTag, CGameControler::kChoiceCloseTag,
        CGameControler::kChoiceReviveTag, CGameControler::kChoicePictureTag,
        CGameControler::kChoiceFrameTag};
    std::vector<eng::RefPtr<eng::Node>> m_choice;
};

TEST_F(GuideAndChoiceTest, ATalkLeavesTheChoicesNodes) {
    OpenChoice();
    // A talk page, its follow-up, a hint and its answer while the choice is open.
    m_game->GuideTalk(9, 0);
    ExpectChoiceWhole();
    m_game->GuideShield(5);
    m_game->GuideResume(nullptr);
    ExpectChoiceWhole();
    m_game->GuideTalk(9, 0);
    m_game->GuideTalkLogic(0.f);
    ExpectChoiceWhole();
    EXPECT_EQ(m_game->GuideNode(CGameControler::kGuideDialogTag), nullptr);
    // The revive button still answers.
    GameApp::s_Medal = 0;
    m_game->OnReviveMedal(nullptr);
    EXPECT_FALSE(m_game->ChoiceOpen());
    for (const eng::RefPtr<eng::Node>& node : m_choice) EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(GuideAndChoiceTest, ClosingTheChoiceLeavesTheTalk) {
    m_game->GuideTalk(10, 0);
    m_game->GuideShield(5);
    OpenChoice();
    GameApp::s_Medal = 0;
    m_game->OnReviveMedal(nullptr);
    ASSERT_FALSE(m_game->ChoiceOpen());
    for (int tag : {CGameControler::kGuideBlinkTag, CGameControler::kGuideHintTag,
                    CGameControler::kGuideDialogTag, CGameControler::kGuideCommanderTag,
                    CGameControler::kGuidePageTag}) {
        SCOPED_TRACE(tag);
        EXPECT_NE(m_game->GuideNode(tag), nullptr);
    }
}

TEST_F(GuideTest, TheLevelTalksRunTheirPagesAndEnd) {
    struct Row {
        int level;
        int pages;
        float endsAfter;
    };
    for (const Row& r : {Row{2, 3, 12.f}, Row{7, 2, 9.f}, Row{9, 2, 9.f}}) {
        SCOPED_TRACE(r.level);
        CGameControler* game = Start(r.level);
        game->NPCTalkStart();
        EXPECT_TRUE(game->m_bNpcTalkStarted);
        EXPECT_EQ(game->m_iNpcPages, r.pages);
        ASSERT_NE(game->getChildByTag(CGameControler::kGuideDialogTag), nullptr);
        EXPECT_NE(game->getChildByTag(CGameControler::kGuideCommanderTag), nullptr);
        Frames(FramesFor(r.endsAfter - 0.1f));
        EXPECT_NE(game->getChildByTag(CGameControler::kGuideDialogTag), nullptr);
        Frames(FramesFor(0.2f));
        EXPECT_EQ(game->getChildByTag(CGameControler::kGuideDialogTag), nullptr);
        EXPECT_EQ(game->getChildByTag(CGameControler::kGuideCommanderTag), nullptr);
    }
    CGameControler* plain = Start(0);
    plain->NPCTalkStart();
    EXPECT_TRUE(plain->m_bNpcTalkStarted);
    EXPECT_EQ(plain->getChildByTag(CGameControler::kGuideDialogTag), nullptr);
}

}  // namespace
