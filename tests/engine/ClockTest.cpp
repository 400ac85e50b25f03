// Fixing the wall clock at a local time given as text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Clock.h"

namespace {

// Both the shape and the date count. "2024-01-01 10:00x" has one character too many, while
// "2024-02-30 10:00" is well formed but names no real day. 2023 is not divisible by 4, so its 29
// February is refused too.
TEST(Clock, FixAtRejectsMalformedAndImpossibleTimes) {
    eng::Clock& clock = eng::Clock::instance();
    for (const char* text : {"", "2024-01-01", "2024-01-01 10:00x", "2024-13-01 10:00",
                             "2024-02-30 10:00", "2023-02-29 12:00", "2024-04-31 08:15",
                             "2024-01-01 24:00", "2024-01-01 10:60", "tomorrow"}) {
        EXPECT_FALSE(clock.fixAt(text)) << text;
    }
    // The clock is one shared instance, so a time left fixed here would carry over into tests run
    // later in the process.
    clock.unfix();
}

TEST(Clock, FixAtTakesTwoDigitFieldsAndAYearFrom1970To9999) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"1970-01-01 00:00", true},
        {"9999-12-31 23:59", true},
        {"2000-02-29 12:00", true},  // a leap year by the 400-year rule
        {"1969-12-31 23:59", false},
        {"10000-01-01 00:00", false},
        {"2147483647-01-01 00:00", false},
        {"-2147483648-01-01 00:00", false},
        {"0000-01-01 00:00", false},
        {"1900-02-29 12:00", false},  // not a leap year by the 100-year rule
        {"2024-5-01 08:30", false},
        {"2024-05-1 08:30", false},
        {"2024-05-01 8:30", false},
        {"2024-05-01 08:3", false},
        {"+2024-05-01 08:30", false},
        {" 2024-05-01 08:30", false},
        {"2024-05-01  08:30", false},
        {"2024-05-01T08:30", false},
        {"2024-00-10 08:30", false},
        {"2024-05-00 08:30", false},
        {"2024-05-32 08:30", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Clock::instance().fixAt(c.text), c.accepted) << c.text;
    eng::Clock::instance().unfix();
}

TEST(Clock, ReadsTheFieldsWritten) {
    EXPECT_FALSE(eng::parseLocalTime("2031-07-04 9:05"));
    std::optional<eng::LocalTimeText> t = eng::parseLocalTime("2031-07-04 09:05");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year, 2031);
    EXPECT_EQ(t->month, 7);
    EXPECT_EQ(t->day, 4);
    EXPECT_EQ(t->hour, 9);
    EXPECT_EQ(t->minute, 5);
}

// A year within a day of the clock's years, so a real date: localtime gave one.
void expectInTheClocksYears(const eng::Clock& clock) {
    // tm_year counts from 1900. The bounds reach a year beyond 1970 to 9999 because the local zone
    // can move an instant near either end across New Year. A tm_mday of at least 1 rules out a tm
    // left zeroed.
    std::tm t = clock.localTime();
    EXPECT_GE(t.tm_year + 1900, 1969);
    EXPECT_LE(t.tm_year + 1900, 10000);
    EXPECT_GE(t.tm_mday, 1);
}

TEST(Clock, AFixedClockStaysInItsYearsWhateverItIsGiven) {
    eng::Clock& clock = eng::Clock::instance();
    // The steps pile up on one clock in this order: after the largest float come infinity and NaN,
    // and the ordinary steps of -1 and 1 must still leave a usable time.
    const float steps[] = {std::numeric_limits<float>::max(), INFINITY, NAN, -1.f, 1.f};
    for (int64_t start :
         {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t{0}}) {
        SCOPED_TRACE(start);
        clock.fixAtMillis(start);
        expectInTheClocksYears(clock);
        for (float step : steps) {
            SCOPED_TRACE(step);
            clock.advance(step);
            expectInTheClocksYears(clock);
        }
    }
    clock.unfix();
}

TEST(Clock, FixAtKeepsTheLocalTimeGiven) {
    eng::Clock& clock = eng::Clock::instance();
    ASSERT_TRUE(clock.fixAt("2024-02-29 23:59"));
    std::tm t = clock.localTime();
    // 124 is 2024 - 1900, and month 1 is February because tm_mon counts from 0.
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 1);
    EXPECT_EQ(t.tm_mday, 29);
    EXPECT_EQ(t.tm_hour, 23);
    EXPECT_EQ(t.tm_min, 59);
    clock.advance(60.f);  // a minute on: the next day
    // 2024 is a leap year, so the minute after 23:59 on the 29th falls on 1 March, which is tm_mon
    // 2.
    EXPECT_EQ(clock.localTime().tm_mday, 1);
    EXPECT_EQ(clock.localTime().tm_mon, 2);
    clock.unfix();
}

}  // namespace
