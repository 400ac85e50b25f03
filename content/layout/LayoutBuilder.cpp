/*
 * Collects node properties, bindings and key frames in memory and turns them into one JSON
 * document. The fluent setters store what they are given and return the object they were called
 * on, except that adding a child returns the child. A few slips throw at once, but whatever
 * depends on the whole document, such as whether a keyed timeline exists, waits until the
 * conversion to JSON. That conversion gathers timeline names and lengths first, then walks the
 * tree from the root, checking each node before building its entry. Nodes and timelines may
 * therefore be filled in either order.
 */
#include "content/layout/LayoutBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "content/ContentPack.h"

namespace content {
namespace layout {

const char* const kNode = "Node";
const char* const kLayer = "Layer";
const char* const kLayerColor = "LayerColor";
const char* const kSprite = "Sprite";
const char* const kMenu = "Menu";
const char* const kMenuItemImage = "MenuItemImage";

namespace {

using Timelines = std::vector<std::pair<std::string, float>>;

// Key and callback times may lie this far past a timeline's end (rounding of summed steps).
constexpr float kTimeSlack = 1e-4f;

// The names key() accepts; any other property can still be set as a fixed value but throws when
// keyed.
const std::set<std::string> kAnimatedProperties = {"position", "scale", "rotation",    "opacity",
                                                   "visible",  "color", "spriteFrame", "texture"};
// Properties and key frames that name a picture file.
const std::set<std::string> kPictureProperties = {"file", "normal", "selected", "disabled"};

const char* targetName(Target target) {
    return target == Target::Owner ? "owner" : "root";
}

// Returns a pointer because 0 is a valid length, so null can mean an unknown name. It points into
// `timelines` and holds only while that vector is unchanged.
const float* lengthOf(const Timelines& timelines, const std::string& name) {
    for (const auto& entry : timelines) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

Json::Value rgbArray(eng::Color3B value) {
    Json::Value rgb(Json::arrayValue);
    rgb.append(int(value.r));
    rgb.append(int(value.g));
    rgb.append(int(value.b));
    return rgb;
}

// A linear search instead of a set keeps the files in the order they were first met.
void addOnce(std::vector<std::string>& out, const std::string& file) {
    if (std::find(out.begin(), out.end(), file) == out.end()) out.push_back(file);
}

}  // namespace

// The range test comes before the cast, since casting a double that does not fit an int is
// undefined. So 3.0 becomes 3, 2.5 stays real, and 1e9 stays real as well because the limit itself
// is excluded.
Json::Value number(double value) {
    double whole = std::round(value);
    if (whole == value && std::fabs(whole) < 1e9) return Json::Value(static_cast<int>(whole));
    return Json::Value(value);
}

Json::Value point(eng::Vec2 at) {
    Json::Value pair(Json::arrayValue);
    pair.append(number(at.x));
    pair.append(number(at.y));
    return pair;
}

// --- nodes ----------------------------------------------------------------------------------

LayoutNode::LayoutNode(std::string className) : m_class(std::move(className)) {}
// Moving a node hands over the pointers to its children, not the children themselves, so
// references returned by add() survive when the parent is moved into another node or a document.
LayoutNode::LayoutNode(LayoutNode&&) noexcept = default;
LayoutNode& LayoutNode::operator=(LayoutNode&&) noexcept = default;
LayoutNode::~LayoutNode() = default;

// The separate flag lets every int serve as a tag: tag(-1) is written and checked for duplicates,
// although -1 is also what tagValue() gives for an untagged node.
LayoutNode& LayoutNode::tag(int value) {
    m_hasTag = true;
    m_tag = value;
    return *this;
}

LayoutNode& LayoutNode::position(eng::Vec2 at) {
    return property("position", point(at));
}

LayoutNode& LayoutNode::anchor(float x, float y) {
    return property("anchor", point(eng::Vec2(x, y)));
}

LayoutNode& LayoutNode::contentSize(float width, float height) {
    return property("contentSize", point(eng::Vec2(width, height)));
}

LayoutNode& LayoutNode::scale(float both) {
    return property("scale", number(both));
}

LayoutNode& LayoutNode::scale(float sx, float sy) {
    return property("scale", point(eng::Vec2(sx, sy)));
}

LayoutNode& LayoutNode::rotation(float degrees) {
    return property("rotation", number(degrees));
}

LayoutNode& LayoutNode::visible(bool shown) {
    return property("visible", Json::Value(shown));
}

LayoutNode& LayoutNode::opacity(int value) {
    return property("opacity", Json::Value(value));
}

LayoutNode& LayoutNode::color(eng::Color3B value) {
    return property("color", rgbArray(value));
}

LayoutNode& LayoutNode::z(int order) {
    return property("z", Json::Value(order));
}

LayoutNode& LayoutNode::name(const std::string& value) {
    return property("name", Json::Value(value));
}

// Setting the same name again replaces the earlier value. The name is not compared with any list
// here, so a misspelt one ends up in the document as given.
LayoutNode& LayoutNode::property(const std::string& name, Json::Value value) {
    m_properties[name] = std::move(value);
    return *this;
}

// Bindings are kept apart from the properties because toJson() writes them directly into the
// node's entry, beside "class". For Root no target is added.
LayoutNode& LayoutNode::callback(const std::string& name, Target target) {
    m_bindings["callback"] = name;
    if (target == Target::Owner) m_bindings["callbackTarget"] = targetName(target);
    return *this;
}

LayoutNode& LayoutNode::member(const std::string& name, Target target) {
    m_bindings["member"] = name;
    if (target == Target::Owner) m_bindings["memberTarget"] = targetName(target);
    return *this;
}

LayoutNode& LayoutNode::customProperty(const std::string& name, Json::Value value) {
    m_custom[name] = std::move(value);
    return *this;
}

// The child is moved to its own heap object, so its address stays the same when the vector grows.
// Further calls must go through the returned reference, as the node passed in has been moved from.
// Calls chained after add() apply to the child, not to this node.
LayoutNode& LayoutNode::add(LayoutNode child) {
    m_children.push_back(std::make_unique<LayoutNode>(std::move(child)));
    return *m_children.back();
}

// Keeps one track for each pair of timeline and property, which check() relies on. The reference
// points into a vector and may dangle once another track is appended, so key() uses it
// immediately.
LayoutNode::Track& LayoutNode::track(const std::string& timeline, const std::string& property) {
    for (Track& existing : m_tracks) {
        if (existing.timeline == timeline && existing.property == property) return existing;
    }
    m_tracks.push_back(Track{timeline, property, {}});
    return m_tracks.back();
}

// Only the property name is tested here. The timeline may still be undeclared and the keys may
// come in any time order, because check() looks up the timeline and toJson() sorts.
LayoutNode& LayoutNode::key(const std::string& timeline, const std::string& property, float time,
                            Json::Value value, Ease ease) {
    if (!kAnimatedProperties.count(property)) {
        throw std::logic_error("layout: \"" + property + "\" is not an animated property");
    }
    track(timeline, property).keys.push_back(Key{time, std::move(value), ease});
    return *this;
}

LayoutNode& LayoutNode::moveKey(const std::string& timeline, float time, eng::Vec2 at, Ease ease) {
    return key(timeline, "position", time, point(at), ease);
}

LayoutNode& LayoutNode::scaleKey(const std::string& timeline, float time, float both, Ease ease) {
    return key(timeline, "scale", time, number(both), ease);
}

LayoutNode& LayoutNode::rotationKey(const std::string& timeline, float time, float degrees,
                                    Ease ease) {
    return key(timeline, "rotation", time, number(degrees), ease);
}

LayoutNode& LayoutNode::opacityKey(const std::string& timeline, float time, int value, Ease ease) {
    return key(timeline, "opacity", time, Json::Value(value), ease);
}

LayoutNode& LayoutNode::colorKey(const std::string& timeline, float time, eng::Color3B value,
                                 Ease ease) {
    return key(timeline, "color", time, rgbArray(value), ease);
}

LayoutNode& LayoutNode::visibleKey(const std::string& timeline, float time, bool shown) {
    return key(timeline, "visible", time, Json::Value(shown), Ease::Instant);
}

LayoutNode& LayoutNode::textureKey(const std::string& timeline, float time,
                                   const std::string& file) {
    return key(timeline, "texture", time, Json::Value(file), Ease::Instant);
}

// Reading through a const Json::Value gives a null value for a missing name and adds nothing, so a
// node without a position stays without one in the document. Key frames are not considered.
eng::Vec2 LayoutNode::positionValue() const {
    const Json::Value& at = m_properties["position"];
    if (!at.isArray()) return eng::Vec2();
    return eng::Vec2(at[0].asFloat(), at[1].asFloat());
}

// The same `out` is passed down the whole tree, so a file used by two nodes appears once, where it
// was met first. Each node gives its own properties, then its keyed textures, then its children.
// Sheet frames ("frame", "spriteFrame") are left out because they name no file.
void LayoutNode::collectPictures(std::vector<std::string>& out) const {
    for (const std::string& name : kPictureProperties) {
        if (m_properties.isMember(name)) addOnce(out, m_properties[name].asString());
    }
    for (const Track& t : m_tracks) {
        if (t.property != "texture") continue;
        for (const Key& k : t.keys) addOnce(out, k.value.asString());
    }
    for (const auto& child : m_children) child->collectPictures(out);
}

// Looks at this node, its tracks and the tags of its direct children; toJson() calls it again for
// each child. `path` is used just for the messages: "root/0/2" is the third child of the root's
// first child.
void LayoutNode::check(const Timelines& timelines, const std::string& path) const {
    std::string where = "layout: node " + path + " (" + m_class + ")";
    if (m_bindings.isMember("callback") && m_class != kMenuItemImage) {
        throw std::logic_error(where + " has a callback but is not a menu item");
    }
    // Tags need to differ among siblings only, so nodes under different parents may share one.
    // Untagged children are skipped.
    std::set<int> tags;
    for (const auto& child : m_children) {
        if (child->m_hasTag && !tags.insert(child->m_tag).second) {
            throw std::logic_error(where + " has two children tagged " +
                                   std::to_string(child->m_tag));
        }
    }
    for (const Track& t : m_tracks) {
        const float* length = lengthOf(timelines, t.timeline);
        if (!length)
            throw std::logic_error(where + " keys unknown timeline \"" + t.timeline + "\"");
        bool image = t.property == "texture" || t.property == "spriteFrame";
        if (image && m_class != kSprite) {
            throw std::logic_error(where + " keys an image but is not a sprite");
        }
        // As track() merges equal pairs, another image track in the same timeline must be the
        // other kind: "texture" beside "spriteFrame". Both would set the sprite's one image.
        for (const Track& other : m_tracks) {
            if (image && &other != &t && other.timeline == t.timeline &&
                (other.property == "texture" || other.property == "spriteFrame")) {
                throw std::logic_error(where + " keys its image twice in \"" + t.timeline + "\"");
            }
        }
        // Times are compared as exact floats, so two keys a rounding error apart count as
        // different and both are kept.
        std::set<float> times;
        for (const Key& k : t.keys) {
            if (!times.insert(k.time).second) {
                throw std::logic_error(where + " keys " + t.property + " twice at " +
                                       std::to_string(k.time) + " s in \"" + t.timeline + "\"");
            }
            // The slack admits times built by adding steps: ten additions of 0.1f give slightly
            // more than 1, which still fits a timeline of length 1, while a key at 1.001 throws.
            if (k.time < 0 || k.time > *length + kTimeSlack) {
                throw std::logic_error(where + " keys " + t.property + " at " +
                                       std::to_string(k.time) + " s, outside \"" + t.timeline +
                                       "\"");
            }
        }
    }
}

// Checking comes first, so an invalid node throws before its entry is built. Empty parts are left
// out: a bare node gives just its "class".
Json::Value LayoutNode::toJson(const Timelines& timelines, const std::string& path) const {
    check(timelines, path);
    Json::Value entry(Json::objectValue);
    entry["class"] = m_class;
    if (m_hasTag) entry["tag"] = m_tag;
    if (!m_properties.empty()) entry["properties"] = m_properties;
    for (const std::string& name : m_bindings.getMemberNames()) entry[name] = m_bindings[name];
    if (!m_custom.empty()) entry["customProperties"] = m_custom;
    if (!m_tracks.empty()) {
        Json::Value keyframes(Json::objectValue);
        for (const Track& t : m_tracks) {
            // Sorts a copy, since this method is const and keys may have been added out of order.
            // check() has already rejected equal times, so the order is unambiguous.
            std::vector<Key> keys = t.keys;
            std::stable_sort(keys.begin(), keys.end(),
                             [](const Key& a, const Key& b) { return a.time < b.time; });
            Json::Value list(Json::arrayValue);
            for (const Key& k : keys) {
                Json::Value item(Json::objectValue);
                item["time"] = number(k.time);
                item["value"] = k.value;
                // Visibility and images have no values in between, so "instant" is not spelled out
                // for them. Linear is not written for any property.
                if (k.ease == Ease::Instant && t.property != "visible" && t.property != "texture" &&
                    t.property != "spriteFrame") {
                    item["easing"] = "instant";
                }
                list.append(item);
            }
            // Nested by timeline, then property. Json objects keep their members sorted by name,
            // so the order in which tracks were first keyed does not affect the text.
            keyframes[t.timeline][t.property] = list;
        }
        entry["keyframes"] = keyframes;
    }
    if (!m_children.empty()) {
        Json::Value list(Json::arrayValue);
        for (size_t i = 0; i < m_children.size(); ++i) {
            list.append(m_children[i]->toJson(timelines, path + "/" + std::to_string(i)));
        }
        entry["children"] = list;
    }
    return entry;
}

// --- timelines ------------------------------------------------------------------------------

LayoutTimeline& LayoutTimeline::callback(float time, const std::string& name, Target target) {
    if (time < 0 || time > m_duration + kTimeSlack) {
        throw std::logic_error("layout: callback \"" + name + "\" lies outside timeline \"" +
                               m_name + "\"");
    }
    Json::Value key(Json::objectValue);
    key["time"] = number(time);
    key["name"] = name;
    if (target == Target::Owner) key["target"] = targetName(target);
    m_callbacks.append(key);
    return *this;
}

// Any name is accepted for now; LayoutDocument::toJson() checks that it exists, so a chain may
// point to a timeline added later. An empty name means no chain.
LayoutTimeline& LayoutTimeline::next(const std::string& name) {
    m_next = name;
    return *this;
}

Json::Value LayoutTimeline::toJson() const {
    Json::Value entry(Json::objectValue);
    entry["name"] = m_name;
    entry["duration"] = number(m_duration);
    if (!m_next.empty()) entry["next"] = m_next;
    if (!m_callbacks.empty()) entry["callbacks"] = m_callbacks;
    return entry;
}

// --- documents ------------------------------------------------------------------------------

LayoutDocument::LayoutDocument(LayoutNode root) : m_root(std::move(root)) {}

// A length of 0 is allowed and suits a timeline that just sets a state at time 0. A repeated name
// throws, because lengthOf() would find only the first of the two.
LayoutTimeline& LayoutDocument::timeline(const std::string& name, float duration) {
    if (name.empty() || duration < 0) {
        throw std::logic_error("layout: a timeline needs a name and a length of 0 or more");
    }
    for (const auto& existing : m_timelines) {
        if (existing->name() == name) {
            throw std::logic_error("layout: timeline \"" + name + "\" is given twice");
        }
    }
    m_timelines.push_back(std::make_unique<LayoutTimeline>(name, duration));
    return *m_timelines.back();
}

// The name is looked up in toJson(), so it may be given before its timeline is added.
LayoutDocument& LayoutDocument::autoplay(const std::string& name) {
    m_autoplay = name;
    return *this;
}

// Throws std::logic_error on the first problem met: the autoplay name, then the nodes in tree
// order, then the chains.
Json::Value LayoutDocument::toJson() const {
    Timelines lengths;
    for (const auto& t : m_timelines) lengths.emplace_back(t->name(), t->duration());
    auto known = [&lengths](const std::string& name) { return lengthOf(lengths, name) != nullptr; };
    if (!m_autoplay.empty() && !known(m_autoplay)) {
        throw std::logic_error("layout: autoplay names unknown timeline \"" + m_autoplay + "\"");
    }
    Json::Value document(Json::objectValue);
    document["version"] = 1;
    document["root"] = m_root.toJson(lengths, "root");
    if (!m_timelines.empty()) {
        Json::Value list(Json::arrayValue);
        for (const auto& t : m_timelines) {
            if (!t->nextName().empty() && !known(t->nextName())) {
                throw std::logic_error("layout: timeline \"" + t->name() +
                                       "\" chains to unknown \"" + t->nextName() + "\"");
            }
            list.append(t->toJson());
        }
        document["timelines"] = list;
    }
    if (!m_autoplay.empty()) document["autoplay"] = m_autoplay;
    return document;
}

std::vector<std::string> LayoutDocument::pictures() const {
    std::vector<std::string> files;
    m_root.collectPictures(files);
    return files;
}

// toJson() finishes before the writer is called, so a document that fails its checks writes
// nothing.
void LayoutDocument::write(ContentWriter& writer, const std::string& path) const {
    writer.writeJson(path, toJson());
}

// --- node kinds -----------------------------------------------------------------------------

LayoutNode node(eng::Vec2 at) {
    LayoutNode n(kNode);
    if (at != eng::Vec2()) n.position(at);
    return n;
}

LayoutNode screen(const std::string& className) {
    return LayoutNode(className);
}

LayoutNode sprite(const std::string& file, eng::Vec2 at) {
    LayoutNode n(kSprite);
    // The setters return a reference and nodes cannot be copied, so the node is built as a named
    // local and returned by itself, which moves it.
    n.property("file", file).position(at);
    return n;
}

LayoutNode frameSprite(const std::string& frame, eng::Vec2 at) {
    LayoutNode n(kSprite);
    n.property("frame", frame).position(at);
    return n;
}

LayoutNode colorLayer(eng::Color3B color, int opacity) {
    LayoutNode n(kLayerColor);
    n.color(color).opacity(opacity);
    return n;
}

LayoutNode menu() {
    return LayoutNode(kMenu);
}

LayoutNode imageItem(const std::string& normal, const std::string& selected,
                     const std::string& callbackName, eng::Vec2 at) {
    LayoutNode n(kMenuItemImage);
    n.property("normal", normal).property("selected", selected).position(at);
    n.callback(callbackName);
    return n;
}

}  // namespace layout
}  // namespace content
