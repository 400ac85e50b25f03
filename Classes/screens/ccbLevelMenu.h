// The level menu of the menu scene, read from "2.ccbi": the six levels of the chapter in view on
// the chapter screen, each open or locked (the sixth, the boss level, drawn apart), with the
// stars and the two marks won, and the start of the level picked. It lives as long as the menu
// scene, off screen until Appear brings it in and Return takes it away again; by keys the
// chapter screen's key set-up 200 drives it, so its only input is touches.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "screens/MenuScreens.h"

// Where the key focus goes on the level grid (row 0 the shop, rows 1-2 the slots) once the menu
// is up: on the last open level of the chapter.
struct LevelGridFocus {
    int row;
    int column;
};
LevelGridFocus LastOpenLevelFocus(int openCount);

// A star's place in its slot, for the stars j = 0-2: down the slot's right side on an arc.
eng::Vec2 LevelStarPosition(int star);
// The stars drawn for a stored count: never fewer than none, never more than three.
int ShownStars(int stored);

class ccbLevelMenu : public MenuLevelScreen, public eng::LayoutOwner {
public:
    // The live menu: set when its layout has loaded, cleared when a level starts from it.
    static ccbLevelMenu* s_pccbLevelMenu;

    static constexpr int kSlotCount = 6;
    // Children of a slot, by tag; the stars take one tag each, from kFirstStarTag on.
    static constexpr int kNoFireTag = 7;
    static constexpr int kPerfectTag = 8;
    static constexpr int kNumberTag = 9;
    static constexpr int kBackgroundTag = 10;
    static constexpr int kFirstStarTag = 11;
    // The "coming soon" notice over the menu.
    static constexpr int kNoticeTag = 410;

    static ccbLevelMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    ~ccbLevelMenu() override;

    void setAnimationManager(eng::TimelinePlayer* player) override;
    eng::TimelinePlayer* getAnimationManager() const override { return m_pAnimationManager.get(); }

    // Fills the slots for the chapter in view and brings the menu in; touches and keys follow
    // 0.7 s later, once it has come to rest.
    void Appear() override;
    void SetTouch(float dt);
    void TakeKeys() override;
    // Takes the menu away and, 0.5 s later, gives the chapter view back its keys.
    void Return() override;
    void ReturnCallBack(float dt);
    // The shop opens over the menu, which goes.
    void ShopReturn() override;

    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;
    void onNodeLoaded(eng::Node* node) override;

    // What the menu shows, for the state file and tests.
    int GetChapter() const { return m_iChapter; }
    int GetOpenCount() const { return m_iOpenCount; }
    int GetPressedSlot() const { return m_iPressedSlot; }
    // The slot node of slot 0-5, or nullptr when the layout lacks it.
    eng::Node* GetSlot(int slot) const { return m_slots[slot]; }
    // The background picture slot 0-5 shows, or "" before the first Appear.
    const char* GetSlotBackground(int slot) const { return m_slotBackgrounds[slot]; }
    // The level slot 0-5 stands for in the chapter shown.
    int SlotLevel(int slot) const;

private:
    ccbLevelMenu();

    // The slot a touch lies on, or -1.
    int SlotAt(const eng::Vec2& location) const;
    void FillSlot(int slot);
    // A touch ended on the slot it began on.
    void Choose(int slot);
    void StartLevel(int level);
    void ShowNotice();

    int m_iPressedSlot = -1;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    int m_iChapter = 0;
    std::array<eng::Node*, kSlotCount> m_slots{};  // owned by this layer as its children
    std::array<const char*, kSlotCount> m_slotBackgrounds{"", "", "", "", "", ""};
    int m_iOpenCount = 0;
    // The keys came before the touches: the focus the player has moved since stays.
    bool m_bKeysTaken = false;
};
