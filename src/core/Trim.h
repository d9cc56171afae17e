#pragma once
// Text without the white space (space, tab, line ends, form feed, vertical tab) at either end.

#include <string>
#include <string_view>

inline std::string trimmed(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(space) - first + 1));
}
