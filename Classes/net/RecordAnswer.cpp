/*
 * Turns the raw bytes of a board's answer into six rank slots and a text of what was wrong. Read
 * refuses the whole document when it is empty, too large, not acceptable JSON or without the row
 * array; past that point a bad row empties only its own slot and adds to the problems. CleanName
 * decodes a name to code points, filters and trims those and encodes the rest again, so its limit
 * counts code points, not bytes.
 */
#include "net/RecordAnswer.h"

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace RecordAnswer {

namespace {

constexpr const char* kRowsMember = "gameChartsSingleVos";
constexpr char32_t kReplacement = 0xFFFD;

// ---- names ----

// Decodes one UTF-8 sequence at `at`, moving past it; kReplacement for a broken, overlong or
// surrogate sequence (one byte is skipped then).
char32_t nextCodePoint(const std::string& text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Length 0 is a byte that cannot start a sequence, such as a stray continuation byte. The size
    // test keeps the loop below from reading past the end of a truncated name.
    if (length == 0 || at + size_t(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    // The shift leaves the lead byte's payload bits: for three bytes 0x7F >> 3 is 0x0F. E2 82 AC
    // thus starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(at + size_t(i));
        if ((next >> 6) != 0x2) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded in its
            // own right: E2 41 gives U+FFFD and then "A".
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code that needs each length, indexed by length. C0 80 decodes to 0, which is
    // below 0x80, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += size_t(length);
    return code;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Marks and overrides that reorder the text around them: a name must not turn the row round.
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isBlank(char32_t c) {
    return c == ' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// ---- rows ----

bool isIntegerIn(const Json::Value& value, int64_t low, int64_t high) {
    // The stored type is tested because jsoncpp's isInt64 also accepts a real number with a whole
    // value; 5.0 is refused here.
    if (value.type() != Json::intValue && value.type() != Json::uintValue) return false;
    // asInt64 throws for an unsigned value above the signed range, so this test has to come first.
    if (!value.isInt64()) return false;
    int64_t n = value.asInt64();
    return n >= low && n <= high;
}

// Slot `i` from its element, or why it stays empty ("" for an element without an order, which
// is an empty row by the answer's own rule).
bool readSlot(const Json::Value& element, RankSlot& slot, std::string& why) {
    if (!element.isObject()) {
        why = "is not an object";
        return false;
    }
    const Json::Value& order = element["order"];
    // jsoncpp's const lookup yields null for an absent member, so a missing order and an explicit
    // null are treated alike, with `why` left empty.
    if (order.isNull()) return false;
    if (!isIntegerIn(order, 1, kMaxOrder)) {
        why = "has an \"order\" that is not an integer in 1-999999";
        return false;
    }
    const Json::Value& score = element["score"];
    if (!isIntegerIn(score, 0, INT_MAX)) {
        why = "has a \"score\" that is not an integer in 0-2147483647";
        return false;
    }
    const Json::Value& name = element["playerNameString"];
    if (!name.isNull() && !name.isString()) {
        why = "has a \"playerNameString\" that is not a string";
        return false;
    }
    // The range checks above make both asInt calls fit an int. The slot is written only after
    // every member has passed.
    slot.order = order.asInt();
    slot.score = score.asInt();
    slot.name = name.isString() ? CleanName(name.asString()) : std::string();
    return true;
}

void addProblem(std::string& problems, const std::string& problem) {
    if (!problems.empty()) problems += "; ";
    problems += problem;
}

bool parse(const char* data, size_t length, Json::Value& root, std::string& why) {
    Json::CharReaderBuilder builder;
    builder["strictRoot"] = true;
    builder["allowComments"] = false;
    builder["failIfExtra"] = true;
    // Without this a repeated key would silently replace the earlier value.
    builder["rejectDupKeys"] = true;
    builder["stackLimit"] = kMaxNesting;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // jsoncpp reports nesting beyond stackLimit by throwing, not by returning false; the catch
    // turns that into an ordinary refusal.
    try {
        if (reader->parse(data, data + length, &root, &why)) return true;
    } catch (const std::exception& error) {
        why = error.what();
    }
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    return false;
}

}  // namespace

Reading Read(const char* data, size_t length) {
    Reading reading;
    if (!data || length == 0) {
        reading.problems = "the answer is empty";
        return reading;
    }
    if (length > kMaxBytes) {
        reading.problems = "the answer is larger than " + std::to_string(kMaxBytes) + " bytes";
        return reading;
    }
    Json::Value root;
    std::string why;
    if (!parse(data, length, root, why)) {
        reading.problems = "the answer is not JSON (" + why + ")";
        return reading;
    }
    // Lookups go through a const reference because the non-const operator[] would insert a missing
    // member into the document.
    const Json::Value& document = root;
    if (!document.isObject() || !document[kRowsMember].isArray()) {
        reading.problems =
            std::string("the answer is not an object with a \"") + kRowsMember + "\" array";
        return reading;
    }
    reading.taken = true;
    const Json::Value& rows = document[kRowsMember];
    // Rows past the sixth are ignored, and slots without a row keep their empty default.
    for (Json::ArrayIndex i = 0; i < rows.size() && i < Json::ArrayIndex(kRankSlotCount); ++i) {
        if (!readSlot(rows[i], reading.slots[i], why)) {
            reading.slots[i] = RankSlot();
            if (!why.empty()) addProblem(reading.problems, "row " + std::to_string(i) + " " + why);
            // An empty row sets no reason of its own, so a reason left over from an earlier row
            // would be reported against it.
            why.clear();
        }
    }
    return reading;
}

std::string CleanName(const std::string& raw) {
    std::vector<char32_t> kept;
    for (size_t at = 0; at < raw.size();) {
        char32_t c = nextCodePoint(raw, at);
        if (!isControl(c) && !isBidiControl(c)) kept.push_back(c);
    }
    size_t first = 0;
    size_t end = kept.size();
    while (first < end && isBlank(kept[first])) ++first;
    while (end > first && isBlank(kept[end - 1])) --end;
    // The cut comes after the leading trim, so leading blanks do not use up the limit. It can
    // expose a new trailing blank, hence the second trim: 15 letters, a space and more letters are
    // cut to 16 and end as the 15 letters.
    end = std::min(end, first + size_t(kMaxNameCharacters));
    while (end > first && isBlank(kept[end - 1])) --end;
    std::string name;
    for (size_t i = first; i < end; ++i) appendUtf8(name, kept[i]);
    return name;
}

}  // namespace RecordAnswer
