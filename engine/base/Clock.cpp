/*
 * Supplies the current time either from the system clock or from a fixed value that moves only
 * through advance(). A start time given as text passes through parseLocalTime(), mktime and
 * fixAtMillis(), which clamps it. localTime() is derived from nowMillis(), so both follow the same
 * source. advance() carries the part of a millisecond it could not add in m_fraction, so that
 * short frames do not lose time.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

namespace eng {

namespace {

// 'd' stands for a digit; every other character stands for itself.
constexpr char kTimePattern[] = "dddd-dd-dd dd:dd";
constexpr size_t kYearAt = 0, kMonthAt = 5, kDayAt = 8, kHourAt = 11, kMinuteAt = 14;
constexpr size_t kYearDigits = 4, kFieldDigits = 2;
constexpr int kMonths = 12, kHours = 24, kMinutes = 60;
constexpr int kDaysOfMonth[kMonths] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2;
constexpr int kTmFirstYear = 1900;

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kDayMillis = 24 * 60 * 60 * kMillisPerSecond;
// 10000-01-01 00:00 UTC, the end of the last year a run may give.
constexpr int64_t kEndOfLastYearMillis = int64_t{253402300800} * kMillisPerSecond;
// A day to spare either side: a local time in the first or last year lies within it anywhere.
constexpr int64_t kEarliestMillis = -kDayMillis;
// Far below 2^53, so advance() can turn the distance to this limit into a double without rounding.
constexpr int64_t kLatestMillis = kEndOfLastYearMillis + kDayMillis;

bool matchesPattern(const std::string& text) {
    // The length check (16 without the terminating zero) comes first and keeps both strings'
    // indices in range below.
    if (text.size() != sizeof kTimePattern - 1) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kTimePattern[i] == 'd' ? !digit : text[i] != kTimePattern[i]) return false;
    }
    return true;
}

// Expects digits only, which matchesPattern() has checked: "2024" builds up as 2, 20, 202, 2024.
int digitsAt(const std::string& text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// 2024 and 2000 are leap years, 2100 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    return month == kFebruary && isLeapYear(year) ? kDaysOfMonth[month - 1] + 1
                                                  : kDaysOfMonth[month - 1];
}

// The month is tested before daysInMonth() uses it as an array index. Hour and minute need no
// lower bound, since the pattern admits no minus sign.
bool isCalendarTime(const LocalTimeText& t) {
    return t.year >= LocalTimeText::kFirstYear && t.year <= LocalTimeText::kLastYear &&
           t.month >= 1 && t.month <= kMonths && t.day >= 1 &&
           t.day <= daysInMonth(t.year, t.month) && t.hour < kHours && t.minute < kMinutes;
}

}  // namespace

std::optional<LocalTimeText> parseLocalTime(const std::string& text) {
    if (!matchesPattern(text)) return std::nullopt;
    LocalTimeText t;
    t.year = digitsAt(text, kYearAt, kYearDigits);
    t.month = digitsAt(text, kMonthAt, kFieldDigits);
    t.day = digitsAt(text, kDayAt, kFieldDigits);
    t.hour = digitsAt(text, kHourAt, kFieldDigits);
    t.minute = digitsAt(text, kMinuteAt, kFieldDigits);
    if (!isCalendarTime(t)) return std::nullopt;
    return t;
}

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
    std::time_t seconds = static_cast<std::time_t>(nowMillis() / kMillisPerSecond);
    std::tm result{};
    localtime_r(&seconds, &result);
    return result;
}

bool Clock::fixAt(const std::string& text) {
    std::optional<LocalTimeText> local = parseLocalTime(text);
    if (!local) return false;
    std::tm t{};
    t.tm_year = local->year - kTmFirstYear;
    t.tm_mon = local->month - 1;
    t.tm_mday = local->day;
    t.tm_hour = local->hour;
    t.tm_min = local->minute;
    // -1 lets mktime work out whether daylight saving applies at that date; 0 would declare
    // standard time and shift summer times by the difference.
    t.tm_isdst = -1;
    std::time_t seconds = std::mktime(&t);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    // mktime moves a time skipped by a clock change on; such a text names no real local time.
    if (t.tm_mday != local->day || t.tm_hour != local->hour || t.tm_min != local->minute)
        return false;
    fixAtMillis(static_cast<int64_t>(seconds) * kMillisPerSecond);
    return true;
}

void Clock::fixAtMillis(int64_t epochMillis) {
    m_fixed = true;
    m_fixedMillis = std::clamp(epochMillis, kEarliestMillis, kLatestMillis);
    // Drops what earlier steps left over, so the same start and the same steps give the same
    // times.
    m_fraction = 0.0;
}

void Clock::advance(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!m_fixed || !(seconds > 0)) return;
    // Capped at the clock's last moment before any conversion, so no step can overflow it.
    double room = static_cast<double>(kLatestMillis - m_fixedMillis);
    // A step of 1/60 s is about 16.67 ms: 16 are added and 0.67 kept, so the next step reaches
    // 17.33 and adds 17. At the last moment room is 0 and nothing more is added.
    m_fraction = std::min(m_fraction + static_cast<double>(seconds) * kMillisPerSecond, room);
    auto whole = static_cast<int64_t>(m_fraction);
    m_fixedMillis += whole;
    m_fraction -= static_cast<double>(whole);
}

void seedRandom(long seed) {
    srand48(seed);
}

}  // namespace eng
