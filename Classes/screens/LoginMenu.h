// The title screen of "11.ccbi": four buttons slide in from the left (start, shop, achievements,
// exit), the achievements list of all 59 achievements scrolls in its own container and pays out
// their medals, and the exit question ends the game after saving the whole record. On the first
// visit of each calendar day it counts a login day, gives the third-day gift and opens the daily
// login wheel over itself; the wheel takes every key and touch until it hands them back. A record
// board, once one is selected, is drawn above the buttons from the record server's answer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "keynav/UseKeyBase.h"
#include "net/RankSlot.h"
#include "screens/LoginWheelOwner.h"

namespace eng {
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace eng

class ccbHelpLayer;
class ccbLoginEDLayer;

class LoginMenu : public eng::Layer,
                  public eng::LayoutOwner,
                  public UseKeyBase,
                  public LoginWheelOwner {
public:
    // Key set-ups (initKey): the title buttons, the wheel's (clearing only), the exit question
    // and the achievements list.
    static constexpr int kKeyTitle = kKeyTitleButtons;
    static constexpr int kKeyExit = 3;
    static constexpr int kKeyList = 4;

    // Root children by tag.
    static constexpr int kPanelTag = 2;
    static constexpr int kListTag = 3;
    static constexpr int kGiftTag = 4;
    static constexpr int kPressOkTag = 98;
    static constexpr int kVersionTag = 99;
    // Children the code adds.
    static constexpr int kListShadeTag = 14;
    static constexpr int kExitShadeTag = 1488;
    static constexpr int kExitPanelTag = 65;
    static constexpr int kBottomBarTag = 789;
    static constexpr int kFirstRowTag = 100;
    static constexpr int kHelpTag = 1;
    static constexpr int kStartGlowTag = 100;
    // Left by other screens over the title; taken off whenever the list or a claim starts.
    static constexpr int kStrayTags[] = {3438, 3439};

    // The list: 59 rows 103 apart, four in view, moved in steps of 10 every 0.01 s.
    static constexpr int kListTop = 156;
    static constexpr int kRowPitch = 103;
    static constexpr int kScrollStep = 10;
    static constexpr float kScrollTick = 0.01f;
    static constexpr int kRowsInView = 4;
    static constexpr int kLastFirstRow = 55;  // the first row in view when the last one is
    static constexpr int kListMax = kListTop + kLastFirstRow * kRowPitch;
    static constexpr float kListDelay = 1.5f;  // from the button to the rows
    static constexpr float kMainDelay = 0.7f;  // from Back to the title's keys

    // What a row's button does; also the rows' order.
    enum class RowKind { Claimable = 1, Unfinished = 2, Claimed = 3 };
    struct Row {
        eng::Sprite* sprite;  // a child of the list container
        int achieve;          // 0-58
        RowKind kind;
    };

    // The live title screen, or nullptr.
    static LoginMenu* s_pLogin;

    // Builds the title into the scene and runs the daily check; nothing (logged) while
    // "11.ccbi" is missing.
    static void LoginScene(eng::Scene* scene);
    static LoginMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // Today's day stamp on the engine clock: whole hours since the epoch less the local hour.
    static int TodayStamp();

    LoginMenu();
    ~LoginMenu() override;

    void setAnimationManager(eng::TimelinePlayer* player) { m_pAnimationManager = player; }
    eng::TimelinePlayer* getAnimationManager() const { return m_pAnimationManager.get(); }

    // Touches on, the blocks cleared, "Default Timeline" started.
    void Enter();
    // The day's login count, gift and wheel.
    void DailyCheck();
    // The slide of the four buttons, every frame until all are placed.
    void menuLogic(float dt);

    // The buttons.
    void OnMainMenu(eng::Ref* sender);
    void OnShop(eng::Ref* sender);
    void OnHelp(eng::Ref* /*sender*/) {}
    void OnAchieve(eng::Ref* sender);
    void OnAbout(eng::Ref* /*sender*/) {}
    void OnBack(eng::Ref* sender);
    void OnGetPrize(eng::Ref* /*sender*/) {}
    void OnExitGame(eng::Ref* sender);
    void ExitYes(eng::Ref* sender);
    void ExitNo(eng::Ref* sender);
    // True while the buttons must not react: leaving, entering the list, or the exit question.
    bool checkEnter() const;
    // 0.7 s after Back: the title's keys again.
    void initMain(float dt);

    // The list.
    void setAchieveShow();
    void ChangeAchieveShow(eng::Ref* sender);
    void AchieveStart(float dt);
    void OnGetAchive(eng::Ref* sender);
    void OnNoGetAchive(eng::Ref* sender);
    void onClickAchieveUp(eng::Ref* sender);
    void onClickAchieveDown(eng::Ref* sender);
    // The help layer's first page hides the pointing hand.
    void HelpMarkShow();

    // Keys.
    using UseKeyBase::initKey;
    void initKey(int mode) override;
    void clearAllKey() override;
    void backCallBack(bool show) override;

    // Timeline callbacks: "appear"/"appear1" bring the buttons back; the others do nothing.
    void Appear(eng::Node* node);
    void Disappear(eng::Node* /*node*/) {}
    void Show(eng::Node* /*node*/) {}

    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;
    void onNodeLoaded(eng::Node* node) override;

    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override;

    const std::vector<Row>& Rows() const { return m_rows; }
    int KeyMode() const { return m_iKeyMode; }
    eng::Node* ButtonMenu() const { return m_pButtonMenu; }
    ccbLoginEDLayer* Wheel() const { return m_pWheel; }
    ccbHelpLayer* Help() const { return m_pHelp; }
    eng::Sprite* HelpHand() const { return m_pHand; }

    // Record boards (LoginMenuRanks.cpp). Selecting board 0-8 clears and redraws the six slots
    // and fetches them; a negative board does nothing.
    void ShowRank(int board);
    // A fetch answer, as its bytes: taken only for the selected board and only when it passes
    // the answer's checks.
    void ShowRank(int board, const char* json, size_t length);
    // A failed transfer: the board stays as it is.
    void NetError();
    // -1 before any selection.
    int SelectedRank() const { return m_iSelectedRank; }
    const RankSlots& RankSlotsShown() const { return m_rankSlots; }
    // The board's container, nullptr before the first selection.
    eng::Node* RankBoard() const { return m_pRankBoard; }
    // Answers handed to this screen so far (taken or not), and failed transfers.
    int RankAnswerCount() const { return m_iRankAnswers; }
    int NetErrorCount() const { return m_iNetErrors; }

    // With the wheel's three flags (LoginWheelOwner).
    bool m_bExitOpen = false;
    bool m_bAchieveShown = false;
    int m_iListPos = kListTop;
    int m_iListMax = kListMax;
    int m_iFirstRow = 0;
    bool m_bListMoving = false;
    int m_iPlaced = 1;

private:
    // onNodeLoaded's parts, in their order.
    void hideFileItems();
    void addVersion();
    void buildPanel();
    void addScrollItems();
    void addHelpLayer();
    void addWheel();
    void addGiftBadge();
    void initPanel();

    // One achievement's row, not yet placed.
    Row newRow(int achieve);
    void placeRows();
    // A scroll step of 103 units: -1 moves the rows down (Up), +1 up (Down).
    void startScroll(int direction);
    void scrollTick(float dt);
    void dragTo(float y);
    void showScrollHints();
    void leaveTitle();
    void DrawRanks();
    void DrawRankRow(int row);
    void DrawOwnRank();

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    std::vector<eng::MenuItem*> m_pending;  // buttons still sliding, in order
    std::vector<Row> m_rows;                // in list order
    eng::Node* m_pButtonMenu = nullptr;
    eng::Node* m_pScrollMenu = nullptr;
    eng::Node* m_pReturnHint = nullptr;
    eng::Node* m_pOtherHint = nullptr;
    eng::Sprite* m_pUpHint = nullptr;
    eng::Sprite* m_pDownHint = nullptr;
    eng::Sprite* m_pHand = nullptr;
    eng::Node* m_pToggle = nullptr;
    ccbLoginEDLayer* m_pWheel = nullptr;
    ccbHelpLayer* m_pHelp = nullptr;
    int m_iKeyMode = kKeyTitle;
    int m_iScrollDirection = 0;
    int m_iScrollMoved = 0;
    bool m_bDragging = false;
    float m_fLastTouchY = 0.f;
    bool m_bLeaving = false;
    int m_iSelectedRank = -1;
    RankSlots m_rankSlots;
    eng::Node* m_pRankBoard = nullptr;
    int m_iRankAnswers = 0;
    int m_iNetErrors = 0;
};
