// What the menu scene asks of its three screens while it builds and opens them: the chapter
// screen ("1.ccbi"), a chapter's level menu ("2.ccbi") and the shop ("5.ccbi"). Each screen
// class derives from its interface here, so the menu scene and its loading know no more of a
// screen than these calls, and a screen that is not built yet is simply absent.
#pragma once

#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class MenuChapterScreen : public eng::Layer {
public:
    int m_iChapter = 0;      // the chapter in view, 0-5
    int m_iShowModeCCB = 0;  // which view of the chapter screen is up (logged by the back key)

    virtual void setAnimationManager(eng::TimelinePlayer* player) = 0;
    virtual eng::TimelinePlayer* getAnimationManager() const = 0;
    virtual void SetSpriteDisable(bool disable) = 0;
    // The chapter view's screens slide out with the bottom bar, or come back with it.
    virtual void AllMoveWithBottom() = 0;
    virtual void AllBackWithBottom() = 0;
    virtual void BottomMove() = 0;
    virtual void Back() = 0;
    // The level menu's return from the shop: the carousel comes back and settles.
    virtual void AllBack() = 0;
    virtual void ObjectShow() = 0;
    // One of the chapter screen's key set-ups (100: the chapter view).
    virtual void initKey(int mode) = 0;
};

class MenuLevelScreen : public eng::Layer {
public:
    virtual void setAnimationManager(eng::TimelinePlayer* player) = 0;
    virtual eng::TimelinePlayer* getAnimationManager() const = 0;
    virtual void Appear() = 0;
};

class MenuShopScreen : public eng::Layer {
public:
    virtual void setAnimationManager(eng::TimelinePlayer* player) = 0;
    virtual eng::TimelinePlayer* getAnimationManager() const = 0;
    virtual void Appear() = 0;
    virtual void initKey(int state) = 0;
    // 0 while the shop shows its list, else a detail view.
    virtual int ShownView() const = 0;
    virtual void OnReturn(eng::Ref* sender) = 0;
    virtual void OnShopBack(eng::Ref* sender) = 0;
};
