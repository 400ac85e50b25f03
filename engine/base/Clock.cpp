/*
 * Tells the game the time, either from the system clock or from a fixed value that moves only
 * through advance(). localTime() is built on nowMillis() and fixAt() ends in fixAtMillis(), so
 * both readings follow the same source.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace eng {

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

int64_t Clock::nowMillis() const {
    if (m_fixed) return m_fixedMillis;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime() const {
    std::time_t seconds = static_cast<std::time_t>(nowMillis() / 1000);
    std::tm result{};
    localtime_r(&seconds, &result);
    return result;
}

bool Clock::fixAt(const std::string& text) {
    std::tm t{};
    int year, month, day, hour, minute;
    char tail;
    // The extra %c catches trailing text: "2024-02-03 10:15" fills five fields and passes, while
    // "2024-02-03 10:15x" fills six and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d%c", &year, &month, &day, &hour, &minute, &tail) !=
        5)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59)
        return false;
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // Lets mktime work out whether daylight saving time applies on that date.
    t.tm_isdst = -1;
    std::time_t seconds = std::mktime(&t);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    // mktime moves impossible dates (31 February) and times skipped by a clock change on; such
    // a text names no real local time.
    if (t.tm_year != year - 1900 || t.tm_mon != month - 1 || t.tm_mday != day ||
        t.tm_hour != hour || t.tm_min != minute)
        return false;
    fixAtMillis(static_cast<int64_t>(seconds) * 1000);
    return true;
}

void Clock::fixAtMillis(int64_t epochMillis) {
    m_fixed = true;
    m_fixedMillis = epochMillis;
    m_fraction = 0.0;
}

void Clock::advance(float seconds) {
    if (!m_fixed) return;
    // Carries the part below a millisecond to the next frame. Steps of 1/60 s add 16 ms and keep
    // 0.67, then add 17 and keep 0.33.
    m_fraction += static_cast<double>(seconds) * 1000.0;
    int64_t whole = static_cast<int64_t>(m_fraction);
    m_fixedMillis += whole;
    m_fraction -= static_cast<double>(whole);
}

void seedRandom(long seed) {
    srand48(seed);
}

}  // namespace eng
