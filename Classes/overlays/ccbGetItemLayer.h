// The panel of "25.ccbi" on which the player restocks with coins: heal packs, a pack of the
// equipped gun's ammunition, grenades, and one special offer (a gun for the current hero, or else
// a prize draw for medals, announced on its own prize panel). After a level it opens over the
// result screens with the result row's exits (the post-battle form); during play the controller
// opens a fresh one when the hero runs out (the supply form), play halted until it closes.
//
// During play the level keeps its own heal packs and skill gauge, so the supply form sells those
// to the level's counters, which the level end then stores; every purchase and payout is saved
// before control returns.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "overlays/ccbGameoverBtnMenu.h"

class CGameControler;
class ccbGetPrizeLayer;

class ccbGetItemLayer : public eng::Layer, public eng::LayoutOwner {
public:
    // The live panel; null while there is none.
    static ccbGetItemLayer* s_pccbGetItemLayer;

    static constexpr int kOfferTag = 1;
    static constexpr int kHealBoxTag = 2;
    static constexpr int kAmmoBoxTag = 3;
    static constexpr int kGrenadeBoxTag = 4;
    static constexpr int kOfferBuyTag = 5;
    static constexpr int kRewardHolderTag = 7;
    static constexpr int kShadeTag = 10;
    static constexpr int kStockTag = 888;
    static constexpr int kPriceTag = 889;
    static constexpr int kPromptTags[] = {12301, 12302};
    static constexpr int kPromptZ = 12345;
    static constexpr int kBottomBarTag = 123450;
    static constexpr int kPrizePanelZ = 5;
    // The result row's five exits sit at these positions of the root's child list.
    static constexpr size_t kFirstExitPosition = 22;
    static constexpr size_t kExits = 5;
    static constexpr int kFirstAchievement = 0;
    static constexpr int kLastAchievement = 58;
    static constexpr float kGridDelay = 1.5f;   // from opening to the panel's focus grid
    static constexpr float kBarDelay = 1.5f;    // from closing to hiding the bottom bar
    static constexpr float kPrizeTick = 0.02f;  // the payout's poll of the prize panel

    static ccbGetItemLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The panel of "25.ccbi" with its timeline player, or nullptr (logged).
    static ccbGetItemLayer* ReadFromFile(eng::TimelinePlayer** player);

    // The special offer for the hero from the record: the lowest-numbered unowned gun of the
    // first unowned run met from the top of the offer walk, or 0 for none.
    static int ChooseOffer(int heroType);
    // The offer's price in its own currency (four fifths on the weekly sale).
    static int OfferPrice(int entry);
    // The offer card's figure, damage x 100 / speed.
    static int OfferFigure(int entry);
    // The pack price of the gun, or 0 for anything that is not a gun.
    static int PackPrice(int gun);

    ccbGetItemLayer();
    ~ccbGetItemLayer() override;

    void setAnimationManager(eng::TimelinePlayer* player, CGameControler* controler);

    // Opens the post-battle form after a win: exactly Appear2(1).
    void Appear1(int v);
    // Chooses the offer and opens the panel: v 1 with the opening after a win, 0 after a loss.
    void Appear2(int v);
    void InitBtn(int v);
    // The supply form: no exits and no reward button, play's keys until the panel's grid.
    void appearInFigher();
    void DisAppear(eng::Ref* sender);
    void backInBuJiLayer();

    void OnBuy1(eng::Ref* sender);
    void OnBuy2(eng::Ref* sender);
    void OnBuy3(eng::Ref* sender);
    void OnBuy4(eng::Ref* sender);
    void OnShop(eng::Ref* sender);
    void OnContinue(eng::Ref* sender);
    void OnReturn(eng::Ref* sender);
    void OnReplay(eng::Ref* sender);
    void OnRechoseHero(eng::Ref* sender);
    void OnGetAchieve(eng::Ref* sender);

    // Pays the drawn prize once the announcement is over.
    void GetPrizeCheck(float dt);
    // Pays prize row `prize` (capped counts) and saves.
    void Pay(int prize);
    void disZD(float dt);
    void initZhanhouMenu(float dt);
    void initZhanhouMenuNormal(float dt);
    void initZhanhouMenuInWar(float dt);

    int GetOffer() const { return m_iOffer; }
    bool IsDrawReady() const { return m_bDrawReady; }
    int GetDrawnPrize() const { return m_iDrawnPrize; }
    bool IsActive() const { return m_bActive; }
    bool IsLeaving() const { return m_bLeaving; }
    bool IsRewardShown() const { return m_bRewardShown; }
    // A draw is being announced and not paid yet.
    bool IsDrawing() const { return isScheduled(kPrizeCheckKey); }
    ccbGetPrizeLayer* GetPrizePanel() const { return m_pPrizePanel; }
    bool InSupplyForm() const;

    // The reward button, the prize panel and the bottom bar.
    void onNodeLoaded(eng::Node* node) override;
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;

private:
    static constexpr const char* kPrizeCheckKey = "GetPrizeCheck";

    // Every button: no result row choice made, not leaving, no prize being announced.
    bool MayPress() const;
    // The buy buttons and the close button besides need the panel open.
    bool MayBuy() const;
    // The heal packs and the skill gauge the panel sells to: the level's while it is in play.
    int HealPacks() const;
    void SetHealPacks(int count);
    int AmmoGun() const;
    void AddRewardButton();
    void AddPrizePanel();
    void AddBottomBar();
    void ShowOffer();
    void DrawStock(int boxTag, int stock, const eng::Vec2& at, float scale);
    void DrawPrice(int boxTag, int price);
    void DrawAmmoBox();
    // The bought box's stock: rewritten, popped to 1.5 and shrunk back.
    void ShowBought(int boxTag, int stock);
    void RefillSkill(int refills);
    void Saved();
    // An exit: the result row's handler of the same name, with no sender.
    void Exit(void (ccbGameoverBtnMenu::*handler)(eng::Ref*), bool leaves);

    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    CGameControler* m_pControler = nullptr;
    eng::Node* m_pRoot = nullptr;
    ccbGetPrizeLayer* m_pPrizePanel = nullptr;
    int m_iOffer = 0;
    bool m_bDrawReady = true;
    int m_iDrawnPrize = 0;
    bool m_bActive = false;
    bool m_bLeaving = false;
    bool m_bRewardShown = false;
    eng::Node* m_pRewardButton = nullptr;
    eng::Sprite* m_pRewardGlow = nullptr;
};
