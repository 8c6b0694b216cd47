#pragma once
// The strict JSON reader of vkcal: bytes in, a tJsonValue out. Standard library only and without
// I/O, so that it can be fuzzed on its own; the commands read the files.

#include <string_view>

#include "Json.h"

// Parses a whole JSON text (UTF-8 is checked where its strings are converted). Throws EJsonError
// naming the line of the fault; nesting deeper than 64 levels is a fault, not a deep recursion.
tJsonValue ParseJson(std::string_view bytes);
