#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

std::int64_t tJsonValue::AsInteger(std::int64_t low, std::int64_t high) const {
    const double value = AsNumber();
    if (value != std::trunc(value) || value < static_cast<double>(low) ||
        value > static_cast<double>(high)) {
        throw EJsonError("a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + " expected");
    }
    return static_cast<std::int64_t>(value);
}

tJsonValue& tJsonValue::Append(tJsonValue value) {
    array_.push_back(std::move(value));
    return array_.back();
}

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

void WriteNumber(std::string& out, double value) {
    char text[40];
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

std::string tJsonValue::Write() const {
    std::string out;
    WriteTo(out, 0);
    out += '\n';
    return out;
}

void tJsonValue::WriteTo(std::string& out, int indent) const {
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    switch (type_) {
        case tType::Null:
            out += "null";
            break;
        case tType::Bool:
            out += bool_ ? "true" : "false";
            break;
        case tType::Number:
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
            for (const auto& element : array_) {
                flat = flat && element.type_ != tType::Array && element.type_ != tType::Object;
            }
            out += '[';
            for (std::size_t i = 0; i < array_.size(); ++i) {
                out += i == 0 ? "" : ",";
                if (flat) {
                    out += i == 0 ? "" : " ";
                } else {
                    out += "\n" + inner;
                }
                array_[i].WriteTo(out, indent + 2);
            }
            if (!flat && !array_.empty()) {
                out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
            }
            out += ']';
            break;
        }
        case tType::Object:
            out += '{';
            for (std::size_t i = 0; i < object_.size(); ++i) {
                out += i == 0 ? "\n" : ",\n";
                out += inner;
                WriteString(out, object_[i].first);
                out += ": ";
                object_[i].second.WriteTo(out, indent + 2);
            }
            if (!object_.empty()) {
                out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
            }
            out += '}';
            break;
    }
}

namespace {

class tParser {
  public:
    explicit tParser(const std::string& text) : text_(text) {}

    tJsonValue Document() {
        tJsonValue value = Value(0);
        Space();
        if (pos_ != text_.size()) {
            Fail("unexpected text after the end");
        }
        return value;
    }

  private:
    static constexpr int MaxDepth = 64;

    [[noreturn]] void Fail(const std::string& what) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            line += text_[i] == '\n' ? 1 : 0;
        }
        throw EJsonError("JSON line " + std::to_string(line) + ": " + what);
    }

    void Space() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    bool Take(char c) {
        Space();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void Expect(char c) {
        if (!Take(c)) {
            Fail(std::string("'") + c + "' expected");
        }
    }

    bool Word(const char* word) {
        const std::size_t n = std::strlen(word);
        if (text_.compare(pos_, n, word) == 0) {
            pos_ += n;
            return true;
        }
        return false;
    }

    tJsonValue Value(int depth) {
        if (depth > MaxDepth) {
            Fail("nested too deeply");
        }
        Space();
        if (pos_ >= text_.size()) {
            Fail("a value expected");
        }
        const char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            tJsonValue object = tJsonValue::Object();
            if (Take('}')) {
                return object;
            }
            do {
                Space();
                if (pos_ >= text_.size() || text_[pos_] != '"') {
                    Fail("a member name expected");
                }
                const std::string key = String();
                if (object.Find(key) != nullptr) {
                    Fail("\"" + key + "\" given twice");
                }
                Expect(':');
                object.Set(key, Value(depth + 1));
            } while (Take(','));
            Expect('}');
            return object;
        }
        if (c == '[') {
            ++pos_;
            tJsonValue array = tJsonValue::Array();
            if (Take(']')) {
                return array;
            }
            do {
                array.Append(Value(depth + 1));
            } while (Take(','));
            Expect(']');
            return array;
        }
        if (c == '"') {
            return tJsonValue::String(String());
        }
        if (Word("true")) {
            return tJsonValue::Bool(true);
        }
        if (Word("false")) {
            return tJsonValue::Bool(false);
        }
        if (Word("null")) {
            return tJsonValue();
        }
        return tJsonValue::Number(Number());
    }

    double Number() {
        const std::size_t start = pos_;
        const auto digits = [&] {
            const std::size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
                ++pos_;
            }
            return pos_ > from;
        };
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
        }
        if (!digits()) {
            Fail("a value expected");
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (!digits()) {
                Fail("digits expected after '.'");
            }
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                ++pos_;
            }
            if (!digits()) {
                Fail("digits expected in the exponent");
            }
        }
        const std::string number = text_.substr(start, pos_ - start);
        const double value = std::strtod(number.c_str(), nullptr);
        if (!std::isfinite(value)) {
            Fail("number out of range");
        }
        return value;
    }

    unsigned Hex4() {
        if (pos_ + 4 > text_.size()) {
            Fail("four hex digits expected");
        }
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            value <<= 4;
            if (h >= '0' && h <= '9') {
                value |= static_cast<unsigned>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                value |= static_cast<unsigned>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                value |= static_cast<unsigned>(h - 'A' + 10);
            } else {
                Fail("four hex digits expected");
            }
        }
        return value;
    }

    static void AppendUtf8(std::string& out, char32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string String() {
        ++pos_;  // the opening quote
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) {
                Fail("unterminated string");
            }
            const char c = text_[pos_++];
            if (c == '"') {
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("control character in a string");
            }
            if (c != '\\') {
                out += c;  // UTF-8 is checked where the text is converted
                continue;
            }
            if (pos_ >= text_.size()) {
                Fail("unterminated string");
            }
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    char32_t cp = Hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (!Word("\\u")) {
                            Fail("unpaired surrogate");
                        }
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low >= 0xE000) {
                            Fail("unpaired surrogate");
                        }
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        Fail("unpaired surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fail("unknown escape");
            }
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace

tJsonValue tJsonValue::Parse(const std::string& text) {
    return tParser(text).Document();
}
