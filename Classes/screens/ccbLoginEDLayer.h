// The daily login wheel of "22.ccbi", opened by the title screen over itself: ten prize slots
// drawn for the day, a reel of three pictures that scrolls behind a fixed selection frame and
// stops on a slot chosen by a weighted draw, the grant of that slot's prize to the record, its
// announcement in the prize panel, and the progress towards the third-day gift. While it is up
// the title keeps the keys, with nothing bound, so every key and touch starts it; only the file's
// "On2" item closes it unspun.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "screens/LoginPrizeTable.h"

namespace common {
class CSizeLayer;
}
namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

class LoginWheelOwner;
class ccbGetPrizeLayer;

class ccbLoginEDLayer : public eng::Layer, public eng::LayoutOwner {
public:
    // Root children by tag.
    static constexpr int kReelFrameTag = 101;
    static constexpr int kGridTag = 102;
    static constexpr int kThirdDayTag = 103;
    // In the grid: the tiles (10 + slot), the cost label and the file's "press to spin" hint.
    static constexpr int kFirstTileTag = 10;
    static constexpr int kCostTag = 30;
    static constexpr int kHintTag = 493;
    // In the reel: the pictures at its three places (40 + sprite).
    static constexpr int kFirstReelTag = 40;
    // In this layer: the dimming behind the board.
    static constexpr int kShadeTag = 14;

    static constexpr int kPlaces = 3;
    static constexpr int kStartSpeed = 30;
    static constexpr int kRotateAfter = 190;  // offset past which the reel turns one place
    static constexpr int kDecideAfterTick = 112;
    static constexpr int kPrizeTick = 120;
    static constexpr int kAnnounceTick = 170;
    static constexpr int kFirstPassTarget = 2;  // RandomResult's first tier (mod 5)
    static constexpr int kSpinPrice = 500;
    static constexpr float kTickSeconds = 0.01f;
    static constexpr float kKeysAfterAppear = 1.f;
    static constexpr float kStartDelay = 1.5f;
    static constexpr float kKeysAfterPrize = 3.f;
    static constexpr float kKeysAfterClose = 1.1f;

    // The live wheel, from the end of its loading until it is destroyed (or the title leaves).
    static ccbLoginEDLayer* s_pccbLoginEDLayer;

    static ccbLoginEDLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The wheel of "22.ccbi" with its timelines, over `owner`; nullptr (logged) when the file is
    // missing or damaged, so the title opens no wheel.
    static ccbLoginEDLayer* ReadFromFile(LoginWheelOwner* owner);

    ccbLoginEDLayer();
    ~ccbLoginEDLayer() override;

    void setAnimationManager(eng::TimelinePlayer* manager, LoginWheelOwner* owner);

    // The day's ten slots: the saved ones, or a fresh draw (saved) when slot 0's is negative.
    void initPrize();
    // Shows the wheel with the day's tiles, cost and reel; the title's keys go 1 s later.
    void Appear();
    void initSelfControl(float dt);
    // SPIN, or any key or touch on the title while the wheel holds them.
    void OnStart(eng::Ref* sender);
    void Start(float dt);
    void Timer(float dt);
    // The slot the reel stops on: a weighted draw by tier.
    int RandomResult();
    // Grants slot m_iChosen's prize and saves it.
    void GetPrize();
    // Announces the prize in the panel.
    void Next();
    // Closes the wheel unspun.
    void OnBack(eng::Ref* sender);
    // The title's keys again.
    void refuseMainControl(float dt);

    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override;
    void onNodeLoaded(eng::Node* node) override;

    // Read by tests and state files.
    const std::array<PrizeEntry, loginwheel::kPrizeCount>& Prizes() const { return m_prizes; }
    const PrizeEntry& Slot(int slot) const { return m_prizes[size_t(m_slots[size_t(slot)])]; }
    eng::Node* Grid() const { return m_pGrid; }
    eng::Node* ThirdDayPanel() const { return m_pThirdDay; }
    common::CSizeLayer* Reel() const { return m_pReel; }
    ccbGetPrizeLayer* PrizePanel() const { return m_pPrizePanel; }
    LoginWheelOwner* Owner() const { return m_pOwner; }
    eng::TimelinePlayer* getAnimationManager() const { return m_pAnimationManager.get(); }
    // The slot shown at each place, and the x of the picture there.
    int PlaceSlot(int place) const { return m_iPlaceSlot[size_t(place)]; }
    float PlaceX(int place) const;

    bool m_bSpinning = false;
    std::array<int, kPlaces> m_iPlaceSprite{0, 1, 2};
    std::array<int, kPlaces> m_iPlaceSlot{0, 0, 0};
    int m_iOffset = 0;
    int m_iSpeed = kStartSpeed;
    int m_iTick = 0;
    bool m_bDecided = false;
    bool m_bJustDecided = false;
    int m_iChosen = 0;

private:
    // onNodeLoaded's parts, in their order.
    void buildReel();
    void buildThirdDayPanel();
    void addPrizePanel();

    void addTiles();
    void addCost();
    void fillReel();
    // Timer's parts.
    void rotate();
    int drawPlaceZeroSlot();
    void placeReel();
    void stopPhase();
    // After the panel: again for a re-spin, the menus for the tutorial player, else closed.
    void afterPanel();
    void closeAfterPrize();

    std::array<PrizeEntry, loginwheel::kPrizeCount> m_prizes = loginwheel::kPrizes;
    std::array<int, loginwheel::kSlotCount> m_slots{};  // the prize row of each slot
    std::array<eng::Sprite*, kPlaces> m_pItems{};       // the reel's pictures, by sprite number
    eng::Node* m_pReelFrame = nullptr;
    eng::Node* m_pGrid = nullptr;
    eng::Node* m_pThirdDay = nullptr;
    common::CSizeLayer* m_pReel = nullptr;
    std::array<eng::Sprite*, 2> m_pStripes{};
    eng::ParticleSystem* m_pGlow = nullptr;
    ccbGetPrizeLayer* m_pPrizePanel = nullptr;
    LoginWheelOwner* m_pOwner = nullptr;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
};
