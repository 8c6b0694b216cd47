/*
 * Parses one complete JSON text by recursive descent, with a single cursor `pos_` into the
 * borrowed text that every helper advances. `Document` parses a value and then requires that only
 * whitespace remains. `Value` chooses a branch from the first non-space character and passes
 * `depth + 1` into every member or element. `String` decodes escapes into UTF-8 bytes, and
 * `Number` checks the JSON number shape before converting it. Every fault goes through `Fail`,
 * which throws `EJsonError` naming the line where the cursor stopped.
 */
#include "JsonParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The parser holds a view of the caller's text and does not copy it, so the text must outlive the
// parser. `ParseJson` keeps it alive by using a temporary parser for a single call.
class tJsonParser {
  public:
    explicit tJsonParser(std::string_view text) : text_(text) {}

    tJsonValue Document() {
        tJsonValue value = Value(0);
        Space();
        if (pos_ != text_.size()) {
            Fail("unexpected text after the end");
        }
        return value;
    }

  private:
    // The root is parsed at depth 0, so a value reached through more than 64 enclosing containers
    // fails. This keeps the recursion of `Value` bounded whatever the input.
    static constexpr int MaxDepth = 64;

    [[noreturn]] void Fail(const std::string& what) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            line += text_[i] == '\n' ? 1 : 0;
        }
        throw EJsonError("JSON line " + std::to_string(line) + ": " + what);
    }

    // Skips only space, tab, newline and carriage return. No other byte counts as whitespace.
    void Space() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // Skips whitespace first, so callers may put punctuation after spaces or line breaks. On a
    // mismatch the cursor stays on the non-space character.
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

    // Matches the exact bytes at the cursor without skipping whitespace and without checking what
    // follows. For "trueX", this returns true for "true" and leaves "X" for the caller to reject.
    // If fewer than n bytes remain, the comparison differs and nothing is consumed.
    bool Word(const char* word) {
        const std::size_t n = std::strlen(word);
        if (text_.compare(pos_, n, word) == 0) {
            pos_ += n;
            return true;
        }
        return false;
    }

    // The branch is chosen from the first non-space byte. Any byte that is not `{`, `[`, `"` or
    // the start of a literal falls through to `Number`, which reports "a value expected".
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
            // An object needs at least one member after a non-empty `{`. A trailing comma, as in
            // {"a":1,}, fails at the check for a member name.
            do {
                Space();
                if (pos_ >= text_.size() || text_[pos_] != '"') {
                    Fail("a member name expected");
                }
                const std::string key = String();
                // A duplicate key is rejected before its value is parsed, so the first copy is
                // never overwritten.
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
            // A trailing comma, as in [1,], makes `Value` meet `]` and fail with "a value
            // expected".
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

    // Accepts an optional minus sign, digits, an optional fraction and an optional exponent, in
    // that order. A leading "+" or ".5" fails at the first `digits()` call. `strtod` only ever
    // sees the validated substring, so the cursor position is known exactly.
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
        const std::string number(text_.substr(start, pos_ - start));
        const double value = std::strtod(number.c_str(), nullptr);
        // A number whose shape is valid can still overflow to infinity; for example, 1e999 fails
        // here.
        if (!std::isfinite(value)) {
            Fail("number out of range");
        }
        return value;
    }

    // Reads exactly four hex digits of either case, most significant first. For example, "00e9"
    // gives 0xE9. The length is checked up front, so a short tail fails before any digit is read.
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

    // Encodes a code point as 1 to 4 UTF-8 bytes, chosen by its range. For example, 0xE9 takes the
    // two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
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

    // Called with the cursor on the opening quote. Returns when it reaches the closing quote and
    // leaves the cursor just past it.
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
            // Raw bytes below 0x20 are refused, so line breaks inside strings must be escaped.
            // Bytes at 0x80 and above pass through unchanged.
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

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// Returns the parsed value or throws `EJsonError`.
tJsonValue ParseJson(std::string_view bytes) {
    return tJsonParser(bytes).Document();
}
