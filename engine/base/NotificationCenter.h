// Named notifications posted to whoever listens, in the order they started listening.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class NotificationCenter {
public:
    using Observer = std::function<void()>;
    static NotificationCenter& instance();

    void addObserver(void* owner, const std::string& name, Observer observer);
    void removeObserver(void* owner, const std::string& name);
    void removeAllObservers(void* owner);
    void postNotification(const std::string& name);

private:
    struct Entry {
        void* owner;
        std::string name;
        Observer observer;
    };
    std::vector<Entry> m_entries;
};

}  // namespace eng
