// The layout files a running level loads, read back with the engine's layout reader from a pack
// generated here: each must keep the contract its screen's code relies on (root class, tags,
// callback names, timelines and where their callbacks fire, tap points, pictures), and render.
//
// Set QB_LAYOUT_PREVIEW_DIR to a folder to keep a PNG of every layout in the states the game
// shows (see kPreviews):
//   QB_LAYOUT_PREVIEW_DIR=/tmp/previews build/tests/content_tests --gtest_filter='OverlayLayouts*'
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GeneratedFolder.h"
#include "app/LevelRanges.h"
#include "content/ContentPack.h"
#include "content/generators/Generators.h"
#include "engine/base/FileUtils.h"
#include "engine/formats/PlistReader.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace fs = std::filesystem;
using eng::Vec2;

namespace {

// Frame steps of the current test, for recording when callbacks fire.
int g_step = 0;

// Stands in for a game screen class: answers every callback name the file asks for, and records
// the names asked for and the calls made.
class RecordingScreen : public eng::Layer, public eng::LayoutOwner {
public:
    static RecordingScreen* create() {
        auto* screen = new RecordingScreen();
        screen->autorelease();
        return screen;
    }
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override {
        // The name is noted when the reader asks for it, before any tap, so menuNames holds what
        // the file wants even if the button is never pressed.
        menuNames.insert(name);
        return [this, name](eng::Ref*) { taps.push_back(name); };
    }
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override {
        timelineNames.insert(name);
        // g_step is read when the callback fires, so each entry pairs the name with the frame it
        // came in.
        return [this, name](eng::Node*) { calls.emplace_back(name, g_step); };
    }

    std::set<std::string> menuNames;
    std::set<std::string> timelineNames;
    std::vector<std::string> taps;
    std::vector<std::pair<std::string, int>> calls;
    // Set by load() and held here so that the tests can start timelines after the reader is gone.
    eng::RefPtr<eng::TimelinePlayer> player;

private:
    RecordingScreen() = default;
};

// One timeline the screen's code runs by name: maxSeconds is an upper bound on its length, while
// the callbacks are matched exactly, so an empty list means that it must fire none.
struct TimelineContract {
    std::string name;
    float maxSeconds;
    // Callbacks the timeline fires, all on its last step.
    std::vector<std::string> endCallbacks;
};

struct Button {
    std::string callback;
    Vec2 at;
};

// What one layout file must offer. SetUp() registers a loader for className. The buttons must name
// every menu callback in the file, because the names are compared as whole sets. showTimeline may
// stay empty only when there are no buttons.
struct Contract {
    std::string file;
    std::string className;
    std::vector<int> tags;
    std::vector<TimelineContract> timelines;
    // The timeline that brings the buttons to where they are tapped, and the taps.
    std::string showTimeline;
    std::vector<Button> buttons;
    // The screen's code hides the layer until it opens it, so the file need not.
    bool hiddenByItsCode = false;
};

constexpr float kLong = 5.f;  // a bound for timelines whose length nothing else limits

const std::vector<Contract>& contracts() {
    static const std::vector<Contract> kContracts = {
        {"6.ccbi",
         "ccbControlMenu",
         {3012, 3020, 3021, 3022, 3023, 3024, 3027},
         // The health bars show 1.5 s after the start: the HUD is in by then.
         {{"Default Timeline", 1.5f, {}},
          {"Default Timeline2", 1.5f, {}},
          {"Default Timeline3", 1.f, {}},
          {"Default Timeline4", 1.f, {}},
          {"Default Timeline5", 1.f, {}},
          {"Default Timeline6", 1.f, {}}},
         "",
         {}},
        {"7.ccbi",
         "ccbPauseMenu",
         {1, 101, 102, 103},
         // Play resumes 0.6 s after the slide-out starts.
         {{"Untitled Timeline", 1.f, {}}, {"Untitled Timeline2", 0.6f, {}}},
         "Untitled Timeline",
         {{"On1", {287, 351}}, {"On2", {405, 300}}, {"On4", {526, 96}}, {"On5", {686, 374}}}},
        {"8.ccbi",
         "ccbGameoverMenu",
         {8, 201, 202, 203},
         // The count-up starts 3.5 s after the win.
         {{"Default Timeline", kLong, {"over"}},
          {"Default Timeline copy", kLong, {"repeat"}},
          {"Default Timeline2", 3.5f, {}},
          {"Default Timeline2 copy", kLong, {}}},
         "Default Timeline",
         {{"On1", {250, 110}}, {"On3", {400, 110}}, {"On2", {550, 110}}}},
        {"9.ccbi",
         "ccbGameoverBtnMenu",
         {},
         {{"Default Timeline2", 1.5f, {}}},
         "Default Timeline2",
         {{"On1", {128, 141}},
          {"On3", {315, 141}},
          {"On2", {90, 52}},
          {"On4", {273, 52}},
          {"On5", {440, 52}}}},
        // Never shown: loading runs with the screen hidden.
        {"10.ccbi",
         "ccbLoadingMenu",
         {1},
         {{"Default Timeline zhuan", 0.3f, {}}, {"Default Timeline", 0.3f, {}}},
         "",
         {}},
        {"12.ccbi",
         "ccbGameBossMenu",
         {},
         // The warning is removed 3 s after it starts.
         {{"Default Timeline", 3.f, {}}},
         "",
         {}},
        {"14.ccbi",
         "ccbGameStart",
         {102},
         // The banner is hidden 1.5 s after it starts.
         {{"Default Timeline1", 1.5f, {}}},
         "",
         {}},
        {"19.ccbi",
         "ccbSkillLayer",
         {},
         {{"Default Timeline", kLong, {"over"}},
          {"Untitled Timeline", kLong, {"over2"}},
          {"Untitled Timeline2", kLong, {"over3"}}},
         "",
         {}},
        // Kept by its owners from their set-up on: nothing shows until the announcement.
        {"23.ccbi",
         "ccbGetPrizeLayer",
         {101},
         // Its code hides it 1.5 s after "get".
         {{"Default Timeline", 1.6f, {"get"}}},
         "",
         {}},
        {"24.ccbi",
         "ccbStartGame",
         {101, 102},
         {{"Default Timeline", kLong, {"start"}},
          {"Default Timeline2", kLong, {"repeat"}},
          {"Default Timeline3", kLong, {"flyout"}}},
         "",
         {}},
        {"25.ccbi",
         "ccbGetItemLayer",
         {1, 2, 3, 4, 5, 7},
         // The panel's focus grid goes in 1.5 s after it opens.
         {{"Default Timeline", 1.5f, {}},
          {"Default Timeline3", 1.5f, {}},
          {"Default Timeline2", kLong, {}}},
         "Default Timeline",
         {{"On5", {70, 39}},
          {"On1", {538, 274}},
          {"On2", {210, 90}},
          {"On3", {367, 161}},
          {"On4", {525, 161}},
          {"On9", {729, 228}},
          {"On7", {729, 161}},
          {"On6", {729, 94}},
          {"On8", {729, 30}},
          {"On10", {729, 295}}},
         true},
        {"26.ccbi", "ccbBossBox", {}, {{"Default Timeline", kLong, {"over"}}}, "", {}},
    };
    return kContracts;
}

const Contract& contractOf(const std::string& file) {
    for (const Contract& c : contracts()) {
        if (c.file == file) return c;
    }
    throw std::invalid_argument(file);
}

// Rounds up, because a part of a frame still takes a whole one. The small subtraction keeps float
// error from adding a step: with frames of 1/70 s, 1.5 s is 105 frames, and a quotient of
// 105.00001 must still give 105, while 0.45 s is 31.5 frames and gives 32.
int stepsFor(float seconds) {
    return static_cast<int>(std::ceil(seconds / eng::kFrameInterval - 1e-3));
}

class OverlayLayoutsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "qboverlays-XXXXXX").string();
        // mkdtemp writes the final name into the buffer it is given, hence the writable pattern
        // string.
        s_packDir = mkdtemp(pattern.data());
        content::ContentWriter writer(s_packDir);
        content::writeOverlayLayouts(writer);
        s_written = writer.writtenPaths();
    }
    static void TearDownTestSuite() { fs::remove_all(s_packDir); }

    void SetUp() override {
        reset();
        m_savedRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(s_packDir);
        eng::FileUtils::instance().clearUnusable();
        g_step = 0;
        library = eng::NodeLoaderLibrary::withDefaults();
        for (const Contract& c : contracts()) {
            library.registerLoader(c.className,
                                   std::make_shared<eng::LayerLoader>(&RecordingScreen::create));
        }
    }
    void TearDown() override {
        reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_savedRoot);
    }
    static void reset() {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
    }
    // Reads from the whole built pack, for the pictures the screens' code adds itself.
    static void useWholePack() {
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    }

    // Reads a file into a screen of its contract's class, retained by the test.
    RecordingScreen* load(const std::string& file) {
        eng::LayoutReader reader(library);
        eng::TimelinePlayer* player = nullptr;
        eng::Node* root = reader.readNodeGraphFromFile(file, nullptr, &player);
        auto* screen = dynamic_cast<RecordingScreen*>(root);
        if (screen) {
            screen->player = player;
            // The reference held here keeps the screen alive when reset() drops its scene, and
            // until the fixture itself is destroyed.
            m_keep.push_back(screen);
        }
        return screen;
    }
    // The node joins the scene before the scene starts running. Only one scene is staged between
    // two calls of reset().
    static eng::Scene* stage(eng::Node* node) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(node);
        eng::Director::instance().runWithScene(scene);
        return scene;
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so a callback in the first frame after g_step = 0 is
            // recorded as step 1.
            ++g_step;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }
    // Runs a timeline to its end.
    static void play(RecordingScreen* screen, const std::string& timeline) {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(screen->player->runTimeline(timeline)) << timeline;
        finish(screen);
    }
    static void finish(RecordingScreen* screen) {
        // An empty name means that no timeline runs. The cap of 5 s of frames turns an endless
        // timeline into a failure rather than a hang.
        for (int i = 0; i < stepsFor(kLong) && !screen->player->runningTimeline().empty(); ++i) {
            step(1);
        }
        ASSERT_EQ(screen->player->runningTimeline(), "") << "the timeline does not end";
    }
    static void tap(Vec2 at) {
        auto& touches = eng::TouchDispatcher::instance();
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Began, 1, at);
        touches.handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 1, at);
        step(1);
    }

    static std::string s_packDir;
    static std::set<std::string> s_written;
    eng::NodeLoaderLibrary library;
    std::vector<eng::RefPtr<RecordingScreen>> m_keep;

private:
    std::string m_savedRoot;
};

std::string OverlayLayoutsTest::s_packDir;
std::set<std::string> OverlayLayoutsTest::s_written;

TEST_F(OverlayLayoutsTest, EveryFileLoadsAsItsScreenClassWithItsTags) {
    for (const Contract& c : contracts()) {
        SCOPED_TRACE(c.file);
        ::testing::internal::CaptureStderr();
        RecordingScreen* screen = load(c.file);
        std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(screen, nullptr) << log;
        // Any output on standard error fails here, so a problem that the reader would only log
        // counts as an error.
        EXPECT_EQ(log, "") << "the reader had something to say";
        ASSERT_TRUE(screen->player);
        for (int tag : c.tags) EXPECT_NE(screen->getChildByTag(tag), nullptr) << "tag " << tag;
        for (const TimelineContract& t : c.timelines) {
            EXPECT_TRUE(screen->player->hasTimeline(t.name)) << t.name;
        }
    }
}

TEST_F(OverlayLayoutsTest, ScreensAskForExactlyTheirCallbackNames) {
    for (const Contract& c : contracts()) {
        SCOPED_TRACE(c.file);
        RecordingScreen* screen = load(c.file);
        ASSERT_NE(screen, nullptr);
        std::set<std::string> menu, timeline;
        for (const Button& b : c.buttons) menu.insert(b.callback);
        for (const TimelineContract& t : c.timelines) {
            timeline.insert(t.endCallbacks.begin(), t.endCallbacks.end());
        }
        // Equal sets rule out both a name the file lacks and one that the contract does not list.
        // Loading is enough to fill them; no timeline has to run.
        EXPECT_EQ(screen->menuNames, menu);
        EXPECT_EQ(screen->timelineNames, timeline);
    }
}

TEST_F(OverlayLayoutsTest, TimelinesEndInTimeWithTheirCallbacksOnTheLastStep) {
    for (const Contract& c : contracts()) {
        for (const TimelineContract& t : c.timelines) {
            SCOPED_TRACE(c.file + " / " + t.name);
            reset();
            RecordingScreen* screen = load(c.file);
            ASSERT_NE(screen, nullptr);
            stage(screen);
            // Staging comes first because a file may start a timeline by itself, as 26.ccbi does.
            // Zeroing the count and the list afterwards makes g_step equal to the loop's i below.
            g_step = 0;
            screen->calls.clear();
            ASSERT_TRUE(screen->player->runTimeline(t.name));
            int last = 0;
            // One step more than the 5 s bound, so a timeline that overshoots kLong by a frame is
            // reported as too long, not as endless.
            for (int i = 1; i <= stepsFor(kLong) + 1; ++i) {
                step(1);
                if (screen->player->runningTimeline().empty()) {
                    last = i;
                    break;
                }
            }
            ASSERT_GT(last, 0) << "never ends";
            // For "Untitled Timeline2" of 7.ccbi the bound is 0.6 s, or 42 steps with frames of
            // 1/70 s.
            EXPECT_LE(last, stepsFor(t.maxSeconds));
            std::vector<std::pair<std::string, int>> expected;
            for (const std::string& name : t.endCallbacks) expected.emplace_back(name, last);
            // Comparing whole lists also rejects a callback that fires early, twice or out of
            // order. If "Default Timeline" of 24.ccbi ended at step 90, the list would have to be
            // exactly ("start", 90).
            EXPECT_EQ(screen->calls, expected);
        }
    }
}

TEST_F(OverlayLayoutsTest, ButtonsAnswerTapsAtTheirPointsOnceShown) {
    for (const Contract& c : contracts()) {
        if (c.buttons.empty()) continue;
        SCOPED_TRACE(c.file);
        reset();
        RecordingScreen* screen = load(c.file);
        ASSERT_NE(screen, nullptr);
        stage(screen);
        // Created with the level and kept: nothing may answer before the screen is shown.
        if (!c.hiddenByItsCode) {
            for (const Button& b : c.buttons) tap(b.at);
            // The message text is built only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(screen->taps.empty()) << screen->taps.front();
        }
        play(screen, c.showTimeline);
        for (const Button& b : c.buttons) {
            // Clearing between taps makes each point answer for itself: it must give its own
            // callback once and nothing else, which also catches overlapping buttons.
            screen->taps.clear();
            tap(b.at);
            EXPECT_EQ(screen->taps, std::vector<std::string>{b.callback})
                << "at " << b.at.x << ", " << b.at.y;
        }
    }
}

TEST_F(OverlayLayoutsTest, BossBoxPlaysByItselfAndEndsWithOver) {
    RecordingScreen* screen = load("26.ccbi");
    ASSERT_NE(screen, nullptr);
    stage(screen);
    // No timeline is started here; the file itself has to do it.
    step(stepsFor(kLong));
    ASSERT_EQ(screen->calls.size(), 1u);
    EXPECT_EQ(screen->calls[0].first, "over");
}

TEST_F(OverlayLayoutsTest, PauseMenuLeavesTheSoundSwitchToItsOwnTouches) {
    RecordingScreen* screen = load("7.ccbi");
    ASSERT_NE(screen, nullptr);
    stage(screen);
    play(screen, "Untitled Timeline");
    eng::Node* holder = screen->getChildByTag(1);
    // Read after the slide-in has finished, so this is the holder's resting place on the stage.
    Vec2 at = holder->convertToWorldSpace(Vec2());
    EXPECT_LT(at.distance(Vec2(408, 159)), 10.f);
    // The menu claims no touch there, so the layer's own handler gets it.
    tap(Vec2(408, 159));
    EXPECT_TRUE(screen->taps.empty());
    // Slid out again: nothing answers.
    play(screen, "Untitled Timeline2");
    tap(Vec2(287, 351));
    EXPECT_TRUE(screen->taps.empty());
}

TEST_F(OverlayLayoutsTest, StarSlotsOfTheResultPanelLieUnderTheFlyingStars) {
    RecordingScreen* screen = load("8.ccbi");
    ASSERT_NE(screen, nullptr);
    stage(screen);
    ASSERT_TRUE(screen->player->runTimeline("Default Timeline2"));
    // The panel reads the board's x as the win starts and places slots from it.
    eng::Node* board = screen->getChildByTag(8);
    // Must be read between starting the timeline and the first frame: finish() may move the board
    // on, and the slots below would then be worked out from another x.
    float x = board->getPositionX();
    finish(screen);
    struct Slot {
        Vec2 local;
        Vec2 star;
    };
    // The first number of each local point depends on x: if x were 400, the first slot would be at
    // 554 - 400 + 308 = 462 on the board, and after the board has come to rest that has to land at
    // about (552, 92) on the stage.
    for (const Slot& s :
         {Slot{{554 - x + 308, 91}, {552, 92}}, Slot{{625 - x + 308, 129}, {623, 130}},
          Slot{{696 - x + 308, 98}, {694, 99}}, Slot{{623 - x + 310, 100}, {623, 100}}}) {
        Vec2 world = board->convertToWorldSpace(s.local);
        EXPECT_LT(world.distance(s.star), 4.f) << world.x << ", " << world.y;
    }
}

TEST_F(OverlayLayoutsTest, SupplyPanelExitsAreTheRootChildrenAtPositions22To26) {
    RecordingScreen* screen = load("25.ccbi");
    ASSERT_NE(screen, nullptr);
    stage(screen);
    play(screen, "Default Timeline");
    const auto& children = screen->getChildren();
    ASSERT_GE(children.size(), 27u);
    // Hides by place in the child list, not by tag or name, so the order in which the generator
    // adds the root's children is part of the contract.
    for (size_t i = 22; i <= 26; ++i) children[i]->setVisible(false);
    for (const char* exit : {"On6", "On7", "On8", "On9", "On10"}) {
        for (const Button& b : contractOf("25.ccbi").buttons) {
            if (b.callback == exit) tap(b.at);
        }
    }
    EXPECT_TRUE(screen->taps.empty()) << screen->taps.front();
    // The rest still answers in the supply form.
    tap(Vec2(70, 39));
    EXPECT_EQ(screen->taps, std::vector<std::string>{"On5"});
}

TEST_F(OverlayLayoutsTest, StartPlaneHoldersFlyTogetherFromTheRightToTheLeft) {
    RecordingScreen* screen = load("24.ccbi");
    ASSERT_NE(screen, nullptr);
    stage(screen);
    eng::Node* plane = screen->getChildByTag(101);
    eng::Node* special = screen->getChildByTag(102);
    // Run only far enough to apply the first keys; the loop below starts the same timeline again
    // from the beginning.
    ASSERT_TRUE(screen->player->runTimeline("Default Timeline"));
    EXPECT_GT(plane->getPositionX(), 800.f) << "comes in from off the screen";
    for (const char* timeline : {"Default Timeline", "Default Timeline2", "Default Timeline3"}) {
        ASSERT_TRUE(screen->player->runTimeline(timeline));
        // Relies on these timelines ending, which the timing test checks with a step limit.
        while (!screen->player->runningTimeline().empty()) {
            step(1);
            // The two holders are separate nodes, so they must match at every frame on the way,
            // not only at the ends.
            ASSERT_EQ(plane->getPosition(), special->getPosition()) << timeline;
        }
    }
    EXPECT_LT(plane->getPositionX(), -500.f) << "leaves the screen";
}

// Every picture a file names, and only pictures of the layouts' own folder.
TEST_F(OverlayLayoutsTest, EveryPictureNamedIsInThePack) {
    for (const Contract& c : contracts()) {
        SCOPED_TRACE(c.file);
        std::ifstream in(fs::path(s_packDir) / c.file);
        Json::Value doc;
        in >> doc;
        std::vector<std::string> pictures;
        // Walks the node tree without recursion. The stack holds pointers into doc, so doc must
        // not change during the walk. Lookups through the const reference n give a null value for
        // an absent key, so a node without key frames or children adds nothing.
        std::vector<const Json::Value*> stack{&doc["root"]};
        while (!stack.empty()) {
            const Json::Value& n = *stack.back();
            stack.pop_back();
            for (const char* key : {"file", "normal", "selected", "disabled"}) {
                if (n["properties"].isMember(key))
                    pictures.push_back(n["properties"][key].asString());
            }
            for (const std::string& timeline : n["keyframes"].getMemberNames()) {
                for (const Json::Value& k : n["keyframes"][timeline]["texture"]) {
                    pictures.push_back(k["value"].asString());
                }
            }
            for (const Json::Value& child : n["children"]) stack.push_back(&child);
        }
        // Without this, a file with no pictures would pass the loop below untested.
        EXPECT_FALSE(pictures.empty());
        for (const std::string& p : pictures) {
            EXPECT_TRUE(s_written.count(p)) << p;
            // rfind with position 0 tests the start only: "layout/a.png" gives 0,
            // "ui/layout/a.png" gives npos.
            EXPECT_EQ(p.rfind("layout/", 0), 0u) << p;
        }
    }
}

// --- rendering ------------------------------------------------------------------------------

struct Preview {
    std::string file;
    std::string timeline;  // "" for the file as read
    float seconds;         // into the timeline; past its end shows where it rests
    // Names the PNG and the failing case, so it has to be unique or a later preview overwrites an
    // earlier file.
    std::string shot;
};

const std::vector<Preview>& previews() {
    static const std::vector<Preview> kPreviews = {
        {"6.ccbi", "Default Timeline", 0.45f, "6-start-moving"},
        {"6.ccbi", "Default Timeline", kLong, "6-gun"},
        {"6.ccbi", "Default Timeline3", kLong, "6-knife"},
        {"6.ccbi", "Default Timeline5", kLong, "6-knife-limit"},
        {"7.ccbi", "Untitled Timeline", kLong, "7-paused"},
        {"7.ccbi", "Untitled Timeline2", 0.1f, "7-leaving"},
        {"8.ccbi", "Default Timeline", kLong, "8-lost"},
        {"8.ccbi", "Default Timeline2", 0.5f, "8-win-moving"},
        {"8.ccbi", "Default Timeline2", kLong, "8-won"},
        {"9.ccbi", "Default Timeline2", kLong, "9-row"},
        {"10.ccbi", "Default Timeline zhuan", 0.15f, "10-loading"},
        {"10.ccbi", "Default Timeline", 0.15f, "10-fading"},
        {"12.ccbi", "Default Timeline", 0.9f, "12-warning"},
        {"14.ccbi", "Default Timeline1", 0.7f, "14-wave"},
        {"19.ccbi", "Default Timeline", 0.8f, "19-hero0"},
        {"19.ccbi", "Untitled Timeline", 0.8f, "19-hero1"},
        {"19.ccbi", "Untitled Timeline2", 0.8f, "19-hero2"},
        {"23.ccbi", "Default Timeline", 0.15f, "23-popping"},
        {"23.ccbi", "Default Timeline", kLong, "23-announcing"},
        {"24.ccbi", "Default Timeline", kLong, "24-drop-point"},
        {"25.ccbi", "Default Timeline", kLong, "25-supplies"},
        {"25.ccbi", "Default Timeline3", kLong, "25-after-loss"},
        {"26.ccbi", "", 1.0f, "26-chest"},
        {"26.ccbi", "", 2.0f, "26-open"},
    };
    return kPreviews;
}

// Counts pixels that differ from the backdrop.
int drawnPixels(eng::Renderer& renderer, eng::Color4B backdrop) {
    int count = 0;
    // Samples each fourth pixel both ways: 120 rows by 200 columns, 24000 samples in all, so the
    // result counts samples and a small shape between them can be missed.
    for (int y = 0; y < 480; y += 4) {
        for (int x = 0; x < 800; x += 4) {
            eng::Color4B p = renderer.readPixel(x, y);
            if (p.r != backdrop.r || p.g != backdrop.g || p.b != backdrop.b) ++count;
        }
    }
    return count;
}

// The coins and clock give way to the limit board in survival and distance levels; the
// ammunition count shows only with the gun in hand. The pads show in every button set.
TEST_F(OverlayLayoutsTest, HudButtonSetsShowTheBackingsThatCount) {
    struct Case {
        const char* timeline;
        // Stands for the clock slot too, as the two are shown and hidden together.
        bool coins;
        bool ammo;
    };
    auto renderer = eng::Renderer::createOffscreen();
    // No colour layer is staged in this test, so black is what an undrawn spot is expected to
    // read.
    const eng::Color4B backdrop(0, 0, 0, 255);
    auto drawnAt = [&](Vec2 at) {
        // Layout points count y from the bottom and readPixel from the top, so y 442 is read at
        // row 479 - 442 = 37.
        eng::Color4B p = renderer->readPixel(int(at.x), int(479 - at.y));
        return p.r != backdrop.r || p.g != backdrop.g || p.b != backdrop.b;
    };
    for (const Case& c :
         {Case{"Default Timeline", true, true}, Case{"Default Timeline2", false, true},
          Case{"Default Timeline3", true, false}, Case{"Default Timeline4", true, true},
          Case{"Default Timeline5", false, false}, Case{"Default Timeline6", false, true}}) {
        SCOPED_TRACE(c.timeline);
        reset();
        RecordingScreen* screen = load("6.ccbi");
        ASSERT_NE(screen, nullptr);
        stage(screen);
        play(screen, c.timeline);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_EQ(drawnAt(Vec2(250, 442)), c.coins) << "coin slot";
        EXPECT_EQ(drawnAt(Vec2(240, 396)), c.coins) << "clock slot";
        EXPECT_EQ(drawnAt(Vec2(195, 348)), c.ammo) << "ammunition slot";
        for (Vec2 pad :
             {Vec2(190, 55), Vec2(350, 55), Vec2(270, 55), Vec2(710, 50), Vec2(757, 437)}) {
            EXPECT_TRUE(drawnAt(pad)) << pad.x << ", " << pad.y;
        }
    }
}

TEST_F(OverlayLayoutsTest, LayoutsDrawInTheirShownStatesAndNothingBefore) {
    const char* previewDir = std::getenv("QB_LAYOUT_PREVIEW_DIR");
    if (previewDir) fs::create_directories(previewDir);
    auto renderer = eng::Renderer::createOffscreen();
    ASSERT_NE(renderer, nullptr);
    const eng::Color4B backdrop(104, 166, 226, 255);
    for (const Preview& p : previews()) {
        SCOPED_TRACE(p.shot);
        reset();
        RecordingScreen* screen = load(p.file);
        ASSERT_NE(screen, nullptr);
        eng::Scene* scene = stage(eng::LayerColor::create(backdrop));
        // Placed as the level places them.
        if (p.file == "26.ccbi") {
            screen->setPosition(Vec2(-60, 80));
            screen->setScale(0.9f);
        }
        // The plane's layer stands 200 points up the map, and the view follows the hero (hanging
        // 194 points above the plane's holder) to the middle of the screen.
        if (p.file == "24.ccbi") screen->setPosition(Vec2(-10, 200 - (330 + 194 - 240)));
        scene->addChild(screen);
        if (!p.timeline.empty()) {
            ASSERT_TRUE(screen->player->runTimeline(p.timeline));
        }
        step(std::min(stepsFor(p.seconds), stepsFor(kLong)));
        eng::Director::instance().drawScene(*renderer);
        EXPECT_GT(drawnPixels(*renderer, backdrop), 100) << "draws next to nothing";
        EXPECT_TRUE(eng::FileUtils::instance().unusableFiles().empty())
            << eng::FileUtils::instance().unusableFiles().begin()->first;
        if (previewDir) renderer->savePNG((fs::path(previewDir) / (p.shot + ".png")).string());
    }
    // The overlays made with the level, and the prize panel kept by its owners, show nothing
    // until their timelines run.
    for (const char* file : {"6.ccbi", "7.ccbi", "8.ccbi", "9.ccbi", "23.ccbi"}) {
        SCOPED_TRACE(file);
        reset();
        eng::Scene* scene = stage(eng::LayerColor::create(backdrop));
        scene->addChild(load(file));
        step(1);
        eng::Director::instance().drawScene(*renderer);
        EXPECT_EQ(drawnPixels(*renderer, backdrop), 0);
    }
}

// --- as the screens' code dresses them, from the whole pack ---------------------------------

// The pictures the loading, start-plane and wave-banner code adds to its layouts, with the least
// size each needs (an animation frame is cut from its file with a fixed rectangle).
struct AddedPicture {
    std::string file;
    int minWidth = 1;
    int minHeight = 1;
    int maxWidth = 4096;
    int maxHeight = 4096;
};

std::vector<AddedPicture> picturesTheOverlaysAdd() {
    std::vector<AddedPicture> pictures = {{"loading.png"},
                                          {"tu8/feijiti.png"},
                                          {"guide/box/ganzi.png"},
                                          // The box is the first of its two opening frames.
                                          {"guide/box/1.png", 106, 108},
                                          {"guide/box/2.png", 106, 108}};
    // Each number goes into the wave banner's round socket, 80 across.
    for (int n = 1; n <= 9; ++n) {
        pictures.push_back({"tu10/" + std::to_string(n) + ".png", 1, 1, 80, 80});
    }
    // The plane shows three mission pictures in the drop-in levels but the bosses'.
    for (int level = 0; IsDropInLevel(level); ++level) {
        if (IsBossLevel(level)) continue;
        for (int slot = 0; slot < 3; ++slot) {
            pictures.push_back({"Tile/QuestionInfo/" + std::to_string(3 * level + slot) + ".png"});
        }
    }
    return pictures;
}

TEST(OverlayPictures, EveryPictureTheOverlaysAddIsInThePackAtItsSize) {
    for (const AddedPicture& p : picturesTheOverlaysAdd()) {
        SCOPED_TRACE(p.file);
        qbtest::Picture picture =
            qbtest::decodePicture((fs::path(QB_ASSETS_DIR) / p.file).string());
        EXPECT_GE(picture.width, p.minWidth);
        EXPECT_GE(picture.height, p.minHeight);
        EXPECT_LE(picture.width, p.maxWidth);
        EXPECT_LE(picture.height, p.maxHeight);
    }
}

float lightness(eng::Color4B p) {
    return 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
}

// Shots of the dressed screens go to QB_LAYOUT_PREVIEW_DIR too, when it is set.
void keepShot(eng::Renderer& renderer, const std::string& shot) {
    if (const char* dir = std::getenv("QB_LAYOUT_PREVIEW_DIR")) {
        fs::create_directories(dir);
        renderer.savePNG((fs::path(dir) / (shot + ".png")).string());
    }
}

// The longest tip, set as the loading screen's code sets it.
eng::LabelTTF* loadingTip() {
    eng::ValueMap tips = eng::readPlistFile("tips.xml");
    std::string longest;
    for (const auto& [key, tip] : tips) {
        if (tip.asString().size() > longest.size()) longest = tip.asString();
    }
    auto* label = eng::LabelTTF::create(longest, "Arial", 22, eng::Size(26, 306),
                                        eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    label->setColor(eng::Color3B(0, 0, 0));
    label->setAnchorPoint(Vec2());
    label->setPosition(Vec2(403, 89));
    return label;
}

// Forced visible, the loading screen reads: a dark backdrop, the word, and the black tip on a
// light column; its fade-out takes the code's word and tip with it.
TEST_F(OverlayLayoutsTest, LoadingScreenShowsItsTipOnLightPaperAndFadesWhole) {
    useWholePack();
    RecordingScreen* screen = load("10.ccbi");
    ASSERT_NE(screen, nullptr);
    screen->getChildByTag(1)->addChild(loadingTip());
    auto* word = eng::Sprite::create("loading.png");
    ASSERT_NE(word, nullptr);
    word->setPosition(Vec2(400, 430));
    screen->addChild(word);
    const eng::Color4B backdrop(104, 166, 226, 255);
    eng::Scene* scene = stage(eng::LayerColor::create(backdrop));
    scene->addChild(screen);
    auto renderer = eng::Renderer::createOffscreen();
    ASSERT_TRUE(screen->player->runTimeline("Default Timeline zhuan"));
    step(stepsFor(0.15f));
    eng::Director::instance().drawScene(*renderer);
    keepShot(*renderer, "10-dressed");
    auto at = [&](int x, int y) { return renderer->readPixel(x, 479 - y); };

    int light = 0, dark = 0, all = 0;
    for (int y = 89; y < 89 + 306; ++y) {
        for (int x = 403; x < 403 + 26; ++x, ++all) {
            float l = lightness(at(x, y));
            light += l > 200;
            dark += l < 90;
        }
    }
    EXPECT_GT(light, all / 2) << "the column is light behind the text";
    EXPECT_GT(dark, all / 20) << "the tip's black letters show";
    for (Vec2 p : {Vec2(80, 400), Vec2(200, 150), Vec2(620, 300), Vec2(760, 460)}) {
        EXPECT_LT(lightness(at(int(p.x), int(p.y))), 80.f) << p.x << ", " << p.y;
    }
    int bright = 0;
    for (int y = 405; y < 455; ++y) {
        for (int x = 250; x < 550; ++x) bright += lightness(at(x, y)) > 230;
    }
    EXPECT_GT(bright, 300) << "the word shows on the dark";

    play(screen, "Default Timeline");
    eng::Director::instance().drawScene(*renderer);
    EXPECT_EQ(drawnPixels(*renderer, backdrop), 0) << "something stays after the fade";
}

// The banner with the numbers its code adds (the third shown), and the plane with its body,
// exhaust and the first level's missions: shots to judge them by, and the numbers and missions
// must stay on their banner and board.
TEST_F(OverlayLayoutsTest, BannerAndPlaneCarryThePicturesTheirCodeAdds) {
    useWholePack();
    auto renderer = eng::Renderer::createOffscreen();
    const eng::Color4B backdrop(104, 166, 226, 255);
    {
        RecordingScreen* banner = load("14.ccbi");
        ASSERT_NE(banner, nullptr);
        eng::Node* holder = banner->getChildByTag(102);
        for (int n = 1; n <= 9; ++n) {
            auto* number = eng::Sprite::create("tu10/" + std::to_string(n) + ".png");
            ASSERT_NE(number, nullptr);
            number->setVisible(n == 3);
            holder->addChild(number, 0, 20 + n);
        }
        eng::Scene* scene = stage(eng::LayerColor::create(backdrop));
        scene->addChild(banner);
        ASSERT_TRUE(banner->player->runTimeline("Default Timeline1"));
        for (float seconds : {0.2f, 0.7f, 1.3f}) {
            step(stepsFor(seconds) - g_step);
            eng::Director::instance().drawScene(*renderer);
            keepShot(*renderer, "14-dressed-" + std::to_string(int(seconds * 10)));
        }
    }
    reset();
    {
        RecordingScreen* plane = load("24.ccbi");
        ASSERT_NE(plane, nullptr);
        eng::Node* holder = plane->getChildByTag(101);
        plane->getChildByTag(102)->setVisible(false);
        auto* body = eng::Sprite::create("tu8/feijiti.png");
        body->setAnchorPoint(Vec2());
        holder->addChild(body);
        auto* exhaust = eng::ParticleSystem::create("tu8/1.plist");
        ASSERT_NE(exhaust, nullptr);
        exhaust->setPosition(Vec2(440, 210));
        holder->addChild(exhaust);
        for (int slot = 0; slot < 3; ++slot) {
            auto* mission =
                eng::Sprite::create("Tile/QuestionInfo/" + std::to_string(slot) + ".png");
            mission->setAnchorPoint(Vec2());
            mission->setPosition(Vec2(480, 93 - 40 * slot));
            holder->addChild(mission);
        }
        eng::Scene* scene = stage(eng::LayerColor::create(backdrop));
        plane->setPosition(Vec2(-10, 200 - (330 + 194 - 240)));
        scene->addChild(plane);
        g_step = 0;
        ASSERT_TRUE(plane->player->runTimeline("Default Timeline"));
        for (float seconds : {0.8f, 1.6f}) {
            step(stepsFor(seconds) - g_step);
            eng::Director::instance().drawScene(*renderer);
            keepShot(*renderer, "24-dressed-" + std::to_string(int(seconds * 10)));
        }
        ASSERT_TRUE(plane->player->runTimeline("Default Timeline3"));
        step(stepsFor(0.4f));
        eng::Director::instance().drawScene(*renderer);
        keepShot(*renderer, "24-dressed-leaving");
    }
}

// The won panel as its code dresses it (task marks and texts, star slots, the counters at their
// widest) and the button row once it is in: drawn apart, no pixel of one lies under the other,
// and each counter's digits sit in the middle of their slot.
struct Counter {
    Vec2 at;  // the number's bottom left corner
    float scale;
    const char* widest;
};
const Counter kCounters[] = {
    {{654, 388}, 1.f, "888"}, {{619, 301}, 1.1f, "888"}, {{573, 205}, 1.2f, "8888"}};

RecordingScreen* dressedWinPanel(RecordingScreen* panel, bool withNumbers) {
    for (int slot = 0; slot < 3; ++slot) {
        eng::Node* holder = panel->getChildByTag(201 + slot);
        holder->addChild(eng::Sprite::create(slot == 0 ? "tu5/kuai.png" : "tu5/kuai2.png"));
        auto* text = eng::Sprite::create("Tile/QuestionInfo/" + std::to_string(slot) + ".png");
        text->setAnchorPoint(Vec2());
        text->setPosition(Vec2(-124, -12));
        holder->addChild(text);
    }
    eng::Node* board = panel->getChildByTag(8);
    float x = board->getPositionX();
    for (Vec2 at : {Vec2(554 + 308, 91), Vec2(625 + 308, 129), Vec2(696 + 308, 98)}) {
        auto* slot = eng::Sprite::create("tu5/xingxing/hei.png");
        slot->setPosition(at - Vec2(x, 0));
        board->addChild(slot);
    }
    if (!withNumbers) return panel;
    for (const Counter& c : kCounters) {
        auto* number = eng::LabelAtlas::create(c.widest, "tu5/suzi.png", 20, 19, '0');
        number->setPosition(c.at);
        number->setScale(c.scale);
        panel->addChild(number, 1);
    }
    return panel;
}

TEST_F(OverlayLayoutsTest, WonPanelAndItsRowLieSideBySideAndCountersSitInTheirSlots) {
    useWholePack();
    auto renderer = eng::Renderer::createOffscreen();
    const eng::Color4B backdrop(104, 166, 226, 255);
    // What the file draws at the end of its timeline, alone on the backdrop (rows from the top).
    auto drawAlone = [&](const std::string& file, const std::string& timeline,
                         bool dressed) -> std::vector<eng::Color4B> {
        reset();
        RecordingScreen* screen = load(file);
        eng::Scene* scene = stage(eng::LayerColor::create(backdrop));
        scene->addChild(screen);
        EXPECT_TRUE(screen->player->runTimeline(timeline));
        finish(screen);
        if (dressed) dressedWinPanel(screen, true);
        eng::Director::instance().drawScene(*renderer);
        std::vector<eng::Color4B> pixels;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 800; ++x) pixels.push_back(renderer->readPixel(x, y));
        }
        return pixels;
    };
    auto drawn = [&](eng::Color4B p) {
        return p.r != backdrop.r || p.g != backdrop.g || p.b != backdrop.b;
    };
    std::vector<eng::Color4B> panel = drawAlone("8.ccbi", "Default Timeline2", true);
    std::vector<eng::Color4B> row = drawAlone("9.ccbi", "Default Timeline2", false);
    int shared = 0;
    Vec2 first;
    for (size_t i = 0; i < panel.size(); ++i) {
        if (!drawn(panel[i]) || !drawn(row[i])) continue;
        if (shared++ == 0) first = Vec2(float(i % 800), float(479 - int(i / 800)));
    }
    EXPECT_EQ(shared, 0) << "first at " << first.x << ", " << first.y;

    // Without the numbers: from the middle of each counter's digits, the slot's fill reaches as
    // far up as down, and past the digits on every side.
    reset();
    RecordingScreen* bare = load("8.ccbi");
    stage(eng::LayerColor::create(backdrop))->addChild(bare);
    ASSERT_TRUE(bare->player->runTimeline("Default Timeline2"));
    finish(bare);
    dressedWinPanel(bare, false);
    eng::Director::instance().drawScene(*renderer);
    auto at = [&](float x, float y) { return renderer->readPixel(int(x), int(479 - y)); };
    auto same = [](eng::Color4B a, eng::Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
    };
    for (const Counter& c : kCounters) {
        SCOPED_TRACE(c.at.y);
        const float width = 20 * c.scale * float(std::string(c.widest).size());
        const float height = 19 * c.scale;
        const Vec2 middle = c.at + Vec2(width / 2, height / 2);
        const eng::Color4B fill = at(middle.x, middle.y);
        auto reach = [&](Vec2 step) {
            float d = 0;
            while (d < 200 && same(at(middle.x + step.x * d, middle.y + step.y * d), fill)) ++d;
            return d;
        };
        const float up = reach(Vec2(0, 1)), down = reach(Vec2(0, -1));
        EXPECT_NEAR(up, down, 2.f);
        EXPECT_GE(std::min(up, down), height / 2 + 3);
        EXPECT_GE(reach(Vec2(-1, 0)), width / 2 + 3);
        EXPECT_GE(reach(Vec2(1, 0)), width / 2 + 3);
    }
}

// In the tutorial the plane's first "repeat" lowers the box, opens it and hands on to the
// tutorial 1.7 s later (1 s down, two 0.1 s frames, 0.5 s wait), through the plane: the plane
// must still be there, so its second "repeat" and the leaving that ends in "flyout" (which
// removes it) must take longer.
TEST_F(OverlayLayoutsTest, StartPlaneStaysUntilTheSupplyBoxIsOpen) {
    constexpr float kBoxSequence = 1.0f + 2 * 0.1f + 0.5f;
    RecordingScreen* screen = load("24.ccbi");
    ASSERT_NE(screen, nullptr);
    stage(screen);
    g_step = 0;
    play(screen, "Default Timeline2");
    play(screen, "Default Timeline3");
    ASSERT_FALSE(screen->calls.empty());
    EXPECT_EQ(screen->calls.back().first, "flyout");
    int flyout = screen->calls.back().second;
    EXPECT_GT(flyout, stepsFor(kBoxSequence)) << flyout * eng::kFrameInterval << " s";
}

}  // namespace
