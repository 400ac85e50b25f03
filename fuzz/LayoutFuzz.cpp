// Layout documents: the layout reader builds the node tree with the game's screen classes
// standing in, then every timeline the document names plays for a few frames on stage, its
// callbacks starting the timelines they name as the game's screens do.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"

namespace {

constexpr int kFramesPerTimeline = 4;
constexpr size_t kMaxTimelines = 8;
constexpr int kMaxPictures = 64;

// The root classes the game's layouts name.
const char* const kScreenClasses[] = {
    "ccbGameBossMenu",  "ccbGameStart",    "ccbSkillLayer", "ccbStartGame",    "ccbGetItemLayer",
    "ccbBossBox",       "ccbControlMenu",  "ccbPauseMenu",  "ccbGameoverMenu", "ccbGameoverBtnMenu",
    "ccbGetPrizeLayer", "ccbLoginEDLayer", "MainMenu",      "ccbHelpLayer",
};

// A screen that takes every name the file binds.
class FuzzScreen : public eng::Layer, public eng::LayoutOwner {
public:
    static FuzzScreen* create() {
        auto* screen = new FuzzScreen();
        screen->autorelease();
        return screen;
    }

    eng::MenuItem::Callback resolveMenuCallback(const std::string&) override {
        return [](eng::Ref*) {};
    }
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override {
        return [this, name](eng::Node*) {
            if (player && player->hasTimeline(name)) player->runTimeline(name);
        };
    }
    bool assignMember(const std::string&, eng::Node*) override { return true; }
    bool assignCustomProperty(const std::string&, const eng::Value&) override { return true; }

    eng::RefPtr<eng::TimelinePlayer> player;

private:
    FuzzScreen() = default;
};

const eng::NodeLoaderLibrary& library() {
    static const eng::NodeLoaderLibrary loaders = [] {
        eng::NodeLoaderLibrary made = eng::NodeLoaderLibrary::withDefaults();
        auto screen = std::make_shared<eng::LayerLoader>(&FuzzScreen::create);
        for (const char* name : kScreenClasses) made.registerLoader(name, screen);
        return made;
    }();
    return loaders;
}

const Json::Value& member(const Json::Value& object, const char* key) {
    static const Json::Value kNull;
    return object.isObject() ? object[key] : kNull;
}

// The document as JSON, read apart from the reader (which is what is tested): null when it is
// not JSON.
Json::Value parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &document, nullptr)) {
            return document;
        }
    } catch (const std::exception&) {
    }
    return Json::Value();
}

std::vector<std::string> timelineNames(const Json::Value& document) {
    std::vector<std::string> names;
    const Json::Value& timelines = member(document, "timelines");
    if (!timelines.isArray()) return names;
    for (const Json::Value& timeline : timelines) {
        if (names.size() == kMaxTimelines) break;
        const Json::Value& name = member(timeline, "name");
        if (name.isString()) names.push_back(name.asString());
    }
    return names;
}

// Any text in the document may name a picture or a frame: each (up to a bound) is made one.
void providePictures(const Json::Value& value, int& left) {
    if (left <= 0) return;
    if (value.isString()) {
        fuzzsupport::providePicture(value.asString());
        --left;
    }
    if (value.isArray() || value.isObject()) {
        for (const Json::Value& inner : value) providePictures(inner, left);
    }
}

void play(eng::Node* root, FuzzScreen* owner, eng::TimelinePlayer* player,
          const std::vector<std::string>& names) {
    if (auto* screen = dynamic_cast<FuzzScreen*>(root)) screen->player = player;
    owner->player = player;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(root);
    eng::Director::instance().runWithScene(scene);
    fuzzsupport::stepFrames(kFramesPerTimeline);
    for (const std::string& name : names) {
        player->runTimeline(name);
        fuzzsupport::stepFrames(kFramesPerTimeline);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    library();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzzsupport::text(data, size);
    const Json::Value document = parse(text);
    int pictures = kMaxPictures;
    providePictures(document, pictures);
    // The game object reading the layout, which "owner" targets name; it outlives the document.
    eng::RefPtr<FuzzScreen> owner(FuzzScreen::create());
    {
        eng::LayoutReader reader(library());
        eng::TimelinePlayer* player = nullptr;
        eng::Node* root = reader.readNodeGraphFromText(text, "fuzz.ccbi", owner.get(), &player);
        if (root && player) play(root, owner.get(), player, timelineNames(document));
    }
    fuzzsupport::resetEngine();
    return 0;
}
