// The one wall clock the game reads. Normally the system's; a run can fix the start time, after
// which the clock advances only with the frames the director steps, so date-dependent screens
// are reproducible.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace eng {

// A local date and time as a run gives it: "YYYY-MM-DD HH:MM".
struct LocalTimeText {
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 9999;

    int year = kFirstYear;
    int month = 1;  // 1–12
    int day = 1;    // 1–31
    int hour = 0;
    int minute = 0;
};

// Exactly "YYYY-MM-DD HH:MM" in digits, with a year from kFirstYear to kLastYear and a day that
// the month has; nothing otherwise.
std::optional<LocalTimeText> parseLocalTime(const std::string& text);

class Clock {
public:
    static Clock& instance();

    // Milliseconds since the epoch.
    int64_t nowMillis() const;
    // Local broken-down time (tm_mon 0–11, tm_mday 1–31, tm_hour 0–23).
    std::tm localTime() const;

    // Fixes the clock at the given local time (see parseLocalTime); false if the text is
    // malformed or names no real local time (one a clock change skips).
    bool fixAt(const std::string& localTime);
    // A fixed clock keeps to the years parseLocalTime accepts, give or take a day for the time
    // zones: a time outside them is brought to the nearest end, and it stops at the last.
    void fixAtMillis(int64_t epochMillis);
    void unfix() { m_fixed = false; }
    bool isFixed() const { return m_fixed; }
    // Called once per frame by the director with the frame's step; a step that is not a
    // positive number leaves the clock where it is.
    void advance(float seconds);

private:
    bool m_fixed = false;
    int64_t m_fixedMillis = 0;
    double m_fraction = 0.0;
};

// Seeds the C library's 48-bit generator that the game draws from (lrand48).
void seedRandom(long seed);

}  // namespace eng
