// The layout builder that the screens' generators use: what it writes reads back through the
// engine's reader as built, and the slips a generator can make fail when the document is made.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Json.h"
#include "content/layout/LayoutBuilder.h"
#include "content/layout/LayoutMotion.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

using namespace content::layout;
using eng::Vec2;

// Root class for the sample layout. It answers whatever callback name the reader asks for with a
// function that appends to its own lists, so a test can compare which callbacks fired and when.
// Those functions hold a plain pointer to the screen, so it has to outlive them.
class Screen : public eng::Layer, public eng::LayoutOwner {
public:
    static Screen* create() {
        auto* screen = new Screen();
        screen->autorelease();
        return screen;
    }
    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override {
        return [this, name](eng::Ref*) { taps.push_back(name); };
    }
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override {
        // The step number is read when the callback fires, not when the name is resolved, which
        // gives entries such as "done@70".
        return [this, name](eng::Node*) { calls.push_back(name + "@" + std::to_string(steps)); };
    }
    std::vector<std::string> taps, calls;
    int steps = 0;

private:
    Screen() = default;
};

// The tests below depend on its details: the holder is root child 0 with tag 7, the menu is child
// 1, and "Out" ends at 0.5 s. Each call builds an equal but separate document, so a test may
// change its copy.
LayoutDocument sampleDocument() {
    LayoutDocument doc(screen("ccbSample"));
    // The later callback is given first, so the read-back test also shows that firing follows time
    // and not the order of the calls.
    doc.timeline("In", 1.f).callback(1.f, "done").callback(0.5f, "half");
    doc.timeline("Out", 0.5f);
    LayoutNode& holder = doc.root().add(node(Vec2(100, 50)));
    holder.tag(7).scale(0.5f);
    easeMove(holder, "In", Vec2(-100, 50), Vec2(100, 50), 0, 1.f);
    LayoutNode& buttons = doc.root().add(menu());
    buttons.add(imageItem("a.png", "a_on.png", "On1", Vec2(400, 240))).tag(3);
    return doc;
}

TEST(OverlayLayoutsBuilder, WritesWholeNumbersAsIntegersAndKeepsFileOrder) {
    Json::Value json = sampleDocument().toJson();
    const Json::Value& holder = json["root"]["children"][0];
    EXPECT_TRUE(holder["tag"].isInt());
    EXPECT_TRUE(holder["properties"]["position"][0].isInt());
    EXPECT_TRUE(holder["properties"]["scale"].isDouble());
    EXPECT_EQ(json["root"]["children"][1]["class"].asString(), "Menu");
    EXPECT_EQ(json["timelines"][0]["name"].asString(), "In");
    // The text is the same for the same calls.
    EXPECT_EQ(content::jsonText(json), content::jsonText(sampleDocument().toJson()));
}

TEST(OverlayLayoutsBuilder, ReadsBackThroughTheEngineReaderAsBuilt) {
    eng::Director::instance().reset();
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    // The root class named in the document needs a loader of its own; the default ones cover the
    // plain node and the menu.
    library.registerLoader("ccbSample", std::make_shared<eng::LayerLoader>(&Screen::create));
    eng::LayoutReader reader(library);
    eng::TimelinePlayer* player = nullptr;
    ::testing::internal::CaptureStderr();
    eng::Node* root = reader.readNodeGraphFromText(content::jsonText(sampleDocument().toJson()),
                                                   "sample.ccbi", nullptr, &player);
    std::string log = ::testing::internal::GetCapturedStderr();
    // Only the pictures are missing here.
    EXPECT_EQ(log.find("unknown"), std::string::npos) << log;
    auto* screen = dynamic_cast<Screen*>(root);
    ASSERT_NE(screen, nullptr) << log;
    ASSERT_NE(player, nullptr);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(screen);
    eng::Director::instance().runWithScene(scene);
    eng::Node* holder = screen->getChildByTag(7);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getPosition(), Vec2(100, 50));
    EXPECT_FLOAT_EQ(holder->getScaleX(), 0.5f);

    ASSERT_TRUE(player->runTimeline("In"));
    // Starting a timeline has to apply its first keys at once, before any frame passes; otherwise
    // the holder would show at its resting place for a moment.
    EXPECT_EQ(holder->getPosition(), Vec2(-100, 50));
    // One second takes 70 steps here, so 80 leaves ten more in which a callback fired a second
    // time would show up in the list.
    for (int i = 0; i < 80; ++i) {
        ++screen->steps;
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    EXPECT_EQ(holder->getPosition(), Vec2(100, 50));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"half@35", "done@70"}));
    eng::Director::instance().reset();
}

TEST(OverlayLayoutsBuilder, EasedMovesArriveSlowly) {
    LayoutDocument doc(screen("ccbSample"));
    doc.timeline("Go", 1.f);
    LayoutNode& n = doc.root().add(node());
    easeMove(n, "Go", Vec2(0, 0), Vec2(100, 0), 0, 1.f);
    Json::Value json = doc.toJson();
    const Json::Value& keys = json["root"]["children"][0]["keyframes"]["Go"]["position"];
    ASSERT_EQ(keys.size(), static_cast<unsigned>(kEaseSegments + 1));
    // The last key must hit the target exactly, since the node rests on it.
    EXPECT_EQ(keys[kEaseSegments]["value"][0].asFloat(), 100.f);
    float firstStep = keys[1]["value"][0].asFloat() - keys[0]["value"][0].asFloat();
    float lastStep =
        keys[kEaseSegments]["value"][0].asFloat() - keys[kEaseSegments - 1]["value"][0].asFloat();
    // The first segment has to cover more than four times the distance of the last: with 20 points
    // in the first, the last must stay under 5.
    EXPECT_GT(firstStep, 4 * lastStep);
}

TEST(OverlayLayoutsBuilder, ListsEveryPictureOnce) {
    LayoutDocument doc(sampleDocument());
    LayoutNode& picture = doc.root().add(sprite("a.png", Vec2()));
    // "a.png" is now named by the menu item, by this sprite and by a key, while "b.png" occurs
    // only as a key, so the list must drop repeats and look into key frames too.
    picture.textureKey("Out", 0, "b.png").textureKey("Out", 0.5f, "a.png");
    EXPECT_EQ(doc.pictures(), (std::vector<std::string>{"a.png", "a_on.png", "b.png"}));
}

// Each slip is applied to a fresh sample, and the exception is expected from toJson(), not from
// the call that makes the slip.
TEST(OverlayLayoutsBuilder, RefusesWhatTheReaderWouldOnlyLog) {
    struct Slip {
        const char* what;
        std::function<void(LayoutDocument&)> make;
    };
    // The entries lean on the sample: a key at 0.6 s is late because "Out" ends at 0.5 s, and tag
    // 7 clashes with the holder's.
    const std::vector<Slip> slips = {
        {"key frames of an unknown timeline",
         [](LayoutDocument& d) { d.root().add(node()).moveKey("Nope", 0, Vec2()); }},
        {"a key after the end",
         [](LayoutDocument& d) { d.root().add(node()).moveKey("Out", 0.6f, Vec2()); }},
        {"two keys of one property at one time",
         [](LayoutDocument& d) {
             d.root().add(node()).visibleKey("Out", 0, true).visibleKey("Out", 0, false);
         }},
        {"a callback on a node that is not a menu item",
         [](LayoutDocument& d) { d.root().add(sprite("a.png", Vec2())).callback("On2"); }},
        {"two siblings with one tag", [](LayoutDocument& d) { d.root().add(node()).tag(7); }},
        {"an image key on a plain node",
         [](LayoutDocument& d) { d.root().add(node()).textureKey("Out", 0, "a.png"); }},
        {"a picture and a sheet frame keyed in one timeline",
         [](LayoutDocument& d) {
             d.root()
                 .add(frameSprite("coin_0.png", Vec2()))
                 .textureKey("Out", 0, "a.png")
                 .key("Out", "spriteFrame", 0.2f, "coin_1.png");
         }},
        {"an autoplay naming no timeline", [](LayoutDocument& d) { d.autoplay("Nope"); }},
        {"a chain to no timeline", [](LayoutDocument& d) { d.timeline("Loop", 1).next("Nope"); }},
    };
    for (const Slip& slip : slips) {
        LayoutDocument doc = sampleDocument();
        slip.make(doc);
        EXPECT_THROW(doc.toJson(), std::logic_error) << slip.what;
    }
    LayoutDocument doc = sampleDocument();
    // These three slips are refused by the builder calls themselves, without toJson().
    EXPECT_THROW(doc.timeline("In", 1), std::logic_error) << "a timeline given twice";
    EXPECT_THROW(doc.timeline("Late", 1).callback(2, "late"), std::logic_error);
    EXPECT_THROW(doc.root().key("Out", "size", 0, 1), std::logic_error);
}

}  // namespace
