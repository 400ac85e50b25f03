// Typed reads of layout-file values. Layout documents are read into engine Values, so that node
// loaders see the engine's own value type and never the JSON library.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace Json {
class Value;
}

namespace eng {

// The JSON value as an engine Value: objects become maps, arrays vectors, integers Int, other
// numbers Float; null becomes the null Value.
Value valueFromJson(const Json::Value& json);

// Each read succeeds only when the value has exactly the expected shape and range; on failure
// the output is left as it was.
bool readNumber(const Value& value, float& out);
bool readInt(const Value& value, int& out);
bool readBool(const Value& value, bool& out);
bool readString(const Value& value, std::string& out);
// [x, y]
bool readVec2(const Value& value, Vec2& out);
// [width, height], neither negative.
bool readSize(const Value& value, Size& out);
// A number s (both axes) or [sx, sy].
bool readScale(const Value& value, Vec2& out);
// [r, g, b], each 0–255.
bool readColor(const Value& value, Color3B& out);
// 0–255.
bool readOpacity(const Value& value, uint8_t& out);

// A short text form of a value for log lines.
std::string describeValue(const Value& value);

}  // namespace eng
