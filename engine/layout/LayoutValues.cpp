#include "engine/layout/LayoutValues.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr int kMaxChannel = 255;
constexpr size_t kMaxDescribedLength = 60;

bool isNumber(const Value& value) {
    return value.type() == Value::Type::Int || value.type() == Value::Type::Float;
}

bool readNumbers(const Value& value, size_t count, float* out) {
    if (value.type() != Value::Type::Vector) return false;
    const ValueVector& items = value.asValueVector();
    if (items.size() != count) return false;
    float read[4];
    for (size_t i = 0; i < count; ++i) {
        if (!readNumber(items[i], read[i])) return false;
    }
    std::copy(read, read + count, out);
    return true;
}

bool readChannel(const Value& value, uint8_t& out) {
    int channel = 0;
    if (!readInt(value, channel) || channel < 0 || channel > kMaxChannel) return false;
    out = uint8_t(channel);
    return true;
}

}  // namespace

Value valueFromJson(const Json::Value& json) {
    switch (json.type()) {
        case Json::intValue:
        case Json::uintValue:
            if (json.isInt()) return Value(json.asInt());
            return Value(json.asDouble());
        case Json::realValue:
            return Value(json.asDouble());
        case Json::stringValue:
            return Value(json.asString());
        case Json::booleanValue:
            return Value(json.asBool());
        case Json::arrayValue: {
            ValueVector items;
            items.reserve(json.size());
            for (const Json::Value& item : json) items.push_back(valueFromJson(item));
            return Value(std::move(items));
        }
        case Json::objectValue: {
            ValueMap map;
            for (const std::string& key : json.getMemberNames()) {
                map[key] = valueFromJson(json[key]);
            }
            return Value(std::move(map));
        }
        case Json::nullValue:
            break;
    }
    return Value();
}

bool readNumber(const Value& value, float& out) {
    if (!isNumber(value)) return false;
    float number = value.asFloat();
    if (!std::isfinite(number)) return false;
    out = number;
    return true;
}

bool readInt(const Value& value, int& out) {
    if (value.type() == Value::Type::Int) {
        out = value.asInt();
        return true;
    }
    // A whole number written with a fraction part ("3.0") is still an integer.
    float number = 0;
    if (!readNumber(value, number) || std::floor(number) != number ||
        double(number) < double(std::numeric_limits<int>::min()) ||
        double(number) > double(std::numeric_limits<int>::max())) {
        return false;
    }
    out = int(number);
    return true;
}

bool readBool(const Value& value, bool& out) {
    if (value.type() != Value::Type::Bool) return false;
    out = value.asBool();
    return true;
}

bool readString(const Value& value, std::string& out) {
    if (value.type() != Value::Type::String) return false;
    out = value.asString();
    return true;
}

bool readVec2(const Value& value, Vec2& out) {
    float xy[2];
    if (!readNumbers(value, 2, xy)) return false;
    out = Vec2(xy[0], xy[1]);
    return true;
}

bool readSize(const Value& value, Size& out) {
    float wh[2];
    if (!readNumbers(value, 2, wh) || wh[0] < 0 || wh[1] < 0) return false;
    out = Size(wh[0], wh[1]);
    return true;
}

bool readScale(const Value& value, Vec2& out) {
    float scale = 0;
    if (readNumber(value, scale)) {
        out = Vec2(scale, scale);
        return true;
    }
    return readVec2(value, out);
}

bool readColor(const Value& value, Color3B& out) {
    if (value.type() != Value::Type::Vector || value.asValueVector().size() != 3) return false;
    const ValueVector& items = value.asValueVector();
    Color3B color;
    if (!readChannel(items[0], color.r) || !readChannel(items[1], color.g) ||
        !readChannel(items[2], color.b)) {
        return false;
    }
    out = color;
    return true;
}

bool readOpacity(const Value& value, uint8_t& out) {
    return readChannel(value, out);
}

std::string describeValue(const Value& value) {
    std::string text;
    switch (value.type()) {
        case Value::Type::None:
            text = "null";
            break;
        case Value::Type::Bool:
            text = value.asBool() ? "true" : "false";
            break;
        case Value::Type::String:
            text = "\"" + value.asString() + "\"";
            break;
        case Value::Type::Map:
            text = "an object";
            break;
        case Value::Type::Vector: {
            text = "[";
            const ValueVector& items = value.asValueVector();
            for (size_t i = 0; i < items.size(); ++i) {
                text += (i ? ", " : "") + describeValue(items[i]);
            }
            text += "]";
            break;
        }
        default:
            text = value.asString();
    }
    if (text.size() > kMaxDescribedLength) text = text.substr(0, kMaxDescribedLength) + "...";
    return text;
}

}  // namespace eng
