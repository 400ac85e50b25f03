/*
 * Streams a value tree out as property-list XML through tinyxml2's printer, without building a
 * document first. Dictionaries and values call each other recursively, and each opened element is
 * closed by the function that opened it, which keeps the nesting balanced.
 */
#include "engine/formats/PlistWriter.h"

#include <tinyxml2.h>

#include "engine/formats/NumberText.h"

namespace eng {

namespace {

// Declared early because writeDict() and writeValue() call each other.
void writeValue(tinyxml2::XMLPrinter& out, const Value& value);

void writeElement(tinyxml2::XMLPrinter& out, const char* name, const std::string& text) {
    out.OpenElement(name);
    // Without text the element is closed at once, giving the <true/> and <false/> form that
    // booleans need.
    if (!text.empty()) out.PushText(text.c_str());
    out.CloseElement();
}

void writeDict(tinyxml2::XMLPrinter& out, const ValueMap& map) {
    out.OpenElement("dict");
    for (const auto& [key, value] : map) {
        writeElement(out, "key", key);
        writeValue(out, value);
    }
    out.CloseElement();
}

void writeValue(tinyxml2::XMLPrinter& out, const Value& value) {
    switch (value.type()) {
        case Value::Type::Int:
            writeElement(out, "integer", value.asString());
            break;
        case Value::Type::Float:
            // asString() would keep only six significant digits; formatFloat() prints enough to
            // restore the same float.
            writeElement(out, "real", formatFloat(value.asFloat()));
            break;
        case Value::Type::Bool:
            writeElement(out, value.asBool() ? "true" : "false", "");
            break;
        case Value::Type::Map:
            writeDict(out, value.asValueMap());
            break;
        case Value::Type::Vector:
            out.OpenElement("array");
            for (const Value& item : value.asValueVector()) writeValue(out, item);
            out.CloseElement();
            break;
        // Dates and data blocks are held as plain strings once read, so they are written back as
        // <string> elements.
        case Value::Type::String:
        case Value::Type::None:
            writeElement(out, "string", value.asString());
            break;
    }
}

}  // namespace

std::string writePlist(const ValueMap& root) {
    tinyxml2::XMLPrinter out;
    out.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    out.OpenElement("plist");
    // The attribute has to be pushed before any child, while the opening tag is still unfinished.
    out.PushAttribute("version", "1.0");
    writeDict(out, root);
    out.CloseElement();
    // CStr() points into the printer's own buffer, so the text is copied into the returned string
    // before the printer is destroyed.
    return out.CStr();
}

}  // namespace eng
