/*
 * Pins how eng::Value converts between text and numbers, including null, missing keys, overflow
 * and trailing text.
 */
#include <gtest/gtest.h>

#include "engine/base/Value.h"

namespace {

TEST(Value, TextConvertsToNumbersAndBack) {
    EXPECT_EQ(eng::Value("42").asInt(), 42);
    EXPECT_FLOAT_EQ(eng::Value("2.5").asFloat(), 2.5f);
    EXPECT_EQ(eng::Value(7).asString(), "7");
    EXPECT_EQ(eng::Value().asInt(), 0);
    EXPECT_EQ(eng::Value("4000000000").asUnsignedInt(), 4000000000u);
}

TEST(Value, MissingKeyReadsAsNull) {
    eng::ValueMap map{{"x", eng::Value(3)}};
    EXPECT_EQ(eng::valueAt(map, "x").asInt(), 3);
    EXPECT_TRUE(eng::valueAt(map, "y").isNull());
}

TEST(Value, OutOfRangeNumbersSaturate) {
    EXPECT_EQ(eng::Value(1e30f).asInt(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(eng::Value(-1e30f).asInt(), -2147483647 - 1);
    EXPECT_EQ(eng::Value("99999999999999").asInt(), 2147483647);
    // Parsing stops at the first character that is no digit.
    EXPECT_EQ(eng::Value("12abc").asInt(), 12);
}

}  // namespace
