/*
 * Checks the plist reader and writer against literal XML and against each other. Text goes through
 * readPlistText or readPlistFile into a ValueMap, whose entries are probed by type as well as by
 * value; the writer's output is read back, and in one test compared byte for byte. Failure has a
 * fixed form too: bad input gives an empty map and a message on stderr that names the source, so
 * those tests capture stderr around the call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/formats/PlistReader.h"
#include "engine/formats/PlistWriter.h"

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// Runs `body` and answers what it logged.
std::string loggedBy(const std::function<void()>& body) {
    // gtest allows one stderr capture at a time, so body must not start a capture of its own.
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

// The body is pasted in unescaped: callers write entities such as &amp; themselves, and can pass
// broken markup on purpose.
std::string plist(const std::string& dictBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody +
           "</dict></plist>\n";
}

// Walks both trees in step, and where grows into a path such as root/list[2]/x that names the spot
// of a mismatch. A failed ASSERT returns from the current call only, so the caller still goes on
// to compare the siblings.
void expectSameValue(const Value& a, const Value& b, const std::string& where) {
    // Types must agree first, because a's type alone picks the accessor that is then used on both
    // values.
    ASSERT_EQ(a.type(), b.type()) << where;
    switch (a.type()) {
        case Value::Type::Map: {
            const ValueMap& ma = a.asValueMap();
            const ValueMap& mb = b.asValueMap();
            // With equal sizes, finding each key of a in b proves the key sets equal, so b needs
            // no walk of its own.
            ASSERT_EQ(ma.size(), mb.size()) << where;
            for (const auto& [key, value] : ma) {
                ASSERT_TRUE(mb.count(key)) << where << "/" << key;
                expectSameValue(value, mb.at(key), where + "/" + key);
            }
            break;
        }
        case Value::Type::Vector: {
            const ValueVector& va = a.asValueVector();
            const ValueVector& vb = b.asValueVector();
            // The loop indexes both vectors up to va's size, so the lengths have to match before
            // it starts.
            ASSERT_EQ(va.size(), vb.size()) << where;
            for (size_t i = 0; i < va.size(); ++i) {
                expectSameValue(va[i], vb[i], where + "[" + std::to_string(i) + "]");
            }
            break;
        }
        case Value::Type::Float:
            // Compared exactly, not nearly: the writer must print enough digits to give the same
            // float back. 1.0f / 3.0f written as 0.3333 would fail here.
            EXPECT_EQ(a.asFloat(), b.asFloat()) << where;
            break;
        // The other types are compared by their text form, which is enough because the types are
        // already known to be equal.
        default:
            EXPECT_EQ(a.asString(), b.asString()) << where;
            break;
    }
}

// Blanks around a string's text are content and must survive, while the line breaks and
// indentation inside data are dropped, so AAEC and /w== come back joined.
TEST(PlistReader, ReadsEveryElementType) {
    ValueMap map = eng::readPlistText(
        plist("<key>name</key><string> Hero &amp; co </string>"
              "<key>empty</key><string/>"
              "<key>count</key><integer>42</integer>"
              "<key>negative</key><integer>-7</integer>"
              "<key>big</key><integer>4000000000</integer>"
              "<key>speed</key><real>2.5</real>"
              "<key>on</key><true/><key>off</key><false/>"
              "<key>when</key><date>2024-01-02T03:04:05Z</date>"
              "<key>blob</key><data>\n  AAEC\n  /w==\n</data>"
              "<key>list</key><array><integer>1</integer><dict><key>x</key><real>-0.5</real></dict>"
              "<array/></array>"
              "<key>nested</key><dict/>"));
    EXPECT_EQ(eng::valueAt(map, "name").asString(), " Hero & co ");
    EXPECT_EQ(eng::valueAt(map, "empty").type(), Value::Type::String);
    EXPECT_EQ(eng::valueAt(map, "empty").asString(), "");
    EXPECT_EQ(eng::valueAt(map, "count").type(), Value::Type::Int);
    EXPECT_EQ(eng::valueAt(map, "count").asInt(), 42);
    EXPECT_EQ(eng::valueAt(map, "negative").asInt(), -7);
    // Too large for an int: kept exact as text, so the unsigned conversion still works.
    EXPECT_EQ(eng::valueAt(map, "big").asUnsignedInt(), 4000000000u);
    EXPECT_EQ(eng::valueAt(map, "speed").type(), Value::Type::Float);
    EXPECT_FLOAT_EQ(eng::valueAt(map, "speed").asFloat(), 2.5f);
    // A real read as an int loses its fraction: 2.5 gives 2.
    EXPECT_EQ(eng::valueAt(map, "speed").asInt(), 2);
    EXPECT_TRUE(eng::valueAt(map, "on").asBool());
    EXPECT_EQ(eng::valueAt(map, "off").type(), Value::Type::Bool);
    EXPECT_FALSE(eng::valueAt(map, "off").asBool());
    // A date is handed over as its text, without conversion.
    EXPECT_EQ(eng::valueAt(map, "when").asString(), "2024-01-02T03:04:05Z");
    EXPECT_EQ(eng::valueAt(map, "blob").asString(), "AAEC/w==");
    const ValueVector& list = eng::valueAt(map, "list").asValueVector();
    // ASSERT rather than EXPECT, because the checks below index the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_FLOAT_EQ(eng::valueAt(list[1].asValueMap(), "x").asFloat(), -0.5f);
    EXPECT_EQ(list[2].type(), Value::Type::Vector);
    EXPECT_EQ(eng::valueAt(map, "nested").type(), Value::Type::Map);
}

// Neither the XML declaration nor the plist element is required; a dict as the document element is
// enough.
TEST(PlistReader, AcceptsABareDictRoot) {
    ValueMap map = eng::readPlistText("<dict><key>0</key><string>tip</string></dict>");
    EXPECT_EQ(eng::valueAt(map, "0").asString(), "tip");
}

// The values cover what is easily lost in text: a fraction with no exact decimal form, a
// whole-valued float that must come back as Float and not Int, markup characters, non-ASCII
// letters, a line break, outer blanks and empty containers.
TEST(PlistWriter, RoundTripsEveryType) {
    ValueMap inner{{"x", Value(0.1f)}, {"flag", Value(false)}};
    ValueMap original{
        {"int", Value(-12)},
        {"float", Value(1.0f / 3.0f)},
        {"whole", Value(480.f)},
        {"true", Value(true)},
        {"text", Value("  <b>&\"quotes\"' ünïcode\nsecond line  ")},
        {"emptyText", Value("")},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(inner), Value(ValueVector{})})},
        {"dict", Value(inner)},
        {"emptyDict", Value(ValueMap{})},
    };
    ValueMap read = eng::readPlistText(eng::writePlist(original), "round trip");
    expectSameValue(Value(read), Value(original), "root");
}

// Null does not keep its type: it comes back as an empty String, which still converts to 0.
TEST(PlistWriter, WritesNullAsEmptyString) {
    ValueMap read = eng::readPlistText(eng::writePlist({{"nothing", Value()}}));
    EXPECT_EQ(eng::valueAt(read, "nothing").type(), Value::Type::String);
    EXPECT_EQ(eng::valueAt(read, "nothing").asInt(), 0);
}

// Keys are written in byte order whatever the order of insertion: b, a, B go in and B, a, b come
// out, since capitals sort before small letters.
TEST(PlistWriter, IsByteForByteStable) {
    ValueMap map{
        {"b", Value(2)}, {"a", Value(ValueVector{Value(0.25f), Value(true)})}, {"B", Value("x")}};
    EXPECT_EQ(eng::writePlist(map),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<plist version=\"1.0\">\n"
              "    <dict>\n"
              "        <key>B</key>\n"
              "        <string>x</string>\n"
              "        <key>a</key>\n"
              "        <array>\n"
              "            <real>0.25</real>\n"
              "            <true/>\n"
              "        </array>\n"
              "        <key>b</key>\n"
              "        <integer>2</integer>\n"
              "    </dict>\n"
              "</plist>\n");
}

TEST(PlistReader, ReadsTipsFileWrittenByTheWriter) {
    ValueMap tips;
    for (int i = 0; i < 18; ++i) tips[std::to_string(i)] = Value("tip number " + std::to_string(i));
    std::string path = testing::TempDir() + "plist_tips_" + std::to_string(getpid()) + ".xml";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream(path) << eng::writePlist(tips);
    ValueMap read = eng::readPlistFile(path);
    // Removed before the checks, so that a failing ASSERT leaves no file behind.
    std::remove(path.c_str());
    ASSERT_EQ(read.size(), 18u);
    EXPECT_EQ(eng::valueAt(read, "17").asString(), "tip number 17");
}

TEST(PlistReader, MissingFileIsLoggedOnceAndReadsEmpty) {
    std::string path = "/nonexistent/plist-" + std::to_string(getpid()) + ".plist";
    std::string log = loggedBy([&] {
        EXPECT_TRUE(eng::readPlistFile(path).empty());
        EXPECT_TRUE(eng::readPlistFile(path).empty());
    });
    // Must come before the next check: if the path were not logged at all, find and rfind would
    // both give npos and compare equal. Once it is known to be present, equal first and last
    // positions mean that two reads logged it once.
    EXPECT_NE(log.find(path), std::string::npos);
    EXPECT_EQ(log.find(path), log.rfind(path)) << log;
}

TEST(PlistReader, MalformedInputIsLoggedAndReadsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Eighty nested arrays are well-formed XML, so this text can only be refused for its depth.
    std::string deep;
    for (int i = 0; i < 80; ++i) deep += "<array>";
    for (int i = 0; i < 80; ++i) deep += "</array>";
    // A document fails as a whole: "value without key" starts with the good pair a = 1, and even
    // that must not be returned. 1e300 is a proper number but lies beyond the float maximum of
    // about 3.4e38.
    const Case cases[] = {
        {"empty text", ""},
        {"not XML", "frames = {}"},
        {"unclosed element", "<plist><dict><key>a</key><string>b</dict></plist>"},
        {"array root", "<plist><array><integer>1</integer></array></plist>"},
        {"empty plist", "<plist version=\"1.0\"/>"},
        {"key without value", plist("<key>a</key>")},
        {"value without key", plist("<key>a</key><integer>1</integer><integer>2</integer>")},
        {"unknown element", plist("<key>a</key><number>1</number>")},
        {"bad integer", plist("<key>a</key><integer>12abc</integer>")},
        {"empty integer", plist("<key>a</key><integer/>")},
        {"bad real", plist("<key>a</key><real>1.2.3</real>")},
        {"real not a number", plist("<key>a</key><real>nan</real>")},
        {"real out of range", plist("<key>a</key><real>1e300</real>")},
        {"bad base64 data", plist("<key>a</key><data>AB$C</data>")},
        {"bad element deep inside",
         plist("<key>a</key><array><dict><key>b</key><nope/></dict></array>")},
        {"nested too deeply", plist("<key>a</key>" + deep)},
    };
    for (const Case& c : cases) {
        ValueMap map;
        // The map is filled through the capture by reference because loggedBy returns only the log
        // text. The second argument is the source name that the message has to contain.
        std::string log = loggedBy([&] { map = eng::readPlistText(c.text, "bad.plist"); });
        EXPECT_TRUE(map.empty()) << c.name;
        EXPECT_NE(log.find("bad.plist"), std::string::npos) << c.name << ": " << log;
    }
}

}  // namespace
