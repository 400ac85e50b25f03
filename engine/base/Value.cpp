/*
 * Converts a tagged value to whichever type the caller asks for, falling back to a neutral result
 * instead of failing. The type tag picks the field that the scalar conversions read, while the
 * container accessors go by whether the map or vector pointer is set. Containers sit behind shared
 * pointers, so copies of a value share one container and a change made through one copy shows in
 * the others.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng {

namespace {
// These stand in for absent data and are returned by reference, so they need to live as long as
// the program rather than inside a function call.
const ValueMap kEmptyMap;
const ValueVector kEmptyVector;
const Value kNullValue;

// Out-of-range numbers saturate instead of being undefined; NaN reads as 0.
int clampToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

Value::Value(ValueMap v) : m_type(Type::Map), m_map(std::make_shared<ValueMap>(std::move(v))) {}
Value::Value(ValueVector v)
    : m_type(Type::Vector), m_vector(std::make_shared<ValueVector>(std::move(v))) {}

int Value::asInt() const {
    switch (m_type) {
        case Type::Int:
            return m_int;
        case Type::Float:
            // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
            return clampToInt(m_float);
        case Type::Bool:
            return m_bool ? 1 : 0;
        case Type::String:
            // Parsing stops at the first character that is not a digit, so "12px" gives 12, and
            // "99999999999" is clamped to the largest int.
            return clampToInt(double(std::strtoll(m_string.c_str(), nullptr, 10)));
        default:
            return 0;
    }
}

unsigned Value::asUnsignedInt() const {
    // Text skips asInt() because its clamp would turn "3000000000" into 2147483647.
    if (m_type == Type::String)
        return static_cast<unsigned>(std::strtoul(m_string.c_str(), nullptr, 10));
    return static_cast<unsigned>(asInt());
}

float Value::asFloat() const {
    switch (m_type) {
        case Type::Int:
            return static_cast<float>(m_int);
        case Type::Float:
            return m_float;
        case Type::Bool:
            return m_bool ? 1.f : 0.f;
        case Type::String:
            return static_cast<float>(std::atof(m_string.c_str()));
        default:
            return 0.f;
    }
}

bool Value::asBool() const {
    switch (m_type) {
        case Type::String:
            return m_string == "true" || m_string == "1" || std::atoi(m_string.c_str()) != 0;
        case Type::Bool:
            return m_bool;
        default:
            // The float test catches fractions: 0.5 is 0 as an int but still counts as true. Null
            // values and containers give 0 both ways and so read as false.
            return asInt() != 0 || asFloat() != 0.f;
    }
}

std::string Value::asString() const {
    char buf[64];
    switch (m_type) {
        case Type::Int:
            std::snprintf(buf, sizeof buf, "%d", m_int);
            return buf;
        case Type::Float:
            // %g keeps six significant digits, so 1234567 prints as 1.23457e+06 and does not read
            // back exactly.
            std::snprintf(buf, sizeof buf, "%g", m_float);
            return buf;
        case Type::Bool:
            return m_bool ? "true" : "false";
        case Type::String:
            return m_string;
        default:
            return "";
    }
}

const ValueMap& Value::asValueMap() const {
    return m_map ? *m_map : kEmptyMap;
}
const ValueVector& Value::asValueVector() const {
    return m_vector ? *m_vector : kEmptyVector;
}

// Unlike the const overload this one changes the value: without a map it becomes an empty Map,
// ready to be filled.
ValueMap& Value::asValueMap() {
    if (!m_map) {
        m_type = Type::Map;
        m_map = std::make_shared<ValueMap>();
    }
    return *m_map;
}

ValueVector& Value::asValueVector() {
    if (!m_vector) {
        m_type = Type::Vector;
        m_vector = std::make_shared<ValueVector>();
    }
    return *m_vector;
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    // The lookup does not insert the key. A found reference points into the map and is valid only
    // while that entry exists.
    return it == map.end() ? kNullValue : it->second;
}

}  // namespace eng
