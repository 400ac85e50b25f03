// The level's result panel, read from "8.ccbi". On a win it opens the next level, marks this one
// completed, shows the task marks and the empty star slots, counts kills, best combo and coins
// up with a ticking sound and hands over to the controller's stars; on a loss it plays the loss
// form with its own shop, menu and replay buttons. Either way it stores the level's tallies into
// the progress record and saves them as one step.
//
// A layout without the star board (tag 8) or a task slot (tags 201-203) logs once and skips
// what would go there; without a layout the panel stays empty and the tallies are still stored.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class CGameControler;
class ccbGameoverBtnMenu;

class ccbGameoverMenu : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kStarBoardTag = 8;
    static constexpr int kFirstTaskSlotTag = 201;
    static constexpr int kBonusSignTag = 19;
    static constexpr int kKillsTag = 801;
    static constexpr int kComboTag = 802;
    static constexpr int kCoinsTag = 804;
    static constexpr float kDigitDelay = 3.5f;     // from the win to the count-up
    static constexpr float kTickInterval = 0.01f;  // one count-up tick

    static ccbGameoverMenu* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The panel of "8.ccbi" with its timeline player, or nullptr (logged).
    static ccbGameoverMenu* ReadFromFile(eng::TimelinePlayer** player);

    void setAnimationManager(eng::TimelinePlayer* player, int level);
    void SetGame(CGameControler* controler);

    // The share of the level travelled is passed but not used.
    void Win(int share);
    void Lose(int share);
    // 3.5 s after the win: the count-up ticks every 0.01 s.
    void StartDigit(float dt);
    // One count-up tick.
    void Timer(float dt);
    // The bonus sign has faded.
    void AddOver();
    // The button row comes in: the win board's own timeline.
    void StartBtn();
    // Timeline callbacks of the loss form: "over" and "repeat".
    void Over(eng::Node* node);
    void Next(eng::Node* node);
    // The loss form's buttons ("On1", "On2", "On3"): forwarded to the button row.
    void OnShop(eng::Ref* sender);
    void OnReturn(eng::Ref* sender);
    void OnReplay(eng::Ref* sender);

    bool IsWon() const { return m_bWin; }
    bool IsCounting() const { return isScheduled(kTimerKey); }
    int GetTicks() const { return m_iTicks; }
    int GetKillsShown() const { return m_iKillsShown; }
    int GetComboShown() const { return m_iComboShown; }
    int GetCoinsShown() const { return m_iCoinsShown; }
    bool IsBonusShown() const { return m_bBonusShown; }
    bool IsBonusDone() const { return m_bBonusDone; }
    bool IsKillsDone() const { return m_bKillsDone; }
    bool IsComboDone() const { return m_bComboDone; }
    bool IsCoinsDone() const { return m_bCoinsDone; }
    bool IsTotalDone() const { return m_bTotalDone; }
    bool AllCounted() const { return m_bKillsDone && m_bComboDone && m_bCoinsDone && m_bTotalDone; }
    eng::Node* GetStarBoard() const { return m_pStarBoard; }

    // Keeps the star board; the task slots are looked up when the win needs them.
    void onNodeLoaded(eng::Node* node) override;
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

private:
    static constexpr const char* kTimerKey = "countUp";

    void Play(const char* timeline);
    void OpenNextLevel();
    void AddTaskMarks();
    void AddStarSlots();
    // Money, grenades, heal boxes, ammunition, skill values, kills and refills into the record,
    // saved as one step; `coins` is what the level adds besides the combo bonus.
    void StoreTallies(int coins);
    void CountKills(bool& advanced);
    void CountCombo(bool& advanced);
    void CountCoins(bool& advanced);
    void ShowBonusSign();
    void CountTotal(bool& advanced);
    void DrawNumber(int value, const eng::Vec2& at, int tag, float scale);
    // The button row's actions are ignored while the post-battle panel is open.
    bool PanelOpen() const;
    // The controller's button row, which the loss form's buttons act through (null: logged).
    ccbGameoverBtnMenu* ButtonRow() const;
    void LogMissingOnce(const std::string& what);

    bool m_bWin = false;
    bool m_bBonusDone = false;
    bool m_bBonusShown = false;
    bool m_bKillsDone = false;
    bool m_bComboDone = false;
    bool m_bCoinsDone = false;
    bool m_bTotalDone = false;
    int m_iKillsShown = 0;
    int m_iComboShown = 0;
    int m_iCoinsShown = 0;
    int m_iTicks = 0;
    int m_iLevel = 0;
    eng::Node* m_pStarBoard = nullptr;
    eng::Node* m_pRoot = nullptr;
    CGameControler* m_pControler = nullptr;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    bool m_bMissingLogged = false;
    bool m_bHandedOver = false;  // ShowStar has been called
};
