/*
 * Runs per-frame updates and timers from update(), skipping paused targets. Callbacks may change
 * both lists while they are being walked, so removal during an update only marks entries, and
 * purgeRemoved() erases them once the loops are done. New entries carry the current tick so that
 * they wait for the next update.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Fixed steps of 1/70 s add up with rounding error; a timer due within this much fires now.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

std::list<Scheduler::Timer>::iterator Scheduler::findTimer(const std::string& key, void* target) {
    return std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) {
        // Skipping marked entries lets a key be scheduled again right after it was unscheduled,
        // even before the purge.
        return !t.removed && t.target == target && t.key == key;
    });
}

std::list<Scheduler::Timer>::const_iterator Scheduler::findTimer(const std::string& key,
                                                                 void* target) const {
    return std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) {
        return !t.removed && t.target == target && t.key == key;
    });
}

void Scheduler::schedule(Callback callback, void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    // The paused argument counts only for a target not yet known; otherwise the target's present
    // state stays.
    if (!m_paused.count(target)) m_paused[target] = paused;
    auto it = findTimer(key, target);
    if (it != m_timers.end()) {
        // The new callback, repeat count and delay are dropped, and the elapsed time runs on.
        it->interval = interval;
        return;
    }
    // m_tick starts at 1, so an addedAtTick of 0 matches no tick and the timer can run in the very
    // next update.
    Timer timer{target,    key,   std::move(callback),    interval, repeat, delay, 0.0, 0,
                delay > 0, false, m_updating ? m_tick : 0};
    m_timers.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(Callback callback, void* target, const std::string& key, float delay,
                             bool paused) {
    schedule(std::move(callback), target, key, 0.f, 0, delay, paused);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    auto it = findTimer(key, target);
    if (it == m_timers.end()) return;
    it->removed = true;
    // Frees what the callback captured now instead of at the purge.
    it->callback = nullptr;
    if (!m_updating) purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target) != m_timers.end();
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    if (!m_paused.count(target)) m_paused[target] = paused;
    for (auto& u : m_updates) {
        if (!u.removed && u.target == target) return;
    }
    Update update{target,        priority, std::move(callback),
                  m_nextOrder++, false,    m_updating ? m_tick : 0};
    // Inserting before the first higher number keeps equal priorities in order: a new 0 among 0,
    // 0, 5 goes third.
    auto pos = std::find_if(m_updates.begin(), m_updates.end(),
                            [&](const Update& u) { return u.priority > priority; });
    m_updates.insert(pos, std::move(update));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : m_updates) {
        if (u.target == target) {
            u.removed = true;
            u.callback = nullptr;
        }
    }
    if (!m_updating) purgeRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : m_timers) {
        if (t.target == target) {
            t.removed = true;
            t.callback = nullptr;
        }
    }
    unscheduleUpdate(target);
    // Forgets the pause state too, so the target's next schedule call sets it afresh.
    m_paused.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) {
        t.removed = true;
        t.callback = nullptr;
    }
    for (auto& u : m_updates) {
        u.removed = true;
        u.callback = nullptr;
    }
    m_paused.clear();
    if (!m_updating) purgeRemoved();
}

void Scheduler::pauseTarget(void* target) {
    m_paused[target] = true;
}
void Scheduler::resumeTarget(void* target) {
    m_paused[target] = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    auto it = m_paused.find(target);
    return it != m_paused.end() && it->second;
}

void Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    double due = timer.waitingDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeEpsilon < due) return;
    // The callback receives the time since it last fired (or since scheduling).
    float passed = float(timer.elapsed);
    // Starts again from zero without carrying the excess: an interval of 0.5 with steps of 0.2
    // fires at 0.6 and passes 0.6.
    timer.elapsed = 0.0;
    timer.waitingDelay = false;
    // timesFired still excludes this call: with repeat 2 it is 0, 1, then 2, so the third call is
    // the last.
    bool last = timer.repeat != kRepeatForever && timer.timesFired >= timer.repeat;
    ++timer.timesFired;
    Callback callback = timer.callback;  // the callback may unschedule its own timer
    if (last) {
        // Marked before the call, so the callback can schedule the same key as a new timer.
        timer.removed = true;
        timer.callback = nullptr;
    }
    callback(passed);
}

void Scheduler::update(float dt) {
    m_updating = true;
    for (auto& u : m_updates) {
        // A callback may insert entries ahead of this loop; the tick check holds them back until
        // the next update.
        if (u.removed || u.addedAtTick == m_tick || isTargetPaused(u.target)) continue;
        // The copy keeps the function alive if it unschedules its own target, which clears
        // u.callback.
        Callback callback = u.callback;
        callback(dt);
    }
    for (auto& t : m_timers) {
        if (t.removed || t.addedAtTick == m_tick || isTargetPaused(t.target)) continue;
        fire(t, dt);
    }
    m_updating = false;
    // Moves on only after both loops, so entries added in either become due from the next update.
    ++m_tick;
    purgeRemoved();
}

void Scheduler::purgeRemoved() {
    m_timers.remove_if([](const Timer& t) { return t.removed; });
    m_updates.remove_if([](const Update& u) { return u.removed; });
}

}  // namespace eng
