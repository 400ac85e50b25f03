// A loosely typed value as read from property lists, tile-map properties and layout files.
// Conversions follow the engine convention: text converts to numbers with atoi/atof, numbers
// to text in decimal; a missing value reads as 0, false or "".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { None, Int, Float, Bool, String, Map, Vector };

    Value() = default;
    Value(int v) : m_type(Type::Int), m_int(v) {}
    Value(float v) : m_type(Type::Float), m_float(v) {}
    Value(double v) : m_type(Type::Float), m_float(static_cast<float>(v)) {}
    Value(bool v) : m_type(Type::Bool), m_bool(v) {}
    Value(const char* v) : m_type(Type::String), m_string(v) {}
    Value(std::string v) : m_type(Type::String), m_string(std::move(v)) {}
    Value(ValueMap v);
    Value(ValueVector v);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::None; }

    int asInt() const;
    unsigned asUnsignedInt() const;
    float asFloat() const;
    bool asBool() const;
    std::string asString() const;
    // Maps and vectors; an empty one for any other type.
    const ValueMap& asValueMap() const;
    const ValueVector& asValueVector() const;
    ValueMap& asValueMap();
    ValueVector& asValueVector();

private:
    Type m_type = Type::None;
    int m_int = 0;
    float m_float = 0.f;
    bool m_bool = false;
    std::string m_string;
    std::shared_ptr<ValueMap> m_map;
    std::shared_ptr<ValueVector> m_vector;
};

// Looks a key up in a map; a null value when absent.
const Value& valueAt(const ValueMap& map, const std::string& key);

}  // namespace eng
