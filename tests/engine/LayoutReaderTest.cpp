/*
 * Layout documents written as JSON text, plus one fixture file, are turned into node trees, and
 * the trees are compared with what the text asks for. Most tests go through the fixture's read
 * helpers, which take the JSON and sometimes an owner; the file tests build a LayoutReader on the
 * fixture's loader library instead. TestScreen objects record what the reader hands them (members,
 * custom properties, menu taps), so a test can see whether the root or the owner received it. Bad
 * input is judged by two things together: how much of the tree survives, and which message reaches
 * stderr. Loaders have to be registered before the document that names them is read.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace layout_test {
namespace {

using eng::Node;
using eng::RefPtr;
using eng::TouchDispatcher;
using eng::Vec2;

// The four children carry tags 1 to 4 in the order they are written, which the order check relies
// on. Scale appears both as a pair and as a single number, and the sprites take their image once
// from a picture file and once from a named frame.
const char* const kTree = R"({
  "version": 1,
  "root": {
    "class": "Node", "properties": {"name": "root", "contentSize": [800, 480]},
    "children": [
      {"class": "Sprite", "tag": 1,
       "properties": {"file": "big.png", "position": [10, 20], "anchor": [0, 1], "scale": [2, 3],
                      "rotation": 45, "opacity": 128, "color": [255, 0, 10], "flipX": true}},
      {"class": "Layer", "tag": 2, "properties": {"visible": false},
       "children": [{"class": "Sprite", "tag": 21, "properties": {"frame": "frame_b"}}]},
      {"class": "LayerColor", "tag": 3, "properties": {"color": [20, 20, 20], "opacity": 200}},
      {"class": "Node", "tag": 4, "properties": {"scale": 0.5}}
    ]
  }
})";

TEST_F(LayoutTest, ReadsATreeWithTagsInFileOrder) {
    RefPtr<Node> root(read(kTree));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->getChildrenCount(), 4);
    const auto& children = root->getChildren();
    // Index and tag differ by one: the child at index 0 must have tag 1, the one at index 3 tag 4.
    // A reader that reordered siblings would fail here even if the lookups by tag still worked.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(children[i]->getTag(), i + 1) << "position " << i;

    auto* sprite = dynamic_cast<eng::Sprite*>(root->getChildByTag(1));
    ASSERT_NE(sprite, nullptr);
    // The document gives this sprite no contentSize, so 64 x 32 comes from its picture. The scale
    // of [2, 3] is kept apart and does not enlarge it.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(64, 32));
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 3);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 45);
    EXPECT_EQ(sprite->getOpacity(), 128);
    EXPECT_EQ(sprite->getColor(), eng::Color3B(255, 0, 10));
    EXPECT_TRUE(sprite->isFlipX());

    Node* layer = root->getChildByTag(2);
    ASSERT_NE(dynamic_cast<eng::Layer*>(layer), nullptr);
    EXPECT_FALSE(layer->isVisible());
    auto* framed = dynamic_cast<eng::Sprite*>(layer->getChildByTag(21));
    ASSERT_NE(framed, nullptr);
    // A sprite made from "frame" must show what the shared cache holds under that name, not a
    // picture loaded from a file.
    EXPECT_EQ(framed->getSpriteFrame(),
              eng::SpriteFrameCache::instance().getSpriteFrameByName("frame_b"));

    auto* colour = dynamic_cast<eng::LayerColor*>(root->getChildByTag(3));
    ASSERT_NE(colour, nullptr);
    // No size is written for this layer in the document; it has to come out as 800 x 480 all the
    // same.
    EXPECT_EQ(colour->getContentSize(), eng::Size(800, 480));
    EXPECT_EQ(colour->getColor(), eng::Color3B(20, 20, 20));
    // The colour list has three channels, so the alpha of a colour layer is given by "opacity"
    // alone.
    EXPECT_EQ(colour->getOpacity(), 200);
    // A single number scales both axes. The y axis is the one to check, since a reader that used
    // the number for x alone would leave it at 1.
    EXPECT_FLOAT_EQ(root->getChildByTag(4)->getScaleY(), 0.5f);
}

TEST_F(LayoutTest, RootOfARegisteredNameIsTheGameClass) {
    // The name in the file is the registered loader name, not the C++ class name.
    library.registerLoader("MainMenu", std::make_shared<eng::LayerLoader>(&TestScreen::create));
    // The root's own properties are applied to the game class too, so touchEnabled must reach the
    // object that the registered create function made.
    RefPtr<Node> root(read(R"({"root": {"class": "MainMenu",
                                         "properties": {"touchEnabled": true}}})"));
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isTouchEnabled());

    // The next read is meant to fail and would write an error, so logging is off for it.
    // "TestScreen" is the C++ name and not a registered one, so the reader finds no loader and
    // returns null.
    eng::setLogEnabled(false);
    EXPECT_EQ(read(R"({"root": {"class": "TestScreen"}})"), nullptr);
}

TEST_F(LayoutTest, MembersAreBoundThroughTheRootOrTheOwner) {
    // Four bindings in one document: the root binding itself, a child bound to the root by
    // default, a child sent to the owner by memberTarget, and a name that is turned down.
    const char* json = R"({"root": {"class": "ccbTestScreen", "member": "m_pSelf",
      "children": [
        {"class": "Sprite", "tag": 5, "member": "m_pIcon"},
        {"class": "Node", "tag": 6, "member": "m_pHolder", "memberTarget": "owner"},
        {"class": "Node", "tag": 7, "member": "m_pRefused"}
      ]}})";
    // The owner is a second TestScreen, separate from the root, so that the two members maps show
    // which object was asked for each name.
    TestScreen* owner = TestScreen::create();
    RefPtr<TestScreen> keepOwner(owner);
    std::string log;
    ::testing::internal::CaptureStderr();
    RefPtr<Node> root(read(json, owner));
    log = ::testing::internal::GetCapturedStderr();
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->members.at("m_pSelf"), screen);
    EXPECT_EQ(screen->members.at("m_pIcon"), screen->getChildByTag(5));
    // Together with the next check this shows that memberTarget replaces the root as the receiver;
    // the root is not told about the name as well.
    EXPECT_EQ(screen->members.count("m_pHolder"), 0u);
    EXPECT_EQ(owner->members.at("m_pHolder"), screen->getChildByTag(6));
    // A refused name costs a log message and nothing more: the tree is still returned and the
    // other members are bound.
    EXPECT_NE(log.find("member \"m_pRefused\" was not taken"), std::string::npos) << log;
}

// The receiver here is the document root, as no owner is passed to read. A child's custom
// properties go there too: "fromChild" is written on a plain Node but arrives in the screen's map,
// beside the root's own entries.
TEST_F(LayoutTest, CustomPropertiesGoToTheOwnerNode) {
    RefPtr<Node> root(read(R"({"root": {"class": "ccbTestScreen",
      "customProperties": {"speed": 3, "title": "go"},
      "children": [{"class": "Node", "customProperties": {"fromChild": true}}]}})"));
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->customProperties.at("speed").asInt(), 3);
    EXPECT_EQ(screen->customProperties.at("title").asString(), "go");
    EXPECT_TRUE(screen->customProperties.at("fromChild").asBool());
}

// The expected order is a walk that finishes children before their parent: a1 before a, then b,
// and root last. The node named "plain" is missing from the list because an ordinary Node gets no
// such call. The whole list is compared, so g_loaded must be empty when the test starts.
TEST_F(LayoutTest, NodeLoadedRunsOnCustomNodesChildrenFirst) {
    RefPtr<Node> root(read(R"({"root": {"class": "ccbTestScreen", "properties": {"name": "root"},
      "children": [
        {"class": "TestPanel", "properties": {"name": "a"},
         "children": [{"class": "TestPanel", "properties": {"name": "a1"}}]},
        {"class": "Node", "properties": {"name": "plain"}},
        {"class": "TestPanel", "properties": {"name": "b"}}
      ]}})"));
    ASSERT_TRUE(root);
    EXPECT_EQ(g_loaded, (std::vector<std::string>{"a1", "a", "b", "root"}));
}

TEST_F(LayoutTest, NodeLoadedSeesChildrenAndMembersAlreadySet) {
    struct Checker : public TestScreen {
        void onNodeLoaded(Node* node) override {
            // The answer is worked out during the call and stored. Looking after read() has
            // returned would prove nothing, because child and member are in place by then whatever
            // the order was.
            sawChild = node->getChildByTag(9) != nullptr && members.count("m_pChild") == 1;
        }
        // Starts false, so the test also fails if onNodeLoaded is not called at all.
        bool sawChild = false;
    };
    // The loader accepts any function that makes a node. This one follows the create() convention:
    // autorelease gives up the creating reference, so a raw pointer can be returned and the
    // caller's RefPtr keeps the node.
    library.registerLoader("Checker", std::make_shared<eng::LayerLoader>([] {
                               auto* checker = new Checker();
                               checker->autorelease();
                               return checker;
                           }));
    RefPtr<Node> root(read(R"({"root": {"class": "Checker",
      "children": [{"class": "Node", "tag": 9, "member": "m_pChild"}]}})"));
    auto* checker = dynamic_cast<Checker*>(root.get());
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->sawChild);
}

// The three items cover a callback found on the root (On1), one that nobody answers (On9) and one
// looked up on the owner (On2). They stand 200 px apart with pictures 40 px wide, so a tap can hit
// just one of them.
const char* const kMenu = R"({"root": {"class": "ccbTestScreen", "children": [
  {"class": "Menu", "children": [
    {"class": "MenuItemImage", "tag": 11, "callback": "On1",
     "properties": {"normal": "btn.png", "selected": "btn.png", "position": [100, 100]}},
    {"class": "MenuItemImage", "tag": 12, "callback": "On9",
     "properties": {"normal": "btn.png", "position": [300, 100]}},
    {"class": "MenuItemImage", "tag": 13, "callback": "On2", "callbackTarget": "owner",
     "properties": {"normal": "btn.png", "position": [500, 100]}}
  ]}]}})";

// Sends a press and a release with the same touch id at one point, in design coordinates. The
// Ended call closes touch 1, so the next tap can use that id again. The dispatcher is shared by
// the process, so the menu must already be on stage.
void tap(const Vec2& at) {
    TouchDispatcher::instance().handleDesignTouch(TouchDispatcher::Phase::Began, 1, at);
    TouchDispatcher::instance().handleDesignTouch(TouchDispatcher::Phase::Ended, 1, at);
}

TEST_F(LayoutTest, MenuCallbacksAreResolvedByNameAndFireOnATap) {
    TestScreen* owner = TestScreen::create();
    RefPtr<TestScreen> keepOwner(owner);
    ::testing::internal::CaptureStderr();
    // No RefPtr holds this tree, so it is handed to stage() before the first frame is stepped.
    auto* screen = dynamic_cast<TestScreen*>(read(kMenu, owner));
    std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(screen, nullptr);
    stage(screen);
    step(1);

    // The item sits at (100, 100); the tap is 5 px off in both directions, so the hit has to come
    // from the item's area and not from its exact position.
    tap(Vec2(105, 95));
    step(1);
    EXPECT_EQ(screen->taps, std::vector<std::string>{"On1"});

    // An unresolved name is reported once at load; its item does nothing.
    EXPECT_NE(log.find("menu callback \"On9\" is not resolved"), std::string::npos) << log;
    tap(Vec2(300, 100));
    step(1);
    EXPECT_EQ(screen->taps, std::vector<std::string>{"On1"});

    // The owner answers for items that name it.
    tap(Vec2(500, 100));
    step(1);
    EXPECT_EQ(owner->taps, std::vector<std::string>{"On2"});
    // The screen still has its single On1: a callback aimed at the owner is not also delivered to
    // the root.
    EXPECT_EQ(screen->taps.size(), 1u);
}

// The menu has no position in the document and must stay at (0, 0), so item positions in a file
// are plain screen coordinates; the tap test depends on this. The items take their 40 x 20 size
// from the normal picture.
TEST_F(LayoutTest, MenuFromAFileStartsAtTheOrigin) {
    RefPtr<Node> root(read(kMenu));
    ASSERT_TRUE(root);
    Node* menu = root->getChildren()[0];
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(menu->getChildByTag(11)->getContentSize(), eng::Size(40, 20));
}

// Points the shared FileUtils at the layout fixtures for one test. The asset root belongs to the
// whole process, so the old one is saved and put back, or later tests would look for their files
// in the wrong folder.
class LayoutFileTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        m_savedRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_TEST_DATA_DIR "/engine/fixtures/layout");
    }
    void TearDown() override {
        eng::FileUtils::instance().setAssetRoot(m_savedRoot);
        // Records of files that could not be used also live in the shared FileUtils and would
        // otherwise carry over into later tests.
        eng::FileUtils::instance().clearUnusable();
        LayoutTest::TearDown();
    }

private:
    std::string m_savedRoot;
};

TEST_F(LayoutFileTest, ReadsAFileFromTheAssetsWithItsPlayer) {
    eng::LayoutReader reader(library);
    eng::TimelinePlayer* player = nullptr;
    // The null argument means that there is no owner. The last argument receives the timeline
    // player, which must be the same object that getTimelinePlayer() reports and must be tied to
    // the returned root.
    RefPtr<Node> root(reader.readNodeGraphFromFile("6.ccbi", nullptr, &player));
    ASSERT_TRUE(root);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(reader.getTimelinePlayer(), player);
    EXPECT_NE(dynamic_cast<TestScreen*>(root.get()), nullptr);
    EXPECT_NE(root->getChildByTag(3012), nullptr);
    EXPECT_TRUE(player->hasTimeline("Default Timeline4"));
    EXPECT_EQ(player->getRootNode(), root.get());
}

TEST_F(LayoutFileTest, MissingFileGivesNothing) {
    eng::LayoutReader reader(library);
    // Starts as a non-null pointer that is never followed. Had it started as null, the check below
    // could not tell a reader that clears its output on failure from one that leaves it alone.
    eng::TimelinePlayer* player = reinterpret_cast<eng::TimelinePlayer*>(&reader);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(reader.readNodeGraphFromFile("99.ccbi", nullptr, &player), nullptr);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(reader.getTimelinePlayer(), nullptr);
    EXPECT_NE(log.find("99.ccbi"), std::string::npos) << log;
}

// One bad document and what must be left of it. A false rootBuilt means that the whole document is
// refused; true means that just the faulty part is dropped. The logged text is a fragment, so the
// wording around it may change.
struct MalformedCase {
    const char* what;
    const char* json;
    bool rootBuilt;
    int children;  // children of the root when it is built
    const char* logged;
};

// Rows down to "unknown root class" give no tree at all; from "unknown child class" on, the root
// survives. Node paths in messages count positions in the file: with an unknown class first and a
// Node second, the message names root/0 and one child remains. A missing picture does not remove
// its node, so those rows still expect one child.
const MalformedCase kMalformed[] = {
    {"not JSON", R"({"root": )", false, 0, "is not valid JSON"},
    {"duplicate keys", R"({"root": {"class": "Node"}, "root": {"class": "Node"}})", false, 0,
     "is not valid JSON"},
    {"not an object", R"([1, 2])", false, 0, "is not a JSON object"},
    {"no root", R"({"timelines": []})", false, 0, "has no \"root\" node object"},
    {"root not an object", R"({"root": 5})", false, 0, "has no \"root\" node object"},
    {"other version", R"({"version": 2, "root": {"class": "Node"}})", false, 0, "version 2"},
    {"root without class", R"({"root": {"tag": 1}})", false, 0, "has no class name"},
    {"unknown root class", R"({"root": {"class": "Nope"}})", false, 0, "unknown class \"Nope\""},
    {"unknown child class",
     R"({"root": {"class": "Node", "children": [{"class": "Nope"}, {"class": "Node"}]}})", true, 1,
     "node root/0 has unknown class \"Nope\""},
    {"child not an object", R"({"root": {"class": "Node", "children": [3, {"class": "Node"}]}})",
     true, 1, "node root/0 is not an object"},
    {"children not a list", R"({"root": {"class": "Node", "children": {"class": "Node"}}})", true,
     0, "\"children\" is not a list"},
    {"position of a wrong type",
     R"({"root": {"class": "Node", "properties": {"position": "10, 20"}}})", true, 0,
     "property \"position\" has a wrong value \"10, 20\""},
    {"colour out of range", R"({"root": {"class": "Node", "properties": {"color": [300, 0, 0]}}})",
     true, 0, "property \"color\" has a wrong value [300, 0, 0]"},
    {"opacity not a number", R"({"root": {"class": "Node", "properties": {"opacity": true}}})",
     true, 0, "property \"opacity\" has a wrong value true"},
    {"unknown property", R"({"root": {"class": "Node", "properties": {"flipX": true}}})", true, 0,
     "unknown property \"flipX\""},
    {"properties not an object", R"({"root": {"class": "Node", "properties": [1]}})", true, 0,
     "\"properties\" is not an object"},
    {"tag not an integer", R"({"root": {"class": "Node", "tag": "x"}})", true, 0,
     "tag \"x\" is not an integer"},
    {"tag with a fraction", R"({"root": {"class": "Node", "tag": 2.5}})", true, 0,
     "tag 2.5 is not an integer"},
    {"colour of two channels", R"({"root": {"class": "Node", "properties": {"color": [1, 2]}}})",
     true, 0, "property \"color\" has a wrong value [1, 2]"},
    {"unknown node entry", R"({"root": {"class": "Node", "childs": []}})", true, 0,
     "unknown entry \"childs\""},
    {"callback on a sprite", R"({"root": {"class": "Sprite", "callback": "On1"}})", true, 0,
     "callback \"On1\" ignored"},
    {"member on a root that binds nothing", R"({"root": {"class": "Node", "member": "m_p"}})", true,
     0, "the document root does not answer layout names"},
    {"member for a missing owner",
     R"({"root": {"class": "ccbTestScreen", "member": "m_p", "memberTarget": "owner"}})", true, 0,
     "no owner was given to the reader"},
    {"timeline without a duration", R"({"root": {"class": "Node"}, "timelines": [{"name": "T"}]})",
     true, 0, "timeline \"T\" has no valid duration"},
    {"timeline given twice",
     R"({"root": {"class": "Node"}, "timelines": [{"name": "T", "duration": 1},
                                                  {"name": "T", "duration": 2}]})",
     true, 0, "is given twice"},
    {"key frames for an unknown timeline",
     R"({"root": {"class": "Node", "keyframes": {"X": {"position": [{"time": 0, "value": [0, 0]}]}}}})",
     true, 0, "key frames for unknown timeline \"X\""},
    {"image key frames on a plain node",
     R"({"root": {"class": "Node", "keyframes": {"T": {"spriteFrame": [{"time": 0, "value": "frame_a"}]}}},
         "timelines": [{"name": "T", "duration": 1}]})",
     true, 0, "only sprites animate their image"},
    {"key frame of a wrong type",
     R"({"root": {"class": "Node", "keyframes": {"T": {"rotation": [{"time": 0, "value": "x"}]}}},
         "timelines": [{"name": "T", "duration": 1}]})",
     true, 0, "has a value of the wrong type"},
    {"chain to an unknown timeline",
     R"({"root": {"class": "Node"}, "timelines": [{"name": "T", "duration": 1, "next": "U"}]})",
     true, 0, "chains to unknown timeline \"U\""},
    {"autoplay of an unknown timeline",
     R"({"root": {"class": "Node"}, "autoplay": "T", "timelines": []})", true, 0,
     "autoplay names no timeline"},
    {"missing picture",
     R"({"root": {"class": "Node", "children": [{"class": "Sprite", "properties": {"file": "none.png"}}]}})",
     true, 1, "property \"file\" names \"none.png\", which cannot be found"},
    {"missing item picture",
     R"({"root": {"class": "Menu", "children": [{"class": "MenuItemImage", "properties": {"normal": "none.png"}}]}})",
     true, 1, "property \"normal\" names \"none.png\", which cannot be found"},
    {"missing sheet frame", R"({"root": {"class": "Sprite", "properties": {"frame": "no_frame"}}})",
     true, 0, "property \"frame\" names \"no_frame\""},
};

TEST_F(LayoutTest, MalformedInputIsLoggedAndSkipped) {
    for (const MalformedCase& c : kMalformed) {
        SCOPED_TRACE(c.what);
        std::string log;
        // Reads the document and returns what was logged through the second argument, so tree and
        // message come from the same run.
        RefPtr<Node> root(readLogged(c.json, log));
        EXPECT_EQ(bool(root), c.rootBuilt);
        if (root) {
            // Counted just for a built root; for refused documents the column holds 0 and is not
            // looked at.
            EXPECT_EQ(root->getChildrenCount(), c.children);
        }
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // Whatever the fault, the message also has to name the document, or a bad layout could not
        // be traced to its file.
        EXPECT_NE(log.find("test.ccbi"), std::string::npos) << log;
    }
    // The rows with missing pictures ask for files that do not exist; the shared record of such
    // files is emptied so that it does not reach other tests.
    eng::FileUtils::instance().clearUnusable();
}

TEST_F(LayoutTest, TooDeepTreesAreCutOff) {
    std::string json = R"({"root": )";
    const int levels = 200;
    // Each pass opens one object and one list, which the second loop closes with "]}". With the
    // innermost node the text holds a chain of 201 nodes.
    for (int i = 0; i < levels; ++i) json += R"({"class": "Node", "children": [)";
    json += R"({"class": "Node"})";
    for (int i = 0; i < levels; ++i) json += "]}";
    json += "}";
    std::string log;
    RefPtr<Node> root(readLogged(json, log));
    ASSERT_TRUE(root);
    EXPECT_NE(log.find("levels; left out"), std::string::npos) << log;
    int depth = 0;
    // Follows the first child down until a node has none, adding one for each step below the root.
    for (Node* node = root.get(); node->getChildrenCount() > 0; node = node->getChildren()[0]) {
        ++depth;
    }
    // 64 steps below the root means that 65 of the 201 nodes were built. The rest is cut off with
    // a message, while the part above the limit is kept.
    EXPECT_EQ(depth, 64);
}

}  // namespace
}  // namespace layout_test
