/*
 * Runs a JsonCpp reader over a string and turns both ways it can fail, a false result or an
 * exception, into false with a one-line message.
 */
#include "engine/formats/JsonParse.h"

#include <exception>
#include <memory>
#include <sstream>

namespace eng {

namespace {

// The library's multi-line error list as one line: its words, one blank apart.
std::string oneLine(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    for (std::string word; in >> word;) line += (line.empty() ? "" : " ") + word;
    return line;
}

}  // namespace

bool parseJson(const Json::CharReaderBuilder& builder, const std::string& text, Json::Value& out,
               std::string& errors) {
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
        // An exception can leave the value half built, so it is put back to null.
        out = Json::Value();
    }
    errors = oneLine(errors);
    return parsed;
}

}  // namespace eng
