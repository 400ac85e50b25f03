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

    // What the level menu asks of the chapter screen below it.
    // The chapter whose levels the level menu shows.
    int GetLevel() const { return m_iChapter; }
    // The bottom bar comes back as the level menu goes.
    virtual void BottomBack() = 0;
    // The key set-ups: 100 the chapter view, 200 the level menu's grid, 300 the boss gallery.
    virtual void initKey(int mode) = 0;
    // Highlight and key handling on exactly when `show`, the focus on (1, 0) or (row, column).
    virtual void setKeyShow(bool show) = 0;
    virtual void setKeyShow(bool show, int row, int column) = 0;
    // The guide arrows beside the page in view, as far as there is a page that way.
    virtual void leveMenuBack() = 0;
    // The chapter view's own controls that have no place over the level menu (the boss and
    // shop buttons and the guide arrows) go; the return button stays, as Back closes the menu.
    virtual void HideChapterControls() = 0;
    // The controls beside the return button show again with the chapter view.
    virtual void ShowReturnControl() = 0;
    // The share panel blocks every control while it is open.
    virtual bool IsSharePanelOpen() const = 0;
    // The focus highlight leaves the running scene before a level replaces it, so that it does
    // not go with the scene while this screen still holds it.
    virtual void RemoveFocusMarker() = 0;
    // The key stack shows a highlight on its top layer only; the shop above this screen hands
    // the highlight down while it lets the keys through to here.
    virtual void TakeHighlight() {}
};

class MenuLevelScreen : public eng::Layer {
public:
    virtual void setAnimationManager(eng::TimelinePlayer* player) = 0;
    virtual eng::TimelinePlayer* getAnimationManager() const = 0;
    virtual void Appear() = 0;
    // The panel goes back down, and the chapter view comes back.
    virtual void Return() = 0;
    // The panel goes away while the shop opens over it.
    virtual void ShopReturn() = 0;
    // The chapter screen takes the level grid's keys now, the focus on the last open level,
    // rather than once the panel has come to rest (the shop hands them over as it goes).
    virtual void TakeKeys() = 0;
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
