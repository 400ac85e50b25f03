// Per-frame updates and timed callbacks, grouped by target so that a target's callbacks can be
// paused, resumed and removed together.
//
// Order within one update(dt): per-frame updates by priority (lower first, then in the order
// they were scheduled), then timers in the order they were scheduled. Anything scheduled during
// an update first runs in the next one, so a one-shot with delay 0 fires on the next frame.
// Callbacks may schedule and unschedule anything, themselves included.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    static Scheduler& instance();

    // A timer firing every `interval` seconds (0: every frame) after `delay`, repeat + 1 times in
    // all (kRepeatForever: until unscheduled). Scheduling an existing key again changes its
    // interval and keeps its place.
    void schedule(Callback callback, void* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void scheduleOnce(Callback callback, void* target, const std::string& key, float delay,
                      bool paused);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);

    // Removes every timer and the update of a target.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    void update(float dt);

private:
    struct Timer {
        void* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;
        float delay;
        double elapsed = 0.0;
        unsigned timesFired = 0;
        bool waitingDelay;
        bool removed = false;
        uint64_t addedAtTick;
    };
    struct Update {
        void* target;
        int priority;
        Callback callback;
        uint64_t order;
        bool removed = false;
        uint64_t addedAtTick;
    };

    std::list<Timer>::iterator findTimer(const std::string& key, void* target);
    std::list<Timer>::const_iterator findTimer(const std::string& key, void* target) const;
    void fire(Timer& timer, float dt);
    void purgeRemoved();

    std::list<Timer> m_timers;
    std::list<Update> m_updates;
    std::map<void*, bool> m_paused;
    uint64_t m_tick = 1;
    uint64_t m_nextOrder = 0;
    bool m_updating = false;
};

}  // namespace eng
