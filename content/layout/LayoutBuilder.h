// Builds layout documents (the game's "N.ccbi" files, in the JSON format the engine's layout reader
// reads) from code: a node tree with properties, tags, bindings and per-timeline key frames, and
// the document's named timelines with their callback key frames. Every number that is a whole
// number is written as an integer, so the same calls always give the same text.
//
// The document checks itself before it is written and throws std::logic_error for what the reader
// would only log or leave to chance: key frames or callbacks of a timeline that does not exist or
// outside its length, two keys of one property at the same time, a callback name on a node that
// is not a menu item, two siblings with the same tag, an image keyed on a node that is not a
// sprite or from both a picture and a sheet frame in one timeline, a chain or autoplay naming no
// timeline. A generator with such a slip fails the content build instead of writing a screen
// that silently does less.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

namespace content {

class ContentWriter;

namespace layout {

// Who answers a binding: the document root (the screen class) or the owner given to the reader.
enum class Target { Root, Owner };
// How a key frame leads to the next: moving towards it, or holding its own value until it.
enum class Ease { Linear, Instant };

// The class names of the engine's own node kinds.
extern const char* const kNode;
extern const char* const kLayer;
extern const char* const kLayerColor;
extern const char* const kSprite;
extern const char* const kMenu;
extern const char* const kMenuItemImage;

class LayoutNode {
public:
    explicit LayoutNode(std::string className);
    LayoutNode(LayoutNode&&) noexcept;
    LayoutNode& operator=(LayoutNode&&) noexcept;
    ~LayoutNode();

    LayoutNode& tag(int tag);
    LayoutNode& position(eng::Vec2 at);
    LayoutNode& position(float x, float y) { return position(eng::Vec2(x, y)); }
    LayoutNode& anchor(float x, float y);
    LayoutNode& contentSize(float width, float height);
    LayoutNode& scale(float both);
    LayoutNode& scale(float sx, float sy);
    LayoutNode& rotation(float degrees);
    LayoutNode& visible(bool shown);
    LayoutNode& opacity(int value);
    LayoutNode& color(eng::Color3B value);
    LayoutNode& z(int order);
    LayoutNode& name(const std::string& value);
    // Any property of the node's kind, by the name the format gives it.
    LayoutNode& property(const std::string& name, Json::Value value);

    // A menu item's callback name ("On1"), resolved by the target when the file is read.
    LayoutNode& callback(const std::string& name, Target target = Target::Root);
    // Binds the node to a member name of the target.
    LayoutNode& member(const std::string& name, Target target = Target::Root);
    LayoutNode& customProperty(const std::string& name, Json::Value value);

    // Appends a child and returns it; the reference stays valid as long as this node lives.
    LayoutNode& add(LayoutNode child);

    // One key frame of an animated property ("position", "scale", "rotation", "opacity",
    // "visible", "color", "spriteFrame", "texture") in a timeline.
    LayoutNode& key(const std::string& timeline, const std::string& property, float time,
                    Json::Value value, Ease ease = Ease::Linear);
    LayoutNode& moveKey(const std::string& timeline, float time, eng::Vec2 at,
                        Ease ease = Ease::Linear);
    LayoutNode& scaleKey(const std::string& timeline, float time, float both,
                         Ease ease = Ease::Linear);
    LayoutNode& rotationKey(const std::string& timeline, float time, float degrees,
                            Ease ease = Ease::Linear);
    LayoutNode& opacityKey(const std::string& timeline, float time, int value,
                           Ease ease = Ease::Linear);
    LayoutNode& colorKey(const std::string& timeline, float time, eng::Color3B value,
                         Ease ease = Ease::Linear);
    LayoutNode& visibleKey(const std::string& timeline, float time, bool shown);
    LayoutNode& textureKey(const std::string& timeline, float time, const std::string& file);

    const std::string& className() const { return m_class; }
    // The position given to the node, (0, 0) when none was.
    eng::Vec2 positionValue() const;
    bool hasTag() const { return m_hasTag; }
    int tagValue() const { return m_tag; }
    const std::vector<std::unique_ptr<LayoutNode>>& children() const { return m_children; }
    // The picture files the node and its subtree name, in tree order, each once.
    void collectPictures(std::vector<std::string>& out) const;

    // The node's entry in the document; `timelines` are the names and lengths it may key.
    Json::Value toJson(const std::vector<std::pair<std::string, float>>& timelines,
                       const std::string& path) const;

private:
    struct Key {
        float time;
        Json::Value value;
        Ease ease;
    };
    struct Track {
        std::string timeline;
        std::string property;
        std::vector<Key> keys;
    };
    Track& track(const std::string& timeline, const std::string& property);
    void check(const std::vector<std::pair<std::string, float>>& timelines,
               const std::string& path) const;

    std::string m_class;
    bool m_hasTag = false;
    int m_tag = -1;
    Json::Value m_properties{Json::objectValue};
    Json::Value m_bindings{Json::objectValue};
    Json::Value m_custom{Json::objectValue};
    std::vector<Track> m_tracks;  // in the order first keyed
    std::vector<std::unique_ptr<LayoutNode>> m_children;
};

class LayoutTimeline {
public:
    LayoutTimeline(std::string name, float duration)
        : m_name(std::move(name)), m_duration(duration) {}

    LayoutTimeline& callback(float time, const std::string& name, Target target = Target::Root);
    // The timeline started when this one ends (its own name for a loop).
    LayoutTimeline& next(const std::string& name);

    const std::string& name() const { return m_name; }
    float duration() const { return m_duration; }
    const std::string& nextName() const { return m_next; }
    Json::Value toJson() const;

private:
    std::string m_name;
    float m_duration;
    std::string m_next;
    Json::Value m_callbacks{Json::arrayValue};
};

class LayoutDocument {
public:
    explicit LayoutDocument(LayoutNode root);

    LayoutNode& root() { return m_root; }
    // Adds a timeline; the reference stays valid while the document lives.
    LayoutTimeline& timeline(const std::string& name, float duration);
    // The timeline started as soon as the document is read.
    LayoutDocument& autoplay(const std::string& name);

    // The checked document (see the top of this file).
    Json::Value toJson() const;
    // Every picture file the document names.
    std::vector<std::string> pictures() const;
    void write(ContentWriter& writer, const std::string& path) const;

private:
    LayoutNode m_root;
    std::vector<std::unique_ptr<LayoutTimeline>> m_timelines;
    std::string m_autoplay;
};

// Node kinds with the properties they always need.
LayoutNode node(eng::Vec2 at = eng::Vec2());
// A game screen class registered under `className`, as a document root.
LayoutNode screen(const std::string& className);
LayoutNode sprite(const std::string& file, eng::Vec2 at);
// A sprite showing a frame of a sprite sheet that the screen loads before reading the file.
LayoutNode frameSprite(const std::string& frame, eng::Vec2 at);
LayoutNode colorLayer(eng::Color3B color, int opacity);
LayoutNode menu();
// A button of a normal and a pressed picture that calls `callbackName` when tapped.
LayoutNode imageItem(const std::string& normal, const std::string& selected,
                     const std::string& callbackName, eng::Vec2 at);

// A whole number as an integer, any other as a real.
Json::Value number(double value);
Json::Value point(eng::Vec2 at);

}  // namespace layout
}  // namespace content
