// The host's key codes and the game keys they stand for.
#include <gtest/gtest.h>

#include <map>

#include "keynav/BKeyJNI.h"

namespace {

// Every host code the game uses; all others are BKEY_NONE.
const std::map<int, int> kMapped = {
    {4, BKEY_BACK}, {7, BKEY_0},      {8, BKEY_1},      {9, BKEY_2},     {10, BKEY_3},
    {11, BKEY_4},   {12, BKEY_5},     {13, BKEY_6},     {14, BKEY_7},    {15, BKEY_8},
    {16, BKEY_9},   {19, BKEY_UP},    {20, BKEY_DOWN},  {21, BKEY_LEFT}, {22, BKEY_RIGHT},
    {23, BKEY_OK},  {29, BKEY_LEFT},  {32, BKEY_RIGHT}, {47, BKEY_DOWN}, {51, BKEY_UP},
    {62, BKEY_OK},  {66, BKEY_OK},    {73, BKEY_BACK},  {96, BKEY_OK},   {97, BKEY_BACK},
    {99, BKEY_UP},  {100, BKEY_DOWN}, {102, BKEY_L1},   {103, BKEY_R1},  {104, BKEY_L2},
    {105, BKEY_R2}, {108, BKEY_OK},   {111, BKEY_BACK}, {144, BKEY_0},   {145, BKEY_1},
    {146, BKEY_2},  {147, BKEY_3},    {148, BKEY_4},    {149, BKEY_5},   {150, BKEY_6},
    {151, BKEY_7},  {152, BKEY_8},    {153, BKEY_9},
};

// The sweep runs past both ends of the table, whose codes go from 4 to 153, so a lost mapping and
// an unexpected extra one both fail. Host 5 lies in a gap and must give BKEY_NONE.
TEST(KeyCodeTable, EveryHostCodeMapsAsTheTableSays) {
    for (int host = -300; host <= 400; ++host) {
        auto it = kMapped.find(host);
        // The cast gives both branches the type int, as the map stores its values.
        int expected = it == kMapped.end() ? int(BKEY_NONE) : it->second;
        EXPECT_EQ(BKeyJNI::getKeyCode(host), expected) << "host code " << host;
    }
}

// These two lie far outside the sweep above and would expose a lookup that indexes or offsets by
// the code before checking its range.
TEST(KeyCodeTable, ExtremeCodesAreUnmapped) {
    EXPECT_EQ(BKeyJNI::getKeyCode(INT32_MIN), BKEY_NONE);
    EXPECT_EQ(BKeyJNI::getKeyCode(INT32_MAX), BKEY_NONE);
}

}  // namespace
