/*
 * Turns a JSON value into text by one recursive walk that appends to a single string. appendValue
 * picks the form for each type and calls itself for array items and object members with the depth
 * one higher, while appendString quotes both keys and string values. jsonText starts the walk at
 * depth 0.
 */
#include "content/Json.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/TextFormat.h"

namespace content {

namespace {

constexpr int kIndentWidth = 2;
constexpr unsigned char kFirstPrintable = 0x20;

void indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth) * kIndentWidth, ' ');
}

void appendString(std::string& out, const std::string& text) {
    out += '"';
    for (char ch : text) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(ch) < kFirstPrintable) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(ch));
                    out += escape;
                } else {
                    out += ch;  // UTF-8 passes through unchanged
                }
        }
    }
    out += '"';
}

// Writes no indentation before the value and no line break after it, since the caller has already
// placed it after a key or an indent. For an object holding "a": [1] at depth 0, the key gets 2
// spaces, the 1 gets 4 and the closing square bracket 2.
void appendValue(std::string& out, const Json::Value& value, int depth) {
    switch (value.type()) {
        case Json::nullValue:
            out += "null";
            break;
        // Integers are read in the library's largest type because asInt throws for a value beyond
        // 32 bits.
        case Json::intValue:
            out += std::to_string(value.asLargestInt());
            break;
        case Json::uintValue:
            out += std::to_string(value.asLargestUInt());
            break;
        case Json::realValue:
            out += formatReal(value.asDouble());
            break;
        case Json::booleanValue:
            out += value.asBool() ? "true" : "false";
            break;
        case Json::stringValue:
            appendString(out, value.asString());
            break;
        case Json::arrayValue: {
            if (value.empty()) {
                out += "[]";
                break;
            }
            out += "[\n";
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
                indent(out, depth + 1);
                appendValue(out, value[i], depth + 1);
                out += i + 1 < value.size() ? ",\n" : "\n";
            }
            indent(out, depth);
            out += ']';
            break;
        }
        case Json::objectValue: {
            if (value.empty()) {
                out += "{}";
                break;
            }
            std::vector<std::string> keys = value.getMemberNames();
            std::sort(keys.begin(), keys.end());
            out += "{\n";
            for (size_t i = 0; i < keys.size(); ++i) {
                indent(out, depth + 1);
                appendString(out, keys[i]);
                out += ": ";
                appendValue(out, value[keys[i]], depth + 1);
                out += i + 1 < keys.size() ? ",\n" : "\n";
            }
            indent(out, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

std::string jsonText(const Json::Value& value) {
    std::string out;
    appendValue(out, value, 0);
    out += '\n';
    return out;
}

}  // namespace content
