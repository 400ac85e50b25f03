// The controller's key set-ups: for each state of a level, the key bindings, the focus grid of
// the panel or question that is open, where the focus starts and which highlight shows it. The
// controller is an ordinary layer of the key stack; the touches its keys make reach the control
// buttons, the panels and the questions exactly as a finger's would.
#include <iterator>
#include <optional>
#include <vector>

#include "app/LevelTables.h"
#include "engine/base/Log.h"
#include "keynav/BKeyManage.h"
#include "keynav/BKeyPoint.h"
#include "keynav/ChosenBox.h"
#include "play/CGameControler.h"

namespace {

enum class Highlight { Hidden, Box, Hand };

struct KeyTap {
    BkeyCode key;
    eng::Vec2 point;
};

// A focus point: its centre and full size; where OK on it taps instead of the point itself; and
// a direction that installs another set-up instead of moving the focus (BKEY_NONE: none).
struct FocusPoint {
    eng::Vec2 centre;
    eng::Size size;
    std::optional<eng::Vec2> okTap;
    BkeyCode turnKey;
    int turnTo;
};

struct StartFocus {
    int row;
    int column;
};

struct KeySetUp {
    int state;
    Highlight highlight;
    std::vector<KeyTap> bindings;
    std::vector<std::vector<FocusPoint>> rows;
    std::optional<StartFocus> start;
};

FocusPoint Point(float x, float y, const eng::Size& size) {
    return {eng::Vec2(x, y), size, std::nullopt, BKEY_NONE, 0};
}

FocusPoint OkTaps(FocusPoint point, float x, float y) {
    point.okTap = eng::Vec2(x, y);
    return point;
}

FocusPoint Turning(FocusPoint point, BkeyCode key, int state) {
    point.turnKey = key;
    point.turnTo = state;
    return point;
}

using C = CGameControler;

// Play: each key presses a control button.
const std::vector<KeyTap> kPlayKeys = {
    {BKEY_UP, {271.f, 61.f}},    {BKEY_DOWN, {67.f, 61.f}}, {BKEY_LEFT, {352.f, 61.f}},
    {BKEY_RIGHT, {162.f, 61.f}}, {BKEY_OK, {712.f, 61.f}},  {BKEY_BACK, {777.f, 423.f}},
};

// The trial-weapon title takes every key as a press of its one button.
const eng::Vec2 kTitleButton(400.f, 300.f);
const std::vector<KeyTap> kTitleKeys = {
    {BKEY_BACK, kTitleButton}, {BKEY_OK, kTitleButton}, {BKEY_RIGHT, kTitleButton},
    {BKEY_LEFT, kTitleButton}, {BKEY_UP, kTitleButton}, {BKEY_DOWN, kTitleButton},
};

// The pause menu: its supply button on the right of every row.
const FocusPoint kSupplyButton = Point(686.f, 374.f, eng::Size(139.f, 58.f));
const eng::Size kMenuPoint(0.f, 0.f);

// The post-battle and supply panels: the offer, then the heal, ammunition and grenade boxes.
const eng::Size kStockBox(160.f, 160.f);
const FocusPoint kOffer = OkTaps(Point(383.f, 327.f, eng::Size(408.f, 177.f)), 538.f, 274.f);
const FocusPoint kHealBox = OkTaps(Point(210.f, 161.f, kStockBox), 210.f, 90.f);
const FocusPoint kAmmoBox = OkTaps(Point(367.f, 161.f, kStockBox), 367.f, 161.f);
const FocusPoint kGrenadeBox = OkTaps(Point(524.f, 161.f, kStockBox), 525.f, 161.f);
const std::vector<KeyTap> kPanelBack = {{BKEY_BACK, {70.f, 39.f}}};

// The post-battle panel's exit column, one button to a row.
const eng::Size kExitButton(117.f, 47.f);
FocusPoint ExitButton(float y) {
    return Turning(Point(729.f, y, kExitButton), BKEY_LEFT, C::kKeyPostBattle);
}

const eng::Size kResultButton(138.f, 61.f);
const eng::Size kLossButton(140.f, 52.f);
const eng::Size kRevivalButton(120.f, 48.f);
const eng::Size kExitAnswer(122.f, 56.f);

const KeySetUp kSetUps[] = {
    {C::kKeyPlay, Highlight::Hidden, kPlayKeys, {}, std::nullopt},
    {C::kKeyPause,
     Highlight::Hand,
     {},
     {{Point(287.f, 351.f, kMenuPoint), kSupplyButton},
      {Point(405.f, 300.f, kMenuPoint), kSupplyButton},
      {Point(408.f, 161.f, kMenuPoint), kSupplyButton},
      {Point(526.f, 96.f, kMenuPoint), kSupplyButton}},
     StartFocus{0, 0}},
    {C::kKeyExitColumn,
     Highlight::Box,
     kPanelBack,
     {{ExitButton(228.f)}, {ExitButton(161.f)}, {ExitButton(94.f)}, {ExitButton(30.f)}},
     StartFocus{1, 0}},
    {C::kKeyResultRow,
     Highlight::Box,
     {},
     {{Point(128.f, 141.f, kResultButton), Point(315.f, 141.f, kResultButton)},
      {Point(90.f, 52.f, kResultButton), Point(273.f, 52.f, kResultButton)}},
     StartFocus{0, 0}},
    // The loss form's shop, replay and menu buttons, left to right.
    {C::kKeyLost,
     Highlight::Box,
     {},
     {{Point(250.f, 110.f, kLossButton), Point(400.f, 110.f, kLossButton),
       Point(550.f, 110.f, kLossButton)}},
     StartFocus{0, 0}},
    {C::kKeyRevival,
     Highlight::Hidden,
     {{BKEY_BACK, {682.f, 421.f}}},
     {{Point(249.f, 92.f, kRevivalButton), Point(558.f, 92.f, kRevivalButton)}},
     StartFocus{0, 0}},
    {C::kKeyPostBattle,
     Highlight::Box,
     kPanelBack,
     {{Turning(kOffer, BKEY_RIGHT, C::kKeyExitColumn)},
      {kHealBox, kAmmoBox, Turning(kGrenadeBox, BKEY_RIGHT, C::kKeyExitColumn)}},
     StartFocus{0, 0}},
    {C::kKeySupply,
     Highlight::Box,
     kPanelBack,
     {{kOffer}, {kHealBox, kAmmoBox, kGrenadeBox}},
     StartFocus{0, 0}},
    {C::kKeyTitle, Highlight::Hidden, kTitleKeys, {}, std::nullopt},
    // Back answers no, as a player expects of a question about leaving.
    {C::kKeyExit,
     Highlight::Box,
     {{BKEY_BACK, {488.f, 156.f}}},
     {{Point(310.f, 156.f, kExitAnswer), Point(488.f, 156.f, kExitAnswer)}},
     StartFocus{0, 0}},
};
constexpr int kLevelKeyStates = 10;
static_assert(std::size(kSetUps) == kLevelKeyStates, "one set-up per key state of a level");

// In the tutorial the pause menu has only its supply button.
const KeySetUp kTutorialPause = {
    C::kKeyPause, Highlight::Hand, {}, {{kSupplyButton}}, StartFocus{0, 0}};

const KeySetUp* FindSetUp(int state, bool tutorial) {
    if (state == C::kKeyPause && tutorial) return &kTutorialPause;
    for (const KeySetUp& setUp : kSetUps) {
        if (setUp.state == state) return &setUp;
    }
    return nullptr;
}

// A callback link's key comes in twice per stroke: 1 on the press, 0 on the release. The set-up
// changes on the release, so that the whole stroke stays on the grid that took its press.
BKeyPoint* NewFocusPoint(const FocusPoint& focus, CGameControler& controler) {
    auto* point = new BKeyPoint(focus.centre, focus.size);
    if (focus.okTap) point->addKey(BKEY_OK, new BKeyPoint(*focus.okTap, eng::Size()), 0);
    if (focus.turnKey != BKEY_NONE) {
        int state = focus.turnTo;
        point->addCallBack(focus.turnKey, [&controler, state](int pressed) {
            if (!pressed) controler.initKey(state);
        });
    }
    return point;
}

}  // namespace

void CGameControler::clearAllKey() {
    m_iKeySetUp = 0;
    setThis(this);
    setShowChosenBox(false);
    removeAllKeyControl();
    removeAllKeyPoint();
}

void CGameControler::initKey(int state) {
    clearAllKey();
    BKeyManage::removeAllBlocker();
    m_iKeySetUp = state;
    const KeySetUp* setUp = FindSetUp(state, m_iLevelKind == kKindTutorial);
    if (!setUp) {
        eng::log("level keys: no key set-up for state %d, the keys stay cleared", state);
        return;
    }
    if (setUp->highlight == Highlight::Box) setChosenBox(ChosenBox::createChosenBox());
    if (setUp->highlight == Highlight::Hand) setChosenBox(ChosenBoxHand::createChosenBox());
    for (const KeyTap& tap : setUp->bindings) addKeyControl(tap.key, tap.point);
    for (const std::vector<FocusPoint>& row : setUp->rows) {
        addItemKeyPoint(0);
        for (const FocusPoint& point : row)
            addKeyPoint(getItemNum() - 1, NewFocusPoint(point, *this));
    }
    setShowChosenBox(setUp->highlight != Highlight::Hidden);
    if (setUp->start) setKeyIndex(setUp->start->row, setUp->start->column);
}
