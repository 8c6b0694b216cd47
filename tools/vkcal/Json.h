#pragma once
// A small JSON value with a stable, indented writer: what vkcal needs to dump files as JSON and
// create them from it (its reader is JsonParser.h). Objects keep their members in order.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class EJsonError : public std::runtime_error {
  public:
    using runtime_error::runtime_error;
};

class tJsonValue {
  public:
    enum class tType { Null, Bool, Number, String, Array, Object };
    using tMembers = std::vector<std::pair<std::string, tJsonValue>>;

    tJsonValue() = default;
    static tJsonValue Bool(bool value);
    static tJsonValue Number(double value);
    static tJsonValue String(std::string utf8);
    static tJsonValue Array();
    static tJsonValue Object();

    tType Type() const { return type_; }
    bool IsNull() const { return type_ == tType::Null; }

    // Typed access; raise EJsonError naming what was expected.
    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<tJsonValue>& AsArray() const;
    const tMembers& AsObject() const;
    // An integral number within [low, high].
    std::int64_t AsInteger(std::int64_t low, std::int64_t high) const;

    // Arrays and objects being built.
    tJsonValue& Append(tJsonValue value);
    tJsonValue& Set(const std::string& key, tJsonValue value);
    // A member of an object, or nullptr.
    const tJsonValue* Find(const std::string& key) const;
    // A member that must be there.
    const tJsonValue& At(const std::string& key) const;

    // Indented text (two spaces), numbers exact (integers as such, other values
    // with 17 significant digits), strings UTF-8 with only the required escapes.
    std::string Write() const;

  private:
    void WriteTo(std::string& out, int indent) const;

    tType type_ = tType::Null;
    bool bool_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<tJsonValue> array_;
    tMembers object_;
};
