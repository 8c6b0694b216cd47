#include "model/SortNames.h"

#include <algorithm>
#include <numeric>
#include <vector>

bool SortNames(tNamesTable& table, int column) {
    std::vector<int> order(static_cast<std::size_t>(table.RowCount()));
    std::iota(order.begin(), order.end(), 0);
    // std::string compares bytes as unsigned char, which is the Windows-1252 code order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table.Name(a, column) < table.Name(b, column); });
    if (std::is_sorted(order.begin(), order.end())) {
        return false;
    }
    table.Reorder(order);
    return true;
}
