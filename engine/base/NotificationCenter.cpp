/*
 * Keeps a flat list of callbacks with their owner and name, and calls those whose name matches a
 * posted one. Adding does not look for duplicates, so an observer added twice is called twice.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(void* owner, const std::string& name, Observer observer) {
    m_entries.push_back(Entry{owner, name, std::move(observer)});
}

void NotificationCenter::removeObserver(void* owner, const std::string& name) {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.owner == owner && e.name == name; }),
        m_entries.end());
}

void NotificationCenter::removeAllObservers(void* owner) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.owner == owner; }),
                    m_entries.end());
}

void NotificationCenter::postNotification(const std::string& name) {
    std::vector<Entry> entries = m_entries;  // observers may stop listening while notified
    // Because of the copy, an observer added during this post first hears the next one, and one
    // removed during it is still called.
    for (const Entry& e : entries) {
        if (e.name == name) e.observer();
    }
}

}  // namespace eng
