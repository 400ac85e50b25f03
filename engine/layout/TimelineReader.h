// Builds the timelines of one layout document: the timeline list with durations, chaining and
// callback key frames, and each node's key-framed properties. Bad entries are logged and left
// out; the rest of the document still loads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/layout/LayoutTargets.h"
#include "engine/layout/Timeline.h"

namespace eng {

class TimelineReader {
public:
    explicit TimelineReader(std::string document) : m_document(std::move(document)) {}

    // The document's "timelines" list (absent: none).
    void readTimelines(const Value& list);
    // A node's "keyframes" object; `where` names the node in log lines.
    void readKeyframes(Node* node, bool isRoot, const Value& keyframes, const std::string& where);
    // Looks the callback key frames' names up once the whole tree exists.
    void resolveCallbacks(const LayoutTargets& targets);
    // The timeline to start on load ("autoplay"), checked against the list.
    std::string autoplayName(const Value& autoplay);

    TimelineSet take() { return std::move(m_set); }

private:
    void readTimeline(const ValueMap& entry, size_t index);
    void readCallbacks(Timeline& timeline, const Value& list);
    void readTrack(Node* node, bool isRoot, Timeline& timeline, const std::string& propertyName,
                   const Value& keys, const std::string& where);
    bool readKey(const ValueMap& entry, AnimatedProperty property, bool texture, Keyframe& key,
                 std::string& reason);
    size_t animatedNodeIndex(Node* node, bool isRoot);
    void noteBaseValue(size_t nodeIndex, AnimatedProperty property);
    Timeline* find(const std::string& name);
    void report(const std::string& message) const;

    std::string m_document;
    TimelineSet m_set;
    std::map<Node*, size_t> m_nodeIndex;
    // Per timeline, per callback key: the "target" entry, resolved once the tree exists.
    std::vector<std::vector<Value>> m_callbackTargets;
};

}  // namespace eng
