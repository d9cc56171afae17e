#include "core/Decimal.h"

#include <charconv>

std::optional<int> parseDecimal(std::string_view text, int min, int max) {
    // from_chars takes exactly an optional "-" and digits; what it leaves over refuses the text.
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v, 10);
    if (text.empty() || ec != std::errc() || p != end || v < min || v > max) return std::nullopt;
    return v;
}
