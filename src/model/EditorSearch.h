#pragma once
// The schedule editor's forward search over its entry grid.

#include <optional>
#include <string>

#include "model/EditorRows.h"
#include "model/GridSearch.h"

// The first row after currentRow with a cell (columns 1 .. last) containing pattern, or nullopt
// ("Search text not found."). Nothing is found from the blank last row, and an empty pattern
// never matches. Without matchCase, pattern and cells are compared after upperCase. Forward
// only, no wrap.
std::optional<int> FindInEditorRows(const tEditorRows& rows, const std::string& pattern,
                                    bool matchCase, const tUpperCase& upperCase, int currentRow);
