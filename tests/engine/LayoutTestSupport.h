// Shared set-up of the layout reader tests: a clean director, in-memory pictures, and a screen
// class that records what the reader asks of it.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace layout_test {

// Frame steps taken so far in the current test.
inline int g_step = 0;
// Names of the nodes whose onNodeLoaded ran, in order.
inline std::vector<std::string> g_loaded;

// A screen class as the game writes them: a layer that answers the file's names.
class TestScreen : public eng::Layer, public eng::LayoutOwner {
public:
    // The screen is autoreleased, so a test that keeps it outside a node tree has to hold it in a
    // RefPtr. The constructor is protected, which leaves create() and derived test classes as the
    // ways to make one.
    static TestScreen* create() {
        auto* screen = new TestScreen();
        screen->autorelease();
        return screen;
    }

    eng::MenuItem::Callback resolveMenuCallback(const std::string& name) override {
        // An empty callback tells the reader that the name is not resolved, so any other name in a
        // layout exercises that path.
        if (name != "On1" && name != "On2") return nullptr;
        // The callback holds a plain this pointer, so the screen must outlive the menu items that
        // call it.
        return [this, name](eng::Ref*) { taps.push_back(name); };
    }
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override {
        auto it = timelineActions.find(name);
        // rfind() from position 0 matches only at the start, so this refuses names that begin with
        // "unknown" unless a test has given them an action. Every other name resolves, and its
        // calls are recorded.
        if (it == timelineActions.end() && name.rfind("unknown", 0) == 0) return nullptr;
        return [this, name](eng::Node* root) {
            // Written as name@step, so "go" called during the third frame step becomes "go@3" and
            // one comparison checks both order and timing.
            calls.push_back(name + "@" + std::to_string(g_step));
            callbackRoot = root;
            // The action is looked up again when the callback runs, so one added or replaced after
            // loading still takes effect.
            auto action = timelineActions.find(name);
            if (action != timelineActions.end()) action->second();
        };
    }
    bool assignMember(const std::string& name, eng::Node* node) override {
        // The one name that is turned down, which lets a test see how the reader reports a refused
        // member.
        if (name == "m_pRefused") return false;
        members[name] = node;
        return true;
    }
    bool assignCustomProperty(const std::string& name, const eng::Value& value) override {
        customProperties[name] = value;
        return true;
    }
    // Nodes add their names in the order the reader calls them, so g_loaded shows the loading
    // order across screens and panels.
    void onNodeLoaded(eng::Node* node) override { g_loaded.push_back(node->getName()); }

    std::vector<std::string> taps;
    std::vector<std::string> calls;
    eng::Node* callbackRoot = nullptr;
    // Plain pointers that keep nothing alive; they are valid only as long as the node tree is. A
    // name bound twice keeps the later node.
    std::map<std::string, eng::Node*> members;
    std::map<std::string, eng::Value> customProperties;
    // What a timeline callback of a name does besides being recorded.
    std::map<std::string, std::function<void()>> timelineActions;
    eng::RefPtr<eng::TimelinePlayer> player;

protected:
    TestScreen() = default;
};

// A custom node inside a layout that only reports when it has loaded.
class TestPanel : public eng::Node, public eng::LayoutOwner {
public:
    static TestPanel* create() {
        auto* panel = new TestPanel();
        panel->autorelease();
        return panel;
    }
    void onNodeLoaded(eng::Node* node) override { g_loaded.push_back(node->getName()); }

private:
    TestPanel() = default;
};

// Gives each test fresh shared state: the director, the touch dispatcher, the frame and texture
// caches and the counters above are process-wide, so leftovers from one test would change the
// next. The loader library belongs to the fixture object and may be extended freely within a test.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        g_step = 0;
        g_loaded.clear();
        library = eng::NodeLoaderLibrary::withDefaults();
        // The registered name differs from the C++ class name on purpose of the tests: layouts
        // must use "ccbTestScreen".
        library.registerLoader("ccbTestScreen",
                               std::make_shared<eng::LayerLoader>(&TestScreen::create));
        library.registerLoader("TestPanel", std::make_shared<eng::NodeLoader>(&TestPanel::create));
        // Each picture has a different size, so a content size in a test shows which picture a
        // node was given.
        addPicture("btn.png", 40, 20);
        addPicture("big.png", 64, 32);
        addFrame("frame_a", 8, 8);
        addFrame("frame_b", 16, 4);
    }
    void TearDown() override {
        // A test may have switched the log off, and the tests that capture messages need it on.
        eng::setLogEnabled(true);
        // The director is reset first, so that the running scene is given up before the frames and
        // textures it may use leave the caches.
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
    }

    static eng::Texture* addPicture(const std::string& key, int width, int height) {
        // Nothing is painted on the surface; the tests need only its size and the key it is stored
        // under.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        eng::Texture* texture = eng::Texture::createWithSurface(surface, key);
        eng::TextureCache::instance().addTexture(key, texture);
        return texture;
    }
    static void addFrame(const std::string& name, int width, int height) {
        // Each frame gets a sheet of its own and covers all of it: "frame_a" lies on
        // "sheet_frame_a.png", 8 × 8.
        eng::Texture* texture = addPicture("sheet_" + name + ".png", width, height);
        eng::SpriteFrameCache::instance().addSpriteFrame(
            eng::SpriteFrame::create(texture, eng::Rect(0, 0, float(width), float(height))), name);
    }

    eng::Node* read(const std::string& json, eng::LayoutOwner* owner = nullptr,
                    eng::TimelinePlayer** player = nullptr) {
        eng::LayoutReader reader(library);
        // No file of this name is opened; it labels the text in log messages, where the
        // malformed-input test looks for it.
        return reader.readNodeGraphFromText(json, "test.ccbi", owner, player);
    }
    // Reads with the log captured; `log` receives what was written.
    eng::Node* readLogged(const std::string& json, std::string& log) {
        ::testing::internal::CaptureStderr();
        // Reads without an owner, which is why a member addressed to the owner is reported here.
        eng::Node* root = read(json);
        log = ::testing::internal::GetCapturedStderr();
        return root;
    }

    // Puts a node into a running scene.
    static void stage(eng::Node* node) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(node);
        eng::Director::instance().runWithScene(scene);
    }
    // Runs whole frames of fixed length, so timing in the tests does not depend on the real clock.
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the frame runs, so a callback during the first frame after SetUp()
            // records step 1 and not 0.
            ++g_step;
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }

    eng::NodeLoaderLibrary library;
};

}  // namespace layout_test
