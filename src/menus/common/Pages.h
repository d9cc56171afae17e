#pragma once
// Lists shown eight to a page (the deck list, the terrain book, the card editor): the slice of a
// page and the page buttons' rule. Pages count from 1; a page past the end shows nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace menus {

inline constexpr int kPageSize = 8;

// Pages of a list of n: (n - 1) / 8 + 1, at least 1.
inline int pageCount(size_t n) {
    return n == 0 ? 1 : static_cast<int>((n - 1) / kPageSize) + 1;
}

// The entries of page `page`: from (page - 1) * 8, at most 8, cut at the end of the list.
template <class T>
std::vector<T> pageOf(const std::vector<T>& all, int page) {
    const size_t first = static_cast<size_t>(page - 1) * kPageSize;
    if (page < 1 || first >= all.size()) return {};
    const size_t last = std::min(all.size(), first + kPageSize);
    return std::vector<T>(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(last));
}

// The page buttons: one page back while above page 1, one on while `pages` has a next; each answers
// whether it moved.
inline bool lastPage(int& page) {
    if (page < 2) return false;
    --page;
    return true;
}
inline bool nextPage(int& page, int pages) {
    if (pages < page + 1) return false;
    ++page;
    return true;
}

}  // namespace menus
