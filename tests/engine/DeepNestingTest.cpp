// Documents nested far deeper than any real one, given to every reader of a nested format: each
// refuses the document in one log line that names it, and none of them throws or crashes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/armature/ArmatureFileReader.h"
#include "engine/formats/PlistReader.h"
#include "engine/formats/TmxReader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

constexpr int kDepth = 100000;  // far past every parser's own limit

std::string repeated(const std::string& text, int times) {
    std::string result;
    result.reserve(text.size() * size_t(times));
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// JSON arrays nested kDepth deep, closed or (as a truncated file would be) not.
std::string deepJson(bool closed) {
    return repeated("[", kDepth) + (closed ? repeated("]", kDepth) : "");
}

std::string deepXml(const std::string& element) {
    return repeated("<" + element + ">", kDepth) + repeated("</" + element + ">", kDepth);
}

struct Reader {
    const char* what;
    std::string document;
    // Reads the document under the name "deep"; true when it gave nothing.
    std::function<bool(const std::string&)> refuses;
};

bool layoutRefuses(const std::string& text) {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    eng::LayoutReader reader(library);
    return reader.readNodeGraphFromText(text, "deep") == nullptr;
}

bool armatureRefuses(const std::string& text) {
    return !eng::parseArmatureFile(text, "deep");
}

bool plistRefuses(const std::string& text) {
    return eng::readPlistText(text, "deep").empty();
}

bool mapRefuses(const std::string& text) {
    return eng::readTmxText(text, "", "deep") == nullptr;
}

const std::string kMapStart = "<map width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">";

const Reader kReaders[] = {
    {"a layout nested in its root", R"({"root": )" + deepJson(true) + "}", layoutRefuses},
    {"a layout of unclosed lists", R"({"root": )" + deepJson(false), layoutRefuses},
    {"a layout nested in a property",
     R"({"root": {"class": "Node", "properties": {"position": )" + deepJson(true) + "}}}",
     layoutRefuses},
    {"an armature file nested in its list", R"({"armatures": )" + deepJson(true) + "}",
     armatureRefuses},
    {"an armature file of unclosed lists", deepJson(false), armatureRefuses},
    {"a property list of nested arrays",
     "<plist><dict><key>a</key>" + deepXml("array") + "</dict></plist>", plistRefuses},
    {"a property list of nested dictionaries", "<plist>" + deepXml("dict") + "</plist>",
     plistRefuses},
    {"a map of nested group layers", kMapStart + deepXml("group") + "</map>", mapRefuses},
};

TEST(DeepNesting, EveryReaderRefusesTheDocumentInOneLine) {
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.what);
        testing::internal::CaptureStderr();
        bool refused = r.refuses(r.document);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(refused);
        EXPECT_NE(log.find("deep"), std::string::npos) << log;
        EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
    }
}

}  // namespace
