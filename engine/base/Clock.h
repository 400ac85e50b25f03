// The one wall clock the game reads. Normally the system's; a run can fix the start time, after
// which the clock advances only with the frames the director steps, so date-dependent screens
// are reproducible.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace eng {

class Clock {
public:
    static Clock& instance();

    // Milliseconds since the epoch.
    int64_t nowMillis() const;
    // Local broken-down time (tm_mon 0–11, tm_mday 1–31, tm_hour 0–23).
    std::tm localTime() const;

    // Fixes the clock at the given local time "YYYY-MM-DD HH:MM"; false if the text is malformed.
    bool fixAt(const std::string& localTime);
    void fixAtMillis(int64_t epochMillis);
    void unfix() { m_fixed = false; }
    bool isFixed() const { return m_fixed; }
    // Called once per frame by the director with the frame's step.
    void advance(float seconds);

private:
    bool m_fixed = false;
    int64_t m_fixedMillis = 0;
    double m_fraction = 0.0;
};

// Seeds the C library's 48-bit generator that the game draws from (lrand48).
void seedRandom(long seed);

}  // namespace eng
