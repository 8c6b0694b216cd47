/*
 * Builds, reads and writes JSON values held in a single tagged type. The static factories set the
 * type tag, and the As accessors check it, throwing EJsonError that names what was expected.
 * Append and Set grow arrays and objects in place. Object members are a vector of pairs kept in
 * insertion order, so lookups are linear and Set replaces a value where its key already stands.
 * Write renders the value with two-space indentation and a closing newline, and throws on numbers
 * JSON cannot hold.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Only the field matching the type is set; the others keep their defaults.
tJsonValue tJsonValue::Bool(bool value) {
    tJsonValue v;
    v.type_ = tType::Bool;
    v.bool_ = value;
    return v;
}

tJsonValue tJsonValue::Number(double value) {
    tJsonValue v;
    v.type_ = tType::Number;
    v.number_ = value;
    return v;
}

tJsonValue tJsonValue::String(std::string utf8) {
    tJsonValue v;
    v.type_ = tType::String;
    v.string_ = std::move(utf8);
    return v;
}

tJsonValue tJsonValue::Array() {
    tJsonValue v;
    v.type_ = tType::Array;
    return v;
}

tJsonValue tJsonValue::Object() {
    tJsonValue v;
    v.type_ = tType::Object;
    return v;
}

bool tJsonValue::AsBool() const {
    if (type_ != tType::Bool) {
        throw EJsonError("true or false expected");
    }
    return bool_;
}

double tJsonValue::AsNumber() const {
    if (type_ != tType::Number) {
        throw EJsonError("a number expected");
    }
    return number_;
}

const std::string& tJsonValue::AsString() const {
    if (type_ != tType::String) {
        throw EJsonError("a string expected");
    }
    return string_;
}

const std::vector<tJsonValue>& tJsonValue::AsArray() const {
    if (type_ != tType::Array) {
        throw EJsonError("an array expected");
    }
    return array_;
}

const tJsonValue::tMembers& tJsonValue::AsObject() const {
    if (type_ != tType::Object) {
        throw EJsonError("an object expected");
    }
    return object_;
}

// Example: 3.0 within [0, 10] gives 3, 3.5 fails the whole-number test, and 11 fails the range.
// NaN also fails, since NaN never equals its own trunc.
std::int64_t tJsonValue::AsInteger(std::int64_t low, std::int64_t high) const {
    const double value = AsNumber();
    if (value != std::trunc(value) || value < static_cast<double>(low) ||
        value > static_cast<double>(high)) {
        throw EJsonError("a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + " expected");
    }
    return static_cast<std::int64_t>(value);
}

// The returned reference stays valid only until the next Append, which may reallocate the array.
tJsonValue& tJsonValue::Append(tJsonValue value) {
    array_.push_back(std::move(value));
    return array_.back();
}

// A repeated key replaces the value at the key's first position, so the written order stays the
// order of first insertion.
tJsonValue& tJsonValue::Set(const std::string& key, tJsonValue value) {
    for (auto& member : object_) {
        if (member.first == key) {
            member.second = std::move(value);
            return member.second;
        }
    }
    object_.emplace_back(key, std::move(value));
    return object_.back().second;
}

// Goes through AsObject, so Find on a value that is not an object throws instead of returning
// nullptr.
const tJsonValue* tJsonValue::Find(const std::string& key) const {
    for (const auto& member : AsObject()) {
        if (member.first == key) {
            return &member.second;
        }
    }
    return nullptr;
}

const tJsonValue& tJsonValue::At(const std::string& key) const {
    const tJsonValue* value = Find(key);
    if (value == nullptr) {
        // The message quotes the key, e.g. "name" is missing.
        throw EJsonError("\"" + key + "\" is missing");
    }
    return *value;
}

namespace {

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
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
                // The cast keeps UTF-8 bytes, which are negative as a signed char, from being
                // taken for control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Appended piece by piece: a temporary "\n" + indent string trips GCC 12's -Wrestrict false
// positive inside libstdc++ at -O3 (Release builds).
void NewLine(std::string& out, int indent) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent), ' ');
}

void WriteNumber(std::string& out, double value) {
    char text[40];
    // Negative zero compares equal to 0.0, so only signbit tells it apart.
    if (std::signbit(value) && value == 0.0) {
        out += "-0.0";  // keeps the sign bit through a round trip
    } else if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        std::snprintf(text, sizeof text, "%.0f", value);
        out += text;
    } else {
        std::snprintf(text, sizeof text, "%.17g", value);
        out += text;
    }
}

}  // namespace

// The top-level value starts at indent 0, and the text ends with a newline.
std::string tJsonValue::Write() const {
    std::string out;
    WriteTo(out, 0);
    out += '\n';
    return out;
}

void tJsonValue::WriteTo(std::string& out, int indent) const {
    switch (type_) {
        case tType::Null:
            out += "null";
            break;
        case tType::Bool:
            out += bool_ ? "true" : "false";
            break;
        case tType::Number:
            // JSON has no NaN or infinity, so writing one throws instead of producing invalid
            // text.
            if (!std::isfinite(number_)) {
                throw EJsonError("a number that JSON cannot hold");
            }
            WriteNumber(out, number_);
            break;
        case tType::String:
            WriteString(out, string_);
            break;
        case tType::Array: {
            // Arrays of plain values stay on one line; arrays of objects or arrays get
            // a line per element.
            bool flat = true;
            // An empty array counts as flat and prints as "[]".
            for (const auto& element : array_) {
                flat = flat && element.type_ != tType::Array && element.type_ != tType::Object;
            }
            out += '[';
            for (std::size_t i = 0; i < array_.size(); ++i) {
                // Example: a flat [1, 2] prints as "[1, 2]", while an array of objects puts each
                // element on its own line, two spaces deeper than the bracket.
                out += i == 0 ? "" : ",";
                if (flat) {
                    out += i == 0 ? "" : " ";
                } else {
                    NewLine(out, indent + 2);
                }
                array_[i].WriteTo(out, indent + 2);
            }
            if (!flat && !array_.empty()) {
                NewLine(out, indent);
            }
            out += ']';
            break;
        }
        // Every member goes on its own line, indented two spaces more than the brace; an empty
        // object prints as "{}".
        case tType::Object:
            out += '{';
            for (std::size_t i = 0; i < object_.size(); ++i) {
                out += i == 0 ? "" : ",";
                NewLine(out, indent + 2);
                WriteString(out, object_[i].first);
                out += ": ";
                object_[i].second.WriteTo(out, indent + 2);
            }
            if (!object_.empty()) {
                NewLine(out, indent);
            }
            out += '}';
            break;
    }
}
