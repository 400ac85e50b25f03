// Plays the named timelines of one layout document. A timeline runs as an action of the document
// root, so it advances with the frame step only while the root is on stage and not paused, and
// stops when the root is cleaned up. Starting a timeline sets its time-0 values at once (no
// tween); each later step moves the key-framed properties and fires every callback key frame
// whose time the timeline has reached, once each, in time order — a key at time 0 on the first
// step, a key at the end on the last. A timeline that names a next one starts it when it ends.
//
// The player keeps the animated nodes alive but not the root, which usually owns the player; it
// must not outlive its root. While a timeline runs, the player is kept alive by it.
#pragma once

#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/Timeline.h"

namespace eng {

class TimelineDriver;

class TimelinePlayer : public Ref {
public:
    // An autoreleased player for the document's root and timelines.
    static TimelinePlayer* create(Node* root, TimelineSet timelines, std::string documentName);
    ~TimelinePlayer() override;

    // Starts a timeline from its beginning, replacing the one running; false (and a log line
    // the first time) when the document has no timeline of that name.
    bool runTimeline(const std::string& name);
    // The timeline running, or "" when none is.
    const std::string& runningTimeline() const;
    bool hasTimeline(const std::string& name) const;
    // Whether the timeline has a callback key frame of that name that the owner answered.
    bool hasCallback(const std::string& timeline, const std::string& callback) const;
    Node* getRootNode() const { return m_root; }

private:
    friend class TimelineDriver;
    TimelinePlayer(Node* root, TimelineSet timelines, std::string documentName);

    const Timeline* find(const std::string& name) const;
    void start(const Timeline& timeline);
    void applyAt(const Timeline& timeline, float time);
    void resetUnanimated(const Timeline& timeline);
    void finish(const Timeline& timeline);
    // Called by the driver each frame step, and when the driver stops.
    void advance(float dt);
    void driverStopped(TimelineDriver* driver);

    Node* m_root;
    TimelineSet m_set;
    std::string m_document;
    const Timeline* m_running = nullptr;
    double m_elapsed = 0;
    size_t m_nextCallback = 0;
    // Changes whenever a timeline starts or stops, so that a step notices a callback that did.
    unsigned m_generation = 0;
    TimelineDriver* m_driver = nullptr;  // the running driver action (it retains this player)
    std::set<std::string> m_reportedNames;
};

}  // namespace eng
