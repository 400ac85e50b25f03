/*
 * Maps board numbers to server paths and record names and writes the form bodies. FetchPath and
 * RecordName both go through IndexOf, which folds the boards onto indexes 0-4, so the two stay in
 * step. Each field value passes through Encode before the fields are joined with "&".
 */
#include "net/RecordForm.h"

#include <climits>
#include <cstdint>
#include <iterator>

namespace RecordForm {

namespace {

constexpr const char* kTop5Path = "/VelmarSDK/getRecordQuillbornTop5";
constexpr const char* kFront5Path = "/VelmarSDK/getRecordQuillbornFront5";
// Boards 0-3, the best five of each record; board 4 is the five around the player on the first
// record's board, and 5-8 repeat 1-4.
constexpr const char* kRecordNames[] = {"money", "achievement", "corpse", "star"};
constexpr int kRecordCount = int(std::size(kRecordNames));
constexpr int kAroundPlayerIndex = kRecordCount;
static_assert(kLastBoard == 2 * kRecordCount, "boards 0-8: four records twice and board 4");

// The board's index: boards above 4 count from 1 again.
constexpr int IndexOf(int board) {
    // Board 6 becomes 2, "corpse", and board 8 becomes 4, the five around the player; board 4
    // itself stays 4.
    return board <= kAroundPlayerIndex ? board : board - kAroundPlayerIndex;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

std::string field(const char* name, const std::string& value) {
    // Only the value is encoded, so `name` has to be plain form text already, as the literals
    // passed here are.
    return std::string(name) + "=" + Encode(value);
}

std::string field(const char* name, int value) {
    return field(name, std::to_string(value));
}

}  // namespace

const char* FetchPath(int board) {
    if (!IsBoard(board)) return nullptr;
    return IndexOf(board) == kAroundPlayerIndex ? kFront5Path : kTop5Path;
}

const char* RecordName(int board) {
    if (!IsBoard(board)) return nullptr;
    int index = IndexOf(board);
    // The five around the player are on the first record's board.
    return kRecordNames[index == kAroundPlayerIndex ? 0 : index];
}

std::string Encode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Where char is signed, a byte above 0x7F would shift to a negative index into kHex. As
        // unsigned, 0xC3 becomes "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string FetchBody(int board, int imei) {
    const char* name = RecordName(board);
    // A board out of range gives an empty body, matching the nullptr from FetchPath.
    if (!name) return "";
    return field("gameId", kGameId) + "&" + field("recordName", name) + "&" + field("imei", imei);
}

std::string UploadBody(const UploadRecord& record) {
    return field("gameId", kGameId) + "&" + field("imei", record.imei) + "&" +
           field("money", record.money) + "&" + field("achievement", record.achievement) + "&" +
           field("corpse", record.corpse) + "&" + field("star", record.star) + "&" +
           field("playerName", record.playerName);
}

int ClampedSum(const int* values, int count) {
    int64_t sum = 0;
    // Two values of 2147483647 add up to 4294967294 here without overflow, and the result is then
    // clamped to 2147483647.
    for (int i = 0; i < count; ++i) sum += values[i];
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return int(sum);
}

}  // namespace RecordForm
