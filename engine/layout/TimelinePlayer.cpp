/*
 * Steps one timeline at a time and applies its tracks and callbacks. runTimeline calls start,
 * which resets the play state and sets the first values, then puts a TimelineDriver on the root
 * unless one is already current; the driver's step calls advance, which calls finish at the end.
 * Callbacks may start or stop timelines in the middle of a step, and m_generation lets advance
 * notice this. m_running points into m_set, so the timelines must not be changed while one runs.
 */
#include "engine/layout/TimelinePlayer.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
// Summed frame steps reach a key's time within this margin.
constexpr double kTimeEpsilon = 1e-4;
// runningTimeline returns a reference, so the empty name needs static storage.
const std::string kNone;

// Whether the timeline has a track for this property of the node.
bool animates(const Timeline& timeline, size_t node, AnimatedProperty property) {
    return std::any_of(timeline.tracks.begin(), timeline.tracks.end(), [&](const Track& track) {
        return track.node == node && track.property == property;
    });
}
}  // namespace

// The action on the document root that steps the running timeline.
class TimelineDriver : public Action {
public:
    // The driver retains the player while the player holds the driver by a plain pointer, which
    // avoids a retain cycle.
    explicit TimelineDriver(TimelinePlayer* player) : m_player(player) { m_player->retain(); }
    ~TimelineDriver() override { m_player->release(); }

    float step(float dt) override {
        m_player->advance(dt);
        // advance may have ended the timeline, or a callback may have led to a new driver; either
        // way this one is no longer current.
        if (m_player->m_driver != this) markDone();
        return 0.f;
    }
    void stop() override {
        m_player->driverStopped(this);
        Action::stop();
    }

private:
    TimelinePlayer* m_player;
};

TimelinePlayer* TimelinePlayer::create(Node* root, TimelineSet timelines,
                                       std::string documentName) {
    auto* player = new TimelinePlayer(root, std::move(timelines), std::move(documentName));
    player->autorelease();
    return player;
}

TimelinePlayer::TimelinePlayer(Node* root, TimelineSet timelines, std::string documentName)
    : m_root(root), m_set(std::move(timelines)), m_document(std::move(documentName)) {}

TimelinePlayer::~TimelinePlayer() = default;

const Timeline* TimelinePlayer::find(const std::string& name) const {
    for (const Timeline& timeline : m_set.timelines) {
        if (timeline.name == name) return &timeline;
    }
    return nullptr;
}

bool TimelinePlayer::hasTimeline(const std::string& name) const {
    return find(name) != nullptr;
}

bool TimelinePlayer::hasCallback(const std::string& timeline, const std::string& callback) const {
    const Timeline* found = find(timeline);
    if (!found) return false;
    for (const CallbackKey& key : found->callbacks) {
        if (key.name == callback && key.callback) return true;
    }
    return false;
}

const std::string& TimelinePlayer::runningTimeline() const {
    return m_running ? m_running->name : kNone;
}

bool TimelinePlayer::runTimeline(const std::string& name) {
    const Timeline* timeline = find(name);
    if (!timeline) {
        if (m_reportedNames.insert(name).second) {
            log("layout %s: no timeline named \"%s\"", m_document.c_str(), name.c_str());
        }
        return false;
    }
    start(*timeline);
    // A current driver is reused, so replacing a running timeline does not add a second one that
    // would step the player twice per frame.
    if (!m_driver && m_root) {
        m_driver = new TimelineDriver(this);
        m_driver->autorelease();
        m_root->runAction(m_driver);
    }
    return true;
}

void TimelinePlayer::start(const Timeline& timeline) {
    ++m_generation;
    m_running = &timeline;
    m_elapsed = 0;
    m_nextCallback = 0;
    resetUnanimated(timeline);
    applyAt(timeline, 0.f);
}

void TimelinePlayer::resetUnanimated(const Timeline& timeline) {
    for (size_t i = 0; i < m_set.nodes.size(); ++i) {
        const AnimatedNode& animated = m_set.nodes[i];
        for (const auto& [property, value] : animated.base) {
            if (!animates(timeline, i, property)) applyValue(animated.node, property, value);
        }
    }
}

void TimelinePlayer::applyAt(const Timeline& timeline, float time) {
    for (const Track& track : timeline.tracks) {
        applyValue(m_set.nodes[track.node].node, track.property, trackValueAt(track, time));
    }
}

void TimelinePlayer::advance(float dt) {
    if (!m_running) return;
    const Timeline& timeline = *m_running;
    m_elapsed += dt;
    // With a duration of 1, an elapsed 0.99995 already counts as the end and is then set to
    // exactly 1.
    bool ended = m_elapsed + kTimeEpsilon >= timeline.duration;
    if (ended) m_elapsed = timeline.duration;
    // Values are applied first, so callbacks see the nodes as of this step.
    applyAt(timeline, float(m_elapsed));
    // Comparing m_running would not do for this check, since a callback may restart the same
    // timeline.
    unsigned generation = m_generation;
    while (m_nextCallback < timeline.callbacks.size() &&
           timeline.callbacks[m_nextCallback].time <= m_elapsed + kTimeEpsilon) {
        // The index moves on before the call because start sets it to 0; moving it afterwards
        // would skip the new timeline's first key.
        const CallbackKey& key = timeline.callbacks[m_nextCallback++];
        if (key.callback) key.callback(m_root);
        // The callback started or stopped a timeline: the rest of this one no longer plays.
        if (generation != m_generation) return;
    }
    if (ended) finish(timeline);
}

void TimelinePlayer::finish(const Timeline& timeline) {
    const Timeline* next = timeline.next.empty() ? nullptr : find(timeline.next);
    if (next) {
        // Time beyond the end is dropped: if a step takes a timeline of length 1 to 1.02, the next
        // starts at 0, not 0.02.
        start(*next);
        return;
    }
    ++m_generation;
    m_running = nullptr;
    m_driver = nullptr;
}

void TimelinePlayer::driverStopped(TimelineDriver* driver) {
    // A driver that is no longer current may still be stopped; it must not end what runs now.
    if (driver != m_driver) return;
    ++m_generation;
    m_running = nullptr;
    m_driver = nullptr;
}

}  // namespace eng
