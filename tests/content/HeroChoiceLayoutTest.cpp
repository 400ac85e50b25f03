// "20.ccbi" of the built pack read back with the engine's layout reader into a stand-in of hero
// selection: the holders where the code puts the buttons and names, the cards behind them, and
// the timelines with their callbacks on their last steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::Vec2;

// Number of the main loop turn under way. It is raised before each turn, so a callback fired
// during the first turn is recorded with 1. It sits outside the fixture so that StandIn can read
// it.
int g_step = 0;

// Being a Layer lets the screen be built by a loader and placed in a scene; being a LayoutOwner
// lets it supply the timeline callbacks.
class StandIn : public eng::Layer, public eng::LayoutOwner {
public:
    static StandIn* create() {
        auto* screen = new StandIn();
        screen->autorelease();
        return screen;
    }
    // Accepts every name, so a wrongly named callback shows up in calls instead of failing to
    // resolve. The step is read when the callback fires, not when it is resolved. The lambda holds
    // a plain pointer to this screen and must not run after the screen is gone.
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override {
        return [this, name](eng::Node*) { calls.emplace_back(name, g_step); };
    }
    std::vector<std::pair<std::string, int>> calls;

private:
    StandIn() = default;
};

class HeroChoiceLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        g_step = 0;
        eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
        // The root only passes the cast below if the layout builds it through this loader.
        library.registerLoader("ccbChoseHero",
                               std::make_shared<eng::LayerLoader>(&StandIn::create));
        eng::LayoutReader reader(library);
        ::testing::internal::CaptureStderr();
        // The cast gives null both when reading yields nothing and when the root is of another
        // type. The assertion therefore prints the captured log.
        m_screen = dynamic_cast<StandIn*>(reader.readNodeGraphFromFile("20.ccbi"));
        m_log = ::testing::internal::GetCapturedStderr();
        // The reader is local to SetUp; the RefPtr keeps the player alive for the test body.
        m_player = reader.getTimelinePlayer();
        ASSERT_NE(m_screen, nullptr) << m_log;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(m_screen);
        // play() advances time through the director's main loop, so the screen has to belong to
        // the running scene.
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::TextureCache::instance().removeAllTextures();
        eng::FileUtils::instance().setAssetRoot(m_root);
    }
    // Runs the timeline to its end; the steps it took.
    int play(const std::string& timeline) {
        // Restarts the count, so that steps are relative to this timeline.
        g_step = 0;
        EXPECT_TRUE(m_player->runTimeline(timeline)) << timeline;
        // The cap of 1000 ends the loop for a timeline that never finishes; the returned 1000 then
        // fails the caller's comparison with 56 or 70.
        while (!m_player->runningTimeline().empty() && g_step < 1000) {
            ++g_step;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
        return g_step;
    }
    // The card sprite whose picture ends with `name`.
    eng::Sprite* card(const std::string& name) {
        // Searches direct children only and returns the first match, or null. The length test
        // comes first because the unsigned subtraction would wrap for a file name shorter than the
        // suffix.
        for (eng::Node* child : m_screen->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            const std::string file =
                sprite && sprite->getTexture() ? sprite->getTexture()->name() : "";
            if (file.size() >= name.size() &&
                file.compare(file.size() - name.size(), name.size(), name) == 0)
                return sprite;
        }
        return nullptr;
    }

    // Not owned here: the pointer is good only while the scene holding the screen lives, which is
    // until TearDown resets the director.
    StandIn* m_screen = nullptr;
    eng::RefPtr<eng::TimelinePlayer> m_player;
    std::string m_log;
    std::string m_root;
};

TEST_F(HeroChoiceLayoutTest, TheCardsRiseToWhereTheCodePutsTheButtonsAndNames) {
    EXPECT_EQ(m_log, "");
    EXPECT_EQ(play("Default Timeline"), 56);
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(m_screen->calls.size(), 1u);
    EXPECT_EQ(m_screen->calls[0], std::make_pair(std::string("start"), 56));
    struct Holder {
        int tag;
        Vec2 at;
    };
    // Tags do not run from left to right: 2 is the left holder, 1 the right one and 3 the one
    // between them.
    for (const Holder& h : {Holder{2, {107, 235}}, Holder{1, {695, 235}}, Holder{3, {400, 400}}}) {
        SCOPED_TRACE(h.tag);
        eng::Node* holder = m_screen->getChildByTag(h.tag);
        ASSERT_NE(holder, nullptr);
        EXPECT_NEAR(holder->getPositionX(), h.at.x, 0.01f);
        EXPECT_NEAR(holder->getPositionY(), h.at.y, 0.01f);
    }
    // The names stand in the upper half of their cards, beside the portraits.
    for (int tag : {101, 102}) {
        eng::Node* name = m_screen->getChildByTag(tag);
        ASSERT_NE(name, nullptr) << tag;
        // The name must stand above y = 275, that is more than 40 above the side cards' position
        // of 235.
        EXPECT_GT(name->getPositionY(), 235 + 40) << tag;
    }
    struct Card {
        const char* picture;
        Vec2 at;
        eng::Size size;
    };
    for (const Card& c : {Card{"layout/20/card_a.png", {107, 235}, {199, 359}},
                          Card{"layout/20/card_b.png", {695, 235}, {199, 359}},
                          Card{"layout/20/card_machine.png", {410, 232}, {333, 360}}}) {
        SCOPED_TRACE(c.picture);
        eng::Sprite* sprite = card(c.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getPosition(), c.at);
        EXPECT_EQ(sprite->getContentSize(), c.size);
    }
}

TEST_F(HeroChoiceLayoutTest, EachChosenCardsTimelineEndsWithItsCallback) {
    struct Chosen {
        const char* timeline;
        const char* callback;
        int holder;  // the chosen hero's holder stays; the others fade out
    };
    // The three timelines play in turn on one screen, so each must also undo what the one before
    // left. Holder 1 ends "Default Timeline1" at opacity 0 and has to end "Default Timeline2" at
    // 255.
    for (const Chosen& c :
         {Chosen{"Default Timeline1", "over", 2}, Chosen{"Default Timeline2", "over1", 1},
          Chosen{"Default Timeline3", "over2", 3}}) {
        SCOPED_TRACE(c.timeline);
        // Drops the previous timeline's callback, so that exactly one entry is expected each
        // round.
        m_screen->calls.clear();
        EXPECT_EQ(play(c.timeline), 70);
        ASSERT_EQ(m_screen->calls.size(), 1u);
        EXPECT_EQ(m_screen->calls[0], std::make_pair(std::string(c.callback), 70));
        for (int holder : {1, 2, 3}) {
            eng::Node* node = m_screen->getChildByTag(holder);
            EXPECT_EQ(node->getOpacity(), holder == c.holder ? 255 : 0) << holder;
            if (holder == c.holder) {
                // The chosen holder must also end enlarged; the scale of the faded ones is left
                // unchecked.
                EXPECT_GT(node->getScale(), 1.f);
            }
        }
    }
}

}  // namespace
