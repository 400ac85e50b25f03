// Parsing JSON text without letting the library's exceptions out. The library throws, rather
// than reporting an error, on some input (a document nested deeper than its stack limit), and a
// reader must give such a document the same fallback as any other bad one.
#pragma once

#include <json/json.h>

#include <string>

namespace eng {

// Parses the whole text with the builder's settings; false, with `errors` saying why in one
// line, when it is not one JSON document.
bool parseJson(const Json::CharReaderBuilder& builder, const std::string& text, Json::Value& out,
               std::string& errors);

}  // namespace eng
