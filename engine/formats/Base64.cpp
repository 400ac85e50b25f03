/*
 * Converts between raw bytes and Base64 text by packing 24 bits at a time into an integer: three
 * bytes on one side, four six-bit characters on the other. Both directions make a single pass, and
 * the decoder gives up at the first rule broken instead of returning partial output.
 */
#include "engine/formats/Base64.h"

#include <cstdint>

namespace eng {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;
constexpr int kBitsPerChar = 6;
constexpr int kCharsPerGroup = 4;

int charValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return kInvalid;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    // Adding 2 rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * kCharsPerGroup);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            uint8_t byte = k < n ? static_cast<uint8_t>(bytes[i + k]) : 0;
            group = (group << 8) | byte;
        }
        for (size_t k = 0; k < static_cast<size_t>(kCharsPerGroup); ++k) {
            int shift = (kCharsPerGroup - 1 - static_cast<int>(k)) * kBitsPerChar;
            // n bytes need n + 1 characters and the rest is padding. The single byte "M" has n =
            // 1, so k = 0 and 1 give "TQ" and the last two places "==".
            out += k <= n ? kAlphabet[(group >> shift) & 0x3f] : '=';
        }
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / kCharsPerGroup * 3);
    uint32_t group = 0;
    int chars = 0;
    int padding = 0;
    // Padding is counted over the whole text, so that after a padded group any further
    // character fails.
    for (char c : text) {
        if (isBlank(c)) continue;
        int value = 0;
        if (c == '=') {
            ++padding;
        } else {
            value = charValue(c);
            if (value == kInvalid || padding > 0) return std::nullopt;
        }
        // A '=' shifts in six zero bits, so a padded group is still 24 bits wide and the byte
        // shifts below stay the same.
        group = (group << kBitsPerChar) | static_cast<uint32_t>(value);
        if (++chars < kCharsPerGroup) continue;
        // With three '=' only six data bits are left, too few for one byte.
        if (padding > 2) return std::nullopt;
        // Each '=' drops one byte from the end: "TQ==" yields only the byte at shift 16.
        for (int k = 0; k < 3 - padding; ++k) {
            out += static_cast<char>((group >> (16 - 8 * k)) & 0xff);
        }
        group = 0;
        chars = 0;
    }
    // The text must end on a whole group, so "TQ" without its padding fails, while empty text
    // decodes to an empty string.
    if (chars != 0) return std::nullopt;
    return out;
}

}  // namespace eng
