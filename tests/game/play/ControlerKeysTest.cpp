// The level controller's key set-ups: one row per state, with its bindings, focus grid, links,
// start focus and highlight; and what its keys then touch, through the one key stack.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"
#include "keynav/ChosenBox.h"
#include "keynav/KeyEventBlocker.h"
#include "play/CGameControler.h"

namespace {

using Vec = eng::Vec2;
using Size = eng::Size;

// One wanted stop of the focus grid. ExpectPoint compares centre and size exactly, and an empty
// okTap means the stop must have no OK link at all, not merely an unchecked one.
struct Point {
    Vec centre;
    Size size;
    std::optional<Vec> okTap = std::nullopt;
    BkeyCode turnKey = BKEY_NONE;  // a callback on this direction installs `turnTo`
    // Read only when turnKey names a direction; RowOf then finds the row that describes this
    // state.
    int turnTo = 0;
};

// The wanted result of initKey for one state. Rows may differ in length, as in the post-battle
// grid of one stop above three, and a state without a grid leaves both rows and start empty.
struct StateRow {
    const char* name;
    int state;
    // Picks the level Start builds, -2 when set and 1 otherwise. State 102 has one row for each,
    // and with the flag set its grid shrinks from eight stops to one.
    bool tutorial;
    std::map<BkeyCode, Vec> bindings;
    std::vector<std::vector<Point>> rows;
    std::optional<std::pair<int, int>> start;  // row, column
    const char* highlight;                     // "box", "hand", or nullptr when none is shown
};

// Leaves okTap empty and turnKey at BKEY_NONE, so a stop made by this alone is expected to have no
// links.
Point At(float x, float y, Size size) {
    Point p;
    p.centre = Vec(x, y);
    p.size = size;
    return p;
}
// Like Turn, works on a copy and returns it, so calls can be nested and the shared constants stay
// as they are.
Point Ok(Point p, float x, float y) {
    p.okTap = Vec(x, y);
    return p;
}
// Because the stop is copied, the post-battle row can add a turn to kOffer while the supply row
// still expects the same offer without one.
Point Turn(Point p, BkeyCode key, int state) {
    p.turnKey = key;
    p.turnTo = state;
    return p;
}

const Size kNone(0, 0);
const Point kSupply = At(686, 374, Size(139, 58));
const Size kBox(160, 160);
// The OK tap is not at the centre: the box spans x 179 to 587 and y 238.5 to 415.5, and (538, 274)
// lies inside it, away from the middle.
const Point kOffer = Ok(At(383, 327, Size(408, 177)), 538, 274);
const Point kHeal = Ok(At(210, 161, kBox), 210, 90);
const Point kAmmo = Ok(At(367, 161, kBox), 367, 161);
// The tap is one unit to the right of the centre, 525 against 524. Positions are compared exactly,
// so the two must not be merged.
const Point kGrenade = Ok(At(524, 161, kBox), 525, 161);
// The four buttons of the exit column differ only in height; Left on each of them leads to state
// 109.
Point Exit(float y) {
    return Turn(At(729, y, Size(117, 47)), BKEY_LEFT, 109);
}
const Vec kTitle(400, 300);

// Built from the constants above, which are initialised at run time in the order they are defined,
// so the table has to stay below them. Keys missing from a row's bindings are expected to be
// unbound.
const std::vector<StateRow> kStates = {
    {"play",
     101,
     false,
     {{BKEY_UP, {271, 61}},
      {BKEY_DOWN, {67, 61}},
      {BKEY_LEFT, {352, 61}},
      {BKEY_RIGHT, {162, 61}},
      {BKEY_OK, {712, 61}},
      {BKEY_BACK, {777, 423}}},
     {},
     std::nullopt,
     nullptr},
    {"pause",
     102,
     false,
     {},
     {{At(287, 351, kNone), kSupply},
      {At(405, 300, kNone), kSupply},
      {At(408, 161, kNone), kSupply},
      {At(526, 96, kNone), kSupply}},
     std::make_pair(0, 0),
     "hand"},
    {"tutorial pause", 102, true, {}, {{kSupply}}, std::make_pair(0, 0), "hand"},
    {"exit column",
     103,
     false,
     {{BKEY_BACK, {70, 39}}},
     {{Exit(228)}, {Exit(161)}, {Exit(94)}, {Exit(30)}},
     std::make_pair(1, 0),
     "box"},
    {"result row",
     104,
     false,
     {},
     {{At(128, 141, Size(138, 61)), At(315, 141, Size(138, 61))},
      {At(90, 52, Size(138, 61)), At(273, 52, Size(138, 61))}},
     std::make_pair(0, 0),
     "box"},
    {"after a loss",
     105,
     false,
     {},
     {{At(250, 110, Size(140, 52)), At(400, 110, Size(140, 52)), At(550, 110, Size(140, 52))}},
     std::make_pair(0, 0),
     "box"},
    {"revival",
     106,
     false,
     {{BKEY_BACK, {682, 421}}},
     {{At(249, 92, Size(120, 48)), At(558, 92, Size(120, 48))}},
     std::make_pair(0, 0),
     nullptr},
    {"post-battle",
     109,
     false,
     {{BKEY_BACK, {70, 39}}},
     {{Turn(kOffer, BKEY_RIGHT, 103)}, {kHeal, kAmmo, Turn(kGrenade, BKEY_RIGHT, 103)}},
     std::make_pair(0, 0),
     "box"},
    {"supply",
     111,
     false,
     {{BKEY_BACK, {70, 39}}},
     {{kOffer}, {kHeal, kAmmo, kGrenade}},
     std::make_pair(0, 0),
     "box"},
    {"trial-weapon title",
     112,
     true,
     {{BKEY_BACK, kTitle},
      {BKEY_OK, kTitle},
      {BKEY_RIGHT, kTitle},
      {BKEY_LEFT, kTitle},
      {BKEY_UP, kTitle},
      {BKEY_DOWN, kTitle}},
     {},
     std::nullopt,
     nullptr},
    // Back on the exit question answers no.
    {"exit question",
     113,
     true,
     {{BKEY_BACK, {488, 156}}},
     {{At(310, 156, Size(122, 56)), At(488, 156, Size(122, 56))}},
     std::make_pair(0, 0),
     "box"},
};

// Every touch the engine hands out, with its phase and design position.
class TouchLog : public eng::StandardTouchHandler {
public:
    // Logs only what is sent after construction, so a test creates it once its set-up is done. The
    // dispatcher is given a pointer to this object, which is why the destructor has to take it out
    // again.
    TouchLog() { eng::TouchDispatcher::instance().addStandardHandler(this); }
    ~TouchLog() override { eng::TouchDispatcher::instance().removeHandler(this); }
    void onTouchesBegan(const std::vector<eng::Touch*>& t) override { add('b', t); }
    void onTouchesMoved(const std::vector<eng::Touch*>& t) override { add('m', t); }
    void onTouchesEnded(const std::vector<eng::Touch*>& t) override { add('e', t); }
    void onTouchesCancelled(const std::vector<eng::Touch*>& t) override { add('c', t); }
    std::vector<std::pair<char, Vec>> touches;

private:
    // Records the first touch of a batch, which must not be empty. Touches off the screen are kept
    // too, and the tests tell them by their negative x.
    void add(char phase, const std::vector<eng::Touch*>& t) {
        touches.push_back({phase, t[0]->getLocation()});
    }
};

// Gives each test a running scene and its own key manager; the controller is made by the test
// through Start. Strokes go in at the manager and come out as touches, which TouchLog can record.
class ControlerKeysTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        // Must be read before manager.init below, so that TearDown can bring back the manager that
        // was current until then.
        m_previousManager = BKeyManage::getKeyManager();
        // With the frame as large as the design area no scaling comes between them, so touch
        // positions can be compared exactly with the table's.
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        eng::TouchDispatcher::instance().reset();
        // Blockers belong to the class and not to one manager, so one left by an earlier test
        // would swallow this test's strokes. TearDown clears them again for the next test.
        BKeyManage::removeAllBlocker();
        manager.init(nullptr);
        copyAsset("Tile/1_0.tmx", "Tile/yindao.tmx");
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
    }
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        LevelAssetsTest::TearDown();
        // The fixture's manager dies with the fixture, so the earlier one is initialised again; if
        // there was none, nothing is done.
        if (m_previousManager) m_previousManager->init();
    }
    // A second call replaces the controller held in m_game, so a caller that loops must take the
    // new pointer each time.
    CGameControler* Start(bool tutorial) {
        m_game = eng::RefPtr<CGameControler>(
            CGameControler::NewGameControler(m_scene.get(), tutorial ? -2 : 1, 0));
        return m_game.get();
    }
    // Both halves matter: turns act only on the release, and a tap is a began and an ended touch,
    // so one tapping stroke adds two entries to a TouchLog.
    void Stroke(BkeyCode code) {
        manager.KeyToTouth(code, true);
        manager.KeyToTouth(code, false);
    }

    BKeyManage manager;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;

private:
    BKeyManage* m_previousManager = nullptr;
};

// The hand is tried first, so a box that matches both types counts as a hand. A box of neither
// type gives "other", which equals no wanted name and so fails the comparison.
const char* HighlightKind(BKeyChosenBoxBase* box) {
    if (dynamic_cast<ChosenBoxHand*>(box)) return "hand";
    if (dynamic_cast<ChosenBox*>(box)) return "box";
    return "other";
}

// The ASSERTs here leave only this helper, so the caller's loop goes on to the next stop after a
// failure.
void ExpectPoint(CGameControler& game, int row, int column, const Point& want) {
    SCOPED_TRACE("point " + std::to_string(row) + ", " + std::to_string(column));
    BKeyPoint* point = game.getBKeyPoint(row, column);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getKeyPoint(), want.centre);
    EXPECT_EQ(point->getKeySize(), want.size);
    BKeyPoint* ok = point->getKey(BKEY_OK);
    // Checks both ways: a missing link fails, and so does a link the table does not want.
    ASSERT_EQ(ok != nullptr, want.okTap.has_value());
    if (ok) {
        EXPECT_EQ(ok->getLinkMode(), BKeyPoint::kLinkTap);
        EXPECT_EQ(ok->getKeyPoint(), *want.okTap);
    }
    // BKEY_NONE equals none of the four directions, so a stop without a turn must have no
    // direction link at all.
    for (BkeyCode direction : {BKEY_UP, BKEY_DOWN, BKEY_LEFT, BKEY_RIGHT}) {
        BKeyPoint* link = point->getKey(direction);
        ASSERT_EQ(link != nullptr, direction == want.turnKey) << "direction " << direction;
        if (link) {
            EXPECT_EQ(link->getLinkMode(), BKeyPoint::kLinkCallBack);
        }
    }
}

// Looks only at rows of the ordinary level. If no row matches, the failure is recorded and the
// first row returned, so that the reference is still valid.
const StateRow& RowOf(int state) {
    for (const StateRow& row : kStates) {
        if (row.state == state && !row.tutorial) return row;
    }
    ADD_FAILURE() << "no state " << state;
    return kStates.front();
}

// Each direction callback changes nothing on the press and installs its state on the release.
void ExpectTurnsInstallTheirStates(CGameControler& game, const StateRow& want) {
    for (size_t row = 0; row < want.rows.size(); ++row) {
        for (size_t column = 0; column < want.rows[row].size(); ++column) {
            const Point& point = want.rows[row][column];
            if (point.turnKey == BKEY_NONE) continue;
            SCOPED_TRACE("turn at " + std::to_string(row) + ", " + std::to_string(column));
            // Needed for each stop, since the turn tried before it left the controller in another
            // state.
            game.initKey(want.state);
            BKeyPoint* link = game.getBKeyPoint(int(row), int(column))->getKey(point.turnKey);
            // The link is used again for the release, which relies on the press leaving the grid
            // in place.
            link->callBack(1);
            // The row count shows which state is installed: the post-battle grid has 2 rows and
            // the exit column 4.
            EXPECT_EQ(game.getItemNum(), int(want.rows.size()));
            link->callBack(0);
            const StateRow& target = RowOf(point.turnTo);
            ASSERT_EQ(game.getItemNum(), int(target.rows.size()));
            EXPECT_EQ(game.getKeyIndexY(), target.start->first);
        }
    }
}

TEST_F(ControlerKeysTest, EachStateInstallsItsSetUpOnAClearedController) {
    for (const StateRow& want : kStates) {
        SCOPED_TRACE(want.name);
        CGameControler* game = Start(want.tutorial);
        // A full set-up before, to show that nothing of it is left.
        game->initKey(CGameControler::kKeyPostBattle);
        game->initKey(want.state);

        // Goes through the whole range of codes, not just the row's bindings, so a binding left
        // over from the post-battle set-up, such as Back in the pause state, is caught.
        for (int code = BKEY_UP; code <= BKEY_9; ++code) {
            BKeyPoint* binding = game->getKeyControl(BkeyCode(code));
            auto it = want.bindings.find(BkeyCode(code));
            ASSERT_EQ(binding != nullptr, it != want.bindings.end()) << "key " << code;
            if (binding) {
                EXPECT_EQ(binding->getKeyPoint(), it->second) << "key " << code;
            }
        }
        // Must hold before the loops below, which use the controller's counts to index the table.
        ASSERT_EQ(game->getItemNum(), int(want.rows.size()));
        for (int row = 0; row < game->getItemNum(); ++row) {
            ASSERT_EQ(game->getRowPointNum(row), int(want.rows[size_t(row)].size()));
            for (int column = 0; column < game->getRowPointNum(row); ++column)
                ExpectPoint(*game, row, column, want.rows[size_t(row)][size_t(column)]);
        }
        if (want.start) {
            EXPECT_EQ(game->getKeyIndexY(), want.start->first);
            EXPECT_EQ(game->getKeyIndexX(), want.start->second);
        }
        BKeyChosenBoxBase* box = game->getChosenBox();
        if (want.highlight) {
            ASSERT_NE(box, nullptr);
            EXPECT_STREQ(HighlightKind(box), want.highlight);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->getPosition(), game->getKeyPoint());
        } else {
            // A hidden box is accepted as well as none, because the post-battle set-up before it
            // had already shown one.
            EXPECT_TRUE(!box || !box->isVisible());
        }
        // Comes last because it installs other states on the same controller.
        ExpectTurnsInstallTheirStates(*game, want);
    }
}

TEST_F(ControlerKeysTest, ThePanelsTurnBetweenTheirGridAndTheExitColumnOnTheRelease) {
    CGameControler* game = Start(false);
    game->initKey(CGameControler::kKeyPostBattle);
    TouchLog log;
    manager.KeyToTouth(BKEY_RIGHT, true);
    EXPECT_EQ(game->getItemNum(), 2);  // the press alone changes nothing
    manager.KeyToTouth(BKEY_RIGHT, false);
    ASSERT_EQ(game->getItemNum(), 4);
    EXPECT_EQ(game->getKeyIndexY(), 1);  // the exit column starts on its second button
    EXPECT_EQ(game->getKeyPoint(), Vec(729, 161));
    Stroke(BKEY_LEFT);
    ASSERT_EQ(game->getItemNum(), 2);
    EXPECT_EQ(game->getKeyPoint(), Vec(383, 327));
    // The callbacks tap nothing; OK on the offer taps its buy button.
    Stroke(BKEY_OK);
    // Three strokes of two touches each: Right, Left and OK. The first four entries come from the
    // two turns and lie off the screen.
    ASSERT_EQ(log.touches.size(), 6u);
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(log.touches[i].second.x, 0.f) << i;
    EXPECT_EQ(log.touches[4], std::make_pair('b', Vec(538, 274)));
    EXPECT_EQ(log.touches[5], std::make_pair('e', Vec(538, 274)));
}

TEST_F(ControlerKeysTest, ASetUpRemovesTheKeyBlockers) {
    CGameControler* game = Start(false);
    BKeyManage::putBlocker(KeyEventBlocker::create());
    TouchLog log;
    Stroke(BKEY_RIGHT);
    EXPECT_TRUE(log.touches.empty());
    game->initKey(CGameControler::kKeyPlay);
    Stroke(BKEY_RIGHT);
    // The same stroke that gave nothing while blocked now reaches the play state's binding for
    // Right.
    EXPECT_EQ(log.touches,
              (std::vector<std::pair<char, Vec>>{{'b', Vec(162, 61)}, {'e', Vec(162, 61)}}));
}

TEST_F(ControlerKeysTest, AStateWithoutPointsLeavesNoFocusOfTheStateBefore) {
    CGameControler* game = Start(false);
    game->initKey(CGameControler::kKeyExit);
    Stroke(BKEY_RIGHT);  // the focus on "no", then a state with no point at all
    game->initKey(CGameControler::kKeyPlay);
    EXPECT_EQ(game->getBKeyPoint(), nullptr);
    // The box of the exit question is kept and only hidden, so here it must exist.
    ASSERT_NE(game->getChosenBox(), nullptr);
    EXPECT_FALSE(game->getChosenBox()->isVisible());
}

TEST_F(ControlerKeysTest, AfterALossTheRemoteWalksTheLossFormsButtonsAndTapsThem) {
    CGameControler* game = Start(false);
    game->initKey(CGameControler::kKeyExit);
    // Moves to the second of two buttons. Had that column been kept, the first OK below would tap
    // (400, 110) and not (250, 110).
    Stroke(BKEY_RIGHT);  // the focus of the state before must not carry over
    game->initKey(CGameControler::kKeyLost);
    ASSERT_NE(game->getChosenBox(), nullptr);
    EXPECT_TRUE(game->getChosenBox()->isVisible());
    TouchLog log;
    Stroke(BKEY_OK);
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    Stroke(BKEY_BACK);  // Back is bound to nothing here
    // Focus moves and unbound keys touch off the screen.
    std::vector<Vec> taps;
    // Keeping only began touches counts each tap once, so six strokes leave the three OK taps.
    for (const auto& touch : log.touches)
        if (touch.first == 'b' && touch.second.x >= 0.f) taps.push_back(touch.second);
    EXPECT_EQ(taps, (std::vector<Vec>{Vec(250, 110), Vec(400, 110), Vec(550, 110)}));
}

TEST_F(ControlerKeysTest, AGridMoveClicksAndABindingDoesNot) {
    writeAsset("SoundEffect/anjian.mp3", "click");
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.useSilentBackend();
    audio.setEffectsVolume(1.f);
    audio.clearPlayedEffects();
    // The setting is shared by the whole program, so it is saved here and put back at the end.
    int voice = GameApp::s_VoiceOpen;
    GameApp::s_VoiceOpen = 1;
    GameApp app;
    int click = app.AddKeyClick(manager);

    struct Case {
        const char* name;
        int state;
        BkeyCode key;
        // How often the click must appear in the played list; 0 asks for an empty list.
        size_t clicks;
    };
    const Case cases[] = {
        {"exit question, Right moves the focus", CGameControler::kKeyExit, BKEY_RIGHT, 1},
        {"pause, Down moves the focus", CGameControler::kKeyPause, BKEY_DOWN, 1},
        {"play, Right presses walk right", CGameControler::kKeyPlay, BKEY_RIGHT, 0},
        {"title, Up presses its button", CGameControler::kKeyTitle, BKEY_UP, 0},
        {"exit question, Back answers no", CGameControler::kKeyExit, BKEY_BACK, 0},
    };
    CGameControler* game = Start(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->initKey(c.state);
        // Cleared after initKey, so that only sounds caused by the stroke are compared.
        audio.clearPlayedEffects();
        Stroke(c.key);
        EXPECT_EQ(audio.playedEffects(),
                  std::vector<std::string>(c.clicks, "SoundEffect/anjian.mp3"));
    }
    // The manager outlives the local app, so the callback is removed while app still exists.
    manager.removeDirKeyUpCallBack(click);
    GameApp::s_VoiceOpen = voice;
}

}  // namespace
