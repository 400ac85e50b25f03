// The record server's requests: which board goes to which path under which record name, and the
// form bodies, every value percent-encoded as application/x-www-form-urlencoded so that a stored
// name can neither add fields nor break the body.
#pragma once

#include <string>

namespace RecordForm {

constexpr int kGameId = 109;
constexpr int kFirstBoard = 0;
constexpr int kLastBoard = 8;
// The tag of the upload's answer; fetches are tagged with their board.
constexpr const char* kUploadTag = "100";
constexpr const char* kUploadPath = "/VelmarSDK/updateRecordQuillborn";

constexpr bool IsBoard(int board) {
    return board >= kFirstBoard && board <= kLastBoard;
}

// The path and record name of a board's fetch; nullptr for a board outside 0-8.
const char* FetchPath(int board);
const char* RecordName(int board);

// Spaces as "+", letters, digits and "*-._" as they are, every other byte as %XX.
std::string Encode(const std::string& value);

std::string FetchBody(int board, int imei);

struct UploadRecord {
    int imei = 0;
    int money = 0;
    int achievement = 0;
    int corpse = 0;
    int star = 0;
    std::string playerName;
};
std::string UploadBody(const UploadRecord& record);

// The sum of `count` values taken in 64 bits and clamped to the int range, so that a damaged
// record cannot overflow it.
int ClampedSum(const int* values, int count);

}  // namespace RecordForm
