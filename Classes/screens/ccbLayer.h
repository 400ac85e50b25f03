// The chapter screen, hub of the menu scene, read from "1.ccbi": a carousel of six chapter pages
// riding an arc (the centred one is the chapter in view), a boss gallery showing the six bosses
// one at a time, and the buttons to the shop and back to the title. The level panel opens over
// it for the centred chapter. Keys work through three set-ups: the chapter view (100), the level
// panel on top (200) and the gallery (300).
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Sprite.h"
#include "keynav/UseKeyBase.h"
#include "screens/MenuScreens.h"

namespace eng {
class Armature;
class Menu;
}  // namespace eng

class ccbLayer : public MenuChapterScreen, public eng::LayoutOwner, public UseKeyBase {
public:
    static constexpr int kPages = 6;
    static constexpr int kBosses = 6;
    static constexpr float kRestX = 400.f;     // x of the centred page
    static constexpr float kPageStep = 400.f;  // between neighbouring pages
    static constexpr int kIntroTicks = 100;    // carousel ticks before touches and buttons work
    // The sixth page: a special chapter, open to one hero only.
    static constexpr int kSpecialChapter = 5;

    // Children of the loaded root: the miniatures, and the holder of the gallery's fight button
    // and its "not available" picture.
    static constexpr int kMiniaturesTag = 111;
    static constexpr int kBossButtonsTag = 1;
    static constexpr int kFightButtonTag = 1;
    static constexpr int kNotOpenTag = 2;

    // Key set-ups.
    static constexpr int kKeysChapterView = 100;
    static constexpr int kKeysLevelMenu = 200;
    static constexpr int kKeysGallery = 300;

    // The live screen; null while there is none.
    static ccbLayer* s_pccbLayer;

    static ccbLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();

    ccbLayer();
    ~ccbLayer() override;
    // Takes back a highlight that hangs on the scene, before the scene lets go of its children.
    void onExit() override;

    // Rides the node on the arc of pages at x: hidden far off, else lower, smaller and darker
    // the further it is from the centre.
    static void SetPosition(eng::Node* node, float x);

    // MenuChapterScreen.
    void setAnimationManager(eng::TimelinePlayer* player) override;
    eng::TimelinePlayer* getAnimationManager() const override { return m_pAnimationManager.get(); }
    void SetSpriteDisable(bool on) override;
    void AllMoveWithBottom() override;
    void AllBackWithBottom() override;
    void BottomMove() override;
    void BottomBack() override;
    void Back() override;
    // The key base's own set-up without a mode stays as it is; the screen's set-ups take one.
    using UseKeyBase::initKey;
    void initKey(int mode) override;
    void setKeyShow(bool show) override;
    void setKeyShow(bool show, int row, int column) override;
    void leveMenuBack() override;
    void HideChapterControls() override;
    void ShowReturnControl() override;
    void RemoveFocusMarker() override { removeChosenBox(); }
    void TakeHighlight() override { _setShowChosenBox(true); }
    bool IsSharePanelOpen() const override { return m_bSharePanel; }

    void ObjectShow() override;
    void ButtonBack();
    void AllMove();
    void AllBack() override;

    // Timeline callbacks.
    void SetTouch();
    void SetDistouch();

    // The carousel tick, every 0.01 s.
    void FixLocation(float dt);
    void onClickMenuLeft(eng::Ref* sender);
    void onClickMenuRight(eng::Ref* sender);
    void HideLevel(eng::Ref* sender);

    // The boss gallery.
    void ChangeShowModeStart(eng::Ref* sender);
    void HideAll();
    void Left(eng::Ref* sender);
    void Right(eng::Ref* sender);
    void ShowBoss(int boss, bool show);
    void BossEnter(eng::Ref* sender);

    // Leaving: to the shop, or back (to the title, or from the level panel or the gallery).
    void OnShop(eng::Ref* sender);
    void GoToShop(float dt);
    void OnReturn(eng::Ref* sender);

    // Touches of the chapter view and the gallery.
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;

    // Layout hooks.
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;
    void onNodeLoaded(eng::Node* node) override;

    // State, read by the tests and the runner's state files.
    float m_fOffset = kRestX;
    int m_iScroll = 0;   // 1 towards the previous page, 2 towards the next
    int m_iTouchID = 0;  // the tracked touch's id + 1; 0 for none
    eng::Vec2 m_lastTouch{kRestX, 0.f};
    eng::Vec2 m_startTouch{kRestX, 0.f};
    int m_iIntro = 0;
    int m_iIdle = 0;
    int m_iBoss = 0;
    int m_iStarSum = 0;
    bool m_bSharePanel = false;  // nothing in this game opens it
    bool m_bBusy = true;
    bool m_bCarouselOff = false;
    bool m_bToShop = false;
    bool m_bReturning = false;
    bool m_bKeyShow = false;  // keys wanted; they work only while the carousel rests

    eng::Node* PageFrame(int page) const { return m_pFrames[page]; }
    eng::Node* PagePicture(int page) const { return m_pPictures[page]; }
    eng::Node* HiddenLevelPanel() const { return m_pHideLevel; }
    eng::Node* BossButton() const { return m_pBossButton; }
    eng::Node* ShopButton() const { return m_pShopButton; }
    eng::Node* BossArmature(int boss) const;
    eng::Node* BossFightButton() const;

private:
    void BuildScene();
    void BuildPages();
    void BuildGallery();
    void BuildPanelItems();
    eng::Node* Container(int tag) const;
    eng::Node* Backdrop(int chapter) const;

    void PlaceAllPages();
    void UpdateBackdropOpacity();
    void ShowBackdrop(int chapter);
    void HideNames();
    void ShowGuideArrows();
    void RemoveIdleEffect();
    void TapCentredPage();
    void ApplyKeyGate();
    void StartLevel(int level, int difficulty);
    bool CarouselAtRest() const { return m_fOffset == kRestX; }
    bool IntroOver() const { return m_iIntro >= kIntroTicks; }

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    eng::Sprite* m_pFrames[kPages] = {};
    eng::Sprite* m_pPictures[kPages] = {};
    eng::Node* m_pChapterNames[kPages] = {};
    eng::Node* m_pBossNames[kBosses] = {};
    eng::Armature* m_pBosses[kBosses] = {};
    eng::Armature* m_pBoss2Parts[3] = {};
    eng::Node* m_pBossClosed[kBosses] = {};
    eng::Node* m_pBossInfo[kBosses] = {};
    eng::Menu* m_pArrows = nullptr;
    eng::Node* m_pHideLevel = nullptr;
    eng::Node* m_pShopButton = nullptr;
    eng::Node* m_pBossButton = nullptr;
    eng::Node* m_pGuideLeft = nullptr;
    eng::Node* m_pGuideRight = nullptr;
    eng::Node* m_pNameMo = nullptr;
    eng::Node* m_pNameDian = nullptr;
    bool m_bBuilt = false;
};
