// vkcal's JSON reader on arbitrary bytes: it must refuse or parse, never crash, hang or recurse
// without end; what it parses is written and read again to the very same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Json.h"
#include "JsonParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text;
    try {
        text = ParseJson(std::string_view(reinterpret_cast<const char*>(data), size)).Write();
    } catch (const EJsonError&) {
        return 0;
    }
    if (ParseJson(text).Write() != text) {
        std::abort();
    }
    return 0;
}
