// Hero selection, read from "20.ccbi": a scene of its own where the player picks one of the three
// heroes before the menus, or unlocks a locked one at once with its starting equipment. The cards
// rise, the third hero (a machine assembled from parts) is scanned over and over, and a choice
// plays the chosen card's timeline before the menu scene follows. Right after the tutorial
// (first-login stage 2) the screen is a show-piece: two guide pages explain the machine hero and
// every button is dead.
#pragma once

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "keynav/UseKeyBase.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class ccbChoseHero : public eng::Layer, public eng::LayoutOwner, public UseKeyBase {
public:
    // Root children by tag: each hero's holder (button; the third also picture and scan), and
    // the two name animations.
    static constexpr int kSecondHolderTag = 1;
    static constexpr int kFirstHolderTag = 2;
    static constexpr int kThirdHolderTag = 3;
    static constexpr int kNameATag = 101;
    static constexpr int kNameBTag = 102;
    // Inside a holder: the button's menu, and the third hero's picture.
    static constexpr int kButtonTag = 1;
    static constexpr int kPictureTag = 2;
    // The guide's frame, pointing hand and text page.
    static constexpr int kGuideFrameTag = 490;
    static constexpr int kGuideHandTag = 491;
    static constexpr int kGuideTextTag = 492;

    // What a hero's holder offers.
    enum class HeroButton { None, Select, Unlock };

    // The live screen, or nullptr.
    static ccbChoseHero* s_pccbChoseHero;

    // A new scene holding the screen, its "Default Timeline" started; nullptr (logged) while
    // "20.ccbi" or its root is missing, so that a caller stays where it is.
    static eng::Scene* CreateScene();
    static ccbChoseHero* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    ~ccbChoseHero() override;

    void setAnimationManager(eng::TimelinePlayer* player) { m_pAnimationManager = player; }
    eng::TimelinePlayer* getAnimationManager() const { return m_pAnimationManager.get(); }

    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;
    void onNodeLoaded(eng::Node* node) override;

    // The name animations: a random pause, one sweep of the name, again, forever.
    void Callback1(eng::Node* node);
    void Callback2(eng::Node* node);

    // "start": the scan loop over the third hero and the focus grid.
    void Appear(eng::Node* node);
    void ShowSoundEffect();
    // Places the third hero's picture once per Appear.
    void Show();

    // Choosing hero 0, 1 or 2; a locked hero's button unlocks it instead.
    void OnHero1(eng::Ref* sender);
    void OnHero2(eng::Ref* sender);
    void OnHero3(eng::Ref* sender);
    void OnBuy2(eng::Ref* sender);
    void OnBuy3(eng::Ref* sender);
    // "over", "over1", "over2": the chosen card's timeline has ended; the menus follow.
    void over(eng::Node* node);

    void Guide1();
    void Guide2(float dt);
    void Guide3(float dt);

    using UseKeyBase::initKey;
    // State 0, the row of three heroes, is the only one.
    void initKey(int state);
    void clearAllKey();

    // Back has no effect of its own here.
    void keyBackClicked() override {}

    bool m_bChosen = false;
    bool m_bGuide = false;
    bool m_bBodyShown = false;

    // What the holder of hero type 0-2 offers now.
    HeroButton ButtonOf(int heroType) const;

private:
    ccbChoseHero();

    // Whether a button may act: not after a choice, not during the guide.
    bool MayPress() const { return !m_bChosen && !m_bGuide; }
    void Choose(int heroType);
    // Puts a one-button menu into the holder, replacing its old one.
    void SetButton(int heroType, HeroButton button);
    // The picture of the third hero, placed in its holder.
    void PlaceBody(const char* picture);
    // The third hero's unlocked button and picture, 0.1 s after the unlock.
    void ShowBuiltHero();
    void ShowGuidePage(const char* text);
    void RemoveGuidePage();
    // The name sprite in the holder, blinking by `blink`.
    void AddName(int holderTag, const char* firstFrame, void (ccbChoseHero::*blink)(eng::Node*));
    void BlinkName(eng::Node* node, const char* prefix, float frameWidth,
                   void (ccbChoseHero::*again)(eng::Node*));

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    eng::Node* m_pRoot = nullptr;
    eng::Sprite* m_pDirectionPrompt = nullptr;
    eng::Sprite* m_pContinuePrompt = nullptr;
    HeroButton m_buttons[kHeroTypes] = {};
    bool m_bLeaving = false;
};
