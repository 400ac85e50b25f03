/*
 * Turns property-list XML into a ValueMap, all or nothing. tinyxml2 first builds the document
 * tree, then a PlistParser walks it recursively, with parseDict and parseArray calling back into
 * parseValue for their children. An empty optional from any level means the problem is already
 * logged and stored, so callers only pass it up. Both public readers flatten that to an empty map,
 * and the file reader also reports the damage to FileUtils.
 */
#include "engine/formats/PlistReader.h"

#include <tinyxml2.h>

#include <cstring>
#include <limits>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/Base64.h"
#include "engine/formats/NumberText.h"

namespace eng {

namespace {

using tinyxml2::XMLElement;

// Deeper nesting than any real list has; bounds the recursion on hostile input.
constexpr int kMaxDepth = 64;

std::string describeProblem(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// Keeps references to both strings, so they must outlive the parser.
class PlistParser {
public:
    PlistParser(const std::string& sourceName, std::string& problem)
        : m_source(sourceName), m_problem(problem) {}

    std::optional<ValueMap> parseRoot(const tinyxml2::XMLDocument& doc) {
        const XMLElement* root = doc.RootElement();
        // Steps over the <plist> wrapper to its first child element. An empty <plist/> leaves root
        // null, which the next check catches.
        if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
        if (!root || std::strcmp(root->Name(), "dict") != 0) {
            fail(root, "the root is not a dictionary");
            return std::nullopt;
        }
        auto value = parseDict(root, 0);
        if (!value) return std::nullopt;
        return value->asValueMap();
    }

private:
    std::optional<Value> parseValue(const XMLElement* e, int depth) {
        // The root dictionary has depth 0 and each container adds one, so a value at depth 64 is
        // still read and one at 65 fails the whole list.
        if (depth > kMaxDepth) return fail(e, "nested too deeply");
        const char* name = e->Name();
        // GetText() is null for an element without text, so <string/> reads as "".
        const char* text = e->GetText() ? e->GetText() : "";
        if (std::strcmp(name, "dict") == 0) return parseDict(e, depth);
        if (std::strcmp(name, "array") == 0) return parseArray(e, depth);
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
            return Value(std::string(text));
        }
        if (std::strcmp(name, "integer") == 0) return parseIntegerValue(e, text);
        if (std::strcmp(name, "real") == 0) {
            auto real = parseReal(text);
            if (!real) return fail(e, "bad real number");
            return Value(*real);
        }
        if (std::strcmp(name, "true") == 0) return Value(true);
        if (std::strcmp(name, "false") == 0) return Value(false);
        if (std::strcmp(name, "data") == 0) return parseData(e, text);
        return fail(e, std::string("unknown element <") + name + ">");
    }

    std::optional<Value> parseDict(const XMLElement* e, int depth) {
        ValueMap map;
        // Keys and values are siblings, not nested, so each round takes two elements: a <key> and
        // whatever element follows it.
        for (const XMLElement* key = e->FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) return fail(key, "expected <key>");
            const XMLElement* valueElement = key->NextSiblingElement();
            if (!valueElement) return fail(key, "key without a value");
            auto value = parseValue(valueElement, depth + 1);
            if (!value) return std::nullopt;
            // A repeated key replaces the earlier value, and an empty <key/> is stored under "".
            map[key->GetText() ? key->GetText() : ""] = std::move(*value);
            // Moves onto the value, so that the loop's own step lands on the next key.
            key = valueElement;
        }
        return Value(std::move(map));
    }

    std::optional<Value> parseArray(const XMLElement* e, int depth) {
        ValueVector vector;
        for (const XMLElement* item = e->FirstChildElement(); item;
             item = item->NextSiblingElement()) {
            auto value = parseValue(item, depth + 1);
            if (!value) return std::nullopt;
            vector.push_back(std::move(*value));
        }
        return Value(std::move(vector));
    }

    std::optional<Value> parseIntegerValue(const XMLElement* e, const char* text) {
        auto number = parseInteger(text);
        if (!number) return fail(e, "bad integer");
        // 2147483648 is one past the largest int, so it is kept as the text "2147483648" instead
        // of being cut down by the cast.
        if (*number < std::numeric_limits<int>::min() ||
            *number > std::numeric_limits<int>::max()) {
            return Value(std::to_string(*number));
        }
        return Value(static_cast<int>(*number));
    }

    std::optional<Value> parseData(const XMLElement* e, const char* text) {
        // Decoded only as a check; the bytes are dropped and the value stays base64 text.
        if (!base64Decode(text)) return fail(e, "bad base64 data");
        std::string compact;
        for (const char* c = text; *c; ++c) {
            if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') compact += *c;
        }
        return Value(std::move(compact));
    }

    // Returns an empty optional so that a parse method can log, store the problem and leave in one
    // statement. parseRoot has another result type and returns its own nullopt after the call.
    std::optional<Value> fail(const XMLElement* e, const std::string& what) {
        m_problem = describeProblem(e ? e->GetLineNum() : 0, what);
        log("property list %s, %s; nothing read from it", m_source.c_str(), m_problem.c_str());
        return std::nullopt;
    }

    const std::string& m_source;
    std::string& m_problem;
};

// The dictionary of the text, or nothing (logged) with `problem` saying what is wrong.
std::optional<ValueMap> parsePlist(const std::string& text, const std::string& sourceName,
                                   std::string& problem) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = describeProblem(doc.ErrorLineNum(),
                                  std::string("not well-formed XML (") + doc.ErrorName() + ")");
        log("property list %s, %s; nothing read from it", sourceName.c_str(), problem.c_str());
        return std::nullopt;
    }
    PlistParser parser(sourceName, problem);
    return parser.parseRoot(doc);
}

}  // namespace

ValueMap readPlistText(const std::string& text, const std::string& sourceName) {
    // Needed only for the call: the log line already carries the problem, and text has no asset
    // path to report.
    std::string problem;
    return parsePlist(text, sourceName, problem).value_or(ValueMap{});
}

ValueMap readPlistFile(const std::string& assetPath) {
    auto text = FileUtils::instance().readText(assetPath);
    // readText() has already reported the file, so nothing is added here.
    if (!text) return {};
    std::string problem;
    std::optional<ValueMap> plist = parsePlist(*text, assetPath, problem);
    // Only records the path and reason; parsePlist() has written the log line.
    if (!plist) FileUtils::instance().reportDamaged(assetPath, problem);
    return plist.value_or(ValueMap{});
}

}  // namespace eng
