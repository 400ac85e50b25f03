// Fixing the wall clock at a local time given as text.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"

namespace {

TEST(Clock, FixAtRejectsMalformedAndImpossibleTimes) {
    eng::Clock& clock = eng::Clock::instance();
    // Besides missing parts and trailing text, the list has dates that only a calendar check can
    // refuse: 2023 is no leap year and April has 30 days.
    for (const char* text : {"", "2024-01-01", "2024-01-01 10:00x", "2024-13-01 10:00",
                             "2024-02-30 10:00", "2023-02-29 12:00", "2024-04-31 08:15",
                             "2024-01-01 24:00", "2024-01-01 10:60", "tomorrow"}) {
        EXPECT_FALSE(clock.fixAt(text)) << text;
    }
    // The clock is one shared instance, so a time left fixed would reach later tests.
    clock.unfix();
}

TEST(Clock, FixAtKeepsTheLocalTimeGiven) {
    eng::Clock& clock = eng::Clock::instance();
    ASSERT_TRUE(clock.fixAt("2024-02-29 23:59"));
    std::tm t = clock.localTime();
    // std::tm counts years from 1900 and months from 0, so 2024 reads 124 and February reads 1.
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 1);
    EXPECT_EQ(t.tm_mday, 29);
    EXPECT_EQ(t.tm_hour, 23);
    EXPECT_EQ(t.tm_min, 59);
    clock.advance(60.f);  // a minute on: the next day
    EXPECT_EQ(clock.localTime().tm_mday, 1);
    EXPECT_EQ(clock.localTime().tm_mon, 2);
    clock.unfix();
}

}  // namespace
