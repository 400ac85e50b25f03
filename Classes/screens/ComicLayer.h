// The comic scene, the first scene after the white screen. It decides by the tutorial stage
// where the game goes next and leaves on its first running frame: to the tutorial level on a
// first run, to hero selection or the menus part way through the first steps, else to the
// first-login scene. With a stage already stored the decision is also made once while the
// layout is read; that first scene is only ever replaced, and the one built on the first
// running frame stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "keynav/UseKeyBase.h"

namespace eng {
class Scene;
}

// The key-navigable layer under the comic: its only binding is OK on an empty spot, so the
// remote changes nothing here.
class ComicLayer : public eng::Layer, public UseKeyBase {
public:
    // Where OK taps: the title screen's exit item, nothing on the comic.
    static constexpr float kOkX = 765.f;
    static constexpr float kOkY = 333.f;

    // The comic scene (the argument is not used), its layout playing; the layout's first
    // decision already made when a stage is stored.
    static eng::Scene* CreateScene(bool unused);

    using UseKeyBase::initKey;
    void initKey() override;

private:
    ComicLayer();
};

// The layer of "17.ccbi": two panels, the second after "over"; "over2" ends the comic.
class ccbComicLayer : public eng::Layer, public eng::LayoutOwner {
public:
    // Set nowhere: the comic cannot be skipped by a touch.
    static bool m_bCanPress;

    static ccbComicLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();

    void setAnimationManager(eng::TimelinePlayer* player) { m_pAnimationManager = player; }
    eng::TimelinePlayer* getAnimationManager() const { return m_pAnimationManager.get(); }

    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

    // The first running frame: touches on, the stored record read for hero selection and the
    // menus, then the hand-over.
    void Start(float dt);
    // "over": the second panel.
    void Next(eng::Node* node);
    // Where the game goes next, by the tutorial stage.
    void Over(eng::Node* node);
    // The tutorial level, built, loaded and started in one frame.
    void StartGuide(float dt);

    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    // The remote's Back is heard and ignored.
    void keyBackClicked() override {}

private:
    ccbComicLayer();

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
};
