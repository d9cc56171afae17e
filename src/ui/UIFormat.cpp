/*
 * A single left-to-right pass copies the pattern and swaps each brace group holding a valid
 * argument index for that argument. Inserted text is not scanned again, so braces inside an
 * argument stay as they are.
 */
#include "ui/UIFormat.h"

#include <vector>

namespace ui {
std::string format(const std::string& pattern, std::initializer_list<std::string> args) {
    std::vector<std::string> a(args);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                bool digits = true;
                size_t n = 0;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9')
                        digits = false;
                    else
                        n = n * 10 + static_cast<size_t>(pattern[k] - '0');
                }
                // With two arguments "{1}" gives the second, while "{2}", "{}" and "{x}" fall
                // through and are copied literally.
                if (digits && n < a.size()) {
                    out += a[n];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}
}  // namespace ui
