// How a name from the record server is cleaned before it is drawn, character by character.
#include <gtest/gtest.h>

#include <string>

#include "net/RecordAnswer.h"

namespace {

// U+FFFD in UTF-8. A malformed sequence yields one of these for each of its bytes, so the three
// bytes of a surrogate become three replacements.
const std::string kReplacement = "\xEF\xBF\xBD";
// One character of four bytes, which shows that the length limit counts characters: twenty of them
// are cut to sixteen, that is 64 bytes and not 16.
const std::string kFox = "\xF0\x9F\xA6\x8A";

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(RecordNameTest, NamesAreCleanedForDrawing) {
    struct Case {
        const char* what;
        std::string raw;
        std::string drawn;
    };
    // The control-character input gives its length, 10, because a plain literal would end at the
    // embedded zero and lose the last letter. Blanks are trimmed after the cut as well: fifteen
    // letters and a blank make sixteen characters, and the blank then goes.
    const Case cases[] = {
        {"plain", "Ann", "Ann"},
        {"markup and percent signs stay text", "<i>%d%%</i>", "<i>%d%%</i>"},
        {"accents, CJK and emoji", "Zoë 玩家 🦊", "Zoë 玩家 🦊"},
        {"a lone continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
        {"a cut-off sequence at the end", "ab\xE7\x8E", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a surrogate", "x\xED\xA0\x80y", "x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDy"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Repeat(kReplacement, 4)},
        {"control characters",
         std::string("a\x01\tb\x7F\xC2\x85"
                     "c\0d",
                     10),
         "abcd"},
        {"bidirectional overrides and isolates",
         "\xE2\x80\xAE"
         "evil\xE2\x80\xAC\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F",
         "evilx"},
        {"blanks at both ends", " \xC2\xA0 mid dle \xE3\x80\x80 ", "mid dle"},
        {"sixteen characters at most", "abcdefghijklmnopq", "abcdefghijklmnop"},
        {"sixteen emoji at most", Repeat(kFox, 20), Repeat(kFox, 16)},
        {"no trailing blank after the cut", "abcdefghijklmno pq", "abcdefghijklmno"},
        {"nothing but blanks", "   ", ""},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, as the raw strings may not print legibly.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordAnswer::CleanName(c.raw), c.drawn);
    }
}

}  // namespace
