/*
 * Ranks texts in collation order. It sorts their indices with CompareText, then walks the sorted
 * order and raises the rank only where neighbours differ.
 */
#include "model/LocaleTexts.h"

#include <algorithm>
#include <numeric>

std::vector<std::uint32_t> tLocaleTexts::RankTexts(const std::vector<std::string>& texts) const {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return CompareText(texts[a], texts[b]) < 0; });
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Equal neighbours share a rank, so sort order among them does not matter. For example,
        // {"b", "A", "a"} under a case-insensitive compare gives ranks {1, 0, 0}.
        if (i > 0 && CompareText(texts[order[i - 1]], texts[order[i]]) != 0) {
            ++rank;
        }
        ranks[order[i]] = rank;
    }
    return ranks;
}
