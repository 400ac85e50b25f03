/*
 * Turns the parsed entries of a layout document into a TimelineSet, logging and dropping what it
 * cannot use. readTimelines() has to run first, because key frames, callbacks and autoplay all
 * refer to timelines in the list it fills. readKeyframes() then adds one node's tracks at a time
 * and records the values the node has at that moment as its base values. resolveCallbacks()
 * matches callback keys with the targets kept beside them by index, and take() comes last, since
 * it moves the finished set out.
 */
#include "engine/layout/TimelineReader.h"

#include <algorithm>
#include <set>

#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};

// "spriteFrame" and "texture" both key the sprite's image: from a sheet frame or a picture.
const PropertyName kAnimatedProperties[] = {
    {"position", AnimatedProperty::Position}, {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation}, {"opacity", AnimatedProperty::Opacity},
    {"visible", AnimatedProperty::Visible},   {"color", AnimatedProperty::Color},
    {"spriteFrame", AnimatedProperty::Image}, {"texture", AnimatedProperty::Image},
};

bool propertyFor(const std::string& name, AnimatedProperty& out) {
    for (const PropertyName& entry : kAnimatedProperties) {
        if (name == entry.name) {
            out = entry.property;
            return true;
        }
    }
    return false;
}

// Packs a value into the float slots that tracks interpolate: a colour of 255, 128, 0 becomes
// {255, 128, 0}, and a visible flag of true becomes 1. Images have no numeric form and end in
// false; readKey() sends them to readImage() instead.
bool readNumbers(AnimatedProperty property, const Value& value, AnimatedValue& out) {
    float* n = out.number;
    Vec2 pair;
    uint8_t byte = 0;
    bool flag = false;
    Color3B color;
    switch (property) {
        case AnimatedProperty::Position:
            if (!readVec2(value, pair)) return false;
            n[0] = pair.x, n[1] = pair.y;
            return true;
        case AnimatedProperty::Scale:
            if (!readScale(value, pair)) return false;
            n[0] = pair.x, n[1] = pair.y;
            return true;
        case AnimatedProperty::Rotation:
            return readNumber(value, n[0]);
        case AnimatedProperty::Opacity:
            if (!readOpacity(value, byte)) return false;
            n[0] = byte;
            return true;
        case AnimatedProperty::Visible:
            if (!readBool(value, flag)) return false;
            n[0] = flag ? 1.f : 0.f;
            return true;
        case AnimatedProperty::Color:
            if (!readColor(value, color)) return false;
            n[0] = color.r, n[1] = color.g, n[2] = color.b;
            return true;
        case AnimatedProperty::Image:
            break;
    }
    return false;
}

// Fills either the texture with its rectangle or the sheet frame, never both. The flag is needed
// because "texture" and "spriteFrame" map to the same property. On failure the reason is worded to
// complete the log line that readTrack() writes.
bool readImage(const Value& value, bool texture, AnimatedValue& out, std::string& reason) {
    std::string name;
    if (!readString(value, name) || name.empty()) {
        reason = "expects a non-empty name";
        return false;
    }
    if (texture) {
        Texture* picture = TextureCache::instance().addImage(name);
        if (!picture) {
            reason = "picture " + name + " is missing";
            return false;
        }
        out.texture = picture;
        // A picture is shown whole, so one of 64 by 32 gets the rectangle (0, 0, 64, 32).
        out.rect = Rect(0, 0, picture->contentSize().width, picture->contentSize().height);
        return true;
    }
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        FileUtils::instance().reportMissing("sprite frame " + name);
        reason = "sprite frame " + name + " is missing";
        return false;
    }
    out.frame = frame;
    return true;
}

bool isKeyEarlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

void TimelineReader::report(const std::string& message) const {
    logLayout(m_document, message);
}

// The pointer goes into the m_set.timelines vector, so it holds only until another timeline is
// added. readKeyframes() can rely on it because the list is complete by then.
Timeline* TimelineReader::find(const std::string& name) {
    for (Timeline& timeline : m_set.timelines) {
        if (timeline.name == name) return &timeline;
    }
    return nullptr;
}

void TimelineReader::readTimelines(const Value& list) {
    if (list.isNull()) return;
    if (list.type() != Value::Type::Vector) {
        report("\"timelines\" is not a list; the document has no timelines");
        return;
    }
    const ValueVector& entries = list.asValueVector();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].type() != Value::Type::Map) {
            report("timeline " + std::to_string(i) + " is not an object; left out");
            continue;
        }
        readTimeline(entries[i].asValueMap(), i);
    }
    // Chains to unknown timelines end instead.
    for (Timeline& timeline : m_set.timelines) {
        // Checked only after the whole list is read, since a timeline may chain to one listed
        // after it.
        if (!timeline.next.empty() && !find(timeline.next)) {
            report("timeline \"" + timeline.name + "\" chains to unknown timeline \"" +
                   timeline.next + "\"; it ends instead");
            timeline.next.clear();
        }
    }
}

// A missing name, a repeated name or a bad duration drops the whole timeline, while a bad "next"
// or an unknown entry is only logged. A duration of 0 is accepted.
void TimelineReader::readTimeline(const ValueMap& entry, size_t index) {
    Timeline timeline;
    std::string where = "timeline " + std::to_string(index);
    if (!readString(valueAt(entry, "name"), timeline.name) || timeline.name.empty()) {
        return report(where + " has no name; left out");
    }
    where = "timeline \"" + timeline.name + "\"";
    if (find(timeline.name)) return report(where + " is given twice; the second is left out");
    if (!readNumber(valueAt(entry, "duration"), timeline.duration) || timeline.duration < 0) {
        return report(where + " has no valid duration; left out");
    }
    const Value& next = valueAt(entry, "next");
    if (!next.isNull() && !readString(next, timeline.next)) {
        report(where + ": \"next\" is not a name; it ends instead");
    }
    for (const auto& [key, value] : entry) {
        if (key != "name" && key != "duration" && key != "next" && key != "callbacks") {
            report(where + ": unknown entry \"" + key + "\" ignored");
        }
    }
    // Added after the last early return and before readCallbacks(), which writes to the back
    // element. Each kept timeline thus has a target list at its own index, even when it has no
    // callbacks.
    m_callbackTargets.emplace_back();
    readCallbacks(timeline, valueAt(entry, "callbacks"));
    m_set.timelines.push_back(std::move(timeline));
}

void TimelineReader::readCallbacks(Timeline& timeline, const Value& list) {
    if (list.isNull()) return;
    std::string where = "timeline \"" + timeline.name + "\"";
    if (list.type() != Value::Type::Vector) {
        return report(where + ": \"callbacks\" is not a list; no callbacks");
    }
    // Each key travels with its target through the sort, so that both can be split into parallel
    // lists afterwards.
    std::vector<std::pair<CallbackKey, Value>> keys;
    for (const Value& item : list.asValueVector()) {
        const ValueMap& entry = item.asValueMap();
        CallbackKey key;
        if (item.type() != Value::Type::Map || !readNumber(valueAt(entry, "time"), key.time) ||
            key.time < 0 || !readString(valueAt(entry, "name"), key.name) || key.name.empty()) {
            report(where + ": callback " + describeValue(item) + " needs a time and a name");
            continue;
        }
        // The player stops its clock at the duration, so with a duration of 2 a callback at 2.5
        // would never be reached; it is moved to 2.
        if (key.time > timeline.duration) {
            report(where + ": callback \"" + key.name +
                   "\" lies after the end; it fires at the end");
            key.time = timeline.duration;
        }
        keys.emplace_back(std::move(key), valueAt(entry, "target"));
    }
    // The player walks the callbacks with a single forward index and needs them in time order. A
    // stable sort lets callbacks with equal times fire in the order the document gives them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
    std::vector<Value>& targets = m_callbackTargets.back();
    for (auto& [key, target] : keys) {
        targets.push_back(target);
        timeline.callbacks.push_back(std::move(key));
    }
}

// Needs m_callbackTargets to match the timelines and their callbacks index by index. A key that
// finds no callback stays in the list with an empty function, which the player passes over. Each
// unresolved name is logged once, even if several keys use it with different targets.
void TimelineReader::resolveCallbacks(const LayoutTargets& targets) {
    std::set<std::string> reported;
    for (size_t t = 0; t < m_set.timelines.size(); ++t) {
        Timeline& timeline = m_set.timelines[t];
        for (size_t i = 0; i < timeline.callbacks.size(); ++i) {
            CallbackKey& key = timeline.callbacks[i];
            LayoutOwner* target = nullptr;
            std::string reason;
            if (targets.resolve(m_callbackTargets[t][i], target, reason)) {
                key.callback = target->resolveTimelineCallback(key.name);
                if (!key.callback) reason = "no callback of that name";
            }
            if (!key.callback && reported.insert(key.name).second) {
                report("timeline callback \"" + key.name + "\" is not resolved (" + reason +
                       "); it does nothing");
            }
        }
    }
}

// An absent entry gives an empty name silently; a wrong type or an unknown timeline gives the same
// result with a log line.
std::string TimelineReader::autoplayName(const Value& autoplay) {
    if (autoplay.isNull()) return "";
    std::string name;
    if (!readString(autoplay, name) || !find(name)) {
        report("autoplay names no timeline of the document (" + describeValue(autoplay) + ")");
        return "";
    }
    return name;
}

// The object is nested by timeline and then by property, so one node can feed several timelines. A
// bad timeline entry is skipped without losing the others.
void TimelineReader::readKeyframes(Node* node, bool isRoot, const Value& keyframes,
                                   const std::string& where) {
    if (keyframes.isNull()) return;
    if (keyframes.type() != Value::Type::Map) {
        return report(where + ": \"keyframes\" is not an object; ignored");
    }
    for (const auto& [timelineName, tracks] : keyframes.asValueMap()) {
        Timeline* timeline = find(timelineName);
        if (!timeline) {
            report(where + ": key frames for unknown timeline \"" + timelineName + "\" ignored");
            continue;
        }
        if (tracks.type() != Value::Type::Map) {
            report(where + ": key frames of \"" + timelineName + "\" are not an object; ignored");
            continue;
        }
        for (const auto& [propertyName, keys] : tracks.asValueMap()) {
            readTrack(node, isRoot, *timeline, propertyName, keys, where);
        }
    }
}

void TimelineReader::readTrack(Node* node, bool isRoot, Timeline& timeline,
                               const std::string& propertyName, const Value& keys,
                               const std::string& where) {
    std::string track = where + ", timeline \"" + timeline.name + "\", " + propertyName;
    AnimatedProperty property;
    if (!propertyFor(propertyName, property)) return report(track + ": not an animated property");
    if (!canAnimate(node, property)) return report(track + ": only sprites animate their image");
    if (keys.type() != Value::Type::Vector || keys.asValueVector().empty()) {
        return report(track + ": expects a non-empty list of key frames");
    }
    // Tracks refer to nodes by index, so they stay valid while the node vector grows.
    size_t nodeIndex = animatedNodeIndex(node, isRoot);
    // Two names can lead to the same property: a node with both "spriteFrame" and "texture" would
    // get two image tracks in one timeline, each overwriting the other. The one met first is kept.
    for (const Track& existing : timeline.tracks) {
        if (existing.node == nodeIndex && existing.property == property) {
            return report(track + ": the image is keyed twice; left out");
        }
    }
    Track built;
    built.node = nodeIndex;
    built.property = property;
    for (const Value& item : keys.asValueVector()) {
        Keyframe key;
        std::string reason;
        if (item.type() != Value::Type::Map) {
            reason = "is not an object";
        } else if (readKey(item.asValueMap(), property, propertyName == "texture", key, reason)) {
            built.keys.push_back(std::move(key));
            continue;
        }
        report(track + ": key frame " + describeValue(item) + " " + reason + "; left out");
    }
    // A track must have at least one key, so one whose keys were all refused is dropped, and no
    // base value is noted for it.
    if (built.keys.empty()) return;
    std::stable_sort(built.keys.begin(), built.keys.end(), isKeyEarlier);
    // Reads the property from the node as it is now, so the node must already carry the values
    // from the file when its key frames are read.
    noteBaseValue(nodeIndex, property);
    timeline.tracks.push_back(std::move(built));
}

// Checks time, easing and value in that order and stops at the first problem, so the reason names
// just one. A key without an easing is linear.
bool TimelineReader::readKey(const ValueMap& entry, AnimatedProperty property, bool texture,
                             Keyframe& key, std::string& reason) {
    if (!readNumber(valueAt(entry, "time"), key.time) || key.time < 0) {
        reason = "needs a time of 0 or more";
        return false;
    }
    std::string easing = "linear";
    const Value& easingValue = valueAt(entry, "easing");
    if (!easingValue.isNull() &&
        (!readString(easingValue, easing) || (easing != "linear" && easing != "instant"))) {
        reason = "has an easing that is not \"linear\" or \"instant\"";
        return false;
    }
    key.instant = easing == "instant";
    const Value& value = valueAt(entry, "value");
    if (property == AnimatedProperty::Image) return readImage(value, texture, key.value, reason);
    if (!readNumbers(property, value, key.value)) {
        reason = "has a value of the wrong type or range";
        return false;
    }
    return true;
}

size_t TimelineReader::animatedNodeIndex(Node* node, bool isRoot) {
    auto it = m_nodeIndex.find(node);
    if (it != m_nodeIndex.end()) return it->second;
    AnimatedNode animated;
    animated.node = node;
    // The root usually owns the player, so retaining it here would make a cycle in which neither
    // is released.
    if (!isRoot) animated.keep = node;
    m_set.nodes.push_back(std::move(animated));
    m_nodeIndex[node] = m_set.nodes.size() - 1;
    return m_set.nodes.size() - 1;
}

// Several timelines may animate the same property of a node; they share the one base entry, noted
// by the first of them.
void TimelineReader::noteBaseValue(size_t nodeIndex, AnimatedProperty property) {
    AnimatedNode& animated = m_set.nodes[nodeIndex];
    for (const auto& entry : animated.base) {
        if (entry.first == property) return;
    }
    animated.base.emplace_back(property, currentValue(animated.node, property));
}

}  // namespace eng
