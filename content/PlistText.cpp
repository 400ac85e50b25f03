/*
 * Builds a property list as text by walking a value map recursively. appendValue writes scalars
 * itself and hands maps and vectors to appendDict and appendArray, which call it back for each
 * child one level deeper. They all append to the string that plistXml owns, so an exception from a
 * null value discards the partial document.
 */
#include "content/PlistText.h"

#include <stdexcept>

#include "content/TextFormat.h"

namespace content {

namespace {

// Declared early because this function and the dictionary and array writers call each other.
void appendValue(std::string& out, const eng::Value& value, int depth);

void indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth), '\t');
}

// The caller has already indented the place of the opening tag, so only the children and the
// closing tag are indented here. At depth 0 the closing tag has no tabs and each key and value has
// one; an empty map still gives both tags.
void appendDict(std::string& out, const eng::ValueMap& map, int depth) {
    out += "<dict>\n";
    for (const auto& [key, value] : map) {
        indent(out, depth + 1);
        out += "<key>" + xmlEscape(key) + "</key>\n";
        indent(out, depth + 1);
        appendValue(out, value, depth + 1);
    }
    indent(out, depth);
    out += "</dict>\n";
}

void appendArray(std::string& out, const eng::ValueVector& items, int depth) {
    out += "<array>\n";
    for (const eng::Value& item : items) {
        indent(out, depth + 1);
        appendValue(out, item, depth + 1);
    }
    indent(out, depth);
    out += "</array>\n";
}

void appendValue(std::string& out, const eng::Value& value, int depth) {
    switch (value.type()) {
        case eng::Value::Type::Int:
            out += "<integer>" + value.asString() + "</integer>\n";
            break;
        case eng::Value::Type::Float:
            out += "<real>" + formatReal(value.asFloat()) + "</real>\n";
            break;
        case eng::Value::Type::Bool:
            out += value.asBool() ? "<true/>\n" : "<false/>\n";
            break;
        case eng::Value::Type::String:
            out += "<string>" + xmlEscape(value.asString()) + "</string>\n";
            break;
        case eng::Value::Type::Map:
            appendDict(out, value.asValueMap(), depth);
            break;
        case eng::Value::Type::Vector:
            appendArray(out, value.asValueVector(), depth);
            break;
        case eng::Value::Type::None:
            throw std::invalid_argument("a property list cannot hold a null value");
    }
}

}  // namespace

std::string plistXml(const eng::ValueMap& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    appendDict(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace content
